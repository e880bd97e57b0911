#include "game/toolkit/Ornaments.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/state/Constants.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

enum Relation { Stranger, Ally, GangMate, Rival };

Relation relationTo(const RoleNameInfo& role) {
    if (g_leadHero.alliance_id == 0) return Stranger;
    if (role.allianceId != g_leadHero.alliance_id) return Rival;
    return role.totem == g_leadHero.gang_flag ? GangMate : Ally;
}

}  // namespace

RoleName::RoleName(const RoleNameInfo& role) {
    std::vector<TextRun> pieces;
    if (!role.totem.empty()) pieces = {{role.totem, GangColorList.at(relationTo(role))}, {"·", Color::WHITE}};
    pieces.push_back({role.name, qualityColor(role.colorId)});
    const double edge = add<Label>(pieces, 10).width() / 2;

    if (role.allianceId != 0) add<DynamicSprite>(fmt::format("UI/290_{}.png", role.allianceId)).at(-edge - 7, 0);
    if (role.battleSide != 0) add<DynamicSprite>(fmt::format("UI/ui_4_228_{}.png", role.battleSide)).at(-edge - 7, 0);
    if (role.innerForceRound != 0)
        add<DynamicSprite>(fmt::format("UI/ui_4_183_{}.png", role.innerForceRound)).at(edge + 10, 0);
}

PictureNumber::PictureNumber(std::string prefix, std::int64_t number, Naming naming, double digitWidth)
    : prefix(std::move(prefix)), naming(naming), digitWidth(digitWidth) {
    setNumber(number);
}

void PictureNumber::setNumber(std::int64_t number) {
    removeAllChildren();
    digits = std::to_string(std::max<std::int64_t>(number, 0));
    double x = 0;
    for (const char digit : digits) {
        const int picture = digit == '0' ? 10 : digit - '0';
        const std::string path = fmt::format("{}{:0{}}.png", prefix, picture, naming == Naming::Plain ? 1 : 2);
        x += std::max(add<DynamicSprite>(path).anchored(Anchor::Left).at(x, 0).width(), digitWidth);
    }
    Node::setSize({x, 0});
}

AttentionRing::AttentionRing() : DynamicActionSprite("Effect/1320045", 0.1) {
    setTag(CIRCLE_ACTION_TAG);
}

void setAttentionRing(Node& button, bool shown) {
    auto* ring = button.findChild<AttentionRing>();
    if (shown && !ring) button.add<AttentionRing>().at(button.size().center()).z(1);
    if (!shown && ring) ring->removeFromParent();
}

Action createRefreshBenifitAction(std::function<void()> done) {
    Action flashes = repeat(sequence(tintTo(0.1, Color::RED), tintTo(0.1, Color::WHITE)), 3);
    return done ? sequence(std::move(flashes), call(std::move(done))) : std::move(flashes);
}

void showSceneName(Node& parent, std::string_view name, Color color, std::optional<Point> position) {
    constexpr Size BANNER{150, 28};
    auto& banner = parent.add<DynamicSprite>("UI/0340.png").sized(BANNER).z(2);
    banner.at(position.value_or(Point{SCREEN.width / 2, SCREEN.height * 0.8}));
    banner.add<Label>(name, 12, color).at(BANNER.center()).fitted(BANNER.width - 30);
    banner.run(sequence(fadeOut(6), removeSelf()));
}

void setGray(Node& node, bool grey) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setGrey(grey);
    for (Node* child : node.children()) setGray(*child, grey);
}

}  // namespace ink
