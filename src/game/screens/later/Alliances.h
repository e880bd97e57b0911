#pragma once

namespace ink {

/// Lets a role without an alliance choose one.
struct ChooseAlliancesLayer {
    static void show();
};

}  // namespace ink
