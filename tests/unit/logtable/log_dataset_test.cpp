#include <gtest/gtest.h>

#include "factory/calibration_log.h"
#include "factory/log_dataset.h"
#include "log_test_support.h"

namespace vesmer::factory {
namespace {

using State = LogDataset::State;

constexpr int kSerial = 0, kDate = 1, kOperator = 2, kAdcGain = 3, kAdcOffset = 4, kIGain = 5,
              kIOffset = 6, kY4 = 7, kNonVol = 8, kAdcOk = 9, kIOk = 10;

class LogDatasetTest : public ::testing::Test, protected testing::LogTableTest {
 protected:
  // Appends records whose serial numbers are the given texts.
  void AppendSerials(std::initializer_list<const char*> serials) {
    for (const char* serial : serials) {
      CalibrationEntry entry = testing::SampleEntry();
      entry.serialNumber = serial;
      ASSERT_EQ(AppendLogRecord(*log, entry).text(), "");
    }
  }
  std::vector<std::string> Serials() const {
    std::vector<std::string> serials;
    for (int row = 0; row < log->RowCount(); ++row) serials.push_back(log->Text(row, kSerial));
    return serials;
  }
  std::vector<std::string> FileSerials() const {
    std::vector<std::string> serials;
    for (const StoredRecord& r : Records()) {
      serials.push_back((r.deleted ? "*" : "") + r.fields[kSerial]);
    }
    return serials;
  }

  std::unique_ptr<LogDataset> log = Open();
};

using Strings = std::vector<std::string>;

TEST_F(LogDatasetTest, AppendLogRecordWritesEveryFieldAndBecomesCurrent) {
  AppendSerials({"1"});
  ASSERT_EQ(AppendLogRecord(*log, testing::SampleEntry()).text(), "");
  EXPECT_EQ(log->state(), State::kBrowse);
  EXPECT_EQ(log->CurrentRow(), 1);
  const Strings shown{"44100123", "2008-06-16",   "KLM", "8401337", "507912",
                      "0.0045012345", "0.0512345678", "T",   "F",       "T", "F"};
  for (int f = 0; f < kLogFieldCount; ++f) EXPECT_EQ(log->Text(1, f), shown[f]) << f;
  const StoredRecord stored = Records().at(1);
  EXPECT_EQ(stored.fields[kIGain], "0.0045012345");
  EXPECT_EQ(stored.fields[kDate], "20080616");
}

TEST_F(LogDatasetTest, EmptyNumericTextsLeaveTheFieldsEmpty) {
  CalibrationEntry entry = testing::SampleEntry();
  entry.serialNumber = "";
  entry.adcGain = "  ";
  ASSERT_EQ(AppendLogRecord(*log, entry).text(), "");
  const StoredRecord stored = Records().at(0);
  EXPECT_EQ(stored.fields[kSerial], "");
  EXPECT_EQ(stored.fields[kAdcGain], "");
  EXPECT_EQ(stored.fields[kAdcOffset], "507912.0000000000");
}

TEST_F(LogDatasetTest, OperatorKeepsItsFirstFiveCharacters) {
  CalibrationEntry entry = testing::SampleEntry();
  entry.operatorName = "Operator";
  ASSERT_EQ(AppendLogRecord(*log, entry).text(), "");
  EXPECT_EQ(Records().at(0).fields[kOperator], "Opera");
}

// The mend: a refused text drops the half-filled record at once, so the next save starts clean.
TEST_F(LogDatasetTest, RefusedTextPostsNothingAndLeavesNoRecordOpen) {
  AppendSerials({"1"});
  const auto before = Bytes();
  for (const char* field : {"serial", "gain", "current offset"}) {
    SCOPED_TRACE(field);
    CalibrationEntry entry = testing::SampleEntry();
    std::string expected;
    if (field == std::string("serial")) {
      entry.serialNumber = "12a";
      expected = "SERIAL_NUM: \"12a\" is not a valid number";
    } else if (field == std::string("gain")) {
      entry.adcGain = "123456789012";
      expected = "ADC_GAIN: 123456789012 does not fit in 22 characters with 10 decimals";
    } else {
      entry.currentOffset = "0.05x";
      expected = "I_OFFSET: \"0.05x\" is not a valid number";
    }
    EXPECT_EQ(AppendLogRecord(*log, entry).text(), expected);
    EXPECT_EQ(log->state(), State::kBrowse);
    EXPECT_EQ(log->RowCount(), 1);
    EXPECT_EQ(log->CurrentRow(), 0);
    EXPECT_EQ(Bytes(), before);
  }
  AppendSerials({"2"});
  EXPECT_EQ(FileSerials(), (Strings{"1", "2"}));
}

TEST_F(LogDatasetTest, AnEditLeftOpenInTheGridIsPostedFirst) {
  AppendSerials({"1", "2"});
  ASSERT_EQ(log->MoveTo(0).text(), "");
  ASSERT_EQ(log->SetField(kOperator, "Edith").text(), "");
  EXPECT_EQ(log->state(), State::kEdit);
  AppendSerials({"3"});
  EXPECT_EQ(Records().at(0).fields[kOperator], "Edith");
  EXPECT_EQ(log->CurrentRow(), 2);
}

TEST_F(LogDatasetTest, AnUnchangedInsertLeftOpenIsDropped) {
  AppendSerials({"1"});
  ASSERT_EQ(log->Insert().text(), "");
  EXPECT_EQ(log->RowCount(), 2);
  AppendSerials({"2"});
  EXPECT_EQ(FileSerials(), (Strings{"1", "2"}));
}

TEST_F(LogDatasetTest, NavigationMovesWithinTheRecords) {
  EXPECT_EQ(log->CurrentRow(), -1);
  EXPECT_EQ(log->Next().text(), "");
  EXPECT_EQ(log->CurrentRow(), -1);
  AppendSerials({"1", "2", "3"});
  EXPECT_EQ(log->CurrentRow(), 2);
  ASSERT_EQ(log->First().text(), "");
  EXPECT_EQ(log->CurrentRow(), 0);
  ASSERT_EQ(log->Prior().text(), "");
  EXPECT_EQ(log->CurrentRow(), 0);
  ASSERT_EQ(log->Next().text(), "");
  EXPECT_EQ(log->CurrentRow(), 1);
  ASSERT_EQ(log->Last().text(), "");
  EXPECT_EQ(log->CurrentRow(), 2);
  ASSERT_EQ(log->Next().text(), "");
  EXPECT_EQ(log->CurrentRow(), 2);
}

TEST_F(LogDatasetTest, InsertPostAndCancel) {
  AppendSerials({"1"});
  ASSERT_EQ(log->Insert().text(), "");
  EXPECT_EQ(log->state(), State::kInsert);
  EXPECT_EQ(log->CurrentRow(), 1);
  ASSERT_EQ(log->SetField(kSerial, "77").text(), "");
  EXPECT_EQ(log->Text(1, kSerial), "77");
  log->Cancel();
  EXPECT_EQ(log->RowCount(), 1);
  EXPECT_EQ(log->CurrentRow(), 0);
  EXPECT_EQ(FileSerials(), (Strings{"1"}));

  ASSERT_EQ(log->Insert().text(), "");
  ASSERT_EQ(log->SetField(kSerial, "78").text(), "");
  ASSERT_EQ(log->SetField(kY4, "t").text(), "");
  ASSERT_EQ(log->Post().text(), "");
  EXPECT_EQ(log->state(), State::kBrowse);
  EXPECT_EQ(log->CurrentRow(), 1);
  EXPECT_EQ(FileSerials(), (Strings{"1", "78"}));
  EXPECT_EQ(Records().at(1).fields[kY4], "T");
  EXPECT_EQ(Records().at(1).fields[kIGain], "");
}

TEST_F(LogDatasetTest, EditChangesTheRecordInPlace) {
  AppendSerials({"1", "2"});
  ASSERT_EQ(log->First().text(), "");
  ASSERT_EQ(log->Edit().text(), "");
  ASSERT_EQ(log->SetField(kDate, "2024-02-29").text(), "");
  ASSERT_EQ(log->SetField(kIGain, "").text(), "");
  EXPECT_EQ(log->SetField(kAdcOffset, "12a").text(), "ADC_OFFSET: \"12a\" is not a valid number");
  EXPECT_EQ(log->Text(0, kAdcOffset), "507912");
  ASSERT_EQ(log->Post().text(), "");
  const StoredRecord stored = Records().at(0);
  EXPECT_EQ(stored.fields[kDate], "20240229");
  EXPECT_EQ(stored.fields[kIGain], "");
  EXPECT_EQ(stored.fields[kAdcOffset], "507912.0000000000");
  EXPECT_EQ(stored.fields[kSerial], "1");
  EXPECT_EQ(log->CurrentRow(), 0);
}

TEST_F(LogDatasetTest, CancelledEditLeavesTheFileAlone) {
  AppendSerials({"1"});
  const auto before = Bytes();
  ASSERT_EQ(log->SetField(kSerial, "9").text(), "");
  EXPECT_EQ(log->Text(0, kSerial), "9");
  log->Cancel();
  EXPECT_EQ(log->Text(0, kSerial), "1");
  EXPECT_EQ(Bytes(), before);
}

TEST_F(LogDatasetTest, MovingAwayPostsAnEdit) {
  AppendSerials({"1", "2"});
  ASSERT_EQ(log->SetField(kSerial, "20").text(), "");
  ASSERT_EQ(log->First().text(), "");
  EXPECT_EQ(log->state(), State::kBrowse);
  EXPECT_EQ(FileSerials(), (Strings{"1", "20"}));
}

TEST_F(LogDatasetTest, DeleteMarksTheRecordAndHidesIt) {
  AppendSerials({"1", "2", "3"});
  ASSERT_EQ(log->MoveTo(1).text(), "");
  ASSERT_EQ(log->Delete().text(), "");
  EXPECT_EQ(Serials(), (Strings{"1", "3"}));
  EXPECT_EQ(log->CurrentRow(), 1);
  EXPECT_EQ(FileSerials(), (Strings{"1", "*2", "3"}));
  ASSERT_EQ(log->Last().text(), "");
  ASSERT_EQ(log->Delete().text(), "");
  EXPECT_EQ(log->CurrentRow(), 0);
  ASSERT_EQ(log->Delete().text(), "");
  EXPECT_EQ(log->CurrentRow(), -1);
  EXPECT_EQ(log->Delete().text(), "");
  EXPECT_EQ(FileSerials(), (Strings{"*1", "*2", "*3"}));
}

TEST_F(LogDatasetTest, DeleteWhileInsertingDropsTheNewRecord) {
  AppendSerials({"1"});
  ASSERT_EQ(log->Insert().text(), "");
  ASSERT_EQ(log->SetField(kSerial, "5").text(), "");
  ASSERT_EQ(log->Delete().text(), "");
  EXPECT_EQ(FileSerials(), (Strings{"1"}));
  EXPECT_EQ(log->state(), State::kBrowse);
}

TEST_F(LogDatasetTest, RefreshShowsWhatAnotherProgramAppended) {
  AppendSerials({"1"});
  std::unique_ptr<LogDataset> other = Open();
  CalibrationEntry entry = testing::SampleEntry();
  entry.serialNumber = "2";
  ASSERT_EQ(AppendLogRecord(*other, entry).text(), "");
  EXPECT_EQ(Serials(), (Strings{"1"}));
  ASSERT_EQ(log->Refresh().text(), "");
  EXPECT_EQ(Serials(), (Strings{"1", "2"}));
  EXPECT_EQ(log->CurrentRow(), 0);
}

TEST_F(LogDatasetTest, AppendKeepsWhatAnotherProgramAppendedMeanwhile) {
  AppendSerials({"1"});
  std::unique_ptr<LogDataset> other = Open();
  CalibrationEntry entry = testing::SampleEntry();
  entry.serialNumber = "2";
  ASSERT_EQ(AppendLogRecord(*other, entry).text(), "");
  AppendSerials({"3"});
  EXPECT_EQ(FileSerials(), (Strings{"1", "2", "3"}));
  EXPECT_EQ(Serials(), (Strings{"1", "2", "3"}));
  EXPECT_EQ(log->CurrentRow(), 2);
}

TEST_F(LogDatasetTest, TableDamagedAfterOpeningIsReportedAndNothingIsPosted) {
  AppendSerials({"1"});
  auto bytes = Bytes();
  bytes.resize(bytes.size() - 10);
  WriteBytes(bytes);
  EXPECT_EQ(AppendLogRecord(*log, testing::SampleEntry()).text(),
            path + " is damaged: its header counts 1 records but the file holds 0");
  EXPECT_EQ(log->state(), State::kBrowse);
  EXPECT_EQ(Bytes(), bytes);
}

}  // namespace
}  // namespace vesmer::factory
