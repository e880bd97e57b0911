#pragma once

#include <map>

#include "game/formulas/Attributes.h"
#include "game/state/HeroSummary.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The full attribute sums of some heroes, one at a time.
class HeroAttrPopup : public Dialog {
public:
    static constexpr Size SIZE{380.5, 247.5};
    static constexpr int Z_ORDER = 32;

protected:
    /// Starts on `first`, or else on the first of the list.
    HeroAttrPopup(const std::vector<HeroSummary>& heroes, std::optional<int> first,
                  std::function<AttrMap(int heroId)> sumsOf);

private:
    void addHeads(const std::vector<HeroSummary>& heroes);
    void addBaseRows();
    void addDetailRows();
    void addRow(Node& box, AttrId type, Rect area, Color color = Color::WHITE);
    void showHero(int heroId);

    std::function<AttrMap(int)> sumsOf;
    std::map<int, Handle<Button>> heads;
    std::map<AttrId, Handle<Label>> values;
};

/// Of the player's own heroes, starting with the one picked last.
class HeroAttrInfoLayer : public HeroAttrPopup {
public:
    static void show();

    HeroAttrInfoLayer();
};

/// Of the player in `g_otherHeroInfo`.
class TargetHeroAttrInfoLayer : public HeroAttrPopup {
public:
    static void show();

    TargetHeroAttrInfoLayer();
};

}  // namespace ink
