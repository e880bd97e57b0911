/*
 * Checks command lines by parsing them in the test's own process, and runs the built program once
 * to see how it ends on faulty settings. The parser gives either the options or an int, and each
 * test states which of the two it expects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "game/app/CommandLine.h"
#include "platform/base/Files.h"

namespace ink::test {
namespace {

std::variant<AppOptions, int> parse(std::vector<const char*> arguments) {
    // The program's name takes the first place, as it does in main's argv.
    arguments.insert(arguments.begin(), "inkblade");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsEveryOption) {
    const auto options = std::get<AppOptions>(
        parse({"--settings", "s.json", "--data-dir", "d", "--channel", "20006", "--window", "1280x720"}));
    EXPECT_EQ(options.settingsFile, "s.json");
    EXPECT_EQ(options.dataFolder, "d");
    EXPECT_EQ(options.channel, 20006);
    EXPECT_EQ(options.display.window, Size(1280, 720));
    EXPECT_FALSE(std::get<AppOptions>(parse({})).channel);
}

TEST(CommandLine, RefusesMistakes) {
    const std::vector<const char*> cases[] = {
        {"--window", "960"}, {"--window", "0x640"}, {"--window", "960x640x2"}, {"--channel", "vi"}, {"--unknown"}};
    for (const auto& arguments : cases)
        EXPECT_THAT(parse(arguments), testing::VariantWith<int>(testing::Ne(0))) << arguments.back();
}

TEST(CommandLine, TheProgramExitsWithOneLineForFaultySettings) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "settings.json";
    writeFile(file, R"({"channel": 1})");
    // The program is looked for beside the test's own executable, so both must be built into one
    // folder.
    const Path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("inkblade");
    // execl returns only when it fails; the child then does not exit by itself, and the test
    // fails.
    EXPECT_EXIT(execl(program.c_str(), "inkblade", "--settings", file.c_str(), nullptr), testing::ExitedWithCode(1),
                "^inkblade: the setting \"loginSalt\" is missing\n$");
}

}  // namespace
}  // namespace ink::test
