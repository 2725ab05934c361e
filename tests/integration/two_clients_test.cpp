// Two programs at one card: vesmer-cli runs side by side against vesmer-sim, whose card answers
// 30 ms after taking a command, so that without the card's lock their commands would
// interleave. Every backup is the card's image or a failure; every pair of restores leaves
// the card holding one file whole, never a mixture reported as saved.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/frame_variant.h"
#include "support/shell_output.h"
#include "support/sim_server_process.h"

namespace vesmer::integration {
namespace {

using test_support::NameOf;
using test_support::SimServerProcess;
using test_support::Variant;

constexpr int kBackups = 40;
constexpr int kBackupsAtOnce = 4;
constexpr int kRestorePairs = 12;
// The bytes a restore writes; the factory part after them stays the card's.
constexpr size_t kRestoredBytes = 168;
// Words of the image that nothing on the card changes, in three of its chunks (0, 3 and 4).
struct Area {
  size_t offset;
  size_t length;
};
constexpr Area kFreeAreas[] = {{4, 12}, {104, 32}};

const char* FramesOption(Variant variant) {
  switch (variant) {
    case Variant::kModuleFile: return "module";
    case Variant::kIntegerFile: return "integer";
    case Variant::kRemote: return "remote";
  }
  return "";
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The 360 hexadecimal digits of a backup's image line; none when the file holds none.
std::optional<std::string> ImageOf(const std::string& backup) {
  const size_t at = backup.find("\nimage=");
  if (at == std::string::npos) return std::nullopt;
  const std::string hex = backup.substr(at + 7, 360);
  if (hex.size() != 360) return std::nullopt;
  return hex;
}

std::string Restored(const std::string& image) { return image.substr(0, 2 * kRestoredBytes); }

class TwoClients : public ::testing::TestWithParam<Variant> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.greeting();
    char pattern[] = "/tmp/vesmer-two-clients-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::ofstream(folder / "drivers.ini") << "[vesmer-sim]\ntype=ethernet\nhost=" << server.kHost
                                          << "\nport=" << server.port() << "\n";
    cli = std::string(VESMER_CLI_PATH) + " --frames " + FramesOption(GetParam());
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // A shell script run in the test's folder.
  test_support::ShellOutput Script(const std::string& lines) {
    return test_support::Shell("cd '" + folder.string() + "' && export VESMER_CONFIG_DIR='" +
                               folder.string() + "' && cli='" + cli + "' && {\n" + lines + "\n}");
  }

  // What the card holds now, read by a backup of its own.
  std::string CardImage() {
    const test_support::ShellOutput out = Script("$cli backup now.backup 2>&1");
    EXPECT_EQ(out.exitCode, 0) << out.text;
    return ImageOf(Slurp(folder / "now.backup")).value_or("");
  }

  // A copy of `image` whose free areas hold bytes of its own, `seed` picked.
  static std::string Patterned(std::string image, int seed) {
    for (const Area& area : kFreeAreas) {
      for (size_t i = 0; i < area.length; ++i) {
        char byte[3];
        std::snprintf(byte, sizeof byte, "%02x", (seed * 37 + static_cast<int>(i) * 11) & 0xFF);
        image.replace(2 * (area.offset + i), 2, byte);
      }
    }
    return image;
  }

  void WriteBackup(const std::string& name, const std::string& image) {
    std::ofstream(folder / name) << "vesmer-parameter-image 1\nimage=" << image << "\n";
  }

  SimServerProcess server{{"--answer-delay", "30", "--at-once", "on"}};
  std::filesystem::path folder;
  std::string cli;
};

TEST_P(TwoClients, BackupsWhileAnotherClientPollsAreTheCardsImageOrFail) {
  const std::string card = CardImage();
  ASSERT_FALSE(card.empty());

  std::string script =
      "$cli weight --watch >watch.out 2>watch.err & watch=$!; "
      "for round in $(seq 0 " +
      std::to_string(kBackups / kBackupsAtOnce - 1) +
      "); do pids=''; for k in $(seq 1 " + std::to_string(kBackupsAtOnce) +
      "); do n=$((round * " + std::to_string(kBackupsAtOnce) +
      " + k)); ( $cli backup b$n.backup >b$n.out 2>&1; echo $? >b$n.rc ) & pids=\"$pids $!\"; "
      "done; wait $pids; done; kill $watch; wait $watch";
  Script(script);

  int exact = 0;
  int failed = 0;
  std::vector<std::string> wrong;
  for (int n = 1; n <= kBackups; ++n) {
    const std::string name = "b" + std::to_string(n);
    const std::string rc = Slurp(folder / (name + ".rc"));
    if (rc != "0\n") {
      ++failed;
      EXPECT_FALSE(std::filesystem::exists(folder / (name + ".backup"))) << name;
      continue;
    }
    const std::optional<std::string> image = ImageOf(Slurp(folder / (name + ".backup")));
    if (image == card) {
      ++exact;
    } else {
      wrong.push_back(name + ": " + image.value_or("no image") + "\n" +
                      Slurp(folder / (name + ".out")));
    }
  }
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " backups saved other data than the card's:\n"
                             << wrong.front();
  EXPECT_EQ(exact + failed + static_cast<int>(wrong.size()), kBackups);
  EXPECT_GT(exact, 0);
  // The poll went on beside them.
  EXPECT_NE(Slurp(folder / "watch.out"), "");
  std::printf("%s frames: %d backups exact, %d failed, %zu wrong\n", NameOf(GetParam()), exact,
              failed, wrong.size());
}

TEST_P(TwoClients, TwoRestoresAtOnceLeaveOneFileWholeOrFail) {
  const std::string card = CardImage();
  ASSERT_FALSE(card.empty());
  // Three files, each other than the others in every free area: each pair restores the two
  // that the card does not hold.
  std::array<std::string, 3> files;
  for (int f = 0; f < 3; ++f) {
    files[f] = Patterned(card, f + 1);
    WriteBackup("f" + std::to_string(f) + ".backup", files[f]);
  }
  ASSERT_EQ(Script("$cli restore f0.backup >/dev/null 2>&1").exitCode, 0);
  int holds = 0;

  int bothSaved = 0;
  int oneFailed = 0;
  for (int pair = 0; pair < kRestorePairs; ++pair) {
    const int a = (holds + 1) % 3;
    const int b = (holds + 2) % 3;
    const test_support::ShellOutput out = Script(
        "( $cli restore f" + std::to_string(a) + ".backup >a.out 2>&1; echo $? >a.rc ) & "
        "( $cli restore f" + std::to_string(b) + ".backup >b.out 2>&1; echo $? >b.rc ) & wait");
    const bool aSaved = Slurp(folder / "a.rc") == "0\n";
    const bool bSaved = Slurp(folder / "b.rc") == "0\n";
    // Saved means the card's message, and only then.
    EXPECT_EQ(aSaved, Slurp(folder / "a.out").find("Parameters Saved") != std::string::npos);
    EXPECT_EQ(bSaved, Slurp(folder / "b.out").find("Parameters Saved") != std::string::npos);

    const std::string now = CardImage();
    ASSERT_FALSE(now.empty());
    EXPECT_EQ(now.substr(2 * kRestoredBytes), card.substr(2 * kRestoredBytes))
        << "the factory part changed in pair " << pair;
    const bool holdsA = Restored(now) == Restored(files[a]);
    const bool holdsB = Restored(now) == Restored(files[b]);
    const bool holdsBefore = Restored(now) == Restored(files[holds]);
    if (aSaved && bSaved) {
      ++bothSaved;
      EXPECT_TRUE(holdsA || holdsB) << "pair " << pair << ": both saved, the card holds a mix:\n"
                                    << now << "\n"
                                    << Slurp(folder / "a.out") << Slurp(folder / "b.out");
    } else {
      ++oneFailed;
      // A restore that failed may have written some chunks before it failed; one that saved
      // after it wrote all of its own.
      if (aSaved) {
        EXPECT_TRUE(holdsA) << "pair " << pair << "\n" << now;
      } else if (bSaved) {
        EXPECT_TRUE(holdsB) << "pair " << pair << "\n" << now;
      }
    }
    if (holdsA) {
      holds = a;
    } else if (holdsB) {
      holds = b;
    } else if (!holdsBefore) {
      // Neither saved: put the card back to a known file for the next pair.
      ASSERT_EQ(Script("$cli restore f0.backup >/dev/null 2>&1").exitCode, 0);
      holds = 0;
    }
  }
  std::printf("%s frames: %d pairs both saved with one file whole, %d with a failure\n",
              NameOf(GetParam()), bothSaved, oneFailed);
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, TwoClients, ::testing::ValuesIn(test_support::kVariants),
                         [](const auto& info) {
                           switch (info.param) {
                             case Variant::kModuleFile: return std::string("ModuleFile");
                             case Variant::kIntegerFile: return std::string("IntegerFile");
                             case Variant::kRemote: return std::string("Remote");
                           }
                           return std::string();
                         });

}  // namespace
}  // namespace vesmer::integration
