#pragma once

namespace ink {

/// Asks for the whole state of the role whose record has just arrived.
void sendLoginBurst();

}  // namespace ink
