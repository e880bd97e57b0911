#pragma once

#include <string>

#include "platform/net/ProtocolPacket.h"
#include "sandbox/Session.h"

namespace ink::sandbox {

/// Puts the letter that tells of a rival who challenged the player in the arena and lost on top of the mailbox, and
/// tells the client that mail has come.
void deliverArenaDefence(Session& session, const std::string& rival, ReportID report);

}  // namespace ink::sandbox
