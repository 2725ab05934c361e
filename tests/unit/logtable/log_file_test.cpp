#include <gtest/gtest.h>
#include <shapefil.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "factory/log_file.h"
#include "log_test_support.h"

namespace vesmer::factory {
namespace {

using testing::AppendUncounted;
using testing::LogTableTest;
using testing::TempDir;

constexpr size_t kHeaderLength = 32 + 32 * 11 + 1;

// The log at `path`, which the test has just made.
std::unique_ptr<LogFile> OpenedFile(const std::string& path) {
  platform::Result<std::unique_ptr<LogFile>> opened = LogFile::Open(path, platform::SystemClock());
  if (!opened.ok()) throw std::runtime_error(opened.status().text());
  return std::move(opened).value();
}
constexpr size_t kRecordLength = 183;

// Built whole rather than filled in place: g++ 12 at -O2 moved its read of whether an element
// held a value above the zeroing of the array, so the date at times came out empty.
FieldChanges SampleValues() {
  return {{44100123.0, LogDate{2008, 6, 16}, std::string("Opera"), 8401337.0, 507912.0,
           0.0045012345, 0.0512345678, true, false, true, false}};
}

uint32_t HeaderRecordCount(const std::vector<unsigned char>& bytes) {
  return bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<uint32_t>(bytes[7]) << 24;
}

std::string RecordBytes(const std::vector<unsigned char>& bytes, size_t index) {
  const size_t at = kHeaderLength + index * kRecordLength;
  return std::string(bytes.begin() + static_cast<long>(at),
                     bytes.begin() + static_cast<long>(at + kRecordLength));
}

TEST(LogFileCreate, MakesAnEmptyTableWithTheLogsFields) {
  TempDir dir;
  const std::string path = dir.File("4410.dbf");
  ASSERT_EQ(LogFile::Create(path, platform::SystemClock()).text(), "");
  DBFHandle handle = DBFOpen(path.c_str(), "rb");
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(DBFGetRecordCount(handle), 0);
  ASSERT_EQ(DBFGetFieldCount(handle), 11);
  for (int i = 0; i < 11; ++i) {
    char name[12] = {};
    int width = 0, decimals = 0;
    DBFGetFieldInfo(handle, i, name, &width, &decimals);
    SCOPED_TRACE(name);
    EXPECT_EQ(name, kLogFields[i].name);
    EXPECT_EQ(DBFGetNativeFieldType(handle, i), kLogFields[i].type);
    EXPECT_EQ(width, kLogFields[i].width);
    EXPECT_EQ(decimals, kLogFields[i].decimals);
  }
  DBFClose(handle);
  EXPECT_EQ(std::filesystem::file_size(path), kHeaderLength + 1);  // the end-of-file mark
}

TEST(LogFileCreate, RefusesToOverwriteAnExistingFile) {
  LogTableTest table;
  ASSERT_EQ(OpenedFile(table.path)->Append(SampleValues()).status().text(), "");
  const auto before = table.Bytes();
  EXPECT_EQ(LogFile::Create(table.path, platform::SystemClock()).text(),
            table.path + " already exists; it was left as it is");
  EXPECT_EQ(table.Bytes(), before);
}

TEST(LogFileCreate, ReportsAFolderThatIsMissing) {
  TempDir dir;
  const std::string path = dir.File("missing/4410.dbf");
  EXPECT_EQ(LogFile::Create(path, platform::SystemClock()).text(),
            "Cannot create " + path + ": No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(path));
}

class LogFileWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Result<std::unique_ptr<LogFile>> opened =
        LogFile::Open(table.path, platform::SystemClock());
    ASSERT_EQ(opened.status().text(), "");
    file = std::move(opened).value();
  }

  LogTableTest table;
  std::unique_ptr<LogFile> file;
};

TEST_F(LogFileWrite, AppendedRecordIsReadBackFieldForField) {
  const platform::Result<int> index = file->Append(SampleValues());
  ASSERT_EQ(index.status().text(), "");
  EXPECT_EQ(index.value(), 0);
  const std::vector<StoredRecord> records = table.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].deleted);
  const std::array<std::string, 11> expected{"44100123", "20080616",     "Opera",
                                             "8401337.0000000000", "507912.0000000000",
                                             "0.0045012345", "0.0512345678", "T", "F", "T", "F"};
  EXPECT_EQ(records[0].fields, expected);
}

TEST_F(LogFileWrite, FileHoldsTheRecordExactlyAsDbaseLaysItOut) {
  ASSERT_EQ(file->Append(SampleValues()).status().text(), "");
  const auto bytes = table.Bytes();
  EXPECT_EQ(HeaderRecordCount(bytes), 1u);
  EXPECT_EQ(RecordBytes(bytes, 0),
            " "
            "           44100123"
            "20080616"
            "Opera"
            "    8401337.0000000000"
            "     507912.0000000000" +
                std::string(39, ' ') + "0.0045012345" + std::string(39, ' ') +
                "0.0512345678"
                "TFTF");
  EXPECT_EQ(bytes.size(), kHeaderLength + kRecordLength + 1);
  EXPECT_EQ(bytes.back(), 0x1A);
}

TEST_F(LogFileWrite, EmptyFieldsAreBlank) {
  ASSERT_EQ(file->Append(FieldChanges{}).status().text(), "");
  EXPECT_EQ(RecordBytes(table.Bytes(), 0), std::string(kRecordLength, ' '));
  ASSERT_EQ(file->Update(0, SampleValues()).text(), "");
  FieldChanges cleared;
  for (auto& value : cleared) value = FieldValue{};
  ASSERT_EQ(file->Update(0, cleared).text(), "");
  EXPECT_EQ(RecordBytes(table.Bytes(), 0), std::string(kRecordLength, ' '));
}

TEST_F(LogFileWrite, NumbersKeepTheirDecimalPointUnderACommaLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous != nullptr ? previous : "C";
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  const std::string error = file->Append(SampleValues()).status().text();
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_EQ(error, "");
  EXPECT_EQ(table.Records()[0].fields[5], "0.0045012345");
}

TEST_F(LogFileWrite, EveryPostUpdatesTheHeaderCountAndDate) {
  auto bytes = table.Bytes();
  bytes[1] = 80;  // a stale date
  table.WriteBytes(bytes);
  for (uint32_t n = 1; n <= 3; ++n) {
    const platform::Result<int> appended = file->Append(SampleValues());
    ASSERT_EQ(appended.status().text(), "");
    EXPECT_EQ(appended.value(), static_cast<int>(n - 1));
    EXPECT_EQ(HeaderRecordCount(table.Bytes()), n);
  }
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  ::localtime_r(&now, &today);
  bytes = table.Bytes();
  EXPECT_EQ(bytes[1], today.tm_year);
  EXPECT_EQ(bytes[2], today.tm_mon + 1);
  EXPECT_EQ(bytes[3], today.tm_mday);
}

TEST_F(LogFileWrite, UpdateChangesOnlyTheGivenFields) {
  ASSERT_EQ(file->Append(SampleValues()).status().text(), "");
  ASSERT_EQ(file->Append(SampleValues()).status().text(), "");
  FieldChanges change;
  change[2] = std::string("Zed");
  ASSERT_EQ(file->Update(1, change).text(), "");
  const auto records = table.Records();
  EXPECT_EQ(records[0].fields[2], "Opera");
  EXPECT_EQ(records[1].fields[2], "Zed");
  EXPECT_EQ(records[1].fields[0], "44100123");
  EXPECT_EQ(file->Update(2, change).text(), table.path + ": record 3 no longer exists");
}

TEST_F(LogFileWrite, DeletionFlagIsSetAndCleared) {
  ASSERT_EQ(file->Append(SampleValues()).status().text(), "");
  ASSERT_EQ(file->SetDeleted(0, true).text(), "");
  EXPECT_EQ(table.Bytes()[kHeaderLength], '*');
  EXPECT_TRUE(table.Records()[0].deleted);
  ASSERT_EQ(file->SetDeleted(0, false).text(), "");
  EXPECT_FALSE(table.Records()[0].deleted);
}

TEST_F(LogFileWrite, ValueTooWideIsRefusedBeforeAnythingIsWritten) {
  FieldChanges values = SampleValues();
  values[3] = 123456789012.0;
  EXPECT_EQ(file->Append(values).status().text(), "ADC_GAIN: the number does not fit the field");
  values = SampleValues();
  values[2] = std::string("Operator");
  EXPECT_EQ(file->Append(values).status().text(), "OPERATOR: the text does not fit the field");
  EXPECT_EQ(table.Bytes().size(), kHeaderLength + 1);
}

TEST_F(LogFileWrite, CharactersAreStoredInTheAnsiCodePage) {
  FieldChanges values = SampleValues();
  values[2] = std::string("J\xC3\xBCrg");
  ASSERT_EQ(file->Append(values).status().text(), "");
  EXPECT_EQ(RecordBytes(table.Bytes(), 0).substr(28, 5), "J\xFCrg ");
  EXPECT_EQ(table.Records()[0].fields[2], "J\xC3\xBCrg");
  EXPECT_EQ(table.Bytes()[29], 0x57);  // language driver: ANSI
}

// Damage done to a good table with one record, and what opening it then reports.
struct Damage {
  std::string_view name;
  void (*apply)(std::vector<unsigned char>&);
  std::string_view reason;  // after the path
};

void PatchDescriptor(std::vector<unsigned char>& bytes, int field, size_t offset, unsigned char value) {
  bytes[32 + 32 * static_cast<size_t>(field) + offset] = value;
}

// The name of field `field` in its descriptor, padded with NULs.
void RenameDescriptor(std::vector<unsigned char>& bytes, int field, std::string_view name) {
  for (size_t i = 0; i < 11; ++i) {
    PatchDescriptor(bytes, field, i, i < name.size() ? static_cast<unsigned char>(name[i]) : 0);
  }
}

const Damage kDamages[] = {
    {"VersionByte", [](auto& b) { b[0] = 0x8B; },
     " is not the calibration log: dBase version byte 0x8B, expected 0x03"},
    {"CutInsideTheHeader", [](auto& b) { b.resize(20); },
     " is not the calibration log: the file is too short for a dBase header"},
    {"HeaderLengthTooSmall",
     [](auto& b) {
       b[8] = 33;
       b[9] = 0;
     },
     " is not the calibration log: header length 33 leaves no room for its 11 fields"},
    {"RecordLengthShort", [](auto& b) { b[10] = 182; },
     " is not the calibration log: record length 182 but its fields take 183"},
    {"RecordLengthLong", [](auto& b) { b[10] = 184; },
     " is not the calibration log: record length 184 but its fields take 183"},
    {"CutInsideTheDescriptors", [](auto& b) { b.resize(200); },
     " is not the calibration log: the file is too short for its header of 385 bytes"},
    {"FieldType", [](auto& b) { PatchDescriptor(b, 3, 11, 'L'); },
     " is not the calibration log: field ADC_GAIN L(22,0) is not a number, N or F"},
    {"CharactersAsNumber", [](auto& b) { PatchDescriptor(b, 2, 11, 'N'); },
     " is not the calibration log: field OPERATOR N(5,0) is not characters, C"},
    {"DateWidth",
     [](auto& b) {
       PatchDescriptor(b, 1, 16, 6);
       PatchDescriptor(b, 2, 16, 7);
     },
     " is not the calibration log: field DATE D(6,0) is not D(8,0)"},
    {"FieldName", [](auto& b) { RenameDescriptor(b, 2, "XPERATOR"); },
     " is not the calibration log: it has no field OPERATOR"},
    {"FieldTwice", [](auto& b) { RenameDescriptor(b, 10, "adc_g_o"); },
     " is not the calibration log: field adc_g_o appears twice"},
    {"FileShorterThanItsRecords", [](auto& b) { b.resize(b.size() - 2); },
     " is damaged: its header counts 1 records but the file holds 0"},
    {"CountBeyondTheFile", [](auto& b) { b[4] = 3; },
     " is damaged: its header counts 3 records but the file holds 1"},
    // An append would overwrite the second record and hide the third.
    {"TwoRecordsPastTheCount", [](auto& b) { AppendUncounted(b, 2, ' '); },
     " is damaged: its header counts 1 records but the file holds 3"},
    {"DeletedRecordPastTheCount", [](auto& b) { AppendUncounted(b, 1, '*'); },
     " is damaged: its header counts 1 records but the file holds 2"},
    {"LiveRecordPastTheCount", [](auto& b) { AppendUncounted(b, 1, ' '); },
     " is damaged: its header counts 1 records but the file holds 2"},
    // More than one append cut short can leave.
    {"TwoLeftoversPastTheCount", [](auto& b) { AppendUncounted(b, 2, 0x1A); },
     " is damaged: its header counts 1 records but the file holds 3"},
};

class DamagedTable : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedTable, IsRefusedWithTheReason) {
  LogTableTest table;
  ASSERT_EQ(OpenedFile(table.path)->Append(SampleValues()).status().text(), "");
  std::vector<unsigned char> bytes = table.Bytes();
  GetParam().apply(bytes);
  table.WriteBytes(bytes);
  std::string error;
  EXPECT_EQ(testing::OpenLogOrNull(table.path, error, platform::SystemClock()), nullptr);
  EXPECT_EQ(error, table.path + std::string(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedTable, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LogFileOpen, MissingTableIsReported) {
  TempDir dir;
  const std::string path = dir.File("4410.dbf");
  std::string error;
  EXPECT_EQ(testing::OpenLogOrNull(path, error, platform::SystemClock()), nullptr);
  EXPECT_EQ(error, "Cannot open the calibration log " + path + ": No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(LogFileOpen, UnreadableTableIsReported) {
  TempDir dir;
  const std::string path = dir.File("4410.dbf");
  std::filesystem::create_directory(path);
  std::string error;
  EXPECT_EQ(testing::OpenLogOrNull(path, error, platform::SystemClock()), nullptr);
  EXPECT_EQ(error, path + ": read: Is a directory");
}

TEST_F(LogFileWrite, TableDamagedWhileOpenIsNotWritten) {
  auto bytes = table.Bytes();
  bytes[0] = 0x30;
  table.WriteBytes(bytes);
  EXPECT_EQ(file->Append(SampleValues()).status().text(),
            table.path + " is not the calibration log: dBase version byte 0x30, expected 0x03");
  EXPECT_EQ(table.Bytes(), bytes);
}

// The table was sound when the dialog opened it; another program then wrote two records past
// the count: the append is refused and nothing of the file changes.
TEST_F(LogFileWrite, RecordsPastTheCountAreNeverOverwritten) {
  ASSERT_EQ(file->Append(SampleValues()).status().text(), "");
  auto bytes = table.Bytes();
  AppendUncounted(bytes, 2, ' ');
  table.WriteBytes(bytes);
  EXPECT_EQ(file->Append(SampleValues()).status().text(),
            table.path + " is damaged: its header counts 1 records but the file holds 3");
  EXPECT_EQ(file->Update(0, SampleValues()).text(),
            table.path + " is damaged: its header counts 1 records but the file holds 3");
  EXPECT_EQ(table.Bytes(), bytes);
}

// What an append cut short before its record was counted leaves: one record marked as
// unfinished, which the next append takes over.
TEST_F(LogFileWrite, UnfinishedRecordPastTheCountIsTakenOver) {
  ASSERT_EQ(file->Append(SampleValues()).status().text(), "");
  auto bytes = table.Bytes();
  AppendUncounted(bytes, 1, 0x1A);
  table.WriteBytes(bytes);
  EXPECT_EQ(table.Records().size(), 1u);
  const platform::Result<int> appended = file->Append(SampleValues());
  ASSERT_EQ(appended.status().text(), "");
  EXPECT_EQ(appended.value(), 1);
  EXPECT_EQ(HeaderRecordCount(table.Bytes()), 2u);
  EXPECT_EQ(table.Bytes().size(), kHeaderLength + 2 * kRecordLength + 1);
}

TEST_F(LogFileWrite, LeftoverOfAnInterruptedAppendIsOverwritten) {
  ASSERT_EQ(file->Append(SampleValues()).status().text(), "");
  auto bytes = table.Bytes();
  bytes.pop_back();
  bytes.insert(bytes.end(), kRecordLength, 'x');  // written, but never counted
  table.WriteBytes(bytes);
  EXPECT_EQ(table.Records().size(), 1u);
  const platform::Result<int> appended = file->Append(SampleValues());
  ASSERT_EQ(appended.status().text(), "");
  EXPECT_EQ(appended.value(), 1);
  EXPECT_EQ(table.Records().size(), 2u);
  EXPECT_EQ(table.Records()[1].fields[2], "Opera");
}

// What an append cut short leaves once the header counts its record but before the flag that
// finishes it: neither this reader nor one that reads to the end-of-file mark shows it, and the
// next append takes its place.
TEST_F(LogFileWrite, RecordLeftUnfinishedShowsInNoReaderAndTheNextAppendTakesItsPlace) {
  ASSERT_EQ(file->Append(SampleValues()).status().text(), "");
  ASSERT_EQ(file->Append(SampleValues()).status().text(), "");
  auto bytes = table.Bytes();
  bytes[kHeaderLength + kRecordLength] = 0x1A;
  table.WriteBytes(bytes);
  const auto dbfreadRecords = [&] {
    const std::string listing = testing::DbfreadListing(table.path);
    return std::count(listing.begin(), listing.end(), '\n') - 2;
  };
  EXPECT_EQ(table.Records().size(), 1u);
  if (testing::HaveDbfread()) {
    EXPECT_EQ(dbfreadRecords(), 1);
  }

  FieldChanges values = SampleValues();
  values[2] = std::string("Zed");
  const platform::Result<int> appended = file->Append(values);
  ASSERT_EQ(appended.status().text(), "");
  EXPECT_EQ(appended.value(), 1);
  EXPECT_EQ(HeaderRecordCount(table.Bytes()), 2u);
  const auto records = table.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].fields[2], "Zed");
  EXPECT_FALSE(records[1].deleted);
  if (testing::HaveDbfread()) {
    EXPECT_EQ(dbfreadRecords(), 2);
  }
}

}  // namespace
}  // namespace vesmer::factory
