#include "dtl/enip_codec.h"

#include <gtest/gtest.h>

#include <random>

#include "enip_reply_frames.h"

namespace vesmer::dtl::enip {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::kRequestor;
using testing::kSession;
using testing::ReplyFields;
using testing::ReplyFrame;

TEST(EnipRequests, SessionRequestsAreBareHeaders) {
  EXPECT_EQ(EncodeRegisterSession(), (Bytes{0x65, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                            0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(EncodeUnRegisterSession(kSession),
            (Bytes{0x66, 0, 0, 0, 0x44, 0x33, 0x22, 0x11, 0, 0, 0, 0,
                   0,    0, 0, 0, 0,    0,    0,    0,    0, 0, 0, 0}));
}

TEST(EnipRequests, ExecutePcccCarriesRequestorAndPacketUnchanged) {
  const Bytes packet{0x0F, 0x00, 0x34, 0x12, 0xA2, 0x2A, 0x09, 0xC0, 0x03, 0x00};
  const Bytes expected{
      0x6F, 0x00, 39,   0x00, 0x44, 0x33, 0x22, 0x11,  // SendRRData, length, session
      0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
      0,    0,    0,    0,    0,    0,           // status, context, options
      0,    0,    0,    0,    0,    0,           // interface handle, timeout
      2,    0,    0x00, 0x00, 0,    0,           // two items: null address
      0xB2, 0x00, 23,   0,                       // unconnected data, 23 bytes
      0x4B, 2,    0x20, 0x67, 0x24, 0x01,        // Execute PCCC, PCCC object 1
      7,    0x45, 0x56, 0xD4, 0xC3, 0xB2, 0xA1,  // requestor ID
      0x0F, 0x00, 0x34, 0x12, 0xA2, 0x2A, 0x09, 0xC0, 0x03, 0x00};
  EXPECT_EQ(EncodeExecutePccc(kSession, kRequestor, packet), expected);
}

TEST(EnipExecutePcccReply, GivesTheTransactionNumberAndThePcccPacket) {
  const Bytes frame = ReplyFrame({});
  const PcccReply reply = DecodeExecutePcccReply(frame, kSession, kRequestor);
  ASSERT_EQ(reply.fault, ReplyFault::kNone);
  EXPECT_EQ(reply.tns, 0x1234);
  EXPECT_EQ(Bytes(reply.packet.begin(), reply.packet.end()),
            (Bytes{0x4F, 0x00, 0x34, 0x12, 0xAA, 0xBB}));
}

TEST(EnipExecutePcccReply, PcccErrorsAndExtraCipStatusPassThrough) {
  ReplyFields f;
  f.pccc = {0x4F, 0xF0, 0x01, 0x00, 0x06};
  f.extraStatusWords = 1;
  f.extraStatus = {0xEE, 0xEE};
  const Bytes frame = ReplyFrame(f);
  const PcccReply reply = DecodeExecutePcccReply(frame, kSession, kRequestor);
  ASSERT_EQ(reply.fault, ReplyFault::kNone);
  EXPECT_EQ(Bytes(reply.packet.begin(), reply.packet.end()), f.pccc);
}

struct SpoiltReply {
  const char* name;
  void (*spoil)(ReplyFields&);
  ReplyFault fault;
};

const SpoiltReply kSpoiltReplies[] = {
    {"LengthLongerThanData", [](ReplyFields& f) { f.lengthAdjust = 1; },
     ReplyFault::kLengthMismatch},
    {"LengthShorterThanData", [](ReplyFields& f) { f.lengthAdjust = -1; },
     ReplyFault::kLengthMismatch},
    {"OtherCommand", [](ReplyFields& f) { f.command = command::kRegisterSession; },
     ReplyFault::kWrongCommand},
    {"ErrorStatus", [](ReplyFields& f) { f.status = status::kInvalidSession; },
     ReplyFault::kRefused},
    {"OtherSession", [](ReplyFields& f) { f.session = kSession + 1; }, ReplyFault::kWrongSession},
    {"ThreeItems", [](ReplyFields& f) { f.items = 3; }, ReplyFault::kBadItems},
    {"ConnectedAddress", [](ReplyFields& f) { f.addressType = 0x00A1; }, ReplyFault::kBadItems},
    {"ConnectedData", [](ReplyFields& f) { f.dataType = 0x00B1; }, ReplyFault::kBadItems},
    {"DataItemTooLong", [](ReplyFields& f) { f.dataLengthAdjust = 1; }, ReplyFault::kBadItems},
    {"DataItemTooShort", [](ReplyFields& f) { f.dataLengthAdjust = -1; }, ReplyFault::kBadItems},
    {"OtherService", [](ReplyFields& f) { f.service = 0xCC; }, ReplyFault::kWrongService},
    {"RequestNotReply", [](ReplyFields& f) { f.service = 0x4B; }, ReplyFault::kWrongService},
    {"CipError", [](ReplyFields& f) { f.generalStatus = 0x08; }, ReplyFault::kCipError},
    {"ExtraStatusPastTheEnd", [](ReplyFields& f) { f.extraStatusWords = 40; }, ReplyFault::kShort},
    {"RequestorLength", [](ReplyFields& f) { f.requestorLength = 9; }, ReplyFault::kWrongRequestor},
    {"OtherSerial", [](ReplyFields& f) { f.requestor.serial ^= 1; }, ReplyFault::kWrongRequestor},
    {"OtherVendor", [](ReplyFields& f) { f.requestor.vendor = 1; }, ReplyFault::kWrongRequestor},
    {"PcccCutInItsHeader",
     [](ReplyFields& f) {
       f.pccc = {0x4F, 0x00, 0x34};
     },
     ReplyFault::kNotAPcccReply},
    {"ExtendedStatusMissing",
     [](ReplyFields& f) {
       f.pccc = {0x4F, 0xF0, 0x34, 0x12};
     },
     ReplyFault::kNotAPcccReply},
    {"PcccCommandNotAReply",
     [](ReplyFields& f) {
       f.pccc = {0x0F, 0x00, 0x34, 0x12};
     },
     ReplyFault::kNotAPcccReply},
};

class EnipSpoiltReply : public ::testing::TestWithParam<SpoiltReply> {};

TEST_P(EnipSpoiltReply, IsRefusedWithItsFault) {
  ReplyFields fields;
  GetParam().spoil(fields);
  const Bytes frame = ReplyFrame(fields);
  const PcccReply reply = DecodeExecutePcccReply(frame, kSession, kRequestor);
  EXPECT_EQ(reply.fault, GetParam().fault);
  EXPECT_TRUE(reply.packet.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryField, EnipSpoiltReply, ::testing::ValuesIn(kSpoiltReplies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnipExecutePcccReply, EveryCutOfAGoodReplyIsRefusedWithinItsBytes) {
  const Bytes good = ReplyFrame({});
  for (size_t size = 0; size < good.size(); ++size) {
    // Cut both with the original length field and with one that agrees with the cut.
    Bytes cut(good.begin(), good.begin() + size);
    EXPECT_NE(DecodeExecutePcccReply(cut, kSession, kRequestor).fault, ReplyFault::kNone) << size;
    if (size >= kHeaderSize) {
      cut[2] = static_cast<uint8_t>(size - kHeaderSize);
      cut[3] = 0;
      EXPECT_NE(DecodeExecutePcccReply(cut, kSession, kRequestor).fault, ReplyFault::kNone) << size;
    }
  }
}

TEST(EnipExecutePcccReply, RandomBytesAfterAGoodPrefixNeverReadPastTheFrame) {
  const Bytes good = ReplyFrame({});
  std::minstd_rand random(4410);
  for (int round = 0; round < 5000; ++round) {
    const size_t keep = random() % good.size();
    Bytes frame(good.begin(), good.begin() + keep);
    const size_t extra = random() % 64;
    for (size_t i = 0; i < extra; ++i) frame.push_back(static_cast<uint8_t>(random()));
    if (frame.size() >= kHeaderSize) {
      frame[2] = static_cast<uint8_t>(frame.size() - kHeaderSize);
      frame[3] = 0;
    }
    const PcccReply reply = DecodeExecutePcccReply(frame, kSession, kRequestor);
    if (reply.fault == ReplyFault::kNone) {
      EXPECT_GE(reply.packet.data(), frame.data());
      EXPECT_LE(reply.packet.data() + reply.packet.size(), frame.data() + frame.size());
    }
  }
}

Bytes RegisterReply(uint32_t session, uint32_t status, Bytes data) {
  return Frame({.command = command::kRegisterSession, .session = session, .status = status}, data);
}

TEST(EnipRegisterSessionReply, GrantsTheSessionOrSaysWhyNot) {
  const Bytes ok = RegisterReply(77, 0, {1, 0, 0, 0});
  EXPECT_EQ(DecodeRegisterSessionReply(ok).fault, ReplyFault::kNone);
  EXPECT_EQ(DecodeRegisterSessionReply(ok).session, 77u);

  EXPECT_EQ(DecodeRegisterSessionReply(RegisterReply(77, status::kInsufficientMemory, {1, 0, 0, 0}))
                .fault,
            ReplyFault::kRefused);
  EXPECT_EQ(DecodeRegisterSessionReply(RegisterReply(77, 0, {2, 0, 0, 0})).fault,
            ReplyFault::kUnsupportedVersion);
  EXPECT_EQ(DecodeRegisterSessionReply(RegisterReply(0, 0, {1, 0, 0, 0})).fault,
            ReplyFault::kWrongSession);
  EXPECT_EQ(DecodeRegisterSessionReply(RegisterReply(77, 0, {1, 0})).fault, ReplyFault::kShort);
  EXPECT_EQ(DecodeRegisterSessionReply(RegisterReply(77, 0, {1, 0, 0, 0, 0})).fault,
            ReplyFault::kShort);
  EXPECT_EQ(DecodeRegisterSessionReply(Bytes(10, 0)).fault, ReplyFault::kShort);
}

}  // namespace
}  // namespace vesmer::dtl::enip

namespace vesmer::dtl::enip {
namespace {

// A ListIdentity reply with one identity item naming "SLC 5/05".
Bytes ListIdentityFrame(uint16_t itemType = kItemIdentity) {
  const std::string name = "SLC 5/05";
  Bytes item{1, 0};                                 // protocol version
  item.insert(item.end(), {0, 2, 0xAF, 0x12, 127, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
  item.insert(item.end(), {0x01, 0x00, 0x0E, 0x00, 0x23, 0x00, 3, 7});  // vendor ... revision
  item.insert(item.end(), {0x30, 0x00, 0x78, 0x56, 0x34, 0x12});        // status, serial
  item.push_back(static_cast<uint8_t>(name.size()));
  item.insert(item.end(), name.begin(), name.end());
  item.push_back(3);  // state
  Bytes data{1, 0, static_cast<uint8_t>(itemType), static_cast<uint8_t>(itemType >> 8),
             static_cast<uint8_t>(item.size()), 0};
  data.insert(data.end(), item.begin(), item.end());
  return Frame({.command = command::kListIdentity}, data);
}

TEST(EnipListIdentity, RequestIsABareHeaderAndTheReplyNamesTheDevice) {
  EXPECT_EQ(EncodeListIdentity(), Bytes({0x63, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                         0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const IdentityReply reply = DecodeListIdentityReply(ListIdentityFrame());
  EXPECT_EQ(reply.fault, ReplyFault::kNone);
  EXPECT_EQ(reply.productName, "SLC 5/05");
  EXPECT_EQ(reply.vendor, 1);
  EXPECT_EQ(reply.deviceType, 0x0E);
  EXPECT_EQ(reply.productCode, 0x23);
  EXPECT_EQ(reply.revisionMajor, 3);
  EXPECT_EQ(reply.revisionMinor, 7);
  EXPECT_EQ(reply.serial, 0x12345678u);
}

TEST(EnipListIdentity, AReplyThatIsNotWholeOrNotAnIdentityIsRefused) {
  EXPECT_EQ(DecodeListIdentityReply(ListIdentityFrame(kItemListServices)).fault,
            ReplyFault::kBadItems);
  Bytes other = ListIdentityFrame();
  other[0] = 0x65;
  EXPECT_EQ(DecodeListIdentityReply(other).fault, ReplyFault::kWrongCommand);
  // Every cut, with the header's length telling the truth, ends short or with bad items.
  const Bytes good = ListIdentityFrame();
  for (size_t size = kHeaderSize; size < good.size(); ++size) {
    Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
    cut[2] = static_cast<uint8_t>(size - kHeaderSize);
    const ReplyFault fault = DecodeListIdentityReply(cut).fault;
    EXPECT_TRUE(fault == ReplyFault::kShort || fault == ReplyFault::kBadItems) << size;
  }
}

}  // namespace
}  // namespace vesmer::dtl::enip
