#include "game/screens/travel/TravelLayer.h"

#include <memory>

#include <fmt/format.h>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/travelBoard.h"
#include "game/protocol/Muting.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/travel/TravelCells.h"
#include "game/screens/travel/TravelMeditationLayer.h"
#include "game/screens/travel/TravelPopups.h"
#include "game/state/ItemStore.h"
#include "game/state/Progress.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollingGround.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

const Entrance toTravel{Destination::Travel, TravelLayer::loadTravel};

constexpr double FADE_SECONDS = 0.5, WAIT_SECONDS = 10;
constexpr int CAMERA_ACTION = 1;
constexpr double HALF_BOARD = TravelLayer::BOARD.width / 2;
constexpr Size SIDE_BUTTON{44, 43.5}, FRAME{52, 49}, ROUND_BUTTON{43.5, 44.5};
constexpr Size CARD_BOX{83.5, 47}, POINTS_BOX{98, 17.5}, SEAT_BOX{133.5, 14.5}, ADD_BUTTON{18, 18};
constexpr double CONTROL_FONT = 10;

/// Where the player asked to enter the board.
AskedFrom entryAskedFrom;

// The board opens on the travel state that answers an accepted entry, unless the player gave up waiting and went on
// meanwhile: then it opens nothing over where he went, and the server hears that he left the board.
const bool opensOnEntry = (travelBoardOpens.connect(Owner::forever(),
                                                    [] {
                                                        if (!entryAskedFrom.isOpenAtAnswer())
                                                            return leaveUnopenedTravel();
                                                        TravelLayer::showTravel();
                                                    }),
                           true);

// The chat's links work on the board's scene.
const ChatMapScreen onBoard{isLayerExit<TravelLayer>};

/// A button of a backing and an icon, each with its pressed picture, and a caption picture along its foot.
Button& addIconButton(Node& parent, const std::string& backing, const std::string& icon, const std::string& caption,
                      Button::Callback onTap) {
    const auto face = [&](const char* state) {
        auto node = std::make_unique<Node>(SIDE_BUTTON);
        node->add<DynamicSprite>(fmt::format("{}_{}.png", backing, state)).sized(SIDE_BUTTON).at(SIDE_BUTTON.center());
        node->add<DynamicSprite>(fmt::format("{}_{}.png", icon, state)).at(SIDE_BUTTON.center());
        return node;
    };
    Button& button = parent.addChild(createContentSizeMenuItem(face("1"), face("2"), SIDE_BUTTON, std::move(onTap)));
    button.add<DynamicSprite>(caption).anchored(Anchor::Bottom).at(SIDE_BUTTON.width / 2, 0).z(2);
    return button;
}

/// The die and the forced move: a square with a caption plate at its foot.
Button& addDiceButton(Node& parent, const std::string& picture, const std::string& plate, const std::string& caption,
                      Button::Callback onTap) {
    constexpr Size BUTTON{65, 64.5}, PLATE{44.5, 13};
    auto& button = parent.add<PictureButton>(ButtonArt{picture}, BUTTON, std::move(onTap));
    auto& shownPlate =
        button.add<DynamicSprite>(plate).sized(PLATE).anchored(Anchor::Bottom).at(BUTTON.width / 2, 0).z(2);
    shownPlate.add<DynamicSprite>(caption).at(PLATE.center());
    return button;
}

}  // namespace

void TravelLayer::loadTravel() {
    entryAskedFrom.ask();
    enterTravel();
    waitFor<Packet_S2C_Travel_Enter>({.timeout = WAIT_SECONDS});
}

void TravelLayer::showTravel() {
    runAppScene(
        [](Scene& scene) {
            scene.add<TravelLayer>();
            // The bar lies over the board, which holds every touch that reaches it.
            scene.add<HeroInfoLayer>().setTouchPriority(TOUCH_WINDOW);
            // A lap that ended before the board closed ends now.
            if (travelState.info && travelState.info->current_grid_id == travelLastGridId()) {
                scene.add<TravelPassChest>();
            }
        },
        FADE_SECONDS);
}

Point TravelLayer::getHeroPosition(int gridId) {
    return {(gridId - 1) * TravelCells::CELL_STEP + TravelCells::FIRST_X + TravelCells::TILE.width / 2,
            TravelCells::TILE_Y};
}

TravelLayer::TravelLayer() : ModalScreen(0) {
    setTag(TRAVEL_LAYER_TAG);
    // The city's map traffic is read and dropped while the board is up; the next map listens again.
    muteMapTraffic(*this);
    layer = add<ScrollingGround>(BOARD);
    loadBackground();
    strip = layer->add<TravelCells>(*this).z(2);
    mainHero = layer->add<MapAvatar>(AvatarInfo::ofLeadHero()).at(getHeroPosition(info().current_grid_id)).z(3);
    mainHero->turnDirect(0, 1);
    if (info().status.has(TravelStatus::ESCORTING)) attachGoods();
    layer->run(follow(*mainHero, {{}, BOARD}), CAMERA_ACTION);

    // The close button comes with the scene, so that the player can always leave, whatever the cells' reply does; the
    // other controls show once the cells have been drawn.
    addControls();
    controls->setVisible(false);
    travelChanged.connect(*this, [this](const TravelChange& change) { changed(change); });
}

TravelLayer::~TravelLayer() = default;

void TravelLayer::onEnter() {
    ModalScreen::onEnter();
    if (std::exchange(entered, true)) return;
    askForBoard();
    askForCellPlayers(info().current_grid_id);
}

TravelRoleInfo& TravelLayer::info() const {
    // The board opens on the travel state; only a board left over from a login that has ended finds none.
    return travelState.info ? *travelState.info : noState;
}

TravelCell TravelLayer::typeOf(int gridId) const {
    const TravelGrid* grid = travelGrid(gridId);
    return grid ? static_cast<TravelCell>(grid->type) : TravelCell::GRID_NULL;
}

void TravelLayer::changed(const TravelChange& change) {
    using enum TravelChange::Kind;
    // The answers to the board's own requests act on the board that sent them: one that comes once the player has
    // left it and opened the board again walks, plays or opens nothing on this one.
    const bool askedHere = change.asker.stillOn(this);
    switch (change.kind) {
        case Cells:
            strip->updateGridsInfo();
            controls->setVisible(true);
            updateMeditationTimeLabel();
            return goodsStart();
        case Cell: return strip->updateGridInfo(change.gridId);
        case Players:
            if (travelState.cellPlayers) playerList->updateGridPlayers(travelState.cellPlayers->players);
            return;
        case ActionPoints: updateActionPoints(); return resetCardNum();
        case Rolled: return askedHere ? showDiceResult(change) : void();
        case Began: return askedHere ? showBeginActionResult(change) : void();
        case Arrived: return askedHere ? showArriveDstResult(change) : void();
        case GoodsAnswered: return askedHere ? showAcceptGoodsResult(change) : void();
        case GoodsEnded: return showGoodsEndNtf();
        case Robbed: return askedHere ? showRobResult(change) : void();
        case Dug: return askedHere ? showDigResult(change) : void();
        case CellRewarded: return askedHere ? showGetGridRewardResult(change) : void();
        case PassRewarded: return showGetPassRewardResult(change);
        // A leave answered after its wait gave up still leaves: the server has taken the player off the board.
        case Left: return exitTravel();
        // The side panels follow these themselves.
        case Events:
        case BossAttacked:
        case Meditated:
        case InnBought:
        case Entered:
        case Refused:
        case RoleInfo: return;
    }
}

void TravelLayer::loadBackground() {
    // Two halves, each half the board wide, the second overlapping the first by a unit; fetched into the cache.
    for (int half = 1; half <= 2; ++half) {
        layer->add<DynamicSprite>(fmt::format("Map/{}_{}.jpg", g_travel->background, half))
            .sized(HALF_BOARD, BOARD.height)
            .anchored(Anchor::BottomLeft)
            .at(half == 1 ? 0 : HALF_BOARD - 1, 0);
    }
}

void TravelLayer::addControls() {
    add<PictureButton>(buttonPair("UI/ui_7_55"), Size{42, 42}, [this] { close(); })
        .anchored(Anchor::BottomRight)
        .at(475, 5);
    controls = add<Node>(SCREEN);
    addBoardButtons();
    addShortcuts();

    controls->add<PictureButton>(ButtonArt{"UI/477.png"}, Size{42, 12}, [this] { showRules(); })
        .anchored(Anchor::TopRight)
        .at(SCREEN.width - 155, SCREEN.height - 10);
    playerList = controls->add<TravelPlayerList>(*this).anchored(Anchor::TopRight).at(SCREEN.width, SCREEN.height);

    auto& cards = controls->add<DynamicSprite>("UI/ui_13_593.png")
                      .sized(CARD_BOX)
                      .anchored(Anchor::TopRight)
                      .at(SCREEN.width, SCREEN.height - 110);
    const auto cardRow = [&](int row) -> Label& {
        return cards.add<Label>("", CONTROL_FONT)
            .anchored(Anchor::Left)
            .at(6, CARD_BOX.height * (5 - 2 * row) / 6)
            .fitted(CARD_BOX.width - 12);
    };
    digCards = cardRow(0);
    actionCards = cardRow(1);
    robCards = cardRow(2);

    seat = controls->add<PictureButton>(ButtonArt{"UI/ui_13_591.png"}, SEAT_BOX, [this] { offerDoubleMeditation(); })
               .at(SCREEN.width / 2 + 10, SCREEN.height - 40);
    // The status bar lies over the left of the strip: the time reads from its right end, clear of the bar.
    seatLeft = seat->add<CountdownLabel>(Countdown{}, CONTROL_FONT, Color::GREEN)
                   .anchored(Anchor::Right)
                   .at(SEAT_BOX.width - 4, SEAT_BOX.height / 2);
    seatLeft->worded([](int left) { return commonText("TRAVEL_88", dateFormate(left)); }).whenOver([this] {
        seat->setVisible(false);
        meditationSeat.reset();
    });
    seat->setVisible(false);

    updateActionPoints();
    updateDigAction();
    resetCardNum();
}

void TravelLayer::addBoardButtons() {
    eventLog = addIconButton(*controls, "UI/ui_7_147", "UI/462", "UI/460.png", [this] {
        if (askForTravelEvents(Asker(*this))) waitFor<Packet_S2C_Travel_GetTravelEvents>({.timeout = WAIT_SECONDS});
    });
    eventLog->at(25, 220);
    dig = addIconButton(*controls, "UI/ui_7_147", "UI/467", "UI/461.png", [this] { digCallback(); });
    dig->at(25, 170);
    digHint = dig->add<DynamicActionSprite>("Effect/1320045", 0.1).at(SIDE_BUTTON.center()).z(3);

    dice = addDiceButton(*controls, "UI/ui_13_557.png", "UI/ui_13_601.png", "UI/501.png", [this] { rollCallback(); });
    dice->anchored(Anchor::Right).at(SCREEN.width / 2 - 2, 50);
    diceFace = dice->add<DynamicSprite>("", Size{28.5, 28.5}).at(dice->size().center()).z(1);
    diceRolling = dice->add<DynamicActionSprite>("Effect/1320142", 0.1).at(dice->size().center()).z(1);
    diceRolling->setVisible(false);
    showDiceFace(randomInt(1, 6));

    forcedMove = addDiceButton(*controls, "UI/ui_13_603.png", "UI/ui_13_602.png", "UI/502.png",
                               [this] { forcedMoveCallback(); });
    forcedMove->anchored(Anchor::Left).at(SCREEN.width / 2 + 2, 50);
    forcedMove
        ->addChild(createContentSizeMenuItem(std::make_unique<DynamicSprite>("UI/ui_7_159_1.png"),
                                             std::make_unique<DynamicSprite>("UI/ui_7_159_2.png"), {40, 40},
                                             [this] { forcedMoveCallback(); }))
        .at(forcedMove->size().center() + Point{0, 4})
        .z(1);

    addAction = controls->add<PictureButton>(buttonPair("UI/ui_7_3"), ADD_BUTTON, [this] { addActionCallback(); })
                    .anchored(Anchor::Right)
                    .at(SCREEN.width, 150);
    auto& pointsBox = controls->add<DynamicSprite>("UI/ui_13_555.png")
                          .sized(POINTS_BOX)
                          .anchored(Anchor::Right)
                          .at(SCREEN.width - 15, 150);
    // The add button reaches into the end of the box: the words keep to the part of it that shows.
    const double shown = POINTS_BOX.width - (ADD_BUTTON.width - 15);
    actionPoints =
        pointsBox.add<Label>("", CONTROL_FONT, Color::YELLOW).at(shown / 2, POINTS_BOX.height / 2).fitted(shown - 10);
}

void TravelLayer::addShortcuts() {
    controls->add<PictureButton>(buttonPair("UI/ui_4_7"), Size{40, 40}, [] { ChatLayer::show(); }).at(35, 40);
    const auto framed = [this](double x, const ButtonArt& art, Button::Callback onTap) {
        controls->add<DynamicSprite>("UI/ui_13_143.png").sized(FRAME).at(x, 40);
        controls->add<DynamicSprite>("UI/ui_13_142.png").sized(FRAME).at(x, 40).z(1);
        controls->add<PictureButton>(art, ROUND_BUTTON, std::move(onTap)).at(x, 40).z(2);
    };
    framed(90, {"UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"}, [board = Handle<TravelLayer>(*this)] {
        // The cards may have been used meanwhile.
        BaseLayer::show(Page::GeneralInfo, [board] {
            if (board) board->resetCardNum();
        });
    });
    if (functionIsOpen(GameFunction::Equip)) {
        framed(150, buttonPair("UI/ui_4_42"), [] { BaseLayer::show(Page::Strengthen); });
    }
}

void TravelLayer::close() {
    if (leaveTravel()) waitFor<Packet_S2C_Travel_Leave>({.timeout = WAIT_SECONDS});
}

void TravelLayer::exitTravel() {
    GameInit::gameStart();
}

void TravelLayer::showRules() {
    std::vector<TextRun> lines;
    for (std::string& line : compomentsSepByString(commonText("TRAVEL_87"), "<br>")) {
        lines.push_back({std::move(line), Color::WHITE});
    }
    TipLayer::showMsgListTip(lines).anchored(Anchor::TopLeft).at(SCREEN.width * 0.2, SCREEN.height * 0.75);
}

void TravelLayer::resetCardNum() {
    const auto show = [](Label& label, std::string_view key, int item) {
        label.setRuns({{withPlainColon(commonText(key)), Color::WHITE},
                       {std::to_string(getCurrentItemCount(item)), Color::GREEN}});
    };
    show(*digCards, "travel.card.dig", DIG_CARD);
    show(*actionCards, "travel.card.action", ACTION_CARD);
    show(*robCards, "travel.card.rob", ROB_CARD);
}

void TravelLayer::payWithCardOrGold(int card, std::string_view key, double price, ConfirmChoice& choice,
                                    std::function<void(bool withCard)> act) {
    if (getCurrentItemCount(card) > 0) return act(true);
    confirmPrice(*this, choice,
                 createMulColorLabel(coloredText(key, Color::WHITE, {goldPrice(price)}), DEFAULT_FONT_SIZE),
                 [price, act = std::move(act)] {
                     if (!canAfford(price)) return;
                     act(false);
                 });
}

void TravelLayer::rememberSeat(int gridId) {
    const TravelBoardCell* cell = travelState.findCell(gridId);
    if (cell == nullptr) return;
    meditationSeat = *cell;
    if (seat) updateMeditationTimeLabel();
}

void TravelLayer::updateMeditationTimeLabel() {
    if (!meditationSeat) return;
    // A countdown that still runs is cancelled first; a seat shown without time left is hidden but remembered.
    seatLeft->stop();
    if (!meditationSeat->meditationLeft.isRunning()) {
        seat->setVisible(false);
        return;
    }
    seat->setVisible(true);
    seatLeft->restart(meditationSeat->meditationLeft);
}

void TravelLayer::offerDoubleMeditation() {
    const auto& held = meditationSeat ? meditationSeat->info.meditation_info : std::nullopt;
    if (!held || held->rate == 2) return;
    askToDoubleMeditation(*this);
}

Asker TravelLayer::openBoard() {
    TravelLayer* board = findOpen<TravelLayer>();
    return board ? Asker(*board) : Asker();
}

const ListedScreen<TravelLayer> listed{[] { TravelLayer::loadTravel(); }};

}  // namespace ink
