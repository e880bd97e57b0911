#pragma once

namespace ink {

/// False, with a tip, for the companion, the lead hero, and a hero whose equipment the bag has no room for.
bool checkDismissal(int heroId);

/// Tells the server, which does not answer, and takes back all that the hero held.
void dismissHero(int heroId);

}  // namespace ink
