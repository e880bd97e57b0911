/*
 * Holds a picture's pixels in main memory and makes SDL textures from them on demand. The pixels
 * come as a surface or as a future that surface() waits for, so code that reads them goes through
 * surface(). upload keeps a coloured and a grey copy; uploadPart keeps one piece, for software
 * renderers only. startUploading forgets them all once their renderer is gone. SpriteFrame maps a
 * frame's units to the pixels of its texture.
 */
#include "platform/engine/Texture.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <vector>

#include <SDL_image.h>

#include "platform/engine/Sdl.h"

namespace ink {
namespace {

/// Pictures are decoded on other threads too.
std::atomic<std::uint64_t> pictures = 0;
std::uint64_t copies = 0;
void (*makeRoomForCopy)(std::size_t bytes) = nullptr;

std::shared_ptr<SDL_Surface> copyAsRgba(SDL_Surface& surface) {
    return ownOrThrow(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface,
                      "convert a picture");
}

std::size_t bytesOf(const SDL_Surface& surface) {
    return static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h);
}

// A software renderer's textures take up main memory, so bytesInMemory counts them and
// releaseCopiesInMemory can free them. When SDL gives no answer, they are treated as lying
// elsewhere.
bool keepsTexturesInMemory(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::shared_ptr<SDL_Surface> greyCopy(SDL_Surface& surface) {
    auto copy = copyAsRgba(surface);
    changePixels(*copy, [](SDL_Color& pixel) {
        // The weights add up to 1000, so the result stays within 255: pure red gives 299 * 255 /
        // 1000 = 76.
        const auto brightness = static_cast<Uint8>((299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000);
        pixel = {brightness, brightness, brightness, pixel.a};
    });
    return copy;
}

}  // namespace

Rect opaqueRectangleOf(const SDL_Surface& pixels) {
    // Row by row, how many opaque pixels stand unbroken in each column down to that row. The largest rectangle that
    // ends on the row lies under those columns, and a stack of rising heights finds it; the column past the last one
    // holds none, so that every rectangle ends there.
    const auto width = static_cast<std::size_t>(pixels.w);
    std::vector<int> heights(width + 1, 0);
    std::vector<std::size_t> rising;
    rising.reserve(width + 1);
    long largest = 0;
    Rect found;
    for (int y = 0; y < pixels.h; ++y) {
        const Uint8* row = rowOf(pixels, y);
        for (std::size_t x = 0; x < width; ++x) heights[x] = row[4 * x + 3] == SDL_ALPHA_OPAQUE ? heights[x] + 1 : 0;
        rising.clear();
        for (std::size_t x = 0; x <= width; ++x) {
            // With heights 2, 3, 1, column 2 closes the 3 with area 3, then the 2, which reaches
            // back to column 0, with 2 * 2 = 4. Equal heights close too; the later column then
            // stands for the full width.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const std::size_t left = rising.empty() ? 0 : rising.back() + 1;
                const long area = static_cast<long>(height) * static_cast<long>(x - left);
                if (area <= largest) continue;
                largest = area;
                found = Rect(left, y + 1 - height, x - left, height);
            }
            rising.push_back(x);
        }
    }
    return found;
}

Texture::Texture(SDL_Surface* surface, double pixelsPerUnit, std::string path, Rect opaquePart)
    : pixels(ownOrThrow(surface, SDL_FreeSurface, "make a picture")),
      opaquePixels(opaquePart.intersection({0, 0, surface->w, surface->h})),
      extent(surface->w, surface->h),
      density(pixelsPerUnit),
      name(std::move(path)),
      number(++pictures) {
    // pixel and uploadPart step along the rows by four bytes a pixel.
    if (pixels->format->format != SDL_PIXELFORMAT_RGBA32) pixels = copyAsRgba(*pixels);
}

Texture::Texture(std::shared_future<DecodedPixels> decoding, Size pixelSize, double pixelsPerUnit, std::string path)
    : decoding(std::move(decoding)),
      extent(pixelSize),
      density(pixelsPerUnit),
      name(std::move(path)),
      number(++pictures) {}

bool Texture::decoded() const {
    // Asks without waiting. pixels is tested first, because surface() empties the future once it
    // has them.
    return pixels || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Blocks until the picture is decoded, and passes on an exception from the decoding. The future is
// dropped last, since decoded refers to what it holds.
SDL_Surface& Texture::surface() const {
    if (!pixels) {
        const DecodedPixels& decoded = decoding.get();
        pixels = decoded.surface;
        opaquePixels = decoded.opaquePart;
        decoding = {};
    }
    return *pixels;
}

bool Texture::opaque() const {
    return opaquePart() == Rect{{}, extent};
}

Rect Texture::opaquePart() const {
    // Called for its effect: it fills opaquePixels when the picture came as a future.
    surface();
    return opaquePixels;
}

Texture::~Texture() {
    // SDL destroys a renderer's textures along with it, so these pointers are dead once the
    // renderer is gone.
    if (uploadedTo.expired()) return;
    if (colored) SDL_DestroyTexture(colored);
    if (greyed) SDL_DestroyTexture(greyed);
    if (part) SDL_DestroyTexture(part);
}

Color Texture::pixel(int x, int y) const {
    const SDL_Surface& picture = surface();
    if (x < 0 || y < 0 || x >= picture.w || y >= picture.h) return {0, 0, 0, 0};
    const Uint8* rgba = rowOf(picture, y) + std::ptrdiff_t{4} * x;
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void Texture::savePng(const std::string& file) const {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (IMG_SavePNG(&surface(), file.c_str()) != 0) throwSdlError("write " + file);
}

// A picture of 100 by 50 takes 20000 bytes, and 60000 once a software renderer holds its coloured
// and grey copies.
std::size_t Texture::bytesInMemory() const {
    const std::size_t copies = uploadedInMemory && !uploadedTo.expired() ? (colored ? 1 : 0) + (greyed ? 1 : 0) : 0;
    // Until they are decoded, the pixels take what the decoder will give them.
    const std::size_t bytes = pixels ? bytesOf(*pixels) : 4 * static_cast<std::size_t>(extent.width * extent.height);
    const std::size_t partBytes = part && uploadedInMemory && !uploadedTo.expired()
                                      ? 4 * static_cast<std::size_t>(partWidth) * static_cast<std::size_t>(partHeight)
                                      : 0;
    return (1 + copies) * bytes + partBytes;
}

std::uint64_t Texture::copiesMade() {
    return copies;
}

void Texture::beforeCopyInMemory(void (*makeRoom)(std::size_t bytes)) {
    makeRoomForCopy = makeRoom;
}

void Texture::releaseCopiesInMemory() const {
    if (!uploadedInMemory || uploadedTo.expired()) return;
    // The pixels stay, so a later upload can make the copies anew wherever it finds a null
    // pointer.
    for (SDL_Texture** copy : {&colored, &greyed, &part}) {
        if (*copy) SDL_DestroyTexture(*copy);
        *copy = nullptr;
    }
}

bool Texture::startUploading(const std::shared_ptr<SDL_Renderer>& device) const {
    if (uploadedTo.expired()) {
        // Forgotten, not destroyed: they went with their renderer.
        colored = greyed = part = nullptr;
        uploadedTo = device;
        uploadedInMemory = keepsTexturesInMemory(device.get());
    }
    return uploadedInMemory;
}

SDL_Texture* Texture::uploadPart(const std::shared_ptr<SDL_Renderer>& device, const SDL_Rect& needed,
                                 const SDL_Rect& wanted, SDL_Rect& placed) const {
    if (!startUploading(device)) return nullptr;
    const SDL_Rect held{partX, partY, partWidth, partHeight};
    SDL_Rect within{};
    // The piece at hand serves again if it contains all of needed. Otherwise a new one is cut from
    // wanted, as far as that lies within the picture, and placed tells the caller which pixels it
    // holds.
    if (part && SDL_IntersectRect(&held, &needed, &within) && SDL_RectEquals(&within, &needed)) {
        placed = held;
        return part;
    }
    SDL_Surface& colours = surface();
    const SDL_Rect whole{0, 0, colours.w, colours.h};
    SDL_Rect copied{};
    if (!SDL_IntersectRect(&wanted, &whole, &copied)) return nullptr;
    if (part) SDL_DestroyTexture(part);
    // Cleared before the hook runs, so that a release of copies from there cannot destroy it
    // twice, and a failure below leaves no piece to reuse.
    part = nullptr;
    if (makeRoomForCopy) makeRoomForCopy(4 * static_cast<std::size_t>(copied.w) * static_cast<std::size_t>(copied.h));
    part = SDL_CreateTexture(device.get(), colours.format->format, SDL_TEXTUREACCESS_STATIC, copied.w, copied.h);
    if (!part) return nullptr;
    // The pitch is that of the whole picture, so SDL skips the columns outside the piece from row
    // to row.
    if (SDL_UpdateTexture(part, nullptr, rowOf(colours, copied.y) + std::ptrdiff_t{4} * copied.x, colours.pitch) != 0) {
        SDL_DestroyTexture(part);
        part = nullptr;
        return nullptr;
    }
    ++copies;
    SDL_SetTextureBlendMode(part, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(part, SDL_ScaleModeLinear);
    partX = copied.x;
    partY = copied.y;
    partWidth = copied.w;
    partHeight = copied.h;
    placed = copied;
    return part;
}

SDL_Texture* Texture::upload(const std::shared_ptr<SDL_Renderer>& device, bool grey) const {
    startUploading(device);
    // Refers to the member itself, so the copy made below is kept. A failure leaves it null, and
    // the next call tries again.
    SDL_Texture*& uploaded = grey ? greyed : colored;
    if (uploaded) return uploaded;

    SDL_Surface& colours = surface();
    if (uploadedInMemory && makeRoomForCopy) makeRoomForCopy(bytesOf(colours));
    uploaded = SDL_CreateTextureFromSurface(device.get(), grey ? greyCopy(colours).get() : &colours);
    if (!uploaded) return nullptr;
    ++copies;
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    return uploaded;
}

SpriteFrame::SpriteFrame(TexturePtr whole) : texture(std::move(whole)) {
    if (!texture) return;
    source = {{}, texture->pixelSize()};
    size = texture->size();
    trimmed = {{}, size};
}

// Takes units from the frame's bottom left, with y up, to pixels with y down. At 2 pixels a unit,
// with an untrimmed source of 40 by 40 at (20, 10), the point (0, 0) becomes (20, 50) and (0, 20)
// becomes (20, 10). A rotated frame swaps the axes instead. The texture must not be null.
Transform SpriteFrame::toTexture() const {
    const double density = texture->pixelsPerUnit();
    const Transform fromTrimmed{.tx = -trimmed.x, .ty = -trimmed.y};
    if (rotated) return Transform{0, density, density, 0, source.x, source.y} * fromTrimmed;
    return Transform{density, 0, 0, -density, source.x, source.y + source.height} * fromTrimmed;
}

}  // namespace ink
