/*
 * Shows the heroes on offer for a new role and keeps track of which one is selected. One table
 * drives everything: a slot number indexes both OFFERED_HEROES and `portraits`, and selectedHero()
 * hands the table's entry to the caller. A tap swaps two portraits and then rebuilds the
 * presentation node. Leaving the scene drops the animations that were fetched into the cache.
 */
#include "game/screens/login/RoleSelector.h"

#include "game/tables/xml_heroes.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CachedFiles.h"

namespace ink {
namespace {

// The order is the slot order, and the first entry is the one selected at the start.
constexpr std::array<OfferedHero, RoleSelector::SLOT_COUNT> OFFERED_HEROES{{
    {100001, 1030083, "UI/0007.png", "UI/589_2.png", "UI/590_2.png", 1310073},
    {100000, 1030084, "UI/0008.png", "UI/589_1.png", "UI/590_1.png", 1310039},
    {100002, 1030097, "UI/0010.png", "UI/589_3.png", "UI/590_3.png", 1310040},
    {100003, 1030096, "UI/0009.png", "UI/589_4.png", "UI/590_4.png", 1310042},
    {100004, 1030215, "UI/0006.png", "UI/589_5.png", "UI/590_5.png", 1310074},
}};

constexpr Size PORTRAIT{72, 72};
constexpr double COLUMN_SCALE = 0.7;
constexpr Point DISPLAY_PLACE{78, 268};
constexpr Point FIRST_COLUMN_PLACE{440, 276};
constexpr double COLUMN_PITCH = 60;

// The same path serves for playing the animation and for forgetting it in onExit(), so both must
// go on using this function.
std::string presentationOf(const OfferedHero& hero) {
    return fmt::format("MainRole/dl_{}", g_heroes.at(hero.heroId).model);
}

std::string skillOf(const OfferedHero& hero) {
    return fmt::format("Skill/{}", hero.skillAnimation);
}

}  // namespace

RoleSelector::RoleSelector() {
    initBackgroungLayer(*this, "UI/005.jpg");
    add<ColorLayer>(Color::BLACK.withAlpha(90));
    add<DynamicScale9Sprite>("UI/ui_13_237.png", Size{132, 150}).at(DISPLAY_PLACE.x, 145);
    // The node must exist before presentSelected() fills it.
    presentation = add<Node>();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) addPortrait(slot);
    presentSelected();
}

const OfferedHero& RoleSelector::selectedHero() const {
    return OFFERED_HEROES[selected];
}

void RoleSelector::addPortrait(int slot) {
    const bool onDisplay = slot == selected;
    // Slot 0 starts on display, so slots 1 to 4 fill the column from the top, at y 276, 216, 156
    // and 96.
    const Point place = onDisplay ? DISPLAY_PLACE : FIRST_COLUMN_PLACE - Point{0, (slot - 1) * COLUMN_PITCH};
    const double scale = onDisplay ? 1 : COLUMN_SCALE;

    // The frames belong to the places, and stay when the portraits change over: the display place is lit, the
    // column's places are plain.
    const Size frame = PORTRAIT * scale * 1.08;
    if (onDisplay)
        add<DynamicSprite>("UI/ui_4_19.png").at(place).sized(frame * 1.06).z(2);
    else
        add<DynamicSprite>("UI/ui_4_20.png").at(place).sized(frame);

    const auto select = [this, slot] { heroSelectionCallback(slot); };
    portraits[slot] =
        add<PictureButton>(ButtonArt{OFFERED_HEROES[slot].portrait}, PORTRAIT, select).at(place).scaled(scale).z(1);
}

void RoleSelector::heroSelectionCallback(int slot) {
    if (slot == selected) return;
    // The old portrait takes the tapped one's place, which has to be read before the tapped one
    // moves. After some taps the column is therefore no longer in slot order.
    portraits[selected]->at(portraits[slot]->position()).scaled(COLUMN_SCALE);
    portraits[slot]->at(DISPLAY_PLACE).scaled(1);
    // Set only after the swap, which still needs the previous slot.
    selected = slot;
    presentSelected();
}

void RoleSelector::presentSelected() {
    const OfferedHero& hero = selectedHero();
    presentation->removeAllChildren();
    presentation->add<DynamicSprite>(hero.nameImage).at(DISPLAY_PLACE.x, 200);
    presentation->add<DynamicSprite>(hero.descriptionImage).at(DISPLAY_PLACE.x, 132);

    auto& figure = presentation->add<MoveNPC>().at(235, 170).scaled(1.3);
    figure.setPicture("NPCBody/npc.png");
    figure.setFlipX(true);
    figure.play(presentationOf(hero), {.delay = 0.15});
    presentation->add<DynamicActionSprite>(skillOf(hero), 1.0 / 12).at(340, 165).setFlipX(true);
}

/// Play never needs these large animations again. Those that came with the app package stay.
void RoleSelector::onExit() {
    // Goes through all the heroes, not just the selected one, as the player may have looked at
    // several.
    for (const OfferedHero& hero : OFFERED_HEROES) {
        for (const std::string& frames : {presentationOf(hero), skillOf(hero)}) {
            if (isInCache(frames + ".plist")) assets().forget(frames);
        }
    }
}

}  // namespace ink
