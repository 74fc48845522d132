/*
 * Keeps values in a map keyed by section and name; Erase removes a pair, and Read gives nullopt
 * for a missing pair.
 */
#include "options/memory_settings_store.h"

namespace wattora {

std::optional<std::string> MemorySettingsStore::Read(std::string_view section,
                                                     std::string_view name) const {
  const auto it = values_.find(std::pair{std::string(section), std::string(name)});
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemorySettingsStore::Write(std::string_view section, std::string_view name,
                                std::string_view text) {
  values_[std::pair{std::string(section), std::string(name)}] = std::string(text);
  // Every Write is counted and keeps its value even when failWrites_ marks it as failed; the
  // failure mark stays until TakeWriteFailure.
  ++writes_;
  if (failWrites_) writeFailed_ = true;
}

void MemorySettingsStore::Erase(std::string_view section, std::string_view name) {
  values_.erase(std::pair{std::string(section), std::string(name)});
}

}  // namespace wattora
