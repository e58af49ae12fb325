#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "model/outcome.h"

namespace zv {

// A file's whole content, or why it could not be read (Fault::Missing when there is no file
// of that name).
struct FileBytes {
  std::string bytes;
  Outcome outcome;
  bool ok() const { return outcome.ok(); }
};

// Reads a whole regular file. Refuses at once, without waiting, anything else behind the
// name (a folder, a named pipe, a socket, a device) and files larger than maxBytes; the
// outcome says which, or why the file cannot be opened.
FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// How reading a file piece by piece ended.
struct FilePieces {
  Outcome outcome;       // ok when the file was read to its end or reading was stopped
  bool stopped = false;  // the receiver asked to stop
  bool ok() const { return outcome.ok(); }
};

// Receives each piece of a file in order, with the file's size when it was opened (a file may
// still grow); returns false to stop reading.
using FilePieceReceiver = std::function<bool(std::string_view piece, std::uintmax_t fileSize)>;

// Reads a regular file in pieces, refusing what ReadFileBytes refuses, so that a large file is
// never held whole and its reader can show progress and stop.
FilePieces ReadFilePieces(const std::filesystem::path& path, std::size_t maxBytes,
                          const FilePieceReceiver& receive);

// Why a file cannot be opened, for a system error code (errno).
Outcome FileOpenOutcome(int errorCode);

// Path from UTF-8 text on every platform.
std::filesystem::path PathFromUtf8(const std::string& utf8);

}  // namespace zv
