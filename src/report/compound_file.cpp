/*
 * Writes a version-3 compound file in memory that holds one stream under the root storage. The
 * header fills the first 512 bytes. After it come the stream's sectors starting at sector 0, then
 * one directory sector, then the FAT sectors. Sector numbers count from the end of the header. The
 * FAT chains the stream's sectors in order, ends the directory's chain at once and marks its own
 * sectors, so a reader needs no mini FAT and no further FAT list.
 */
#include "report/compound_file.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace wattora {
namespace {

constexpr std::size_t kSectorSize = 512;
constexpr std::size_t kMiniStreamCutoff = 4096;
constexpr std::size_t kEntriesPerFatSector = kSectorSize / 4;
constexpr std::size_t kHeaderFatSlots = 109;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

void Put16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

void Put32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutZeros(std::string& out, std::size_t count) { out.append(count, '\0'); }

enum class EntryType : std::uint8_t { Empty = 0, Stream = 2, Root = 5 };

// One 128-byte directory entry.
void PutEntry(std::string& out, std::string_view name, EntryType type, std::uint32_t child, std::uint32_t start,
              std::uint32_t size) {
  const std::size_t begin = out.size();
  // Each ASCII character is widened to one little-endian UTF-16 unit. The name field is 64 bytes,
  // or 32 units, so 31 characters plus the terminator fill it at most.
  for (char c : name) Put16(out, static_cast<std::uint8_t>(c));
  if (!name.empty()) Put16(out, 0);
  PutZeros(out, 64 - (out.size() - begin));
  // The name length is in bytes and includes the terminator: "Root Entry" gives (10 + 1) * 2 = 22.
  Put16(out, name.empty() ? 0 : static_cast<std::uint16_t>((name.size() + 1) * 2));
  out += static_cast<char>(type);
  out += static_cast<char>(type == EntryType::Empty ? 0 : 1);  // black
  // Only one entry sits below the root, reached through the root's child field, so no entry has
  // siblings.
  Put32(out, kNoStream);                                       // left sibling
  Put32(out, kNoStream);                                       // right sibling
  Put32(out, child);
  PutZeros(out, 16 + 4 + 8 + 8);  // class id, state bits, creation and modification times
  Put32(out, start);
  Put32(out, size);
  Put32(out, 0);  // high half of the size
}

}  // namespace

std::string WriteCompoundFile(std::string_view name, std::string stream) {
  if (name.empty() || name.size() > 31) throw std::invalid_argument("stream name length");
  if (stream.size() < kMiniStreamCutoff) stream.resize(kMiniStreamCutoff, '\0');
  // The size is taken after the padding, so the directory records at least 4096 bytes and a short
  // stream is read back with its trailing zeros. The rounding to whole sectors below is not
  // recorded.
  const std::size_t streamSize = stream.size();
  stream.resize((streamSize + kSectorSize - 1) / kSectorSize * kSectorSize, '\0');
  const std::size_t streamSectors = stream.size() / kSectorSize;

  // Sectors: the stream, one directory sector, then the FAT sectors.
  std::size_t fatSectors = 1;
  while ((streamSectors + 1 + fatSectors) > fatSectors * kEntriesPerFatSector) ++fatSectors;
  // The loop above grows the FAT until it maps the stream, the directory sector and the FAT
  // sectors themselves, at 128 entries per FAT sector. A 4096-byte stream needs 8 + 1 + 1 = 10
  // entries, which fit in one FAT sector. The header lists at most 109 FAT sectors and no further
  // list is written, so a larger stream is refused.
  if (fatSectors > kHeaderFatSlots) throw std::length_error("stream too large for the compound file");
  const std::uint32_t directorySector = static_cast<std::uint32_t>(streamSectors);
  const std::uint32_t firstFatSector = directorySector + 1;

  std::string file;
  file.reserve(kSectorSize * (2 + streamSectors + fatSectors));
  // Header.
  for (unsigned char c : {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}) file += static_cast<char>(c);
  PutZeros(file, 16);  // class id
  Put16(file, 0x003E);  // minor version
  Put16(file, 0x0003);  // major version: 512-byte sectors
  Put16(file, 0xFFFE);  // little-endian
  Put16(file, 9);       // sector size 2^9
  Put16(file, 6);       // mini sector size 2^6
  PutZeros(file, 6);
  Put32(file, 0);  // directory sectors (always 0 in version 3)
  Put32(file, static_cast<std::uint32_t>(fatSectors));
  Put32(file, directorySector);
  Put32(file, 0);  // transaction signature
  Put32(file, kMiniStreamCutoff);
  Put32(file, kEndOfChain);  // no mini FAT
  Put32(file, 0);
  Put32(file, kEndOfChain);  // no further FAT sector list
  Put32(file, 0);
  for (std::size_t slot = 0; slot < kHeaderFatSlots; ++slot) {
    Put32(file, slot < fatSectors ? firstFatSector + static_cast<std::uint32_t>(slot) : kFreeSector);
  }

  file += stream;

  std::string directory;
  // The root has no data of its own, since there is no mini stream. Its child 1 is the stream's
  // entry, and the two empty entries fill out the 512-byte directory sector.
  PutEntry(directory, "Root Entry", EntryType::Root, 1, kEndOfChain, 0);
  PutEntry(directory, name, EntryType::Stream, kNoStream, 0, static_cast<std::uint32_t>(streamSize));
  PutEntry(directory, {}, EntryType::Empty, kNoStream, 0, 0);
  PutEntry(directory, {}, EntryType::Empty, kNoStream, 0, 0);
  file += directory;

  std::vector<std::uint32_t> fat(fatSectors * kEntriesPerFatSector, kFreeSector);
  for (std::size_t sector = 0; sector < streamSectors; ++sector) {
    // Consecutive sectors chain to the next: with 3 stream sectors, 0 goes to 1, 1 goes to 2, and
    // 2 ends the chain.
    fat[sector] = sector + 1 < streamSectors ? static_cast<std::uint32_t>(sector + 1) : kEndOfChain;
  }
  fat[directorySector] = kEndOfChain;
  for (std::size_t i = 0; i < fatSectors; ++i) fat[firstFatSector + i] = kFatSector;
  for (std::uint32_t entry : fat) Put32(file, entry);
  return file;
}

}  // namespace wattora
