#pragma once
// The container of the Excel 97-2003 workbook format: a compound file (version 3, 512-byte
// sectors) holding one stream below its root storage.

#include <string>
#include <string_view>

namespace wattora {

// A compound file with the one stream `name` (at most 31 characters of ASCII). A stream
// shorter than 4096 bytes is padded with zeros to that length, so that it lies in regular
// sectors and the file needs no mini stream.
std::string WriteCompoundFile(std::string_view name, std::string stream);

}  // namespace wattora
