/*
 * Takes apart link targets made of a prefix, a colon, a type number and a payload.
 * `ChatLink::parse` splits off the type and keeps the rest; the readers then search that payload
 * without looking at `type`, so the caller must pick the reader that suits it. `reportOfMailLink`
 * works apart from these: it reads comma-separated fields and builds a report request.
 */
#include "game/state/LinkTargets.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/channel/ChannelRecord.h"
#include "platform/base/Strings.h"
#include "platform/net/Url.h"

namespace ink {
namespace {

constexpr int LAST_ITEM_ATTRIBUTE = 16;
constexpr std::string_view MAIL_REPORT_LINK = "1";

std::optional<std::string_view> textAfter(std::string_view text, std::string_view marker) {
    const std::size_t start = text.find(marker);
    if (start == std::string_view::npos) return std::nullopt;
    return text.substr(start + marker.size());
}

std::string_view leadingDigits(std::string_view text) {
    return text.substr(0, text.find_first_not_of("0123456789"));
}

// Refuses a number that does not fit `Integer` instead of cutting it short.
template <typename Integer>
std::optional<Integer> digitsAs(std::string_view text) {
    const auto number = isDigits(text) ? parseInteger(text) : std::nullopt;
    if (!number || !std::in_range<Integer>(*number)) return std::nullopt;
    return static_cast<Integer>(*number);
}

/// The object of a payload, which is JSON with single quotes. Empty when it is malformed.
nlohmann::json objectIn(std::string_view payload) {
    // Starts at the first brace. Without one, `npos` is held to the size, as `substr` throws
    // beyond the end, and the empty text then fails to parse.
    const std::string_view text = payload.substr(std::min(payload.find('{'), payload.size()));
    auto object = nlohmann::json::parse(replaceAll(text, "'", "\""), nullptr, false);
    return object.is_object() ? std::move(object) : nlohmann::json::object();
}

int integerOr(const nlohmann::json& value, int otherwise) {
    return value.is_number() ? floorToInt(value.get<double>()) : otherwise;
}

// Looks up the keys "0" to "16" and skips those that are missing or not numbers, so the result
// runs in rising order of id. On a value that is not an object `find` gives `end()`, and the list
// stays empty.
AttrList attributesOf(const nlohmann::json& properties) {
    AttrList attrs;
    for (int id = 0; id <= LAST_ITEM_ATTRIBUTE; ++id) {
        const auto value = properties.find(std::to_string(id));
        if (value == properties.end() || !value->is_number()) continue;
        AttrEntry& attr = attrs.emplace_back();
        attr.type = static_cast<decltype(attr.type)>(id);
        attr.val = value->get<decltype(attr.val)>();
    }
    return attrs;
}

/// A server's id goes into the report's address as it stands: a letter beyond these (a "&", a "/", a "#") would change
/// what the address asks the championship's host for, so a link that holds one plays nothing.
bool isServerId(std::string_view text) {
    // The parameter is unsigned because `isalnum` is undefined for a negative char.
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
    return !text.empty() && std::ranges::all_of(text, isAllowed);
}

}  // namespace

// For "a:3,7,8" the type is 3 and the payload ",7,8". A number that `LinkType` does not name is
// kept as it is, so a switch over the type must expect others.
std::optional<ChatLink> ChatLink::parse(std::string_view href) {
    const std::string_view body = textAfter(href, ":").value_or("");
    const std::string_view digits = leadingDigits(body);
    const auto type = digitsAs<int>(digits);
    if (!type) return std::nullopt;
    return ChatLink{static_cast<LinkType>(*type), std::string(body.substr(digits.size()))};
}

// The view points into `payload` and must not outlive this link. With the marker "teamId||", the
// payload ",teamId||42,9" gives "42"; an empty field gives nothing.
std::optional<std::string_view> ChatLink::field(std::string_view marker) const {
    const auto rest = textAfter(payload, marker);
    if (!rest || rest->empty() || rest->starts_with(',')) return std::nullopt;
    return rest->substr(0, rest->find(','));
}

std::optional<int> ChatLink::number(std::string_view marker) const {
    return digitsAs<int>(leadingDigits(field(marker).value_or("")));
}

std::optional<int> ChatLink::listedNumber(std::size_t index) const {
    // An empty payload has no separator to drop, and `substr(1)` would throw on it. For ",7,8",
    // index 0 gives 7 and index 1 gives 8.
    if (payload.empty()) return std::nullopt;
    const auto fields = split(std::string_view(payload).substr(1), ',');
    return index < fields.size() ? digitsAs<int>(fields[index]) : std::nullopt;
}

std::optional<LinkedItem> ChatLink::item() const {
    // Not const, since `[]` then adds a null for a missing key, which `integerOr` turns into the
    // default.
    auto object = objectIn(payload);
    if (!object["m_ModelID"].is_number()) return std::nullopt;
    return LinkedItem{.modelId = integerOr(object["m_ModelID"], 0),
                      .quality = integerOr(object["m_Quality"], 0),
                      .level = integerOr(object["m_Level"], 1),
                      .stoneId = integerOr(object["m_stoneID"], NO_STONE),
                      .attrs = attributesOf(object["m_PropertyList"])};
}

std::optional<LinkedName> ChatLink::name() const {
    auto object = objectIn(payload);
    if (!object["name"].is_string()) return std::nullopt;
    return LinkedName{object["name"].get<std::string>(), integerOr(object["quality"], 0)};
}

std::optional<ReportID> ChatLink::report() const {
    // All that follows the marker must be digits, unlike in `number`, which stops at the first
    // other character.
    return digitsAs<ReportID>(textAfter(payload, "sid=").value_or(""));
}

std::optional<std::string> ChatLink::address() const {
    const auto url = textAfter(payload, ",");
    if (!url || !isWebAddress(*url)) return std::nullopt;
    return std::string(*url);
}

std::optional<ReportRequest> reportOfMailLink(std::string_view href) {
    const auto fields = split(textAfter(href, ":").value_or(""), ',');
    // "a:1,345" asks for report 345 alone; "a:1,345,s2" asks for the championship's report 345 on
    // server "s2".
    if (fields.size() < 2 || fields[0] != MAIL_REPORT_LINK) return std::nullopt;
    const auto id = digitsAs<ReportID>(fields[1]);
    if (!id) return std::nullopt;

    ReportRequest request{.id = *id, .showType = ReportShowType::OwnScene};
    if (fields.size() == 2) return request;

    // A further comma would run into the server's id: such a link is not one of a report, and plays nothing.
    const std::string_view server = fields[2];
    if (fields.size() > 3 || !isServerId(server)) return std::nullopt;
    // Without the championship's host the report stays without an address, and its download fails.
    if (g_platform.championHost) {
        request.reportURL =
            fmt::format("{}{}{}&server_id={}", *g_platform.championHost, BATTLE_QUERY_PATH, *id, server);
    }
    request.isChampion = true;
    return request;
}

}  // namespace ink
