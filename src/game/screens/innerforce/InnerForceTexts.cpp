/*
 * Builds the inner-force texts from the language tables and returns them without showing anything.
 * `marrowWashLines` also reads the hero's pills and the bag, so its result holds only for the
 * moment of the call; `practiceTips` works from the outcome alone.
 */
#include "game/screens/innerforce/InnerForceTexts.h"

#include <algorithm>

#include "game/formulas/HeroKinds.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/innerForce.h"
#include "game/state/InnerForceStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_items.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// Runs parallel to `WASHED_NAMES`: an attribute added or moved here needs the same change there.
constexpr WashAttribute WASHED[] = {WashAttribute::Attack,  WashAttribute::Defence, WashAttribute::Life,
                                    WashAttribute::Knowing, WashAttribute::Crit,    WashAttribute::Dodge,
                                    WashAttribute::Back};
constexpr const char* WASHED_NAMES[] = {"item.atk.grow",  "item.def.grow",   "item.life.grow", "item.text.crit",
                                        "item.crit.harm", "item.text.evade", "item.text.shock"};

}  // namespace

std::string innerForceLevelText(int round, int level) {
    return capitalized(innerForceStageText(round, level));
}

std::string nextRoundTip(int changeLevel) {
    // Splits the level into tier and step, the form in which the page shows levels.
    const InnerForceStage stage = getInnerMeg(changeLevel);
    return joinWords({commonText("innerforce.text.gotto"), commonText("innerforce.text.pin", stage.grade),
                      writesWordsApart() ? "," : "", commonText("innerforce.text.chong", stage.step),
                      commonText("innerforce.tip.change")});
}

// `count_limit` is the number of uses a pill has left, and `usesMade` derives from it how many
// were taken.
std::vector<TextRun> marrowWashLines() {
    constexpr Color WHITE = Color::WHITE;
    int usable = 0;
    UsesByItem pills;
    for (const ItemUseLimit& pill : g_leadHero.xisui) {
        // A pill missing from the item table is left out here, so it never enters `pills`, and
        // `g_items.at` further down finds each one it is asked for.
        if (!g_items.find(pill.item_id)) continue;
        // With 5 in the bag and 3 uses left, 3 count as usable; the floor of 0 keeps a negative
        // limit from lowering the sum.
        usable += std::max(std::min(getCurrentItemCount(pill.item_id), pill.count_limit), 0);
        // Only pills taken at least once are entered, which is what makes the empty check below
        // mean that none was.
        if (const int used = usesMade(pill.item_id, pill.count_limit)) pills[pill.item_id] = used;
    }
    std::vector<TextRun> lines{{usable > 0 ? commonText("WASH_0", usable) : commonText("WASH_1"), WHITE}, {"", WHITE}};
    if (pills.empty()) return lines;

    for (std::size_t index = 0; index < std::size(WASHED); ++index) {
        const UseGain gain = marrowWashGain(pills, WASHED[index]);
        // An attribute that the pills don't raise gets no line. One with both kinds of gain shows
        // them in turn, as in " +5% +120".
        if (gain.percent == 0 && gain.value == 0) continue;
        std::string line = commonText(WASHED_NAMES[index]);
        if (gain.percent != 0) line += " +" + std::to_string(gain.percent) + "%";
        if (gain.value != 0) line += " +" + std::to_string(gain.value);
        lines.push_back({line, WHITE});
    }
    lines.push_back({"", WHITE});
    lines.push_back({commonText("WASH_2"), WHITE});
    for (const ItemUseLimit& pill : g_leadHero.xisui) {
        if (!pills.contains(pill.item_id)) continue;
        lines.push_back({g_items.at(pill.item_id).itemName + " * " + std::to_string(pill.count_limit),
                         pill.count_limit > 0 ? Color::GREEN : WHITE});
    }
    return lines;
}

// One pill without a crit, or one gold practice, gives the single line. One pill with a crit gives
// the two crit lines, the first naming a count of 1. Five practices without a crit give one line
// with the count and the experience.
std::vector<std::string> practiceTips(const PracticeOutcome& outcome) {
    const std::string gained = joinWords({formatWhole(outcome.gain), commonText("innerforce.tip.experience")});
    const bool gold = outcome.kind == PracticeKind::Gold;
    const std::string several =
        joinWords({commonText("innerforce.tip.proceed"), outcome.count,
                   commonText(gold ? "innerforce.tip.multigold" : "innerforce.tip.multidanyao")});
    const std::string single = joinWords({commonText("innerforce.tip.practice"), gained});

    // A single gold practice never reports its crit.
    if (outcome.count <= 1 && (gold || outcome.crits == 0)) return {single};
    // `gained` is the experience of the whole outcome, not the share that came from crits.
    if (outcome.crits != 0) {
        return {joinWords({several, commonText("innerforce.tip.greatlyadd")}),
                joinWords({commonText("innerforce.tip.show"), outcome.crits, commonText("innerforce.tip.crit"),
                           commonText("innerforce.tip.got"), gained})};
    }
    return {gold ? joinWords({several, gained}) : joinWords({several, commonText("innerforce.tip.got"), gained})};
}

}  // namespace ink
