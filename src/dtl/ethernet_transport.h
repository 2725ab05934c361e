#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "dtl/enip_codec.h"
#include "dtl/ethernet_settings.h"
#include "dtl/transport.h"
#include "platform/clock.h"

namespace vesmer::dtl {

// The ethernet driver: PCCC over EtherNet/IP (SendRRData, Execute PCCC) to one processor, with
// its own I/O thread from Open until a caller first drives the I/O itself (Drive); from then on
// the I/O runs only on the callers' threads, so a frame costs no hand-off between threads:
// its write, one wait and its read. Both wait alike, on the session's pump. Every timeout is
// on the driver's clock.
// Opening takes only the settings: the connection and its session are made by the first
// message, and made again by the next one after they were lost or could not be made, so a
// processor switched on later is reached by the next message; closing unregisters and closes.
//
// The station byte of the destination record is not used: the TCP connection itself leads to
// the one processor (or to the EtherNet/IP-to-DF1 interface in front of it), so the host of
// the driver's settings is the address.
class EthernetTransport final : public Transport {
 public:
  // Vendor number of our requestor ID; the processor only echoes it.
  static constexpr uint16_t kRequestorVendor = 0x5645;

  EthernetTransport(EthernetSettings settings, platform::Clock& clock);
  ~EthernetTransport() override;

  std::string Name() const override { return settings_.name; }
  std::string Address() const override;
  // The host leads to the one processor, whatever the station.
  std::string StationKey(uint8_t station) const override;
  platform::Status Open() override;
  std::optional<NetworkPeer> NetworkAddress() const override;
  void Close() override;
  int Submit(uint8_t station, std::vector<uint8_t> packet, int timeoutMs,
             DeliverReply deliver) override;
  // The encapsulation messages, whole: what a capture of the network would show.
  bool TapWire(WireTap tap) override;
  bool Drive(std::chrono::milliseconds slice, const std::function<bool()>& done) override;

  const EthernetSettings& settings() const { return settings_; }
  const enip::RequestorId& requestor() const { return requestor_; }

 private:
  struct Io;

  EthernetSettings settings_;
  platform::Clock& clock_;
  enip::RequestorId requestor_;
  WireTap tap_;
  // Guards io_; held by whoever runs the I/O on a caller's thread, so one runs it at a time.
  mutable std::mutex mutex_;
  std::unique_ptr<Io> io_;
};

}  // namespace vesmer::dtl
