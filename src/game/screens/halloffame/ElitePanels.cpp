/*
 * Draws the ladder's current opponent, with portrait, stars, score and reward box on the left, and
 * figure, force, worship and challenge in the middle; the next opponent's figure stands beside
 * them. Everything shown is read from the shared hallOfFame store: presses send requests, and the
 * signals connected in the constructor bring the answers back and refresh the parts concerned. A
 * new ladder goes through ladderArrived, which fades the figures before refreshEliteUI rebuilds
 * everything. One fight runs at a time: challengeDone closes on sending and opens again on
 * refusal, timeout, result or redraw.
 */
#include "game/screens/halloffame/ElitePanels.h"

#include <spdlog/spdlog.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/hallOfFame.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/halloffame/HallOfFameLayer.h"
#include "game/screens/halloffame/StrategyPopup.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/ChampionshipChoices.h"
#include "game/state/Purse.h"
#include "game/state/ReportRequest.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_fashion.h"
#include "game/tables/xml_heroRun.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScrollViewGenerator.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

constexpr double WAIT_SECONDS = 10;
constexpr double FADE_SECONDS = 0.5;
constexpr int MOST_STARS = 3;
constexpr Size CARD{150, 224};
constexpr Size MIDDLE{200, 220};
constexpr Point CARD_PLACE{92, 164};
constexpr Point MIDDLE_PLACE{282, 160};
/// The figures stand on their pedestals: the current one on the middle panel's, the next at four fifths of the
/// window's width. A figure's frame reaches below its feet.
constexpr Point FIGURE_FEET{100, 80};
// In the coordinates of the whole screen, as the next figure is a child of these panels;
// FIGURE_FEET counts from the corner of the middle panel, which carries the current figure.
constexpr Point NEXT_FEET{SCREEN.width * 0.8, 100};
constexpr Point WAITING_ANCHOR{0.5, 0.35};
constexpr double SOLES_BELOW_FEET = 8;
constexpr Color NAME_COLOR{255, 255, 162};
constexpr Color SERVER_COLOR{6, 255, 0};
constexpr Color QUESTION_COLOR{255, 255, 204};
constexpr double QUESTION_FONT_SIZE = 11.5;

const NumberPictures FORCE_DIGITS{.prefix = "UI/481_", .naming = NumberPictures::Naming::TwoDigits, .digitWidth = 11};
const NumberPictures DECREASE_DIGITS{.prefix = "UI/510_", .zero = NumberPictures::Zero::Itself, .digitWidth = 8};
const NumberPictures SCORE_DIGITS{
    .prefix = "UI/680_", .zero = NumberPictures::Zero::Itself, .digitWidth = 9, .slash = "UI/680_11.png"};

/// The bunting over the portrait, by the elite's championship placing.
std::string anyliseRankingBunting(int rank) {
    if (rank == 1) return "UI/ui_13_625.png";
    if (rank == 2) return "UI/ui_13_782_5.png";
    if (rank >= 3 && rank <= 4) return "UI/ui_13_782_6.png";
    if (rank >= 5 && rank <= 8) return "UI/ui_13_782_2.png";
    if (rank >= 9 && rank <= 16) return "UI/ui_13_782_3.png";
    // Placings 17 to 32 use the last picture without a word. Any other that gets here, such as 0
    // or 40, uses it too but leaves a line in the log.
    if (rank < 17 || rank > 32) spdlog::info("hall of fame: an elite of placing {}", rank);
    return "UI/ui_13_782_4.png";
}

/// The money heads the box's contents as an item's name does: standing first, with nothing between it and its count.
std::string moneyName() {
    std::string name = capitalized(commonText("general.tip.money"));
    // Cuts trailing spaces, so that "Money " gives "Money". For a text of nothing but spaces the
    // search returns npos, npos + 1 wraps to 0, and the whole string is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// The strength depends on worship_times, so the number drawn from it has to be refreshed after
// each worship. It is rounded down to a whole number for the digit pictures.
std::int64_t shownStrength(const EliteInfo& elite) {
    return floorToInt64(eliteStrength(elite.potential, elite.level, elite.worship_times));
}

/// A figure waits as the stand-in on its point; once its frames are there it stands with the foot of what they show
/// a little below that point, whatever margin the frames leave under the soles.
Placed<DynamicActionSprite>& createRole(Node& parent, const EliteInfo& elite, Point feet) {
    const std::string prefix = eliteActionPrefix(elite.hero_id, elite.innerforce_round, elite.fashion_id);
    auto& figure = parent.add<DynamicActionSprite>().anchored(WAITING_ANCHOR).at(feet);
    figure.setPicture("MainRole/npc.png");
    // The frame hangs by its bottom edge from here on, so its empty margin has to be taken off as
    // well. With feet at 80 and a margin of 12 the frame's edge goes to 80 - 8 - 12 = 60, which
    // puts the visible soles at 72, 8 below the point. Anchor and position belong together:
    // changing one alone would make the figure jump.
    figure.play(prefix + "_dj", {.delay = 0.3, .onBuilt = [&figure, feet](const SpriteFrame& frame) {
                                     figure.setAnchor(Anchor::Bottom);
                                     figure.setPosition({feet.x, feet.y - SOLES_BELOW_FEET - frame.trimmed.y});
                                 }});
    return figure;
}

}  // namespace

// Builds the path that the figure's animations start with. The first three digits of the model
// become 104, so 10102 turns into 10402; an unknown hero has model 0, which is too short for that
// and stays "0". A known costume goes before the inner force round and is padded to two digits, as
// in "_03", while a round is not, as in "_2". Round 0 adds nothing, and a costume id missing from
// the table falls back to the round.
std::string eliteActionPrefix(int heroId, int innerforceRound, int fashionId) {
    const HeroConfig* hero = g_heroes.find(heroId);
    std::string model = std::to_string(hero ? hero->model : 0);
    if (model.size() >= 3) model.replace(0, 3, "104");
    const CostumeConfig* costume = fashionId > 0 ? g_fashion.find(fashionId) : nullptr;
    if (costume) return fmt::format("MainRole/{}_{:02}", model, costume->modal);
    if (innerforceRound == 0) return "MainRole/" + model;
    return fmt::format("MainRole/{}_{}", model, innerforceRound);
}

ElitePanels::ElitePanels(HallOfFameLayer& hall) : Node(SCREEN), hall(hall) {
    eliteWorshipped.connect(*this, [this](bool wasFree) {
        // Only a paid worship touches the gold, so a free one leaves the hall's display alone. The
        // constructor's parameter hides the member of the same name, hence this->hall in these
        // callbacks.
        if (!wasFree) this->hall.updateBenifit(HallOfFameLayer::Purse::Gold, g_leadHero.golds);
        refreshWorshipUI();
        refreshForceUI();
    });
    // A fight or a fight list asked for on a hall that has closed since is not shown on this one.
    eliteFought.connect(*this, [this](ReportID report, const Asker& asker) {
        if (asker.stillOn(*this)) fightOver(report);
    });
    // The box opens with its effect on the ladder that claimed it; one opened since only shows the next box.
    fameBoxClaimed.connect(*this, [this](const Asker& asker) { boxOpened(asker.stillOn(*this)); });
    eliteReportsArrived.connect(*this, [this](const Asker& asker) {
        // The popup needs both the reports and an opponent's name, and a ladder with nobody left
        // to face has no name to give.
        if (asker.stillOn(*this) && hallOfFame.reports && currentElite())
            StrategyPopup::show(*hallOfFame.reports, currentElite()->name);
    });
    hallOfFameRefused.connect(*this, [this](FameRequest request, int, const Asker& asker) {
        // The refusal is matched against the hall, not against these panels. Refusals of other
        // requests must not open the guard, or a second fight could be asked for while the first
        // is still on its way.
        if (request != FameRequest::Fight || !asker.stillOn(this->hall)) return;
        challengeWait.cancel();
        challengeDone = true;
    });
    refreshEliteUI();
}

void ElitePanels::ladderArrived() {
    if (!currentFigure) return refreshEliteUI();
    // The redraw is the last step of the figure's own action, so it comes only after the half
    // second of fading, and it removes the very figure that carries it. Without a figure there is
    // nothing to fade and the panels are redrawn at once.
    currentFigure->run(sequence(fadeOut(FADE_SECONDS), call([this] { refreshEliteUI(); })));
    if (nextFigure) nextFigure->run(spawn(fadeOut(FADE_SECONDS), moveBy(FADE_SECONDS, {-15, 15})));
}

void ElitePanels::refreshEliteUI() {
    removeAllChildren();
    currentFigure = {};
    nextFigure = {};
    // Has to be cleared here, because addRewardGrid may return before it sets a new count.
    rewardCount = 0;
    const EliteInfo* elite = currentElite();
    // A ladder with nobody left to face shows no panels.
    if (!elite) return;
    // The elite is a reference into the store and serves only while the panels are drawn. The
    // buttons' callbacks keep none of it: they ask currentElite() again or use copied values such
    // as difficultyLevel.
    initLeftDialogViews(*elite);
    initMiddleDialogViews(*elite);
}

void ElitePanels::initLeftDialogViews(const EliteInfo& elite) {
    auto& card = add<DynamicSprite>("UI/ui_13_782_1.png").sized(CARD).at(CARD_PLACE);
    card.add<DynamicSprite>("HeroHeads/" + roleHeadPicture(elite.hero_id) + ".png").scaled(1.15).at(75, 172);
    card.add<DynamicSprite>(anyliseRankingBunting(elite.rank)).at(75, 210);

    // Kept beyond the drawing for the stars' tip and for the price of a bought worship.
    difficultyLevel = elite.level;
    // The stars stand at 55, 75 and 95. Level 2 lights the first two; a level above 3 lights all
    // three and no more.
    for (int star = 1; star <= MOST_STARS; ++star) {
        const char* picture = star <= difficultyLevel ? "UI/ui_4_416_1.png" : "UI/ui_4_416_2.png";
        card.add<DynamicSprite>(picture).at(55 + 20 * (star - 1), 138);
    }
    // One button of 64 by 18 lies over all three stars, from 43 to 107. A level missing from the
    // table gives a tip with 0 percent.
    stars = card.add<Button>(Size{64, 18},
                             [this] {
                                 const FameDifficulty* level = g_pkelite->levels.find(difficultyLevel);
                                 const std::string text =
                                     commonText("halloffame.currentHard", level ? level->percent : 0);
                                 TipLayer::show(text, Color::WHITE, {.fontSize = 10, .width = 100}).placeNear(*stars);
                             })
                .at(75, 138);

    totalScoreSprite = card.add<PictureNumber>(SCORE_DIGITS).at(50, 118);
    // An empty node as large as the box and in the same place; boxOpened centres the opening
    // effect in it.
    boxPlace = card.add<Node>(Size{44, 36}).at(75, 92);
    box = card.add<PictureButton>(buttonPair("UI/ui_4_292"), Size{44, 36}, [this] { boxPressed(); }).at(75, 92);
    boxStill = card.add<DynamicSprite>("UI/1320225_1_0001.png").at(75, 92);
    boxPicture = card.add<DynamicActionSprite>().at(75, 92);
    // It has to start hidden: refreshRewardUI starts the animation only when the picture goes from
    // hidden to shown, so a box that is ready from the outset would otherwise stand still.
    boxPicture->setVisible(false);
    // Comes after the score and all the box's pictures, as it fills in or switches each of them.
    refreshRewardUI();
    addRewardGrid(card, elite);
}

// Lists what this opponent is worth at this place of the ladder, which is not the content of the
// score box. Once no score reward is left to reach, the grid and its heading are left out too.
void ElitePanels::addRewardGrid(Node& card, const EliteInfo& elite) {
    const EliteLadderInfo& ladder = *hallOfFame.ladder;
    if (!nextFameScoreReward(ladder.cur_reward)) return;
    // A place that the table gives no reward shows none.
    const FameReward* reward = eliteReward(elite.level, ladder.index);
    if (!reward) return;
    card.add<Label>(commonText("FAME_5"), 9, NAME_COLOR).at(75, 66).fitted(130);
    struct Cell {
        int id, quality;
        std::int64_t count;
        bool isItem;
    };
    std::vector<Cell> cells{{ITEM_MONEY, 1, static_cast<std::int64_t>(reward->money), false}};
    // Gaps in the table close up: with items at 0 and 2 only, the cells are money, item 0 and item
    // 2. Money and three items fill the grid of two by two exactly.
    for (int at = 0; at < 3; ++at) {
        const ItemReward* item = reward->items.find(at);
        if (item) cells.push_back({item->id, item->quality, item->count, true});
    }
    rewardCount = static_cast<int>(cells.size());
    auto& grid = card.add<ScrollViewGenerator>(GridLayout{.totalNumber = 4,
                                                          .cellsNumber = 2,
                                                          .cellsNumberExtendible = 2,
                                                          .direction = GridDirection::LeftTop2Down,
                                                          .cellSize = {26, 26},
                                                          .spacing = 4});
    grid.at(47, 58);
    // The callback takes its own copy of the cells, since the vector is gone when this method
    // returns. With three cells, index 4 returns false and its place gets no icon.
    grid.passData([cells](Node& place, int index) {
        if (index > static_cast<int>(cells.size())) return false;
        const Cell& cell = cells.at(static_cast<std::size_t>(index - 1));
        auto& icon = place.add<ItemIcon>(cell.id, cell.quality, cell.count, ItemIcon::Count::Always);
        // Fits the icon to the width of the cell: one of 52 is halved. The lower bound of 1 keeps
        // an icon without a width from dividing by zero.
        icon.scaled(26 / std::max(icon.size().width, 1.0)).at(place.size().center());
        if (cell.isItem) {
            place.add<Button>(place.size(), [cell] { ItemsInformationLayer::show(cell.id, cell.quality); })
                .at(place.size().center());
        }
        return true;
    });
}

void ElitePanels::initMiddleDialogViews(const EliteInfo& elite) {
    auto& panel = add<DynamicSprite>("UI/ui_13_784.png").sized(MIDDLE).at(MIDDLE_PLACE);
    panel.add<DynamicSprite>("UI/677.png").at(46, 200);
    force = panel.add<PictureNumber>(FORCE_DIGITS).at(80, 200);
    // The number is created empty and filled here, by the same method that refreshes it after a
    // worship.
    refreshForceUI();
    panel.add<DynamicSprite>("UI/678.png").at(46, 180);
    panel.add<PictureNumber>(DECREASE_DIGITS, floorToInt64(eliteStrengthPerWorship(elite.potential, elite.level)))
        .at(80, 180);

    panel.add<DynamicSprite>("UI/ui_13_786.png").at(100, 156);
    worship =
        panel.add<PictureButton>(buttonPair("UI/ui_7_253"), Size{36, 20}, [this] { worshipPressed(); }).at(28, 156);
    worshipLabel = panel.add<Label>("", 9, NAME_COLOR).at(98, 156).fitted(72);
    refreshWorshipUI();
    fightMethods = panel
                       .add<WordButton>(commonText("boss.label.fightMethod"), 13, Color::GREEN,
                                        [this] {
                                            if (askEliteReports(Asker(*this), Asker(hall)))
                                                waitFor<Packet_s2c_PkElite_QueryReport>({.timeout = WAIT_SECONDS});
                                        })
                       .at(166, 156);

    panel.add<DynamicSprite>("UI/ui_4_415_1.png").at(FIGURE_FEET.x, FIGURE_FEET.y - 2);
    currentFigure = createRole(panel, elite, FIGURE_FEET);
    auto& plate = panel.add<DynamicSprite>("UI/ui_13_785.png").sized(110, 30).at(100, 48);
    plate.add<Label>(elite.name, 10, NAME_COLOR).at(plate.size().width / 2, plate.size().height * 0.64).fitted(100);
    plate.add<Label>(elite.server, 8, SERVER_COLOR).at(plate.size().width / 2, plate.size().height * 0.24).fitted(100);

    // The pedestal is drawn even when no next opponent exists; only the figure on it is left out.
    add<DynamicSprite>("UI/ui_4_415_2.png").at(NEXT_FEET.x, NEXT_FEET.y - 2);
    if (const EliteInfo* next = nextElite()) nextFigure = createRole(*this, *next, NEXT_FEET);

    challenge =
        panel.add<PictureButton>(buttonTrio("UI/ui_7_16"), Size{64, 24}, [this] { challengePressed(); }).at(100, 14);
    challenge->captioned(commonText("common.label.challenge"), 10);
    // Every redraw with an opponent opens the guard, so a new opponent can be challenged whatever
    // became of the last request. The button itself goes dead once the score is full.
    challengeDone = true;
    challenge->setEnabled(!hasFullFameScore(hallOfFame.ladder->score));
}

void ElitePanels::refreshWorshipUI() {
    const EliteInfo* elite = currentElite();
    // A worship may be answered while no panels are drawn, and then there is neither label nor
    // opponent to show it on.
    if (!worshipLabel || !elite) return;
    worshipLabel->setText(
        joinWords({commonText("FAME_17", static_cast<int>(elite->worship_times)), "/", g_pkelite->worshipMax}));
}

void ElitePanels::refreshForceUI() {
    const EliteInfo* elite = currentElite();
    if (force && elite) force->setNumber(shownStrength(*elite));
}

void ElitePanels::refreshRewardUI() {
    if (!totalScoreSprite || !boxPicture) return;
    const EliteLadderInfo& ladder = *hallOfFame.ladder;
    totalScoreSprite->setRatio(ladder.score, fameScoreTarget(ladder.cur_reward));
    const FameScoreReward* next = nextFameScoreReward(ladder.cur_reward);
    // Reaching the target exactly is enough: 30 of 30 is ready. Without a further reward the box
    // is never ready and shows its still picture.
    const bool ready = next && ladder.score >= next->score;
    // Tests the visibility left by the previous refresh, so it must stay ahead of setVisible
    // below. A box that was ready already keeps its animation running instead of starting it over.
    if (ready && !boxPicture->isVisible()) boxPicture->play("Effect/1320225_1", {.delay = 0.1});
    if (!ready) boxPicture->stop();
    boxPicture->setVisible(ready);
    boxStill->setVisible(!ready);
}

const Node* ElitePanels::currentFigureShown() const {
    return currentFigure.get();
}

// Answers from what is drawn, not from the store: it changes only when refreshRewardUI has run.
bool ElitePanels::boxIsReady() const {
    return boxPicture && boxPicture->isVisible();
}

void ElitePanels::worshipPressed() {
    const EliteInfo* elite = currentElite();
    if (!elite) return;
    // The limit is tested before the free worships, so a player who has reached it is never
    // offered one for money.
    if (elite->worship_times >= g_pkelite->worshipMax) return showTip("FAME_ERROR_5");
    if (hallOfFame.ladder->free_worship_times <= 0) return showBuyTips();
    if (worshipElite(Asker(hall))) waitFor<Packet_s2c_PkElite_Worship>({.timeout = WAIT_SECONDS});
}

void ElitePanels::showBuyTips() {
    const double price = eliteWorshipPrice(difficultyLevel);
    // The callback keeps the price that the question names, so that same price is checked on yes.
    // It holds an Asker for the hall instead of this, and the purse is looked at only now, as it
    // may have changed while the question stood open.
    const auto buy = [price, hall = Asker(hall)] {
        if (!canAfford(price)) return;
        if (worshipElite(hall)) waitFor<Packet_s2c_PkElite_Worship>({.timeout = WAIT_SECONDS});
    };
    confirmPrice(*this, g_buyWorshipTip,
                 {{joinWords({commonText("halloffame.worship_1"), "\n"}), QUESTION_COLOR},
                  {joinWords({commonText("halloffame.worship_2", formatWhole(price)), "\n"}), Color::YELLOW},
                  {commonText("halloffame.worship_3"), QUESTION_COLOR}},
                 buy, "common.label.yes", "common.label.no", QUESTION_FONT_SIZE);
}

void ElitePanels::challengePressed() {
    if (!challengeDone) return;
    // The guard closes only after the request has gone out; if nothing is sent, the button stays
    // usable and no timer runs.
    if (!challengeElite(Asker(*this), Asker(hall))) return;
    waitFor<Packet_s2c_PkElite_Fight>({.timeout = WAIT_SECONDS});
    challengeDone = false;
    // A fight that is never answered would leave the button dead for good: its wait's end opens it again. The panels
    // keep their own time, as another wait may take the busy indicator's place meanwhile.
    challengeWait.cancel();
    challengeWait = after(WAIT_SECONDS, [this] { challengeDone = true; });
}

void ElitePanels::fightOver(ReportID report) {
    // From here the guard waits for the played fight's result to be closed.
    challengeWait.cancel();
    // Either way out opens the guard again: a lost fight does so here, a won one at the end of
    // wonFight.
    SingleBattleLayer::playReport(ReportRequest{.id = report,
                                                .caller = Witness(*this),
                                                .winCallback = [this] { wonFight(); },
                                                .failedCallback =
                                                    [this] {
                                                        playBackgroundMusic("Sound/shashoutang03.mp3");
                                                        challengeDone = true;
                                                    }});
}

void ElitePanels::wonFight() {
    if (currentFigure) {
        const Point place = currentFigure->position() + Point{15, 60};
        auto& effect = currentFigure->parent()->add<DynamicActionSprite>().at(place);
        // The ladder is asked for only when the effect has played through, because its answer
        // redraws the panels and would take the effect away with the figure. Without a figure
        // there is no effect to wait for, and the question goes out at once.
        effect.play("Effect/1320019", playedOnce(effect, 0.1, [&effect, hall = Asker(hall)] {
                        effect.removeFromParent();
                        if (askFameLadder(hall)) waitFor<EliteLadderInfo>({.timeout = WAIT_SECONDS});
                    }));
    } else if (askFameLadder(Asker(hall))) {
        waitFor<EliteLadderInfo>({.timeout = WAIT_SECONDS});
    }
    // Music, money and guard do not wait for the effect: this runs as soon as the effect has been
    // started.
    playBackgroundMusic("Sound/shashoutang03.mp3");
    hall.updateBenifit(HallOfFameLayer::Purse::Money, g_leadHero.money);
    challengeDone = true;
}

void ElitePanels::boxPressed() {
    const EliteLadderInfo& ladder = *hallOfFame.ladder;
    const FameScoreReward* next = nextFameScoreReward(ladder.cur_reward);
    if (!next) return showTip("halloffame.gotAllRewardsAlready");
    // At 30 of 30 the press claims the box. At 20 of 30 it sends nothing: it lists the contents
    // beside the box and names the 30 still to be reached.
    if (ladder.score >= next->score) {
        if (claimFameBox(Asker(*this), Asker(hall))) waitFor<Packet_s2c_PkElite_GetReward>({.timeout = WAIT_SECONDS});
        return;
    }
    std::vector<TextRun> lines{{moneyName() + "*" + formatWhole(next->money), Color::WHITE}};
    for (const ItemReward& item : next->items) {
        const ItemConfig* config = g_items.find(item.id);
        // An item missing from the table has no name to show, so its line is left out and the
        // others stay.
        if (!config) continue;
        lines.push_back({config->itemName + "*" + std::to_string(item.count), qualityColor(item.quality)});
    }
    TipLayer::showMsgListTip(lines, {.fontSize = 10, .width = 100}).placeNear(*box);
    showTip("FAME_ERROR_6", next->score);
}

void ElitePanels::boxOpened(bool withEffect) {
    hall.updateBenifit(HallOfFameLayer::Purse::Money, g_leadHero.money);
    // Without an effect the next box shows at once. With one, the refresh waits for its end, so
    // the ready picture stays until the opening has been seen.
    if (!boxPlace || !withEffect) return refreshRewardUI();
    auto& effect = boxPlace->add<DynamicActionSprite>().at(boxPlace->size().center());
    effect.play("Effect/1320225_2", playedOnce(effect, 0.2, [this, &effect] {
                    effect.removeFromParent();
                    refreshRewardUI();
                }));
}

}  // namespace ink
