#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Texture.h"

namespace ink {

/// Reads PNG, JPEG or ".pvr.ccz" (PVR 2 or 3 with 32- or 16-bit pixels in a zlib container), told apart by content.
/// Throws when the bytes are anything else, or damaged.
TexturePtr decodePicture(std::string_view bytes, std::string path);

}  // namespace ink
