/*
 * The choice dialogs and the map entries all end in notBuilt under one feature name, "alliances".
 * The scenes and map ids passed in go unread.
 */
#include "game/screens/later/Alliances.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void ChooseAlliancesLayer::show() {
    notBuilt("alliances");
}

void ChooseAlliancesLayer::create(Scene&) {
    notBuilt("alliances");
}

void ChooseAlliancesLayer::createFollowOrNot(Scene&) {
    notBuilt("alliances");
}

void ChooseAlliancesLayer::createWaitOrNot(Scene&) {
    notBuilt("alliances");
}

void AllianceLayer::show(int) {
    notBuilt("alliances");
}

void AllianceLayer::loadAlliance(int, int) {
    notBuilt("alliances");
}

}  // namespace ink
