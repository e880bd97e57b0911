#include "game/screens/openmap/BossBar.h"

#include "game/screens/openmap/MapNpc.h"
#include "game/toolkit/DynamicSprite.h"

namespace ink {

BossBar::BossBar(Callback onTap) : Button(Size{136.5, 23}, std::move(onTap)) {
    const double y = height() / 2;
    add<DynamicSprite>("UI/openmap_boss_bar.png").sized(size()).at(size().center());
    add<DynamicSprite>("UI/openmap_boss.png").sized(18, 18).at(13, y);
    countdown = add<Label>("", 11, Color::RED).at(62, y).fitted(76);
    add<DynamicSprite>("UI/openmap_boss_reward.png").sized(16, 16).at(110, y);
    rewardCount = add<Label>("", 10, Color::GREEN).at(125, y).fitted(14);
}

void BossBar::show(const MapNpc& boss) {
    countdown->setText(boss.respawn.isRunning() ? dateFormate(boss.respawn.left()) : boss.info.name);
    const std::optional<int> count = boss.can_receive_boss_reward_count;
    rewardCount->setText(count ? std::to_string(*count) : "");
}

}  // namespace ink
