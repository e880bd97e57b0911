#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

    /// The callbacks run only while this screen lives: `.caller = Witness(*this)`.
    Witness caller{Owner::forever()};
    /// After the popup of a win, or of any championship fight, has closed.
    std::function<void()> winCallback;
    /// After the popup of a loss or a draw has closed.
    std::function<void()> failedCallback;
    /// After a won team fight.
    std::function<void()> successedCallback;
};

/// Where a championship fight's report is fetched, whether the championship's screens or a mail ask for it: a whole
/// address on the championship's own host, naming the server that the fight was fought for. Nothing without that
/// host.
std::optional<std::string> championReportAddress(ReportID report, std::string_view serverId);

}  // namespace ink
