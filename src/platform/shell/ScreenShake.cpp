#include "platform/shell/ScreenShake.h"

#include "platform/base/Numbers.h"
#include "platform/engine/Node.h"

namespace ink {

Action ScreenShake::create(double seconds, double x, double y) {
    return std::make_unique<ScreenShake>(seconds, Point{x, y});
}

void ScreenShake::seek(Playback& playback, double) {
    const auto swing = [](double limit) { return limit * (2 * randomFraction() - 1); };
    displace(playback.node, {swing(reach.x), swing(reach.y)});
}

void ScreenShake::finish(Playback& playback) {
    displace(playback.node, {});
}

void ScreenShake::displace(Node& node, Point to) {
    // By differences, so that two shakes at once do not leave the node astray.
    node.setPosition(node.position() - displacement + to);
    displacement = to;
}

}  // namespace ink
