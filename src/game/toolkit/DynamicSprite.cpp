#include "game/toolkit/DynamicSprite.h"

#include <utility>

#include "game/toolkit/Download.h"
#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/shell/Folders.h"

namespace ink {

TexturePtr findPicture(const std::string& path) {
    if (TexturePtr texture = assets().findTexture(path)) return texture;
    return Download::discard(path) ? assets().findTexture(path) : nullptr;
}

void PictureOnDemand::show(Sprite& sprite, std::string path, std::function<void()> onArrival) {
    wanted = std::move(path);
    wait.reset();
    if (wanted.empty()) return sprite.setFrame({});
    if (TexturePtr texture = findPicture(wanted)) return sprite.setFrame(SpriteFrame(std::move(texture)));

    Download::downloadFile(wanted, wait.emplace(),
                           [&sprite, path = wanted, onArrival = std::move(onArrival)](bool stored) {
                               if (!stored || sprite.isRemoved()) return;
                               if (sprite.setPicture(path) && onArrival) onArrival();
                           });
}

DynamicSprite::DynamicSprite(std::string path, Size placeholder) {
    setPlaceholderSize(placeholder);
    if (!path.empty()) show(std::move(path));
}

void DynamicSprite::show(std::string path, std::function<void()> onArrival) {
    picture.show(*this, std::move(path), std::move(onArrival));
}

DynamicScale9Sprite::DynamicScale9Sprite(std::string path, Size area, std::function<void()> onDone) {
    NineSlice::setSize(area);
    picture.show(*this, std::move(path), std::move(onDone));
    // A clear picture holds the place, so that the frame keeps its size and takes touches until the real one comes.
    if (!hasPicture()) setFrame(SpriteFrame(findPicture("UI/touming.png")));
}

Placed<DynamicScale9Sprite>& addBacking(Node& node, std::string picture) {
    return node.add<DynamicScale9Sprite>(std::move(picture), node.size()).at(node.size().center());
}

Placed<DynamicSprite>& initBackgroungLayer(Node& parent, const std::string& name, const std::string& smallName) {
    auto& background = parent.add<DynamicSprite>().sized(SCREEN).at(SCREEN_CENTER);
    if (!smallName.empty()) background.setFrame(SpriteFrame(findPicture(smallName)));
    background.show(name);

    // The package's copy only stands in: the host's is the one to show.
    const auto cached = pathInside(cachePath(), name);
    if (cached && !ink_isFileExist(*cached) && assets().resolve(name).has_value()) {
        Download::downloadFile(name, background, [&background, name](bool stored) {
            if (!stored) return;
            assets().forget(name);
            if (background.picturePath() == name) background.show(name);
        });
    }
    return background;
}

}  // namespace ink
