/*
 * Checks and rewrites typed addresses by plain text scanning, with no lookup or connection.
 * Addresses and ports share one bounded number parser.
 */
#include "game/screens/start/TypedAddress.h"

#include <vector>

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

// The digit test comes first because a signed number such as -1 would otherwise pass the upper
// bound.
std::optional<std::int64_t> numberUpTo(std::int64_t highest, std::string_view text) {
    const auto number = isDigits(text) ? parseInteger(text) : std::nullopt;
    return number && *number <= highest ? number : std::nullopt;
}

}  // namespace

std::optional<std::string> plainIPAddress(std::string_view text) {
    if (text.ends_with('.')) text.remove_suffix(1);
    std::vector<std::int64_t> numbers;
    for (const std::string_view piece : split(text, '.')) {
        const auto number = numberUpTo(255, piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() != 4 || numbers.front() == 0) return std::nullopt;
    return fmt::format("{}", fmt::join(numbers, "."));
}

bool isPort(std::string_view text) {
    // An empty optional compares below 0, so text that is no number fails along with 0 itself;
    // 65535 passes and 65536 does not.
    return numberUpTo(65535, text) > 0;
}

std::string portOfBattlePath(const std::string& path) {
    constexpr std::size_t DIGITS = 4;
    for (std::size_t start = 0; start + DIGITS <= path.size(); ++start) {
        if (std::string run = path.substr(start, DIGITS); isDigits(run)) return run;
    }
    return {};
}

std::string withBattlePort(const std::string& path, std::string_view port) {
    const std::size_t colon = path.find(':');
    const std::size_t slash = path.rfind('/');
    // A missing colon is npos, above any slash position, so this test covers it too. With port
    // 5678, a:1234/b becomes a:5678/b.
    if (slash == std::string::npos || slash < colon) return path;
    return fmt::format("{}:{}{}", path.substr(0, colon), port, path.substr(slash));
}

}  // namespace ink
