/*
 * Turns word positions and prizes into picture paths and names for the shake's pages, answering a
 * failed lookup with empty strings that the caller can test.
 */
#include "game/screens/activity/ShakePictures.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/state/Constants.h"
#include "game/state/ShakeStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemIcon.h"

namespace ink {
namespace {

constexpr int PLAIN_CRYSTAL_ICON = 1180214;
constexpr int RARE_CRYSTAL_ICON = 1180216;

PrizeLook currency(int icon, std::string_view nameKey) {
    return {currencyPicture(icon), commonText(nameKey)};
}

}  // namespace

std::string wordPicture(int word, WordLook look) {
    // Every look of a word is a picture file of the same naming, the won look too.
    if (word < 1 || word > wordCount()) return {};
    // Reached only with `g_shake_infos` set, as the count is 0 without it and the test above then
    // rejects any position. An icon id of 7 in the Missing look gives a name that begins with
    // UI/7_ and ends in _3.png.
    return fmt::format("UI/{}_{}_{}.png", g_shake_infos->icon_id[word - 1], SHAKEREWARD_TYPE, static_cast<int>(look));
}

int wordCount() {
    // The cap keeps positions within what a `WordSet` can hold, even if the server lists more
    // icons.
    return g_shake_infos ? std::min(static_cast<int>(g_shake_infos->icon_id.size()), WordSet::CAPACITY) : 0;
}

PrizeLook lookOf(const IconGridReward& prize) {
    using Kind = IconGridReward::Kind;
    switch (prize.type) {
        case Kind::Money: return currency(ITEM_MONEY, "common.label.money");
        case Kind::Gold: return currency(ITEM_GOLD, "common.label.gold");
        case Kind::Antecedents: return currency(ITEM_ANTECEDENT, "common.label.antecedent");
        case Kind::Prestige: return currency(ITEM_PRESTIGE, "common.label.prestige");
        case Kind::Xiuwei: return currency(ITEM_XIUWEI, "common.label.xiuwei");
        case Kind::Exp: return currency(ITEM_EXP, "common.label.exp");
        case Kind::Contribution: return currency(ITEM_GANG_CONTRIBUTION, "gang.label.contribute");
        case Kind::Crystal:
            // Only id 0 is the plain crystal; any other id counts as the rare one.
            if (prize.id == 0) return currency(PLAIN_CRYSTAL_ICON, "shake.label.crystal0");
            return currency(RARE_CRYSTAL_ICON, "shake.label.crystal1");
        case Kind::Item:
            if (const ItemConfig* item = g_items.find(prize.id)) return {item->iconPath(), item->itemName};
    }
    // Reached by a kind without a case above, and by an item whose id the table lacks.
    return {};
}

}  // namespace ink
