/*
 * Builds the status bar's tips as lists of coloured lines, and works out the role's seal result
 * and whether the discounts have begun. A tip reads the global stores when it is called and keeps
 * nothing, so a later change shows only in a new call. getSealResutType gives the value that
 * sealTip takes; its empty result has no tip and must be dealt with first.
 */
#include "game/screens/bars/StatusTips.h"

#include <map>

#include <fmt/ranges.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/state/AllianceStore.h"
#include "game/state/EventStore.h"
#include "game/state/GangWarStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_items.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

// A scene number without an entry here is left out of the drop tip.
const std::map<int, std::string_view> DROP_SCENE_KEYS{
    {1, "SECTS_BATCH_0"},           {2, "DROP_ACTIVITY_8"},  {30, "SECTS_BATCH_010"},
    {31, "foundry.challenge.boss"}, {32, "DROP_ACTIVITY_6"}, {33, "common.label.storyInstance"},
    {34, "DROP_ACTIVITY_5"},        {35, "DROP_ACTIVITY_7"},
};

std::vector<TextRun> whiteLines(std::initializer_list<std::string> texts) {
    std::vector<TextRun> lines;
    for (const std::string& text : texts) lines.push_back({text, Color::WHITE});
    return lines;
}

// The label and the gap are two pieces, so a size above 2 means that a value already stands there
// and a comma is due. Two values make five pieces: label, gap, value, comma, value. Without values
// the label stands alone.
std::string labelled(std::string_view key, const std::vector<std::string>& values) {
    std::vector<std::string> pieces{commonText(key), "  "};
    pieces.reserve(2 * values.size() + 2);
    for (const std::string& value : values) {
        if (pieces.size() > 2) pieces.emplace_back(",");
        pieces.push_back(value);
    }
    return joinWordsOf(std::move(pieces));
}

}  // namespace

// The order of the checks decides: a role without an alliance has no part, then its own id counts
// before its alliance's, and one that is both leader and killer is the Winner. The check for an
// alli_id of 0 comes before the alliances are compared.
std::optional<SealType> getSealResutType() {
    if (g_leadHero.alliance_id == 0) return std::nullopt;
    if (g_alliLeaderInfo.charac_id == g_leadHero.roleid) return SealType::Winner;
    if (g_alliLeaderInfo.killer_charac_id == g_leadHero.roleid) return SealType::Slayer;
    if (g_alliLeaderInfo.alli_id == 0) return std::nullopt;
    return g_alliLeaderInfo.alli_id == g_leadHero.alliance_id ? SealType::Winner : SealType::Loser;
}

bool isDiscountEventOn() {
    return !g_discountsData.discounts.empty() && g_discountsData.start_time <= Clock::seconds();
}

std::vector<TextRun> freeStaminaTip() {
    std::vector<TextRun> lines =
        whiteLines({commonText("hero.label.freeStaminaName"),
                    joinWords({commonText("hero.label.freeStamina"), " ", g_leadHero.free_stamina}),
                    commonText("hero.label.freeStaminaTips0"), commonText("hero.label.freeStaminaTips1")});
    // The index is the place of the amount in the list above, and must move with it.
    lines[1].color = Color::GREEN;
    return lines;
}

std::vector<TextRun> topVipTip() {
    return whiteLines(
        {commonText("vip.label.topVipTips",
                    wordedDate(g_leadHero.top_vip_end, {.padded = false, .numbers = true, .timeApart = true}))});
}

std::vector<TextRun> captureDiscountTip() {
    return whiteLines({commonText("discount.tip.name", g_cityCaptureInfo.sCityName), commonText("discount.tip.rule1"),
                       commonText("discount.tip.rule2")});
}

std::vector<TextRun> captureAddCountTip() {
    return whiteLines({commonText("getcount.tip.rule1"), commonText("getcount.tip.rule2")});
}

// The dates of these tips are worded as every date of the game is, in the order that the edition reads: Chinese
// writes year, month and day with their words, Vietnamese day/month/year, where the bare slashes in the year-first
// order would read the month as the day.
std::vector<TextRun> dropActivityTip() {
    const DropActivityInfo& event = g_activityReward;
    std::vector<std::string> items, scenes;
    for (const auto& drop : event.items) {
        // An id that the item table lacks is passed over.
        if (const ItemConfig* item = g_items.find(drop.id)) items.push_back(item->itemName);
    }
    for (const int scene : event.scenes) {
        if (DROP_SCENE_KEYS.contains(scene)) scenes.push_back(commonText(DROP_SCENE_KEYS.at(scene)));
    }
    return whiteLines({labelled("DROP_ACTIVITY_1", {commonText("DROP_ACTIVITY_9")}),
                       labelled("DROP_ACTIVITY_2", {wordedDate(event.start_time) + "--" + wordedDate(event.end_time)}),
                       labelled("DROP_ACTIVITY_3", items), labelled("DROP_ACTIVITY_4", scenes)});
}

std::vector<TextRun> sealTip(SealType seal) {
    if (seal == SealType::Slayer) return whiteLines({commonText("LEAGUE_88"), commonText("LEAGUE_90")});
    if (seal == SealType::Loser) return whiteLines({commonText("LEAGUE_90")});
    return whiteLines({commonText("LEAGUE_86"), commonText("LEAGUE_87"), commonText("LEAGUE_89")});
}

std::vector<TextRun> discountEventTip() {
    const DiscountEvent& event = g_discountsData;
    // Of two discounts of the same type, the later one in the event counts.
    std::map<int, int> percentByType;
    for (const auto& discount : event.discounts)
        percentByType[static_cast<int>(discount.type)] = discount.gold_discount;

    std::vector<TextRun> lines = whiteLines({commonText("DISCOUNT_1")});
    // The lines come in this order whatever the event's own order. The check comes first because
    // operator[] would add a missing type with 0. Dividing by 10.0 keeps the fraction: 85 is
    // worded as 8.5.
    for (const int type : {1, 2, 3}) {
        if (!percentByType.contains(type)) continue;
        lines.push_back({numberedText("DISCOUNT_TYPE_", type, percentByType[type] / 10.0), Color::WHITE});
    }
    lines.push_back({commonText("DISCOUNT_2"), Color::YELLOW});
    lines.push_back(
        {wordedDate(event.start_time, {.withYear = false}) + "~" + wordedDate(event.end_time, {.withYear = false}),
         Color::YELLOW});
    return lines;
}

}  // namespace ink
