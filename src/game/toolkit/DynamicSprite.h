#pragma once

#include <functional>
#include <string>

#include "platform/engine/NineSlice.h"
#include "platform/engine/Sprite.h"

namespace ink {

/// The picture from the cache or the app package, or null. A cached file that is no picture is deleted.
TexturePtr findPicture(const std::string& path);

/// Whether a copy of a picture in the app package is the picture, or only stands in for the host's until that has been
/// fetched into the cache.
enum class PackageCopy { IsThePicture, StandsIn };

/// Gives any sprite a picture: at once if it is on this machine, or else when it has arrived, and then calls
/// `onArrival`. What the sprite was still waiting for is called off.
class PictureOnDemand {
public:
    void show(Sprite& sprite, std::string path, std::function<void()> onArrival = {},
              PackageCopy packageCopy = PackageCopy::IsThePicture);
    const std::string& path() const { return wanted; }

private:
    std::string wanted;
    std::optional<Owner> wait;
};

/// A sprite that never makes its screen wait: it stays empty, at the size given, until its picture has been fetched,
/// and then takes the picture's size. `sized` fixes the size for good instead.
class DynamicSprite : public Sprite {
public:
    DynamicSprite() = default;
    explicit DynamicSprite(std::string path, Size placeholder = {2, 2},
                           PackageCopy packageCopy = PackageCopy::IsThePicture);

    /// Changes the picture; the old one stays until the new one is there. The empty path shows nothing.
    void show(std::string path, std::function<void()> onArrival = {},
              PackageCopy packageCopy = PackageCopy::IsThePicture);

    std::string picturePath() const override { return picture.path(); }

private:
    PictureOnDemand picture;
};

/// A nine-slice picture of a fixed size, fetched on demand.
class DynamicScale9Sprite : public NineSlice {
public:
    /// `onDone` runs after a download only, and only while the sprite is still shown: it may need the sprite's screen.
    /// Like a plain sprite it takes the app package's copy when the cache has none: the screens that come before the
    /// first download frame their panels with it. The picture that arrives keeps the colour and opacity that the caller
    /// gave, so that a tinted frame looks the same whether its picture was on this machine or had to be fetched.
    DynamicScale9Sprite(std::string path, Size area, std::function<void()> onDone = {});

    void show(std::string path) { picture.show(*this, std::move(path)); }

    std::string picturePath() const override { return picture.path(); }

private:
    PictureOnDemand picture;
};

/// Backs a node that has its size, such as a box, with a nine-slice picture as large as the node. What the node holds
/// waits for the picture.
Placed<DynamicScale9Sprite>& addBacking(Node& node, std::string picture);

/// Adds a picture that fills the window. While it is fetched, `smallName` stands in if the cache holds that.
Placed<DynamicSprite>& initBackgroungLayer(Node& parent, const std::string& name, const std::string& smallName = {});

}  // namespace ink
