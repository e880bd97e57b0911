#pragma once

#include "sandbox/Sandbox.h"

namespace ink::test {

/// Carries bytes between the client and the sandbox until none is in flight, running no game logic and moving no clock.
/// Both sides count what they sent and received, so the outcome does not depend on how busy the machine is.
void carryTraffic(sandbox::Sandbox& server);

/// Whether messages, HTTP completions or bridge callbacks wait for the client's next frame.
bool clientHasWork();

}  // namespace ink::test
