#pragma once

#include "game/screens/map/NPCTalkDialog.h"
#include "game/tables/xml_scene.h"

namespace ink {

/// What the function of a city's NPC opens. The feature says so in its own source file, and is given the greeting:
///     const NpcScreen opensShop{NpcFunction::Merchant, [](const NpcTalk&) { MerchantLayer::show(); }};
/// It lies below the city, so that a feature offers its NPC screen without including the city.
struct NpcScreen {
    NpcScreen(NpcFunction function, void (*open)(const NpcTalk& greeting));
};

/// Opens the screen of that function with the greeting. False for a function that no feature opens.
bool openNpcScreen(NpcFunction function, const NpcTalk& greeting);

}  // namespace ink
