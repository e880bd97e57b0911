#pragma once

#include <string_view>

/// The keys of the preferences store, which the game and the channel bridge share.
namespace ink::pref {

// The account. The password is reached through Credentials.h only.
inline constexpr std::string_view ACCOUNT_TYPE = "ink_account_type";
inline constexpr std::string_view USER_ID = "ink_user_id";
inline constexpr std::string_view USER_PWD = "ink_user_pwd";
inline constexpr std::string_view LOGIN_ID = "ink_login_id";
inline constexpr std::string_view SNS_ID = "ink_sns_id";
inline constexpr std::string_view USER_CHANNEL = "ink_user_channel";
inline constexpr std::string_view ANTI_ADDICTION = "ink_antiAddiction";

// The chosen server.
inline constexpr std::string_view SER_ID = "ink_ser_id";
inline constexpr std::string_view ORIGINAL_SER_ID = "ink_original_ser_id";
inline constexpr std::string_view SER_NAME = "ink_ser_name";
inline constexpr std::string_view SER_HOST = "ink_ser_host";
inline constexpr std::string_view SER_PORT = "ink_ser_port";
inline constexpr std::string_view SER_WALL = "ink_ser_wall";

// The chosen role.
inline constexpr std::string_view ROLE_ID = "ink_role_id";
inline constexpr std::string_view ROLE_NAME = "ink_role_name";
inline constexpr std::string_view ROLE_LEVEL = "ink_role_level";
inline constexpr std::string_view CREATE_ROLE = "ink_create_role";

/// Whether backing out of a role creation returns to the role kept before it. The kept copy of each server
/// key is stored under the key with "t_" in front (`keepRoleForReturn`).
inline constexpr std::string_view ROLE_STORE_TEMPORARY = "should_ink_role_store_temporary";

// Volumes from 0 to 1; absent means 1.
inline constexpr std::string_view MUSIC_VOLUME = "KMusic";
inline constexpr std::string_view EFFECT_VOLUME = "KEffect";

}  // namespace ink::pref
