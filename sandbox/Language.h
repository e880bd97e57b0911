#pragma once

#include <string>

#include "game/tables/Edition.h"

namespace ink::sandbox {

/// A text as a game server of that edition words it: each edition's servers speak its language alone.
inline std::string inLanguageOf(Edition edition, const char* chinese, const char* vietnamese) {
    return edition == Edition::Vietnamese ? vietnamese : chinese;
}

}  // namespace ink::sandbox
