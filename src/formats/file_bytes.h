#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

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

// How reading a file piece by piece ended.
struct FilePieces {
  std::string error;     // empty when the file was read to its end or reading was stopped
  bool missing = false;  // there is no file of that name
  bool stopped = false;  // the receiver asked to stop
  bool ok() const { return error.empty(); }
};

// Receives each piece of a file in order, with the file's size when it was opened (a file may
// still grow); returns false to stop reading.
using FilePieceReceiver = std::function<bool(std::string_view piece, std::uintmax_t fileSize)>;

// Reads a regular file in pieces, refusing what ReadFileBytes refuses, so that a large file is
// never held whole and its reader can show progress and stop.
FilePieces ReadFilePieces(const std::filesystem::path& path, std::size_t maxBytes,
                          const FilePieceReceiver& receive);

// Why a file cannot be opened, in the program's words, for a system error code (errno).
std::string FileOpenErrorText(int errorCode);

// Path from UTF-8 text on every platform.
std::filesystem::path PathFromUtf8(const std::string& utf8);

}  // namespace zv
