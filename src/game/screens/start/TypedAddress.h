#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The rules for the addresses and ports that a tester types.
namespace ink {

/// Four numbers up to 255, the first not 0, written plainly; nothing for any other text. One final dot is let pass.
std::optional<std::string> plainIPAddress(std::string_view text);
bool isPort(std::string_view text);

/// The first four digits in a row; empty when the path has none.
std::string portOfBattlePath(const std::string& path);
/// Puts the port between the path's first colon and its last slash. A path without them stays as it is.
std::string withBattlePort(const std::string& path, std::string_view port);

}  // namespace ink
