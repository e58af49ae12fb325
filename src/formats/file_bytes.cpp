#include "formats/file_bytes.h"

#include <fstream>
#include <system_error>

namespace zv {

std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
  FileBytes result;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    result.error = "the file does not exist";
    return result;
  }
  if (std::filesystem::is_directory(status)) {
    result.error = "this is a folder, not a file";
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = "the file cannot be opened for reading";
    return result;
  }
  // Read in pieces rather than trusting the size reported for the file: devices and
  // pipes report none, and a file may grow while it is read.
  std::string data;
  char buf[65536];
  while (in) {
    in.read(buf, sizeof buf);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (data.size() + got > maxBytes) {
      result.error =
          "the file is too large (more than " + std::to_string(maxBytes / 1024) + " KiB)";
      return result;
    }
    data.append(buf, got);
  }
  if (in.bad()) {
    result.error = "the file could not be read to its end";
    return result;
  }
  result.bytes = std::move(data);
  return result;
}

}  // namespace zv
