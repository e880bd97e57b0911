#pragma once

#include "game/tables/xml_sects.h"

namespace ink {

/// The first sect can always be chosen; a later one needs its level, and the sect before it passed in normal mode.
bool canChooseSect(const SectConfig& sect, int roleLevel, bool isPreviousPassed);

/// The opponents on all floors of a sect.
int sectNpcCount(const SectConfig& sect, int difficulty);

std::int64_t sectHangUpSeconds(int runs);

}  // namespace ink
