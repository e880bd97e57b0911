#pragma once

#include "game/toolkit/Window.h"

namespace ink {

struct Daily_Reward;

/// The day's boxes of the online-time activity. Each report of them builds it anew.
class OnlineActivityLayer : public Dialog {
public:
    /// Asks for the day's boxes behind the busy indicator, from where the player is: they open there.
    static void ask();
    static void show(const Daily_Reward& day);

    explicit OnlineActivityLayer(const Daily_Reward& day);

private:
    void addHeader(const Daily_Reward& day);
    void addBoxes(const Daily_Reward& day);
};

}  // namespace ink
