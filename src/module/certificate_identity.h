#pragma once

#include <cstdint>
#include <string>

#include "platform/status.h"

namespace vesmer::module {

inline constexpr int32_t kCauseIdentificationFile = 31;

// Who and what a calibration certificate is for, entered once for a card.
struct CertificateIdentity {
  std::string site;
  std::string tag;  // the scale's tag at the site
  std::string customer;
  std::string technician;

  friend bool operator==(const CertificateIdentity&, const CertificateIdentity&) = default;
};

// The identification of every card a certificate was made for, by serial number: one JSON
// object in a file of its own, replaced whole on each change.
class IdentificationFile {
 public:
  explicit IdentificationFile(std::string path) : path_(std::move(path)) {}

  // The identification last remembered for `serial`; empty when none is, or the file is
  // missing.
  platform::Status Load(int32_t serial, CertificateIdentity& identity) const;
  // Remembers `identity` for `serial`, keeping every other card's. A file that cannot be read
  // or holds no object of ours is left as it is and the failure says why.
  platform::Status Remember(int32_t serial, const CertificateIdentity& identity) const;

 private:
  std::string path_;
};

}  // namespace vesmer::module
