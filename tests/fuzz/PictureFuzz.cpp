/*
 * Decodes raw bytes as a picture; a std::exception counts as a refusal.
 */
#include "platform/engine/PictureFile.h"
#include "tests/fuzz/FuzzTarget.h"

INK_FUZZ_TARGET(Picture) {
    using namespace ink;
    try {
        static_cast<void>(decodePicture(input, "fuzz"));
    } catch (const std::exception&) {
    }
}
