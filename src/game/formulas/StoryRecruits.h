#pragma once

#include "game/tables/QuestPosition.h"

namespace ink {

/// A hero who joins when a task is handed in.
struct StoryRecruit {
    QuestPosition task;
    int heroId{};
};

inline constexpr StoryRecruit STORY_RECRUITS[] = {{{2, 6}, 100027}, {{7, 6}, 100028}};

}  // namespace ink
