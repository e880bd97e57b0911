/*
 * The hang-up notice ends in notBuilt and leaves the scene untouched.
 */
#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

class Scene;

struct AutoDiveBookshouseLayer {
    static void hangupQueryNtf(Scene&) { notBuilt("bookshouse"); }
};

}  // namespace ink
