#pragma once

#include <string>

#include "game/tables/Edition.h"

namespace ink::sandbox {

/// A text as a game server of that edition words it: each edition's servers speak its language alone.
inline std::string inLanguageOf(Edition edition, const char* chinese, const char* vietnamese) {
    return edition == Edition::Vietnamese ? vietnamese : chinese;
}

/// A text of the world in each edition's words; what a player typed is the same in both.
struct Worded {
    std::string chinese, vietnamese;

    const std::string& in(Edition edition) const { return edition == Edition::Vietnamese ? vietnamese : chinese; }
    bool isEither(const std::string& text) const { return text == chinese || text == vietnamese; }
};

}  // namespace ink::sandbox
