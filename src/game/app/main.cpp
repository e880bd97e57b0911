/*
 * Parses the command line once, then runs one App after another until a run ends without asking
 * for a restart.
 */
#include <fmt/format.h>

#include "game/app/App.h"
#include "game/app/CommandLine.h"

namespace {

ink::RunRequest runOnce(const ink::AppOptions& options) {
    // The App is destroyed on return, before the loop builds the next.
    ink::App app(options);
    app.start();
    return app.run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto parsed = ink::parseCommandLine(argc, argv);
        if (const int* status = std::get_if<int>(&parsed)) return *status;
        while (runOnce(std::get<ink::AppOptions>(parsed)) == ink::RunRequest::Restart) {
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "inkblade: {}\n", error.what());
        return 1;
    }
}
