#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace zv {

// A file's whole content, or why it could not be read.
struct FileBytes {
  std::string bytes;
  std::string error;  // empty when the file was read
  bool ok() const { return error.empty(); }
};

// Reads a whole file; refuses folders and files larger than maxBytes.
FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// Path from UTF-8 text on every platform.
std::filesystem::path PathFromUtf8(const std::string& utf8);

}  // namespace zv
