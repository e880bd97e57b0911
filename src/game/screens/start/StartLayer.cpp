/*
 * Builds a title screen whose texts arrive later. The constructor lays down the scenery, a hidden
 * welcome line, the server line and the login button, and ties taps to the callbacks it is given.
 * Later calls fill the labels and reveal the plates behind them. Both welcome calls end in one
 * setter that replaces the text, the tap callback and the tap width together, so the latest call
 * wins.
 */
#include "game/screens/start/StartLayer.h"

#include <algorithm>

#include "game/screens/start/StartArt.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/Palette.h"
#include "platform/engine/RoundedBox.h"
#include "platform/shell/InkColorLabel.h"

namespace ink {
namespace {

constexpr double TOP_LINE = SCREEN.height - 12;
constexpr Size SERVER_NAME_BOX{150, 25};
constexpr Color SERVER_TIP{152, 47, 1};
constexpr Color SERVER_NAME{35, 140, 0};
constexpr Color GREETING{255, 255, 153};
constexpr double WELCOME_TAP_LEFT = 12;
constexpr double WELCOME_LEFT = 22;
constexpr double WELCOME_TAP_HEIGHT = 96;

/// Room for the Chinese caption and its blanks at the full size; a longer one shrinks.
constexpr double SERVER_TIP_WIDTH = 96;
/// The plates hang from the top corners: what lies outside the screen hides their other rounded corners.
constexpr Size PLATE{262, 32};
// Counted back from the right edge: 150 for the name, 96 for the caption and 4 to spare put the
// plate's left side at SCREEN.width - 250. The plate is 262 wide, so its last 12 lie off the
// screen.
constexpr double SERVER_PLATE_LEFT = SCREEN.width - SERVER_NAME_BOX.width - SERVER_TIP_WIDTH - 4;
constexpr double WELCOME_PLATE_RIGHT = SERVER_PLATE_LEFT - 4;
constexpr double PLATE_Y = SCREEN.height - 9;

}  // namespace

StartLayer::StartLayer(const Options& options, Callback onLogin, Callback onServerName) {
    addTitleScenery(*this);
    addWelcomeLine(options.welcomeWidth);
    addServerLine(std::move(onServerName));
    addLoginButton(*this, std::move(onLogin), options.invitesGuest ? GUEST_CAPTION : LOGIN_CAPTION)
        .at(230, 96)
        .scaled(0.8);
}

void StartLayer::addServerLine(Callback onServerName) {
    const double boxLeft = SCREEN.width - SERVER_NAME_BOX.width;
    serverPlate =
        add<RoundedBox>(PLATE, Palette::PAPER).anchored(Anchor::Left).at(SERVER_PLATE_LEFT, PLATE_Y).visible(false);
    // Anchored by its right end, the caption grows leftwards from the name box and stays next to
    // the name at any length.
    serverTipLabel = add<Label>("", 14, SERVER_TIP).anchored(Anchor::Right).at(boxLeft, TOP_LINE);
    serverTipLabel->fitted(SERVER_TIP_WIDTH).withoutOutline();

    auto& item = add<Button>(SERVER_NAME_BOX, std::move(onServerName));
    item.anchored(Anchor::Left).at(boxLeft, SCREEN.height - SERVER_NAME_BOX.height / 2);
    serverNameLabel = item.add<Label>("", 14, SERVER_NAME).at(SERVER_NAME_BOX.center()).boxed(SERVER_NAME_BOX);
}

void StartLayer::addWelcomeLine(double tapWidth) {
    // Kept for setWelcome, which may widen the tap area for one text and must be able to return to
    // this width for a shorter one.
    leastWelcomeWidth = tapWidth;
    welcomeLine = add().visible(false);
    welcomeLine->add<RoundedBox>(PLATE, Palette::INK_WASH).anchored(Anchor::Right).at(WELCOME_PLATE_RIGHT, PLATE_Y);
    welcomeLine->add<DynamicSprite>("UI/ui_4_69.png").at(12, TOP_LINE);
    welcomeLabel =
        welcomeLine->add<InkColorLabel>(std::vector<TextRun>(), 12).anchored(Anchor::Left).at(WELCOME_LEFT, TOP_LINE);
    // The text starts at 22 and shrinks to end 4 short of the plate's right side, so it does not
    // run into the server plate.
    welcomeLabel->fitted(WELCOME_PLATE_RIGHT - 4 - WELCOME_LEFT);
    welcomeItem = welcomeLine->add<Button>(Size{tapWidth, WELCOME_TAP_HEIGHT}, Callback())
                      .anchored(Anchor::TopLeft)
                      .at(WELCOME_TAP_LEFT, SCREEN.height);
}

void StartLayer::showServer(const std::string& caption, const std::string& name) {
    serverPlate->setVisible(true);
    serverTipLabel->setText(caption + "  ");
    serverNameLabel->setText(name);
}

void StartLayer::welcomeGuest(Callback logIn) {
    setWelcome(commonText("login.label.welGuest"), "", commonText("login.label.loginAccount"), std::move(logIn));
}

void StartLayer::welcomeBack(const std::string& name, Callback changeAccount) {
    // The offer has to be chosen before the callback is moved into the call below, since a
    // moved-from callback no longer tells whether there was one.
    const std::string offer = changeAccount ? commonText("login.label.changeAccount") : "";
    setWelcome(commonText("login.label.welcomeBack"), name, offer, std::move(changeAccount));
}

void StartLayer::setWelcome(const std::string& greeting, const std::string& name, const std::string& offer,
                            Callback onTap) {
    welcomeLine->setVisible(true);
    welcomeLabel->setRuns({{greeting, GREETING}, {name, GREETING}, {offer, Color::GREEN}});
    welcomeItem->setOnTap(std::move(onTap));
    // The tap area keeps its least width, but a long account name pushes the green link past it: the area reaches
    // the line's drawn end, so that the link takes a tap wherever it shows.
    const Rect drawn = welcomeLabel->bounds();
    const double drawnWidth = drawn.x + drawn.width - WELCOME_TAP_LEFT;
    // With a least width of 160, a line drawn from 22 to 222 gives 222 - 12 = 210 and widens the
    // area; one that ends at 122 gives 110, and the area stays at 160.
    welcomeItem->setSize({std::max(leastWelcomeWidth, drawnWidth), WELCOME_TAP_HEIGHT});
}

const UnlistedScreen<StartLayer> unlisted{"comes before the city"};

}  // namespace ink
