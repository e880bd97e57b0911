#include "game/screens/championship/BracketPanel.h"

#include <fmt/format.h>

#include "game/state/RoleStore.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Color NAME_PLAIN{255, 255, 200};
constexpr Color NAME_OWN{0, 255, 0};
constexpr Size SLOT{85, 12};
constexpr double EDGE = 6;
constexpr double TOP_SLOT = 252, SLOT_PITCH = 13;
/// Each round moves the joints this far toward the middle.
constexpr double ROUND_STEP = 10;
constexpr double MIDDLE_LEFT = 160, MIDDLE = 240;
constexpr double LINE = 1.5;
constexpr int DIM = 70;

/// The link picture of each depth: 1 for the final's feeders, 5 for the players'.
std::string linkPicture(int child) {
    int depth = 0;
    for (int place = child; place > 1; place /= 2) ++depth;
    return fmt::format("UI/ui_13_627_{}.png", 6 - depth);
}

int depthOf(int place) {
    int depth = 0;
    for (; place > 1; place /= 2) ++depth;
    return depth;
}

bool onLeft(int place) {
    while (place > 3) place /= 2;
    return place == 2;
}

}  // namespace

BracketPanel::BracketPanel() : Node(SCREEN) {
    for (int place = FIRST_PLAYER_PLACE; place <= LAST_PLAYER_PLACE; ++place) {
        const Joint joint = jointOf(place);
        const bool left = onLeft(place);
        auto& slot = add<DynamicSprite>("UI/ui_13_622.png", SLOT)
                         .anchored(left ? Anchor::Right : Anchor::Left)
                         .at(joint.x, joint.y);
        names[place] = slot.add<Label>("", 9, NAME_PLAIN)
                           .anchored(Anchor::Center)
                           .at(SLOT.width / 2, SLOT.height / 2)
                           .boxed(Size{SLOT.width - 4, 10}, left ? Align::Left : Align::Right);
    }
    for (int node = LAST_PLAYER_PLACE / 2; node >= FINAL_NODE; --node) {
        addLink(2 * node, node);
        addLink(2 * node + 1, node);
    }

    add<DynamicSprite>("UI/ui_13_625.png", Size{80, 18}).at(MIDDLE, 240);
    winnerPhoto = add<DynamicSprite>("UI/ui_13_624.png", Size{44, 44}).at(MIDDLE, 208);
    auto& plate = add<DynamicSprite>("UI/ui_13_623.png", Size{120, 16}).at(MIDDLE, 176);
    winnerName = plate.add<Label>("", 10, Color::YELLOW).at(60, 8).fitted(114);
}

BracketPanel::Joint BracketPanel::jointOf(int place) const {
    const bool left = onLeft(place);
    const auto side = [left](double x) { return left ? x : 2 * MIDDLE - x; };
    if (place >= FIRST_PLAYER_PLACE) {
        // Each column runs from the top down: 32 to 47 on the left, 48 to 63 on the right.
        const int row = (place - FIRST_PLAYER_PLACE) % 16;
        return {side(EDGE + SLOT.width), TOP_SLOT - row * SLOT_PITCH};
    }
    if (place == FINAL_NODE) return {MIDDLE, jointOf(2).y};
    const Joint upper = jointOf(2 * place), lower = jointOf(2 * place + 1);
    const double x = EDGE + SLOT.width + (5 - depthOf(place)) * ROUND_STEP;
    return {side(x), (upper.y + lower.y) / 2};
}

void BracketPanel::addLink(int child, int node) {
    const Joint from = jointOf(child);
    Joint to = jointOf(node);
    if (node == FINAL_NODE) to = {onLeft(child) ? MIDDLE_LEFT : 2 * MIDDLE - MIDDLE_LEFT, from.y};
    const std::string picture = linkPicture(child);
    // An elbow: along the child's row to the node's column, then up or down to the node's joint.
    const auto draw = [&](Node& into, int opacity) {
        const auto segment = [&](Size size, Point middle) {
            auto& line = into.add<DynamicSprite>(picture, size).at(middle);
            line.sized(size.width, size.height);
            line.setOpacity(opacity);
        };
        segment({std::abs(to.x - from.x) + LINE, LINE}, {(from.x + to.x) / 2, from.y});
        const double height = std::abs(to.y - from.y);
        if (height > 0) segment({LINE, height}, {to.x, (from.y + to.y) / 2});
    };
    // The whole bracket stays faintly drawn; a decided link is drawn over it in full.
    draw(add().sized(0, 0).anchored(Anchor::BottomLeft).at(0, 0), DIM);
    auto& lit = add().sized(0, 0).anchored(Anchor::BottomLeft).at(0, 0);
    draw(lit, 255);
    lit.setVisible(false);
    links[child * 1000 + node] = lit;
}

void BracketPanel::showPlayers(const ChampionBracket& bracket) {
    for (auto& [place, name] : names) {
        name->setText("");
        name->setColor(NAME_PLAIN);
    }
    for (const auto& [place, player] : bracket.players) {
        const auto slot = names.find(place);
        if (slot == names.end()) continue;
        slot->second->setText(fmt::format("{}.{}", player.characName, player.serverName));
        if (player.characID == g_leadHero.roleid) slot->second->setColor(NAME_OWN);
    }
}

void BracketPanel::showLinks(const ChampionBracket& bracket) {
    for (auto& [tag, link] : links) link->setVisible(false);
    for (const auto& [id, node] : bracket.nodes) {
        if (node.winID <= 0) continue;
        const auto link = links.find(node.winID * 1000 + node.nodeID);
        if (link != links.end()) link->second->setVisible(true);
    }
}

void BracketPanel::showWinner(const ChampionBracket& bracket, bool decided) {
    winnerPhoto->removeAllChildren();
    winnerName->setText("");
    if (!decided) return;
    const ChampionPlayer* champion = bracket.holder(FINAL_NODE);
    if (!champion) return;
    winnerName->setText(fmt::format("{}.{}", champion->characName, champion->serverName));
    winnerPhoto->add<DynamicSprite>(fmt::format("HeroHeads/{}.png", roleHeadPicture(champion->heroID)), Size{40, 40})
        .at(22, 22)
        .setScale(1.15);
}

const Label* BracketPanel::slot(int place) const {
    const auto entry = names.find(place);
    return entry == names.end() ? nullptr : &*entry->second;
}

bool BracketPanel::isLit(int child, int node) const {
    const auto entry = links.find(child * 1000 + node);
    return entry != links.end() && entry->second->isVisible();
}

}  // namespace ink
