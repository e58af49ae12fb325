#pragma once
// The exit codes of zorvanta-cli.

namespace zv::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitNoPlan = 1;   // search: no plan meets the request
inline constexpr int kExitUsage = 2;    // the arguments are refused; the usage was printed
inline constexpr int kExitBadFile = 3;  // a file cannot be read, written or has a wrong structure

}  // namespace zv::cli
