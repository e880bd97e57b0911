#include "game/state/ReportRequest.h"

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "platform/net/Url.h"

namespace ink {

std::optional<std::string> championReportAddress(ReportID report, std::string_view serverId) {
    if (!g_platform.championHost || g_platform.championHost->empty()) return std::nullopt;
    // The server id is encoded so that it cannot add to or change the query.
    return fmt::format("http://{}{}{}&server_id={}", *g_platform.championHost, BATTLE_QUERY_PATH, report,
                       urlEncode(serverId));
}

}  // namespace ink
