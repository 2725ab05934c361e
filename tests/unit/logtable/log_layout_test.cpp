#include <gtest/gtest.h>
#include <shapefil.h>

#include <fstream>
#include <memory>

#include "factory/calibration_log.h"
#include "log_test_support.h"

namespace vesmer::factory {
namespace {

using testing::ReadRecords;
using testing::TempDir;

class FactoryTable : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::CreateFactoryTable(path);
    std::string error;
    log = testing::OpenLogOrNull(path, error, platform::SystemClock());
    ASSERT_EQ(error, "");
  }

  TempDir dir;
  const std::string path = dir.File("4410.dbf");
  std::unique_ptr<LogDataset> log;
};

TEST_F(FactoryTable, OpensAndLogsEachValueInItsFieldAsTheTableSizesIt) {
  ASSERT_EQ(AppendLogRecord(*log, testing::SampleEntry()).text(), "");
  const std::vector<StoredRecord> records = ReadRecords(path);
  ASSERT_EQ(records.size(), 1u);
  const std::array<std::string, kLogFieldCount> expected{
      "44100123",       "20080616", "KLM", "8401337.00", "507912", "0.004501",
      "0.051234567800", "T",        "F",   "T",          "F"};
  EXPECT_EQ(records[0].fields, expected);
  EXPECT_EQ(log->Text(0, 1), "2008-06-16");
  EXPECT_EQ(log->Text(0, 3), "8401337");

  // The table's own field stays blank.
  DBFHandle handle = DBFOpen(path.c_str(), "rb");
  ASSERT_NE(handle, nullptr);
  EXPECT_TRUE(DBFIsAttributeNULL(handle, 0, DBFGetFieldIndex(handle, "REMARK")));
  DBFClose(handle);
}

TEST_F(FactoryTable, ValueThatDoesNotFitIsRefusedNamingTheFieldAndNothingIsPosted) {
  CalibrationEntry entry = testing::SampleEntry();
  entry.adcGain = "100000000";
  EXPECT_EQ(AppendLogRecord(*log, entry).text(),
            "ADC_GAIN: 100000000 does not fit in 10 characters with 2 decimals");
  EXPECT_EQ(log->RowCount(), 0);
  EXPECT_EQ(log->state(), LogDataset::State::kBrowse);
  EXPECT_TRUE(ReadRecords(path).empty());
}

TEST_F(FactoryTable, OperatorIsKeptToTheTablesWidth) {
  EXPECT_EQ(log->layout().fields[2].width, 8);
  CalibrationEntry entry = testing::SampleEntry();
  entry.operatorName = "Operators";
  ASSERT_EQ(AppendLogRecord(*log, entry).text(), "");
  EXPECT_EQ(ReadRecords(path).at(0).fields[2], "Operator");
}

// The table is replaced by a narrower one while the dialog has it open: the value that fitted
// the old one is refused at the post, and the new table keeps nothing of the record.
TEST(LogLayout, ValuesAreCheckedAgainstTheTableAsItIsWhenPosted) {
  testing::LogTableTest table;
  std::unique_ptr<LogDataset> log = table.Open();
  CalibrationEntry entry = testing::SampleEntry();
  entry.adcGain = "100000000";
  ASSERT_EQ(log->Insert().text(), "");
  ASSERT_EQ(log->SetField("ADC_GAIN", entry.adcGain).text(), "");
  const std::string narrow = table.dir.File("narrow.dbf");
  testing::CreateFactoryTable(narrow);
  {
    std::ifstream in(narrow, std::ios::binary);
    std::ofstream(table.path, std::ios::binary | std::ios::trunc) << in.rdbuf();
  }
  EXPECT_EQ(log->Post().text(), "ADC_GAIN: the number does not fit the field");
  log->Cancel();
  EXPECT_TRUE(ReadRecords(table.path).empty());
}

TEST(LogLayout, TheTableLogInitMakesHoldsEveryValueTheCardReports) {
  testing::LogTableTest table;
  std::unique_ptr<LogDataset> log = table.Open();
  const CalibrationEntry entry = testing::ExtremeEntry();
  ASSERT_EQ(AppendLogRecord(*log, entry).text(), "");
  const StoredRecord record = ReadRecords(table.path).at(0);
  EXPECT_EQ(record.fields[0], "-2147483648");
  EXPECT_EQ(record.fields[3], "-2147483648.0000000000");
  EXPECT_EQ(record.fields[4], "2147483647.0000000000");
  EXPECT_EQ(record.fields[5], entry.currentGain);
  EXPECT_EQ(record.fields[6], entry.currentOffset);
}

}  // namespace
}  // namespace vesmer::factory
