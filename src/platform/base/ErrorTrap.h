#pragma once

#include <functional>
#include <string_view>

namespace ink {

/// Logs the exception being handled, with the traps that it happened inside.
void reportTrappedError();

/// One level of the call trace that an error line shows.
class TrapScope {
public:
    explicit TrapScope(std::string_view what);
    TrapScope(const TrapScope&) = delete;
    TrapScope& operator=(const TrapScope&) = delete;
    ~TrapScope();

private:
    friend void reportTrappedError();

    std::string_view what;
    const TrapScope* outer;
};

/// Runs one entry into the game logic. An exception is logged and abandons this call only; the result is then false.
template <typename Call>
bool trap(std::string_view what, Call&& call) {
    const TrapScope scope(what);
    try {
        call();
        return true;
    } catch (...) {
        reportTrappedError();
        return false;
    }
}

/// Hands each trapped error's message to `observer` too; an empty function ends that.
void observeTrappedErrors(std::function<void(std::string_view message)> observer);

}  // namespace ink
