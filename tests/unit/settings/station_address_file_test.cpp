#include "settings/station_address_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "settings/address_builder.h"
#include "temp_folder.h"

namespace vesmer::settings {
namespace {

using testing::TempFolder;
using testing::WriteText;

// Lines "first", "first+1", ... as the file's text, each ended by `ending`.
std::string CountingLines(int count, int first, const std::string& ending = "\n") {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(first + i) + ending;
  return text;
}

class StationAddressFileTest : public ::testing::Test {
 protected:
  StationAddressFileTest() { previous_.bytes.fill(0xAA); }

  // The record after reading a file holding `text`, starting from `previous_`.
  AddressRecord Read(const std::string& text) {
    WriteText(path_, text);
    AddressRecord record = previous_;
    EXPECT_TRUE(ReadStationAddressFile(path_, record));
    return record;
  }

  TempFolder folder_;
  const std::string path_ = folder_.File(kStationAddressFile);
  AddressRecord previous_;
};

TEST_F(StationAddressFileTest, FileThatDoesNotOpenLeavesTheRecordAlone) {
  AddressRecord record = previous_;
  EXPECT_FALSE(ReadStationAddressFile(path_, record));
  EXPECT_EQ(record.bytes, previous_.bytes);

  std::filesystem::create_directory(path_);
  EXPECT_FALSE(ReadStationAddressFile(path_, record));
  EXPECT_EQ(record.bytes, previous_.bytes);
}

TEST_F(StationAddressFileTest, SameRecordAsBuildingFromDriverAndStation) {
  ConnectionSettings settings;
  settings.DriverIndex = 0;
  settings.Station = 5;
  AddressRecord built = previous_;
  BuildAddressFromSettings(settings, built);

  EXPECT_EQ(Read("100\n0\n0\n0\n0\n5\n").bytes, built.bytes);
}

TEST_F(StationAddressFileTest, FinalLineFeedChangesNothing) {
  EXPECT_EQ(Read("100\n1\n2\n3").bytes, Read("100\n1\n2\n3\n").bytes);
}

TEST_F(StationAddressFileTest, CarriageReturnsAreIgnored) {
  EXPECT_EQ(Read(CountingLines(20, 1, "\r\n")).bytes, Read(CountingLines(20, 1)).bytes);
}

TEST_F(StationAddressFileTest, FullFileFillsTheWholeBody) {
  const AddressRecord record = Read(CountingLines(61, 7));
  EXPECT_EQ(record.Type(), 7);
  for (std::size_t i = 4; i < 64; ++i) EXPECT_EQ(record.bytes[i], i + 4) << "byte " << i;
}

TEST_F(StationAddressFileTest, LinesAfterTheSixtyFirstAreNotUsed) {
  EXPECT_EQ(Read(CountingLines(70, 7)).bytes, Read(CountingLines(61, 7)).bytes);
}

TEST_F(StationAddressFileTest, BytesAfterTheLastLineKeepTheirContent) {
  const AddressRecord record = Read("100\n1\n2\n");
  EXPECT_EQ(record.Type(), 100);
  EXPECT_EQ(record.bytes[4], 1);
  EXPECT_EQ(record.bytes[5], 2);
  for (std::size_t i = 6; i < 64; ++i) EXPECT_EQ(record.bytes[i], 0xAA) << "byte " << i;
}

TEST_F(StationAddressFileTest, EmptyFileOpensAndChangesNothing) {
  EXPECT_EQ(Read("").bytes, previous_.bytes);
}

TEST_F(StationAddressFileTest, TypeIsASigned32BitValue) {
  EXPECT_EQ(Read("-1\n").Type(), -1);
  EXPECT_EQ(Read("+100 rest\n").Type(), 100);
  EXPECT_EQ(Read("4294967297\n").Type(), 1);
}

struct ByteCase {
  std::string line;
  uint8_t byte;
  friend void PrintTo(const ByteCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.line);
  }
};

class StationAddressByteTest : public StationAddressFileTest,
                               public ::testing::WithParamInterface<ByteCase> {};

TEST_P(StationAddressByteTest, KeepsTheLowEightBits) {
  EXPECT_EQ(Read("100\n" + GetParam().line + "\n9\n").bytes[4], GetParam().byte)
      << '"' << GetParam().line << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, StationAddressByteTest,
                         ::testing::Values(ByteCase{"-1", 0xFF}, ByteCase{"255", 0xFF},
                                           ByteCase{"-128", 0x80}, ByteCase{"0", 0x00},
                                           ByteCase{"12 station", 12}, ByteCase{"  +3", 3},
                                           ByteCase{"", 0}, ByteCase{"abc", 0},
                                           ByteCase{"0x1F", 0}));

// A value outside a byte would, wrapped, address another place: the whole file is refused and
// the record keeps what it held.
class StationAddressRefusalTest : public StationAddressFileTest,
                                  public ::testing::WithParamInterface<std::string> {};

TEST_P(StationAddressRefusalTest, ValueOutsideAByteRefusesTheFile) {
  WriteText(path_, "100\n1\n2\n3\n4\n" + GetParam() + "\n6\n");
  AddressRecord record = previous_;
  std::string problem;
  EXPECT_FALSE(ReadStationAddressFile(path_, record, &problem));
  EXPECT_EQ(record.bytes, previous_.bytes);
  std::string number = GetParam().substr(0, GetParam().find(' '));
  EXPECT_EQ(problem, path_ + " line 6 (byte 8): " + number +
                         " is not a byte, -128 to 255; the file is not used");
}

INSTANTIATE_TEST_SUITE_P(Table, StationAddressRefusalTest,
                         ::testing::Values("256", "511", "-256", "-129", "300 station",
                                           "99999999999999999999999"));

TEST_F(StationAddressFileTest, WhatIsSaidOfTheFile) {
  const struct {
    std::string text;
    std::string problem;  // after the path
  } cases[] = {
      {"100\n0\n0\n0\n0\n5\n", ""},
      {"", ""},
      {"100\n0\n\n0\n", " line 3 (byte 5) holds no number; read as 0"},
      {"100\nx\n\n0\n-\n", " line 2 (byte 4) holds no number; read as 0, as are 2 more lines"},
      {"type\n5\n", " line 1 (address type) holds no number; read as 0"},
  };
  for (const auto& c : cases) {
    WriteText(path_, c.text);
    AddressRecord record = previous_;
    std::string problem = "before";
    EXPECT_TRUE(ReadStationAddressFile(path_, record, &problem)) << c.text;
    EXPECT_EQ(problem, c.problem.empty() ? "" : path_ + c.problem) << c.text;
  }
  std::string problem = "before";
  AddressRecord record = previous_;
  WriteText(path_, "99999999999999999999\n5\n");
  EXPECT_FALSE(ReadStationAddressFile(path_, record, &problem));
  EXPECT_EQ(problem, path_ + " line 1 (address type): 99999999999999999999 does not fit 32 "
                             "bits; the file is not used");
  EXPECT_EQ(record.bytes, previous_.bytes);
  std::filesystem::remove(path_);
  EXPECT_FALSE(ReadStationAddressFile(path_, record, &problem));
  EXPECT_EQ(problem, "");
}

TEST_F(StationAddressFileTest, LongLineCountsAsOneLine) {
  const AddressRecord record = Read("100\n7" + std::string(200, 'x') + "\n8\n");
  EXPECT_EQ(record.bytes[4], 7);
  EXPECT_EQ(record.bytes[5], 8);
  EXPECT_EQ(record.bytes[6], 0xAA);
}

// Start-up with DTSAFILEUSE 0: the file is read first, then the head is built from the
// settings.
TEST_F(StationAddressFileTest, SettingsReplaceTheFirstNineBytesOfTheFile) {
  AddressRecord record = Read(CountingLines(61, 7));
  ConnectionSettings settings;
  settings.DriverIndex = 2;
  settings.Station = 17;
  BuildAddressFromSettings(settings, record);

  const std::array<uint8_t, 9> head{100, 0, 0, 0, 2, 0, 0, 0, 17};
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(record.bytes[i], head[i]) << "byte " << i;
  for (std::size_t i = head.size(); i < 64; ++i) EXPECT_EQ(record.bytes[i], i + 4) << "byte " << i;
}

}  // namespace
}  // namespace vesmer::settings
