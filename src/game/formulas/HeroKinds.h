#pragma once

#include <string>

namespace ink {

struct BeautyModel;

bool isGodHero(int heroId);
/// Whether the hero is the upgraded form of another.
bool isHeroHaveBeenUpgrade(int heroId);
/// False only for a hero that the table gives no upgraded form.
bool isHeroCanBeUpgrade(int heroId);

/// An inner-force level as its grade, 0 to 4, and its step in the grade, up to 10.
struct InnerForceStage {
    int step{};
    int grade{};

    bool operator==(const InnerForceStage&) const = default;
};

InnerForceStage getInnerMeg(int innerForceLevel);
/// A round and an inner-force level as they are said: "1转2重5层", and in Vietnamese, which says each count after
/// its word, "chuyển 1, trọng 2, tầng 5".
std::string innerForceStageText(int round, int innerForceLevel);

/// The companion's looks at a feeling level; past the table's last row she keeps that one's. Null for an empty table.
const BeautyModel* getBeautyInfoByfeelingLevel(int feelingLevel);

}  // namespace ink
