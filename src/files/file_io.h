#pragma once
// Whole-file reads and careful saves of a file, with paths held as UTF-8 text.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace wattora {

std::filesystem::path PathFromUtf8(std::string_view path);
std::string PathToUtf8(const std::filesystem::path& path);

// True when the path names an existing regular file.
bool RegularFileExists(std::string_view path);

// Empty when the path names an existing regular file; otherwise what is wrong with it, in
// words for a person ("No such file or directory", "not a regular file").
std::string RegularFileProblem(std::string_view path);

// Reads the whole file into `bytes`. Anything but a regular file (a FIFO, a device, a
// folder) is refused before a byte is read. False when it cannot be opened or read, or when
// it is larger than maxSize bytes; `problem`, when given, then says why.
bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes, std::size_t maxSize,
                   std::string* problem = nullptr);

// Saves `bytes` as the content of the file at `path`, so that a failure never damages what
// was there:
// - a symbolic link is followed to the file it names (a dangling link creates that file);
// - a file that is read-only (no write permission, or one the user may not write) is left
//   alone, and so is anything but a regular file;
// - the bytes go to a new file beside the target and are flushed to the disk first; that file
//   then takes the target's place, keeping its permissions and owner;
// - a file with several hard links, or one whose owner the new file cannot take over, is
//   written in place instead, so that all its names see the new content.
// False when nothing was saved; the old file is then as it was.
bool SaveFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace wattora
