#pragma once

namespace ink {

class Scene;
struct BHHangupQueryResult;

/// The book house.
struct BookshouseLayer {
    static void show();
};

/// The report of a dive that ran while the player was away.
struct AutoDiveBookshouseLayer {
    static void hangupQueryNtf(Scene& scene, const BHHangupQueryResult& hangUp);
};

}  // namespace ink
