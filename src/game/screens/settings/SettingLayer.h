#pragma once

namespace ink {

/// The settings hub.
struct SettingLayer {
    static void show();
};

}  // namespace ink
