#pragma once

#include <string>
#include <string_view>

namespace ink {

/// 32 lowercase hexadecimal digits.
std::string md5(std::string_view bytes);
/// 64 lowercase hexadecimal digits.
std::string hmacSha256(std::string_view key, std::string_view bytes);

std::string toHex(std::string_view bytes);
std::string toBase64(std::string_view bytes);

/// Bytes that are fit for keys.
std::string randomBytes(std::size_t count);

}  // namespace ink
