#pragma once

#include <optional>

#include "game/state/ConfirmChoice.h"
#include "game/state/TravelStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
class DynamicActionSprite;
class MapAvatar;
class TravelCells;
class TravelPlayerList;

/// The travel board, a scene of its own: a strip of cells wider than the screen that scrolls with the player's figure,
/// and the fixed controls around it. A throw of the die walks the figure on; each kind of cell leads to an action or a
/// panel. The server decides every outcome; the board shows it.
class TravelLayer : public ModalScreen {
public:
    static constexpr Size BOARD{3200, SCREEN.height};
    /// The items whose counts the board shows, and which pay for an action in place of gold.
    static constexpr int DIG_CARD = 400720, ACTION_CARD = 400721, ROB_CARD = 400722;

    /// The way in from other screens: asks to enter, and the board opens once the entry has been accepted.
    static void loadTravel();
    /// Builds the board's scene and shows it.
    static void showTravel();
    /// Where the figure stands on cell `gridId`, and where its tile's selection frame is centred.
    static Point getHeroPosition(int gridId);
    /// The board open now, for a request of one of its panels: the answer acts on that board alone.
    static Asker openBoard();

    TravelLayer();
    ~TravelLayer() override;

    /// Asks to leave, as the close button does.
    void close() override;

    MapAvatar& avatar() const { return *mainHero; }
    TravelCells& cells() const { return *strip; }
    TravelPlayerList& players() const { return *playerList; }
    Node& ground() const { return *layer; }
    Button& diceButton() const { return *dice; }
    Button& forcedMoveButton() const { return *forcedMove; }
    Button& addActionButton() const { return *addAction; }
    const Label& actionPointsLabel() const { return *actionPoints; }
    Button& digButton() const { return *dig; }
    Button& eventLogButton() const { return *eventLog; }
    Button& seatButton() const { return *seat; }
    bool showsDigHint() const;

    // For the cells and the panels.

    /// A tap on a cell's object or NPC.
    void objCallback(int gridId);
    /// A tap on a tile.
    void gridCallback(int gridId);
    /// A tap on a rob icon of the player list.
    void robCheck(std::int64_t roleId, TravelStatus status);
    /// The panel of the cell that the player stands on.
    void showOther();
    void resetCardNum();
    /// Sends at once with the matching card; otherwise asks before paying `price` in gold, when the player has not
    /// said not to, and checks the gold. `act` gets whether the card pays.
    void payWithCardOrGold(int card, std::string_view key, double price, ConfirmChoice& choice,
                           std::function<void(bool withCard)> act);
    /// The seat of the player, which the countdown shows; from the cells' redraws.
    void rememberSeat(int gridId);

protected:
    void onEnter() override;

private:
    // The frame (TravelLayer.cpp)
    void changed(const TravelChange& change);
    void loadBackground();
    void addControls();
    void addBoardButtons();
    void addShortcuts();
    void showRules();
    void updateMeditationTimeLabel();
    void offerDoubleMeditation();
    void exitTravel();

    // Dice, moves and action points (TravelMoves.cpp)
    void rollCallback();
    void forcedMoveCallback();
    void forceMove(int point);
    void addActionCallback();
    void showDiceResult(const TravelChange& change);
    void showBeginActionResult(const TravelChange& change);
    void arrive();
    void showArriveDstResult(const TravelChange& change);
    void updateActionPoints();
    void showDiceFace(int point);

    // Goods, robbery, digging and the pass reward (TravelGoods.cpp)
    void goodsStart();
    void showAcceptGoodsResult(const TravelChange& change);
    void showGoodsEndNtf();
    void redrawGoodsCells();
    void attachGoods();
    void showRobResult(const TravelChange& change);
    void digCallback();
    void sendDig();
    void showDigResult(const TravelChange& change);
    void updateDigAction();
    void showGetGridRewardResult(const TravelChange& change);
    void showPassReward();
    void showGetPassRewardResult(const TravelChange& change);

    TravelRoleInfo& info() const;
    TravelCell typeOf(int gridId) const;

    Handle<Node> layer;
    /// Every fixed control but the close button: shown once the cells have been drawn.
    Handle<Node> controls;
    Handle<TravelCells> strip;
    Handle<MapAvatar> mainHero;
    Handle<DynamicActionSprite> goodsFigure;
    Handle<TravelPlayerList> playerList;
    Handle<Button> dice, forcedMove, addAction, dig, eventLog, seat;
    Handle<DynamicSprite> diceFace;
    Handle<DynamicActionSprite> diceRolling, digHint;
    Handle<Label> actionPoints, digCards, actionCards, robCards;
    Handle<CountdownLabel> seatLeft;

    /// The player's meditation seat as the cells last showed it: a seat taken by another since keeps counting
    /// down from his time, and is offered for doubling as his stood. Forgotten when its time is up.
    std::optional<TravelBoardCell> meditationSeat;
    /// The cell last tapped on the strip.
    std::optional<int> curSelGrid;
    int dicePoint = 0;
    bool entered = false;
    mutable TravelRoleInfo noState;
};

}  // namespace ink
