/*
 * Builds the chat's markup: escaped text, coloured runs and event links whose bodies carry a type
 * and its data. Plain text is escaped once, on becoming a Markup; the composing functions then
 * wrap finished pieces in tags through Markup::trusted, which escapes nothing again. Names in a
 * link's payload are encoded twice, by payloadText for JSON and by eventLink for the attribute,
 * and a reader undoes these in reverse order.
 */
#include "game/state/ChatMarkup.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/itemAttributes.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

namespace ink {
namespace {

/// Readers turn each single quote of a payload into a double one and parse it as JSON, so a text may hold neither.
/// JSON holds only whole characters, so a broken one is replaced, as it is when shown.
std::string payloadText(std::string_view text) {
    std::string escaped;
    for (const char character : toUtf8(toCodePoints(text))) {
        // Without the cast, a platform with signed char would see the bytes of a multi-byte
        // character as negative, thus below the space, and escape them one by one.
        const auto byte = static_cast<unsigned char>(character);
        if (byte < ' ' || byte == '\'' || byte == '"' || byte == '\\') {
            escaped += fmt::format("\\u{:04x}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

// Doubled braces are fmt's way to write one literal brace. Values are written with six decimals,
// 1.5 as 1.500000, and an item without attributes gets an empty property object.
std::string itemPayload(const LinkedItem& item) {
    std::vector<std::string> properties;
    for (const AttrEntry& attr : item.attrs) properties.push_back(fmt::format("'{}':{:f}", attr.type, attr.val));
    return fmt::format("{{'m_stoneID':{},'m_PropertyList':{{{}}},'m_ModelID':{},'m_Level':{},'m_Quality':{}}}",
                       item.stoneId, fmt::join(properties, ","), item.modelId, item.level, item.quality);
}

/// What a reader shows of markup: its text, without the tags and with the entities read.
std::string shownText(std::string_view markup) {
    static const std::pair<std::string_view, std::string_view> ENTITIES[]{
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#13;", "\r"}};
    std::string shown;
    for (std::size_t at = 0; at < markup.size();) {
        if (markup[at] == '<') {
            const std::size_t end = markup.find('>', at);
            // A tag that is never closed swallows the rest of the text.
            at = end == std::string_view::npos ? markup.size() : end + 1;
            continue;
        }
        // Each entity is read once and stepped over whole, so "&amp;lt;" yields "&lt;" and not
        // "<". An ampersand that starts none of the listed entities is copied as it is.
        const auto entity =
            std::ranges::find_if(ENTITIES, [&](const auto& pair) { return markup.substr(at).starts_with(pair.first); });
        if (entity != std::end(ENTITIES)) {
            shown += entity->second;
            at += entity->first.size();
        } else {
            shown += markup[at++];
        }
    }
    return shown;
}

}  // namespace

// The spacing is worked out on the shown texts, because tags and entities would hide which
// characters really meet at a joint. The pieces themselves are joined with their markup intact.
Markup joinMarkup(const std::vector<Markup>& pieces) {
    std::vector<std::string> shown;
    shown.reserve(pieces.size());
    for (const Markup& piece : pieces) shown.push_back(shownText(piece.str()));
    std::vector<std::string> spaced = shown;
    spaceWords(spaced);
    Markup joined;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        joined += pieces[index];
        // A copy that grew marks a joint that needs a space; it is added after the piece, outside
        // the piece's tags.
        if (spaced[index].size() > shown[index].size()) joined += Markup(" ");
    }
    return joined;
}

// Converts implicitly, so a plain string passed where a Markup is expected is escaped on the way.
// The ampersand is among the escaped characters, so a typed "&lt;" is shown as typed. shownText
// reads back exactly these six entities; one added here needs its row there.
Markup::Markup(std::string_view plainText) {
    for (const char character : plainText) {
        switch (character) {
            case '&': markup += "&amp;"; break;
            case '<': markup += "&lt;"; break;
            case '>': markup += "&gt;"; break;
            case '"': markup += "&quot;"; break;
            case '\'': markup += "&apos;"; break;
            // A parser reads a bare carriage return as a line feed.
            case '\r': markup += "&#13;"; break;
            default: markup += character;
        }
    }
}

// Fills an empty Markup, since constructing one from the string would escape its tags.
Markup Markup::trusted(std::string markup) {
    Markup taken;
    taken.markup = std::move(markup);
    return taken;
}

Markup& Markup::operator+=(const Markup& more) {
    markup += more.markup;
    return *this;
}

Markup colored(const Markup& content, Color color) {
    return Markup::trusted(fmt::format("<font color='{}'>{}</font>", colorToHex(color, true), content.str()));
}

Markup underlined(const Markup& content) {
    return Markup::trusted("<u>" + content.str() + "</u>");
}

Markup eventLink(std::string_view body, const Markup& content) {
    // Single quotes are safe between double ones, and other clients expect a payload's to stand as they are.
    const std::string address = replaceAll(Markup(body).str(), "&apos;", "'");
    // The address stands between double quotes, and those inside it are still written as &quot;,
    // so a payload cannot end the attribute early.
    return Markup::trusted(fmt::format(R"(<a href="event:{}">{}</a>)", address, content.str()));
}

Markup ChatNameLink(std::string_view name, int innerForceLevel) {
    return ChatNameLink(name, innerForceLevel, name);
}

// The payload carries `name` whatever is shown, so the card opened is that player's even when
// `shown` adds a server.
Markup ChatNameLink(std::string_view name, int innerForceLevel, std::string_view shown) {
    const std::string body =
        fmt::format("101__nameInfo||{{'name':'{}','quality':{}}}", payloadText(name), InnerQuality(innerForceLevel));
    return colored(eventLink(body, shown), colorByInnerLevel(innerForceLevel));
}

Markup ChatItemLink(const LinkedItem& item, std::string_view caption) {
    const std::string content = fmt::format(R"(<font color="{}">{}</font>)",
                                            colorToHex(qualityColor(item.quality), true), Markup(caption).str());
    return eventLink("3__itemInfo||" + itemPayload(item), Markup::trusted(content));
}

Markup ChatItemLink(const LinkedItem& item) {
    const ItemConfig* config = g_items.find(item.modelId);
    return ChatItemLink(item, fmt::format("[{}]", config ? config->itemName : ""));
}

// The values are matched to LinkedItem's fields by position; reordering that struct would exchange
// these numbers without an error.
Markup ChatItemLink(const ItemInstance& owned) {
    return ChatItemLink(LinkedItem{owned.model_id, owned.qnt_type, owned.lvl, owned.stone_id,
                                   strengthenedAttrs(owned.attach_attr, owned.lvl)});
}

// With no page, the target for report 42 is "event:5__reportUrl||?sid=42".
Markup reportLink(ReportID report, const Markup& content) {
    return reportLink("", report, content);
}

// This attribute is single-quoted, unlike eventLink's, so the page keeps its quotes escaped as
// &apos;.
Markup reportLink(std::string_view page, ReportID report, const Markup& content) {
    return Markup::trusted(
        fmt::format("<a href='event:5__reportUrl||{}?sid={}'>{}</a>", Markup(page).str(), report, content.str()));
}

// The channel's colour wraps the whole line and so serves the word between the names, while each
// name has its fighter's colour in an inner tag.
Markup sharedReportLine(ReportID report, const ColoredName& attacker, const ColoredName& defender, Color channel) {
    const auto bracketed = [](const ColoredName& fighter) { return colored(inBrackets(fighter.name), fighter.color); };
    const Markup link =
        reportLink(report, joinMarkup({bracketed(attacker), markupText("battle.label.fight"), bracketed(defender)}));
    return Markup::trusted(fmt::format("<textformat leading='8'><font face='SimSun' color='{}'>{}</font></textformat>",
                                       colorToHex(channel, true), link.str()));
}

// Works on the unsigned bits, so no minus sign is written, which the reading function would
// refuse. 255 becomes "0ff".
std::string convertLLStrTo0XStr(ReportID teamId) {
    return fmt::format("0{:x}", static_cast<std::uint64_t>(teamId));
}

// The leading zero is required but not cut off, as it adds nothing to the value: "0ff" gives 255.
// Empty text gives nothing.
std::optional<ReportID> convert0XStrToLLStr(std::string_view text) {
    if (!text.starts_with('0')) return std::nullopt;
    const char* end = text.data() + text.size();
    std::uint64_t id = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, id, 16);
    // Both checks are needed: "0x1f" stops at the x with no error, while a number beyond 64 bits
    // is read to its end and reports only an error.
    if (stop != end || error != std::errc()) return std::nullopt;
    return static_cast<ReportID>(id);
}

}  // namespace ink
