/*
 * Turns a pet suit's table entry and the level the player owns it at into coloured text lines.
 * Both kinds of suit tip open with a line of their own and then share one routine for the bonuses,
 * so speed, skill and attributes keep the same order in each. Nothing is stored here: ownership
 * and level are looked up afresh on each call. The floating gain message is the exception, as it
 * is shown at once rather than returned.
 */
#include "game/screens/pets/PetSuitTips.h"

#include <string_view>

#include "game/formulas/Attributes.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/pets.h"
#include "game/screens/pets/PetPanel.h"
#include "game/state/PetStore.h"
#include "game/tables/Texts.h"
#include "platform/base/Numbers.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

constexpr Color CYAN{0, 255, 255};
constexpr Color RED{255, 0, 0};
constexpr Color GAIN_GREEN{0, 255, 0};

/// Some captions of the tables end in a colon of their own; the lines put a plain colon and a blank after every
/// label instead, in either edition.
std::string labelled(std::string label) {
    // The colon's own size is cut because the full-width one takes several bytes in UTF-8.
    // "Speed:" is cut to "Speed" before ": " is joined on.
    for (const std::string_view colon : {"：", ":"}) {
        if (label.ends_with(colon)) label.resize(label.size() - colon.size());
    }
    return joinWords({label, ": "});
}

TipLayer::Line valueLine(const std::string& label, double value) {
    return {{labelled(label), Color::WHITE}, {formatNumber(value), CYAN}};
}

void addBonusLines(std::vector<TipLayer::Line>& lines, const PetSuitConfig& suit, std::string_view skillKey,
                   double speedFactor = 1, double attrFactor = 1) {
    if (suit.plus_speed > 0)
        lines.push_back(valueLine(commonText("pet.label.fixSpeedUp"), suit.plus_speed * speedFactor));
    if (suit.plus_skill_lvl > 0) lines.push_back(valueLine(commonText(skillKey), suit.plus_skill_lvl));
    for (const auto& [type, value] : suit.attr) lines.push_back(valueLine(attrName(type), value * attrFactor));
}

TipLayer::Line stateLine(const PetSuitConfig& suit, bool unlocked, int level) {
    if (!unlocked) {
        const std::string stageName = petStageName(petStage(suit.pet_need_lvl));
        // The remainder is the level within the stage, so a need that is an exact multiple of the
        // stage length reads 0.
        const std::string inStage = std::to_string(suit.pet_need_lvl % PET_LEVELS_PER_STAGE);
        return {{commonText("pet.tip.unlockCondtion", "", stageName, inStage), RED}};
    }
    if (suit.upgrades) {
        return {
            {joinWords({commonText("BIRD_88"), std::to_string(level), "/", std::to_string(suit.upgrades->maxlevel)}),
             Color::WHITE}};
    }
    return {{commonText("BIRD_89"), RED}};
}

}  // namespace

int getSuitLevelBySuitID(int suitId) {
    const OwnedPetSuit* owned = ownedPetSuit(suitId);
    return owned ? owned->suit_lvl : 1;
}

bool findIsHaveSuit(int suitId) {
    return ownedPetSuit(suitId) != nullptr;
}

// `unlocked` alters the first line alone; a locked suit still lists its bonuses.
std::vector<TipLayer::Line> suitInfoLines(const PetSuitConfig& suit, bool unlocked) {
    const int level = getSuitLevelBySuitID(suit.id);
    std::vector<TipLayer::Line> lines{stateLine(suit, unlocked, level),
                                      {{commonText("pet.label.totslAttrUp"), Color::WHITE}}};
    addBonusLines(lines, suit, "BIRD_74");
    // `upgrades` is tested first, since the level comparison reads through it.
    if (!suit.upgrades || level >= suit.upgrades->maxlevel) return lines;
    const PetSuitFactors* next = suit.upgrades->upgradeLevel.find(level + 1);
    if (!next) return lines;
    lines.push_back({{commonText("BIRD_90"), Color::WHITE}});
    // The factors multiply the table's base values, not those of the present level: a base of 50
    // at 1.2 gives 60.
    addBonusLines(lines, suit, "BIRD_74", next->speedpercent, next->attrpercent);
    return lines;
}

std::vector<TipLayer::Line> callSuitInfoLines(const PetSuitConfig& suit) {
    std::vector<TipLayer::Line> lines{{{commonText("BIRD_86"), Color::WHITE}}};
    addBonusLines(lines, suit, "pet.label.fixSkillUp");
    return lines;
}

void attrAddTip(int type, double value) {
    InkTipLayer::sharedTip().showColorLabel(
        {{attrName(type), Color::YELLOW}, {" + " + formatWhole(value), GAIN_GREEN}});
}

}  // namespace ink
