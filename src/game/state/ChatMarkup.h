#pragma once

#include <vector>

#include "game/protocol/ItemRecords.h"
#include "game/tables/Texts.h"
#include "platform/base/Color.h"

namespace ink {

/// Rich text that is safe to parse. Any plain text that goes into it is escaped, so a name cannot forge a link.
class Markup {
public:
    Markup() = default;
    Markup(std::string_view plainText);
    Markup(const std::string& plainText) : Markup(std::string_view(plainText)) {}
    Markup(const char* plainText) : Markup(std::string_view(plainText)) {}
    Markup(std::integral auto number) : markup(std::to_string(number)) {}
    Markup(double number) : markup(formatNumber(number)) {}

    /// Takes markup as it stands: that of the text table, or the server's own notices. Never a player's words.
    static Markup trusted(std::string markup);

    const std::string& str() const { return markup; }

    Markup& operator+=(const Markup& more);
    friend Markup operator+(Markup start, const Markup& more) { return start += more; }

private:
    std::string markup;
};

/// A text of the table, which may hold markup, with its placeholders filled by markup or by plain values.
template <typename... Values>
Markup markupText(std::string_view key, const Values&... values) {
    return Markup::trusted(commonText(key, Markup(values).str()...));
}

/// Joins markup by the rule that joins the pieces of any shown text (formulas/WordSpacing.h), as its reader sees it.
Markup joinMarkup(const std::vector<Markup>& pieces);

Markup colored(const Markup& content, Color color);
Markup underlined(const Markup& content);

/// A link to "event:" and `body`, which starts with the link's type.
Markup eventLink(std::string_view body, const Markup& content);

/// A player's name in the colour of the inner-force level; a tap opens the name card.
Markup ChatNameLink(std::string_view name, int innerForceLevel);
/// The same link showing `shown` in place of the bare name, such as the name with its server.
Markup ChatNameLink(std::string_view name, int innerForceLevel, std::string_view shown);

/// What an item link tells of its item.
struct LinkedItem {
    int modelId{};
    int quality{};
    int level = 1;
    int stoneId = NO_STONE;
    AttrList attrs;
};

/// `caption` in the quality's colour; a tap opens the item's popup.
Markup ChatItemLink(const LinkedItem& item, std::string_view caption);
/// The same with the item's name in brackets.
Markup ChatItemLink(const LinkedItem& item);
/// The link of an owned item, whose main attribute includes what its level adds.
Markup ChatItemLink(const ItemInstance& owned);

/// A tap replays the fight.
Markup reportLink(ReportID report, const Markup& content);
/// The same whose target names a web page of the report before its id; the chat reads only the id after "sid=".
Markup reportLink(std::string_view page, ReportID report, const Markup& content);

struct ColoredName {
    std::string name;
    Color color;
};

/// The whole line with which a player shares a fight.
Markup sharedReportLine(ReportID report, const ColoredName& attacker, const ColoredName& defender, Color channel);

/// A team's id as team links carry it: a zero, then hexadecimal digits.
std::string convertLLStrTo0XStr(ReportID teamId);
std::optional<ReportID> convert0XStrToLLStr(std::string_view text);

}  // namespace ink
