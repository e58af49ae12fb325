/*
 * Reads files in bounded pieces and maps open failures to Fault values. ReadFilePieces comes in
 * two versions: one for Windows using std::filesystem and std::ifstream, and a POSIX one using
 * stat, open, fstat and read. Both first check what the name leads to. Then each piece of at most
 * 64 KiB goes to the receiver until the end of the file, a total over maxBytes, a read error or
 * the receiver's stop. ReadFileBytes builds on it by appending every piece to one string.
 */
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

FilePieces Refused(Outcome outcome) {
  FilePieces result;
  result.outcome = std::move(outcome);
  return result;
}

FilePieces Refused(Fault kind) { return Refused(FaultAt(kind)); }

FilePieces Stopped() {
  FilePieces result;
  result.stopped = true;
  return result;
}

FilePieces TooLarge(std::size_t maxBytes) {
  Outcome o = FaultAt(Fault::TooLarge);
  // The limit is reported in whole KiB: 1048576 bytes gives 1024.
  o.count = static_cast<long>(maxBytes / 1024);
  return Refused(std::move(o));
}

constexpr std::size_t kPiece = 65536;

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
  FileBytes result;
  // Every piece is accepted, so this read never ends as stopped.
  const FilePieces read = ReadFilePieces(path, maxBytes, [&result](std::string_view piece, auto) {
    result.bytes.append(piece);
    return true;
  });
  // On a fault the bytes gathered so far are dropped, so a failed read gives no partial content.
  if (!read.ok()) {
    result.bytes.clear();
    result.outcome = read.outcome;
  }
  return result;
}

std::filesystem::path PathFromUtf8(const std::string& utf8) {
  // Building from a u8string makes the path take the bytes as UTF-8, rather than in the platform's
  // narrow encoding.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

Outcome FileOpenOutcome(int errorCode) {
  switch (errorCode) {
    case ENOENT:
    case ENOTDIR:
      return FaultAt(Fault::Missing);
    case EACCES:
    case EPERM:
      return FaultAt(Fault::PermissionDenied);
    case ELOOP:
      return FaultAt(Fault::LinkLoop);
    case ENAMETOOLONG:
      return FaultAt(Fault::NameTooLong);
    default: {
      // Any other code is kept in both count and system, together with OpenFailed.
      Outcome o = FaultAt(Fault::OpenFailed);
      o.count = errorCode;
      o.system = errorCode;
      return o;
    }
  }
}

#if defined(_WIN32)

FilePieces ReadFilePieces(const std::filesystem::path& path, std::size_t maxBytes,
                          const FilePieceReceiver& receive) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // An error while asking for the status is reported as Missing, whatever its cause.
  if (ec || !std::filesystem::exists(status)) return Refused(Fault::Missing);
  if (std::filesystem::is_directory(status)) return Refused(Fault::IsFolder);
  if (!std::filesystem::is_regular_file(status)) return Refused(Fault::IsDevice);
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refused(Fault::PermissionDenied);
  // A failed size query does not stop the read; each piece is then passed on with size 0.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  std::size_t total = 0;
  char buf[kPiece];
  while (in) {
    in.read(buf, sizeof buf);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;
    // The total is checked before the piece is passed on, so the receiver never gets more than
    // maxBytes in all.
    if (total + got > maxBytes) return TooLarge(maxBytes);
    total += got;
    if (!receive(std::string_view(buf, got), ec ? 0 : size)) return Stopped();
  }
  // After the last short read the stream reports eof and fail; only bad() counts as a read
  // failure.
  if (in.bad()) return Refused(Fault::ReadFailed);
  return {};
}

#else

namespace {

// What a name that is not a regular file leads to.
Fault NotAFile(mode_t mode) {
  if (S_ISDIR(mode)) return Fault::IsFolder;
  if (S_ISFIFO(mode)) return Fault::IsNamedPipe;
  if (S_ISSOCK(mode)) return Fault::IsSocket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return Fault::IsDevice;
  return Fault::NotRegularFile;
}

}  // namespace

FilePieces ReadFilePieces(const std::filesystem::path& path, std::size_t maxBytes,
                          const FilePieceReceiver& receive) {
  // Look before opening: opening a device may act on it, a socket cannot be opened at all.
  struct stat before {};
  // stat follows links, so a link to a regular file is accepted; when stat fails, its errno picks
  // the fault.
  if (::stat(path.c_str(), &before) != 0) {
    return Refused(FileOpenOutcome(errno));
  }
  if (!S_ISREG(before.st_mode)) return Refused(NotAFile(before.st_mode));
  // Opened without waiting: should the name have become a named pipe meanwhile, the open
  // returns at once instead of waiting for a writer, and the check below refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return Refused(FileOpenOutcome(errno));
  }
  struct stat opened {};
  // The check is repeated on the opened descriptor, since the name may have been replaced after
  // stat. When fstat itself fails, opened is still zeroed and the fault given is NotRegularFile.
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return Refused(NotAFile(opened.st_mode));
  }
  const auto size = static_cast<std::uintmax_t>(opened.st_size);
  // Read in pieces rather than trusting the size reported for the file: a file may grow
  // while it is read.
  std::size_t total = 0;
  char buf[kPiece];
  while (true) {
    const ssize_t got = ::read(fd, buf, sizeof buf);
    // A read interrupted by a signal is retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return Refused(Fault::ReadFailed);
    }
    if (got == 0) break;
    // Counting before the receiver sees the piece keeps what it receives within maxBytes, even for
    // a file that grows past the limit after opening.
    if (total + static_cast<std::size_t>(got) > maxBytes) {
      ::close(fd);
      return TooLarge(maxBytes);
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
