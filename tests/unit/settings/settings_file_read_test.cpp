#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "settings/settings_file.h"
#include "temp_folder.h"

namespace vesmer::settings {
namespace {

using testing::TempFolder;
using testing::WriteText;

class SettingsFileReadTest : public ::testing::Test {
 protected:
  void WriteFile(const std::string& text) { WriteText(path_, text); }

  TempFolder folder_;
  const std::string path_ = folder_.File("Talvo.ini");
  SettingsFile file_{path_};
};

ConnectionSettings Unusual() {
  ConnectionSettings settings;
  settings.Station = 50;
  settings.Slot = 9;
  settings.DriverIndex = 4;
  settings.DTSAFILEUSE = 1;
  settings.USEN7 = 1;
  settings.RemoteUnit = 1;
  settings.N7OFFSET = 20;
  settings.N7FILENUM = 11;
  return settings;
}

TEST_F(SettingsFileReadTest, NoFileGivesDefaultsAndComparingCreatesNothing) {
  ConnectionSettings settings = Unusual();
  file_.LoadSettings(settings);
  EXPECT_EQ(settings.Slot, 3);
  EXPECT_EQ(settings.Station, 1);
  EXPECT_EQ(settings.DriverIndex, 0);
  EXPECT_EQ(settings.DTSAFILEUSE, 0);
  EXPECT_EQ(settings.USEN7, 0);
  EXPECT_EQ(settings.RemoteUnit, 0);
  EXPECT_EQ(settings.N7OFFSET, 0);
  EXPECT_EQ(settings.N7FILENUM, 7);

  EXPECT_FALSE(file_.ConnectionSettingsDiffer(settings));
  EXPECT_FALSE(file_.FactoryGateOpen());
  EXPECT_EQ(folder_.Listing(), "");
}

TEST_F(SettingsFileReadTest, EachKeyFillsItsOwnField) {
  WriteFile(
      "[CommSettings]\nStation=50\nSlot=9\nDriverIndex=4\nDTSAFILEUSE=1\nUSEN7=1\n"
      "RemoteUnit=1\nN7OFFSET=20\nN7FILENUM=11\n");
  ConnectionSettings settings;
  file_.LoadSettings(settings);
  EXPECT_EQ(settings, Unusual());
}

TEST_F(SettingsFileReadTest, SectionAndKeyNamesIgnoreCase) {
  WriteFile("[commsettings]\nslot=9\nSTATION=12\n");
  ConnectionSettings settings;
  file_.LoadSettings(settings);
  EXPECT_EQ(settings.Slot, 9);
  EXPECT_EQ(settings.Station, 12);
}

TEST_F(SettingsFileReadTest, KeysOfOtherSectionsAreNotRead) {
  WriteFile("[Other]\nSlot=9\n[CommSettings]\nStation=12\n");
  ConnectionSettings settings;
  file_.LoadSettings(settings);
  EXPECT_EQ(settings.Slot, 3);
  EXPECT_EQ(settings.Station, 12);
}

struct SlotCase {
  std::string lines;
  int32_t slot;
  friend void PrintTo(const SlotCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.lines);
  }
};

class SlotValueTest : public SettingsFileReadTest,
                      public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotValueTest, ReadsIntegerOrDefault) {
  WriteFile("[CommSettings]\n" + GetParam().lines);
  ConnectionSettings settings;
  file_.LoadSettings(settings);
  EXPECT_EQ(settings.Slot, GetParam().slot) << GetParam().lines;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SlotValueTest,
    ::testing::Values(SlotCase{"Slot=0x0A\n", 10}, SlotCase{"Slot=0X0a\n", 10},
                      SlotCase{"Slot=abc\n", 3}, SlotCase{"Slot=12abc\n", 3},
                      SlotCase{"Slot=\n", 3}, SlotCase{"Slot=0x\n", 3},
                      SlotCase{"Slot=-5\n", -5}, SlotCase{"Slot=300\n", 300},
                      SlotCase{"Slot = 7 \n", 7}, SlotCase{"Slot=7\r\n", 7},
                      SlotCase{"Slot=2147483647\n", 2147483647},
                      SlotCase{"Slot=-2147483648\n", -2147483647 - 1},
                      SlotCase{"Slot=2147483648\n", 3}, SlotCase{"Slot=0xFFFFFFFF\n", 3},
                      SlotCase{"Slot=5\nSlot=6\n", 5}, SlotCase{"Slot\n", 3},
                      SlotCase{"; Slot=9\n", 3}));

// One key's line, the value the connection settings then hold, and what the operator is told.
struct ProblemCase {
  std::string line;
  int32_t ConnectionSettings::*field;
  int32_t value;
  std::string problem;  // after the path and ": "; empty when there is nothing to say
  friend void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.line);
  }
};

class SettingsProblemTest : public SettingsFileReadTest,
                            public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(SettingsProblemTest, OutOfRangeIsKeptNoNumberGivesTheDefaultAndBothAreSaid) {
  const ProblemCase& c = GetParam();
  WriteFile("[CommSettings]\n" + c.line + "\n");
  ConnectionSettings settings;
  const std::vector<std::string> problems = file_.LoadSettings(settings);
  EXPECT_EQ(settings.*c.field, c.value);
  if (c.problem.empty()) {
    EXPECT_TRUE(problems.empty()) << problems.front();
  } else {
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], path_ + ": " + c.problem);
  }
}

using CS = ConnectionSettings;

INSTANTIATE_TEST_SUITE_P(
    Slot, SettingsProblemTest,
    ::testing::Values(
        ProblemCase{"Slot=1", &CS::Slot, 1, ""}, ProblemCase{"Slot=254", &CS::Slot, 254, ""},
        ProblemCase{"Slot=0x0A", &CS::Slot, 10, ""},
        ProblemCase{"Slot=0", &CS::Slot, 0, "Slot=0 is outside 1 to 254"},
        ProblemCase{"Slot=255", &CS::Slot, 255, "Slot=255 is outside 1 to 254"},
        ProblemCase{"Slot=259", &CS::Slot, 259, "Slot=259 is outside 1 to 254"},
        ProblemCase{"Slot=0x103", &CS::Slot, 259, "Slot=0x103 is outside 1 to 254"},
        ProblemCase{"Slot=-5", &CS::Slot, -5, "Slot=-5 is outside 1 to 254"},
        ProblemCase{"Slot=abc", &CS::Slot, 3, "Slot=abc is not a number; the default 3 is used"},
        ProblemCase{"Slot=12abc", &CS::Slot, 3,
                    "Slot=12abc is not a number; the default 3 is used"},
        ProblemCase{"Slot=", &CS::Slot, 3, "Slot= is not a number; the default 3 is used"},
        ProblemCase{"Slot=2147483648", &CS::Slot, 3,
                    "Slot=2147483648 does not fit 32 bits; the default 3 is used"},
        ProblemCase{"Slot=" + std::string(50, 'x'), &CS::Slot, 3,
                    "Slot=" + std::string(40, 'x') +
                        "... is not a number; the default 3 is used"}));

INSTANTIATE_TEST_SUITE_P(
    Station, SettingsProblemTest,
    ::testing::Values(ProblemCase{"Station=0", &CS::Station, 0, ""},
                      ProblemCase{"Station=77", &CS::Station, 77, ""},
                      ProblemCase{"Station=-1", &CS::Station, -1, "Station=-1 is outside 0 to 77"},
                      ProblemCase{"Station=78", &CS::Station, 78, "Station=78 is outside 0 to 77"},
                      ProblemCase{"Station=300", &CS::Station, 300,
                                  "Station=300 is outside 0 to 77"},
                      ProblemCase{"Station=17o", &CS::Station, 1,
                                  "Station=17o is not a number; the default 1 is used"}));

INSTANTIATE_TEST_SUITE_P(
    IntegerFile, SettingsProblemTest,
    ::testing::Values(
        ProblemCase{"N7OFFSET=0", &CS::N7OFFSET, 0, ""},
        ProblemCase{"N7OFFSET=234", &CS::N7OFFSET, 234, ""},
        ProblemCase{"N7OFFSET=-1", &CS::N7OFFSET, -1, "N7OFFSET=-1 is outside 0 to 234"},
        ProblemCase{"N7OFFSET=235", &CS::N7OFFSET, 235, "N7OFFSET=235 is outside 0 to 234"},
        ProblemCase{"N7OFFSET=70000", &CS::N7OFFSET, 70000,
                    "N7OFFSET=70000 is outside 0 to 234"},
        ProblemCase{"N7OFFSET=ten", &CS::N7OFFSET, 0,
                    "N7OFFSET=ten is not a number; the default 0 is used"},
        ProblemCase{"N7FILENUM=7", &CS::N7FILENUM, 7, ""},
        ProblemCase{"N7FILENUM=9", &CS::N7FILENUM, 9, ""},
        ProblemCase{"N7FILENUM=255", &CS::N7FILENUM, 255, ""},
        ProblemCase{"N7FILENUM=6", &CS::N7FILENUM, 6, "N7FILENUM=6 is outside 7 to 255 except 8"},
        ProblemCase{"N7FILENUM=8", &CS::N7FILENUM, 8, "N7FILENUM=8 is outside 7 to 255 except 8"},
        ProblemCase{"N7FILENUM=256", &CS::N7FILENUM, 256,
                    "N7FILENUM=256 is outside 7 to 255 except 8"},
        ProblemCase{"N7FILENUM=300", &CS::N7FILENUM, 300,
                    "N7FILENUM=300 is outside 7 to 255 except 8"},
        ProblemCase{"N7FILENUM=N7", &CS::N7FILENUM, 7,
                    "N7FILENUM=N7 is not a number; the default 7 is used"}));

// Driver and the three choices have no typed range: a value the reader takes is used as the
// design says (any non-zero choice counts as 1), and only one it cannot take is said.
INSTANTIATE_TEST_SUITE_P(
    Choices, SettingsProblemTest,
    ::testing::Values(
        ProblemCase{"DriverIndex=-1", &CS::DriverIndex, -1, ""},
        ProblemCase{"DriverIndex=12", &CS::DriverIndex, 12, ""},
        ProblemCase{"DriverIndex=one", &CS::DriverIndex, 0,
                    "DriverIndex=one is not a number; the default 0 is used"},
        ProblemCase{"USEN7=2", &CS::USEN7, 2, ""},
        ProblemCase{"USEN7=yes", &CS::USEN7, 0, "USEN7=yes is not a number; the default 0 is used"},
        ProblemCase{"RemoteUnit=true", &CS::RemoteUnit, 0,
                    "RemoteUnit=true is not a number; the default 0 is used"},
        ProblemCase{"DTSAFILEUSE=on", &CS::DTSAFILEUSE, 0,
                    "DTSAFILEUSE=on is not a number; the default 0 is used"}));

TEST_F(SettingsFileReadTest, EveryProblemOfTheFileIsSaidInKeyOrder) {
  WriteFile("[CommSettings]\nSlot=abc\nN7FILENUM=300\nStation=5\n[SysCalSettings]\nV0=x\n");
  ConnectionSettings settings;
  EXPECT_EQ(file_.LoadSettings(settings),
            (std::vector<std::string>{
                path_ + ": Slot=abc is not a number; the default 3 is used",
                path_ + ": N7FILENUM=300 is outside 7 to 255 except 8"}));
}

TEST_F(SettingsFileReadTest, UnreadableFileReadsAsDefaults) {
  std::filesystem::create_directory(path_);
  ConnectionSettings settings = Unusual();
  file_.LoadSettings(settings);
  EXPECT_EQ(settings, ConnectionSettings{});
}

TEST_F(SettingsFileReadTest, CompareUsesTheFileAsItIsNow) {
  WriteFile("[CommSettings]\nSlot=4\n");
  ConnectionSettings settings;
  file_.LoadSettings(settings);
  EXPECT_FALSE(file_.ConnectionSettingsDiffer(settings));

  WriteFile("[CommSettings]\nSlot=5\n");
  EXPECT_TRUE(file_.ConnectionSettingsDiffer(settings));
}

TEST_F(SettingsFileReadTest, AbsentKeyComparesAsItsDefault) {
  WriteFile("[CommSettings]\nSlot=3\n");
  ConnectionSettings settings;
  EXPECT_FALSE(file_.ConnectionSettingsDiffer(settings));
  for (int32_t ConnectionSettings::*field :
       {&ConnectionSettings::Station, &ConnectionSettings::Slot,
        &ConnectionSettings::DriverIndex, &ConnectionSettings::DTSAFILEUSE,
        &ConnectionSettings::USEN7, &ConnectionSettings::RemoteUnit,
        &ConnectionSettings::N7OFFSET, &ConnectionSettings::N7FILENUM}) {
    ConnectionSettings changed;
    changed.*field += 1;
    EXPECT_TRUE(file_.ConnectionSettingsDiffer(changed));
  }
}

std::string AccessValue() { return std::to_string(VESMER_FACTORY_ACCESS_VALUE); }

std::string AccessValueInHex() {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(VESMER_FACTORY_ACCESS_VALUE));
  return text;
}

// Named by what the file holds, so that the access value stays out of test names.
struct GateCase {
  std::string name;
  std::string file;
  bool open;
  friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
};

class FactoryGateTest : public SettingsFileReadTest,
                        public ::testing::WithParamInterface<GateCase> {};

TEST_P(FactoryGateTest, OpensOnlyForTheAccessValue) {
  WriteFile(GetParam().file);
  EXPECT_EQ(file_.FactoryGateOpen(), GetParam().open);
}

std::string Password(const std::string& section, const std::string& key,
                     const std::string& value) {
  return "[" + section + "]\n" + key + "=" + value + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table, FactoryGateTest,
    ::testing::Values(
        GateCase{"no file", "", false},
        GateCase{"absent", "[SysCalSettings]\nV0=1\n", false},
        GateCase{"zero", Password("SysCalSettings", "Syscalpassword", "0"), false},
        GateCase{"other value",
                 Password("SysCalSettings", "Syscalpassword",
                          std::to_string(VESMER_FACTORY_ACCESS_VALUE + 1)),
                 false},
        GateCase{"text after the value",
                 Password("SysCalSettings", "Syscalpassword", AccessValue() + "x"), false},
        GateCase{"other section", Password("CommSettings", "Syscalpassword", AccessValue()),
                 false},
        GateCase{"access value", Password("SysCalSettings", "Syscalpassword", AccessValue()),
                 true},
        GateCase{"other letter case",
                 Password("syscalsettings", "SYSCALPASSWORD", AccessValue()), true},
        GateCase{"hexadecimal",
                 Password("SysCalSettings", "Syscalpassword", AccessValueInHex()), true}));

TEST_F(SettingsFileReadTest, FactoryValuesHaveTheirDefaults) {
  WriteFile("[SysCalSettings]\nSyscalpassword=1\n");
  EXPECT_EQ(file_.ReadSysCalValue(kV0), 30000);
  EXPECT_EQ(file_.ReadSysCalValue(kV0ex), 50000);
  EXPECT_EQ(file_.ReadSysCalValue(kV1), 132000);
  EXPECT_EQ(file_.ReadSysCalValue(kV1ex), 50000);
  EXPECT_EQ(file_.ReadSysCalValue(kHighOhms), 9830000);
  EXPECT_EQ(file_.ReadSysCalValue(kLoOhms), 700000);
  EXPECT_EQ(file_.ReadSysCalValue("Other", -3), -3);
}

TEST_F(SettingsFileReadTest, FactoryValuesAreReadAfreshEachTime) {
  WriteFile("[SysCalSettings]\nV1=131000\n");
  EXPECT_EQ(file_.ReadSysCalValue(kV1), 131000);
  WriteFile("[SysCalSettings]\nV1=133500\n");
  EXPECT_EQ(file_.ReadSysCalValue(kV1), 133500);
  std::filesystem::remove(path_);
  EXPECT_EQ(file_.ReadSysCalValue(kV1), 132000);
}

}  // namespace
}  // namespace vesmer::settings
