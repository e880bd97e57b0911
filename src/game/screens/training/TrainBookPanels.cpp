/*
 * Builds the parts of a hero training screen: a column of attribute gains, a row of tier marks, a
 * dialog that picks a hero, and the lines of three detail tips. The two panels draw their fixed
 * parts once, when constructed, and take changing values later through show() and light(), which
 * can be called again for each new state. The picker changes no training itself but hands the
 * chosen id to its callback. The tip functions keep nothing between calls: they read tables, item
 * counts and the VIP level afresh, so lines built before a change hold the old figures.
 */
#include "game/screens/training/TrainBookPanels.h"

#include <algorithm>

#include "game/formulas/Formatting.h"
#include "game/formulas/training.h"
#include "game/screens/heroes/HeroHead.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_vip.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

/// Attack, defence and life, their three growths, then the combat values.
constexpr int SHOWN_ATTRIBUTES[] = {0, 2, 4, 1, 3, 5, 6, 7, 8, 9};
// Ten rows and two gaps must fit the panel's height of 236: the first row lies at 218, the last at
// 218 - 9 * 20 - 2 * 8 = 22.
constexpr double ROW_PITCH = 20;
constexpr double GROUP_GAP = 8;
constexpr int MARKS = 10;
constexpr int HEADS_PER_ROW = 5;
constexpr int FAST_TRAINING_VIP = 4;
constexpr int TOP_VIP_STEP = 12;

Color rowColor(std::size_t row) {
    constexpr Color FIRST_THREE[] = {Color::YELLOW, {0, 255, 255}, Color::GREEN};
    return row < std::size(FIRST_THREE) ? FIRST_THREE[row] : Color::WHITE;
}

std::vector<TextRun> whiteLines(const std::string& text) {
    std::vector<TextRun> lines;
    for (std::string& line : compomentsSepByString(text, "<br>")) lines.push_back({std::move(line), Color::WHITE});
    return lines;
}

// An unknown model gives an empty name, so a tip still gets its text.
std::string itemName(int modelId) {
    const ItemConfig* item = g_items.find(modelId);
    return item ? item->itemName : std::string();
}

int normalExp(int bookModel) {
    const TrainingItemConfig* book = findTrainingItem(bookModel);
    return book ? book->normalexp : 0;
}

// The table holds whole percents, so an entry of 150 is shown as the factor 1.5.
std::string criticalBonus(int vipLevel) {
    return formatNumber(vipPrivilegeAt(vipLevel, VipPrivilege::TrainingCriticalPercent) / 100.0);
}

/// The VIP level whose bonus the tip holds up to a player of this level.
int higherVipLevel(int vipLevel) {
    // Levels 4 to 7 all name level 8; from there it is the next level, so 8 names 9 and 11 names
    // 12.
    constexpr int FIRST_OFFERED = 8;
    return vipLevel < FIRST_OFFERED ? FIRST_OFFERED : saturatingAdd(vipLevel, 1);
}

}  // namespace

TrainingAttributes::TrainingAttributes() {
    sized(SIZE);
    add<DynamicSprite>("UI/innerforce_values.png").sized(SIZE).at(SIZE.width / 2, SIZE.height / 2);
    double y = SIZE.height - 18;
    for (std::size_t row = 0; row < std::size(SHOWN_ATTRIBUTES); ++row) {
        if (row == 3 || row == 6) y -= GROUP_GAP;
        const auto key = g_attrKey.find(SHOWN_ATTRIBUTES[row]);
        // An attribute without a key gets a blank caption but keeps its row, so the rows below
        // stay in place.
        add<Label>(key == g_attrKey.end() ? "" : commonText(key->second), 9, TEXT_DESCRIPTION)
            .anchored(Anchor::Left)
            .at(6, y)
            .fitted(62);
        // Pushed in row order, since show() finds a value's label by its row index.
        values.emplace_back(add<Label>("", 9, rowColor(row)).anchored(Anchor::Left).at(70, y).fitted(40));
        y -= ROW_PITCH;
    }
}

void TrainingAttributes::show(const AttrMap& gains) {
    for (std::size_t row = 0; row < std::size(SHOWN_ATTRIBUTES); ++row) {
        const auto gain = gains.find(SHOWN_ATTRIBUTES[row]);
        // An attribute missing from the gains shows 0 rather than the previous hero's value, and
        // fractions are cut, not rounded: 12.9 gives 12.
        values[row]->setText("+ " + formatWhole(gain == gains.end() ? 0 : std::trunc(gain->second)));
    }
}

TierMarks::TierMarks() {
    sized(SIZE);
    for (int mark = 0; mark < MARKS; ++mark)
        add<DynamicSprite>("UI/ui_4_270.png").at(10 + mark * SIZE.width / MARKS, SIZE.height / 2);
}

void TierMarks::light(int marks) {
    // The lit marks share one node, so dropping it clears the old tier whole; without this, going
    // from 7 marks to 3 would leave 7 lit.
    if (lit) lit->removeFromParent();
    lit = add();
    // Each lit mark flares once as it is drawn, and then glows.
    for (int mark = 0; mark < std::min(marks, MARKS); ++mark) {
        // The same formula as for the unlit marks, so each lit one covers its own: 10, 30 and so
        // on up to 190.
        const Point place{10 + mark * SIZE.width / MARKS, SIZE.height / 2};
        lit->add<DynamicSprite>("UI/ui_4_271_1.png").at(place);
        playEffectOnce(*lit, "Effect/1320192_3", USUAL_FRAME_SECONDS).at(place);
        lit->add<DynamicActionSprite>("Effect/1320192_2").at(place);
    }
}

TrainingHeroPicker::TrainingHeroPicker(const std::function<void(int heroId)>& onPicked) : Dialog({300, 150}) {
    setTitle(commonText("trainbook_change_select"));
    std::vector<int> heroes = sortRecuritedHeroes();
    // The lead hero trains by his inner force instead.
    if (!heroes.empty()) heroes.erase(heroes.begin());
    // Cut after the lead hero is taken out, so that he doesn't use up one of the places.
    if (heroes.size() > MAX_COUNT_RECRUITE_HEROES) heroes.resize(MAX_COUNT_RECRUITE_HEROES);
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        const int heroId = heroes[index];
        // Heads fill from the left, then downwards: index 7 is row 1, column 2, at (150, 38).
        const std::size_t rowIndex = index / HEADS_PER_ROW;
        const auto column = static_cast<double>(index % HEADS_PER_ROW);
        const auto row = static_cast<double>(rowIndex);
        const Point place{46 + 52 * column, 88 - 50 * row};
        panel()
            .add<HeroHead>(summarizeHero(heroId),
                           [this, heroId, onPicked] {
                               removeFromParent();
                               onPicked(heroId);
                           })
            .anchored(Anchor::Center)
            .at(place);
    }
}

std::vector<TextRun> trainDetailLines(int bookModel) {
    const std::string name = itemName(bookModel);
    return whiteLines(commonText("INNERFORCE_35", name, normalExp(bookModel), getCurrentItemCount(bookModel), name));
}

std::vector<TextRun> fastTrainDetailLines(int bookModel) {
    const std::string name = itemName(bookModel);
    const int vip = g_leadHero.vip_level;
    std::vector<TextRun> lines = whiteLines(commonText("INNERFORCE_36", name, FAST_TRAIN_TIMES * normalExp(bookModel),
                                                       criticalBonus(vip), getCurrentItemCount(bookModel), name));
    // Below level 4 the tip ends with a white line, from 4 to 11 with a red one on a higher
    // level's bonus, and from 12 on with neither.
    if (vip < FAST_TRAINING_VIP) {
        lines.push_back({commonText("INNERFORCE_37"), Color::WHITE});
    } else if (vip < TOP_VIP_STEP) {
        const int higher = higherVipLevel(vip);
        lines.push_back({commonText("INNERFORCE_38", higher, criticalBonus(higher)), Color::RED});
    }
    return lines;
}

std::vector<TextRun> breakthroughDetailLines(int pos, int breakLevel) {
    const TrainingPositionConfig* position = g_training->positions.find(pos);
    const BreakthroughConfig* row = position ? nextBreakthrough(*position, breakLevel) : nullptr;
    // An unknown position or one with no further breakthrough gives no lines at all, so callers
    // must expect an empty tip.
    if (!row) return {};
    const std::string name = itemName(row->tupoitemid);
    return whiteLines(commonText("INNERFORCE_39", row->count, name, getCurrentItemCount(row->tupoitemid), name));
}

const UnlistedScreen<TrainingHeroPicker> unlisted{"picks a hero for the training tab's slot",
                                                  [] { runningScene().add<TrainingHeroPicker>([](int) {}); }};

}  // namespace ink
