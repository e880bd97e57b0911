#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/engine/Geometry.h"

namespace ink {

class DynamicActionSprite;
class Node;

inline constexpr const char* HEALING_FONT = "Effect/green.fnt";
inline constexpr const char* DAMAGE_FONT = "Effect/red.fnt";

/// Plays an animation once, and gives its length in seconds. A fight never waits for a download: without its files
/// the animation is over at once, and they are fetched for the next time.
double playIfAtHand(DynamicActionSprite& sprite, const std::string& base, double frameSeconds);

/// Adds a sprite that plays an animation in that way, removes itself, and then calls `done`.
Node& addPassingEffect(Node& parent, const std::string& base, double frameSeconds, std::function<void()> done = {});

/// The animations that a playback has asked for. Each is fetched ahead of its use, and all leave memory with it.
class BattleResources {
public:
    void wantAnimation(const std::string& base);
    void wantFile(const std::string& path);
    void unLoadResource();

private:
    std::set<std::string> resourceList;
};

}  // namespace ink
