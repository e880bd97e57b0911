#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;
struct StoryCopyConfig;

/// The story instances that the city leads to: the player enters one, or hangs it up.
class StoryListLayer : public BaseDialog {
public:
    static void show() { openScreen<StoryListLayer>(); }

    StoryListLayer();

private:
    void addArrow(Node& well, const std::string& stem, double x, int step);
    void addEntry(const StoryCopyConfig& copy, int index);
    void enter(int copyId);
    void followTask();
    void leaveForTransPoint();

    Handle<ScrollView> strip;
};

}  // namespace ink
