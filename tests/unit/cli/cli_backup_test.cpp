/*
 * Drives the backup, restore and compare commands against a simulated card and checks exit codes,
 * printed text and the card's resulting parameter image. Tests mostly make a backup first, then
 * alter the card or the file behind the command's back, run the next command and compare images
 * taken before and after. Exit code 0 means done, 1 that the card failed to answer or to hold the
 * values, and 2 that the file, the card's identity or the arguments were refused. The last test
 * leaves the command line out and passes backup text straight from its writer to its parser.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_fixture.h"
#include "module/parameter_backup.h"
#include "sim/parameter_image.h"

namespace vesmer::cli {
namespace {

using Strings = std::vector<std::string>;
using settings::testing::ReadText;
using settings::testing::WriteText;

class CliBackupTest : public testing::CliFixture {
 protected:
  // Returns a copy, so an image taken earlier stays as it was while later commands or WithCard
  // edits change the card. The tests rely on this for their before and after comparisons.
  sim::ParameterImage CardImage() {
    return WithCard([](sim::Card& card) { return card.image(); });
  }
};

TEST_F(CliBackupTest, RestoreBringsBackTheBackedUpSettingsButNotTheFactoryPart) {
  const std::string file = folder.File("card.backup");
  ASSERT_EQ(Run({"backup", file}), 0);
  EXPECT_EQ(out.str(), "Parameter image saved to " + file + "\n");
  const sim::ParameterImage original = CardImage();
  const std::string text = ReadText(file);
  // Only the start is compared because the time that follows differs from run to run. The readable
  // lines checked below stand beside the hexadecimal image line in the same file.
  EXPECT_TRUE(text.starts_with("vesmer-parameter-image 2\nheader time=")) << text;
  EXPECT_NE(text.find("\nimage=0b00e9a2"), std::string::npos);
  EXPECT_NE(text.find("\ntareWeight=0 lbs\n"), std::string::npos);
  EXPECT_NE(text.find("\nparam0C=0x12345678\n"), std::string::npos);

  // The card gets other settings, and other factory values.
  WithCard([](sim::Card& card) {
    // Three settings and one factory value change. The dry run below must list exactly the first
    // three, which shows that a difference in the factory part is neither reported nor restored.
    card.image().SetFloat(sim::image::kTareWeight, 55.0f);
    card.image().SetFloat(sim::image::kMotionTolerance, 3.0f);
    card.image().SetI16(sim::image::kCalDay, 30);
    card.image().SetFloat(sim::image::kCurrentGain, 0.005f);
  });
  const sim::ParameterImage changed = CardImage();

  ASSERT_EQ(Run({"restore", file, "--dry-run"}), 0);
  EXPECT_EQ(Lines(),
            (Strings{"Tare Weight: 55.000 lbs -> 0.000 lbs",
                     "MotionTolerance: 3.000 lbs -> 1.000 lbs", "Calibration day: 30 -> 18"}));
  // Whole images are compared, so a dry run that wrote even one byte would fail here.
  EXPECT_EQ(CardImage(), changed);

  ASSERT_EQ(Run({"restore", file}), 0);
  // The status text is padded with blanks to 20 characters, so the trailing spaces belong to the
  // expected value.
  EXPECT_EQ(Lines().back(), "Parameters Saved    ");
  const sim::ParameterImage restored = CardImage();
  // The offset is the exclusive end of the restorable bytes: everything before it must match the
  // backup, while the current gain behind it keeps the 0.005 set above.
  const size_t factory = module::kFactoryPartOffset;
  EXPECT_TRUE(std::equal(restored.bytes().begin(), restored.bytes().begin() + factory,
                         original.bytes().begin()));
  EXPECT_EQ(restored.Float(sim::image::kCurrentGain), 0.005f);
  // Saved on the card, not only written.
  EXPECT_EQ(WithCard([](sim::Card& card) { return card.savedImage(); }), restored);

  // The current gain still differs from the file at this point, yet the list of changes is empty,
  // since only the restorable part counts.
  ASSERT_EQ(Run({"--json", "restore", file, "--dry-run"}), 0);
  EXPECT_EQ(out.str(), "{\"command\":\"restore\",\"ok\":true,\"changes\":[],\"dryRun\":true}\n");
}

TEST_F(CliBackupTest, CompareListsTheDifferingFieldsInTheCardsUnitAndWritesNothing) {
  const std::string file = folder.File("card.backup");
  ASSERT_EQ(Run({"backup", file}), 0);
  ASSERT_EQ(Run({"compare", file}), 0);
  EXPECT_EQ(Lines(), Strings{"No differences"});

  WithCard([](sim::Card& card) {
    // Switching the card's unit decides how both sides are printed. The file was written with its
    // tare in lbs, but its 0 appears as 0.000 kgs, and the card's stored 22.046226 appears as
    // 10.000 kgs.
    card.image().SetU16(sim::image::kWeightUnits, 1);
    card.image().SetFloat(sim::image::kTareWeight, 22.046226f);  // 10 kg
    card.image().SetFloat(sim::image::kCurrentGain, 0.005f);     // factory part: not compared
  });
  const sim::ParameterImage changed = CardImage();
  ASSERT_EQ(Run({"compare", file}), 0);
  EXPECT_EQ(Lines(), (Strings{"Tare Weight: card 10.000 kgs, file 0.000 kgs",
                              "Weight Units: card 1, file 0"}));
  EXPECT_EQ(CardImage(), changed);

  ASSERT_EQ(Run({"--json", "compare", file}), 0);
  EXPECT_EQ(out.str(),
            "{\"command\":\"compare\",\"ok\":true,\"differences\":["
            "{\"field\":\"tareWeight\",\"label\":\"Tare Weight\",\"card\":\"10.000\","
            "\"file\":\"0.000\",\"unit\":\"kgs\"},"
            "{\"field\":\"weightUnits\",\"label\":\"Weight Units\",\"card\":\"1\",\"file\":\"0\","
            "\"unit\":\"\"}]}\n");

  // A silent card is a communication failure; a bad file a file error before any traffic.
  WithCard([](sim::Card& card) {
    // The handler sets the silent fault when message 105 arrives, so the card falls silent in the
    // middle of the compare and the command ends with 1.
    card.SetHandler(105, [](sim::CardState& state, const sim::CardCommand&) {
      state.faults.silent = true;
      return sim::CardAnswer{};
    });
  });
  EXPECT_EQ(Run({"compare", file}), 1);
  // The card is still silent here. Getting 2 instead of 1 therefore proves that the file is judged
  // before the card is asked.
  WriteText(file, "[CommSettings]\n");
  EXPECT_EQ(Run({"compare", file}), 2);
}

// Two backups compared with each other: no card is asked, and a file that cannot be taken is
// a file error naming it.
TEST_F(CliBackupTest, CompareOfTwoFilesNeedsNoCard) {
  const std::string first = folder.File("first.backup"), second = folder.File("second.backup");
  ASSERT_EQ(Run({"backup", first}), 0);
  WithCard([](sim::Card& card) { card.image().SetU16(sim::image::kNumAverages, 16); });
  ASSERT_EQ(Run({"backup", second}), 0);
  // Installed only after the second backup, because a backup itself has to read the card.
  WithCard([](sim::Card& card) {
    card.SetHandler(107, [](sim::CardState& state, const sim::CardCommand&) {
      state.faults.silent = true;
      return sim::CardAnswer{};
    });
  });

  ASSERT_EQ(Run({"compare", first, second}), 0);
  EXPECT_EQ(Lines().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test: the
  // line must begin with the field's label and the first file's name. The second file's value, 16,
  // is checked separately.
  EXPECT_EQ(Lines().front().rfind("NumAverages: " + first + " ", 0), 0u) << out.str();
  EXPECT_NE(Lines().front().find(", " + second + " 16"), std::string::npos) << out.str();
  ASSERT_EQ(Run({"compare", first, first}), 0);
  EXPECT_EQ(Lines(), Strings{"No differences"});

  WriteText(second, "[CommSettings]\n");
  EXPECT_EQ(Run({"compare", first, second}), 2);
  EXPECT_NE(err.str().find(second + " is refused: not a parameter backup"), std::string::npos)
      << err.str();
  // Two files are the most that compare takes; a third is refused with 2 even though the first is
  // readable.
  EXPECT_EQ(Run({"compare", first, second, first}), 2);
}

TEST_F(CliBackupTest, FailedSaveSaysSo) {
  const std::string file = folder.File("card.backup");
  ASSERT_EQ(Run({"backup", file}), 0);
  // The card answers the chunk write and then falls silent: the save command goes unanswered.
  WithCard([](sim::Card& card) {
    // Gives the restore a value to change, as the backup holds a tare weight of 0.
    card.image().SetFloat(sim::image::kTareWeight, 55.0f);
    card.SetHandler(104, [](sim::CardState& state, const sim::CardCommand&) {
      state.faults.silent = true;
      return sim::CardAnswer{};
    });
  });
  EXPECT_EQ(Run({"restore", file}), 1);
  EXPECT_EQ(Lines().back(), "Save Failed!        ");
}

TEST_F(CliBackupTest, MalformedOrForeignFilesAreRefusedBeforeAnyTraffic) {
  // 360 digits stand for an image of 180 bytes. The cases below cut or extend this valid string so
  // that each one breaks a single rule.
  std::string hex(360, '0');
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"foreign", "[CommSettings]\nSlot=3\n", "not a parameter backup"},
      {"empty", "", "not a parameter backup"},
      {"no image", "vesmer-parameter-image 1\n# nothing\n", "no image line"},
      {"short image", "vesmer-parameter-image 1\nimage=" + hex.substr(2) + "\n",
       "line 2: the image must be 360 hexadecimal digits"},
      {"not hex", "vesmer-parameter-image 1\nimage=" + hex.substr(1) + "g\n",
       "line 2: the image must be 360 hexadecimal digits"},
      {"two images", "vesmer-parameter-image 1\nimage=" + hex + "\nimage=" + hex + "\n",
       "line 3: a second image line"},
      {"stray line", "vesmer-parameter-image 1\nimage=" + hex + "\nhello\n",
       "line 3: neither name=value nor a comment"},
      {"newer format", "vesmer-parameter-image 3\nimage=" + hex + "\n", "not a parameter backup"},
  };
  const std::string file = folder.File("bad.backup");
  for (const Case& c : cases) {
    WriteText(file, c.text);
    // The counter is read before each run and must be the same afterwards, which shows that the
    // refusal came without a single message to the card.
    const uint64_t before = drivers.simulator->MessagesSubmitted();
    EXPECT_EQ(Run({"restore", file}), 2) << c.what;
    EXPECT_NE(err.str().find(file + " refused: " + c.reason), std::string::npos)
        << c.what << ": " << err.str();
    EXPECT_EQ(out.str(), "") << c.what;
    EXPECT_EQ(drivers.simulator->MessagesSubmitted(), before) << c.what;
  }

  // An unreadable file has its own message, without the "refused" wording used for files that
  // could be read but not accepted.
  EXPECT_EQ(Run({"restore", folder.File("missing.backup")}), 2);
  EXPECT_EQ(err.str(), "vesmer-cli: cannot read " + folder.File("missing.backup") + "\n");
}

TEST_F(CliBackupTest, AnotherCardsBackupNeedsOtherCardAndKeepsTheCalibration) {
  const std::string file = folder.File("other.backup");
  ASSERT_EQ(Run({"backup", file}), 0);
  const sim::ParameterImage backedUp = CardImage();
  // Another card in the slot: its own serial number, calibration and settings.
  WithCard([](sim::Card& card) {
    // The serial number is what tells the cards apart: the backup carries 44100123, the card now
    // answers 44100999.
    card.factory().serialNumber = 44100999;
    card.image().SetI32(sim::image::kZeroCount, 61234);
    card.image().SetFloat(sim::image::kCountWeight, 0.03f);
    card.image().SetI16(sim::image::kCalDay, 2);
    card.image().SetFloat(sim::image::kTareWeight, 55.0f);
  });
  const sim::ParameterImage other = CardImage();

  const uint64_t before = drivers.simulator->MessagesSubmitted();
  EXPECT_EQ(Run({"restore", file}), 2);
  EXPECT_EQ(Lines().back(), file +
                                " is a backup of card 44100123, not of this card (44100999): "
                                "restore it with --other-card");
  // The refusal comes after asking for the serial number but before any write, so the image must
  // be untouched while the message count has grown.
  EXPECT_EQ(CardImage(), other);
  EXPECT_GT(drivers.simulator->MessagesSubmitted(), before);  // it asked the card's serial

  ASSERT_EQ(Run({"restore", file, "--other-card"}), 0);
  // Of the four altered fields only the tare weight is written. The three calibration fields
  // differ from the file as well, so they are named as left alone.
  EXPECT_EQ(Lines(), (Strings{"Tare Weight: 55.000 lbs -> 0.000 lbs",
                              "Left as the card holds them (its own calibration; "
                              "--with-calibration restores them): zeroCount, countWeight, calDay",
                              "Parameters Saved    "}));
  sim::ParameterImage card = CardImage();
  EXPECT_EQ(card.Float(sim::image::kTareWeight), 0.0f);
  EXPECT_EQ(card.I32(sim::image::kZeroCount), 61234);
  EXPECT_EQ(card.Float(sim::image::kCountWeight), 0.03f);
  EXPECT_EQ(card.I16(sim::image::kCalDay), 2);

  // With both options the calibration is written too, so every byte before the factory part must
  // equal the backup.
  ASSERT_EQ(Run({"restore", file, "--other-card", "--with-calibration"}), 0);
  card = CardImage();
  EXPECT_TRUE(std::equal(card.bytes().begin(), card.bytes().begin() + module::kFactoryPartOffset,
                         backedUp.bytes().begin()));

  // The option is refused on its own, before it matters whose backup the file is.
  EXPECT_EQ(Run({"restore", file, "--with-calibration"}), 2);
  EXPECT_NE(err.str().find("--with-calibration goes with restore --other-card only"),
            std::string::npos);
}

// Refused before the card is asked anything: a file whose checksum fails, or whose values no
// page takes. A file of the first format restores, saying it names no card.
TEST_F(CliBackupTest, DamagedOrOutOfRangeFilesAreRefusedAndOldFilesRestore) {
  const std::string file = folder.File("card.backup");
  ASSERT_EQ(Run({"backup", file}), 0);
  const std::string text = ReadText(file);
  const size_t tare = text.find("\ntareWeight=");
  ASSERT_NE(tare, std::string::npos);

  std::string damaged = text;
  // The searched text is 12 characters long, so the digit lands right after the equals sign and 0
  // lbs becomes 10 lbs. The image line stays intact, which shows that the checksum covers the
  // readable lines too.
  damaged.insert(tare + 12, "1");
  // Takes the name with its equals sign, 6 characters, and the 360 digits, without the line end.
  std::string hexLine = text.substr(text.find("image="), 6 + 360);
  // numAverages (offset 36) 0xFFFF, as a first-format file: no checksum to fail first.
  std::string outOfRange = hexLine;
  // Byte 36 starts at digit 72, and the 6 characters of the name come before it. Four digits
  // replace the two bytes of the field, giving 65535 where 255 is the highest accepted.
  outOfRange.replace(6 + 72, 4, "ffff");
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"damaged", damaged, "damaged: its content does not match its checksum"},
      {"out of range", "vesmer-parameter-image 1\n" + outOfRange + "\n",
       "values no page takes: numAverages 65535 (1 to 255)"},
  };
  const std::string bad = folder.File("bad.backup");
  for (const Case& c : cases) {
    WriteText(bad, c.text);
    const uint64_t before = drivers.simulator->MessagesSubmitted();
    EXPECT_EQ(Run({"restore", bad}), 2) << c.what;
    EXPECT_EQ(err.str(), "vesmer-cli: " + bad + " refused: " + c.reason + "\n") << c.what;
    EXPECT_EQ(drivers.simulator->MessagesSubmitted(), before) << c.what;
  }

  WithCard([](sim::Card& card) { card.image().SetFloat(sim::image::kTareWeight, 55.0f); });
  // Only the image line is carried over, so there is no serial number to compare and the restore
  // goes ahead after saying so.
  WriteText(bad, "vesmer-parameter-image 1\n" + hexLine + "\n");
  ASSERT_EQ(Run({"restore", bad}), 0);
  EXPECT_EQ(Lines(), (Strings{bad + " names no card: its card is not checked",
                              "Tare Weight: 55.000 lbs -> 0.000 lbs", "Parameters Saved    "}));
  EXPECT_EQ(CardImage().Float(sim::image::kTareWeight), 0.0f);
}

// The card took the restore but holds another value: the restore fails and says where.
TEST_F(CliBackupTest, RestoreReadBackThatFindsOtherValuesFails) {
  const std::string file = folder.File("card.backup");
  ASSERT_EQ(Run({"backup", file}), 0);
  WithCard([](sim::Card& card) {
    card.image().SetFloat(sim::image::kTareWeight, 55.0f);
    // Takes the chunk but keeps its own tare weight.
    card.SetHandler(104, [](sim::CardState& state, const sim::CardCommand& command) {
      // The old tare is kept aside before the copy, which may overwrite it, and put back
      // afterwards. The card thus answers normally, and only reading the values back can reveal
      // the difference.
      const float tare = state.image.Float(sim::image::kTareWeight);
      std::copy_n(command.data.begin(), command.length,
                  state.image.bytes().begin() + command.start);
      state.image.SetFloat(sim::image::kTareWeight, tare);
      return sim::CardAnswer{};
    });
  });
  EXPECT_EQ(Run({"restore", file}), 1);
  EXPECT_EQ(Lines().back(), "Save Failed!        ");
  EXPECT_EQ(err.str(),
            "vesmer-cli: cause: card: card holds other values than written: tareWeight\n");
}

// Every byte but those of the fields a restore checks, which take values a page would take.
module::ParameterImage ImageOfEveryByte() {
  module::ParameterImage image{};
  // Multiplying by an odd number gives no repeated byte value within 256 positions. Byte 0 becomes
  // 11, byte 1 becomes 48, byte 7 wraps around to 14.
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 37 + 11);
  module::ParameterBlock block;
  module::WireToMemory(image, block);
  // The pattern alone would be refused: numAverages at offset 36 would hold the bytes 63 and 100,
  // far above 255 in either byte order. A field that gains a range check in the parser needs a
  // valid value here as well.
  block.tareWeight = block.spanWeight = block.calLowWeight = block.capacity = 1.5f;
  block.countWeight = block.baseResistance = block.sensitivity = block.senseVoltage = 2.5f;
  block.zeroTolerance = block.autoZeroTolerance = block.motionTolerance = 0.5f;
  block.filterSetting = 4;
  block.numAverages = 200;
  block.rocTimeBase = 1800;
  block.zeroTrackEnabled = block.tareEnabled = block.zeroEnabled = 1;
  for (auto& setpoint : block.setpoint) setpoint = {0xAB24, -7.0f, 1.0f, 2.0f};
  block.calYear = 2026;
  block.calMonth = 12;
  block.calDay = 31;
  // Must come last, since the assignments above change only the block and not the image that is
  // returned.
  module::MemoryToWire(block, image);
  return image;
}

// The values are given by position, so they must follow the member order of BackupOrigin. The
// quotes and the comma in the driver text also check that such characters do not upset the parser.
const module::BackupOrigin kOrigin{"2026-12-31T23:59:58.000+01:00", "1.1.0",
                                   "driver 0 (\"sim\"), slot 3", 44100123, "Version 2.4"};

TEST(BackupFile, TextRoundTripsEveryByte) {
  const module::ParameterImage image = ImageOfEveryByte();
  const platform::Result<module::ParsedBackup> parsed =
      module::ParseBackup(module::BackupText(image, kOrigin));
  ASSERT_TRUE(parsed.ok()) << parsed.status().text();
  EXPECT_EQ(parsed->image, image);
  // Windows line ends are taken as well.
  std::string crlf;
  // Each line feed becomes a carriage return and line feed, and all other characters pass
  // unchanged. The parser must neither take the added characters as content nor report the file as
  // damaged because of them.
  for (const char c : module::BackupText(image, kOrigin)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const platform::Result<module::ParsedBackup> fromCrlf = module::ParseBackup(crlf);
  ASSERT_TRUE(fromCrlf.ok()) << fromCrlf.status().text();
  EXPECT_EQ(fromCrlf->image, image);
}

}  // namespace
}  // namespace vesmer::cli
