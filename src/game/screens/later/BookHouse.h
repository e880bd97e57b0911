#pragma once

namespace ink {

class Scene;
struct BHHangupQueryResult;

/// The hang-up panel: started from the lobby, or rebuilt from a hang-up that ran while the player was away.
struct AutoDiveBookshouseLayer {
    static void create(int houseId);
    static void hangupQueryNtf(Scene& scene, const BHHangupQueryResult& hangUp);
};

}  // namespace ink
