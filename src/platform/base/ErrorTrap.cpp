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
    innermost = outer;
}

void reportTrappedError() {
    std::string message = currentMessage();
    for (const TrapScope* scope = innermost; scope; scope = scope->outer) {
        message += fmt::format("\n    in {}", scope->what);
    }
    const std::string rule(40, '-');
    logError("{}", rule);
    logError("ERROR: {}", message);
    logError("{}", rule);
    if (errorObserver) errorObserver(message);
}

void observeTrappedErrors(std::function<void(std::string_view)> observer) {
    errorObserver = std::move(observer);
}

}  // namespace ink
