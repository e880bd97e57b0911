#pragma once

#include <string>

#include "game/protocol/protocol_s2c_travel.h"

namespace ink {

/// What an event of the travel board gave, in words: "银两*100、阅历*5", the parts that were sent, 0 included; a
/// crystal or an item that the tables lack is left out.
std::string travelRewardText(const TravelResource& reward);

/// The line of an event of the travel board: its local date and time, then what happened, with its names and amounts
/// as plain words. An event of a kind the board does not know has the time alone.
std::string travelEventLine(const TravelEventInfo& event);

/// The other player whose card the line opens; null when it names none, or names the player.
const TravelPlayer* travelEventPlayer(const TravelEventInfo& event);
/// The fight that the line replays; 0 for none.
ReportID travelEventReport(const TravelEventInfo& event);

}  // namespace ink
