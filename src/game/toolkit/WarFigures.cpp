#include "game/toolkit/WarFigures.h"

#include <utility>

#include <fmt/format.h>

#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeBarNode.h"

namespace ink {
namespace {

/// The point of the body's frames that stands on the figure's feet. Our NPC frames draw the feet across their middle,
/// a little above their bottom, whichever way the figure faces, and the city's NPCs and the fighters stand them there
/// too; a point toward the frame's side, as suits frames that draw the feet there, would put the body beside its life
/// bar and name by a third of its width or more.
constexpr Point FEET{0.5, 0.28};
constexpr double STAND_FRAME = 0.3, STRIDE_FRAME = 0.1, RUN_FRAME = 0.03, STRIKE_FRAME = 0.05, FALL_FRAME = 0.1;
/// The overhead parts stand at this share of the figure's full frame height.
constexpr double OVERHEAD_SHARE = 0.4;
constexpr double NAME_ABOVE_BAR = 10;
constexpr double OVERHEAD_X = 20;
/// Under its name, the body's frame stands on its bottom centre this far below the feet, which the frames draw that
/// far above their bottom; the bar's middle and the name's stand at fixed heights over the feet, the name's 5 over the
/// bar's.
constexpr double UNDER_NAME_FRAME_Y = -65, UNDER_NAME_BAR_Y = 82, UNDER_NAME_TEXT_Y = 87;

}  // namespace

WalkingNpcFigure::WalkingNpcFigure(std::string name, std::string model, double lifeFraction)
    : Button(ITEM, {}), name(std::move(name)), model(std::move(model)), standFrame(STAND_FRAME) {
    setAnchor(Anchor::Bottom);
    body = add<DynamicActionSprite>().anchored({0.5, 0.3}).at(ITEM.width / 2, 0);
    body->setPicture("NPCModel/npc.png");
    // The bar's middle stands at its place over the figure, and the name's middle 10 units above it.
    lifeBar = add<LifeBarNode>();
    lifeBar->setPercent(lifeFraction);
    nameLabel = add<Label>(this->name, 8);
    overheadY = ITEM.height;
    placeOverhead();
    stand();
}

void WalkingNpcFigure::reuseAs(std::string newName, std::string newModel) {
    stopAllActions();
    walksRunning = 0;
    // The end of a fight of its former self does nothing to it.
    ++fightNumber;
    lifeAfterStrike.reset();
    afterStrike = nullptr;
    name = std::move(newName);
    model = std::move(newModel);
    nameLabel->setText(name);
    lifeBar->setPercent(1);
    faceRight(false);
    setVisible(true);
    stand();
}

void WalkingNpcFigure::setLife(double fraction) {
    lifeBar->setPercent(fraction);
}

void WalkingNpcFigure::showLifeBar(bool shown) {
    lifeBar->setVisible(shown);
    placeOverhead();
}

void WalkingNpcFigure::showName(bool shown) {
    nameLabel->setVisible(shown);
}

bool WalkingNpcFigure::isNameShown() const {
    return nameLabel->isVisible();
}

void WalkingNpcFigure::setNameColor(Color color) {
    nameLabel->setColor(color);
}

void WalkingNpcFigure::standUnderName(double standSeconds) {
    underName = true;
    standFrame = standSeconds;
    setSize(UNDER_NAME_ITEM);
    body->anchored(Anchor::Bottom).at(UNDER_NAME_ITEM.width / 2, UNDER_NAME_FRAME_Y);
    placeOverhead();
    stand();
}

void WalkingNpcFigure::takeTapsOver(Size area) {
    const double further = (area.width - size().width) / 2;
    widening += further;
    overheadX += further;
    setSize(area);
    body->setX(area.width / 2);
    placeOverhead();
}

void WalkingNpcFigure::faceRight(bool right) {
    // Mirrored in its frame, the body keeps standing on its feet.
    body->setFlipX(right);
}

void WalkingNpcFigure::walkTo(Point destination, double seconds, bool runs) {
    body->play(fmt::format("NPCModel/{}{}", model, runs ? "_pd" : "_zd"), {.delay = runs ? RUN_FRAME : STRIDE_FRAME});
    // A second walk starts beside a running one; whichever ends last leaves the figure standing.
    ++walksRunning;
    run(sequence(moveTo(seconds, destination), call([this] {
                     if (--walksRunning == 0 && !(stepsAtArrival && body->isPlaying())) stand();
                 })));
}

void WalkingNpcFigure::stopWalking() {
    stopAllActions();
    walksRunning = 0;
}

void WalkingNpcFigure::jumpOn(const std::string& jump, const std::string& landing, Point over, Point spot,
                              double hopSeconds, std::function<void()> landed) {
    constexpr double EFFECT_FRAME = 0.1;
    ++walksRunning;
    const int number = fightNumber;
    const auto hop = [this, number](Point to, double seconds, std::function<void()> then) {
        if (number == fightNumber) run(sequence(moveTo(seconds, to), call(std::move(then))));
    };
    const auto land = [this, landed = std::move(landed)] {
        if (--walksRunning == 0) stand();
        if (landed) landed();
    };
    // The figure shows again what it showed before its jump, and the landing's last frame while it steps down.
    const auto comeDown = [this, hop, landing, spot, hopSeconds, land] {
        body->play(landing,
                   playedOnce(*this, EFFECT_FRAME, [hop, spot, hopSeconds, land] { hop(spot, hopSeconds, land); }));
    };
    AnimationOptions options =
        playedOnce(*this, EFFECT_FRAME, [hop, over, hopSeconds, comeDown] { hop(over, hopSeconds, comeDown); });
    options.restore = true;
    body->play(jump, std::move(options));
}

bool WalkingNpcFigure::isWalking() const {
    return walksRunning > 0;
}

void WalkingNpcFigure::fight(bool falls, double lifeAfter, FightPace pace, std::function<void()> done) {
    stopAllActions();
    walksRunning = 0;
    const int number = ++fightNumber;
    const double strike = pace.strike > 0 ? pace.strike : STRIKE_FRAME, fall = pace.fall > 0 ? pace.fall : FALL_FRAME;
    const double standAfter = pace.standAfter > 0 ? pace.standAfter : standFrame;
    lifeAfterStrike = falls ? std::nullopt : std::optional(lifeAfter);
    afterStrike = falls ? nullptr : done;
    body->play(fmt::format("NPCModel/{}_gj", model),
               playedOnce(*this, strike, [this, falls, lifeAfter, number, fall, standAfter, done] {
                   if (number != fightNumber) return;
                   lifeAfterStrike.reset();
                   afterStrike = nullptr;
                   if (!falls) {
                       setLife(lifeAfter);
                       body->play(fmt::format("NPCModel/{}_dj", model),
                                  {.delay = standAfter, .onBuilt = [this](const SpriteFrame& frame) { fitTo(frame); }});
                       if (done) done();
                       return;
                   }
                   setLife(0);
                   body->play(fmt::format("NPCModel/{}_sw", model), playedOnce(*this, fall, [this, number, done] {
                                  if (number != fightNumber) return;
                                  setVisible(false);
                                  if (done) done();
                              }));
               }));
}

void WalkingNpcFigure::endStrikeForMarch() {
    if (!lifeAfterStrike) return;
    ++fightNumber;
    setLife(*std::exchange(lifeAfterStrike, std::nullopt));
    if (const auto done = std::exchange(afterStrike, nullptr)) done();
}

std::string WalkingNpcFigure::pose() const {
    return body->picturePath();
}

double WalkingNpcFigure::lifeShown() const {
    return lifeBar->fraction();
}

void WalkingNpcFigure::stand() {
    body->play(fmt::format("NPCModel/{}_dj", model),
               {.delay = standFrame, .onBuilt = [this](const SpriteFrame& frame) { fitTo(frame); }});
}

void WalkingNpcFigure::fitTo(const SpriteFrame& frame) {
    if (underName) return;
    overheadX = OVERHEAD_X + widening;
    overheadY = frame.size.height * OVERHEAD_SHARE;
    body->setAnchor(FEET);
    placeOverhead();
}

void WalkingNpcFigure::placeOverhead() {
    if (underName) {
        lifeBar->at(UNDER_NAME_ITEM.width / 2, UNDER_NAME_BAR_Y);
        nameLabel->at(UNDER_NAME_ITEM.width / 2, UNDER_NAME_TEXT_Y);
        return;
    }
    lifeBar->at(overheadX, overheadY);
    // The name stands over the bar while the bar shows and in its place while it is hidden, whatever the bars showed
    // when the figure came: one met while they were hidden would otherwise keep its name a bar's height too high from
    // then on, through every switch.
    nameLabel->at(overheadX, overheadY + (lifeBar->isVisible() ? NAME_ABOVE_BAR : 0));
}

FortFigure::FortFigure(const std::string& model, Size size, const std::string& name, bool facesRight,
                       std::function<void()> onTap)
    : Button(size, std::move(onTap)) {
    setAnchor(Anchor::Bottom);
    auto& body = add<DynamicActionSprite>(model + "_dj", STAND_FRAME).anchored(Anchor::Bottom).at(size.width / 2, 0);
    body.setFlipX(facesRight);
    lifeBar = add<LifeBarNode>().anchored(Anchor::Bottom).at(size.width / 2, size.height + 2);
    lifeText = add<Label>("", 8, Color::WHITE).at(size.width / 2, size.height + 12);
    auto& title = add<Label>(name, 9, Color::YELLOW).at(size.width / 2, size.height + 22);
    // A name wider than the life bar runs from the bar's outer end toward the field, clear of the panels at the
    // screen's side where the fort stands.
    if (const double barEnd = LifeBarNode::SIZE.width / 2; title.size().width > LifeBarNode::SIZE.width) {
        title.anchored(facesRight ? Anchor::Left : Anchor::Right)
            .at(size.width / 2 + (facesRight ? -barEnd : barEnd), size.height + 22);
    }
}

void FortFigure::setLife(int leftNow, int most) {
    left = leftNow;
    lifeBar->setPercent(most > 0 ? static_cast<double>(leftNow) / most : 0);
    lifeText->setText(fmt::format("{}/{}", leftNow, most));
}

}  // namespace ink
