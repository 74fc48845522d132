#include "options/qt/qt_settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "options/qt/settings_ini.h"

namespace wattora {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// "SOFTWARE\NORVANE\ZEPHRA\SETUP": organization "NORVANE", application "ZEPHRA", group
// "SETUP". The leading "SOFTWARE" is where QSettings puts every user's settings anyway.
struct KeyParts {
  QString organization;
  QString application;
  QString group;
};

KeyParts Split(std::string_view key) {
  QStringList parts = FromUtf8(key).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  if (!parts.isEmpty() && parts.front().compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) == 0) {
    parts.removeFirst();
  }
  KeyParts result;
  if (!parts.isEmpty()) result.organization = parts.takeFirst();
  if (!parts.isEmpty()) result.application = parts.takeFirst();
  result.group = parts.join(QLatin1Char('/'));
  return result;
}

// The first of "FILE.damaged", "FILE.damaged-2", ... that does not exist yet.
QString FreeCopyName(const QString& file) {
  const QString base = file + QLatin1String(".damaged");
  QString name = base;
  for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n) {
    name = base + QLatin1Char('-') + QString::number(n);
  }
  return name;
}

}  // namespace

QtSettingsStore::QtSettingsStore(std::string_view key) {
  const KeyParts parts = Split(key);
  make_ = [parts] {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, parts.organization,
                                       parts.application);
  };
  settings_ = make_();
  group_ = parts.group;
#if !defined(_WIN32) && !defined(__APPLE__)
  fileBacked_ = true;  // the native format is an INI file here
#endif
  if (fileBacked_) OpenFile();
}

QtSettingsStore::QtSettingsStore(const QString& iniFile, std::string_view key) {
  make_ = [iniFile] { return std::make_unique<QSettings>(iniFile, QSettings::IniFormat); };
  settings_ = make_();
  const KeyParts parts = Split(key);
  QStringList path{parts.organization, parts.application};
  if (!parts.group.isEmpty()) path << parts.group;
  path.removeAll(QString());
  group_ = path.join(QLatin1Char('/'));
  fileBacked_ = true;
  OpenFile();
}

QtSettingsStore::~QtSettingsStore() = default;

void QtSettingsStore::OpenFile() {
  const QString file = settings_->fileName();
  QFile in(file);
  // Anything but a regular file (a folder, a pipe) reads as empty.
  const bool readable = QFileInfo(file).isFile() && in.open(QIODevice::ReadOnly);
  const SettingsIniText text = ReadSettingsIni(readable ? in.readAll() : QByteArray());
  values_ = text.values;
  if (text.rejected == 0) return;
  // QSettings would decode every value of the file at its next write: the file goes aside
  // first, and a new one takes the values that could be read.
  settings_.reset();
  const QString copy = FreeCopyName(file);
  if (!QFile::rename(file, copy)) {
    writable_ = false;
    settings_ = make_();
    return;
  }
  setAsideCopy_ = copy;
  settings_ = make_();
  for (auto it = values_.cbegin(); it != values_.cend(); ++it) unsaved_.insert(it.key());
  if (!Flush()) writeFailed_ = true;
}

QString QtSettingsStore::Path(std::string_view section, std::string_view name) const {
  QString path = group_;
  if (!path.isEmpty()) path += QLatin1Char('/');
  path += FromUtf8(section);
  path += QLatin1Char('/');
  path += FromUtf8(name);
  return path;
}

std::optional<std::string> QtSettingsStore::Read(std::string_view section, std::string_view name) const {
  const QString path = Path(section, name);
  if (fileBacked_) {
    const auto it = values_.constFind(path);
    if (it == values_.constEnd()) return std::nullopt;
    return ToUtf8(*it);
  }
  const QVariant value = settings_->value(path);
  if (!value.isValid()) return std::nullopt;
  return ToUtf8(value.toString());
}

bool QtSettingsStore::Flush() {
  // A QSettings keeps the first error it met (reading the file too): after one, a fresh one
  // carries every value not yet kept. A format error (a malformed line) does not stop the
  // write, which leaves a well-formed file.
  if (settings_->status() != QSettings::NoError) settings_ = make_();
  for (const QString& path : std::as_const(unsaved_)) settings_->setValue(path, values_.value(path));
  settings_->sync();
  if (settings_->status() == QSettings::AccessError) return false;
  unsaved_.clear();
  return true;
}

void QtSettingsStore::Write(std::string_view section, std::string_view name, std::string_view text) {
  const QString path = Path(section, name);
  const QString value = FromUtf8(text);
  if (!fileBacked_) {
    // The program writes some values at every start (its version); the store is rewritten
    // only when something in it changes.
    if (settings_->contains(path) && settings_->value(path).toString() == value) return;
    settings_->setValue(path, value);
    settings_->sync();
    if (settings_->status() != QSettings::NoError) writeFailed_ = true;
    return;
  }
  // The file is rewritten and flushed to disk only when something in it changes.
  const auto it = values_.constFind(path);
  if (it != values_.constEnd() && *it == value && !unsaved_.contains(path)) return;
  values_.insert(path, value);
  unsaved_.insert(path);
  // Values the main window writes as they change must survive a crash of the program.
  if (!writable_ || !Flush()) writeFailed_ = true;
}

bool QtSettingsStore::TakeWriteFailure() { return std::exchange(writeFailed_, false); }

std::string QtSettingsStore::Location() const { return ToUtf8(settings_->fileName()); }

std::string QtSettingsStore::TakeSetAsideCopy() { return ToUtf8(std::exchange(setAsideCopy_, QString())); }

}  // namespace wattora
