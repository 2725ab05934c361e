#include <gtest/gtest.h>

#include <memory>

#include "factory/calibration_log.h"
#include "log_test_support.h"

namespace vesmer::factory {
namespace {

using testing::DbfreadListing;

class DbfreadCrossCheck : public ::testing::Test, protected testing::LogTableTest {
 protected:
  void SetUp() override {
    if (!testing::HaveDbfread()) GTEST_SKIP() << "python3 with dbfread not found";
  }
};

TEST_F(DbfreadCrossCheck, AnotherReaderSeesTheSameRecords) {
  std::unique_ptr<LogDataset> log = Open();
  ASSERT_EQ(AppendLogRecord(*log, testing::SampleEntry()).text(), "");
  CalibrationEntry second = testing::SampleEntry();
  second.serialNumber = "";
  second.operatorName = "J\xC3\xBCrgen";
  second.currentGain = "0.0000000001";
  second.y4Test = false;
  ASSERT_EQ(AppendLogRecord(*log, second).text(), "");
  ASSERT_EQ(AppendLogRecord(*log, testing::SampleEntry()).text(), "");
  ASSERT_EQ(log->MoveTo(0).text(), "");
  ASSERT_EQ(log->Delete().text(), "");

  EXPECT_EQ(DbfreadListing(path),
            "SERIAL_NUM:F|DATE:D|OPERATOR:C|ADC_GAIN:F|ADC_OFFSET:F|I_GAIN:F|I_OFFSET:F|"
            "Y4_TEST:L|NONVOL_TES:L|ADC_G_O:L|I_G_O:L\n"
            "None|datetime.date(2008, 6, 16)|'J\xC3\xBCrge'|8401337.0|507912.0|1e-10|"
            "0.0512345678|False|False|True|False\n"
            "44100123.0|datetime.date(2008, 6, 16)|'KLM'|8401337.0|507912.0|0.0045012345|"
            "0.0512345678|True|False|True|False\n"
            "deleted 1\n");
}

TEST_F(DbfreadCrossCheck, AnEmptyNewTableReadsAsEmpty) {
  EXPECT_EQ(DbfreadListing(path),
            "SERIAL_NUM:F|DATE:D|OPERATOR:C|ADC_GAIN:F|ADC_OFFSET:F|I_GAIN:F|I_OFFSET:F|"
            "Y4_TEST:L|NONVOL_TES:L|ADC_G_O:L|I_G_O:L\n"
            "deleted 0\n");
}

TEST_F(DbfreadCrossCheck, TheWidestValuesReadBackWhole) {
  std::unique_ptr<LogDataset> log = Open();
  ASSERT_EQ(AppendLogRecord(*log, testing::ExtremeEntry()).text(), "");
  EXPECT_EQ(DbfreadListing(path),
            "SERIAL_NUM:F|DATE:D|OPERATOR:C|ADC_GAIN:F|ADC_OFFSET:F|I_GAIN:F|I_OFFSET:F|"
            "Y4_TEST:L|NONVOL_TES:L|ADC_G_O:L|I_G_O:L\n"
            "-2147483648.0|datetime.date(2008, 6, 16)|'KLM'|-2147483648.0|2147483647.0|"
            "3.4028234663852886e+38|-3.4028234663852886e+38|True|False|True|False\n"
            "deleted 0\n");
}

TEST(DbfreadFactoryTable, AnotherReaderSeesWhatWasLoggedInAFactorysTable) {
  if (!testing::HaveDbfread()) GTEST_SKIP() << "python3 with dbfread not found";
  testing::TempDir dir;
  const std::string path = dir.File("4410.dbf");
  testing::CreateFactoryTable(path);
  std::string error;
  std::unique_ptr<LogDataset> log = testing::OpenLogOrNull(path, error, platform::SystemClock());
  ASSERT_EQ(error, "");
  ASSERT_EQ(AppendLogRecord(*log, testing::SampleEntry()).text(), "");
  EXPECT_EQ(DbfreadListing(path),
            "DATE:D|Serial_Num:N|REMARK:C|OPERATOR:C|ADC_GAIN:N|ADC_OFFSET:F|I_GAIN:N|I_OFFSET:F|"
            "I_G_O:L|ADC_G_O:L|NONVOL_TES:L|Y4_TEST:L\n"
            "datetime.date(2008, 6, 16)|44100123|''|'KLM'|8401337.0|507912.0|0.004501|"
            "0.0512345678|False|True|False|True\n"
            "deleted 0\n");
}

}  // namespace
}  // namespace vesmer::factory
