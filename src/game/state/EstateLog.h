#pragma once

#include <string>
#include <vector>

#include "game/protocol/protocol_s2c_estate_hall.h"

namespace ink {

/// The estate's log, the newest first; of two at the same time, the one received first.
std::vector<const EstateEvent*> eventsNewestFirst();

/// The line of one entry: its local date and time, then its text with its values filled in as plain words.
std::string eventLine(const EstateEvent& event);

}  // namespace ink
