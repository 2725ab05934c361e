/*
 * Checks the text, the suggested name and the read error of parameter files. The text must parse
 * back to the same image and origin, and its first line must follow from whether an origin was
 * given.
 */
#include "module/parameter_file.h"

#include <gtest/gtest.h>

namespace vesmer::module {
namespace {

ParameterImage AnImage() {
  ParameterImage image{};
  ParameterBlock block;
  block.tareWeight = 12.5f;
  // The ranges of these two fields start at 1, so they need values for ParseBackup to take the
  // image.
  block.numAverages = 8;
  block.rocTimeBase = 10;
  MemoryToWire(block, image);
  return image;
}

// An edited file reads back as what was written, header and all; one that named no card
// still names none, so a restore treats it as before.
TEST(ParameterFileText, KeepsTheFormatAndTheHeaderOfTheFileEdited) {
  const BackupOrigin origin{"2027-01-01T08:00:00+01:00", "1.4.0", "ethernet 192.0.2.7 slot 3",
                            44100123, "Version 2.4"};
  for (const std::optional<BackupOrigin>& header :
       {std::optional(origin), std::optional<BackupOrigin>()}) {
    const std::string text = ParameterFileText(AnImage(), header);
    const platform::Result<ParsedBackup> parsed = ParseBackup(text);
    ASSERT_TRUE(parsed.ok()) << parsed.status().text();
    EXPECT_EQ(parsed->image, AnImage());
    EXPECT_EQ(parsed->origin, header);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind(header ? kBackupHeader : kFirstBackupHeader, 0), 0u);
  }
}

TEST(DefaultParameterFileName, NamesTheCardAndTheDay) {
  // tm_year counts from 1900 and tm_mon from 0, so 127, 0 and 5 give 20270105.
  std::tm day{};
  day.tm_year = 127;
  day.tm_mon = 0;
  day.tm_mday = 5;
  BackupOrigin origin;
  origin.serialNumber = 44100123;
  EXPECT_EQ(DefaultParameterFileName(origin, day), "44100123-20270105.backup");
  EXPECT_EQ(DefaultParameterFileName(std::nullopt, day), "parameters-20270105.backup");
}

TEST(ReadParameterFile, NamesTheFileItCannotTake) {
  const platform::Result<ParsedBackup> missing = ReadParameterFile("/nonexistent/x.backup");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.status().text(), "Cannot read /nonexistent/x.backup");
}

}  // namespace
}  // namespace vesmer::module
