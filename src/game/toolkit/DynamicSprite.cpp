#include "game/toolkit/DynamicSprite.h"

#include <utility>

#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/Download.h"
#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/shell/Folders.h"

namespace ink {

TexturePtr findPicture(const std::string& path) {
    if (TexturePtr texture = assets().findTexture(path)) return texture;
    return Download::discard(path) ? assets().findTexture(path) : nullptr;
}

namespace {

/// True while the picture is in the package but not yet in the cache.
bool onlyInPackage(const std::string& path) {
    const auto cached = pathInside(cachePath(), path);
    return cached && !ink_isFileExist(*cached) && assets().resolve(path).has_value();
}

}  // namespace

void PictureOnDemand::show(Sprite& sprite, std::string path, std::function<void()> onArrival, PackageCopy packageCopy) {
    wanted = std::move(path);
    wait.reset();
    sprite.setAwaitingPicture(false);
    if (wanted.empty()) return sprite.setFrame({});
    TexturePtr texture = findPicture(wanted);
    // Asked after the search, which deletes a cached copy that does not load: the package's then stands in again.
    const bool replacesPackageCopy = packageCopy == PackageCopy::StandsIn && onlyInPackage(wanted);
    if (texture) {
        sprite.setFrame(SpriteFrame(std::move(texture)));
        if (!replacesPackageCopy) return;
    }

    // A sprite that shows nothing yet keeps what lies on it back until its picture comes, or is known to be missing.
    sprite.setAwaitingPicture(!sprite.hasPicture());
    Download::downloadFile(
        wanted, wait.emplace(),
        [&sprite, path = wanted, replacesPackageCopy, onArrival = std::move(onArrival)](bool stored) {
            sprite.setAwaitingPicture(false);
            if (!stored || sprite.isRemoved()) return;
            // The cache comes first in the search, so the next read finds the host's copy.
            if (replacesPackageCopy) assets().forget(path);
            if (sprite.setPicture(path) && onArrival) onArrival();
        });
}

DynamicSprite::DynamicSprite(std::string path, Size placeholder, PackageCopy packageCopy) {
    setPlaceholderSize(placeholder);
    if (!path.empty()) show(std::move(path), {}, packageCopy);
}

void DynamicSprite::show(std::string path, std::function<void()> onArrival, PackageCopy packageCopy) {
    picture.show(*this, std::move(path), std::move(onArrival), packageCopy);
}

DynamicScale9Sprite::DynamicScale9Sprite(std::string path, Size area, std::function<void()> onDone) {
    NineSlice::setSize(area);
    // A picture that arrives keeps the tint and opacity that the caller gave, as one found in the cache does; `onDone`
    // ends with the frame, as every completion does.
    picture.show(*this, std::move(path), std::move(onDone));
    // A clear picture holds the place, so that the frame keeps its size and takes touches until the real one comes.
    if (!hasPicture()) setFrame(SpriteFrame(findPicture("UI/touming.png")));
}

Placed<DynamicScale9Sprite>& addBacking(Node& node, std::string picture) {
    auto& backing = node.add<DynamicScale9Sprite>(std::move(picture), node.size()).at(node.size().center());
    // What the node holds shows with its backing.
    node.setFramedBy(backing);
    return backing;
}

Placed<DynamicSprite>& initBackgroungLayer(Node& parent, const std::string& name, const std::string& smallName) {
    auto& background = parent.add<DynamicSprite>().sized(SCREEN).at(SCREEN_CENTER);
    // The small stand-in is one that an earlier visit left in the cache; the package's copy does not count.
    const TexturePtr small = !smallName.empty() && isInCache(smallName) ? findPicture(smallName) : nullptr;
    if (small) background.setFrame(SpriteFrame(small));
    // The package's copy only stands in: the host's is the one to show.
    background.show(name, {}, PackageCopy::StandsIn);
    // While the host's is fetched, the small one stands in before the package's.
    if (small && !isInCache(name)) background.setFrame(SpriteFrame(small));
    return background;
}

}  // namespace ink
