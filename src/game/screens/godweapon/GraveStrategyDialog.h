#pragma once

#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/toolkit/Window.h"

namespace ink {

/// Other players' won fights against the grave's next seal, each to be watched.
class GraveStrategyDialog : public Dialog {
public:
    static void show(const std::string& weaponName, const GraveStrategyList& strategies);

    GraveStrategyDialog(const std::string& weaponName, const GraveStrategyList& strategies);
};

}  // namespace ink
