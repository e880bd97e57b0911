#pragma once

#include <cstdlib>

namespace ink::test {

/// INK_FUZZ_ROUNDS, which `./dev fuzz` raises, or else `usual`.
inline int fuzzRounds(int usual) {
    const char* asked = std::getenv("INK_FUZZ_ROUNDS");
    return asked ? std::atoi(asked) : usual;
}

/// `./dev fuzz` asked for the long run; `./dev test` makes a short one.
inline bool isLongFuzzRun() {
    return fuzzRounds(0) > 0;
}

}  // namespace ink::test
