#include "game/screens/later/BookHouse.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void BookshouseLayer::show() {
    notBuilt("book house");
}

void AutoDiveBookshouseLayer::hangupQueryNtf(Scene&, const BHHangupQueryResult&) {
    notBuilt("book house");
}

}  // namespace ink
