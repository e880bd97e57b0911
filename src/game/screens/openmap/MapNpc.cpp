/*
 * Animates one monster or boss on the open map: standing, walking, fighting and dying. Each appear
 * begins a new life with its own lifeNumber, which the callbacks of blows and deaths compare with
 * the one they started in, so that a late one cannot hide a figure that has come back.
 * fightsPlaying counts the fights not yet finished; while it is above 0 walks are refused. The
 * standing pose also measures the figure, from which its size and the places of bar and name
 * follow.
 */
#include "game/screens/openmap/MapNpc.h"

#include "game/formulas/openMaps.h"
#include "game/state/MapSettings.h"
#include "game/toolkit/LifeBarNode.h"

namespace ink {
namespace {

constexpr int WALK_ACTION = 1;
constexpr double FIGHT_FRAME_SECONDS = 0.1;

}  // namespace

MapNpcInfo MapNpcInfo::of(const MonsterFigure& group) {
    return {.index = group.group->id,
            .id = group.npcId,
            .name = group.group->name,
            .modelID = group.group->model,
            .fullhp = static_cast<double>(group.life),
            .count = group.count};
}

MapNpcInfo MapNpcInfo::of(const OpenMapBoss& boss) {
    // A boss belongs to no group, so its own id serves as both index and id.
    return {.index = boss.id,
            .id = boss.id,
            .name = boss.name,
            .modelID = boss.model,
            .isBoss = true,
            .fullhp = static_cast<double>(bossFullLife(boss)),
            .ring = boss.ring};
}

MapNpc::MapNpc(MapNpcInfo record) : Button(Size{30, 80}, {}), info(std::move(record)) {
    setAnchor(Anchor::Bottom);
    // Stays hidden until appear gives it a place and a life.
    setVisible(false);
    figure = add().at(width() / 2, 0);
    if (info.isBoss) figure->add<DynamicActionSprite>(fmt::format("Effect/1320052_1_{}", info.ring), 0.1).scaled(1.5);
    sprite = figure->add<DynamicActionSprite>().anchored(Anchor::Bottom).at(0, -73);
    sprite->setPicture("NPCModel/npc.png");
    hpBar = figure->add<LifeBarNode>();
    nameLabel = figure->add<Label>(info.name, 8);
    arrangeOverhead();
}

void MapNpc::appear(Point place, double life) {
    ++lifeNumber;
    respawn = {};
    at(place).visible(true);
    setLife(life);
    stand();
}

void MapNpc::setLife(double hp) {
    hpBar->update(hp, info.fullhp);
}

// The name is placed afresh from the figure's height, so that switching the bars off and on brings it back where it
// was rather than creeping up.
void MapNpc::arrangeOverhead() {
    hpBar->at(0, height()).visible(g_isShowHealthBar);
    nameLabel->setY(g_isShowHealthBar ? height() + 10 : height() + 2);
}

void MapNpc::turnDirect(double sx, double dx) {
    // Mirrored only when the target lies to the right: going from x 100 to 160 flips the picture,
    // from 160 to 100 does not.
    sprite->setFlipX(sx < dx);
}

void MapNpc::walkTo(Point destination, double seconds) {
    // A walk asked for during a fight is dropped, not kept for later.
    if (fightsPlaying > 0) return;
    // The pose must come before the move: play stops the running walk action and would cancel the
    // new one.
    play("_zd", {.delay = 0.05});
    run(sequence(moveTo(seconds, destination), call([this] { stand(); })), WALK_ACTION);
}

void MapNpc::fight(Point opponent, bool isBeaten, std::function<void()> onDeath) {
    turnDirect(position().x, opponent.x);
    ++fightsPlaying;
    const auto afterBlow = [this, isBeaten, life = lifeNumber, onDeath = std::move(onDeath)] {
        // A death does not count its fight down here; vanish does so at the end, which keeps walks
        // refused while the figure is dying.
        if (isBeaten && life == lifeNumber) return die(onDeath);
        // With two blows overlapping, the first to end leaves the count at 1 and the pose alone;
        // only the last returns to standing.
        if (--fightsPlaying == 0) stand();
        if (isBeaten) onDeath();
    };
    play("_gj", playedOnce(*this, FIGHT_FRAME_SECONDS, afterBlow));
}

void MapNpc::die(std::function<void()> onDeath) {
    const auto vanish = [this, life = lifeNumber, onDeath = std::move(onDeath)] {
        --fightsPlaying;
        // If the figure has appeared again meanwhile it stays visible, but onDeath is still
        // called.
        if (life == lifeNumber) setVisible(false);
        onDeath();
    };
    play("_sw", playedOnce(*this, FIGHT_FRAME_SECONDS, vanish));
}

void MapNpc::play(std::string_view pose, AnimationOptions options) {
    stopAction(WALK_ACTION);
    sprite->play(fmt::format("NPCModel/{}{}", info.modelID, pose), std::move(options));
}

void MapNpc::stand() {
    play("_dj", {.delay = 0.3, .onBuilt = [this](const SpriteFrame& frame) { fitTo(frame); }});
}

void MapNpc::fitTo(const SpriteFrame& frame) {
    constexpr double SOLES_BELOW_POSITION = 8;
    // The size comes first, since the centring and the overhead placing below use the new width
    // and height.
    setSize(frame.trimmed.size());
    figure->setX(width() / 2);
    // Takes out the frame's own offset and sets the soles 8 lower: a trimmed.y of 20 puts the
    // sprite at -28.
    sprite->setY(-frame.trimmed.y - SOLES_BELOW_POSITION);
    arrangeOverhead();
}

}  // namespace ink
