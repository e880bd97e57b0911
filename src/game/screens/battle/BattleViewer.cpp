#include "game/screens/battle/BattleViewer.h"

#include "game/screens/battle/BattleLayer.h"
#include "game/screens/battle/ResultPopup.h"
#include "game/state/RoleStore.h"
#include "platform/engine/Director.h"

namespace ink {
namespace {

/// As low as covers every open window, so that those which the result popup opens come out on top.
int orderOverWindows() {
    int order = Z_WINDOW;
    for (const Node* screen : runningScene().children()) {
        if (screen->isModal() && screen->zOrder() < Z_TIP) order = std::max(order, screen->zOrder());
    }
    return order;
}

}  // namespace

BattleViewer::BattleViewer(ReportRequest asked) : request(std::move(asked)) {
    setZOrder(request.showType == ReportShowType::OwnScene ? Z_WINDOW : orderOverWindows());
    setTouchPriority(TOUCH_WINDOW);
    setModal(true);
    playback = add<BattleLayer>();
    if (g_leadHero.vip_level >= 1) request.isPass = true;
}

void BattleViewer::onEnter() {
    play();
}

void BattleViewer::showFight(std::shared_ptr<const SingleReport> report, std::function<void()> onEnd,
                             bool isTeamFight) {
    playback->playReport(std::move(report), {.isPass = request.isPass,
                                             .reportEnd = std::move(onEnd),
                                             .showResult = [this] { showResult(); },
                                             .isTeamFight = isTeamFight,
                                             .passReport = request.passReport});
}

ResultControls BattleViewer::controlsLeadingTo(const std::function<void()>& next) {
    return {.replay = [this] { replay(); }, .close = [this, next] { close(next); }};
}

void BattleViewer::replay() {
    request.isGetReward = false;
    request.isPass = true;
    play();
}

void BattleViewer::close(const std::function<void()>& next) {
    // A scene change that is applied here may free this viewer and what holds `next`.
    const std::function<void()> then = next;
    const auto caller = request.caller;
    removeFromParent();
    if (request.showType == ReportShowType::OwnScene) {
        director().popScene();
        // The caller goes on in its own scene.
        director().applySceneChanges();
    }
    if (then && caller.alive()) then();
}

}  // namespace ink
