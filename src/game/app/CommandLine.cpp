/*
 * Turns the program's arguments into the options for a run, or into an exit status when there is
 * nothing to run. CLI11 writes each value through a reference to a local or to the options, so the
 * defaults are set before the parse.
 */
#include "game/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/shell/Folders.h"

namespace ink {
namespace {

constexpr std::int64_t SMALLEST_SIDE = 120;
constexpr std::int64_t LARGEST_SIDE = 16384;

Size parseWindowSize(std::string_view text) {
    const auto sides = split(text, 'x');
    const auto side = [&](std::size_t index) {
        // Anything but two parts, or a part that is no integer, becomes 0 and so fails the range
        // check: 960x640 passes, while 960 and 960x100 are refused. Both limits are themselves
        // allowed.
        const std::int64_t pixels = sides.size() == 2 ? parseInteger(sides[index]).value_or(0) : 0;
        if (pixels < SMALLEST_SIDE || pixels > LARGEST_SIDE) {
            throw CLI::ValidationError("--window", "expected a size such as 960x640");
        }
        return pixels;
    };
    return {side(0), side(1)};
}

}  // namespace

std::variant<AppOptions, int> parseCommandLine(int argc, const char* const* argv) {
    std::string settingsFile = appPackageFolder() / "settings.json";
    std::string dataFolder = defaultLibraryPath();
    AppOptions options;

    CLI::App program("Inkblade, a martial-arts role-playing game.", "inkblade");
    program.add_option("--settings", settingsFile, "The hosts and secrets of the deployment")->type_name("FILE");
    program.add_option("--data-dir", dataFolder, "Where preferences, log and cache are kept")->type_name("DIR");
    program.add_option("--channel", options.channel, "The distribution channel")->type_name("ID");
    const auto setWindow = [&](const std::string& size) { options.display.window = parseWindowSize(size); };
    program.add_option_function<std::string>("--window", setWindow, "The window's size")->type_name("960x640");
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as an exception; exit prints the text and gives 0
        // for it, an error code otherwise.
        return program.exit(error);
    }
    options.settingsFile = settingsFile;
    options.dataFolder = dataFolder;
    return options;
}

}  // namespace ink
