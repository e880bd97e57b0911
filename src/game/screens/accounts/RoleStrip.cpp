/*
 * Lays out an account's roles as a row of picture cards that scrolls sideways. A call of show
 * throws the old cards away and builds the row anew through addCard, which places cards from left
 * to right and keeps the running width in usedWidth; that width then becomes the size of the
 * scrolled content.
 */
#include "game/screens/accounts/RoleStrip.h"

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/formulas/WordSpacing.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/Window.h"

namespace ink {
namespace {

constexpr Size CARD{93, 131.5};
constexpr double CARD_GAP = 1;

/// A role's head is that of its role type, or the usual one (`roleHeadPicture`); the heads of other heroes play no
/// part.
std::string headPicture(int heroID) {
    constexpr std::pair<std::string_view, const char*> LARGE_HEADS[] = {{"1030083", "UI/0007.png"},
                                                                        {"1030084", "UI/0008.png"},
                                                                        {"1030096", "UI/0009.png"},
                                                                        {"1030097", "UI/0010.png"},
                                                                        {"1030215", "UI/0006.png"}};
    const std::string head = roleHeadPicture(heroID);
    // Five heads have a large picture of their own: "1030083" gives UI/0007.png. A head not listed
    // is looked up by its name under HeroHeads.
    for (const auto& [name, picture] : LARGE_HEADS) {
        if (name == head) return picture;
    }
    return fmt::format("HeroHeads/{}.png", head);
}

void describeRole(Node& card, const RoleEntry& role) {
    constexpr double MIDDLE = CARD.width / 2;
    card.add<DynamicSprite>(headPicture(role.heroID)).sized(73.5, 73.5).at(MIDDLE, 85);
    const std::string level = joinWords({commonText("common.label.level"), "  ", role.level});
    card.add<Label>(level, 12, TEXT_HEADING).at(MIDDLE, 36).fitted(CARD.width - 10);
    card.add<Label>(role.name, 12, TEXT_PLAIN).at(MIDDLE, 18).fitted(CARD.width - 10);
}

}  // namespace

RoleStrip::RoleStrip(double scale)
    : ScrollView({WIDTH, CARD.height * scale}, Scrolling::Horizontal), cardScale(scale) {}

// The gap is not scaled with the card: at scale 0.8 a card takes 93 * 0.8 + 1 = 75.4, so the first
// three start at 0, 75.4 and 150.8.
Node& RoleStrip::addCard(std::string_view pictureStem, std::function<void()> onTap) {
    Node& card = content().add<PictureButton>(buttonPair(pictureStem), CARD, std::move(onTap));
    card.anchored(Anchor::BottomLeft).scaled(cardScale).at(usedWidth, 0);
    usedWidth += CARD.width * cardScale + CARD_GAP;
    return card;
}

void RoleStrip::show(const std::vector<RoleEntry>& roles, const std::function<void(const RoleEntry&)>& onRole,
                     const std::function<void()>& onCreate) {
    content().removeAllChildren();
    // Left standing, the old width would push the new cards off to the right.
    usedWidth = 0;
    for (const RoleEntry& role : roles)
        describeRole(addCard("UI/ui_7_222", [onRole, role] { onRole(role); }).add().z(1), role);
    // A single-user channel has room for one role, so there this card shows only while the list is
    // empty.
    if (roles.size() < (g_platform.isSingleUser ? 1 : MAX_ROLES_PER_SERVER)) {
        Node& card = addCard("UI/ui_7_221", onCreate);
        card.add<Label>(commonText("account.label.newRole"), 12, TEXT_HEADING)
            .at(CARD.width / 2, 24)
            .z(1)
            .fitted(CARD.width - 10);
    }

    setContentSize({usedWidth, height()});
    setDraggable(roles.size() > MAX_ROLES_PER_SERVER);
    scrollToStart();
}

}  // namespace ink
