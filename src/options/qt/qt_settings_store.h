#pragma once
// The settings store in the operating system's native settings through QSettings: the
// registry below the current user's root on Windows ("SOFTWARE\NORVANE\ZEPHRA\SETUP" with its
// sections as subkeys and string values), a configuration file on other systems.
//
// A configuration file is read as text by the program itself (settings_ini.h), never decoded
// by QSettings: a file holding values the program cannot have written is set aside beside
// itself (its name followed by ".damaged") and replaced by one with the values that can be
// read. Values written stay in effect for the session even when the file cannot be written.

#include <functional>
#include <memory>
#include <string_view>

#include <QHash>
#include <QSet>
#include <QString>

#include "options/settings_store.h"

class QSettings;

namespace wattora {

class QtSettingsStore : public SettingsStore {
 public:
  // One key of the native store, written with backslashes ("SOFTWARE\NORVANE\KRAWT\SETUP").
  explicit QtSettingsStore(std::string_view key);
  // The same key in an INI file of the caller's choosing (for tests and portable setups).
  QtSettingsStore(const QString& iniFile, std::string_view key);
  ~QtSettingsStore() override;

  std::optional<std::string> Read(std::string_view section, std::string_view name) const override;
  void Write(std::string_view section, std::string_view name, std::string_view text) override;
  bool TakeWriteFailure() override;
  std::string Location() const override;
  std::string TakeSetAsideCopy() override;

 private:
  QString Path(std::string_view section, std::string_view name) const;
  void OpenFile();
  bool Flush();

  std::function<std::unique_ptr<QSettings>()> make_;
  std::unique_ptr<QSettings> settings_;
  QString group_;  // the part of the key below the organization and the application
  bool fileBacked_ = false;
  QHash<QString, QString> values_;  // a file's values as read and written this session
  QSet<QString> unsaved_;           // written this session, not yet in the file
  bool writable_ = true;            // false: a damaged file could not be set aside
  bool writeFailed_ = false;
  QString setAsideCopy_;
};

}  // namespace wattora
