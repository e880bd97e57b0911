/*
 * Shows the week's elites as a scrolling row of cards under a title that follows the first visible
 * card. Entering the panel asks the server; only the frame is drawn until the answer arrives, and
 * then initCelebrityViews builds title, row and arrows once from the list in hallOfFame. From then
 * on arrows, drags and touches all lead to showTitle, which reads the row's position anew instead
 * of keeping a copy. The row's handle doubles as the sign that the list has been drawn, so methods
 * that may run earlier test it first.
 */
#include "game/screens/halloffame/CelebrityPanel.h"

#include <map>

#include "game/formulas/hallOfFame.h"
#include "game/screens/halloffame/HallOfFameLayer.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollViewGenerator.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

constexpr double WAIT_SECONDS = 10;
constexpr int CARDS_SHOWN = 4;
// The 30 by which a cell is taller than its card hold the server's name, whose label sits 12 above
// the card's top edge.
constexpr Size CELL{87, 166.5};
constexpr Size CARD{87, 136.5};
constexpr double CARD_SPACING = 26;
constexpr Color NAME_COLOR{255, 255, 162};
constexpr Color SERVER_COLOR{6, 255, 0};
const NumberPictures FORCE_DIGITS{.prefix = "UI/481_", .naming = NumberPictures::Naming::TwoDigits, .digitWidth = 11};

/// The card's picture of the elite's role type; a type outside the five shows the first.
std::string heroPicture(int heroId) {
    static const std::map<int, std::string> pictures{{100000, "UI/ui_13_605_3.png"},
                                                     {100001, "UI/ui_13_605_1.png"},
                                                     {100002, "UI/ui_13_605_5.png"},
                                                     {100003, "UI/ui_13_605_4.png"},
                                                     {100004, "UI/ui_13_605_2.png"}};
    const auto found = pictures.find(heroId);
    return found == pictures.end() ? pictures.at(100000) : found->second;
}

void addCard(Node& cell, const EliteInfo& elite) {
    auto& card =
        cell.add<DynamicSprite>("UI/ui_13_787_1.png").sized(CARD).anchored(Anchor::Bottom).at(CELL.width / 2, 0);
    card.add<DynamicSprite>("UI/ui_13_787_2.png").sized(CARD).at(CARD.width / 2, CARD.height / 2);
    auto& hero = card.add<Button>(Size{70, 90}, [] {}).at(CARD.width / 2, 68);
    hero.add<DynamicSprite>(heroPicture(elite.hero_id)).scaled(0.9).at(hero.size().center());
    cell.add<Label>(elite.server, 11, SERVER_COLOR).at(CELL.width / 2, CARD.height + 12).fitted(CELL.width);
    card.add<Label>(elite.name, 10, NAME_COLOR).at(CARD.width / 2, CARD.height - 12).fitted(CARD.width - 8);
    card.add<DynamicSprite>("UI/677.png").scaled(0.9).at(CARD.width / 2, 22);
    auto& force = card.add<PictureNumber>(FORCE_DIGITS, elite.potential).scaled(0.9);
    // 0.45 is half of the 0.9 scale, which centres the number on the card: five digits of 11 are
    // 55 wide unscaled, so they start 24.75 left of the middle.
    force.at(CARD.width / 2 - force.size().width * 0.45, 8);
}

}  // namespace

void CelebrityPanel::open() {
    openScreen<CelebrityPanel>();
}

CelebrityPanel::CelebrityPanel() {
    initBackgroungLayer(*this, "Map/530.jpg");
    auto& plate = add<DynamicSprite>("UI/ui_13_783.png").sized(160, 34).at(240, 298);
    plate.add<DynamicSprite>("UI/679.png").at(plate.size().center());
    addFameCloseButton(*this, [this] { close(); });
    initExternalButtons(*this);
    // The elites that an earlier panel asked for, which the player has closed since, are not this one's: it draws those
    // of its own question.
    weeklyElitesArrived.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this)) initCelebrityViews();
    });
}

void CelebrityPanel::onEnter() {
    ModalScreen::onEnter();
    // The hall beneath tells of a refusal of this panel's question.
    if (askWeeklyElites(Asker(*this))) waitFor<Packet_s2c_PkElite_QueryElites>({.timeout = WAIT_SECONDS});
}

void CelebrityPanel::initCelebrityViews() {
    // A further answer changes nothing once the row is there, and without a list in the store the
    // panel stays as it is.
    if (masterRankingScrollView || !hallOfFame.weeklyElites) return;
    const std::vector<EliteInfo>& elites = *hallOfFame.weeklyElites;
    cards = static_cast<int>(elites.size());
    masterRankingTitle = add<Label>(commonText("halloffame.masterRankingTop_1"), 12, NAME_COLOR).at(240, 270);

    auto& row = add<ScrollViewGenerator>(GridLayout{.totalNumber = cards,
                                                    .cellsNumber = 1,
                                                    .cellsNumberExtendible = CARDS_SHOWN,
                                                    .direction = GridDirection::LeftTop2Right,
                                                    .cellSize = CELL,
                                                    .spacing = CARD_SPACING});
    // Four cells of 87 and the three gaps of 26 between them make 426, the width that the next
    // line centres on the screen.
    const double width = CARDS_SHOWN * CELL.width + (CARDS_SHOWN - 1) * CARD_SPACING;
    row.at((SCREEN.width - width) / 2, SCREEN.height / 2 + CELL.height / 2);
    row.passData([&elites](Node& cell, int index) {
        // The row counts its cells from 1, so card 1 reads element 0. The list is held by
        // reference: the cells read the store's own elements, not a copy.
        addCard(cell, elites.at(static_cast<std::size_t>(index - 1)));
        return true;
    });
    masterRankingScrollView = row;
    // The row takes the touches that drag it, so the panel's own touches never see a drag: the title follows the
    // row itself, also while it glides to rest.
    row.scrolled.connect(*this, [this] { showTitle(); });

    const Point middle = SCREEN.center();
    // A positive step goes back towards the first cards and a negative one goes on; move asks
    // isScrollable with the same signs.
    back = add<PictureButton>(buttonTrio("UI/ui_7_208"), Size{22, 40}, [this] { move(CARDS_SHOWN); }).at(20, middle.y);
    on = add<PictureButton>(buttonTrio("UI/ui_7_209"), Size{22, 40}, [this] { move(-CARDS_SHOWN); }).at(460, middle.y);
}

void CelebrityPanel::move(int step) {
    if (!masterRankingScrollView) return;
    masterRankingScrollView->scroll(step);
    // Asked after the scroll, so that each arrow is judged by where the row has been sent and goes
    // dead at its own end.
    back->setEnabled(masterRankingScrollView->isScrollable(1));
    on->setEnabled(masterRankingScrollView->isScrollable(-1));
    showTitle();
}

void CelebrityPanel::showTitle() {
    // Touches reach the panel before the list does, and then there is neither row nor title. The
    // title is made before the row, so testing the row covers both.
    if (!masterRankingScrollView) return;
    const int first = masterRankingScrollView->firstShown();
    masterRankingTitle->setText(numberedText("halloffame.masterRankingTop_", celebrityGroup(first)));
}

Claim CelebrityPanel::onTouchBegan(const Touch& touch) {
    showTitle();
    return ModalScreen::onTouchBegan(touch);
}

void CelebrityPanel::onTouchMoved(const Touch& touch) {
    showTitle();
    ModalScreen::onTouchMoved(touch);
}

void CelebrityPanel::onTouchEnded(const Touch& touch) {
    showTitle();
    ModalScreen::onTouchEnded(touch);
}

const UnlistedScreen<CelebrityPanel> unlisted{"opens from the hall of fame", [] { CelebrityPanel::open(); }};

}  // namespace ink
