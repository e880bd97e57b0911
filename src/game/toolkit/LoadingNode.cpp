/*
 * Covers the screen with a progress box while files are fetched. `withResources` picks out the
 * missing files, opens the box and starts the download; when that reports back, `finish` runs the
 * bar to 100, and the bar's callback closes the box and continues.
 */
#include "game/toolkit/LoadingNode.h"

#include "game/toolkit/Download.h"
#include "game/toolkit/ScreenList.h"

namespace ink {

LoadingNode::LoadingNode() : ModalScreen(Z_LOADING) {
    auto& box = add<DynamicSprite>("UI/ui_13_6.png").sized(256, 55).at(SCREEN_CENTER);
    loadingBar = box.add<InkLoadingBar>("UI/ui_4_13.png", "UI/ui_4_14.png").at(128, 19);
    tipLabel = box.add<Label>("", 12, TEXT_PLAIN).anchored(Anchor::Left).at(10, 38).fitted(236);
}

LoadingNode& LoadingNode::show(std::string_view tip) {
    LoadingNode& box = openScreen<LoadingNode>();
    box.setTip(tip);
    return box;
}

void LoadingNode::done() {
    closeScreen<LoadingNode>();
}

void LoadingNode::finish(std::function<void()> next) {
    // The callback is set before the bar starts its last run, so that reaching the end finds it in
    // place.
    bar().setCallbackHandle([this, next = std::move(next)] {
        close();
        if (next) next();
    });
    bar().setPercentInDelay(100, 4, 0.02);
}

void withResources(const std::vector<std::string>& paths, std::function<void()> next, ResourceCheck check) {
    const std::vector<std::string> missing =
        check.cacheOnly ? Download::missingFromCache(paths) : Download::missingAmong(paths);
    // With nothing missing no box is made, and `next` runs before this function returns.
    if (missing.empty()) return next();

    LoadingNode& box = LoadingNode::show(commonText(check.tipKey));
    box.bar().setPercent(check.firstPercent);
    box.bar().setPercentInDelay(check.waitingPercent);
    // If one of ten files is missing, `fetchAll` requests all ten, otherwise just that one.
    Download::downloadFilesList(check.fetchAll ? paths : missing, box,
                                [&box, next = std::move(next)] { box.finish(next); });
}

const UnlistedScreen<LoadingNode> unlisted{"stands in for a screen whose pictures are on their way"};

}  // namespace ink
