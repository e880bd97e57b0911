#include "game/screens/later/BookHouse.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void BookshouseLayer::show() {
    notBuilt("book house");
}

}  // namespace ink
