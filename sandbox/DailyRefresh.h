#pragma once

#include "sandbox/Role.h"

namespace ink::sandbox {

// What a role starts anew at the server's refresh points, each kept by its own feature.

/// The ladder's day begins again: no fight, bought attempt or refight yet, and no boss beaten. Gives the fights that
/// the day allows.
int startBossDay(Role& role);
/// The hall adds the day's free draws to those saved up, to at most as many as it shows. Gives the draws left.
int startHallDay(Role& role);

}  // namespace ink::sandbox
