#include "module/recorder.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../settings/temp_folder.h"
#include "module/recording_files.h"
#include "module/weight_trend.h"
#include "support/time_zone.h"

namespace vesmer::module {
namespace {

using settings::testing::ReadText;
using settings::testing::TempFolder;
using settings::testing::WriteText;
using std::chrono::milliseconds;
using std::chrono::seconds;
using WallTime = platform::Clock::WallTime;
namespace fs = std::filesystem;

// 2027-01-01 03:59:58 UTC: two seconds before an hour turns.
const WallTime kBeforeFour = WallTime(seconds(1798775998));

struct UtcZone : vesmer::testing::TimeZone {
  UtcZone() : TimeZone("UTC") {}
};

WeightRecord Reading(float grossLb, bool motion = false, uint16_t relays = 0) {
  WeightRecord record;
  record.grossWeight = grossLb;
  record.netWeight = grossLb;
  record.statusWord = static_cast<uint16_t>(status_bits::kPounds | (motion ? status_bits::kMotion : 0));
  record.relayWord = relays;
  return record;
}

class RecorderTest : public ::testing::Test {
 protected:
  RecorderTest() { clock.SetWallTime(kBeforeFour); }

  RecorderSettings Settings(uint64_t maxBytes = 1'000'000) {
    RecorderSettings settings;
    settings.folder = folder.File("rec");
    settings.maxBytes = maxBytes;
    return settings;
  }
  std::string Listing() const {
    std::string names;
    for (const RecordingFile& file : ListRecordingFiles(folder.File("rec"))) {
      names += file.name + " ";
    }
    return names;
  }
  std::string Read(const std::string& name) const { return ReadText(folder.File("rec/" + name)); }

  UtcZone utc;
  TempFolder folder;
  platform::ManualClock clock;
  Recorder recorder{clock, nullptr};
};

TEST_F(RecorderTest, EachHourHasItsOwnWholeFiles) {
  ASSERT_EQ(recorder.Start(Settings()).text(), "");
  recorder.Poll(Reading(10));
  clock.Advance(seconds(2));
  recorder.Poll(Reading(20));
  recorder.Stop("time up");

  EXPECT_EQ(Listing(),
            "20270101-03.events.csv 20270101-03.weight.csv "
            "20270101-04.events.csv 20270101-04.weight.csv ");
  EXPECT_EQ(Read("20270101-03.weight.csv"),
            TrendCsvHeader() + "2027-01-01T03:59:58.000+00:00,10.000,10.000,0.000,0,lbs\n");
  EXPECT_EQ(Read("20270101-04.weight.csv"),
            TrendCsvHeader() + "2027-01-01T04:00:00.000+00:00,20.000,20.000,0.000,0,lbs\n");
  EXPECT_EQ(Read("20270101-03.events.csv"),
            std::string(kEventsHeader) + "2027-01-01T03:59:58.000+00:00,start,\"cap 1 MB\"\n");
  EXPECT_EQ(Read("20270101-04.events.csv"),
            std::string(kEventsHeader) + "2027-01-01T04:00:00.000+00:00,stop,\"time up\"\n");
}

TEST_F(RecorderTest, ALaterProgramInTheSameHourWritesFilesOfItsOwn) {
  ASSERT_EQ(recorder.Start(Settings()).text(), "");
  recorder.Stop("interrupted");
  Recorder second(clock, nullptr);
  ASSERT_EQ(second.Start(Settings()).text(), "");
  second.Poll(Reading(1));
  second.Stop("interrupted");
  EXPECT_EQ(Listing(),
            "20270101-03.2.events.csv 20270101-03.2.weight.csv "
            "20270101-03.events.csv 20270101-03.weight.csv ");
  EXPECT_EQ(Read("20270101-03.weight.csv"), TrendCsvHeader());
}

TEST_F(RecorderTest, TheCapRemovesTheOldestFilesAndStopsWhenNothingOlderIsLeft) {
  fs::create_directories(folder.File("rec"));
  WriteText(folder.File("rec/20261231-01.weight.csv"), std::string(300, 'x') + "\n");
  WriteText(folder.File("rec/20261231-02.weight.csv"), std::string(300, 'x') + "\n");
  WriteText(folder.File("rec/notes.txt"), std::string(5000, 'x'));  // not the recording's
  ASSERT_EQ(recorder.Start(Settings(1000)).text(), "");
  recorder.Poll(Reading(1));
  EXPECT_EQ(Listing(),
            "20261231-01.weight.csv 20261231-02.weight.csv "
            "20270101-03.events.csv 20270101-03.weight.csv ");
  while (fs::exists(folder.File("rec/20261231-01.weight.csv"))) {
    ASSERT_TRUE(recorder.recording()) << recorder.failure().text();
    recorder.Poll(Reading(1));
  }
  EXPECT_TRUE(recorder.recording());
  EXPECT_EQ(Listing(), "20261231-02.weight.csv 20270101-03.events.csv 20270101-03.weight.csv ");
  EXPECT_LE(recorder.folderBytes(), 1000u);

  while (recorder.recording()) recorder.Poll(Reading(1));
  EXPECT_EQ(Listing(), "20270101-03.events.csv 20270101-03.weight.csv ");
  EXPECT_NE(recorder.failure().text().find("reached its cap of 0 MB"), std::string::npos)
      << recorder.failure().text();
  EXPECT_TRUE(fs::exists(folder.File("rec/notes.txt")));
  // Every line in the folder is whole after the stop.
  EXPECT_TRUE(IncompleteLines(folder.File("rec")).empty());
  recorder.Poll(Reading(1));  // polling goes on; nothing is written
  recorder.Stop("interrupted");
}

// A descriptor that takes nothing: the disk is full.
int FullDisk(const std::string&) { return ::open("/dev/full", O_WRONLY | O_CLOEXEC); }

TEST_F(RecorderTest, AWriteErrorStopsTheRecordingWithItsCause) {
  RecorderSettings settings = Settings();
  settings.openFile = [](const std::string& path) {
    return path.find("-04.") != std::string::npos ? FullDisk(path) : OpenNewFile(path);
  };
  ASSERT_EQ(recorder.Start(settings).text(), "");
  recorder.Poll(Reading(1));
  clock.Advance(seconds(2));
  recorder.Poll(Reading(2));
  EXPECT_FALSE(recorder.recording());
  EXPECT_NE(recorder.failure().text().find("cannot write"), std::string::npos)
      << recorder.failure().text();
  EXPECT_NE(recorder.failure().text().find("20270101-04.events.csv: No space left on device"),
            std::string::npos)
      << recorder.failure().text();
  EXPECT_EQ(recorder.Summary().polls, 1);

  Recorder fullFromTheStart(clock, nullptr);
  settings.openFile = FullDisk;
  EXPECT_NE(fullFromTheStart.Start(settings).text().find("No space left on device"),
            std::string::npos);
  EXPECT_FALSE(fullFromTheStart.recording());
}

TEST_F(RecorderTest, AFolderThatGoesAwayStopsTheRecordingAtTheNextHour) {
  ASSERT_EQ(recorder.Start(Settings()).text(), "");
  recorder.Poll(Reading(1));
  fs::remove_all(folder.File("rec"));
  clock.Advance(seconds(2));
  recorder.Poll(Reading(1));
  EXPECT_FALSE(recorder.recording());
  EXPECT_NE(recorder.failure().text().find("cannot create"), std::string::npos)
      << recorder.failure().text();
}

TEST_F(RecorderTest, AnIncompleteLastLineIsReportedAtTheNextStartAndInTheSummary) {
  fs::create_directories(folder.File("rec"));
  const std::string whole = "2027-01-01T02:00:00.000+00:00,5.000,5.000,0.000,0,lbs\n";
  WriteText(folder.File("rec/20270101-02.weight.csv"),
            TrendCsvHeader() + whole + "2027-01-01T02:00:00.200+00:00,5.0");
  ASSERT_EQ(recorder.Start(Settings()).text(), "");
  ASSERT_EQ(recorder.notices().size(), 1u);
  EXPECT_NE(recorder.notices()[0].find("20270101-02.weight.csv ends in an incomplete line"),
            std::string::npos);
  recorder.Stop("interrupted");

  const platform::Result<RecordingSummary> read = SummarizeFolder(folder.File("rec"));
  ASSERT_EQ(read.status().text(), "");
  EXPECT_EQ(read->rows, 1);
  ASSERT_EQ(read->problems.size(), 1u);
  EXPECT_NE(read->problems[0].find("20270101-02.weight.csv"), std::string::npos);
}

TEST_F(RecorderTest, TheFolderSaysWhatTheRecorderSaw) {
  ASSERT_EQ(recorder.Start(Settings()).text(), "");
  const struct {
    int ms;
    std::optional<WeightRecord> reading;  // empty: the poll failed
  } polls[] = {
      {0, Reading(10, true)},  {200, Reading(11, true, 1)}, {400, std::nullopt},
      {1400, std::nullopt},    {2400, Reading(12)},         {2600, Reading(13, false, 3)},
      {2800, Reading(12, true)}, {3000, Reading(14, false, 2)},
  };
  for (const auto& poll : polls) {
    clock.SetWallTime(kBeforeFour + milliseconds(poll.ms));
    if (poll.reading) {
      recorder.Poll(*poll.reading);
    } else {
      recorder.Failure("link: no completion, \"late\"");
    }
  }
  recorder.Stop("interrupted");
  const RecordingSummary live = recorder.Summary();
  const platform::Result<RecordingSummary> read = SummarizeFolder(folder.File("rec"));
  ASSERT_EQ(read.status().text(), "");
  const RecordingSummary& files = read.value();

  EXPECT_EQ(live.polls, 8);
  EXPECT_EQ(live.failuresByCause.at("link: no completion, \"late\""), 2);
  EXPECT_EQ(live.outages, 1);
  EXPECT_EQ(live.longestOutage, milliseconds(2200));  // from the reading at 200 ms
  EXPECT_EQ(live.relayChanges, (std::array<int64_t, 2>{4, 3}));
  EXPECT_EQ(live.inMotion, milliseconds(400));
  EXPECT_EQ(live.watched, milliseconds(3000));
  EXPECT_EQ(SummaryText(files), SummaryText(live));
}

TEST_F(RecorderTest, AFailureKeepsTheFramesOfTheSecondsAroundItsFirstPoll) {
  dtl::CommTrace trace(clock, {"df1", "eth"});
  Recorder traced(clock, &trace);
  RecorderSettings settings = Settings();
  settings.captureWindow = seconds(5);
  ASSERT_EQ(traced.Start(settings).text(), "");
  const uint8_t longBefore[] = {0x0F, 0x00, 0x11, 0x11};
  const uint8_t justBefore[] = {0x0F, 0x00, 0x22, 0x22};
  const uint8_t after[] = {0x0F, 0x00, 0x33, 0x33};
  trace.RecordFrame(dtl::TraceKind::kPccc, dtl::TraceDirection::kSent, 0, longBefore);
  clock.Advance(seconds(10));
  trace.RecordFrame(dtl::TraceKind::kPccc, dtl::TraceDirection::kSent, 0, justBefore);
  traced.Failure("link: late");
  clock.Advance(seconds(1));
  traced.Failure("link: late");  // the same outage: no second capture
  trace.RecordFrame(dtl::TraceKind::kPccc, dtl::TraceDirection::kSent, 0, after);
  traced.Tick();
  EXPECT_EQ(traced.captures(), 0u);  // the seconds after it have not passed
  clock.Advance(seconds(4));
  traced.Tick();
  ASSERT_EQ(traced.captures(), 1u);
  const std::string text = Read("20270101-040008.failure.txt");
  EXPECT_NE(text.find("22 22"), std::string::npos) << text;
  EXPECT_NE(text.find("33 33"), std::string::npos) << text;
  EXPECT_EQ(text.find("11 11"), std::string::npos) << text;

  // An outage of the ethernet driver is a capture.
  traced.Poll(Reading(1));
  const uint8_t encapsulation[] = {0x6F, 0x00, 0x04, 0x00, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  trace.RecordFrame(dtl::TraceKind::kEncapsulation, dtl::TraceDirection::kSent, 1, encapsulation);
  traced.Failure("connection: reset");
  traced.Stop("interrupted");  // a stop writes what it has
  ASSERT_EQ(traced.captures(), 2u);
  const std::string capture = Read("20270101-040013.failure.pcapng");
  ASSERT_GE(capture.size(), 4u);
  EXPECT_EQ(capture.substr(0, 4), std::string("\x0A\x0D\x0D\x0A", 4));
}

// The file or folder a descriptor of this process has open, by its last name.
std::string NameOf(int fd) {
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).filename().string();
}

TEST_F(RecorderTest, WhatAPowerLossWouldTakeIsOnTheDiskBeforeTheRecorderGoesOn) {
  std::vector<std::string> synced;
  RecorderSettings settings = Settings();
  settings.syncFile = [&](int fd) {
    synced.push_back(NameOf(fd));
    return 0;
  };
  const auto hour3 = [](const char* kind) { return std::string("20270101-03.") + kind + ".csv"; };
  const auto hour4 = [](const char* kind) { return std::string("20270101-04.") + kind + ".csv"; };
  const struct {
    const char* step;
    std::function<void()> act;
    std::vector<std::string> synced;
  } steps[] = {
      {"start", [&] { ASSERT_EQ(recorder.Start(settings).text(), ""); }, {"rec", hour3("events")}},
      {"a reading", [&] { recorder.Poll(Reading(1)); }, {}},
      {"a failed poll", [&] { recorder.Failure("link: late"); }, {hour3("events")}},
      {"the recovery", [&] { recorder.Poll(Reading(1)); }, {hour3("events")}},
      {"the hour turns",
       [&] {
         clock.Advance(seconds(2));
         recorder.Poll(Reading(1));
       },
       {hour3("weight"), hour3("events"), "rec"}},
      {"readings within a period", [&] {
         clock.Advance(seconds(59));
         recorder.Poll(Reading(1));
       },
       {}},
      {"a period of readings", [&] {
         clock.Advance(seconds(1));
         recorder.Poll(Reading(1));
       },
       {hour4("weight")}},
      {"stop", [&] { recorder.Stop("interrupted"); },
       {hour4("events"), hour4("weight"), hour4("events")}},
  };
  for (const auto& step : steps) {
    synced.clear();
    step.act();
    EXPECT_EQ(synced, step.synced) << step.step;
  }

  // A disk that cannot take the writes stops the recording, with the cause.
  Recorder failing(clock, nullptr);
  settings.syncFile = [](int) {
    errno = EIO;
    return -1;
  };
  EXPECT_NE(failing.Start(settings).text().find("to the disk: Input/output error"), std::string::npos);
  EXPECT_FALSE(failing.recording());
}

// The recording a sequence of lines makes, in files of the hour they belong to.
struct RecordingLine {
  int second;
  const char* event;  // nullptr: a weight row
  const char* detail = "";
  float gross = 0;
  bool motion = false;
  bool pounds = true;
};

void WriteRecording(const std::string& folder, const std::vector<RecordingLine>& lines) {
  std::string events = kEventsHeader;
  std::string weights = TrendCsvHeader();
  for (const RecordingLine& line : lines) {
    const WallTime time = kBeforeFour + seconds(line.second);
    if (line.event) {
      events += EventLine(time, line.event, line.detail);
    } else {
      weights += TrendCsvRow({.time = time, .gross = line.gross, .net = line.gross,
                              .motion = line.motion, .kilograms = !line.pounds});
    }
  }
  fs::create_directories(folder);
  WriteText(folder + "/20270101-03.events.csv", events);
  WriteText(folder + "/20270101-03.weight.csv", weights);
}

TEST(RecordingSummaryTest, FiguresOfKnownRecordings) {
  UtcZone utc;
  struct Case {
    const char* name;
    std::vector<RecordingLine> lines;
    int watchedS;
    int64_t polls;
    std::map<std::string, int64_t> failures;
    int64_t outages;
    int longestOutageS;
    double minimum, maximum, mean;
    std::optional<double> driftPerHour;
    int motionS;
    std::array<int64_t, 2> relays;
  };
  const Case cases[] = {
      {"a load that creeps two pounds an hour",
       {{0, "start"}, {0, nullptr, "", 10}, {1800, nullptr, "", 11}, {3600, nullptr, "", 12},
        {3600, "stop"}},
       3600, 3, {}, 0, 0, 10, 12, 11, 2.0, 0, {0, 0}},
      {"two outages, the first the longer, by two causes",
       {{0, "start"}, {0, nullptr, "", 5}, {1, "failure", "link: late"},
        {3, "failure", "link: late"}, {4, "failure", "card: busy"}, {6, "recovery"},
        {6, nullptr, "", 5}, {10, "failure", "link: late"}, {11, "recovery"},
        {11, nullptr, "", 5}, {12, "stop"}},
       12, 7, {{"link: late", 3}, {"card: busy", 1}}, 2, 6, 5, 5, 5, 0.0, 0, {0, 0}},
      {"motion counts between readings, never across a failure",
       {{0, "start"}, {0, nullptr, "", 1, true}, {1, nullptr, "", 1, true},
        {2, nullptr, "", 1}, {3, nullptr, "", 1, true}, {4, "failure", "link: late"},
        {5, "recovery"}, {5, nullptr, "", 1}, {5, "stop"}},
       5, 6, {{"link: late", 1}}, 1, 2, 1, 1, 1, 0.0, 2, {0, 0}},
      {"a program killed without its stop line, then started again",
       {{0, "start"}, {0, nullptr, "", 4}, {10, nullptr, "", 4}, {100, "start"},
        {100, nullptr, "", 4}, {110, "stop"}},
       20, 3, {}, 0, 0, 4, 4, 4, 0.0, 0, {0, 0}},
      {"an outage the stop ends, and relay changes",
       {{0, "start"}, {0, nullptr, "", 2}, {1, "relay 1", "High"}, {2, "relay 1", "Low"},
        {3, "relay 2", "High"}, {4, "failure", "link: late"}, {9, "stop"}},
       9, 2, {{"link: late", 1}}, 1, 9, 2, 2, 2, std::nullopt, 0, {2, 1}},
      {"an outage from the start, before any reading",
       {{0, "start"}, {2, "failure", "link: late"}, {5, "recovery"}, {5, nullptr, "", 1},
        {6, "stop"}},
       6, 2, {{"link: late", 1}}, 1, 3, 1, 1, 1, std::nullopt, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteRecording(folder.File("rec"), c.lines);
    const platform::Result<RecordingSummary> read = SummarizeFolder(folder.File("rec"));
    ASSERT_EQ(read.status().text(), "");
    const RecordingSummary& s = read.value();
    EXPECT_TRUE(s.problems.empty()) << s.problems.front();
    EXPECT_EQ(s.watched, seconds(c.watchedS));
    EXPECT_EQ(s.polls, c.polls);
    EXPECT_EQ(s.failuresByCause, c.failures);
    EXPECT_EQ(s.outages, c.outages);
    EXPECT_EQ(s.longestOutage, seconds(c.longestOutageS));
    EXPECT_DOUBLE_EQ(s.grossMinimum, c.minimum);
    EXPECT_DOUBLE_EQ(s.grossMaximum, c.maximum);
    EXPECT_DOUBLE_EQ(s.grossMean, c.mean);
    ASSERT_EQ(s.grossDriftPerHour.has_value(), c.driftPerHour.has_value());
    if (c.driftPerHour) {
      EXPECT_NEAR(*s.grossDriftPerHour, *c.driftPerHour, 1e-9);
    }
    EXPECT_EQ(s.inMotion, seconds(c.motionS));
    EXPECT_EQ(s.relayChanges, c.relays);
  }
}

TEST(RecordingSummaryTest, LinesOfAnotherKindOrUnitAreNamedAndLeftOut) {
  UtcZone utc;
  TempFolder folder;
  WriteRecording(folder.File("rec"), {{0, "start"}, {0, nullptr, "", 3}, {1, nullptr, "", 9, false, false}});
  WriteText(folder.File("rec/20270101-03.events.csv"),
            ReadText(folder.File("rec/20270101-03.events.csv")) + "yesterday,start,\"\"\n");
  const platform::Result<RecordingSummary> read = SummarizeFolder(folder.File("rec"));
  EXPECT_EQ(read->rowsInAnotherUnit, 1);
  EXPECT_DOUBLE_EQ(read->grossMaximum, 3);
  ASSERT_EQ(read->problems.size(), 1u);
  EXPECT_EQ(read->problems[0],
            "20270101-03.events.csv line 3 is not a line of a recording; left out");
  EXPECT_NE(SummaryText(read.value()).find("1 readings not in lbs"), std::string::npos);

  EXPECT_EQ(SummarizeFolder(folder.File("none")).status().text(),
            "no recording folder " + folder.File("none"));
}

TEST(RecordingSummaryTest, SizesAndDurationsForPeople) {
  const struct {
    uint64_t bytes;
    const char* text;
  } sizes[] = {{0, "0 bytes"},         {999, "999 bytes"},      {1000, "1.0 kB"},
               {123'456, "123.5 kB"}, {1'000'000, "1.0 MB"}, {4'560'000'000, "4560.0 MB"}};
  for (const auto& size : sizes) EXPECT_EQ(SizeText(size.bytes), size.text) << size.bytes;
  const struct {
    platform::Clock::Duration duration;
    const char* text;
  } durations[] = {{milliseconds(4240), "4.2 s"},
                   {seconds(59), "59.0 s"},
                   {seconds(60), "0 h 01 min 00 s"},
                   {seconds(4 * 3600 + 125), "4 h 02 min 05 s"}};
  for (const auto& d : durations) EXPECT_EQ(DurationText(d.duration), d.text) << d.text;
}

TEST(RecordingSummaryTest, IsoTimesReadBackAsWritten) {
  const UtcZone restore;  // puts back the zone from before the test at its end
  for (const char* tz : {"UTC", "Europe/Berlin", "America/St_Johns"}) {
    setenv("TZ", tz, 1);
    tzset();
    const WallTime time = kBeforeFour + milliseconds(123);
    EXPECT_EQ(ParseIsoTime(IsoLocalTime(time)), time) << tz;
  }
  for (const char* bad : {"", "2027-01-01T03:59:58.123", "2027-01-01 03:59:58.123+00:00",
                          "2027-01-01T03:59:5x.123+00:00"}) {
    EXPECT_FALSE(ParseIsoTime(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace vesmer::module
