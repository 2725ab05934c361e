// The calibration log read from any file: it is refused or read, every stored field can be
// shown, and a record appended to a file that was accepted reads back after the old ones.
#include <cstdlib>
#include <memory>

#include "factory/log_file.h"
#include "scratch_file.h"

namespace {

using namespace vesmer::factory;

void Require(bool condition) {
  if (!condition) std::abort();
}

FieldChanges SampleRecord() {
  FieldChanges values;
  values[0] = 44100123.0;
  values[1] = LogDate{2008, 6, 16};
  values[2] = std::string("Opera");
  values[3] = 1.25;
  values[7] = true;
  return values;
}

void ShowAll(const std::vector<StoredRecord>& records) {
  for (const StoredRecord& record : records) {
    for (size_t f = 0; f < record.fields.size(); ++f) {
      DisplayStoredText(kLogFields[f], record.fields[f]);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const vesmer::fuzz::ScratchFile file("4410.dbf");
  file.Write(data, size);

  const vesmer::platform::Result<std::unique_ptr<LogFile>> log =
      LogFile::Open(file.path(), vesmer::platform::SystemClock());
  if (!log.ok()) {
    Require(!log.status().text().empty());
    return 0;
  }
  const vesmer::platform::Result<std::vector<StoredRecord>> read = log.value()->ReadAll();
  if (!read.ok()) return 0;
  const std::vector<StoredRecord>& before = read.value();
  ShowAll(before);

  const vesmer::platform::Result<int> index = log.value()->Append(SampleRecord());
  if (!index.ok()) return 0;
  const vesmer::platform::Result<std::vector<StoredRecord>> reread = log.value()->ReadAll();
  Require(reread.ok());
  const std::vector<StoredRecord>& after = reread.value();
  Require(index.value() == static_cast<int>(before.size()) && after.size() == before.size() + 1);
  for (size_t i = 0; i < before.size(); ++i) Require(after[i].fields == before[i].fields);
  Require(after.back().fields[2] == "Opera" && after.back().fields[7] == "T");
  return 0;
}
