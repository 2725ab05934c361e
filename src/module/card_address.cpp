/*
 * Describes where the link's commands go, as a value that can be compared and as text for
 * messages. AddressInUse takes a snapshot of the link's settings and destination, so an address
 * kept from an earlier step can be held against the present one. The listener list only passes on
 * that something changed; a listener has to ask for the new address itself.
 */
#include "module/card_address.h"

#include <algorithm>

namespace vesmer::module {

CardAddress AddressInUse(const link::LinkStack& link) {
  const settings::ConnectionSettings& s = link.settings;
  CardAddress address;
  address.destination = link.destination;
  address.slot = s.Slot;
  if (link.destination.Type() == settings::AddressRecord::kDriverAndStation) {
    address.driver = link.session.DriverName(link.destination.DriverIndex());
  }
  // The frame builders test remote before the integer file.
  if (s.RemoteUnit != 0) {
    address.frames = CardAddress::Frames::kRemote;
  } else if (s.USEN7 != 0) {
    address.frames = CardAddress::Frames::kIntegerFile;
  }
  // Module-file addresses keep file and word at 0, so that two of them compare equal even when the
  // unused integer-file settings differ.
  if (address.frames != CardAddress::Frames::kModuleFile) {
    address.file = s.N7FILENUM;
    address.word = s.N7OFFSET;
  }
  return address;
}

std::string AddressText(const CardAddress& address) {
  std::string text;
  const settings::AddressRecord& record = address.destination;
  if (record.Type() == settings::AddressRecord::kDriverAndStation) {
    // A driver without a name is shown by its index, as in "driver 2 station 1".
    text = (address.driver.empty() ? "driver " + std::to_string(record.DriverIndex())
                                   : address.driver) +
           " station " + std::to_string(record.StationByte());
  } else {
    text = "address type " + std::to_string(record.Type());
  }
  text += " slot " + std::to_string(address.slot) + ", ";
  // File 7 and word 10 give "N7:10"; the module-file case leaves this text out.
  const std::string area = "N" + std::to_string(address.file) + ":" + std::to_string(address.word);
  switch (address.frames) {
    case CardAddress::Frames::kModuleFile:
      return text + "module files";
    case CardAddress::Frames::kIntegerFile:
      return text + "integer file " + area;
    case CardAddress::Frames::kRemote:
      return text + "remote through " + area;
  }
  return text;
}

int AddressListeners::Listen(std::function<void()> listener) {
  listeners_.emplace_back(next_, std::move(listener));
  return next_++;
}

void AddressListeners::Unlisten(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void AddressListeners::Tell() const {
  // A listener may leave while it is told.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners) listener();
}

}  // namespace vesmer::module
