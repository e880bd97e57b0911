#include "game/screens/bars/VipBadge.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicSprite.h"

namespace ink {
namespace {

constexpr Size GLYPH{12, 14};
constexpr int ZERO_GLYPH = 10;
constexpr int LETTER_GLYPH = 11;

}  // namespace

VipBadge::VipBadge(Callback onTap) : Button(SIZE, std::move(onTap)) {
    middle().add<DynamicSprite>("UI/ui_7_4_1.png").sized(36, 16);
    glyphs = add();
    updateMemberLevel();
}

void VipBadge::updateMemberLevel() {
    std::vector<int> pictures{LETTER_GLYPH};
    for (const char digit : std::to_string(std::max(g_leadHero.vip_level, 0))) {
        pictures.push_back(digit == '0' ? ZERO_GLYPH : digit - '0');
    }
    // Each glyph steps two thirds of the letter's width; the steps are centred in the left five sixths of the badge.
    const double step = GLYPH.width * 2 / 3;
    const double first = (SIZE.width * 5 / 6 - step * static_cast<double>(pictures.size())) / 2;

    glyphs->removeAllChildren();
    double x = first;
    for (const int picture : pictures) {
        glyphs->add<DynamicSprite>(fmt::format("UI/001_{}.png", picture))
            .sized(GLYPH)
            .anchored(Anchor::Left)
            .at(x, SIZE.height / 2);
        x += step;
    }
}

}  // namespace ink
