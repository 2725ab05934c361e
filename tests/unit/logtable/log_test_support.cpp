#include "log_test_support.h"

#include <gtest/gtest.h>
#include <shapefil.h>
#include <stdlib.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace vesmer::factory::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "vesmer-log-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

LogTableTest::LogTableTest() {
  const platform::Status created = LogFile::Create(path, platform::SystemClock());
  if (!created.ok()) throw std::runtime_error(created.text());
}

std::unique_ptr<LogDataset> OpenLogOrNull(const std::string& path, std::string& error,
                                          platform::Clock& clock) {
  platform::Result<std::unique_ptr<LogDataset>> log = OpenLog(path, clock);
  error = log.status().text();
  return log.ok() ? std::move(log).value() : nullptr;
}

std::unique_ptr<LogDataset> LogTableTest::Open() const {
  std::string error;
  std::unique_ptr<LogDataset> log = OpenLogOrNull(path, error, platform::SystemClock());
  EXPECT_EQ(error, "");
  return log;
}

std::vector<StoredRecord> LogTableTest::Records() const { return ReadRecords(path); }

void AppendUncounted(std::vector<unsigned char>& bytes, int copies, unsigned char flag) {
  constexpr size_t kHeaderLength = 32 + 32 * kLogFieldCount + 1;
  const size_t recordLength = bytes[10] | bytes[11] << 8;
  bytes.pop_back();
  const std::vector<unsigned char> record(
      bytes.begin() + kHeaderLength, bytes.begin() + static_cast<long>(kHeaderLength + recordLength));
  for (int i = 0; i < copies; ++i) {
    bytes.insert(bytes.end(), record.begin(), record.end());
    bytes[bytes.size() - recordLength] = flag;
  }
  bytes.push_back(0x1A);
}

std::vector<StoredRecord> ReadRecords(const std::string& path) {
  platform::Result<std::unique_ptr<LogFile>> file = LogFile::Open(path, platform::SystemClock());
  EXPECT_EQ(file.status().text(), "");
  if (!file.ok()) return {};
  platform::Result<std::vector<StoredRecord>> records = file.value()->ReadAll();
  EXPECT_EQ(records.status().text(), "");
  return records.ok() ? std::move(records).value() : std::vector<StoredRecord>{};
}

std::vector<unsigned char> LogTableTest::Bytes() const {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void LogTableTest::WriteBytes(const std::vector<unsigned char>& bytes) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

CalibrationEntry SampleEntry() {
  CalibrationEntry entry;
  entry.serialNumber = "44100123";
  entry.operatorName = "KLM";
  entry.adcGain = "8401337";
  entry.adcOffset = "507912";
  entry.currentGain = "0.0045012345";
  entry.currentOffset = "0.0512345678";
  entry.date = {2008, 6, 16};
  entry.y4Test = true;
  entry.nonVolatileTest = false;
  entry.adcGainOffset = true;
  entry.currentGainOffset = false;
  return entry;
}

CalibrationEntry ExtremeEntry() {
  CalibrationEntry entry = SampleEntry();
  entry.serialNumber = "-2147483648";
  entry.adcGain = "-2147483648";
  entry.adcOffset = "2147483647";
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%3.10f", std::numeric_limits<float>::max());
  entry.currentGain = text.data();
  std::snprintf(text.data(), text.size(), "%3.10f", -std::numeric_limits<float>::max());
  entry.currentOffset = text.data();
  return entry;
}

void CreateFactoryTable(const std::string& path) {
  struct Field {
    const char* name;
    char type;
    int width;
    int decimals;
  };
  const Field fields[] = {
      {"DATE", 'D', 8, 0},     {"Serial_Num", 'N', 10, 0}, {"REMARK", 'C', 20, 0},
      {"OPERATOR", 'C', 8, 0}, {"ADC_GAIN", 'N', 10, 2},   {"ADC_OFFSET", 'F', 8, 0},
      {"I_GAIN", 'N', 8, 6},   {"I_OFFSET", 'F', 20, 12},  {"I_G_O", 'L', 1, 0},
      {"ADC_G_O", 'L', 1, 0},  {"NONVOL_TES", 'L', 1, 0},  {"Y4_TEST", 'L', 1, 0},
  };
  DBFHandle handle = DBFCreate(path.c_str());
  if (handle == nullptr) throw std::runtime_error("cannot create " + path);
  for (const Field& field : fields) {
    if (DBFAddNativeFieldType(handle, field.name, field.type, field.width, field.decimals) < 0) {
      DBFClose(handle);
      throw std::runtime_error(std::string("cannot add ") + field.name);
    }
  }
  DBFClose(handle);
}

bool HaveDbfread() { return !std::string(VESMER_DBF_PYTHON).empty(); }

std::string DbfreadListing(const std::string& path) {
  const std::string command = std::string(VESMER_DBF_PYTHON) + " " + VESMER_DBFREAD_SCRIPT +
                              " '" + path + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string output;
  std::array<char, 512> chunk{};
  while (pipe && std::fgets(chunk.data(), chunk.size(), pipe.get()) != nullptr) output += chunk.data();
  return output;
}

}  // namespace vesmer::factory::testing
