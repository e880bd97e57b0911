#pragma once

#include <functional>

#include "platform/net/ProtocolPacket.h"

namespace ink {

/// The lobby of the team instances.
struct ChallengeCopyLayer {
    /// `onOpened` runs when the lobby opens on that team.
    static void joinTeam(int copyId, ReportID teamId, std::function<void()> onOpened);
};

}  // namespace ink
