# Writes a C++ source that holds the translation tables as text, so that the core carries its
# texts without a toolkit's resource system. Run as a script:
#   cmake -DOUTPUT=file.cpp -DINPUTS="a.tsv;b.tsv" -P EmbedTranslations.cmake
set(body "")
foreach(input IN LISTS INPUTS)
  get_filename_component(stem "${input}" NAME_WE)
  file(READ "${input}" text)
  string(FIND "${text}" ")wtx\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${input} holds the literal's closing sequence")
  endif()
  string(APPEND body "    {\"${stem}\", R\"wtx(${text})wtx\"},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp"
"// Generated from translations/*.tsv at build time; edit the tables, not this file.
#include \"ui/embedded_translations.h\"

namespace wattora {

std::span<const EmbeddedTranslationFile> EmbeddedTranslationFiles() {
  static constexpr EmbeddedTranslationFile kFiles[] = {
${body}  };
  return kFiles;
}

}  // namespace wattora
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
