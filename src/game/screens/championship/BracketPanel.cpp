#include "game/screens/championship/BracketPanel.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "game/state/RoleStore.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Color NAME_PLAIN{255, 255, 200};
constexpr Color NAME_OWN{0, 255, 0};
// The link pictures' own sizes (47, 9.5, 12.5, 11 and 96 units wide from the players inward) add up to the whole width
// of a half panel, and 16 names 17.5 apart stand 274 units tall; with an 85-unit name column beside each half that
// asks 503 units of a 480-unit window, and leaves no room for the title strip and the buttons. The bracket is drawn to
// fit instead: the names 13 apart, each round's joints 10 further in, and every link stretched from its feeder's joint
// to its node's, so that the pictures keep their style and the links still meet.
constexpr Size SLOT{85, 12};
constexpr double EDGE = 6;
constexpr double TOP_SLOT = 252, SLOT_PITCH = 13;
/// Each round moves the joints this far toward the middle.
constexpr double ROUND_STEP = 10;
constexpr double MIDDLE_LEFT = 160, MIDDLE = 240;
constexpr double LINE = 1.5;

/// The link pictures by depth, from the final's feeders (1) to the players' (5). Each is an elbow that runs along its
/// top and its inner side: from the feeder's joint across to the node's column, then down to the node's joint.
constexpr std::array<const char*, 5> LINK_PICTURES{"UI/ui_13_627_5.png", "UI/ui_13_627_4.png", "UI/ui_13_627_3.png",
                                                   "UI/ui_13_627_2.png", "UI/ui_13_627_1.png"};
/// The half of the bracket on each side; the right one is mirrored. It is as tall as the names' column.
constexpr const char* HALF_PANEL = "UI/ui_13_626.png";
constexpr Size HALF{166.5, 212};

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
    const double halfMiddle = (jointOf(FIRST_PLAYER_PLACE).y + jointOf(FIRST_PLAYER_PLACE + 15).y) / 2;
    add<DynamicSprite>(HALF_PANEL, HALF).anchored(Anchor::Left).at(2, halfMiddle).z(-1);
    add<DynamicSprite>(HALF_PANEL, HALF).anchored(Anchor::Right).at(SCREEN.width - 2, halfMiddle).z(-1).setFlipX(true);
    for (int place = FIRST_PLAYER_PLACE; place <= LAST_PLAYER_PLACE; ++place) {
        const Joint joint = jointOf(place);
        const bool left = onLeft(place);
        auto& slot = add<DynamicSprite>("UI/ui_13_622.png", SLOT)
                         .anchored(left ? Anchor::Right : Anchor::Left)
                         .at(joint.x, joint.y);
        names[place] = slot.add<Label>("", 9, NAME_PLAIN)
                           .anchored(Anchor::Center)
                           .at(SLOT.width / 2, SLOT.height / 2)
                           .boxed(Size{SLOT.width, 10}, Align::Left);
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
    const bool left = onLeft(child), upper = from.y >= to.y;
    const Size size{std::abs(to.x - from.x) + LINE, std::max(std::abs(to.y - from.y), LINE)};
    // The picture of a left upper feeder as it stands; a lower one is mirrored upright, and the right half's elbows
    // sideways. The straight line into the final runs the same way on both halves.
    auto& line = add<DynamicSprite>(LINK_PICTURES.at(static_cast<std::size_t>(depthOf(child) - 1)), size)
                     .anchored(Anchor::BottomLeft)
                     .at(std::min(from.x, to.x) - (left ? 0 : LINE), std::min(from.y, to.y) - (upper ? 0 : LINE / 2));
    line.sized(size.width, size.height);
    line.setFlipX(!left && node != FINAL_NODE);
    line.setFlipY(!upper);
    // Hidden until its node is decided: the lit links alone trace each player's wins toward the centre.
    line.setVisible(false);
    links[child * 1000 + node] = line;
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
    // A decided final whose winner cannot be walked to, or is not among the players, leaves the champion as it was.
    const ChampionPlayer* champion = decided ? bracket.holder(FINAL_NODE) : nullptr;
    if (decided && !champion) return;
    winnerPhoto->removeAllChildren();
    winnerName->setText("");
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

const Node* BracketPanel::link(int child, int node) const {
    const auto entry = links.find(child * 1000 + node);
    return entry == links.end() ? nullptr : &*entry->second;
}

const std::string& BracketPanel::winnerText() const {
    return winnerName->text();
}

}  // namespace ink
