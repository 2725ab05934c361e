/*
 * Checks the edits that take INI text and return it with a section removed, a section renamed or
 * keys removed. Results are compared as whole strings, so a change to an unrelated line, its
 * spacing or its line ending shows. A renamed text also goes through ParseIniSections, which ties
 * what the edits write to what the reader finds.
 */
#include <gtest/gtest.h>

#include "settings/ini_edit.h"
#include "settings/ini_sections.h"

namespace vesmer::settings {
namespace {

// Comments, a key the drivers do not know, a line the reader ignores, CRLF endings.
constexpr const char* kDrivers =
    "; bench drivers\r\n"
    "[plant]\r\n"
    "type=ethernet\r\n"
    "host = 10.0.0.7\r\n"
    "route=1  ; kept\r\n"
    "\r\n"
    "; the line to the mixer\r\n"
    "[ Mixer ]\r\n"
    "type=df1\r\n"
    "device=/dev/ttyUSB0\r\n"
    "not a key\r\n";

TEST(IniSectionEdit, RemovingASectionKeepsTheCommentsThatLeadIntoTheNext) {
  // Names match whatever their case. The blank line and the comment above [ Mixer ] count as the
  // next section's lead-in and stay.
  EXPECT_EQ(RemoveIniSection(kDrivers, "PLANT"),
            "; bench drivers\r\n"
            "\r\n"
            "; the line to the mixer\r\n"
            "[ Mixer ]\r\n"
            "type=df1\r\n"
            "device=/dev/ttyUSB0\r\n"
            "not a key\r\n");
  // The last section goes with its ignored line; what stood before it stays.
  EXPECT_EQ(RemoveIniSection(kDrivers, "mixer"),
            "; bench drivers\r\n"
            "[plant]\r\n"
            "type=ethernet\r\n"
            "host = 10.0.0.7\r\n"
            "route=1  ; kept\r\n"
            "\r\n"
            "; the line to the mixer\r\n");
  EXPECT_EQ(RemoveIniSection(kDrivers, "absent"), kDrivers);
}

TEST(IniSectionEdit, RemovingASectionWrittenTwiceRemovesBothParts) {
  const std::string text = "[a]\nhost=1\n[b]\nx=1\n[A]\nport=2\n";
  // [a] and [A] are one section, so the lines on both sides of [b] go.
  EXPECT_EQ(RemoveIniSection(text, "a"), "[b]\nx=1\n");
}

TEST(IniSectionEdit, RenamingChangesOnlyTheNameInsideTheBrackets) {
  const std::string renamed = RenameIniSection(kDrivers, "mixer", "Mixer line 2");
  EXPECT_EQ(renamed.find("[ Mixer line 2 ]\r\n"), std::string(kDrivers).find("[ Mixer ]\r\n"));
  // Renaming back must restore every byte, the spaces inside the brackets included.
  EXPECT_EQ(RenameIniSection(renamed, "Mixer line 2", "Mixer"), kDrivers);
  const auto sections = ParseIniSections(renamed);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[1].name, "Mixer line 2");
  EXPECT_EQ(sections[1].keys.size(), 2u);
}

TEST(IniSectionEdit, RemovingKeysTakesEveryRepeatInThatSectionOnly) {
  const std::string text = "[a]\nhost=1\nHOST=2\nport=3\nkeep=4\n[b]\nhost=5\n";
  // HOST=2 goes as a repeat of host; host=5 belongs to [b] and stays.
  EXPECT_EQ(RemoveIniKeys(text, "A", {"host", "port"}), "[a]\nkeep=4\n[b]\nhost=5\n");
}

TEST(IniSectionEdit, AByteOrderMarkStays) {
  const std::string text = "\xEF\xBB\xBF[a]\nhost=1\n[b]\nx=1\n";
  // The mark shares a line with the removed header and must move in front of [b].
  EXPECT_EQ(RemoveIniSection(text, "a"), "\xEF\xBB\xBF[b]\nx=1\n");
  EXPECT_EQ(RenameIniSection(text, "b", "c"), "\xEF\xBB\xBF[a]\nhost=1\n[c]\nx=1\n");
}

}  // namespace
}  // namespace vesmer::settings
