#include "formats/safe_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace zv {
namespace {

std::string Reason(int err) { return std::generic_category().message(err); }

// Forces the written data to the disk, so that a crash right after the rename cannot
// leave an empty file under the target's name.
bool SyncToDisk(std::FILE* f) {
#if defined(_WIN32)
  return _commit(_fileno(f)) == 0;
#else
  return fsync(fileno(f)) == 0;
#endif
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
  std::random_device rd;
  const auto tag = std::to_string(rd() % 1000000u);
  auto name = target.filename();
  name += ".zvsave-" + tag;
  return target.parent_path() / name;
}

}  // namespace

std::string SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target = path;
  if (fs::is_symlink(fs::symlink_status(target, ec))) {
    target = fs::weakly_canonical(target, ec);
    if (ec) return "the link " + path.string() + " cannot be followed: " + ec.message();
  }
  const auto status = fs::status(target, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return target.string() + " is not a regular file and cannot be replaced";
  }
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (!fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";

  const fs::path temp = TemporaryBeside(target);
  errno = 0;
#if defined(_WIN32)
  std::FILE* f = _wfopen(temp.c_str(), L"wbx");
#else
  std::FILE* f = std::fopen(temp.c_str(), "wbx");
#endif
  if (f == nullptr) {
    return "cannot create a file in " + folder.string() + ": " + Reason(errno);
  }
  int err = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) err = errno;
  if (err == 0 && std::fflush(f) != 0) err = errno;
  if (err == 0 && !SyncToDisk(f)) err = errno;
  if (std::fclose(f) != 0 && err == 0) err = errno;
  if (err != 0) {
    fs::remove(temp, ec);
    return "writing " + target.string() + " failed: " + Reason(err);
  }
  if (fs::exists(status)) {
    // The new file keeps the permissions of the one it replaces.
    fs::permissions(temp, fs::status(target, ec).permissions(), ec);
  }
  fs::rename(temp, target, ec);
  if (ec) {
    const std::string why = ec.message();
    fs::remove(temp, ec);
    return "replacing " + target.string() + " failed: " + why;
  }
  return {};
}

std::string OverwriteFile(const std::filesystem::path& path, std::string_view bytes) {
  errno = 0;
#if defined(_WIN32)
  std::FILE* f = _wfopen(path.c_str(), L"wb");
#else
  std::FILE* f = std::fopen(path.c_str(), "wb");
#endif
  if (f == nullptr) return "cannot write " + path.string() + ": " + Reason(errno);
  int err = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) err = errno;
  if (err == 0 && std::fflush(f) != 0) err = errno;
  if (std::fclose(f) != 0 && err == 0) err = errno;
  return err == 0 ? std::string() : "writing " + path.string() + " failed: " + Reason(err);
}

}  // namespace zv
