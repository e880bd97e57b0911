#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/state/FossickStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class DynamicSprite;
class HuntRewardLog;
class HuntRewardPreview;
class Label;

/// The treasure hunt, in a scene of its own: sixteen boxes that hammers break for rewards, the grows that raise them,
/// the grow cards, the hammer purchase and the automatic opening. The server decides; the screen checks prices and
/// plays the effects of what the store has booked.
/// The middle of a box on the board, numbered 1 to 16 row by row from the top left.
Point huntBoxCenter(int number);
/// A box's picture by its level, 1 to 10; a level beyond shows as the nearest.
std::string huntBoxPicture(int level);
/// The money or gold that the purse labels show.
std::string purseText(double held);
/// The face of a grow type's button, as `buttonPair` and `buttonTrio` name it.
const char* growButtonFace(GrowType type);

/// A grow card with the number held, which uses the card while one is held and otherwise describes it.
Button& addGrowCardButton(Node& parent, const GrowCard& card, const std::function<void(int level)>& use);

class HuntLayer : public ModalScreen {
public:
    /// The way in. `onClosed` runs when the player leaves; without it leaving opens the map.
    static void checkResource(const std::function<void()>& onClosed = {});
    /// Builds the screen from the board in a new scene.
    static void loadHuntLayer();

    HuntLayer();

    /// Leaves, as the leave button does, asking first while an automatic run lasts.
    void close() override;

    Button& box(int number) const { return *boxes.at(static_cast<std::size_t>(number - 1)); }
    Button& growButton(GrowType type) const { return *growItems.at(static_cast<std::size_t>(type) - 1); }
    Button& buyButton() const { return *HammerItem; }
    Button& autoButton() const { return *autoItem; }
    Button& heroShortcut() const { return *heroButton; }
    Button& growCard(int level) const;
    const Label& hammerLabel() const { return *hammerNumberLabel; }
    const Label& moneyLabel() const { return *playerMoneyLabel; }
    const Label& goldLabel() const { return *playerGoldLabel; }
    const HuntRewardLog& rewardLog() const { return *log; }
    HuntRewardPreview& rewardPreview() const { return *preview; }

    /// Runs the grow card's steps, for the automatic-opening panel's cards too.
    void useHammerGrowCard(int upToLevel);
    void updateHammerUplevelCard();
    void updateMoney();
    void updateGold();
    void updateHuntMoneyAndGold();
    /// Starts and ends the automatic run.
    void autoOpenBox(GrowType growType, int level, int endCount);
    void stopAutoOpenBox();

protected:
    void onExit() override;

private:
    void addShortcuts();
    void addRules();
    void addBoard();
    void addHammers();
    void addGrows();
    void changed(const FossickChange& change);
    void tapBox(int number);
    void tapGrow(GrowType type);
    void showTipLayerGrow(GrowType type);
    void buyHammerCallback();
    void leave();
    void autoBeat();
    void setRunning(bool running);

    void showBox(int number);
    void openBox(int number, const std::optional<FossickLogLine>& reward);
    /// `grown` comes when a box that rose has finished showing it.
    void boxGrowUp(int number, FossickGrowth growth, int levelBefore, bool brokenBefore, std::function<void()> grown);
    void boxUpGrade(int number, int levelBefore, bool brokenBefore, std::function<void()> grown);
    void resetBoxs();
    void flyReward(int number, const FossickLogLine& reward);
    /// `byHammer` for a box opened, whose break may leave the board empty and ask for a new one; a box that a grow
    /// breaks only goes.
    void breakBox(int number, int level, double frameSeconds, bool byHammer);
    /// No box of the board shows any more, those whose break still plays counting as shown.
    bool checkIsAllBoxesBreak() const;
    void shimmer(int number, int level, std::function<void()> done);

    std::array<Handle<Button>, MAX_FOSSICK_BOX_COUNT> boxes;
    std::array<Handle<DynamicSprite>, MAX_FOSSICK_BOX_COUNT> boxImages;
    std::array<Handle<Label>, MAX_FOSSICK_BOX_COUNT> boxLevels;
    /// A box whose effect still runs keeps its look until the effect ends.
    std::array<bool, MAX_FOSSICK_BOX_COUNT> animating{};
    std::array<Handle<Button>, 3> growItems;
    Handle<Button> HammerItem, autoItem, stopAutoItem, heroButton;
    Handle<Label> playerMoneyLabel, playerGoldLabel, hammerNumberLabel;
    Handle<Node> hammerGrowCardMenu;
    std::array<Handle<Button>, 5> cards;
    Handle<HuntRewardLog> log;
    Handle<HuntRewardPreview> preview;
    bool vipGrow = false;
    Timer autoTickId;
};

}  // namespace ink
