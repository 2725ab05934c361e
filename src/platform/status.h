#pragma once

#include <cstdint>
#include <string>

#include "platform/message.h"

namespace vesmer::platform {

// The layer that saw a failure, from the wire up to the card.
enum class Layer : uint8_t {
  kNone,           // no failure
  kSettings,       // a setting that would address another place than the one written
  kConnection,     // TCP connection to the processor (host and port)
  kEncapsulation,  // EtherNet/IP session or encapsulation status
  kCip,            // CIP general status of an Execute PCCC reply
  kPccc,           // the processor's STS / EXT STS
  kDf1,            // DF1 serial line: device, acknowledgements
  kDriver,         // the communication library refused or could not finish a message
  kLink,           // no completion within the link's wait
  kRemote,         // the remote rack's ladder logic did not confirm in time
  kCard,           // the card: no answer within the bound, busy, block not read whole
  kFile,           // a file of this computer: the calibration log, a trace, a backup
};

// Short lower-case name of a layer, as vesmer-cli writes it.
const char* LayerName(Layer layer);

// Success, or a failure with the layer that saw it, that layer's own code and a short text for
// the operator. Every layer from the driver up to the card hands it on unchanged, so the page
// and the command-line tool name the cause the lowest layer knew.
class Status {
 public:
  Status() = default;
  Status(Layer layer, int32_t code, std::string text)
      : layer_(layer), code_(code), text_(std::move(text)), message_{text_, {}} {}
  Status(Layer layer, int32_t code, Message message)
      : layer_(layer), code_(code), text_(message.English()), message_(std::move(message)) {}

  bool ok() const { return layer_ == Layer::kNone; }
  Layer layer() const { return layer_; }
  int32_t code() const { return code_; }
  const std::string& text() const { return text_; }
  // The text as its pattern and parts, for the window to say in the operator's language.
  const Message& message() const { return message_; }
  // The cause in one line: "pccc: STS F0/06 address does not exist"; empty on success.
  std::string Text() const;

  friend bool operator==(const Status&, const Status&) = default;

 private:
  Layer layer_ = Layer::kNone;
  int32_t code_ = 0;
  std::string text_;
  Message message_;
};

}  // namespace vesmer::platform
