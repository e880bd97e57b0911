/*
 * Puts an opponent on the story map as a button that starts one screen height above its point,
 * hidden and deaf to taps. dropIn brings it down, and vanish plays the defeat and hides it; each
 * reports its end through the callback it was given. The box starts at a fixed size and takes the
 * figure's once the animation is built. meetingPoint follows the current position, so it fits the
 * map after the fall has ended.
 */
#include "game/screens/instances/StoryOpponent.h"

#include "game/tables/xml_copy.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/PublicWidget.h"

namespace ink {
namespace {

constexpr Size TOUCH_BOX{40, 70};
constexpr double DROP_SECONDS = 0.5;
constexpr double PLATE_GAP = 10;
constexpr Color NAME_COLOR{255, 51, 51};

/// Does nothing while its files are being fetched, so that a missing effect never holds up the next fight.
Action vanishingEffect() {
    return DynamicAction::create("Effect/1320019", {.delay = 0.05, .forever = false});
}

}  // namespace

StoryOpponent::StoryOpponent(const CopyNpc& npc, Callback onTap)
    : StoryOpponent(npc.name, "NPCBody/" + npc.modelID, {static_cast<double>(npc.x), static_cast<double>(npc.y)},
                    std::move(onTap)) {}

StoryOpponent::StoryOpponent(const std::string& name, const std::string& animation, Point onMap, Callback onTap,
                             const OpponentLook& look)
    : Button(TOUCH_BOX, std::move(onTap)), vanishAt(look.vanishAt) {
    setAnchor(look.anchor);
    // dropIn moves down by this same height, so the two must change together, and a second dropIn
    // would carry the opponent off its point.
    setPosition(changePointToMobile(onMap) + Point{0, SCREEN.height});
    setVisible(false);
    setTouchEnabled(false);

    auto& body = add<MoveNPC>().anchored(look.standInAnchor).at(TOUCH_BOX.width / 2, 0);
    auto& plate = add<CaptionedSprite>("UI/ui_13_371.png", Size{72, 14}, name, look.nameSize, NAME_COLOR)
                      .at(TOUCH_BOX.width / 2, look.firstNameHeight);
    // May run after the constructor has returned, so the flag is copied out of look, which may be
    // a temporary.
    const auto fitTo = [this, &body, &plate, visible = look.fitsVisiblePart](const SpriteFrame& frame) {
        const Size figure = visible ? frame.trimmed.size() : frame.size;
        setSize(figure);
        // Mirrored, the figure turns about its anchor, so its visible feet stay where they are.
        const Point feet = visible ? Point{frame.trimmed.x + frame.trimmed.width / 2, frame.trimmed.y}
                                   : Point{frame.size.width / 2, 0};
        // A frame of 100 by 80 whose visible part starts at (20, 10) and is 40 wide has its feet
        // at (40, 10), hence the anchor (0.4, 0.125). An empty frame would divide by zero and gets
        // the bottom anchor.
        body.anchored(!(frame.size.width > 0 && frame.size.height > 0)
                          ? Anchor::Bottom
                          : Point{feet.x / frame.size.width, feet.y / frame.size.height})
            .at(figure.width / 2, 0);
        plate.at(figure.width / 2, figure.height + PLATE_GAP);
    };
    body.setPicture("NPCBody/npc.png");
    body.play(animation, {.onBuilt = fitTo});
    // Asking for it now fetches its files in time.
    vanishingEffect();
}

void StoryOpponent::dropIn(std::function<void()> landed) {
    setVisible(true);
    run(sequence(moveBy(DROP_SECONDS, {0, -SCREEN.height}), call([this, landed = std::move(landed)] {
                     setTouchEnabled(true);
                     middle().add<DynamicActionSprite>("Effect/1320030").anchored(Anchor::Bottom).at(0, 0.7 * height());
                     landed();
                 })));
}

void StoryOpponent::vanish(std::function<void()> gone) {
    Node& effect = vanishAt ? add<Sprite>().at(*vanishAt) : middle().add<Sprite>();
    // The opponent is hidden before gone runs, but it stays in its parent.
    effect.run(sequence(vanishingEffect(), call([this, gone = std::move(gone)] {
                            setVisible(false);
                            setTouchEnabled(false);
                            gone();
                        })));
}

}  // namespace ink
