#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/toolkit/Window.h"
#include "platform/shell/InkLoadingBar.h"

namespace ink {

/// The box with a progress bar that covers the screen while something is fetched. There is one at a time.
class LoadingNode : public ModalScreen {
public:
    static LoadingNode& show(std::string_view tip);
    /// Removes the open box, if there is one.
    static void done();

    LoadingNode();

    void setTip(std::string_view text) { tipLabel->setText(text); }
    InkLoadingBar& bar() const { return *loadingBar; }

    /// The work has ended: runs the bar to its end, removes the box, and then calls `next`.
    void finish(std::function<void()> next);

private:
    Handle<Label> tipLabel;
    Handle<InkLoadingBar> loadingBar;
};

/// Which files count as there, and which are asked for when one is not.
struct ResourceCheck {
    /// Only what the cache holds counts, not the app package's copies.
    bool cacheOnly = false;
    /// Once one is missing every file is asked for again, not only the missing ones.
    bool fetchAll = false;
    /// The box's words, where its bar starts, and how far it runs while the files are on their way.
    std::string_view tipKey = "common.tip.downloadRes";
    double firstPercent = 0;
    double waitingPercent = 80;
};

/// Runs `next` once the files have been asked for, behind the loading box; at once if none is missing.
/// A file that fails to arrive stops nothing: the screen shows its placeholder.
void withResources(const std::vector<std::string>& paths, std::function<void()> next, ResourceCheck check = {});

}  // namespace ink
