/*
 * Checks that failure causes met on the way to the card lead to help an operator can use. Causes
 * are built by the library's own functions, run over ranges of status numbers, or by hand from a
 * layer, a code and a text, and are then looked up with FindCauseHelp. ExpectOwnEntry is the
 * strict check, which also rejects a layer's catch-all; a plain null check serves where the tables
 * do not know the status. The last tests cover refusals told apart by result code and lookup from
 * typed input.
 */
#include "module/cause_help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dtl/dtl_api.h"
#include "dtl/failure_cause.h"
#include "link/command_transaction.h"
#include "link/link_session.h"
#include "link/lock_file.h"
#include "link/wait_watch.h"
#include "module/calibration_steps.h"
#include "module/card.h"
#include "module/history_log.h"
#include "module/page_writes.h"

namespace vesmer::module {
namespace {

using platform::Layer;
using platform::Status;

// The layer's last entry, for what the program cannot tell apart.
bool IsCatchAll(const CauseHelp& help) { return !help.code && help.words.empty(); }

// Every known cause has an entry of its own; only a status the processor's tables do not
// know falls to the catch-all of its layer.
void ExpectOwnEntry(const Status& cause) {
  const CauseHelp* help = FindCauseHelp(cause);
  // A fatal assertion in a helper returns from the helper alone, so the calling loop still goes on
  // to its next cause.
  ASSERT_NE(help, nullptr) << cause.Text();
  EXPECT_FALSE(IsCatchAll(*help)) << cause.Text() << " falls to the catch-all";
  EXPECT_FALSE(help->meaning.empty() || help->check.empty()) << cause.Text();
}

TEST(CauseHelp, EveryProcessorStatusHasAnEntry) {
  for (int sts = 1; sts < 0x100; ++sts) {
    // Status F0 has its reason in the extended status byte, so the second loop goes through it
    // byte by byte.
    if (sts == 0xF0) continue;
    const Status cause = dtl::PcccCause(static_cast<uint8_t>(sts), 0);
    // The split follows the text of the cause itself, so a status added to the processor's table
    // is held to an entry of its own without a change here.
    if (cause.text().find("unknown status") != std::string::npos) {
      ASSERT_NE(FindCauseHelp(cause), nullptr) << cause.Text();
    } else {
      ExpectOwnEntry(cause);
    }
  }
  for (int ext = 0; ext < 0x100; ++ext) {
    const Status cause = dtl::PcccCause(0xF0, static_cast<uint8_t>(ext));
    if (cause.text().find("unknown extended status") != std::string::npos) {
      const CauseHelp* help = FindCauseHelp(cause);
      ASSERT_NE(help, nullptr) << cause.Text();
      // An extended status without a name has to land on the entry with these words, which is more
      // specific than the layer's catch-all.
      EXPECT_EQ(help->words, "unknown extended status") << cause.Text();
    } else {
      ExpectOwnEntry(cause);
    }
  }
}

TEST(CauseHelp, EveryLibraryAndCompletionCauseHasAnEntry) {
  // The loop walks the numbers between these two names, so an error added past the last one goes
  // unchecked until the bound moves.
  for (int error = dtl::kDtlNotStarted; error <= dtl::kDtlTransportRefused; ++error) {
    ExpectOwnEntry(dtl::DtlErrorCause(error));
  }
  for (int32_t status : {dtl::kCompletionTimedOut, dtl::kCompletionConnectionLost,
                         dtl::kCompletionMalformedReply, dtl::kCompletionWrongReplyLength,
                         0x20009}) {
    ExpectOwnEntry(dtl::CompletionCause(status));
  }
  // CIP statuses through the completion code; one the table does not name still has help.
  ExpectOwnEntry(dtl::CompletionCause(dtl::kCompletionCipErrorBase | 0x05));
  ASSERT_NE(FindCauseHelp(dtl::CompletionCause(dtl::kCompletionCipErrorBase | 0x77)), nullptr);
}

// The causes the layers above the library give, as they word them.
TEST(CauseHelp, EveryLayersCauseHasAnEntry) {
  // Layer and code alone cannot tell these causes apart: connection 0 and DF1 2 both appear twice
  // with different texts. The wording here therefore has to stay in step with the wording the
  // layers use.
  const Status causes[] = {
      {Layer::kConnection, 111, "connect to 192.0.2.1:44818: Connection refused"},
      {Layer::kConnection, 0, "no EtherNet/IP session with 192.0.2.1:44818 within 5000 ms; still connecting"},
      {Layer::kConnection, 0, "session with 192.0.2.1:44818 closed by the driver"},
      {Layer::kEncapsulation, 0x64, "message refused by 192.0.2.1:44818 (encapsulation status 0x0064)"},
      {Layer::kEncapsulation, 0x69, "session refused by 192.0.2.1:44818 (encapsulation status 0x0069)"},
      {Layer::kEncapsulation, 0, "reply from 192.0.2.1:44818 that does not fit the request"},
      {Layer::kCip, 0x08, "CIP general status 0x08 from 192.0.2.1:44818"},
      {Layer::kDf1, 2, "cannot open /dev/ttyUSB0: No such file or directory"},
      {Layer::kDf1, 1, "no answer from node 1 after 3 enquiries"},
      {Layer::kDf1, 2, "NAK after 3 resends on /dev/ttyUSB0"},
      {Layer::kDf1, 3, "serial line /dev/ttyUSB0 lost"},
      {Layer::kDf1, 4, "no reply from node 1 on /dev/ttyUSB0"},
      {Layer::kDf1, 5, "station 19 is not an octal number"},
      {Layer::kDf1, 6, "every reply from node 1 failed its CRC"},
      {Layer::kLink, link::LinkSession::kCauseNotOpen, "link session not open"},
      {Layer::kLink, link::LinkSession::kCauseNoCompletion, "no completion from the driver within 1000 ms"},
      {Layer::kLink, link::LinkSession::kCauseExchangeOpen, "another frame is still waiting for its reply"},
      {Layer::kRemote, 0x0105, "remote ladder did not confirm request 0105 within 50 polls of N7:0"},
      {Layer::kSettings, 259, "Slot=259 is outside 1 to 254; no frame is sent until it is corrected"},
      {Layer::kSettings, kCauseHistoryUnwritable, "change history /x/h.log: open: Permission denied"},
      {Layer::kCard, link::CommandTransaction::kCauseNoAnswer, "card did not answer command 107 within 3 s"},
      {Layer::kCard, link::CommandTransaction::kCauseNoAnswer, "the card's handshake word did not hold still after a failed command"},
      {Layer::kCard, link::CommandTransaction::kCauseBusy, "busy: another command still running after 30 s"},
      kBlockNotReadWhole,
      CalibrationSteps::kSpanNotAboveLow,
      link::WaitWatch::Cancelled(),
      {Layer::kCard, kCauseRefused, "command 2 refused: result -1"},
      {Layer::kCard, kCauseRefused, "command 105 at offset 32 refused: result 7"},
      {Layer::kCard, kCauseWrongLength, "command 107: response length 0, needs 24"},
      {Layer::kCard, kCauseOtherValues, "card holds other values than written: tareWeight"},
      {Layer::kCard, kCauseBlockFromOtherAddress, "read from slot 3, commands now go to slot 5: nothing written"},
      {Layer::kCard, link::kCauseLockUnusable, "the card lock folder /run/x is not a folder of this user's alone"},
      {Layer::kCard, link::kCauseMailboxInUse, "waiting for the card: the card still in use after 30 s"},
  };
  for (const Status& cause : causes) ExpectOwnEntry(cause);
}

// The result code decides among the refusals, and a longer number is not taken for a shorter.
TEST(CauseHelp, RefusalsByResultCode) {
  // These causes share layer and code, so only the number in the text can decide. Result -12
  // starts with the characters of -1, and 21 with that of 2, so a plain prefix match would pick
  // the wrong entry; both must get the general meaning instead.
  const struct {
    const char* text;
    const char* meaning;
  } cases[] = {
      {"command 2 refused: result -1", "not enabled"},
      {"command 3 refused: result -3", "motion"},
      {"command 109 refused: result 2", "converter failed"},
      {"command 2 refused: result -12", "result code shown"},
      {"command 2 refused: result 21", "result code shown"},
  };
  for (const auto& c : cases) {
    const CauseHelp* help = FindCauseHelp(Status(Layer::kCard, kCauseRefused, c.text));
    ASSERT_NE(help, nullptr) << c.text;
    EXPECT_NE(help->meaning.find(c.meaning), std::string_view::npos) << c.text;
  }
}

// What the operator types after explain: the line, the text, or the layer and its code.
TEST(CauseHelp, GivenAsLineTextOrCode) {
  // The code of a PCCC cause has the extended status in its high byte and the status in its low
  // byte: extended 06 with status F0 is 0x06F0, or 6 * 256 + 240 = 1776. Status 0x70 with extended
  // 0 is 112.
  const CauseHelp* address = FindCauseHelp(dtl::PcccCause(0xF0, 0x06));
  const CauseHelp* noAnswer = FindCauseHelp(
      Status(Layer::kCard, link::CommandTransaction::kCauseNoAnswer, "card did not answer"));
  const CauseHelp* programMode = FindCauseHelp(dtl::PcccCause(0x70, 0));
  const struct {
    const char* given;
    // Entries are compared by address, so the different spellings must lead to the very same
    // entry, not to one with equal text. Null stands for input that names no cause.
    const CauseHelp* entry;
  } cases[] = {
      {"pccc: STS F0 EXT STS 06: address does not exist", address},
      {"STS F0 EXT STS 06: address does not exist", address},
      {"pccc 0x06F0", address},
      {"pccc:1776", address},
      {"pccc 112", programMode},
      {"card: card did not answer command 107 within 3 s", noAnswer},
      {"card:1", noAnswer},
      {"card 1", noAnswer},
      {"nonsense", nullptr},
      {"card:x1", FindCauseHelp(Status(Layer::kCard, 99, "x"))},
      {"", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(FindCauseHelp(c.given), c.entry) << c.given;
  // A find result of 0 means the text begins with the meaning; what to check has to start on a new
  // line.
  EXPECT_EQ(CauseHelpText(*address).find("What it means: "), 0u);
  EXPECT_NE(CauseHelpText(*address).find("\nWhat to check: "), std::string::npos);
}

}  // namespace
}  // namespace vesmer::module
