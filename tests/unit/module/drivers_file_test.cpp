/*
 * Exercises DriversFile against a real drivers.ini in a temporary folder, from loading through
 * editing to saving. A section becomes a draft through DraftOf, or a new one comes from NewDraft;
 * the test changes the draft, Put checks it and holds it in memory, and Save writes the file. The
 * checks compare the saved text line by line, because comments, unknown keys and unrelated
 * sections have to survive an edit. The error texts are compared word for word too.
 */
#include "module/drivers_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "drivers/driver_setup.h"
#include "settings/write_status.h"
#include "../settings/temp_folder.h"

namespace vesmer::module {
namespace {

using settings::testing::ReadText;
using settings::testing::TempFolder;
using settings::testing::WriteText;

// The tests lean on the irregular parts of this text: the blanks around the host value, the
// comments, the route key that no form shows, the keys left to their defaults and the last
// section, which has no type.
constexpr const char* kFile =
    "; drivers of the packing line\n"
    "[plant]\n"
    "type=ethernet\n"
    "host = 10.0.0.7   \n"
    "route=1\n"
    "\n"
    "# the mixer, on the adapter by the door\n"
    "[Mixer]\n"
    "type=df1\n"
    "device=/dev/ttyUSB0\n"
    "baud=9600\n"
    "[other]\n"
    "colour=blue\n";

// The members are initialised in the order they are declared, so the folder must stay ahead of the
// path that is made from it. The constructor body runs after both and puts the same file in place
// for each test.
class DriversFileTest : public ::testing::Test {
 protected:
  DriversFileTest() { WriteText(path_, kFile); }

  TempFolder folder_;
  const std::string path_ = folder_.File("drivers.ini");
};

TEST_F(DriversFileTest, ListsTheSectionsAndShowsEachFormWithItsDefaults) {
  DriversFile file(path_);
  ASSERT_EQ(file.sections().size(), 3u);
  const DriverDraft plant = DraftOf(file.sections()[0]);
  EXPECT_EQ(plant.kind, DriverKind::kEthernet);
  EXPECT_EQ(plant.Value("host"), "10.0.0.7");
  // The file gives the plant section no port, so this value is the form's default; the mixer's
  // parity, checksum and source below are defaults as well.
  EXPECT_EQ(plant.Value("port"), "44818");
  const DriverDraft mixer = DraftOf(file.sections()[1]);
  EXPECT_EQ(mixer.kind, DriverKind::kDf1);
  EXPECT_EQ(mixer.Value("device"), "/dev/ttyUSB0");
  EXPECT_EQ(mixer.Value("baud"), "9600");
  EXPECT_EQ(mixer.Value("parity"), "none");
  EXPECT_EQ(mixer.Value("checksum"), "crc");
  EXPECT_EQ(mixer.Value("source"), "0");
  EXPECT_EQ(drivers::SectionProblem(file.sections()[2]).text(), "no type= given");
}

// Problems lists each fault under the key of the form field it belongs to, while Put refuses the
// draft with the text of the first one. With baud 19201 and source 255 the list holds baud and
// then source, and Put answers with the baud text.
TEST_F(DriversFileTest, EveryFaultOfAFormIsNamedWithTheDriversOwnWords) {
  struct Case {
    const char* what;
    // Index of the section being edited, or nothing for a new driver. The name check needs it: "
    // MIXER " as a new driver collides with Mixer, since blanks and case are ignored, but "mixer"
    // given to section 1 is that section's own name and passes.
    std::optional<size_t> editing;
    std::function<void(DriverDraft&)> change;
    std::vector<std::pair<std::string, std::string>> problems;
  };
  const Case cases[] = {
      {"a new ethernet driver", std::nullopt, [](DriverDraft& d) { d.Set("host", "10.0.0.9"); },
       {}},
      {"no host", std::nullopt, [](DriverDraft&) {}, {{"host", "no host= given"}}},
      {"a port out of range", 0, [](DriverDraft& d) { d.Set("port", "70000"); },
       {{"port", "port=70000 is not a port from 1 to 65535"}}},
      {"a name taken in another spelling", std::nullopt,
       [](DriverDraft& d) {
         d.name = " MIXER ";
         d.Set("host", "h");
       },
       {{"name", "there is a driver called Mixer already"}}},
      {"its own name", 1, [](DriverDraft& d) { d.name = "mixer"; }, {}},
      {"no name", 0, [](DriverDraft& d) { d.name = "  "; }, {{"name", "a driver needs a name"}}},
      {"a bracket", 0, [](DriverDraft& d) { d.name = "line]2"; },
       {{"name", "a driver's name cannot hold [ or ]"}}},
      {"a name longer than the driver table takes", 0,
       [](DriverDraft& d) { d.name = std::string(36, 'x'); },
       {{"name", "a driver's name is at most 35 characters long"}}},
      {"two df1 faults", 1,
       [](DriverDraft& d) {
         d.Set("baud", "19201");
         d.Set("source", "255");
       },
       {{"baud", "baud=19201 is not a standard rate"},
        {"source", "source=255 is not a node number from 0 to 254"}}},
  };
  for (const Case& c : cases) {
    // Loaded afresh for each case. An accepted Put stays in memory because nothing here saves, so
    // no case sees the drafts of another.
    DriversFile file(path_);
    DriverDraft draft = c.editing ? DraftOf(file.sections()[*c.editing])
                                  : NewDraft(DriverKind::kEthernet, "bench");
    c.change(draft);
    std::vector<std::pair<std::string, std::string>> problems;
    for (const DraftProblem& p : file.Problems(draft, c.editing)) problems.emplace_back(p.key, p.text);
    EXPECT_EQ(problems, c.problems) << c.what;
    EXPECT_EQ(file.Put(c.editing, draft).text(),
              c.problems.empty() ? "" : c.problems.front().second)
        << c.what;
  }
}

TEST_F(DriversFileTest, AnEditChangesOnlyItsOwnLinesAndTheSaveKeepsTheRest) {
  DriversFile file(path_);
  DriverDraft plant = DraftOf(file.sections()[0]);
  // Unchanged values, a default shown for a key the file lacks: nothing to write.
  EXPECT_EQ(file.Put(0, plant).text(), "");
  // The draft shows port 44818 although the section has no such key. Writing that default out
  // would count as a change and add a line nobody asked for.
  EXPECT_FALSE(file.Modified());
  plant.Set("host", "10.0.0.8");
  DriverDraft mixer = DraftOf(file.sections()[1]);
  mixer.name = "Mixer 2";
  mixer.Set("parity", "even");
  ASSERT_EQ(file.Put(0, plant).text(), "");
  ASSERT_EQ(file.Put(1, mixer).text(), "");
  EXPECT_EQ(ReadText(path_), kFile) << "nothing reaches the file before Save";
  ASSERT_TRUE(file.Save().ok());
  // The host line keeps its spacing around the equals sign but loses the trailing blanks. Parity
  // no longer equals its default, so it is added after the mixer's last key; checksum and source
  // still do, and stay out.
  EXPECT_EQ(ReadText(path_),
            "; drivers of the packing line\n"
            "[plant]\n"
            "type=ethernet\n"
            "host = 10.0.0.8\n"
            "route=1\n"
            "\n"
            "# the mixer, on the adapter by the door\n"
            "[Mixer 2]\n"
            "type=df1\n"
            "device=/dev/ttyUSB0\n"
            "baud=9600\n"
            "parity=even\n"
            "[other]\n"
            "colour=blue\n");
  EXPECT_FALSE(file.Modified());
  // NameNow takes a name from when the file was loaded and gives the present one, and it still
  // does so after the save.
  EXPECT_EQ(file.NameNow("Mixer"), "Mixer 2");
}

// Covers three edits in one save: a section added at the end, one removed, and one whose type
// changes from ethernet to df1.
TEST_F(DriversFileTest, AddRemoveAndAChangeOfKind) {
  DriversFile file(path_);
  DriverDraft bench = NewDraft(DriverKind::kDf1, "bench");
  bench.Set("device", "/dev/serial/by-id/usb-FTDI-if00-port0");
  ASSERT_EQ(file.Put(std::nullopt, bench).text(), "");
  DriverDraft plant = NewDraft(DriverKind::kDf1, "plant");
  plant.Set("device", "/dev/ttyS0");
  ASSERT_EQ(file.Put(0, plant).text(), "");
  file.Remove(*file.Find("mixer"));
  ASSERT_TRUE(file.Save().ok());
  // The change of kind rewrites type in place, drops host, keeps the unknown route key and adds
  // device ahead of the blank line. Defaults are left out there, but the new bench section gets
  // all its fields. Removing the mixer takes its section and leaves the comment above it.
  EXPECT_EQ(ReadText(path_),
            "; drivers of the packing line\n"
            "[plant]\n"
            "type=df1\n"
            "route=1\n"
            "device=/dev/ttyS0\n"
            "\n"
            "# the mixer, on the adapter by the door\n"
            "[other]\n"
            "colour=blue\n"
            "\n"
            "[bench]\n"
            "type=df1\n"
            "device=/dev/serial/by-id/usb-FTDI-if00-port0\n"
            "baud=19200\n"
            "parity=none\n"
            "checksum=crc\n"
            "source=0\n");
  // A removed driver has no present name. A name that was never in the file, such as simulator,
  // comes back as it was given.
  EXPECT_EQ(file.NameNow("Mixer"), std::nullopt);
  EXPECT_EQ(file.NameNow("plant"), "plant");
  EXPECT_EQ(file.NameNow("simulator"), "simulator");
  // What the program will make of the file.
  const auto sections = settings::ReadIniSections(path_);
  ASSERT_EQ(sections.size(), 3u);
  // Section 1 is [other], which has no type, so the two drivers stand at 0 and 2.
  EXPECT_EQ(drivers::SectionProblem(sections[0]).text(), "");
  EXPECT_EQ(drivers::SectionProblem(sections[2]).text(), "");
}

TEST_F(DriversFileTest, HandEditsMadeWhileTheDialogWasOpenStay) {
  DriversFile file(path_);
  DriverDraft plant = DraftOf(file.sections()[0]);
  plant.Set("port", "2222");
  ASSERT_EQ(file.Put(0, plant).text(), "");
  // The file changes on disk after it was loaded. Save has to put the pending port into the text
  // as it is now; writing out the loaded copy would lose the [late] section.
  WriteText(path_, std::string(kFile) + "[late]\ntype=ethernet\nhost=10.0.0.3\n");
  ASSERT_TRUE(file.Save().ok());
  const std::string text = ReadText(path_);
  EXPECT_NE(text.find("route=1\nport=2222\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[late]\ntype=ethernet\nhost=10.0.0.3\n"), std::string::npos) << text;
}

TEST_F(DriversFileTest, AFileThatCannotBeReadIsNeverReplaced) {
  // A directory in place of the file makes reading fail. That differs from a missing file, which
  // counts as empty and may be created: here both Put and Save must refuse.
  std::filesystem::remove(path_);
  std::filesystem::create_directory(path_);
  DriversFile folder(path_);
  EXPECT_TRUE(folder.sections().empty());
  DriverDraft draft = NewDraft(DriverKind::kEthernet, "a");
  draft.Set("host", "h");
  EXPECT_EQ(folder.Put(std::nullopt, draft).text(), "Unable to write to " + path_);
  EXPECT_EQ(folder.Save().text(), "Unable to write to " + path_);
  EXPECT_TRUE(std::filesystem::is_directory(path_));

  // Readable when loaded, then no longer.
  const std::string other = folder_.File("other.ini");
  WriteText(other, kFile);
  DriversFile file(other);
  // This object loaded well, so Put accepts the draft and the failure can show up no earlier than
  // Save.
  ASSERT_EQ(file.Put(std::nullopt, draft).text(), "");
  std::filesystem::rename(other, folder_.File("kept.ini"));
  std::filesystem::create_directory(other);
  EXPECT_EQ(file.Save().text(), "Unable to write to " + other);
  EXPECT_TRUE(std::filesystem::is_directory(other));
  // The renamed original still has its first text, so the pending driver was written nowhere.
  EXPECT_EQ(ReadText(folder_.File("kept.ini")), kFile);
}

TEST_F(DriversFileTest, ANewFileIsCreatedAndTheTableLimitHolds) {
  std::filesystem::remove(path_);
  DriversFile file(path_);
  for (int i = 0; i < 15; ++i) {
    DriverDraft draft = NewDraft(DriverKind::kEthernet, "line " + std::to_string(i));
    draft.Set("host", "10.0.0." + std::to_string(i));
    ASSERT_EQ(file.Put(std::nullopt, draft).text(), "") << i;
  }
  DriverDraft more = NewDraft(DriverKind::kEthernet, "line 15");
  more.Set("host", "10.0.0.15");
  EXPECT_EQ(file.Put(std::nullopt, more).text(),
            "the driver table holds 15 drivers of drivers.ini, and all are taken");
  ASSERT_TRUE(file.Save().ok());
  EXPECT_EQ(settings::ReadIniSections(path_).size(), 15u);
}

// The program uses none of a file with two sections of one name: the dialog must say so.
TEST_F(DriversFileTest, AFileTheProgramWouldRefuseIsNamedAsSuch) {
  // The two names differ in case alone and count as one name.
  WriteText(path_, "[plant]\ntype=ethernet\nhost=10.0.0.7\n[PLANT]\nport=2222\n");
  DriversFile file(path_);
  EXPECT_NE(file.Check().text(), "");
  WriteText(path_, kFile);
  // Loading again replaces what the object held, so Check judges the corrected text.
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.Check().text(), "");
}

}  // namespace
}  // namespace vesmer::module
