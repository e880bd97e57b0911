/*
 * Builds the popups that end a single fight, and the loss popup that others extend. A constructor
 * picks the frame, stores the closing callback, fills the wells from the report and adds the
 * buttons. Small helpers turn the report into hero cells or a verdict line. The frame decides
 * whether there is a lower well, so code that fills it depends on the choice made in the
 * initializer.
 */
#include "game/screens/battle/FightResultNode.h"

#include "game/channel/ChannelRecord.h"
#include "game/entry/Navigation.h"
#include "game/formulas/Colors.h"
#include "game/formulas/HeroKinds.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/battle/ResultRows.h"
#include "game/state/MapSettings.h"
#include "game/state/Progress.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_functionOpen.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr double QUICK_SLIDE_SECONDS = 0.4;
// Counted from the end of the slide, so an unattended popup closes about 1.9 seconds after it
// starts to move in.
constexpr double AUTO_CLOSE_SECONDS = 1.5;
/// In the loss frame's well, beside the illustration.
constexpr Point ADVICE_MIDDLE{208, 50};

struct Advice {
    GameFunction function;
    const char* icon;
    const char* name;
    MenuSlot slot;
};

// Shown from left to right in this order, with closed functions left out and the gap closed up.
constexpr Advice ADVICE[] = {
    {GameFunction::InnerForce, "UI/ui_4_79.png", "UI/067.png", MenuSlot::InnerForce},
    {GameFunction::Book, "UI/ui_4_82.png", "UI/070.png", MenuSlot::BookHouse},
    {GameFunction::Equip, "UI/ui_4_81.png", "UI/069.png", MenuSlot::Strengthen},
    {GameFunction::Pub, "UI/ui_4_78.png", "UI/066.png", MenuSlot::Tavern},
};

// No side means the heroes of both. Fighters whom the hero table lacks are left out.
std::vector<HeroCell> heroesOf(const SingleReport& report, std::optional<BattleSide> side) {
    std::vector<HeroCell> cells;
    for (const auto& [position, fighter] : report.pk_hero) {
        const HeroConfig* hero = g_heroes.find(fighter.hero_id);
        if (!hero || (side && side != sideOfPosition(position))) continue;
        // A position held by a player shows the player's name, coloured by inner level; any other
        // shows the hero's own name, coloured by quality.
        const PKRoleinfo* role = report.roleAt(position);
        cells.push_back({.head = hero->head,
                         .name = role ? role->name : hero->name,
                         .color = role ? colorByInnerLevel(role->if_lvl) : qualityColor(hero->quality),
                         .godHero = isGodHero(fighter.hero_id),
                         .innerForceRound = role ? role->innerForceRound : 0,
                         .exp = expGainOf(report.reward.hero, fighter.hero_id)});
    }
    return cells;
}

/// "A has beaten B", with the winner's side first.
void writeVerdict(Node& line, const SingleReport& report) {
    std::vector<PKRoleinfo> roles;
    roles.reserve(report.main_hero.size());
    for (const auto& [position, role] : report.main_hero) roles.push_back(role);
    // The attacker's side comes first in the list, so it is turned round when the attacker has not
    // won.
    if (!report.result.attackerWon()) std::ranges::reverse(roles);

    constexpr const char* WORDS[] = {"FIGHT_5", "FIGHT_6"};
    // Names and words alternate: winner, FIGHT_5, loser, FIGHT_6. A role beyond the second would
    // get its name but no word.
    for (std::size_t index = 0; index < roles.size(); ++index) {
        const PKRoleinfo& role = roles[index];
        // Vietnamese writes the mark that ends the verdict against the name, which the row's gap would part it from.
        if (index + 1 == std::size(WORDS) && writesWordsApart() && role.innerForceRound == 0) {
            // One label with two runs keeps name and mark together. With a round picture between
            // them that cannot be done, so such a role takes the usual way below.
            line.add<Label>(std::vector<TextRun>{{role.name, colorByInnerLevel(role.if_lvl)},
                                                 {commonText(WORDS[index]), TEXT_PLAIN}},
                            14)
                .fitted(110);
            continue;
        }
        line.add<Label>(role.name, 14, colorByInnerLevel(role.if_lvl)).fitted(110);
        if (role.innerForceRound > 0)
            line.add<DynamicSprite>(fmt::format("UI/ui_4_183_{}.png", role.innerForceRound)).sized(13, 13);
        if (index < std::size(WORDS)) line.add<Label>(commonText(WORDS[index]), 13, TEXT_PLAIN);
    }
}

}  // namespace

// Without a side the popup lists the heroes of both and shows the attacker's grade. `pays` only
// decides whether it may close by itself.
FightWonPopup::FightWonPopup(const SingleReport& report, std::optional<BattleSide> side, const ResultControls& controls,
                             bool pays)
    : ResultPopup(report.reward.item.empty() ? Frame::Small : Frame::WithItems, "UI/022.png") {
    setTag(FIGHT_RESULT_LAYER_TAG);
    onClosed = controls.close;
    addMoney(report.reward.money);
    addGrade(side == BattleSide::Defender ? report.result.def_estimate : report.result.estimate);
    fill<HeroRow>(*upperWell, heroesOf(report, side), HeroRow::Style{});
    if (lowerWell) fill<ItemRow>(*lowerWell, report.reward.item);

    addCross();
    addMainButton("common.label.conform");
    addButton("battle.label.sendreport", controls.sendReport);
    if (!g_platform.sns.empty()) {
        addButton("battle.label.shareReport", [this, share = controls.shareReport] {
            // Set before `share` runs, so that the timer below leaves the popup open.
            isSharing = true;
            share();
        });
    }
    addReplayButton(controls.replay);

    slideIn(QUICK_SLIDE_SECONDS, [this, pays] {
        // Asked when the slide has ended, not when the popup is built.
        if (!pays || !g_autoFightTip) return;
        after(AUTO_CLOSE_SECONDS, [this] {
            // Read when the time is up, so a share begun during the wait still counts.
            if (!isSharing) close();
        });
    });
}

// Holds what all losses show. The tag, the closing callback and the main button are left to the
// derived popups.
LossPopup::LossPopup(int estimate) : ResultPopup(Frame::Loss, "UI/023.png") {
    addGrade(estimate);
    addCross();
    upperWell->add<DynamicSprite>("UI/ui_4_77.png").at(46, 54);
    auto& plate = upperWell->add<DynamicSprite>("UI/ui_13_112.png").sized(316, 22).at(upperWell->width() / 2, 115);
    plate.add<Label>(commonText("battle.label.upgradeStrength"), 11, TEXT_PLAIN).at(plate.size().center()).fitted(290);
}

// Returns whether there was anything to advise, so that the caller can put something else in the
// same place.
bool LossPopup::addAdvice() {
    constexpr double SPACING = 58;
    const auto isOpen = [](const Advice& advice) { return functionIsOpen(advice.function); };
    const auto count = std::ranges::count_if(ADVICE, isOpen);
    // Centres the row on `ADVICE_MIDDLE`. Three open functions start 58 to the left of 208 and
    // stand at 150, 208 and 266; a single one stands at 208 itself. With none open the loop draws
    // nothing and the place is not used.
    Point place = ADVICE_MIDDLE - Point{SPACING * static_cast<double>(count - 1) / 2, 0};
    for (const Advice& advice : ADVICE) {
        // The same test as in the count above; if the two differed, the row would stand off
        // centre.
        if (!isOpen(advice)) continue;
        upperWell->add<DynamicSprite>("UI/ui_13_114.png").at(place + Point{0, -24});
        upperWell->add<DynamicSprite>(advice.name).at(place + Point{0, -24});
        upperWell
            ->add<PictureButton>(buttonPair("UI/ui_7_43"), Size{46, 46}, [slot = advice.slot] { openMenuScreen(slot); })
            .at(place + Point{0, 10})
            .withPicture(advice.icon);
        place.x += SPACING;
    }
    return count > 0;
}

FightLostPopup::FightLostPopup(bool tookPart, const ResultControls& controls) : LossPopup(0) {
    setTag(FIGHT_RESULT_LAYER_TAG);
    onClosed = controls.close;
    // The order matters: `addAdvice` draws as it answers, so it is not asked for a player who took
    // no part. Such a player, or one with no function open, gets a link to the heroes instead.
    if (!tookPart || !addAdvice()) {
        upperWell
            ->add<WordButton>(commonText("battle.label.fightAgain"), 14, TEXT_HEADING,
                              [] { openMenuScreen(MenuSlot::Hero); })
            .at(ADVICE_MIDDLE);
    }
    addMainButton("common.label.conform");
    addButton("battle.label.sendreport", controls.sendReport);
    if (!g_platform.sns.empty()) addButton("battle.label.shareReport", controls.shareReport);
    addReplayButton(controls.replay);
    closeOnAnyTouch();
    slideIn();
}

// Shows who has beaten whom, with neither grade nor reward.
ChampionResultPopup::ChampionResultPopup(const SingleReport& report, const ResultControls& controls)
    : ResultPopup(Frame::Small, "UI/556.png") {
    setTag(FIGHT_RESULT_LAYER_TAG);
    onClosed = controls.close;
    // Written before the row is arranged, as the arranging places the labels and pictures that the
    // well holds by then.
    writeVerdict(*upperWell, report);
    // Centred across the well, a little below its middle. Chinese writes the names and the words of the verdict
    // together, where Vietnamese parts its words.
    arrangeInRow(*upperWell, {upperWell->width() / 2, upperWell->height() * 0.4}, writesWordsApart() ? 4 : 0);
    addCross();
    addMainButton("battle.label.exit");
    addButton("battle.label.sendreport", controls.sendReport);
    addReplayButton(controls.replay);
    slideIn(QUICK_SLIDE_SECONDS);
}

const UnlistedScreen<ChampionResultPopup> unlistedChampionResultPopup{"ends a fight, in the battle's scene"};
const UnlistedScreen<FightLostPopup> unlistedFightLostPopup{"ends a fight, in the battle's scene"};
const UnlistedScreen<FightWonPopup> unlistedFightWonPopup{"ends a fight, in the battle's scene"};

}  // namespace ink
