/*
 * Checks that a parameter image survives the trip through backup text, and that ParseBackup
 * refuses text that was altered, is malformed or holds values out of range. Most tests start from
 * one good block, turn it into an image, write it with BackupText and parse it again. Changing the
 * block before writing gives a file with a matching checksum, which gets as far as the range
 * checks; changing the text afterwards exercises the header and checksum checks. The last test
 * goes on to RestoredImage, which merges a backup into a card's own image.
 */
#include "module/parameter_backup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "module/field_ranges.h"

namespace vesmer::module {
namespace {

// The header test spells these values out in its expected text, so the two must change together.
const BackupOrigin kOrigin{"2027-01-01T03:04:05.000+00:00", "1.1.0",
                           "driver 0 (simulator), station 1, slot 3, module files M0/M1", 44100123,
                           "Version 2.4"};

// A block a page could have written, with a calibration.
ParameterBlock GoodBlock() {
  // Each value lies within the ranges tested below, so a case that changes one field has just one
  // reason to be refused.
  ParameterBlock b;
  b.zeroCount = 50000;
  b.countWeight = 0.02f;
  b.tareWeight = 12.5f;
  b.filterSetting = 2;
  b.spanWeight = 1000.0f;
  b.calLowWeight = 0.0f;
  b.numAverages = 4;
  b.rocTimeBase = 10;
  b.zeroTrackEnabled = b.tareEnabled = b.zeroEnabled = 1;
  b.setpoint[0] = {0x0024, 500.0f, 1.0f, 2.0f};  // force high, net
  // The mode check has to pass over the high byte: with all its bits set, this block must still
  // parse.
  b.setpoint[1] = {0xFF08, -3.0f, 0.0f, 0.0f};   // below; the card's high byte
  b.zeroTolerance = 20.0f;
  b.motionTolerance = 1.0f;
  b.capacity = 1000.0f;
  b.sensitivity = 2.0f;
  b.senseVoltage = 10.0f;
  b.sensorZeroCount = {1, 2, 3, 4};
  b.calYear = 2026;
  b.calMonth = 12;
  b.calDay = 18;
  b.calInitials = {'A', 'B'};
  return b;
}

ParameterImage ImageOf(const ParameterBlock& block) {
  // Starting from zeros keeps any byte that MemoryToWire might leave alone equal from call to
  // call, so whole images can be compared.
  ParameterImage image{};
  MemoryToWire(block, image);
  return image;
}

// Replaces the first occurrence only. A missing pattern fails the test but returns the text
// unchanged, because replace would throw at npos.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(ParameterBackupTest, HeaderNamesTheCardAndTheChecksumCoversTheWholeFile) {
  const ParameterImage image = ImageOf(GoodBlock());
  const std::string text = BackupText(image, kOrigin);
  EXPECT_TRUE(text.starts_with(
      "vesmer-parameter-image 2\nheader time=2027-01-01T03:04:05.000+00:00 program=1.1.0 "
      "serial=44100123 version=\"Version 2.4\" connection=\"driver 0 (simulator), station 1, "
      "slot 3, module files M0/M1\" sha256="))
      << text;
  const platform::Result<ParsedBackup> parsed = ParseBackup(text);
  ASSERT_TRUE(parsed.ok()) << parsed.status().text();
  EXPECT_EQ(parsed->image, image);
  EXPECT_EQ(parsed->origin, kOrigin);

  // Any change anywhere fails the checksum: the image, the header, the lines for reading.
  struct Case {
    const char* what;
    std::function<std::string(std::string)> damage;
  };
  // Each damage leaves the format line alone, so it is the checksum that must catch it. The
  // leading newline in the tareWeight pattern ties it to the start of a line. Dropping the last
  // line searches from size - 2 to step over the final newline: "a\nb\n" has size 4, the search
  // from 2 finds the newline at 1, and "a\n" remains.
  const Case cases[] = {
      {"an image byte", [](std::string t) { return Replaced(t, "image=0000", "image=0001"); }},
      {"the serial number",
       [](std::string t) { return Replaced(t, "serial=44100123", "serial=44100124"); }},
      {"a line for reading",
       [](std::string t) { return Replaced(t, "\ntareWeight=", "\ntareWeight=1"); }},
      {"a line added", [](std::string t) { return t + "# more\n"; }},
      {"a line dropped",
       [](std::string t) { return t.substr(0, t.rfind('\n', t.size() - 2) + 1); }},
  };
  for (const Case& c : cases) {
    const platform::Result<ParsedBackup> damaged = ParseBackup(c.damage(text));
    EXPECT_FALSE(damaged.ok()) << c.what;
    EXPECT_EQ(damaged.status().text(), "damaged: its content does not match its checksum")
        << c.what;
  }
}

TEST(ParameterBackupTest, MalformedHeadersAreRefusedWithTheirReason) {
  const std::string text = BackupText(ImageOf(GoodBlock()), kOrigin);
  // The format line has 24 characters with its newline at index 24, so a search from 25 finds the
  // end of the second line. The variable therefore holds both lines, and the rest starts at the
  // third.
  const std::string header = text.substr(0, text.find('\n', 25) + 1);
  const std::string rest = text.substr(header.size());
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  };
  // The second case misspells the key. The third keeps 20 characters from " sha256=" on, which is
  // the 8 of the key and 12 of the 64 digits. Both must be reported as a missing checksum, not as
  // a mismatch.
  const Case cases[] = {
      {"no header", "vesmer-parameter-image 2\n" + rest, "line 2: no header line"},
      {"no checksum", Replaced(text, " sha256=", " sha=256"),
       "line 2: the header has no checksum (sha256= and 64 hexadecimal digits at its end)"},
      {"short checksum", text.substr(0, text.find(" sha256=") + 20) + "\n" + rest,
       "line 2: the header has no checksum (sha256= and 64 hexadecimal digits at its end)"},
  };
  for (const Case& c : cases) {
    const platform::Result<ParsedBackup> parsed = ParseBackup(c.text);
    EXPECT_FALSE(parsed.ok()) << c.what;
    EXPECT_EQ(parsed.status().text(), c.error) << c.what;
  }
}

// A file of 1.0.0: no header, no checksum; it restores, and names no card.
TEST(ParameterBackupTest, FirstFormatStillRestores) {
  const ParameterImage image = ImageOf(GoodBlock());
  std::string hex;
  for (const uint8_t byte : image) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // High half first, so the byte 0xC3 becomes "c3".
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  // The lines end in CR LF, and a remark and a line for reading follow the image; none of this may
  // stop the parse.
  const platform::Result<ParsedBackup> parsed = ParseBackup(
      "vesmer-parameter-image 1\r\nimage=" + hex + "\r\n# read me\r\ntareWeight=12.5 lbs\r\n");
  ASSERT_TRUE(parsed.ok()) << parsed.status().text();
  EXPECT_EQ(parsed->image, image);
  EXPECT_FALSE(parsed->origin);
}

// The values no page would have put in the block are refused by name, whatever the format.
TEST(ParameterBackupTest, ValuesOutsideThePagesRangesAreRefusedByName) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    std::function<void(ParameterBlock&)> change;
    const char* refused;  // empty: taken
  };
  // Several cases sit right at a limit: 255 averages are taken and 0 refused, and 1801 is one past
  // the highest time base. Mode 0x0034 adds bit 0x10 to the accepted 0x0024, giving two bits in
  // one group; 0x0006 does the same with 0x02 and 0x04. A zero day is refused beside a valid year
  // and month, yet a date of three zeros is taken.
  const Case cases[] = {
      {[](ParameterBlock& b) { b.numAverages = 65535; }, "numAverages 65535 (1 to 255)"},
      {[](ParameterBlock& b) { b.numAverages = 0; }, "numAverages 0 (1 to 255)"},
      {[](ParameterBlock& b) { b.numAverages = 255; }, ""},
      {[](ParameterBlock& b) { b.rocTimeBase = 1801; }, "rocTimeBase 1801 (1 to 1800)"},
      {[](ParameterBlock& b) { b.filterSetting = 5; }, "filterSetting 5 (0 to 4)"},
      {[nan](ParameterBlock& b) { b.capacity = nan; }, "capacity nan (a number of 0 or more)"},
      {[](ParameterBlock& b) { b.capacity = -1.0f; }, "capacity -1 (a number of 0 or more)"},
      {[](ParameterBlock& b) { b.tareWeight = -0.5f; }, "tareWeight -0.5 (a number of 0 or more)"},
      {[inf](ParameterBlock& b) { b.motionTolerance = inf; },
       "motionTolerance inf (a number of 0 or more)"},
      {[](ParameterBlock& b) { b.setpoint[1].preact = -2.0f; },
       "setpoint[1].preact -2 (a number of 0 or more)"},
      {[](ParameterBlock& b) { b.setpoint[0].value = -2.0f; }, ""},
      {[nan](ParameterBlock& b) { b.setpoint[0].value = nan; }, "setpoint[0].value nan (a number)"},
      {[](ParameterBlock& b) { b.setpoint[0].mode = 0x0034; },
       "setpoint[0].mode 0x0034 (at most one unit bit and one mode bit)"},
      {[](ParameterBlock& b) { b.setpoint[1].mode = 0x0006; },
       "setpoint[1].mode 0x0006 (at most one unit bit and one mode bit)"},
      {[](ParameterBlock& b) { b.zeroEnabled = 2; }, "zeroEnabled 2 (0 to 1)"},
      {[](ParameterBlock& b) { b.calMonth = 13; }, "calMonth 13 (1 to 12)"},
      {[](ParameterBlock& b) { b.calDay = 0; }, "calDay 0 (1 to 31)"},
      {[](ParameterBlock& b) { b.calYear = b.calMonth = b.calDay = 0; }, ""},  // never calibrated
      {[nan](ParameterBlock& b) { b.countWeight = nan; }, "countWeight nan (a number)"},
      // The factory part is not restored, so not checked.
      {[nan](ParameterBlock& b) { b.currentGain = nan; }, ""},
  };
  for (const Case& c : cases) {
    ParameterBlock block = GoodBlock();
    c.change(block);
    // The checksum is computed over the changed block and matches, so a refusal can only come from
    // the values.
    const platform::Result<ParsedBackup> parsed = ParseBackup(BackupText(ImageOf(block), kOrigin));
    if (std::string(c.refused).empty()) {
      EXPECT_TRUE(parsed.ok()) << parsed.status().text();
    } else {
      EXPECT_FALSE(parsed.ok()) << c.refused;
      EXPECT_EQ(parsed.status().text(), std::string("values no page takes: ") + c.refused);
    }
  }
  // Two bad fields must both appear in one message, separated by a comma.
  ParameterBlock both = GoodBlock();
  both.numAverages = 300;
  both.calMonth = 13;
  EXPECT_EQ(ParseBackup(BackupText(ImageOf(both), kOrigin)).status().text(),
            "values no page takes: numAverages 300 (1 to 255), calMonth 13 (1 to 12)");
}

TEST(ParameterBackupTest, AnotherCardsCalibrationStaysUnlessAsked) {
  const ParameterBlock card = GoodBlock();
  // A copy of the card's block, so the two differ only in the fields set below.
  ParameterBlock other = GoodBlock();
  other.zeroCount = 61000;
  other.countWeight = 0.03f;
  other.spanWeight = 500.0f;
  other.calLowWeight = 10.0f;
  other.lastCalType = 2;
  other.senseVoltage = 9.5f;
  other.sensorZeroCount = {5, 6, 7, 8};
  other.calYear = 2025;
  other.calInitials = {'X', 'Y'};
  other.tareWeight = 40.0f;  // a setting, not calibration
  other.capacity = 2000.0f;  // the scale's, not the card's

  ParameterBlock kept;
  WireToMemory(RestoredImage(ImageOf(card), ImageOf(other), false), kept);
  // Without the calibration, the result is the card's block with just the two settings taken from
  // the backup.
  ParameterBlock expected = card;
  expected.tareWeight = 40.0f;
  expected.capacity = 2000.0f;
  EXPECT_EQ(kept, expected);

  ParameterBlock taken;
  WireToMemory(RestoredImage(ImageOf(card), ImageOf(other), true), taken);
  // Whole equality holds although the factory part is not restored, because both blocks carry the
  // same values there.
  EXPECT_EQ(taken, other);
}

}  // namespace
}  // namespace vesmer::module
