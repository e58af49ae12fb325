#pragma once
// The program's texts are UTF-8 std::string in the core and QString in the windows.

#include <QString>

#include <string>

namespace zv {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace zv
