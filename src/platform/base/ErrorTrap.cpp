/*
 * Keeps a per-thread chain of the running trap scopes, linked through the stack objects
 * themselves, and turns a caught exception into log entries that list that chain from the
 * innermost scope outwards.
 */
#include "platform/base/ErrorTrap.h"

#include <exception>
#include <string>

#include "platform/base/Log.h"

namespace ink {
namespace {

thread_local const TrapScope* innermost = nullptr;
std::function<void(std::string_view)> errorObserver;

std::string currentMessage() {
    try {
        // Rethrows the exception being handled to learn its type; with none active this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

TrapScope::TrapScope(std::string_view what) : what(what), outer(innermost) {
    innermost = this;
}

TrapScope::~TrapScope() {
    // Correct only because scopes end in the reverse order of their start.
    innermost = outer;
}

void reportTrappedError() {
    const std::string error = currentMessage();
    std::string trace;
    for (const TrapScope* scope = innermost; scope; scope = scope->outer) {
        trace += fmt::format("\n    in {}", scope->what);
    }
    // Four entries: a rule, the error and a line break, the traps that it passed, a rule.
    const std::string rule(40, '-');
    logError("{}", rule);
    logError("SCRIPT ERROR: {}\n", error);
    // Drops the line break that leads the first "in" line.
    logError("{}", trace.empty() ? trace : trace.substr(1));
    logError("{}", rule);
    if (errorObserver) errorObserver(error + trace);
}

void observeTrappedErrors(std::function<void(std::string_view)> observer) {
    errorObserver = std::move(observer);
}

}  // namespace ink
