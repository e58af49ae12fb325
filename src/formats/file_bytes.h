#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace zv {

// A file's whole content, or why it could not be read.
struct FileBytes {
  std::string bytes;
  std::string error;     // empty when the file was read
  bool missing = false;  // there is no file of that name
  bool ok() const { return error.empty(); }
};

// Reads a whole regular file. Refuses at once, without waiting, anything else behind the
// name (a folder, a named pipe, a socket, a device) and files larger than maxBytes; the
// error says which, or why the file cannot be opened.
FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// Why a file cannot be opened, in the program's words, for a system error code (errno).
std::string FileOpenErrorText(int errorCode);

// Path from UTF-8 text on every platform.
std::filesystem::path PathFromUtf8(const std::string& utf8);

}  // namespace zv
