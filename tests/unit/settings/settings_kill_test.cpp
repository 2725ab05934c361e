#include <gtest/gtest.h>
#include <unistd.h>

#include "settings/settings_file.h"
#include "support/kill_at_system_call.h"
#include "temp_folder.h"

namespace vesmer::settings {
namespace {

constexpr int kKills = 100;
// The kills are spread over the system calls of this many saves; each forces the file and its
// folder to the disk.
constexpr int kSavesSpanned = 3;

ConnectionSettings Numbered(int n) {
  ConnectionSettings settings;
  settings.Station = n;
  settings.N7OFFSET = 1000 + n;
  return settings;
}

// A program killed while it saves the settings leaves the file it found or the one it was
// writing, never a mix, a shortened file or none.
TEST(SettingsKillTest, KillDuringASaveLeavesTheOldFileOrTheNewOne) {
  testing::TempFolder folder;
  const std::string path = folder.File("Talvo.ini");
  testing::WriteText(path, "; machine settings\n[SysCalSettings]\nSyscalpassword=1\n");
  SettingsFile file(path);
  // The two texts the saves alternate between.
  ASSERT_TRUE(file.WriteConnectionSettings(Numbered(1)).ok());
  const std::string first = testing::ReadText(path);
  ASSERT_TRUE(file.WriteConnectionSettings(Numbered(2)).ok());
  const std::string second = testing::ReadText(path);
  ASSERT_NE(first, second);

  // Saves `count` times (0: until killed), alternating the two texts, as a child does.
  const auto save = [&](int count) {
    SettingsFile saving(path);
    for (int i = 0; count == 0 || i < count; ++i) {
      if (!saving.WriteConnectionSettings(Numbered(1 + i % 2)).ok()) ::_exit(1);
    }
  };
  const test_support::TracedEnd spanned = test_support::RunTraced([&] { save(kSavesSpanned); }, 0);
  ASSERT_EQ(spanned.exitCode, 0) << "the saving program failed";
  for (int round = 0; round < kKills; ++round) {
    const int64_t killAt = 1 + round * spanned.systemCalls / kKills;
    ASSERT_TRUE(test_support::RunTraced([&] { save(0); }, killAt).killed)
        << "round " << round << ": the saving program failed";

    const std::string text = testing::ReadText(path);
    ASSERT_TRUE(text == first || text == second) << "round " << round << ":\n" << text;
  }
}

}  // namespace
}  // namespace vesmer::settings
