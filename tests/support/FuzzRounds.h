#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/base/Numbers.h"

namespace ink::test {

/// A setting of the environment that holds a whole number, or else `usual`.
inline int numberFromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    const std::optional<std::int64_t> number = text ? parseInteger(text) : std::nullopt;
    return number ? static_cast<int>(*number) : usual;
}

/// INK_FUZZ_ROUNDS, which `./dev fuzz` raises, or else `usual`.
inline int fuzzRounds(int usual) {
    return numberFromEnvironment("INK_FUZZ_ROUNDS", usual);
}

/// `./dev fuzz` asked for the long run; `./dev test` makes a short one.
inline bool isLongFuzzRun() {
    return fuzzRounds(0) > 0;
}

}  // namespace ink::test
