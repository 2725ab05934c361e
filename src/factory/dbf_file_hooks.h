#pragma once

#include <shapefil.h>

#include <string>

#include "platform/status.h"

namespace vesmer::factory {

// shapelib's file access through plain descriptors. shapelib ignores most results of its own
// writes, so every failure is kept with the file; flushing and closing a file opened for
// writing force its data to the disk (fsync).
SAHooks DurableFileHooks();

// The first failure on the table's file since it was opened; success when there was none.
platform::Status FileFailure(DBFHandle handle);

// The last message shapelib reported through the hooks on this thread, taken once.
std::string TakeLibraryMessage();

// Closes the table (shapelib writes its header once more when it changed anything) and
// returns the first failure of the file, closing included.
platform::Status CloseTable(DBFHandle handle);

}  // namespace vesmer::factory
