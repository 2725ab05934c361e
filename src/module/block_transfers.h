#pragma once

#include <cstdint>
#include <string>

#include "module/card.h"
#include "module/command_catalogue.h"
#include "module/run_state.h"

namespace vesmer::module {

// The transfers several pages share. Each returns 0 or the status of the command that failed:
// the transaction's, or the card's refusal (a result code other than 0) or an answer of
// another length than the transfer needs (card.h, AnswerRule). No refused answer counts as
// data.

// Reads the whole image in six chunks after one response-block read, all under one hold of the
// card's lock, so that no other program's commands come between them. Only a complete read
// replaces the image and the block and sets the parameters-read flag and the weight unit
// factor; a failed one leaves them as they were and marks the block unfit to write back
// (page_writes.h).
CardStatus ReadParameterBlock(RunState& state);

// The same reads into `image` alone, leaving the run state as it was.
CardStatus ReadParameterImage(RunState& state, ParameterImage& image);

// The chunk at `offset` (32 bytes, fewer at the end) into `image` at that offset; `image` is
// left as it was when the read fails. The caller holds the card's lock.
CardStatus ReadParameterChunk(Card& card, size_t offset, ParameterImage& image);

// Sends the 32-byte chunks of bytes 0 to 179 - tail that differ from the image, bringing the
// image in line chunk by chunk, all under one hold of the card's lock; stops at the first
// failure. Nothing changed: no traffic, 0.
// Unguarded: the pages, the factory dialog and the command-line tool write through
// page_writes.h.
CardStatus WriteParameterBlock(RunState& state, int tail);

// Whether the block in wire form differs from the image in any of its 180 bytes.
bool ParameterBlockDiffers(const RunState& state);

// Fills the weight record; on failure it keeps its previous values.
CardStatus ReadWeightRecord(RunState& state);

// Fills the version word and its text ("Version 2.4" for 0x0204).
CardStatus ReadVersion(RunState& state);
std::string VersionText(uint16_t versionWord);

// The save command (length 0), which makes the card keep what was written to it so far.
CardStatus SaveWrittenParameters(RunState& state);

// The card's serial number (Int32(0) of an answer that went through).
CardAnswer ReadSerialNumber(RunState& state);

// One load-sensor serial number: a response length of 0 means no sensor at that index.
CardAnswer ReadSensorSerial(RunState& state, int index);
// The serial number an answer carries: its data up to the first zero byte, all 32 bytes when
// there is none.
std::string SensorSerialText(const CardAnswer& answer);

}  // namespace vesmer::module
