#pragma once

#include "platform/engine/Button.h"

namespace ink {

/// The role's VIP level in drawn glyphs.
class VipBadge : public Button {
public:
    static constexpr Size SIZE{46, 40};

    explicit VipBadge(Callback onTap);

    void updateMemberLevel();

private:
    Handle<Node> glyphs;
};

}  // namespace ink
