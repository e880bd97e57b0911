#pragma once

#include <string>

#include "sandbox/art/Recipes.h"

namespace ink::sandbox::paint {

/// The two files of an animation.
struct Sheet {
    std::string frameList;
    std::string texture;
};

std::string encodePng(const Canvas& canvas);
std::string encodeJpeg(const Canvas& canvas);
std::string encodeMp3(const Samples& samples);
/// The texture of a sheet: the frames, trimmed and side by side.
Canvas packFrames(const Frames& frames);
/// Trims and packs the frames. Their names start with the path, since the client has one cache for all frames.
Sheet encodeSheet(const std::string& path, const Frames& frames);

}  // namespace ink::sandbox::paint
