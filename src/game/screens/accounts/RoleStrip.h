#pragma once

#include <functional>

#include "game/channel/ServerLists.h"
#include "platform/engine/ScrollView.h"

namespace ink {

/// An account's roles on one server as cards, and after them the card that starts a new one, while there is room.
class RoleStrip : public ScrollView {
public:
    static constexpr double WIDTH = 403;

    explicit RoleStrip(double cardScale);

    void show(const std::vector<RoleEntry>& roles, const std::function<void(const RoleEntry&)>& onRole,
              const std::function<void()>& onCreate);

private:
    Node& addCard(std::string_view pictureStem, std::function<void()> onTap);

    double cardScale;
    double usedWidth = 0;
};

}  // namespace ink
