#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A fuzz target is a function of raw bytes that must neither crash nor leak, whatever the bytes are. Each file defines
// one. Built with libFuzzer (`./dev fuzz`) it is the entry point of a program of its own, guided by coverage; in the
// tests it replays its small corpus under tests/fuzz/corpus/NAME/.

namespace ink::fuzz {

void replayCorpus(std::string_view name, void (*target)(std::string_view input));

/// Ends the program on an input that breaks a property: libFuzzer keeps that input, and a replay of the corpus fails.
[[noreturn]] inline void broken(const char* property) {
    std::fprintf(stderr, "broken: %s\n", property);
    std::abort();
}

}  // namespace ink::fuzz

/// A property that every input must keep.
#define INK_FUZZ_EXPECT(property)                        \
    do {                                                 \
        if (!(property)) ::ink::fuzz::broken(#property); \
    } while (false)

#ifdef INK_LIBFUZZER
#include <cstddef>
#include <cstdint>
#define INK_FUZZ_ENTRY(Name)                                                            \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        fuzz##Name({reinterpret_cast<const char*>(data), size});                        \
        return 0;                                                                       \
    }
#else
#include <gtest/gtest.h>
#define INK_FUZZ_ENTRY(Name)                          \
    TEST(FuzzCorpus, Name) {                          \
        ::ink::fuzz::replayCorpus(#Name, fuzz##Name); \
    }
#endif

/// INK_FUZZ_TARGET(Name) { ...use input... }
#define INK_FUZZ_TARGET(Name)                       \
    static void fuzz##Name(std::string_view input); \
    INK_FUZZ_ENTRY(Name)                            \
    static void fuzz##Name(std::string_view input)
