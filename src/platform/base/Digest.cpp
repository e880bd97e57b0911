/*
 * Wraps OpenSSL's digests, keyed hash, Base64 and random source for strings of raw bytes. Both
 * hashes fill a buffer of the exact digest size and return it through toHex, and a failing OpenSSL
 * call there or in randomBytes throws.
 */
#include "platform/base/Digest.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace ink {
namespace {

// An empty view may hold a null pointer, so OpenSSL gets a valid pointer to go with the zero
// length.
const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string md5(std::string_view bytes) {
    std::string digest(16, '\0');
    if (!EVP_Digest(input(bytes), bytes.size(), output(digest), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return toHex(digest);
}

std::string hmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(32, '\0');
    if (!HMAC(EVP_sha256(), input(key), static_cast<int>(key.size()), input(bytes), bytes.size(), output(digest),
              nullptr)) {
        throw std::runtime_error("HMAC-SHA-256 is not available");
    }
    return toHex(digest);
}

std::string toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(input(bytes), input(bytes) + bytes.size(), ""));
}

std::string toBase64(std::string_view bytes) {
    // Four characters per started group of three bytes, plus the NUL that EVP_EncodeBlock appends:
    // 4 bytes need 8 + 1. The returned length omits the NUL, so resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(output(text), input(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(output(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no random bytes available");
    return bytes;
}

}  // namespace ink
