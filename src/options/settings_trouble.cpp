/*
 * Builds and shows the warnings about the settings store: a copy set aside when it was opened, and
 * writes that did not reach it.
 */
#include "options/settings_trouble.h"

#include "ui/messages.h"

namespace wattora {
namespace {

// Parts are separated by CR; an empty path leaves out its line, so the two messages then stand on
// adjacent lines.
std::string Joined(std::string_view first, std::string_view path, std::string_view last) {
  std::string text(first);
  if (!path.empty()) {
    text += '\r';
    text += path;
  }
  text += '\r';
  text += last;
  return text;
}

}  // namespace

std::string SetAsideSettingsText(std::string_view copy) {
  return Joined(Message(TextTable::MessageHolder, "SETTINGS_SET_ASIDE"), copy,
                Message(TextTable::MessageHolder, "SETTINGS_DEFAULTS"));
}

void TellSetAsideSettings(UserInterface& ui, SettingsStore& store) {
  const std::string copy = store.TakeSetAsideCopy();
  // TakeSetAsideCopy gives the path once, so this warning appears at most once per copy.
  if (copy.empty()) return;
  Ask(ui, MessageType::Warning, SetAsideSettingsText(copy), {Button::OK}, "SETTINGS_SET_ASIDE");
}

bool TellFailedSettingsWrite(UserInterface& ui, SettingsStore& store) {
  // Taking the failure clears the mark, so each failure is told once; the result tells the caller
  // whether a warning was shown.
  if (!store.TakeWriteFailure()) return false;
  const std::string text = Joined(Message(TextTable::MessageHolder, "SETTINGS_NOT_SAVED"), store.Location(),
                                  Message(TextTable::MessageHolder, "SETTINGS_KEPT"));
  Ask(ui, MessageType::Warning, text, {Button::OK}, "SETTINGS_NOT_SAVED");
  return true;
}

}  // namespace wattora
