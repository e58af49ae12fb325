#include "cli/json_writer.h"

#include <cmath>
#include <iostream>

namespace zv::cli {

Json JsonNumber(float value) {
  if (!std::isfinite(value)) return nullptr;
  // Every whole float below 2^63 fits in an int64; -0 becomes 0.
  if (std::trunc(value) == value && std::fabs(value) < 0x1p63f) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

void WriteJson(const Json& document) {
  std::cout << document.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace zv::cli
