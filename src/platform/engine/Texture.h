#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "platform/engine/Geometry.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace ink {

inline constexpr double PICTURE_PIXELS_PER_UNIT = 2;

/// Pixels as a decoder gives them, and a rectangle of them that is opaque throughout.
struct DecodedPixels {
    std::shared_ptr<SDL_Surface> surface;
    /// In pixels from the top left; empty where no pixel is opaque.
    Rect opaquePart;
};

/// The largest rectangle of the pixels, which must be RGBA32, that holds only opaque ones: from the top left, and
/// empty where none is.
Rect opaqueRectangleOf(const SDL_Surface& pixels);

/// Pixels to draw from. They go to the graphics card when they are first drawn; a software renderer keeps what it is
/// given in the machine's memory instead, as a copy of its own.
class Texture {
public:
    /// Takes the surface over; throws when it is null.
    /// `opaquePart`, in pixels from the top left, is opaque throughout; none is known by default.
    explicit Texture(SDL_Surface* surface, double pixelsPerUnit = PICTURE_PIXELS_PER_UNIT, std::string path = {},
                     Rect opaquePart = {});
    /// Pixels that another thread is still decoding, of a picture whose size is known already: its nodes take their
    /// size at once and show it once it is ready. What would read the pixels before then waits for them.
    Texture(std::shared_future<DecodedPixels> decoding, Size pixelSize, double pixelsPerUnit, std::string path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size pixelSize() const { return extent; }
    /// In design units.
    Size size() const { return extent / density; }
    double pixelsPerUnit() const { return density; }
    const std::string& path() const { return name; }
    /// Tells pictures apart, one made where another was freed too.
    std::uint64_t serial() const { return number; }
    /// False while its pixels are being decoded; drawing leaves it out until then.
    bool decoded() const;
    /// True where every pixel is known to be opaque, so that what lies under the picture is not seen.
    bool opaque() const;
    /// Pixels from the top left that are known to be opaque throughout, so that what lies under them is not seen:
    /// learnt once, as the picture is decoded. Empty where none are known.
    Rect opaquePart() const;
    /// Counted from the top left; transparent outside the picture.
    Color pixel(int x, int y) const;
    /// Throws when the file cannot be written.
    void savePng(const std::string& file) const;
    /// What the picture takes of the machine's memory: its pixels, and each copy that a software renderer holds.
    std::size_t bytesInMemory() const;
    /// Lets a software renderer's copies go; the next draw makes them again from the pixels.
    void releaseCopiesInMemory() const;
    /// How many copies drawing has made of any picture, so far.
    static std::uint64_t copiesMade();
    /// Called with the bytes of each copy that a software renderer is about to make, so that room can be made for it
    /// before the machine holds it.
    static void beforeCopyInMemory(void (*makeRoom)(std::size_t bytes));

private:
    friend class Renderer;

    SDL_Texture* upload(const std::shared_ptr<SDL_Renderer>& device, bool grey) const;
    /// Of a picture that a software renderer draws unscaled and only in part, such as a map larger than the window: a
    /// copy of the pixels within `wanted` that holds at least `needed`, kept while it holds what is asked for, in
    /// place of a copy of the whole. Gives the copy and, in `placed`, where it lies in the picture; null where the
    /// device keeps no copies in memory, which then draws from `upload`.
    SDL_Texture* uploadPart(const std::shared_ptr<SDL_Renderer>& device, const SDL_Rect& needed, const SDL_Rect& wanted,
                            SDL_Rect& placed) const;
    /// Whether the device is a software renderer's, known once the picture has been drawn by it.
    bool startUploading(const std::shared_ptr<SDL_Renderer>& device) const;
    /// The pixels, once decoded.
    SDL_Surface& surface() const;

    mutable std::shared_future<DecodedPixels> decoding;
    mutable std::shared_ptr<SDL_Surface> pixels;
    mutable Rect opaquePixels;
    Size extent;
    double density;
    std::string name;
    std::uint64_t number;
    // A device frees its textures with itself, and a cached picture may outlive it.
    mutable std::weak_ptr<SDL_Renderer> uploadedTo;
    /// The device keeps its copies beside ours, not on a graphics card.
    mutable bool uploadedInMemory = false;
    mutable SDL_Texture* colored = nullptr;
    mutable SDL_Texture* greyed = nullptr;
    mutable SDL_Texture* part = nullptr;
    /// Where the part lies in the picture, in pixels from the top left.
    mutable int partX = 0, partY = 0, partWidth = 0, partHeight = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A picture, or one picture of a sheet.
struct SpriteFrame {
    SpriteFrame() = default;
    /// The whole texture; null gives the empty frame.
    explicit SpriteFrame(TexturePtr whole);

    TexturePtr texture;
    Rect source;           ///< texture pixels from the top left, as they lie in the texture
    bool rotated = false;  ///< stored turned a quarter clockwise
    Size size;             ///< in units, before the transparent margins were trimmed
    Rect trimmed;          ///< in units: where the stored pixels lie within `size`

    /// From the middle of the untrimmed picture to the middle of the trimmed one.
    Point offset() const { return trimmed.center() - size.center(); }
    /// From units within `size` to texture pixels. Needs a texture.
    Transform toTexture() const;
};

}  // namespace ink
