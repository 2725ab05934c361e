#pragma once

#include <string>

#include "settings/address_record.h"

namespace vesmer::settings {

// Looked up in the working directory.
inline constexpr const char* kStationAddressFile = "dtsa.txt";

// Loads the destination address record from a station-address file: line 1 is the address
// type, lines 2 to 61 give body bytes 4 to 63, one integer per line. A body value must be a
// byte, -128 to 255 (-1 and 255 both give FF hex); one outside refuses the whole file, since
// wrapped it would address another place. Lines end at a line feed whatever their length;
// text after a line's number (a carriage return, say) is ignored, and a line with no number
// reads as 0. Reading stops after 60 body lines or at the end of the file; bytes after the
// last line read keep their content.
//
// True when the file was read, whatever its lines hold; false when it cannot be opened or read,
// or is refused, and the record is then left exactly as it was. `problem` receives what the
// operator must hear, naming the file, the line and the byte: why the file was refused, or the
// lines read as 0 for want of a number; it is emptied when there is nothing to say.
bool ReadStationAddressFile(const std::string& path, AddressRecord& record,
                            std::string* problem = nullptr);

}  // namespace vesmer::settings
