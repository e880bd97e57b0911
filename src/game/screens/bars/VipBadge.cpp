#include "game/screens/bars/VipBadge.h"

#include <fmt/format.h>

#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/PublicWidget.h"

namespace ink {
namespace {

constexpr Size GLYPH{12, 14};
constexpr int ZERO_GLYPH = 10;
constexpr int LETTER_GLYPH = 11;

}  // namespace

VipBadge::VipBadge(Callback onTap) : Button(Size{38, 26}, std::move(onTap)) {
    middle().add<DynamicSprite>("UI/ui_7_4_1.png").sized(36, 16);
    glyphs = middle().add();
    updateMemberLevel();
}

void VipBadge::updateMemberLevel() {
    const auto addGlyph = [this](int glyph) {
        glyphs->add<DynamicSprite>(fmt::format("UI/001_{}.png", glyph)).sized(GLYPH);
    };

    glyphs->removeAllChildren();
    addGlyph(LETTER_GLYPH);
    for (const char digit : std::to_string(std::max(g_leadHero.vip_level, 0))) {
        addGlyph(digit == '0' ? ZERO_GLYPH : digit - '0');
    }
    arrangeInRow(*glyphs, {}, -GLYPH.width / 3);
}

}  // namespace ink
