// zorvanta-cli render: handed to the drawing part, zorvanta-cli-render, with the same
// arguments. Keeping the drawing in its own program lets the other commands start without the
// toolkit and its data.
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/error_output.h"
#include "cli/exit_codes.h"
#include "formats/file_bytes.h"

#if defined(_WIN32)
#include <windows.h>

#include <process.h>
#else
#include <unistd.h>

#include <climits>
#endif

namespace zv::cli {
namespace {

constexpr const char* kRenderProgram = "zorvanta-cli-render";

// The folder of the running program.
std::filesystem::path OwnFolder() {
#if defined(_WIN32)
  wchar_t buffer[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  return std::filesystem::path(std::wstring(buffer, n)).parent_path();
#else
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return std::filesystem::path(std::string(buffer, static_cast<std::size_t>(n))).parent_path();
#endif
}

// Beside this program in a build folder; under <prefix>/libexec/zorvanta when installed.
std::filesystem::path RenderProgram() {
  const std::filesystem::path folder = OwnFolder();
  std::string name = kRenderProgram;
#if defined(_WIN32)
  name += ".exe";
#endif
  for (const auto& candidate : {folder / name, folder / ".." / "libexec" / "zorvanta" / name}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return folder / ".." / "libexec" / "zorvanta" / name;
}

}  // namespace

int RunRender(const std::vector<std::string>& args, const CliLocale& locale) {
  const std::filesystem::path program = RenderProgram();
  const std::string path = program.string();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::cout.flush();
#if defined(_WIN32)
  const intptr_t rc = _spawnv(_P_WAIT, path.c_str(), argv.data());
  if (rc >= 0) return static_cast<int>(rc);
  const int error = errno;
#else
  ::execv(path.c_str(), argv.data());
  const int error = errno;
#endif
  ReportNote(locale.texts, "render",
             locale.texts(TextKey::CliRenderNotStarted,
                          {ShownDetail(path), SystemReasonText(locale.texts, error)}));
  return kExitBadFile;
}

}  // namespace zv::cli
