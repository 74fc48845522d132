#pragma once
// The translation tables as compiled into the program: one text per table file, named by the
// file's stem ("main_window", "message_holder", ...). The source is generated at build time.

#include <span>
#include <string_view>

namespace wattora {

struct EmbeddedTranslationFile {
  std::string_view table;
  std::string_view text;
};

std::span<const EmbeddedTranslationFile> EmbeddedTranslationFiles();

}  // namespace wattora
