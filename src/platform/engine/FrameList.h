#pragma once

#include <string_view>

#include "platform/engine/Assets.h"

namespace ink {

/// Cuts a texture into frames by its ".plist". Throws when the list is damaged or a frame lies outside the texture.
Sheet parseFrameList(std::string_view plist, const TexturePtr& texture);

/// Whether the text is a whole document, as a frame list that arrived cut short is not.
bool isWholeDocument(std::string_view plist);

}  // namespace ink
