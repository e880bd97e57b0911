#pragma once

#include <string>

#include "platform/net/ProtocolPacket.h"
#include "sandbox/Session.h"

namespace ink::sandbox {

/// Puts the letter that tells of a rival who challenged the player in the arena and lost on top of the mailbox, and
/// tells the client that mail has come.
void deliverArenaDefence(Session& session, const std::string& rival, ReportID report);

/// Mails the reward for binding a phone to the account's role, and tells each client that plays it.
void deliverPhoneBindingReward(Sandbox& sandbox, Role& role);

}  // namespace ink::sandbox
