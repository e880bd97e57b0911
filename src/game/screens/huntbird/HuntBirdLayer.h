#pragma once

#include <array>
#include <string>

#include "game/state/HuntBirdStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class CountdownLabel;
class Label;

/// The lobby's tabs, in the order of its menu.
enum class HuntBirdTab { Hunt, Shop, Gallery, Ranking };

/// The bird hunt's lobby over the map: the event's time left, the purse, the two stones, the rules, and a menu of
/// four tabs, each of which takes the menu's place until the back button. The event is left by the close button or
/// when its time runs out, and the map opens again.
class HuntBirdLayer : public ModalScreen {
public:
    /// The way in from the daily events: the event's state is asked for, and a reply with time left opens the lobby.
    static void loadHuntBird();
    static void show();

    HuntBirdLayer();

    /// Leaves the event, as the close button does.
    void close() override;

    void openTab(HuntBirdTab tab);
    /// Back from a tab to the menu.
    void menuShowFun();
    /// The ranking hides the rules and the time left while it is open.
    void setHeaderShown(bool shown);

    Button& tabButton(HuntBirdTab tab) const { return *tabs.at(static_cast<std::size_t>(tab)); }
    Button& backButton() const { return *backItem; }
    Button& closeButton() const { return *closeItem; }
    Button& ruleButton() const { return *playReadme; }
    const Label& stoneLabel(int stone) const { return *resourceLabel.at(static_cast<std::size_t>(stone - 1)); }
    const Label& moneyLabel() const { return *moneyNumLabel; }
    const Label& goldLabel() const { return *goldNumLabel; }
    const CountdownLabel& timeLeft() const { return *leftTimeValue; }
    /// The open tab's content, or null on the menu.
    Node* content() const { return shown.get(); }

private:
    void changed(const HuntBirdChange& change);
    void setResourcesNum();
    void flash(Label& label, const double& held);
    void exitHuntBird();

    /// Times the hunt tab was opened since the lobby opened.
    int enterHuntBirdLayerCnt = 0;
    Handle<Node> contentHolder, shown, menu, infoLayer, leftTimeRow;
    Handle<Button> playReadme, backItem, closeItem;
    std::array<Handle<Button>, 4> tabs;
    std::array<Handle<Label>, 2> resourceLabel;
    Handle<Label> moneyNumLabel, goldNumLabel;
    Handle<CountdownLabel> leftTimeValue;
};

/// A button of two pictures with a word on it: over its foot for the lobby's menu, or in its middle.
enum class WordPlace { OverFoot, Middle, None };
Button& createWordMenuItemFun(Node& parent, const std::string& up, const std::string& down, Size size,
                              std::string_view word, WordPlace place);

/// The stones' names, for tips.
std::string stoneName(int stone);
/// The stone's picture: 1 or 2.
std::string stonePicture(int stone);

}  // namespace ink
