#include "platform/status.h"

namespace vesmer::platform {

const char* LayerName(Layer layer) {
  switch (layer) {
    case Layer::kNone: return "none";
    case Layer::kSettings: return "settings";
    case Layer::kConnection: return "connection";
    case Layer::kEncapsulation: return "encapsulation";
    case Layer::kCip: return "cip";
    case Layer::kPccc: return "pccc";
    case Layer::kDf1: return "df1";
    case Layer::kDriver: return "driver";
    case Layer::kLink: return "link";
    case Layer::kRemote: return "remote";
    case Layer::kCard: return "card";
    case Layer::kFile: return "file";
  }
  return "unknown";
}

std::string Status::Text() const {
  if (ok()) return {};
  return std::string(LayerName(layer_)) + ": " + text_;
}

}  // namespace vesmer::platform
