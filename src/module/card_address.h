#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "link/link_stack.h"
#include "settings/address_record.h"

namespace vesmer::module {

// Where a command to the card goes: everything that decides which card of which processor a
// frame reaches.
struct CardAddress {
  enum class Frames { kModuleFile, kIntegerFile, kRemote };

  std::string driver;                   // the name of the driver the record names
  settings::AddressRecord destination;  // as every message carries it
  int32_t slot = 0;
  Frames frames = Frames::kModuleFile;
  // The integer file and its first word, for the frames that go through one; 0 otherwise.
  int32_t file = 0;
  int32_t word = 0;

  bool operator==(const CardAddress&) const = default;
};

// Where the link's commands go now.
CardAddress AddressInUse(const link::LinkStack& link);

// For a cause: "simulator station 1 slot 3, module files".
std::string AddressText(const CardAddress& address);

// Those who hear of a change of where commands go: pages that show the card's values dim them.
class AddressListeners {
 public:
  int Listen(std::function<void()> listener);
  void Unlisten(int id);
  void Tell() const;

 private:
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int next_ = 0;
};

}  // namespace vesmer::module
