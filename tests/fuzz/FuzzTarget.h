#pragma once

#include <string_view>

// A fuzz target is a function of raw bytes that must neither crash nor leak, whatever the bytes are. Each file defines
// one. Built with libFuzzer (`./dev fuzz`) it is the entry point of a program of its own, guided by coverage; in the
// tests it replays its small corpus under tests/fuzz/corpus/NAME/.

namespace ink::fuzz {

void replayCorpus(std::string_view name, void (*target)(std::string_view input));

}  // namespace ink::fuzz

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
