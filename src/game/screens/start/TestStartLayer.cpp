/*
 * Lets a tester edit the server address, both ports and the login id, then connect. The fields
 * open with the values now in use. A tap on the login button checks them one by one, and each
 * accepted value goes to the preferences or, for the battle port, into g_platform. The login id is
 * stored last, and then the connection starts. On the Xinma screen an SDK login runs as well, and
 * its success only refills the login id.
 */
#include "game/screens/start/TestStartLayer.h"

#include "game/entry/Connection.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/screens/start/StartArt.h"
#include "game/screens/start/TypedAddress.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Strings.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Palette.h"
#include "platform/engine/RoundedBox.h"
#include "platform/shell/Device.h"
#include "platform/shell/Folders.h"
#include "platform/shell/InkAlertLayer.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

constexpr double FADE_SECONDS = 0.5;
constexpr double LOGIN_PATIENCE = 15;
constexpr int LONGEST_LOGIN_ID = 64;
constexpr int LONGEST_ADDRESS = 15;

std::string withoutSpaces(const EditBox& field) {
    return replaceAll(field.text(), " ", "");
}

// Gives false every time, so that a check can show its message and stop the login in one return
// statement.
bool refuse(const std::string& message) {
    showTipText(message, Color::RED);
    return false;
}

}  // namespace

void TestStart::show(bool /*isNotLogin*/) {
    // The scene comes before the SDK login, because the layer's constructor registers the
    // callbacks that the login's events reach.
    runAppScene([](Scene& scene) { scene.add<TestStartLayer>(); }, FADE_SECONDS);
    if (g_platform.startScreen == StartScreen::Xinma) InkChannel_Help::sharedInstance().login(0);
}

TestStartLayer::TestStartLayer() {
    isInternal ? addTitleScenery(*this) : addHeroScenery(*this);

    // The green labels and the red caption stand on plates of their own, so that they read over the painted scenery.
    add<RoundedBox>(Size{164, 66}, Palette::INK_WASH).anchored(Anchor::TopLeft).at(3, SCREEN.height - 3);
    serverIPField = addServerField("Server IP", 0, preferences().getString(pref::SER_HOST));
    serverPortField = addServerField("Server Port", 1, preferences().getString(pref::SER_PORT));
    // The battle port is cut out of the path in g_platform, as it has no preference of its own.
    battlePortField = addServerField("Battle Port", 2, portOfBattlePath(g_platform.battlePath));

    const std::string caption = isInternal ? "内网测试服" : commonText("common.label.extTest");
    Node& plate = add<RoundedBox>(Size{130, 22}, Palette::PAPER).at(SCREEN_CENTER.x, SCREEN.height - 14);
    plate.add<Label>(caption, 13, Color::RED).at(plate.size().center()).fitted(122).withoutOutline();

    // The login id has no label: while it is empty, the field shows the words of the tip that refuses it so.
    accountField = add<EditBox>(Size{140, 22}, commonText("user.tip.emptyLoginID"))
                       .at(isInternal ? Point{SCREEN_CENTER.x, 128} : Point{338, 161})
                       .limited(LONGEST_LOGIN_ID);
    accountField->setText(storedLoginID());
    addLoginButton(*this, [this] { loginGame(); }).at(isInternal ? Point{SCREEN_CENTER.x, 96} : Point{345, 120});
    addResetButton();

    if (g_platform.startScreen != StartScreen::Xinma) return;
    InkChannel_Help& bridge = InkChannel_Help::sharedInstance();
    // A finished SDK login does not connect by itself: it puts the stored id in the field, and the
    // tester still taps the login button.
    bridge.insertFuncForKey(*this, BridgeEvent::LoginSuccessed, [this] { accountField->setText(storedLoginID()); });
    // An SDK that ends without an account leaves the screen as it is: the tester types a login id instead.
    bridge.insertFuncForKey(*this, BridgeEvent::NotLogin, [] {});
}

EditBox& TestStartLayer::addServerField(const char* label, int row, const std::string& text) {
    // Rows 0, 1 and 2 lie 16, 36 and 56 below the top edge, inside the plate, which reaches from 3
    // to 69 below it. Across, the label ends at 64 at most and the field runs from 67 to 163,
    // within the plate's 3 to 167.
    const double y = SCREEN.height - 16 - 20 * row;
    add<Label>(label, 10, Color::GREEN).anchored(Anchor::Left).at(8, y).fitted(56);
    EditBox& field = add<EditBox>(Size{96, 17}, "", 10).anchored(Anchor::Left).at(67, y).limited(LONGEST_ADDRESS);
    field.setText(text);
    return field;
}

void TestStartLayer::addResetButton() {
    Node& middle = add<TextButton>("", [this] { resetGame(); }).at(SCREEN.width - 38, 18).middle();
    // Red words would be lost on the red button.
    middle.add<RoundedBox>(Size{50, 15}, Palette::FIELD);
    middle.add<Label>("reset", 12, Color::RED).withoutOutline();
}

void TestStartLayer::loginGame() {
    // The checks stop at the first refusal, so only one tip shows. Values accepted before it stay
    // stored: a good host is kept even when the port after it is refused.
    if (!takeHost() || !takePort() || !takeBattlePort()) return;
    if (accountField->text().empty()) return showTip("user.tip.emptyLoginID");

    // The wait is set up before connecting, so that it is in place when the answers arrive.
    // connectServer is handed no values, so the login id too must be stored before the call.
    waitFor<Packet_S2C_QueryRoleResult, Packet_S2C_LoginResult>({.timeout = LOGIN_PATIENCE});
    preferences().setString(pref::LOGIN_ID, accountField->text());
    preferences().flush();
    connectServer();
}

bool TestStartLayer::takeHost() {
    const std::string typed = withoutSpaces(*serverIPField);
    if (typed.empty()) return true;
    const auto address = plainIPAddress(typed);
    if (!address && !isInternal) return refuse("Server IP Invalid! (255.255.255.255)");
    if (address) serverIPField->setText(*address);
    preferences().setString(pref::SER_HOST, address.value_or(typed));
    return true;
}

bool TestStartLayer::takePort() {
    const std::string port = withoutSpaces(*serverPortField);
    if (port.empty()) return true;
    if (!isPort(port)) return refuse("Server Port Invalid! (0 ~ 65535)");
    // Kept as typed, leading zeros and all: its readers take the text as its number.
    preferences().setString(pref::SER_PORT, port);
    return true;
}

bool TestStartLayer::takeBattlePort() {
    const std::string port = withoutSpaces(*battlePortField);
    if (port.empty()) return true;
    if (!isPort(port)) return refuse("Battle Port Invalid! (0 ~ 65535)");
    // This changes only the path in memory, and the preferences are left alone. A path without a
    // colon and a later slash comes back unchanged.
    g_platform.battlePath = withBattlePort(g_platform.battlePath, port);
    return true;
}

void TestStartLayer::resetGame() {
    // The login id field is hidden while the question is open, and only cancelling brings it back.
    // The other answer removes the cache folder and then leaves the game, so nothing needs
    // restoring.
    accountField->setVisible(false);
    const auto onAnswer = [field = accountField](AlertButton button) {
        if (button == AlertButton::First) return field->setVisible(true);
        ink_remove_dir(cachePath());
        ink_exitGame();
    };
    InkAlertLayer::showAlert(
        "reset game?", onAnswer,
        {.firstLabel = commonText("common.label.cancel"), .secondLabel = commonText("common.label.ok")});
}

const UnlistedScreen<TestStartLayer> unlisted{"comes before the city"};

}  // namespace ink
