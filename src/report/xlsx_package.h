#pragma once
// A sheet of cells as an Office Open XML workbook (XLSX), written by the core itself: one
// worksheet, numbers as numbers with their format codes, bold and font size kept. The parts
// are stored uncompressed in the ZIP container with fixed dates, so the same sheet always
// gives the same bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/cell_sheet.h"

namespace wattora {

std::string XlsxPackageBytes(const CellSheet& sheet);

// The parts of a ZIP archive, each stored without compression, in the order given.
struct ZipPart {
  std::string name;  // ASCII
  std::string bytes;
};
std::string StoredZipBytes(const std::vector<ZipPart>& parts);

// The CRC-32 of a ZIP entry.
std::uint32_t ZipCrc32(std::string_view bytes);

}  // namespace wattora
