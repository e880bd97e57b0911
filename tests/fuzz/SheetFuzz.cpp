/*
 * Reads raw bytes as a frame list over one shared 256x256 texture; a std::exception counts as a
 * refusal.
 */
#include <SDL.h>

#include "platform/engine/FrameList.h"
#include "tests/fuzz/FuzzTarget.h"

INK_FUZZ_TARGET(Sheet) {
    using namespace ink;
    static const TexturePtr texture =
        std::make_shared<Texture>(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32));
    try {
        static_cast<void>(parseFrameList(input, texture));
    } catch (const std::exception&) {
    }
}
