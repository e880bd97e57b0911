#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Texture.h"

namespace ink {

/// Reads PNG, JPEG or ".pvr.ccz" (PVR 2 or 3 with 32- or 16-bit pixels in a zlib container), told apart by content.
/// Throws when the bytes are anything else, or damaged.
TexturePtr decodePicture(std::string_view bytes, std::string path);

/// The same, but a picture of more than a few pixels is decoded on the loader thread, so that a screen opens without
/// waiting for its big pictures: what comes back knows its size at once, and its pixels when they are ready. Pixels
/// that then turn out damaged are left transparent, and logged.
TexturePtr decodePictureSoon(std::string bytes, std::string path);

/// Waits until the loader thread has decoded every picture given to it.
void awaitPictures();

}  // namespace ink
