#pragma once
// A settings store held in memory: for tests and for the command-line program, which must
// not touch the user's settings.

#include <map>
#include <string>
#include <utility>

#include "options/settings_store.h"

namespace wattora {

class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<std::string> Read(std::string_view section, std::string_view name) const override;
  void Write(std::string_view section, std::string_view name, std::string_view text) override;

  bool TakeWriteFailure() override { return std::exchange(writeFailed_, false); }
  std::string Location() const override { return location_; }
  std::string TakeSetAsideCopy() override { return std::exchange(setAsideCopy_, {}); }

  // Removes a value, so that it reads as missing.
  void Erase(std::string_view section, std::string_view name);
  int WriteCount() const { return writes_; }

  // For tests: a store that cannot keep what is written (values stay in memory all the same),
  // and one that was opened with a copy set aside.
  void FailWrites(std::string location) { failWrites_ = true; location_ = std::move(location); }
  void SetAside(std::string copy) { setAsideCopy_ = std::move(copy); }

 private:
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> values_;
  int writes_ = 0;
  bool failWrites_ = false;
  bool writeFailed_ = false;
  std::string location_;
  std::string setAsideCopy_;
};

}  // namespace wattora
