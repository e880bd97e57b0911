#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "sandbox/GangWars.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Townsfolk.h"

namespace {

constexpr std::chrono::milliseconds IDLE_WAIT{5};

[[noreturn]] void serve(const ink::Path& folder, bool veteran, bool gangless, bool fortless) {
    std::filesystem::create_directories(folder);
    ink::setLogFile(folder / "sandbox.log");

    ink::sandbox::Sandbox sandbox;
    if (veteran) sandbox.playerKind = ink::sandbox::RoleKind::Veteran;
    sandbox.veteranInGang = !gangless;
    sandbox.state<ink::sandbox::StrongholdStart>().veteranHoldsIt = !fortless;
    sandbox.state<ink::sandbox::Townsfolk>().players = ink::sandbox::Townsfolk::cast();
    sandbox.writeSettings(folder / "settings.json");
    fmt::print(stderr, "sandbox: game port {}, web {}\n", sandbox.gamePort(), sandbox.web.address());
    while (true) sandbox.poll(IDLE_WAIT);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App program("Stands in for Inkblade's servers on the loopback interface, until it is stopped.");
    std::string folder;
    bool veteran = false, gangless = false, fortless = false;
    program.add_option("--dir", folder, "Where to write settings.json for the client")->required();
    program.add_flag("--veteran", veteran, "Play a role that has every function open");
    program.add_flag("--gangless", gangless, "The veteran belongs to no gang and may found one at once");
    program.add_flag("--fortless", fortless,
                     "The veteran's gang holds no stronghold yet and may fight the wrest war for it");
    CLI11_PARSE(program, argc, argv);
    serve(folder, veteran, gangless, fortless);
} catch (const std::exception& error) {
    fmt::print(stderr, "inkblade-sandbox: {}\n", error.what());
    return 1;
}
