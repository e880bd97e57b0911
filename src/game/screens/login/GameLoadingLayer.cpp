/*
 * Builds the scene that covers the wait for the role's record. The constructor lays out
 * background, bar and tip line from the pictures already at hand and queues missing art for a
 * later visit. onEnter then asks for the record and starts the tips. The bar runs on frames alone
 * and measures no real progress.
 */
#include "game/screens/login/GameLoadingLayer.h"

#include "game/channel/ChannelRecord.h"
#include "game/channel/Reports.h"
#include "game/entry/Connection.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/state/LoginState.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_loadingTip.h"
#include "game/toolkit/Download.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/Style.h"
#include "platform/base/Strings.h"
#include "platform/shell/Folders.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

constexpr const char* NEWEST_BACKGROUND = "UI/670.png";
constexpr const char* OLDER_BACKGROUND = "UI/ui_13_670.png";
constexpr const char* PACKAGED_BACKGROUND = "UI/229_1.png";
constexpr const char* BAR_FRAME = "UI/ui_4_240_01.png";
constexpr const char* BAR_FILL = "UI/ui_4_240_02.png";

constexpr Size BAR{323.5, 12};
constexpr Point BAR_CENTER{240, 42};
constexpr double PERCENT_PER_FRAME = 1.5;
/// The bar never fills: nobody knows how long the rest takes.
constexpr double LAST_PERCENT = 98;
constexpr double TIP_SECONDS = 1;

// Looks in the cache folder only; a picture shipped with the app does not count.
bool isCached(const char* path) {
    return ink_isFileExist(cachePath() / path);
}

}  // namespace

// A role that was just created enters the game through here too, so from now on it is the role in play.
void GameLoadingLayer::show() {
    // With this flag cleared, a later login in the same run skips this scene and asks for the
    // role's record directly.
    g_isFirstLoginGame = false;
    curl_app_activity();
    preferences().setString(pref::LOGIN_ID, g_loginUserID);
    preferences().flush();

    runAppScene([](Scene& scene) { scene.add<GameLoadingLayer>(); }, 0);
}

GameLoadingLayer::GameLoadingLayer() {
    addBackground();
    add<ColorLayer>(Color::BLACK.withAlpha(140), Size{SCREEN.width, 78});
    if (isCached(BAR_FRAME)) {
        addProgressBar();
    } else {
        addPlainBar();
    }
    // Stays empty until onEnter decides between the channel's address and the rotating tips.
    tipLine = add<Label>("", 10, TEXT_PLAIN).at(240, 66).boxed({364, 25}, Align::Center, VerticalAlign::Bottom);
    add<DynamicSprite>("UI/252.png").at(240, 18);
}

/// Shows what is at hand, and fetches the newest art for the next time.
void GameLoadingLayer::addBackground() {
    const auto fill = [this](const char* path) { add<DynamicSprite>(path).at(SCREEN_CENTER).sized(SCREEN); };
    if (isCached(NEWEST_BACKGROUND)) return fill(NEWEST_BACKGROUND);

    // The older background needs two more pictures laid over it, which the other backgrounds do
    // without.
    if (isCached(OLDER_BACKGROUND)) {
        fill(OLDER_BACKGROUND);
        add<DynamicSprite>("UI/ui_13_671.png").at(240, 230);
        add<DynamicSprite>("UI/ui_13_672.png").at(240, 170);
    } else if (findPicture(PACKAGED_BACKGROUND)) {
        fill(PACKAGED_BACKGROUND);
    } else {
        return fill(NEWEST_BACKGROUND);
    }
    // Only the two fallback backgrounds get here; both branches that show the newest one return
    // earlier.
    Download::downloadFile(NEWEST_BACKGROUND);
}

void GameLoadingLayer::addProgressBar() {
    auto& bar = add<PictureBar>(BAR_FRAME, BAR_FILL, BAR).anchored(Anchor::Center).at(BAR_CENTER);
    // The bar is placed by its center, so its left end is at x = 240 - 323.5 / 2 = 78.25, where
    // the spark starts.
    const Point start = BAR_CENTER - Point{BAR.width / 2, 0};
    auto& spark = add<DynamicActionSprite>("Effect/1320044", 0.1).at(start);
    // The count lives inside the mutable lambda, so each new scene starts from 0. It grows by 1.5
    // a frame: frame 65 draws 97.5 with the spark near x = 393.7, and frame 66 would be 99, so
    // from there on the callback returns without drawing.
    everyFrame([&bar, &spark, start, percent = 0.0](double) mutable {
        percent += PERCENT_PER_FRAME;
        if (percent > LAST_PERCENT) return;
        bar.update(percent, 100);
        spark.setX(start.x + BAR.width * percent / 100);
    });
}

// Stands in while the bar's frame is not cached: a still picture and a looping effect, with no
// percentage. It also fetches both bar pictures, so that a later visit can show the real bar.
void GameLoadingLayer::addPlainBar() {
    add<DynamicSprite>("UI/230.png").at(BAR_CENTER).sized(BAR);
    add<DynamicActionSprite>("Effect/loading").at(BAR_CENTER).scaled(0.6);
    Download::downloadFile(BAR_FRAME);
    Download::downloadFile(BAR_FILL);
}

void GameLoadingLayer::onEnter() {
    askForRoleRecord();
    // A channel with an address of its own shows that in yellow for the whole wait, and the tips
    // never start.
    if (g_platform.orgURL) {
        tipLine->setColor(Color::YELLOW);
        return tipLine->setText(replaceAll(commonText("loading.tip.text"), "{1}", *g_platform.orgURL));
    }
    // An empty table must stop here, because showNextTip divides by its size.
    if (g_loadingTipConfig->empty()) return;
    // The first tip is set at once, so the line need not stay blank until the timer first fires.
    showNextTip();
    every(TIP_SECONDS, [this] { showNextTip(); });
}

void GameLoadingLayer::showNextTip() {
    // The tips are keyed from 1: with three of them, counts 0, 1, 2 and 3 give keys 1, 2, 3 and 1
    // again. The keys must therefore run without gaps up to the table's size.
    tipLine->setText(g_loadingTipConfig->at(tipsShown++ % g_loadingTipConfig->size() + 1));
}

}  // namespace ink
