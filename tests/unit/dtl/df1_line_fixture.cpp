#include "df1_line_fixture.h"

namespace vesmer::dtl::test {

void Completion::Callback(void* context, int32_t status) {
  auto* c = static_cast<Completion*>(context);
  std::lock_guard guard(c->mutex);
  ++c->calls;
  c->status = status;
  c->cv.notify_all();
}

bool Completion::Wait() {
  std::unique_lock lock(mutex);
  return cv.wait_for(lock, std::chrono::seconds(20), [&] { return calls > 0; });
}

void Df1LineTest::TearDown() {
  library.reset();
  if (port) port->Stop();
}

void Df1LineTest::OpenDriver(const std::string& device, Df1Checksum checksum, uint8_t source) {
  Df1Settings settings;
  settings.name = "serial line";
  settings.device = device;
  settings.checksum = checksum;
  settings.source = source;
  settings.limits.ackTimeout = kAckTimeout;
  auto transport = std::make_unique<Df1Transport>(settings, clock);
  driver = transport.get();
  std::vector<std::unique_ptr<Transport>> transports;
  transports.push_back(std::move(transport));
  library = std::make_unique<Library>(std::move(transports), clock);
  library->Start();
  ASSERT_EQ(library->OpenDriver(0, "serial line", 5000), kDtlOk);
}

void Df1LineTest::ServeRack(Df1RackPortOptions options) {
  port = std::make_unique<Df1RackPort>(rack, options, clock);
  const platform::Result<std::string> path = port->StartOnPseudoTerminal();
  ASSERT_TRUE(path.ok()) << path.status().text();
  OpenDriver(path.value(), options.checksum);
}

int Df1LineTest::Send(const Bytes& frame, uint8_t* reply, uint32_t capacity, Completion& done,
                      uint8_t station) {
  uint8_t destination[kDestinationRecordSize] = {kAddressDriverAndStation};
  destination[8] = station;
  length = capacity;
  return library->SendPccc(destination, kPcccCommand, frame.data(),
                           static_cast<uint32_t>(frame.size()), reply, &length,
                           kMessageTimeoutMs, &Completion::Callback, &done);
}

int32_t Df1LineTest::Exchange(const Bytes& frame, uint8_t* reply, uint32_t capacity,
                              uint8_t station) {
  Completion done;
  if (const int refused = Send(frame, reply, capacity, done, station); refused != kDtlOk) {
    return refused;
  }
  EXPECT_TRUE(done.Wait());
  return done.status;
}

}  // namespace vesmer::dtl::test
