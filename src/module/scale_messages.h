#pragma once

#include <cstdint>
#include <string>

#include "module/card.h"

namespace vesmer::module {

// The live-weight page's wording of a tare or zero: the first rule that applies, with the
// bit rules looking at the result code's low byte.
std::string TareMessage(const CardStatus& transaction, int16_t resultCode);
std::string ZeroMessage(const CardStatus& transaction, int16_t resultCode);

}  // namespace vesmer::module
