#include "ui/messages.h"

#include <algorithm>
#include <stdexcept>
#include <vector>


namespace wattora {
namespace {

struct Less {
  bool operator()(const MessageText& a, const MessageText& b) const {
    return a.table != b.table ? a.table < b.table : a.key < b.key;
  }
};

std::vector<MessageText>& SortedCatalog() {
  static std::vector<MessageText> catalog;
  return catalog;
}

}  // namespace

void InstallMessageTexts(std::initializer_list<std::span<const MessageText>> parts) {
  std::vector<MessageText> all;
  for (std::span<const MessageText> part : parts) all.insert(all.end(), part.begin(), part.end());
  std::sort(all.begin(), all.end(), Less{});
  SortedCatalog() = std::move(all);
}

std::string_view Message(TextTable table, std::string_view key) {
  const auto& catalog = SortedCatalog();
  MessageText probe{table, key, {}};
  auto it = std::lower_bound(catalog.begin(), catalog.end(), probe, Less{});
  if (it == catalog.end() || it->table != table || it->key != key) {
    throw std::logic_error("no message " + std::string(key));
  }
  return it->english;
}

Button ShowMessage(UserInterface& ui, TextTable table, MessageType type, std::string_view key,
                   std::initializer_list<Button> buttons) {
  return Ask(ui, type, Message(table, key), buttons, key);
}

}  // namespace wattora
