/*
 * Percent-encodes text for addresses, joins encoded values into a query and tests whether an
 * address is a web one. The two public encoders share one loop and differ only in the punctuation
 * they let through.
 */
#include "platform/net/Url.h"

#include <algorithm>

#include <fmt/format.h>
#include <strings.h>

namespace ink {
namespace {

// Plain ASCII ranges, so the locale has no say and every byte of a multi-byte UTF-8 character gets
// encoded.
bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string encodeAllBut(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (const char c : text) {
        if (isLetterOrDigit(c) || kept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // Without the cast a byte above 0x7F could format as a negative number; "é" in UTF-8
            // becomes "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

bool hasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

std::string urlEncode(std::string_view text) {
    return encodeAllBut(text, "_.@");
}

std::string urlEncodePath(std::string_view path) {
    return encodeAllBut(path, "_.@/-");
}

std::string urlQuery(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string query;
    for (const auto& [key, value] : fields) {
        if (!query.empty()) query += '&';
        // Keys go in as they stand, so they must already be fit for an address.
        query += fmt::format("{}={}", key, urlEncode(value));
    }
    return query;
}

bool isWebAddress(std::string_view url) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == '\x7f'; };
    return (hasScheme(url, "http://") || hasScheme(url, "https://")) && std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace ink
