#pragma once
// Sets Caller for the length of a scope and gives the previous word back on every exit, so
// that a chain of calls can tell where it came from without leaving a stale word behind.

#include "model/model.h"

namespace zv {

class CallerScope {
public:
  CallerScope(Model& m, Caller caller) : m_(m), saved_(m.Caller) { m_.Caller = caller; }
  ~CallerScope() { m_.Caller = saved_; }
  CallerScope(const CallerScope&) = delete;
  CallerScope& operator=(const CallerScope&) = delete;

private:
  Model& m_;
  Caller saved_;
};

}  // namespace zv
