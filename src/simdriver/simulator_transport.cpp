#include "simdriver/simulator_transport.h"

#include "dtl/dtl_api.h"

namespace vesmer::simdriver {

using dtl::DeliverReply;
using dtl::kDtlOk;
using dtl::kDtlTransportRefused;
using dtl::TransportReply;

SimulatorTransport::SimulatorTransport(std::shared_ptr<sim::Rack> rack, platform::Clock& clock,
                                       Delivery delivery, std::string name)
    : rack_(std::move(rack)), clock_(clock), delivery_(delivery), name_(std::move(name)) {}

SimulatorTransport::~SimulatorTransport() { Close(); }

platform::Status SimulatorTransport::Open() {
  std::lock_guard guard(mutex_);
  stopping_ = false;
  if (delivery_ == Delivery::kDriverThread && !worker_.joinable()) {
    worker_ = std::thread([this] { WorkerLoop(); });
  }
  return {};
}

void SimulatorTransport::Close() {
  {
    std::lock_guard guard(mutex_);
    stopping_ = true;
    clock_.WorkDone(queue_.size());
    queue_.clear();
    heldBack_.reset();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

int SimulatorTransport::Submit(uint8_t /*station*/, std::vector<uint8_t> packet, int /*timeoutMs*/,
                               DeliverReply deliver) {
  std::optional<std::pair<TransportReply, DeliverReply>> late;
  {
    std::lock_guard guard(mutex_);
    if (faults_.refuseSends) return kDtlTransportRefused;
    ++submitted_;
    late.swap(heldBack_);
    if (faults_.neverComplete) {
      if (late) late->second(std::move(late->first));
      return kDtlOk;
    }
    if (delivery_ == Delivery::kDriverThread) {
      if (late) {
        // Deliver the held-back reply first, from the driver thread, before the new one.
        queue_.push_back(Job{{},
                             [reply = std::move(late->first), d = std::move(late->second)](
                                 TransportReply) mutable { d(std::move(reply)); }});
        late.reset();
        clock_.WorkTaken();
      }
      queue_.push_back(Job{std::move(packet), std::move(deliver)});
      // The driver thread owes the wait for this reply its answer, or its silence.
      clock_.WorkTaken();
      wake_.notify_one();
      return kDtlOk;
    }
  }
  if (late) late->second(std::move(late->first));
  Serve(Job{std::move(packet), std::move(deliver)});
  return kDtlOk;
}

void SimulatorTransport::Serve(Job job) {
  if (job.packet.empty()) {  // a held-back reply travelling through the queue
    job.deliver({});
    return;
  }
  rack_->AdvanceTo(clock_.Now().time_since_epoch());
  TransportReply reply{0, rack_->Serve(job.packet)};
  {
    std::lock_guard guard(mutex_);
    const size_t cut = std::min(faults_.truncateReplyBy, reply.packet.size());
    reply.packet.resize(reply.packet.size() - cut);
    if (faults_.completeLate) {
      heldBack_.emplace(std::move(reply), std::move(job.deliver));
      return;
    }
  }
  job.deliver(std::move(reply));
}

void SimulatorTransport::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    Serve(std::move(job));
    clock_.WorkDone();
    lock.lock();
  }
}

void SimulatorTransport::SetFaults(const SimulatorFaults& faults) {
  std::lock_guard guard(mutex_);
  faults_ = faults;
}

uint64_t SimulatorTransport::MessagesSubmitted() const {
  std::lock_guard guard(mutex_);
  return submitted_;
}

}  // namespace vesmer::simdriver
