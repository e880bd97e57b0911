/*
 * Shows the boss's return time and its rewards left on a button that the map can tap into. The bar
 * keeps a handle to the boss it was last given; the countdown's wording and ticks read that boss
 * afresh, so its name and reward count stay current between calls.
 */
#include "game/screens/openmap/BossBar.h"

#include "game/screens/openmap/MapNpc.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/PublicWidget.h"

namespace ink {

BossBar::BossBar(Callback onTap) : Button(Size{136.5, 23}, std::move(onTap)) {
    const double y = height() / 2;
    add<DynamicSprite>("UI/openmap_boss_bar.png").sized(size()).at(size().center());
    add<DynamicSprite>("UI/openmap_boss.png").sized(18, 18).at(13, y);
    countdown = add<CountdownLabel>(Countdown{}, 11, Color::RED).worded([this](int seconds) {
        if (seconds > 0) return dateFormate(seconds);
        // Once no time is left the boss's name takes the place of the countdown; without a boss
        // the text is empty.
        return shown ? shown->info.name : std::string();
    });
    countdown->whenTicked([this] { showRewards(); }).fitted(76);
    countdown->at(62, y);
    add<DynamicSprite>("UI/openmap_boss_reward.png").sized(16, 16).at(110, y);
    rewardCount = add<Label>("", 10, Color::GREEN).at(125, y).fitted(14);
}

void BossBar::show(const MapNpc& boss) {
    shown = boss;
    countdown->restart(boss.respawn);
    showRewards();
}

void BossBar::showAtNextSecond(const MapNpc& boss) {
    shown = boss;
    // The reward count is not touched here: the next tick writes it, together with the time.
    countdown->restartAtNextSecond(boss.respawn);
}

void BossBar::keepStep() {
    countdown->keepingStep();
}

void BossBar::showRewards() {
    const std::optional<int> count = shown ? shown->can_receive_boss_reward_count : std::nullopt;
    // A missing count leaves the label empty, while a count of 0 is written as "0".
    rewardCount->setText(count ? std::to_string(*count) : "");
}

}  // namespace ink
