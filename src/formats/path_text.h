#pragma once
// Paths kept as UTF-8 text (the model's folders, the settings store's values) joined the way
// the platform joins them.

#include <string>

#include "formats/file_bytes.h"

namespace zv {

// folder / name as UTF-8 text: one separator between them, none doubled.
inline std::string JoinPath(const std::string& folder, const std::string& name) {
  const std::u8string joined = (PathFromUtf8(folder) / PathFromUtf8(name)).u8string();
  return {joined.begin(), joined.end()};
}

}  // namespace zv
