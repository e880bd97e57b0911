#pragma once

#include <functional>
#include <string>

#include "platform/base/Owner.h"
#include "platform/net/ProtocolPacket.h"

namespace ink {

enum class ReportShowType {
    /// In a scene of its own, pushed over the running one.
    OwnScene = 0,
    /// As a layer of the running scene.
    OverScene = 1,
};

/// What a screen hands over to have a fight fetched and played.
struct ReportRequest {
    ReportID id{};
    /// The whole address to fetch; empty for the one that follows from `id`. A championship report has no other
    /// address, so without one it cannot be fetched.
    std::string reportURL;
    ReportShowType showType = ReportShowType::OverScene;
    /// The win popup books the report's reward, and the auto-fight switch shows.
    bool isGetReward = false;
    /// Whether the fight can be skipped from its start.
    bool isPass = true;
    /// The championship's result popup replaces the usual two.
    bool isChampion = false;
    /// The fight is not played: its result opens a second after the start.
    bool passReport = false;

    /// The callbacks run only while this screen lives: `.caller = Witness(*this)`.
    Witness caller{Owner::forever()};
    /// After the popup of a win, or of any championship fight, has closed.
    std::function<void()> winCallback;
    /// After the popup of a loss or a draw has closed.
    std::function<void()> failedCallback;
    /// After a won team fight.
    std::function<void()> successedCallback;
};

}  // namespace ink
