#pragma once

// The card's headers come before any Qt header: one of them names a parameter `signals`,
// which Qt defines as a keyword. Tests include this file first.
#include "sim/card.h"
#include "sim/card_commands.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "module/parameter_block.h"
#include "support/card_traffic.h"
#include "ui_fixture.h"

namespace vesmer::ui::testing {

// The parameter-block commands the virtual card takes (4, 104, 105, 149, or the codes given),
// each with its start and length and the page's message at that moment; and a card that falls
// silent when it takes a chosen command, so that the transaction's bound runs out.
class CardCommandLog : public test_support::CardTraffic<QString> {
 public:
  CardCommandLog(UiFixture& fixture, std::function<QString()> message,
                 const std::vector<uint16_t>& codes = {4, 104, 105, 149})
      : CardTraffic(fixture.rack(), std::move(message), codes) {}

  // The card takes the next such command and answers neither it nor anything after it until
  // it speaks again. A read is carried out and its answer held back; a write or the save
  // command is not carried out.
  void SilenceAt(uint16_t code, std::optional<uint16_t> start = std::nullopt) {
    const bool changesCard = code == 4 || code == 104;
    CardTraffic::SilenceAt(code, start, !changesCard);
  }

  // "104 0,32" for each command 104, in order.
  QStringList Writes() const {
    QStringList writes;
    for (const Taken& t : taken()) {
      if (t.code == 104) writes << QString("104 %1,%2").arg(t.start).arg(t.length);
    }
    return writes;
  }
};

// The card's set-up as the program would hold it: the working image, or the copy that the
// save command keeps.
inline module::ParameterBlock CardBlock(UiFixture& fixture, bool saved) {
  module::ParameterImage image{};
  fixture.rack().WithCard([&](sim::Card& card) {
    const auto bytes = (saved ? card.savedImage() : card.image()).bytes();
    std::copy(bytes.begin(), bytes.end(), image.begin());
  });
  module::ParameterBlock block;
  module::WireToMemory(image, block);
  return block;
}

inline std::vector<uint8_t> CardBytes(UiFixture& fixture) {
  return fixture.rack().WithCard([](sim::Card& card) {
    const auto bytes = card.image().bytes();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  });
}

}  // namespace vesmer::ui::testing
