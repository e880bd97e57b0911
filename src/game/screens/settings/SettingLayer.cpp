/*
 * Lays out the settings hub as a grid of entries, with share buttons and the version line below.
 * The constructor reads the channel's record and adds an entry for each thing the channel offers;
 * addEntry() gives it the next free cell, so the order of the calls is the order on screen and an
 * absent entry leaves no gap. Taps follow two paths: entries wrapped by leavingFor() close the hub
 * before opening their screen, while web pages, the problem report and the share buttons leave it
 * open. Account and sharing taps look up the player's state when they happen, not when the hub is
 * built.
 */
#include "game/screens/settings/SettingLayer.h"

#include "game/channel/ChannelRecord.h"
#include "game/entry/Navigation.h"
#include "game/screens/accounts/AccountLoginLayer.h"
#include "game/screens/settings/AccountInfoLayer.h"
#include "game/screens/settings/AccountSafeLayer.h"
#include "game/screens/settings/ContactUsLayer.h"
#include "game/screens/settings/SystemSettingLayer.h"
#include "game/screens/sharing/SNSLayer.h"
#include "game/screens/sharing/ShareSNSLayer.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/WebPage.h"
#include "platform/shell/InkChannel_Help.h"

namespace ink {
namespace {

// Ties the menu's settings slot to show(), as a namespace-scope object set up with the program's
// other statics.
const MenuScreen opensSettings{MenuSlot::Settings, SettingLayer::show};

constexpr Size ENTRY{68.5, 68};
constexpr int ENTRIES_PER_ROW = 4;

struct ShareTarget {
    SnsNetwork network;
    const char* flag;
};

constexpr ShareTarget SHARE_TARGETS[] = {{SnsNetwork::SNS_TENCENT, "UI/264_1.png"},
                                         {SnsNetwork::SNS_SINA, "UI/265_1.png"}};

InkChannel_Help& bridge() {
    return InkChannel_Help::sharedInstance();
}

// A signed-in player gets the account's details. For a guest, one channel registers through its
// SDK, and the others open the game's own login screen.
void manageAccount() {
    if (!isPlayingAsGuest()) return AccountInfoLayer::show();
    if (g_platform.id == CHANNEL_XY) return bridge().guestRegister();
    AccountLoginLayer::show();
}

/// The kuaiyong SDK's own window, which this opens over the hub, can sign the player out: the game then forgets the
/// account as its own log-out does. Only while the hub stays, so that a later log-out of the account screen, which
/// goes on to the SDK's next sign-in, is not undone by it.
void reportProblem(Owner& hub) {
    if (g_platform.id == CHANNEL_KUAIYONG) {
        bridge().insertFuncForKey(hub, BridgeEvent::LoginoutSuccessed, AccountInfoLayer::cleanUserData);
    }
    bridge().bugReport();
}

void secureAccount() {
    if (isPlayingAsGuest()) return AccountLoginLayer::show();
    AccountSafeLayer::show();
}

// Sharing needs a bound network. For an unbound one the tap only starts the binding, and nothing
// here goes on to share afterwards: that takes another tap.
void shareOn(SnsNetwork network) {
    if (bridge().snsIsBindOK(network)) return ShareSNSLayer::show({.sns = network});
    bridge().clearFuncForKey(SnsEvent::SNS_BIND_RESULT);
    bridge().bindSNS(network, false);
}

// Stacks background, icon and caption in one node, later additions over earlier ones. The
// caption's centre sits a sixth of the way up the entry, at about 11 of its 68.
std::unique_ptr<Node> entryFace(const std::string& background, const std::string& icon, const std::string& caption) {
    auto face = std::make_unique<Node>(ENTRY);
    face->add<DynamicSprite>(background).sized(ENTRY).at(ENTRY.center());
    face->add<DynamicSprite>(icon).at(ENTRY.center());
    face->add<DynamicSprite>(caption).at(ENTRY.width / 2, ENTRY.height / 6);
    return face;
}

}  // namespace

const ListedScreen<SettingLayer> listed;

void SettingLayer::show() {
    openScreen<SettingLayer>();
}

SettingLayer::SettingLayer() : SettingsDialog("UI/313.png") {
    useWindowCloseButton();
    const ChannelRecord& channel = g_platform;
    // The first two entries do not depend on the record. With all six optional ones the grid holds
    // eight, two full rows at y 200 and 130; a ninth would open a third row at y 60, close above
    // the share buttons at y 32.
    addEntry("UI/ui_7_116", buttonPair("UI/315"), leavingFor(manageAccount));
    addEntry("UI/ui_7_115", buttonPair("UI/314"), leavingFor(SystemSettingLayer::show));
    // The report is the channel's own, whatever the record holds beside the mark that it offers one.
    if (channel.bugURL) addEntry("UI/ui_7_158", buttonPair("UI/496"), [this] { reportProblem(*this); });
    // The address is copied into the callback, so the tap does not depend on the record still
    // holding one.
    if (channel.gameURL) addEntry("UI/ui_7_139", {"UI/419.png"}, [page = *channel.gameURL] { openWebPage(page); });
    if (!channel.sns.empty()) addEntry("UI/ui_7_140", {"UI/418.png"}, leavingFor([] { SNSLayer::show({}); }));
    if (channel.accountSafe) addEntry("UI/ui_7_156", buttonPair("UI/476"), leavingFor(secureAccount));
    if (channel.reviewURL)
        addEntry("UI/ui_7_175", buttonPair("UI/543"), [page = *channel.reviewURL] { openWebPage(page); });
    if (!channel.contactUs.empty()) addEntry("UI/ui_7_176", buttonPair("UI/544"), leavingFor(ContactUsLayer::show));

    addShareButtons();
    panel().add<Label>(bridge().getVersion(), 9, Color::GREEN).anchored(Anchor::Left).at(22, 22);
}

void SettingLayer::onEnter() {
    if (g_platform.id == CHANNEL_MENGBAOGU) bridge().showToolBar(true);
}

void SettingLayer::onExit() {
    if (g_platform.id == CHANNEL_MENGBAOGU) bridge().showToolBar(false);
}

void SettingLayer::addEntry(std::string_view iconStem, const ButtonArt& caption, std::function<void()> onTap) {
    const ButtonArt icon = buttonPair(iconStem);
    // Captions given as a single picture, such as the one for the game's page, have no selected
    // variant and keep the normal one while held.
    const std::string& heldCaption = caption.selected.empty() ? caption.normal : caption.selected;
    const int column = entryCount % ENTRIES_PER_ROW;
    // The column has to be taken before this line moves the count on. The sixth entry finds
    // entryCount at 5: column 1, row 1, so it lands at x 160, y 130.
    const int row = entryCount++ / ENTRIES_PER_ROW;
    panel()
        .add<Button>(entryFace("UI/ui_7_114_1.png", icon.normal, caption.normal), std::move(onTap))
        .at(60 + 100 * column, 200 - 70 * row)
        .setFace(Face::Selected, entryFace("UI/ui_7_114_2.png", icon.selected, heldCaption));
}

std::function<void()> SettingLayer::leavingFor(std::function<void()> openScreen) {
    // Closing comes first so that the new screen takes the hub's place and does not open on top of
    // it.
    return [this, openScreen = std::move(openScreen)] {
        close();
        openScreen();
    };
}

void SettingLayer::addShareButtons() {
    double x = 356;
    for (const ShareTarget& target : SHARE_TARGETS) {
        // Skipped networks do not move x, so the buttons fill from the right: with both offered
        // they stand at 356 and 265, and a single one stands at 356 whichever it is.
        if (!channelNetwork(target.network)) continue;
        const auto onTap = [network = target.network] { shareOn(network); };
        Node& middle = panel().add<TextButton>(buttonPair("UI/ui_7_65"), "", onTap, Size{84, 28}).at(x, 32).middle();
        middle.add<DynamicSprite>(target.flag).scaled(0.65).at(-26, 0);
        middle.add<Label>(commonText("sns.label.title"), 11, Color::GREEN).at(11, 0).fitted(50);
        x -= 91;
    }
}

}  // namespace ink
