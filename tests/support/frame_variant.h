#pragma once

#include "settings/connection_settings.h"

namespace vesmer::test_support {

// The three ways a command block reaches the card.
enum class Variant { kModuleFile, kIntegerFile, kRemote };
inline constexpr Variant kVariants[] = {Variant::kModuleFile, Variant::kIntegerFile,
                                        Variant::kRemote};

inline const char* NameOf(Variant variant) {
  switch (variant) {
    case Variant::kModuleFile: return "module file";
    case Variant::kIntegerFile: return "integer file";
    case Variant::kRemote: return "remote";
  }
  return "";
}

// Chooses the variant in the settings; the other settings stay as they are.
inline void SelectVariant(settings::ConnectionSettings& settings, Variant variant) {
  settings.USEN7 = variant == Variant::kIntegerFile;
  settings.RemoteUnit = variant == Variant::kRemote;
}

}  // namespace vesmer::test_support
