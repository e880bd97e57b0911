#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The rules of the tower, as the tables word them.
class TowerRuleDialog : public Dialog {
public:
    static void show();

    TowerRuleDialog();
};

}  // namespace ink
