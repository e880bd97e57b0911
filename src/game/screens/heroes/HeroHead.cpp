/*
 * Builds the framed heads of heroes, as a tappable list entry with marks and as a plain portrait.
 * A HeroHead keeps the summary it was given and draws both of its faces from it at once, so a
 * later change to the hero shows only in a newly built head, or in a tip that is handed a fresh
 * summary.
 */
#include "game/screens/heroes/HeroHead.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/HeroKinds.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

constexpr Size FRAME_BORDER{4, 4};

// The frame must have its size already, since the picture is fitted to it: 36 square in a frame of
// 40, 40 in one of 44.
void addHeadPicture(Node& frame, const std::string& head) {
    if (head.empty()) return;
    frame.add<DynamicSprite>(fmt::format("HeroHeads/{}.png", head))
        .sized(frame.width() - FRAME_BORDER.width, frame.height() - FRAME_BORDER.height)
        .at(frame.size().center());
}

std::unique_ptr<Node> headFace(const HeroSummary& hero, bool isSelected) {
    constexpr Size SIZE = HeroHead::SIZE;
    auto face = std::make_unique<Node>(SIZE);
    face->add<DynamicSprite>("UI/ui_4_20.png").sized(SIZE).at(SIZE.center());
    addHeadPicture(*face, hero.head);
    if (hero.isUpgraded) face->add<DynamicSprite>("UI/ui_4_170.png").at(SIZE.center());
    // Larger than the head, so it reaches 2.5 units past each edge.
    if (isSelected) face->add<DynamicSprite>("UI/ui_4_19.png").sized(45, 45).at(SIZE.center());
    if (hero.fights) face->add<DynamicSprite>("UI/ui_4_53.png").at(6, 6);
    if (isGodHero(hero.id)) face->add<DynamicSprite>("UI/566.png").at(6, SIZE.height - 6);
    return face;
}

}  // namespace

HeroHead::HeroHead(HeroSummary shown, Callback onTap) : Button(std::move(onTap)), hero(std::move(shown)) {
    // Reads the member, as the parameter has been moved from.
    setFace(Face::Normal, headFace(hero, false));
    setFace(Face::Selected, headFace(hero, true));
}

void HeroHead::showInfoTip() const {
    showInfoTip(hero);
}

void HeroHead::showInfoTip(const HeroSummary& now) const {
    const Color plain = qualityColor(0);
    TipLayer& tip = TipLayer::showMsgListTip(
        {{now.name, now.nameColor}, {fmt::format("LV.{}", now.level), plain}, {describeParties(now.party), plain}},
        {.fontSize = 9});
    // Beside the head rather than from its middle, so that the head that it tells about stays in view.
    tip.at(toScreen({width() + 2, 0}));
    tip.keepOnScreen();
}

HeroPortrait::HeroPortrait(const std::string& head) : DynamicSprite("UI/ui_4_67.png") {
    sized(SIZE);
    addHeadPicture(*this, head);
}

}  // namespace ink
