#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class ArrowStrip;
struct OpenMapBoss;
struct OpenMapConfig;
struct SceneBossCountdown;

/// The list of open maps, with their bosses and drops. Its enter button sends the lead hero to the chosen boss.
class InstanceListLayer : public ModalScreen {
public:
    static void show() { openScreen<InstanceListLayer>(); }

    InstanceListLayer();

private:
    struct BossChoice {
        const OpenMapConfig* map;
        int floor;
        const OpenMapBoss* boss;
    };

    void addDetails();
    void addMapList();
    void select(const OpenMapConfig& map);
    void showDescription() const;
    void showRequirements();
    void showDrops();
    void queryBossCDCallback(const std::vector<SceneBossCountdown>& bossInfos);
    void chooseBoss(const BossChoice& choice);
    void enter();

    const OpenMapConfig* selectedCopy = nullptr;
    /// It stays that of the map before until the countdowns of a newly selected one have come.
    std::optional<BossChoice> selectedBoss;
    Handle<Label> name, level, pkRule;
    Handle<DynamicSprite> picture;
    Handle<ArrowStrip> bossStrip, dropStrip;
};

}  // namespace ink
