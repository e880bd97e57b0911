#pragma once

namespace ink {

/// The book house.
struct BookshouseLayer {
    static void show();
};

}  // namespace ink
