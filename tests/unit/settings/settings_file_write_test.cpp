#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

#include "settings/settings_file.h"
#include "temp_folder.h"

namespace vesmer::settings {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

class SettingsFileWriteTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  const std::string path_ = folder_.File("Talvo.ini");
  SettingsFile file_{path_};
};

ConnectionSettings Edited() {
  ConnectionSettings settings;
  settings.Station = 17;
  settings.Slot = 5;
  settings.DriverIndex = -1;
  settings.DTSAFILEUSE = 1;
  settings.USEN7 = 1;
  settings.RemoteUnit = 1;
  settings.N7OFFSET = 40;
  settings.N7FILENUM = 9;
  return settings;
}

void ExpectRefused(SettingsFile& file) {
  const WriteStatus written = file.WriteConnectionSettings(Edited());
  EXPECT_FALSE(written.ok()) << "write of " << file.Path() << " was not refused";
  EXPECT_EQ(written.text(), "Unable to write to " + file.Path());
}

TEST_F(SettingsFileWriteTest, CreatesFileWithTheEightKeysInOrder) {
  ASSERT_TRUE(file_.WriteConnectionSettings(Edited()).ok());
  EXPECT_EQ(ReadText(path_),
            "[CommSettings]\nStation=17\nSlot=5\nDriverIndex=-1\nDTSAFILEUSE=1\nUSEN7=1\n"
            "N7OFFSET=40\nN7FILENUM=9\nRemoteUnit=1\n");
  EXPECT_EQ(folder_.Listing(), "Talvo.ini");

  ConnectionSettings read;
  file_.LoadSettings(read);
  EXPECT_EQ(read, Edited());
  EXPECT_FALSE(file_.ConnectionSettingsDiffer(Edited()));
}

TEST_F(SettingsFileWriteTest, OneChangedFieldRewritesAllEightAndKeepsTheRest) {
  WriteText(path_,
            "; kept comment\n"
            "[SysCalSettings]\nSyscalpassword=1234\nV0=30100\n"
            "[CommSettings]\nSlot=4\nNote=hand added\n"
            "[Extra]\nx=y\n");
  ConnectionSettings settings;
  file_.LoadSettings(settings);
  settings.Slot = 6;
  ASSERT_TRUE(file_.WriteConnectionSettings(settings).ok());

  const std::string text = ReadText(path_);
  EXPECT_NE(text.find("; kept comment\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[SysCalSettings]\nSyscalpassword=1234\nV0=30100\n"), std::string::npos)
      << text;
  // Slot keeps its place ahead of the hand-added key; the other seven follow in order.
  EXPECT_NE(text.find("[CommSettings]\nSlot=6\nNote=hand added\nStation=1\nDriverIndex=0\n"
                      "DTSAFILEUSE=0\nUSEN7=0\nN7OFFSET=0\nN7FILENUM=7\nRemoteUnit=0\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[Extra]\nx=y\n"), std::string::npos) << text;
  EXPECT_EQ(file_.ReadSysCalValue(kV0), 30100);
}

// A file as someone left it, and the file after a save of Edited(): only the lines of the
// eight keys change or are added, and the reader then finds the saved values.
struct KeptFile {
  const char* what;
  std::string before;
  std::string after;

  friend void PrintTo(const KeptFile& file, std::ostream* out) { *out << file.what; }
};

// The eight keys of Edited() as a save adds them, from `first` on.
std::string AddedKeys(const std::string& ending = "\n", int first = 0) {
  static const char* const kLines[] = {"Station=17",    "Slot=5",      "DriverIndex=-1",
                                       "DTSAFILEUSE=1", "USEN7=1",     "N7OFFSET=40",
                                       "N7FILENUM=9",   "RemoteUnit=1"};
  std::string text;
  for (int i = first; i < 8; ++i) text += std::string(kLines[i]) + ending;
  return text;
}

class SettingsFileKeepsTest : public SettingsFileWriteTest,
                              public ::testing::WithParamInterface<KeptFile> {};

TEST_P(SettingsFileKeepsTest, RewritesOnlyTheLinesOfTheKeysWritten) {
  WriteText(path_, GetParam().before);
  ASSERT_TRUE(file_.WriteConnectionSettings(Edited()).ok());
  EXPECT_EQ(ReadText(path_), GetParam().after);
  ConnectionSettings read;
  file_.LoadSettings(read);
  EXPECT_EQ(read, Edited());
  EXPECT_FALSE(file_.ConnectionSettingsDiffer(Edited()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileKeepsTest,
    ::testing::Values(
        KeptFile{"lines without an equals sign",
                 "[CommSettings]\nSlot=4\nbench 2, left rack\n[Extra]\nnot a key\n",
                 "[CommSettings]\nSlot=5\nbench 2, left rack\nStation=17\n" + AddedKeys("\n", 2) +
                     "[Extra]\nnot a key\n"},
        KeptFile{"comments and blank lines after the last key",
                 "[CommSettings]\nSlot=4\n\n; set by the installer\n# end\n",
                 "[CommSettings]\nSlot=5\nStation=17\n" + AddedKeys("\n", 2) +
                     "\n; set by the installer\n# end\n"},
        KeptFile{"repeated keys: the first line is the one read",
                 "[commsettings]\nslot=4\nSLOT=8\nstation = 2 \nSlot=9\n",
                 "[commsettings]\nslot=5\nSLOT=8\nstation = 17\nSlot=9\n" + AddedKeys("\n", 2)},
        KeptFile{"carriage-return line feeds", "[CommSettings]\r\nSlot=4\r\n[Extra]\r\nx=y\r\n",
                 "[CommSettings]\r\nSlot=5\r\nStation=17\r\n" + AddedKeys("\r\n", 2) +
                     "[Extra]\r\nx=y\r\n"},
        KeptFile{
            "keys before the first section and unknown sections",
            "top=1\n\n; machine 4\n[Extra]\n  x = y \nStation=3\n\n[CommSettings]\n",
            "top=1\n\n; machine 4\n[Extra]\n  x = y \nStation=3\n\n[CommSettings]\n" + AddedKeys()},
        KeptFile{"a section written twice: the reader merges them",
                 "[CommSettings]\nSlot=4\n[Other]\na=1\n[ COMMSETTINGS ]\nStation=9\n",
                 "[CommSettings]\nSlot=5\n" + AddedKeys("\n", 2) +
                     "[Other]\na=1\n[ COMMSETTINGS ]\nStation=17\n"},
        KeptFile{"no section and no last line feed", "[Extra]\nx=y",
                 "[Extra]\nx=y\n\n[CommSettings]\n" + AddedKeys()},
        KeptFile{"a header without its bracket holds no key of the section",
                 "[CommSettings\nSlot=4\n",
                 "[CommSettings\nSlot=4\n\n[CommSettings]\n" + AddedKeys()},
        KeptFile{"a byte-order mark", "\xEF\xBB\xBF[CommSettings]\nSlot=4\n",
                 "\xEF\xBB\xBF[CommSettings]\nSlot=5\nStation=17\n" + AddedKeys("\n", 2)}),
    [](const ::testing::TestParamInfo<KeptFile>& info) {
      return "Case" + std::to_string(info.index);
    });

TEST_F(SettingsFileWriteTest, RefusesAFileTheReaderStopsReadingEarly) {
  // Nothing after the NUL byte is read, so keys written there would be lost on the next start.
  const std::string original = std::string("[Extra]\nx=y\n\0\n[CommSettings]\nSlot=4\n", 36);
  WriteText(path_, original);
  ExpectRefused(file_);
  EXPECT_EQ(ReadText(path_), original);
}

// The NUL sits in a line the save rewrites: the factory values after it, unseen before the
// save, must not come to light after it.
TEST_F(SettingsFileWriteTest, RefusesANulByteInALineItWouldRewrite) {
  const std::string original =
      std::string("[CommSettings]\nStation=1\0lot=3\n[SysCalSettings]\nV0=5\n", 53);
  WriteText(path_, original);
  ExpectRefused(file_);
  EXPECT_EQ(ReadText(path_), original);
}

TEST_F(SettingsFileWriteTest, KeepsTheFilePermissions) {
  WriteText(path_, "[CommSettings]\nSlot=4\n");
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(file_.WriteConnectionSettings(Edited()).ok());
  EXPECT_EQ(fs::status(path_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(SettingsFileWriteTest, NewFileInAGroupsSharedFolderStaysWritableByTheGroup) {
  ::chmod(folder_.Path().c_str(), 02775);
  const mode_t umask = ::umask(022);
  ASSERT_TRUE(file_.WriteConnectionSettings(Edited()).ok());
  ::umask(umask);
  EXPECT_NE(fs::status(path_).permissions() & fs::perms::group_write, fs::perms::none);
}

TEST_F(SettingsFileWriteTest, NewFileInAPrivateFolderFollowsTheUmask) {
  const mode_t umask = ::umask(022);
  ASSERT_TRUE(file_.WriteConnectionSettings(Edited()).ok());
  ::umask(umask);
  EXPECT_EQ(fs::status(path_).permissions() & fs::perms::group_write, fs::perms::none);
}

TEST_F(SettingsFileWriteTest, WritesThroughASymbolicLink) {
  const std::string target = folder_.File("real.ini");
  WriteText(target, "[CommSettings]\nSlot=4\n");
  fs::create_symlink(target, path_);
  ASSERT_TRUE(file_.WriteConnectionSettings(Edited()).ok());
  EXPECT_TRUE(fs::is_symlink(path_));
  ConnectionSettings read;
  SettingsFile(target).LoadSettings(read);
  EXPECT_EQ(read, Edited());
}

TEST_F(SettingsFileWriteTest, RefusesAFileWithoutWritePermission) {
  const std::string original = "[CommSettings]\nSlot=4\n[Extra]\nx=y\n";
  WriteText(path_, original);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  ExpectRefused(file_);
  EXPECT_EQ(ReadText(path_), original);
  EXPECT_EQ(folder_.Listing(), "Talvo.ini");
}

TEST_F(SettingsFileWriteTest, RefusesWhenTheFolderIsMissing) {
  SettingsFile file(folder_.File("missing/Talvo.ini"));
  ExpectRefused(file);
  EXPECT_EQ(folder_.Listing(), "");
}

TEST_F(SettingsFileWriteTest, RefusesWhenTheFolderIsARegularFile) {
  WriteText(folder_.File("plain"), "text");
  SettingsFile file(folder_.File("plain/Talvo.ini"));
  ExpectRefused(file);
  EXPECT_EQ(ReadText(folder_.File("plain")), "text");
}

TEST_F(SettingsFileWriteTest, RefusesAFolderInTheFilesPlace) {
  fs::create_directory(path_);
  ExpectRefused(file_);
  EXPECT_TRUE(fs::is_directory(path_));
}

// Lowers the largest file size this process may write, so that writes come back short and
// then fail as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit previous_{};
  void (*previous_handler_)(int) = nullptr;
};

TEST_F(SettingsFileWriteTest, FailedWriteLeavesTheOldFileWholeAndNoLeftovers) {
  const std::string original =
      "[CommSettings]\nSlot=4\n[Extra]\nnote=" + std::string(100, 'n') + "\n";
  WriteText(path_, original);
  {
    FileSizeLimit limit(original.size());
    ExpectRefused(file_);
  }
  EXPECT_EQ(ReadText(path_), original);
  EXPECT_EQ(folder_.Listing(), "Talvo.ini");
}

}  // namespace
}  // namespace vesmer::settings
