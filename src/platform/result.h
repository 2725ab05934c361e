#pragma once

#include <cassert>
#include <optional>
#include <utility>

#include "platform/status.h"

namespace vesmer::platform {

// A value, or the failure that kept it from being made. The failure is never a success: a
// Result either holds its value or says why not.
template <typename T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Status failure) : status_(std::move(failure)) { assert(!status_.ok()); }

  bool ok() const { return value_.has_value(); }
  // Success when the value is there.
  const Status& status() const { return status_; }

  T& value() & { return *value_; }
  const T& value() const& { return *value_; }
  T&& value() && { return std::move(*value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  Status status_;
  std::optional<T> value_;
};

}  // namespace vesmer::platform
