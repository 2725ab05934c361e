#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "factory/calibration_log.h"
#include "factory/log_dataset.h"
#include "factory/log_file.h"

namespace vesmer::factory::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The opened log, or nullptr with the refusal's text in `error` (empty on success).
std::unique_ptr<LogDataset> OpenLogOrNull(const std::string& path, std::string& error,
                                          platform::Clock& clock);

// A temporary folder holding an empty calibration log.
class LogTableTest {
 public:
  LogTableTest();

  std::unique_ptr<LogDataset> Open() const;
  // Every record of the file, deleted ones included.
  std::vector<StoredRecord> Records() const;
  std::vector<unsigned char> Bytes() const;
  void WriteBytes(const std::vector<unsigned char>& bytes) const;

  TempDir dir;
  const std::string path = dir.File("4410.dbf");
};

// The bytes of a table that counts one record, with that record `copies` more times past the
// count, each with the deletion flag `flag`, and the end-of-file mark after them: what a
// program that appends without counting leaves.
void AppendUncounted(std::vector<unsigned char>& bytes, int copies, unsigned char flag);

// Every record of the table at `path`, deleted ones included.
std::vector<StoredRecord> ReadRecords(const std::string& path);

// A complete run's entry: every field filled.
CalibrationEntry SampleEntry();

// The extremes the card can report: 32-bit serial number and converter counts, and the
// current gain and offset as the dialog shows the largest floats ("%3.10f").
CalibrationEntry ExtremeEntry();

// A log table as a factory's own tools made it: the eleven fields by name in another order,
// in lower case as well, sized otherwise, N as well as F, with a field of its own (REMARK).
// ADC_GAIN is N(10,2), so 100000000 does not fit it.
void CreateFactoryTable(const std::string& path);

// Whether a Python with the independent dBase reader dbfread was found at build time.
bool HaveDbfread();
// What that reader prints for the table: the fields, one line per live record, the number of
// deleted records; or Python's complaint.
std::string DbfreadListing(const std::string& path);

}  // namespace vesmer::factory::testing
