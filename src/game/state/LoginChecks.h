#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ink {

/// True while the stored server is incomplete, or a channel with guests has no stored login name.
bool isLoginDataInvalid();
/// True while no account is stored; a channel with guests also needs its password.
bool isUserDataInvalid();

// For a typed value that is not allowed, these raise a tip and give the text that the field should hold instead.
std::optional<std::string> checkLoginIDIsInvalid(std::string_view id);
std::optional<std::string> checkLoginPwdIsInvalid(std::string_view password);
std::optional<std::string> checkRoleNameIsInvalid(std::string_view name);

bool invalidKeyword(std::string_view text);

}  // namespace ink
