#pragma once

#include <string>
#include <utility>

#include "dtl/dtl_api.h"
#include "dtl/transport.h"

namespace vesmer::dtl {

// A configured driver that cannot be made (a drivers.ini section with a value that is not
// usable). It keeps the section's place in the driver table, so the indexes of the drivers
// after it never shift onto another driver, and it never opens: opening fails with the reason.
class UnusableTransport final : public Transport {
 public:
  UnusableTransport(std::string name, std::string reason)
      : name_(std::move(name)), reason_(std::move(reason)) {}

  std::string Name() const override { return name_; }
  platform::Status Open() override {
    return {platform::Layer::kDriver, kDtlDriverOpenFailed, reason_};
  }
  void Close() override {}
  int Submit(uint8_t, std::vector<uint8_t>, int, DeliverReply) override {
    return kDtlDriverNotOpen;
  }

 private:
  std::string name_;
  std::string reason_;
};

}  // namespace vesmer::dtl
