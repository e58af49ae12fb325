#include "formats/file_bytes.h"

#include <cerrno>
#include <system_error>

#if defined(_WIN32)
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zv {
namespace {

FilePieces Refused(std::string error, bool missing = false) {
  FilePieces result;
  result.error = std::move(error);
  result.missing = missing;
  return result;
}

FilePieces Stopped() {
  FilePieces result;
  result.stopped = true;
  return result;
}

std::string TooLargeText(std::size_t maxBytes) {
  return "the file is too large (more than " + std::to_string(maxBytes / 1024) + " KiB)";
}

constexpr std::size_t kPiece = 65536;

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
  FileBytes result;
  const FilePieces read = ReadFilePieces(path, maxBytes, [&result](std::string_view piece, auto) {
    result.bytes.append(piece);
    return true;
  });
  if (!read.ok()) {
    result.bytes.clear();
    result.error = read.error;
    result.missing = read.missing;
  }
  return result;
}

std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FileOpenErrorText(int errorCode) {
  switch (errorCode) {
    case ENOENT:
    case ENOTDIR:
      return "the file does not exist";
    case EACCES:
    case EPERM:
      return "permission to read the file is denied";
    case ELOOP:
      return "the name leads round a loop of symbolic links (too many levels of symbolic links)";
    case ENAMETOOLONG:
      return "the file name is too long";
    default:
      return "the file cannot be opened for reading (system error " + std::to_string(errorCode) +
             ")";
  }
}

#if defined(_WIN32)

FilePieces ReadFilePieces(const std::filesystem::path& path, std::size_t maxBytes,
                          const FilePieceReceiver& receive) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return Refused("the file does not exist", true);
  if (std::filesystem::is_directory(status)) return Refused("this is a folder, not a file");
  if (!std::filesystem::is_regular_file(status)) return Refused("this is a device, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refused("the file cannot be opened for reading");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  std::size_t total = 0;
  char buf[kPiece];
  while (in) {
    in.read(buf, sizeof buf);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;
    if (total + got > maxBytes) return Refused(TooLargeText(maxBytes));
    total += got;
    if (!receive(std::string_view(buf, got), ec ? 0 : size)) return Stopped();
  }
  if (in.bad()) return Refused("the file could not be read to its end");
  return {};
}

#else

namespace {

// What a name that is not a regular file leads to.
std::string NotAFileText(mode_t mode) {
  if (S_ISDIR(mode)) return "this is a folder, not a file";
  if (S_ISFIFO(mode)) return "this is a named pipe (FIFO), not a file";
  if (S_ISSOCK(mode)) return "this is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "this is a device, not a file";
  return "this is not a regular file";
}

}  // namespace

FilePieces ReadFilePieces(const std::filesystem::path& path, std::size_t maxBytes,
                          const FilePieceReceiver& receive) {
  // Look before opening: opening a device may act on it, a socket cannot be opened at all.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) {
    const int e = errno;
    return Refused(FileOpenErrorText(e), e == ENOENT || e == ENOTDIR);
  }
  if (!S_ISREG(before.st_mode)) return Refused(NotAFileText(before.st_mode));
  // Opened without waiting: should the name have become a named pipe meanwhile, the open
  // returns at once instead of waiting for a writer, and the check below refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    return Refused(FileOpenErrorText(e), e == ENOENT || e == ENOTDIR);
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return Refused(NotAFileText(opened.st_mode));
  }
  const auto size = static_cast<std::uintmax_t>(opened.st_size);
  // Read in pieces rather than trusting the size reported for the file: a file may grow
  // while it is read.
  std::size_t total = 0;
  char buf[kPiece];
  while (true) {
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return Refused("the file could not be read to its end");
    }
    if (got == 0) break;
    if (total + static_cast<std::size_t>(got) > maxBytes) {
      ::close(fd);
      return Refused(TooLargeText(maxBytes));
    }
    total += static_cast<std::size_t>(got);
    if (!receive(std::string_view(buf, static_cast<std::size_t>(got)), size)) {
      ::close(fd);
      return Stopped();
    }
  }
  ::close(fd);
  return {};
}

#endif

}  // namespace zv
