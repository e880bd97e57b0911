/*
 * A name that pathInside() does not resolve within the cache folder counts as not cached.
 */
#include "game/toolkit/CachedFiles.h"

#include "platform/base/Files.h"
#include "platform/shell/Folders.h"

namespace ink {

bool isInCache(std::string_view path) {
    const auto cached = pathInside(cachePath(), path);
    return cached && ink_isFileExist(*cached);
}

}  // namespace ink
