/*
 * Replays a target's corpus inside the unit tests, without libFuzzer. The order of the files and
 * the random seed are fixed, so a failing input comes back on the next run.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "tests/fuzz/FuzzTarget.h"

namespace ink::fuzz {

/// Each file of the corpus whole, cut at every byte, and with a few bytes changed at random, always the same way.
void replayCorpus(std::string_view name, void (*target)(std::string_view input)) {
    constexpr int CHANGED_COPIES = 64;
    const Path folder = Path(INK_FUZZ_CORPUS) / name;
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    // A directory is listed in no fixed order, and all files draw from one random sequence.
    std::ranges::sort(files);
    ASSERT_FALSE(files.empty()) << "no corpus in " << folder;

    std::mt19937 random(1);
    for (const Path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string input = readFile(file).value();
        target(input);
        // Up to 1023 bytes the step is 1; a file of 10240 bytes is cut at every 20th.
        const std::size_t step = std::max<std::size_t>(1, input.size() / 512);
        for (std::size_t length = 0; length < input.size(); length += step) target(input.substr(0, length));
        // An empty file has no byte to change, and the % below would divide by zero.
        for (int copy = 0; copy < CHANGED_COPIES && !input.empty(); ++copy) {
            std::string changed = input;
            for (int change = 1 + static_cast<int>(random() % 4); change > 0; --change) {
                changed[random() % changed.size()] = static_cast<char>(random());
            }
            target(changed);
        }
    }
}

}  // namespace ink::fuzz
