#pragma once

#include <variant>

#include "game/app/App.h"

namespace ink {

/// The options to run with, or the status to exit with once the help or the mistake has been printed.
std::variant<AppOptions, int> parseCommandLine(int argc, const char* const* argv);

}  // namespace ink
