#pragma once

#include <memory>

#include "game/state/ReportRequest.h"
#include "platform/engine/Scene.h"

namespace ink {

class BattleLayer;
struct ResultControls;
struct SingleReport;

/// Covers the screen while a fight is shown. It owns the request, the playback and the result popup.
class BattleViewer : public Layer {
public:
    /// Whether a fight of any kind is on the running scene.
    static bool isOpen() { return findOpen<BattleViewer>() != nullptr; }

protected:
    explicit BattleViewer(ReportRequest asked);

    /// Plays from the start.
    virtual void play() = 0;
    virtual void showResult() = 0;

    /// Takes the place of the fight on show. Its skip button leads to `showResult`.
    void showFight(std::shared_ptr<const SingleReport> report, std::function<void()> onEnd, bool isTeamFight = false);
    /// Replay and close, for the result popup. `next` is the request's callback for this outcome.
    ResultControls controlsLeadingTo(const std::function<void()>& next);

    void onEnter() override;

    ReportRequest request;
    Handle<BattleLayer> playback;

private:
    void replay();
    void close(const std::function<void()>& next);
};

}  // namespace ink
