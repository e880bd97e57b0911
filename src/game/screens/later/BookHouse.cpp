/*
 * Both ways into the panel end in notBuilt; neither the house id nor the hang-up result is read.
 */
#include "game/screens/later/BookHouse.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void AutoDiveBookshouseLayer::create(int) {
    notBuilt("book house");
}

void AutoDiveBookshouseLayer::hangupQueryNtf(Scene&, const BHHangupQueryResult&) {
    notBuilt("book house");
}

}  // namespace ink
