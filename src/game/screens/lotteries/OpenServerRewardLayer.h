#pragma once

#include <vector>

#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
class DynamicSprite;
struct OpenServerReward;

/// The open-server lottery: each draw wins one of the rewards still in the pool, found by a highlight that jumps
/// over them until the server names the reward won.
class openServerRewardLayer : public Dialog {
public:
    static constexpr int SLOTS = 20;

    static void show();

    openServerRewardLayer();

    bool isHighlightRunning() const { return running; }
    /// The reward's position, from 1, that the highlight is on; 0 before its first jump.
    int highlighted() const { return highlightAt; }
    const Label& clock() const;

private:
    void queryRewardInfo();
    void addSlot(const OpenServerReward& reward, int position);
    void startDraw();
    void purchase();
    void startRewardResult(std::optional<int> won);
    void jump();
    void endLottery();
    void moveHighlightTo(int position);

    Handle<Node> slots;
    std::vector<Point> places;
    Handle<DynamicSprite> highlight;
    Handle<CountdownLabel> timeLeft;
    Timer highlightTimer, delay;
    bool running = false;
    /// The list has come since the opening.
    bool listed = false;
    int highlightAt = 0;
};

}  // namespace ink
