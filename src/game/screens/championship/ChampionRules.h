#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The rules of the championship, from its screen.
class ChampionRuleDialog : public Dialog {
public:
    static void show();

    ChampionRuleDialog();
};

/// The rules of the championship while it has not started on this server.
class ChampionLayer : public Dialog {
public:
    static void show();

    ChampionLayer();
};

}  // namespace ink
