#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "game/protocol/protocol_s2c_fossick.h"
#include "game/screens/hunt/AutoHuntLayer.h"
#include "game/screens/hunt/HuntLayer.h"
#include "game/screens/hunt/HuntRewardLog.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "platform/engine/Label.h"
#include "platform/shell/ScreenShake.h"

// What the board shows of the replies that the store has booked: hits, breaks, grows, grow cards and resets.
namespace ink {

namespace {

constexpr double HIT_FRAME = 0.03, FLASH_FRAME = 0.05, GROWN_BREAK_FRAME = 0.07;
constexpr double RESET_WAIT = 10, DROP_HEIGHT = 35, DROP_SECONDS = 0.04;
constexpr Point HIT_POINT{23, 30}, BREAK_POINT{17, 35}, BOX_MIDDLE{22.25, 26};
constexpr Point REWARD_TARGET{100, 21};
constexpr int REWARD_Z = 20;
/// An effect whose files are not here yet takes no time: the board goes on at once, and they come for the next time.
constexpr WhenAbsent LATER = WhenAbsent::Skipped;

const std::array<const char*, FOSSICK_TOP_LEVEL> BOX_PICTURES{
    "UI/099_01.png", "UI/099_02.png", "UI/099_03.png", "UI/099_04.png", "UI/099_05.png",
    "UI/099_06.png", "UI/099_07.png", "UI/099_08.png", "UI/099_09.png", "UI/099_10.png"};

/// The automatic run waits for a box to finish growing on the board before it grows again; a run started since waits
/// for its own.
void releaseRun(std::optional<int> run) {
    if (run && fossickState.autoRun && fossickState.autoRun->number == *run)
        fossickState.autoRun->isAutoGrowing = false;
}

}  // namespace

std::string huntBoxPicture(int level) {
    return BOX_PICTURES.at(static_cast<std::size_t>(std::clamp(level, 1, FOSSICK_TOP_LEVEL) - 1));
}

void HuntLayer::showBox(int number) {
    const auto index = static_cast<std::size_t>(number - 1);
    if (animating[index]) return;
    const HuntBox standing{};
    const HuntBox& box = fossickState.boxInfo ? fossickState.boxInfo->box(number) : standing;
    boxes[index]->setVisible(box.standing());
    boxes[index]->setEnabled(!fossickState.autoRun);
    boxImages[index]->show(huntBoxPicture(box.level));
    boxLevels[index]->setText(std::to_string(box.level));
}

void HuntLayer::changed(const FossickChange& change) {
    using enum FossickChange::Kind;
    hammerNumberLabel->setText(std::to_string(fossickState.boxInfo ? fossickState.boxInfo->cur_count : 0));
    switch (change.kind) {
        case Entered:
        case Board:
            for (int number = 1; number <= MAX_FOSSICK_BOX_COUNT; ++number) showBox(number);
            log->refresh();
            return;
        case Logged: return log->refresh();
        case Opened: log->refresh(); return openBox(change.box, change.reward);
        case Grown: {
            // A grow that a hunt screen left since had asked for is drawn as the board now stands, without its
            // effects.
            const bool plays = change.asker.stillOn(*this);
            const auto grown = [run = change.releasedRun] { releaseRun(run); };
            for (int number = 1; number <= MAX_FOSSICK_BOX_COUNT; ++number) {
                const auto index = static_cast<std::size_t>(number - 1);
                if (!plays) {
                    showBox(number);
                } else if (index < change.growth.size()) {
                    boxGrowUp(number, change.growth[index], change.levelsBefore[index], change.brokenBefore[index],
                              grown);
                }
            }
            if (!plays) grown();
            if (auto* panel = findOpen<AutoHuntLayer>()) panel->refreshMsg();
            return updateHuntMoneyAndGold();
        }
        case Upgraded: {
            updateHammerUplevelCard();
            if (auto* panel = findOpen<AutoHuntLayer>()) panel->updateHammerUplevelCard();
            const bool plays = change.asker.stillOn(*this);
            const auto grown = [run = change.releasedRun] { releaseRun(run); };
            for (int number = 1; number <= MAX_FOSSICK_BOX_COUNT; ++number) {
                const auto index = static_cast<std::size_t>(number - 1);
                if (plays) {
                    boxUpGrade(number, change.levelsBefore[index], change.brokenBefore[index], grown);
                } else {
                    showBox(number);
                }
            }
            if (!plays) grown();
            return;
        }
        case Reset: return resetBoxs();
        case Bought: return updateGold();
    }
}

void HuntLayer::openBox(int number, const std::optional<FossickLogLine>& reward) {
    const auto index = static_cast<std::size_t>(number - 1);
    Button& button = *boxes[index];
    const int level = fossickState.boxInfo->box(number).level;
    animating[index] = true;
    playEffectOnce(
        button, "Effect/132003_2", HIT_FRAME,
        [this, number, level, reward] {
            if (reward) flyReward(number, *reward);
            breakBox(number, level, HIT_FRAME, true);
        },
        LATER)
        .at(HIT_POINT);
}

void HuntLayer::flyReward(int number, const FossickLogLine& reward) {
    // The reward's picture on its quality frames, as the preview shows it.
    const ItemConfig* item = g_items.find(reward.itemId);
    auto& icon = add<QualityFrame>(item ? item->quality : 0).at(huntBoxCenter(number));
    if (item) icon.addPictureAsItComes(item->iconPath());
    icon.setZOrder(REWARD_Z);
    icon.run(spawn(scaleTo(0.9, 0.5), sequence(delay(0.3), moveTo(0.8, REWARD_TARGET), removeSelf())));
}

bool HuntLayer::checkIsAllBoxesBreak() const {
    return std::ranges::none_of(boxes, [](const Handle<Button>& box) { return box->isVisible(); });
}

void HuntLayer::breakBox(int number, int level, double frameSeconds, bool byHammer) {
    const auto index = static_cast<std::size_t>(number - 1);
    animating[index] = true;
    boxImages[index]->show("");
    // The break plays where the box stood, under its level. The broken box's last frame goes with the break, so that
    // a box that comes back shows whole. A reset that takes the break away before its end leaves the box to the new
    // board. Only the last box that a hammer opens asks for a new board, once every other box has gone from the board
    // too, its break ended: a grow that breaks the last boxes leaves the board empty for the next grow or grow card.
    playEffectOnce(
        *boxes[index], fmt::format("Effect/1320060_{}_2", level), frameSeconds,
        [this, number, index, byHammer] {
            animating[index] = false;
            showBox(number);
            if (byHammer && checkIsAllBoxesBreak() && resetBoard())
                waitFor<Packet_S2C_Fossick_Reset>({.timeout = RESET_WAIT});
        },
        LATER)
        .at(BREAK_POINT)
        .z(-1);
}

void HuntLayer::shimmer(int number, int level, std::function<void()> done) {
    const auto index = static_cast<std::size_t>(number - 1);
    animating[index] = true;
    playEffectOnce(
        *boxes[index], fmt::format("Effect/1320060_{}_1", level), FLASH_FRAME,
        [this, number, index, done = std::move(done)] {
            animating[index] = false;
            if (done) done();
            showBox(number);
        },
        LATER)
        .at(BOX_MIDDLE);
}

void HuntLayer::boxGrowUp(int number, FossickGrowth growth, int levelBefore, bool brokenBefore,
                          std::function<void()> grown) {
    const auto index = static_cast<std::size_t>(number - 1);
    switch (growth) {
        case FossickGrowth::Rose:
            playEffectOnce(*boxes[index], "Effect/1320060_11", FLASH_FRAME, {}, LATER).at(BOX_MIDDLE);
            return shimmer(number, levelBefore, std::move(grown));
        case FossickGrowth::Broke: return breakBox(number, levelBefore, GROWN_BREAK_FRAME, false);
        case FossickGrowth::Kept:
            if (!brokenBefore && levelBefore < FOSSICK_TOP_LEVEL) shimmer(number, levelBefore, {});
            return;
        case FossickGrowth::NewBox: return showBox(number);
    }
}

void HuntLayer::boxUpGrade(int number, int levelBefore, bool brokenBefore, std::function<void()> grown) {
    // A broken box stands again at once; a standing one rises with its effects.
    if (brokenBefore) return showBox(number);
    const auto index = static_cast<std::size_t>(number - 1);
    playEffectOnce(*boxes[index], "Effect/1320060_11", FLASH_FRAME, {}, LATER).at(BOX_MIDDLE);
    shimmer(number, levelBefore, std::move(grown));
}

void HuntLayer::resetBoxs() {
    // A second reset while the first one's boxes still drop changes nothing on screen.
    if (boxes[0]->hasActions()) return;
    // A shake cut short would leave the screen off its place.
    stopAllActions();
    setPosition({0, 0});
    for (int number = 1; number <= MAX_FOSSICK_BOX_COUNT; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        Button& button = *boxes[index];
        animating[index] = false;
        // Effects still running on the box end with it.
        for (Node* child : boxImages[index]->children()) child->removeFromParent();
        for (Node* child : button.children()) {
            if (child != boxImages[index].get() && child != boxLevels[index].get()) child->removeFromParent();
        }
        showBox(number);
        const Point place = huntBoxCenter(number);
        button.setPosition({place.x, place.y + DROP_HEIGHT});
        Action drop = moveTo(DROP_SECONDS, place);
        if (number == MAX_FOSSICK_BOX_COUNT) {
            drop = sequence(std::move(drop), call([this] { run(ScreenShake::create(0.2, 0, 8)); }));
        }
        button.run(std::move(drop));
    }
}

}  // namespace ink
