#pragma once

#include "game/tables/xml_sects.h"

namespace ink {

/// The first sect can always be chosen; a later one needs its level, and the sect before it passed in normal mode.
bool canChooseSect(const SectConfig& sect, int roleLevel, bool isPreviousPassed);

/// The opponents on all floors of a sect.
int sectNpcCount(const SectConfig& sect, int difficulty);

std::int64_t sectHangUpSeconds(int runs);

/// The item that opens a sect's run and pays for each sweep of a hang-up.
inline constexpr int SECT_KEY_ITEM = 400268;
/// The row of `g_goldconfig` with the gold that each started minute of a hang-up costs to finish at once.
inline constexpr int SECT_HANG_UP_FINISH_PRICE = 313;

/// The keys of a new run, or of one sweep: more in hard mode.
int sectKeysPerRun(int difficulty);
/// The gold that finishes a hang-up at once with that many seconds left: a price per started minute.
double sectHangUpFinishPrice(double secondsLeft);

}  // namespace ink
