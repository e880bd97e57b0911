/*
 * Draws small pieces of the screen: a role's name with its badges, numbers put together from
 * pictures, the ring round a button, a label's flash, a fading banner and the greying of a button.
 * A picture number turns its value into characters first; the drawing step then throws away the
 * old pictures and lays out new ones, so a change of value needs no other call.
 */
#include "game/toolkit/Ornaments.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/state/Constants.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

// The order matters: a relation is used as a position in `GangColorList`.
enum Relation { Stranger, Ally, GangMate, Rival };

// While the player has no alliance everyone is a stranger; after that a role with another id, 0
// and -1 included, is a rival.
Relation relationTo(const RoleNameInfo& role) {
    if (g_leadHero.alliance_id <= 0) return Stranger;
    if (role.allianceId != g_leadHero.alliance_id) return Rival;
    // A role in no gang has no gang mates, even where a flag it still carries is another's.
    return g_leadHero.iGangId != 0 && role.totem == g_leadHero.gang_flag ? GangMate : Ally;
}

}  // namespace

RoleName::RoleName(const RoleNameInfo& role) {
    std::vector<TextRun> pieces;
    if (!role.totem.empty()) pieces = {{role.totem, GangColorList.at(relationTo(role))}, {"·", Color::WHITE}};
    pieces.push_back({role.name, qualityColor(role.colorId)});
    // Half the label's width, as the name is centred on the node: a label 80 wide puts the left
    // badges at -45 and the right one at 50.
    const double edge = add<Label>(pieces, 10).width() / 2;
    const Point before{-edge - 5, 0};

    // A role that waits for its gang's choice (-1) has no alliance to show yet.
    if (role.allianceId > 0) add<DynamicSprite>(fmt::format("UI/290_{}.png", role.allianceId)).at(before);
    if (role.battleSide != 0) add<DynamicSprite>(fmt::format("UI/ui_4_228_{}.png", role.battleSide)).at(before);
    if (role.innerForceRound != 0)
        add<DynamicSprite>(fmt::format("UI/ui_4_183_{}.png", role.innerForceRound)).at(edge + 10, 0);
}

PictureNumber::PictureNumber(NumberPictures pictures, std::int64_t number) : pictures(std::move(pictures)) {
    setNumber(number);
}

PictureNumber::PictureNumber(std::string prefix, std::int64_t number, Naming naming, double digitWidth)
    : PictureNumber({.prefix = std::move(prefix), .naming = naming, .digitWidth = digitWidth}, number) {}

namespace {

// The width is a least one: with 2 digits 5 gives "05" and 123 stays "123", while -3 counts as 0
// and gives "00".
std::string wholeDigits(std::int64_t number, int leastDigits) {
    return fmt::format("{:0{}}", std::max<std::int64_t>(number, 0), std::max(leastDigits, 1));
}

}  // namespace

void PictureNumber::setNumber(std::int64_t number) {
    drawCharacters(wholeDigits(number, pictures.leastDigits));
}

void PictureNumber::setRatio(std::int64_t shown, std::int64_t whole) {
    drawCharacters(wholeDigits(shown, pictures.leastDigits) + "/" + wholeDigits(whole, pictures.leastDigits));
}

void PictureNumber::setDecimal(double value, int decimals) {
    // Infinity and NaN are drawn as 0, like a negative value, since they have no digits to draw.
    const bool isNumber = std::isfinite(value) && value > 0;
    drawCharacters(fmt::format("{:.{}f}", isNumber ? value : 0.0, std::clamp(decimals, 0, 6)));
}

std::string PictureNumber::pictureOf(char character) const {
    if (character == '/') return pictures.slash;
    if (character == '.') return pictures.point;
    const int digit = character - '0';
    // `Ten` turns 0 into 10 before the padding, so the name ends in "10.png" with either naming.
    const int picture = digit == 0 && pictures.zero == NumberPictures::Zero::Ten ? 10 : digit;
    return fmt::format("{}{:0{}}.png", pictures.prefix, picture, pictures.naming == Naming::Plain ? 1 : 2);
}

void PictureNumber::drawCharacters(std::string characters) {
    removeAllChildren();
    text = std::move(characters);
    double x = 0;
    for (const char character : text) {
        const bool isDigit = character >= '0' && character <= '9';
        const std::string path = pictureOf(character);
        // A mark without a picture takes no room, though `shownText` still has it.
        if (path.empty()) continue;
        const double width = add<DynamicSprite>(path).anchored(Anchor::Left).at(x, 0).width();
        // With a digit width of 12 a picture 9 wide advances 12 and one 15 wide advances 15; a
        // mark advances by `markWidth` whatever its picture.
        x += isDigit ? std::max(width, pictures.digitWidth) : pictures.markWidth;
    }
    Node::setSize({x, 0});
}

AttentionRing::AttentionRing() : DynamicActionSprite("Effect/1320045", 0.1) {
    setTag(CIRCLE_ACTION_TAG);
}

void setAttentionRing(Node& button, bool shown) {
    auto* ring = button.findChild<AttentionRing>();
    // Round a button of 40.5, a little left of its middle and above it.
    constexpr double ICON = 40.5;
    constexpr Point AROUND_ICON{ICON / 2 - 1.5, ICON / 2 + 1.5};
    if (shown && !ring) button.add<AttentionRing>().at(AROUND_ICON).z(1);
    if (!shown && ring) ring->removeFromParent();
}

Action createRefreshBenifitAction(std::function<void()> done) {
    // Three rounds of 0.2 seconds make 0.6, and the last tint leaves the label white.
    Action flashes = repeat(sequence(tintTo(0.1, Color::RED), tintTo(0.1, Color::WHITE)), 3);
    return done ? sequence(std::move(flashes), call(std::move(done))) : std::move(flashes);
}

void showSceneName(Node& parent, std::string_view name, Color color, std::optional<Point> position) {
    // The package holds the banner, so that it has its own size at once. It stands lower than four fifths of the
    // window, under the news band and the status bar that would cross it there.
    auto& banner = parent.add<DynamicSprite>("UI/0340.png").z(2);
    banner.at(position.value_or(Point{SCREEN.width / 2, SCREEN.height * 0.72}));
    banner.add<Label>(name, 12, color).at(banner.size().center()).fitted(banner.width() - 30);
    banner.run(sequence(fadeOut(6), removeSelf()));
}

// Nodes that are no sprites are passed through, so sprites below them change too; a child added
// later is not touched.
void setGray(Node& node, bool grey) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setGrey(grey);
    for (Node* child : node.children()) setGray(*child, grey);
}

}  // namespace ink
