#include "game/screens/huntbird/HuntBirdLayer.h"

#include <cmath>
#include <optional>
#include <utility>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/huntbird/HuntBirdGallery.h"
#include "game/screens/huntbird/HuntBirdGeometry.h"
#include "game/screens/huntbird/HuntBirdMainLayer.h"
#include "game/screens/huntbird/HuntBirdRanking.h"
#include "game/screens/huntbird/HuntBirdShop.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Asker.h"
#include "game/state/Constants.h"
#include "game/state/ItemTips.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Button.h"

namespace ink {
namespace {

const Entrance toHuntBird{Destination::HuntBird, HuntBirdLayer::loadHuntBird};

constexpr double QUERY_WAIT = 20;
constexpr Color GREEN{0, 255, 0}, CAPTION{255, 255, 160}, RED{255, 0, 0};
constexpr Size TAB_BUTTON{116, 177.5};
const std::string MUSIC = "Sound/qingcuishanzhuang04.mp3";

struct TabLook {
    const char* normal;
    const char* pressed;
    const char* caption;
};
constexpr std::array<TabLook, 4> TAB_LOOKS{{{"UI/568_2.png", "UI/568_1.png", "HUNT_BIRD_1"},
                                            {"UI/569_2.png", "UI/569_1.png", "HUNT_BIRD_2"},
                                            {"UI/570_2.png", "UI/570_1.png", "HUNT_BIRD_3"},
                                            {"UI/571_2.png", "UI/571_1.png", "HUNT_BIRD_4"}}};

/// The purse shows its sums in whole ones, a part of one left out.
std::string purseText(double held) {
    return formatWhole(held);
}

const ListedScreen<HuntBirdLayer> listed{[] {
    huntBirdState.entered = true;
    HuntBirdInfo info{.event = Countdown::startingNow(3600), .stone1Num = 40, .stone2Num = 6, .arrowCnt = 30};
    info.leftBirdTable = {{1, 1}, {2, 2}, {3, 3}};
    info.birdDeadedTabel.assign(3, false);
    info.leftBirdCnt = 3;
    huntBirdState.info = info;
    HuntBirdLayer::show();
}};

/// The scene from which the hunt was entered. The lobby opens over it only while it still runs and the busy sign holds
/// the player there: a late answer finds him gone on, to another scene, into a fight over this one or into a window of
/// it, and the hunt is left at once.
/// Nothing when the store was entered by another way.
std::optional<WaitingAsker> askedFrom;

/// The reply to the way in opens the lobby over whatever shows in the scene that asked, or tells there that the hunt is
/// over.
void answerEntry(const HuntBirdChange& change) {
    using Kind = HuntBirdChange::Kind;
    if (change.kind != Kind::Entered && change.kind != Kind::Over) return;
    const auto asked = std::exchange(askedFrom, std::nullopt);
    const bool stillThere = !asked || asked->stillWaitsOn(runningScene());
    if (change.kind == Kind::Over) {
        // Told also once the player has gone on from the scene that asked; not over that scene, which he stayed on
        // after giving up the wait.
        const bool stayed = asked && !asked->isWaiting() && asked->stillOn(runningScene());
        if (!stayed) showTipText(commonText("huntBirds.text.huntActivityEnd"), RED);
        return;
    }
    if (!stillThere) return leaveHuntBird();
    HuntBirdLayer::show();
}
const int opensOnEntry = (huntBirdChanged.connect(Owner::forever(), answerEntry), 0);

}  // namespace

std::string stoneName(int stone) {
    return commonText(stone == 1 ? "HUNT_BIRD_10" : "HUNT_BIRD_11");
}

std::string stonePicture(int stone) {
    return stone == 1 ? "UI/ui_4_265.png" : "UI/ui_4_266.png";
}

Button& createWordMenuItemFun(Node& parent, const std::string& up, const std::string& down, Size size,
                              std::string_view word, WordPlace place) {
    auto& button = parent.add<PictureButton>(ButtonArt{up, down, {}}, size, Button::Callback{});
    if (place == WordPlace::OverFoot) {
        button.add<Label>(word, 12, CAPTION).at(size.width / 2, 25).fitted(size.width - 8);
    } else if (place == WordPlace::Middle) {
        button.add<Label>(word, 14, CAPTION).at(size.width / 2, size.height / 2).fitted(size.width - 6);
    }
    return button;
}

void HuntBirdLayer::loadHuntBird() {
    // The field's animations, the ranking's titles and the score bar are fetched ahead, so that none waits for them.
    for (int type = 5; type <= 7; ++type) {
        DynamicAction::create("Effect/132018" + std::to_string(type) + "_1");
        DynamicAction::create("Effect/132018" + std::to_string(type) + "_2");
    }
    for (int title = 1; title <= 4; ++title) DynamicAction::create("Effect/132018" + std::to_string(title));
    DynamicAction::create("Effect/1320188");
    findPicture("UI/ui_4_267_2.png");
    if (!enterHuntBird()) return;
    askedFrom = WaitingAsker(runningScene(), QUERY_WAIT);
    waitFor<Packet_s2c_HuntBird_QueryInfos>({.timeout = QUERY_WAIT});
}

void HuntBirdLayer::show() {
    if (!huntBirdState.info) return;
    openScreen<HuntBirdLayer>();
    // The chat strip lies above the lobby, under the windows that it opens, and at the foot: the menu that it keeps
    // clear of lies under the lobby.
    if (auto* chat = runningScene().findChild<ChatMapLayer>()) chat->removeFromParent();
    runningScene().add<ChatMapLayer>().z(Z_WINDOW).ignoreMenu();
    playBackgroundMusic(MUSIC);
}

HuntBirdLayer::HuntBirdLayer() {
    setTag(HUNTBIRD_LAYER_TAG);
    // The hunt names its own spoils; the bag's gain tips would repeat them.
    muteItemRewardTips(*this);
    add<DynamicSprite>("UI/005_.jpg").anchored(Anchor::BottomLeft).sized(SCREEN.width * 1.5, SCREEN.height).z(1);
    auto& buttons = add<Node>(SCREEN).z(3);
    contentHolder = add<Node>(SCREEN).z(4);
    infoLayer = add<Node>(SCREEN).z(5);

    // The time left, the purse and the stones along the top.
    leftTimeRow = infoLayer->add<Node>(Size{164, 16}).at(50, 292);
    leftTimeRow->add<Label>(commonText("HUNT_BIRD_8"), 10, GREEN).anchored(Anchor::Left).at(0, 8).fitted(46);
    leftTimeValue = leftTimeRow->add<CountdownLabel>(huntBirdState.info->event, 10, GREEN)
                        .worded([](int left) { return huntTimeText(left); })
                        .whenOver([this] { exitHuntBird(); });
    leftTimeValue->anchored(Anchor::Left).at(48, 8);
    leftTimeValue->fitted(100);
    // The time left shows from the clock's first second on, blank until then.
    leftTimeValue->setText("");

    auto& strip = infoLayer->add<DynamicSprite>("UI/ui_13_689.png").sized(144, 20).at(272, 300);
    strip.add<DynamicSprite>("UI/ui_4_1.png").sized(14, 14).at(10, 10);
    moneyNumLabel = strip.add<Label>(purseText(g_leadHero.money), 9).anchored(Anchor::Left).at(19, 10).fitted(50);
    strip.add<DynamicSprite>("UI/ui_4_2.png").sized(16, 14).at(80, 10);
    goldNumLabel = strip.add<Label>(purseText(g_leadHero.golds), 9).anchored(Anchor::Left).at(90, 10).fitted(50);

    for (int stone = 1; stone <= 2; ++stone) {
        const double x = 353 + 40 * (stone - 1);
        auto& icon = infoLayer->add<Button>(Size{18, 18}, Button::Callback{}).at(x, 300);
        icon.add<DynamicSprite>(stonePicture(stone)).sized(16, 16).at(9, 9);
        icon.setOnTap([stone, &icon] { TipLayer::show(stoneName(stone)).placeNear(icon); });
        resourceLabel[static_cast<std::size_t>(stone - 1)] =
            infoLayer->add<Label>("", 9, GREEN).anchored(Anchor::Left).at(x + 9, 300).fitted(28);
    }
    setResourcesNum();

    playReadme = buttons
                     .add<TextButton>(
                         buttonPair("UI/ui_7_187"), commonText("HUNT_BIRD_35"),
                         [] {
                             std::vector<TextRun> lines;
                             for (const std::string& line : compomentsSepByString(commonText("HUNT_BIRD_36"), "<br>")) {
                                 lines.push_back({line, Color::WHITE});
                             }
                             auto& tip = TipLayer::showMsgListTip(lines);
                             tip.setPosition({SCREEN.width * 0.2, SCREEN.height * 0.75 - tip.height()});
                         },
                         Size{44, 22})
                     .at(454, 300);
    backItem = buttons
                   .add<TextButton>(
                       ButtonArt{"UI/ui_7_186_2.png", "UI/ui_7_186_1.png", {}}, commonText("mail.label.cancel"),
                       [this] { menuShowFun(); }, Size{44, 22})
                   .at(24, 300)
                   .visible(false);
    closeItem = buttons.add<PictureButton>(buttonPair("UI/ui_7_56"), Size{42, 42}, [this] { close(); }).at(452, 26);
    menuShowFun();

    huntBirdChanged.connect(*this, [this](const HuntBirdChange& change) { changed(change); });
}

void HuntBirdLayer::menuShowFun() {
    backItem->setVisible(false);
    closeItem->setVisible(true);
    setHeaderShown(true);
    if (shown) shown->removeFromParent();
    menu = contentHolder->add<Node>(SCREEN).z(100);
    for (std::size_t index = 0; index < TAB_LOOKS.size(); ++index) {
        const TabLook& look = TAB_LOOKS[index];
        Button& button = createWordMenuItemFun(*menu, look.normal, look.pressed, TAB_BUTTON, commonText(look.caption),
                                               WordPlace::OverFoot);
        button.setPosition({SCREEN.width / 2 + (static_cast<double>(index) - 1.5) * 120, 150});
        button.setOnTap([this, tab = static_cast<HuntBirdTab>(index)] { openTab(tab); });
        tabs[index] = button;
    }
    shown.reset();
}

void HuntBirdLayer::openTab(HuntBirdTab tab) {
    if (menu) menu->removeFromParent();
    backItem->setVisible(true);
    closeItem->setVisible(false);
    switch (tab) {
        case HuntBirdTab::Hunt:
            enterHuntBirdLayerCnt += 1;
            shown = contentHolder->add<HuntBirdMainLayer>(enterHuntBirdLayerCnt == 1).z(100);
            break;
        case HuntBirdTab::Shop: shown = contentHolder->add<HuntBirdShop>().z(100); break;
        case HuntBirdTab::Gallery: shown = contentHolder->add<HuntBirdGallery>().z(100); break;
        case HuntBirdTab::Ranking: shown = contentHolder->add<ScoreOrderLayer>().z(100); break;
    }
}

void HuntBirdLayer::setHeaderShown(bool headerShown) {
    playReadme->setVisible(headerShown);
    leftTimeRow->setVisible(headerShown);
}

void HuntBirdLayer::changed(const HuntBirdChange& change) {
    using Kind = HuntBirdChange::Kind;
    switch (change.kind) {
        case Kind::Hit:
        case Kind::AllKilled:
        case Kind::Exchanged: setResourcesNum(); break;
        default: break;
    }
    if (change.kind == Kind::Arrows) flash(*moneyNumLabel, g_leadHero.money);
    if (change.kind == Kind::AllKilled || (change.kind == Kind::Flock && change.called)) {
        flash(*goldNumLabel, g_leadHero.golds);
    }
}

void HuntBirdLayer::setResourcesNum() {
    const HuntBirdInfo& info = *huntBirdState.info;
    resourceLabel[0]->setText("*" + std::to_string(info.stone1Num));
    resourceLabel[1]->setText("*" + std::to_string(info.stone2Num));
}

void HuntBirdLayer::flash(Label& label, const double& held) {
    // The label flashes, then shows what the role holds by then.
    label.stopAllActions();
    label.run(createRefreshBenifitAction([label = Handle<Label>(label), &held] {
        if (!label) return;
        label->setText(purseText(held));
        label->setColor(Color::WHITE);
    }));
}

void HuntBirdLayer::close() {
    exitHuntBird();
}

void HuntBirdLayer::exitHuntBird() {
    // The event's time is over for the daily menu too, once the lobby has counted it down.
    if (leftTimeValue && leftTimeValue->left() <= 0) {
        if (auto status = g_shake_status.find(ACTIVITY_HUNTBIRD); status != g_shake_status.end()) {
            status->second.left_time = 0;
        }
    }
    leaveHuntBird();
    if (auto* chat = runningScene().findChild<ChatMapLayer>()) chat->removeFromParent();
    removeFromParent();
    GameInit::gameStart();
}

}  // namespace ink
