/*
 * Turns the command line into one Options value, sets up a single sandbox from it and then polls
 * that sandbox without end. Parsing finishes before anything is created, so a wrong option leaves
 * no folder or log behind. An exception from the setup or from the polling ends the program
 * through the handler of main.
 */
#include <algorithm>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "sandbox/GangWars.h"
#include "sandbox/Gangs.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Townsfolk.h"
#include "sandbox/Updates.h"

namespace {

constexpr std::chrono::milliseconds IDLE_WAIT{5};

struct Options {
    bool veteran = false, gangless = false, fortless = false, unverified = false;
    // Empty when the option isn't given, which differs from zero seconds ago.
    std::optional<double> leftGangAgo;
    ink::sandbox::UpdateOffer update;
};

// Leaves only by an exception, as the polling loop has no exit.
[[noreturn]] void serve(const ink::Path& folder, const Options& options) {
    // The folder has to exist before the log file and the settings are written into it.
    std::filesystem::create_directories(folder);
    ink::setLogFile(folder / "sandbox.log");

    ink::sandbox::Sandbox sandbox;
    if (options.veteran) sandbox.playerKind = ink::sandbox::RoleKind::Veteran;
    // The flags name what is missing, so they are turned round here: without them the veteran has
    // a gang and its stronghold.
    sandbox.veteranInGang = !options.gangless;
    sandbox.rolesUnverified = options.unverified;
    sandbox.tellsFirstLogins = true;
    sandbox.state<ink::sandbox::VeteranLeaving>().secondsAgo = options.leftGangAgo;
    sandbox.state<ink::sandbox::StrongholdStart>().veteranHoldsIt = !options.fortless;
    sandbox.state<ink::sandbox::Townsfolk>().players = ink::sandbox::Townsfolk::cast();
    sandbox.state<ink::sandbox::UpdateOffer>() = options.update;
    // Written once the options have been applied, and before the first poll.
    sandbox.writeSettings(folder / "settings.json");
    fmt::print(stderr, "sandbox: game port {}, web {}\n", sandbox.gamePort(), sandbox.web.address());
    while (true) sandbox.poll(IDLE_WAIT);
}

}  // namespace

// The try block spans the whole function, so errors in building the options are caught as well as
// those from serve.
int main(int argc, char** argv) try {
    CLI::App program("Stands in for Inkblade's servers on the loopback interface, until it is stopped.");
    std::string folder;
    Options options;
    program.add_option("--dir", folder, "Where to write settings.json for the client")->required();
    program.add_flag("--veteran", options.veteran, "Play a role that has every function open");
    // Kept so that the next option can demand this flag; CLI11 then rejects --left-gang-ago when
    // --gangless is absent.
    CLI::Option* gangless =
        program.add_flag("--gangless", options.gangless,
                         "The veteran belongs to no gang and may found one at once, unless he left it lately");
    program
        .add_option("--left-gang-ago", options.leftGangAgo,
                    "With --gangless: the seconds since the veteran left his gang; for a day after it he may not join "
                    "or found one")
        ->needs(gangless)
        ->check(CLI::NonNegativeNumber);
    program.add_flag("--fortless", options.fortless,
                     "The veteran's gang holds no stronghold yet and may fight the wrest war for it");
    program.add_flag("--unverified", options.unverified,
                     "The role is under the play-time rules until the player gives a real name and an identity number");
    // Builds the check for both version options, with a name of its own for each. CLI11 takes an
    // empty string as a pass and any other text as the error to show.
    const auto version = [](std::string_view name) {
        return CLI::Validator(
            [](std::string& text) -> std::string {
                const auto parts = ink::split(text, '.');
                const bool isVersion =
                    parts.size() >= 3 && parts.size() <= 4 &&
                    std::ranges::all_of(parts, [](std::string_view part) { return ink::isDigits(part); });
                return isVersion ? "" : "three or four numbers joined by points";
            },
            "VERSION", std::string(name));
    };
    program
        .add_option("--offer-update", options.update.scriptVersion,
                    "The update service offers this script version, four numbers joined by points, with a package")
        ->check(version("script version"));
    program
        .add_option("--offer-app", options.update.bundleVersion,
                    "The update service offers this app version, which the player is sent to the store for")
        ->check(version("app version"));
    // On a bad option, or when help is asked for, this macro prints the message and returns from
    // main, so serve sees only options that passed their checks.
    CLI11_PARSE(program, argc, argv);
    serve(folder, options);
} catch (const std::exception& error) {
    fmt::print(stderr, "inkblade-sandbox: {}\n", error.what());
    return 1;
}
