#pragma once

#include "game/screens/battle/BattleViewer.h"

namespace ink {

/// Shows a single fight, from its first step to its result popup.
class SingleBattleLayer : public BattleViewer {
public:
    /// Fetches the report behind the loading box, and plays it. A later call supersedes a fetch that is under way.
    static void playReport(const ReportRequest& request);

    SingleBattleLayer(ReportRequest asked, std::shared_ptr<const SingleReport> fight);

private:
    void play() override;
    void showResult() override;
    void addAutoFightToggle();
    void sendReport() const;
    void shareReport(bool won) const;

    std::shared_ptr<const SingleReport> report;
};

}  // namespace ink
