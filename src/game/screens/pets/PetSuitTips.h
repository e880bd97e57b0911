#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/tables/xml_pet_suit.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Owner.h"

namespace ink {

/// The widget of the pet screens' maps of widgets by id, or null when there is none.
template <typename T>
T* widgetOf(const std::map<int, Handle<T>>& widgets, int id) {
    const auto found = widgets.find(id);
    return found == widgets.end() ? nullptr : found->second.get();
}

/// The level of an owned suit, or 1 for a suit that is not owned.
int getSuitLevelBySuitID(int suitId);
bool findIsHaveSuit(int suitId);

/// The lines of a suit on the suit tab: whether it is unlocked and how far it is raised, its bonuses as the table gives
/// them, and what the next level would make of them.
std::vector<TipLayer::Line> suitInfoLines(const PetSuitConfig& suit, bool unlocked);

/// The lines of a called suit: its bonuses, with no levels.
std::vector<TipLayer::Line> callSuitInfoLines(const PetSuitConfig& suit);

/// The name of an attribute in yellow and " + " with its gain as a whole number in green, floating over the scene.
void attrAddTip(int type, double value);

}  // namespace ink
