/*
 * Draws a player's figure as a body sprite with a pet, effects, a life bar and an overhead node
 * for name and titles. The `show` methods redraw one part each from `info`, so a change of data
 * shows only once the matching one is called. Body animations are named by a prefix for the look
 * and a suffix for the pose, and `pose` remembers which is playing. Walking is a separate tagged
 * action that moves the whole figure; standing, lying down or playing another pose stops it. The
 * idle pose also measures its frame to seat the body and the overhead parts.
 */
#include "game/screens/map/MapAvatar.h"

#include "game/screens/map/InkNPC.h"
#include "game/state/Constants.h"
#include "game/state/FashionStore.h"
#include "game/state/TitleStore.h"
#include "game/tables/xml_suitStone.h"
#include "game/tables/xml_titles.h"
#include "game/toolkit/Ornaments.h"

namespace ink {
namespace {

constexpr double WIDTH = 40;
/// A figure of a crowd where all look alike is a narrower mark to tap, and as tall whatever the role's hero.
constexpr Size LOOK_ALIKE{30, 80};
constexpr double IDLE_FRAME_SECONDS = 0.3;
/// How far a standing figure's soles reach below its position.
constexpr double SOLES_BELOW_POSITION = 8;
constexpr double EFFECT_FRAME_SECONDS = 0.1;

Size figureSize(int heroId, bool looksAlike) {
    if (looksAlike) return LOOK_ALIKE;
    return {WIDTH, heroId == CHILD_ROLE_HERO_ID ? 65.0 : 80.0};
}

// The own role's titles come from the store, so they follow what is worn now; the others' come
// from their record.
std::vector<OwnedTitle> shownTitles(const AvatarInfo& role, bool looksAlike) {
    if (looksAlike) return {};
    return role.isOwn() ? wornTitles() : role.titles;
}

}  // namespace

// The base is built before `info`, so the size can still read `role.hero_id` before the role is
// moved away.
MapAvatar::MapAvatar(AvatarInfo role, const AvatarOptions& options)
    : Button(figureSize(role.hero_id, !options.lookAlike.empty()), options.onTap),
      info(std::move(role)),
      isShowHP(options.isShowHP),
      lookAlike(options.lookAlike),
      barShown(options.isShowHP) {
    setAnchor(Anchor::Bottom);
    setTouchEnabled(options.onTap != nullptr);
    const double middle = width() / 2;

    // Where all look alike, the player's own figure carries no ring and no titles either: only the camera, which
    // follows it, tells it from the others.
    const bool looksAlike = !lookAlike.empty();
    if (info.isOwn() && !looksAlike)
        add<DynamicActionSprite>("Effect/1320052_1", EFFECT_FRAME_SECONDS).at(middle, 0).scaled(1.3).z(-1);
    petSP = add<DynamicActionSprite>().at(0, height() - 15);
    // A provisional height, until `fitTo` has measured the idle frame.
    body = add<DynamicActionSprite>().anchored(Anchor::Bottom).at(middle, -40).z(1);
    body->setPicture(looksAlike ? "NPCModel/npc.png" : "MainRole/npc.png");

    overhead = add().at(middle, 0).z(1);
    rankNode = overhead->add().z(1);
    lifeBar = add<LifeBarNode>().at(middle, 0).z(1).visible(isShowHP);
    if (options.isMineBattle) miningBar = add<MineBarNode>().at(middle, height() + 20).z(1).visible(false);

    // The calls from here on use the children made above, so those must exist by now.
    // `showFashion` chooses the first pose.
    placeOverhead(height());
    turnDirect(0, 0);
    setHpPercent(info.hpPercent);
    buildName(info.side);
    showTitles();
    showPet();
    showSuitEffect();
    showFashion();
}

void MapAvatar::walkTo(Point destination, double seconds, std::function<void()> onArrival, double frameSeconds,
                       bool idlesOnArrival) {
    // Kept for `showWalk`, which `showFashion` may call again in mid-walk. A walk animation that
    // is already playing keeps its old frame time.
    stepSeconds = frameSeconds;
    // A figure that strides on in place walks on in the same stride.
    if (pose != HERO_PD_ACTION_TAG || !body->isPlaying()) showWalk();
    // The figure idles before the callback runs, so a walk or pose that the callback starts is not
    // undone.
    const auto arrive = [this, onArrival = std::move(onArrival), idlesOnArrival] {
        if (idlesOnArrival) stand();
        if (onArrival) onArrival();
    };
    stopAction(HERO_MV_ACTION_TAG);
    run(sequence(moveTo(seconds, destination), call(arrive)), HERO_MV_ACTION_TAG);
}

bool MapAvatar::isWalking() const {
    // Tells of the move, not of the pose: a figure that strides on in place after arriving is not
    // walking.
    return hasAction(HERO_MV_ACTION_TAG);
}

void MapAvatar::stand() {
    stopAction(HERO_MV_ACTION_TAG);
    showIdle();
}

void MapAvatar::revive() {
    // Cleared so that a later `showFashion` does not lay the figure down again.
    info.fh_cd = 0;
    info.state = AvatarState::Alive;
    lifeBar->setPercent(1);
    stand();
}

// Like the other poses, the lying one starts by itself once its files have come, so that a figure that waits to
// revive never stays the stand-in picture.
void MapAvatar::lieFallen(bool forever, double barHeight, double frameSeconds) {
    // `playPose` resets `pose` to 0, so the tag has to be set after it.
    playPose("_g", {.delay = frameSeconds, .forever = forever});
    pose = HERO_G_ACTION_TAG;
    placeOverhead(barHeight);
}

void MapAvatar::fallOnce() {
    // Until the pose's frames have come.
    placeOverhead(FALLEN_BAR);
    // Comes after the provisional height, so that the measured one prevails even if the frames are
    // there at once. With the body at -28 and a frame trimmed to y 15 and height 30, the bar goes
    // to 25.
    playPose("_g",
             {.delay = IDLE_FRAME_SECONDS, .forever = false, .onBuilt = [this](const SpriteFrame& frame) {
                  // As far over the fallen figure's top as over a standing one's.
                  placeOverhead(body->position().y + frame.trimmed.y + frame.trimmed.height + SOLES_BELOW_POSITION);
              }});
    pose = HERO_G_ACTION_TAG;
}

void MapAvatar::playPose(std::string_view suffix, AnimationOptions options) {
    // Stopping the move also drops its pending arrival callback.
    stopAction(HERO_MV_ACTION_TAG);
    // With no tag kept, the next `walkTo` starts the walk animation afresh.
    pose = 0;
    body->play(posePrefix().append(suffix), std::move(options));
}

void MapAvatar::turnDirect(double sx, double dx) {
    // Equal values face left. On a figure 40 wide the pet then starts at 60, 20 units behind the
    // right edge; facing right, it ends at -20, as far behind the left one.
    const bool facesRight = sx < dx;
    body->setFlipX(facesRight);
    petSP->setFlipX(facesRight);
    petSP->setAnchor(facesRight ? Anchor::Right : Anchor::Left);
    petSP->setX(facesRight ? -20 : 60);
}

void MapAvatar::showName() {
    // `buildName` only adds a label, so the old one must go first or both would show.
    nameLabel->removeFromParent();
    buildName(0);
    rankNode->setY(-2);
}

void MapAvatar::setTotemColor(Color color) {
    // Only the label's first piece is recoloured, so without a gang name there is nothing to
    // colour. The colour is kept on this label alone, not in `info`.
    if (info.gangName.empty()) return;
    Label& label = *nameLabel->findChild<Label>();
    std::vector<TextRun> pieces = label.runs();
    pieces.front().color = color;
    label.setRuns(std::move(pieces));
}

void MapAvatar::showTitles() {
    constexpr double SPACING = 16;
    rankNode->removeAllChildren();
    double y = 0;
    for (const OwnedTitle& owned : shownTitles(info, !lookAlike.empty())) {
        const TitleConfig* title = findTitle(owned.type_id, owned.title_id);
        if (!title) continue;
        // Raised only for titles that the table knows, so an unknown one leaves no gap: of three
        // titles with the second unknown, the others stand at 16 and 32.
        y += SPACING;
        rankNode->add<DynamicActionSprite>("Effect/" + title->icon, EFFECT_FRAME_SECONDS).at(0, y);
    }
}

void MapAvatar::showPet() {
    // `InkNPC` leaves the sprite alone when it finds no model, so without this the former pet
    // would play on.
    petSP->stop();
    // A suit takes precedence over the pet's own model.
    if (info.pet_suit_id == 0) return InkNPC::resetSuit(*petSP, info.pet_id, info.pet_lvl);
    InkNPC::dressSuit(*petSP, info.pet_suit_id);
}

void MapAvatar::showSuitEffect() {
    // Removed before the checks, so that each early return leaves the figure without an effect.
    if (suitEffect) suitEffect->removeFromParent();
    if (info.suit_effect == AvatarInfo::NO_SUIT_EFFECT) return;
    const SetEffectConfig* effect = g_suitStone->effects.find(info.suit_effect);
    if (!effect || effect->source.empty()) return;
    suitEffect = add<DynamicActionSprite>("Effect/" + effect->source, EFFECT_FRAME_SECONDS)
                     .anchored(Anchor::Bottom)
                     .at(width() / 2, -30)
                     .z(2);
}

void MapAvatar::showFashion() {
    // For the own figure the store's costume overrides the id in the record, such as the 0 that
    // `InkHero::setHeroFashion` writes by default.
    if (const FashionState* worn = wornFashion(); worn && info.isOwn()) info.fashion_id = worn->fashion_id;
    // Lying comes before walking: a figure that waits to revive is stopped and laid down even in
    // mid-walk.
    if (isShowHP && info.fh_cd > 0) return lieFallen();
    // A figure changed on its way walks on in the new look, rather than sliding along idle; it idles on arrival.
    if (isWalking()) return showWalk();
    showIdle();
}

void MapAvatar::setHpPercent(double percent) {
    info.hpPercent = percent;
    // The record counts to 100 and the bar to 1, so 45 becomes 0.45.
    lifeBar->setPercent(percent / 100);
}

void MapAvatar::showHpBar(bool shown) {
    barShown = shown;
    lifeBar->setVisible(shown);
    // The bar keeps its height; this moves the name up or down by the bar's 10 units.
    placeOverhead(lifeBar->position().y);
}

void MapAvatar::showNameLabel(bool shown) {
    nameLabel->setVisible(shown);
}

bool MapAvatar::isNameShown() const {
    return nameLabel->isVisible();
}

void MapAvatar::buildName(int side) {
    nameLabel = overhead->add<RoleName>(RoleNameInfo{.allianceId = info.alliID,
                                                     .totem = info.gangName,
                                                     .name = info.name,
                                                     .colorId = InnerQuality(info.innerLvl),
                                                     .innerForceRound = info.innerForceRound,
                                                     .battleSide = side});
}

void MapAvatar::showWalk() {
    pose = HERO_PD_ACTION_TAG;
    // Takes no measure of the frame, so the body keeps the height that it last had.
    body->play(posePrefix() + "_pd", {.delay = stepSeconds});
}

void MapAvatar::showIdle() {
    const auto measure = [this](const SpriteFrame& frame) { fitTo(frame); };
    pose = HERO_DJ_ACTION_TAG;
    body->play(posePrefix() + "_dj", {.delay = IDLE_FRAME_SECONDS, .onBuilt = measure});
}

void MapAvatar::fitTo(const SpriteFrame& frame) {
    // Puts the soles 8 below the position. A frame trimmed to y 20 and height 70 sets the body at
    // -28, so its top is at 62 and the bar, at 70, is 8 above it.
    body->setY(-frame.trimmed.y - SOLES_BELOW_POSITION);
    placeOverhead(heldOverhead.value_or(frame.trimmed.height));
}

void MapAvatar::holdOverheadAt(double barHeight) {
    // Remembered for `fitTo`, which would otherwise move the bar at the next idle pose.
    heldOverhead = barHeight;
    placeOverhead(barHeight);
}

std::string MapAvatar::posePrefix() const {
    return lookAlike.empty() ? info.actionPre() : lookAlike;
}

void MapAvatar::placeOverhead(double height) {
    lifeBar->setY(height);
    // At height 80 the name stands at 90 above a visible bar, or at 80 in its place.
    overhead->setY(barShown ? height + 10 : height);
}

}  // namespace ink
