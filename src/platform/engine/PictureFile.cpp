#include "platform/engine/PictureFile.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include <SDL_image.h>
#include <zlib.h>

#include "platform/base/Log.h"
#include "platform/engine/Sdl.h"

namespace ink {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view CONTAINER_MAGIC = "CCZ!";
constexpr std::string_view JPEG_END = "\xff\xd9";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";
constexpr std::size_t CONTAINER_HEADER_BYTES = 16;
constexpr std::size_t PVR_HEADER_BYTES = 52;
constexpr std::uint32_t MAX_SIDE = 8192;
constexpr std::uint32_t MAX_UNPACKED_BYTES = 128 << 20;
/// Pictures of this many pixels and more are decoded on the loader thread: a screen that opens with its pictures long
/// gone from the cache would otherwise wait for tens of them. Smaller ones take microseconds.
constexpr std::uint32_t PIXELS_DECODED_APART = 32 * 32;

struct PixelLayout {
    std::uint32_t pvr2Code;
    std::string_view pvr3Code;
    SDL_PixelFormatEnum format;
};

constexpr std::array PIXEL_LAYOUTS{
    PixelLayout{0x10, "rgba\4\4\4\4"sv, SDL_PIXELFORMAT_RGBA4444},
    PixelLayout{0x11, "rgba\5\5\5\1"sv, SDL_PIXELFORMAT_RGBA5551},
    PixelLayout{0x12, "rgba\10\10\10\10"sv, SDL_PIXELFORMAT_RGBA32},
    PixelLayout{0x13, "rgb\0\5\6\5\0"sv, SDL_PIXELFORMAT_RGB565},
    PixelLayout{0x1A, "bgra\10\10\10\10"sv, SDL_PIXELFORMAT_BGRA32},
};

struct PvrHeader {
    std::uint32_t width{};
    std::uint32_t height{};
    SDL_PixelFormatEnum format{};
    std::size_t pixelsAt{};
    bool premultiplied = false;
};

void require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

std::uint32_t rawWord(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    bytes.copy(reinterpret_cast<char*>(&word), sizeof word, offset);
    return word;
}

std::string unpack(std::string_view container) {
    require(container.size() > CONTAINER_HEADER_BYTES, "the container is cut off");
    require(container.substr(4, 2) == "\0\0"sv, "the container is not zlib");
    uLongf length = SDL_SwapBE32(rawWord(container, 12));
    require(length <= MAX_UNPACKED_BYTES, "the texture is too large");

    std::string unpacked(length, '\0');
    container.remove_prefix(CONTAINER_HEADER_BYTES);
    const int result = uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &length,
                                  reinterpret_cast<const Bytef*>(container.data()), container.size());
    require(result == Z_OK && length == unpacked.size(), "the compressed data is damaged");
    return unpacked;
}

template <class Code>
SDL_PixelFormatEnum formatOf(Code code, Code PixelLayout::*version) {
    const auto layout = std::ranges::find(PIXEL_LAYOUTS, code, version);
    require(layout != PIXEL_LAYOUTS.end(), "the pixel format is not supported");
    return layout->format;
}

PvrHeader readHeader(std::string_view pvr) {
    require(pvr.size() >= PVR_HEADER_BYTES, "the texture's header is cut off");
    const auto word = [&](std::size_t offset) -> std::uint32_t { return SDL_SwapLE32(rawWord(pvr, offset)); };
    if (pvr.starts_with("PVR\3")) {
        constexpr std::uint32_t PREMULTIPLIED = 2;
        return {.width = word(28),
                .height = word(24),
                .format = formatOf(pvr.substr(8, 8), &PixelLayout::pvr3Code),
                .pixelsAt = PVR_HEADER_BYTES + word(48),
                .premultiplied = (word(4) & PREMULTIPLIED) != 0};
    }
    require(pvr.substr(44, 4) == "PVR!", "the texture is not PVR");
    return {.width = word(8),
            .height = word(4),
            .format = formatOf(word(16) & 0xFF, &PixelLayout::pvr2Code),
            .pixelsAt = PVR_HEADER_BYTES};
}

void undoPremultiplying(SDL_Color& pixel) {
    if (pixel.a == 0) return;
    for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<Uint8>(std::min(*channel * 255 / pixel.a, 255));
    }
}

SDL_Surface* decodePvr(std::string pvr) {
    const PvrHeader header = readHeader(pvr);
    require(header.width > 0 && header.width <= MAX_SIDE && header.height > 0 && header.height <= MAX_SIDE,
            "the texture's size is out of range");
    const std::size_t pitch = std::size_t{header.width} * SDL_BYTESPERPIXEL(header.format);
    require(pvr.size() >= header.pixelsAt + pitch * header.height, "the texture's pixels are cut off");

    // Metadata may have left the pixels unaligned.
    pvr.erase(0, header.pixelsAt);
    const auto stored = ownOrThrow(
        SDL_CreateRGBSurfaceWithFormatFrom(pvr.data(), static_cast<int>(header.width), static_cast<int>(header.height),
                                           0, static_cast<int>(pitch), header.format),
        SDL_FreeSurface, "read a texture");
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0);
    if (surface && header.premultiplied) changePixels(*surface, undoPremultiplying);
    return surface;
}

/// The PNG reader does not notice when its bytes run out: it reads the last chunk again and again, so a cut file would
/// hold the game for good. Each chunk must lie within the bytes, up to the closing one.
void requireWholePng(std::string_view png) {
    constexpr std::size_t SIGNATURE_BYTES = 8, CHUNK_FRAME_BYTES = 12, HEADER_BYTES = 13;
    const auto word = [&](std::size_t offset) -> std::uint32_t { return SDL_SwapBE32(rawWord(png, offset)); };
    std::size_t at = SIGNATURE_BYTES;
    require(png.size() >= at + CHUNK_FRAME_BYTES + HEADER_BYTES && png.substr(at + 4, 4) == "IHDR",
            "the picture's header is cut off");
    const std::uint32_t width = word(at + 8), height = word(at + 12);
    require(width > 0 && width <= MAX_SIDE && height > 0 && height <= MAX_SIDE, "the picture's size is out of range");
    for (;;) {
        require(png.size() - at >= CHUNK_FRAME_BYTES, "the picture is cut off");
        const std::uint32_t length = word(at);
        require(length <= png.size() - at - CHUNK_FRAME_BYTES, "the picture is cut off");
        if (png.substr(at + 4, 4) == "IEND") return;
        at += CHUNK_FRAME_BYTES + length;
    }
}

/// A JPEG's size, from its frame header; nothing where the markers before it do not hold together.
std::optional<std::pair<std::uint32_t, std::uint32_t>> jpegSize(std::string_view jpeg) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(jpeg[at]); };
    const auto half = [&](std::size_t at) { return static_cast<std::uint32_t>(byte(at) << 8 | byte(at + 1)); };
    for (std::size_t at = 2; at + 9 <= jpeg.size() && byte(at) == 0xFF;) {
        const std::uint8_t marker = byte(at + 1);
        // The frame headers: C0 to CF but for the Huffman tables (C4), the arithmetic ones (CC) and C8.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return std::pair(half(at + 7), half(at + 5));
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
        at += 2 + half(at + 2);
    }
    return std::nullopt;
}

/// The start of a container's content, enough for the texture's header; what does not unpack is left out.
std::string unpackedHeader(std::string_view container) {
    if (container.size() <= CONTAINER_HEADER_BYTES || container.substr(4, 2) != "\0\0"sv) return {};
    container.remove_prefix(CONTAINER_HEADER_BYTES);
    std::string header(PVR_HEADER_BYTES, '\0');
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(container.data()));
    stream.avail_in = static_cast<uInt>(container.size());
    stream.next_out = reinterpret_cast<Bytef*>(header.data());
    stream.avail_out = static_cast<uInt>(header.size());
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    header.resize(header.size() - stream.avail_out);
    inflateEnd(&stream);
    return result == Z_OK || result == Z_STREAM_END ? header : std::string();
}

/// A picture's size as its header gives it; nothing where the header does not tell it.
std::optional<std::pair<std::uint32_t, std::uint32_t>> headerSize(std::string_view bytes) {
    if (bytes.starts_with(CONTAINER_MAGIC)) {
        const std::string header = unpackedHeader(bytes);
        if (header.size() < PVR_HEADER_BYTES) return std::nullopt;
        try {
            const PvrHeader pvr = readHeader(header);
            return std::pair(pvr.width, pvr.height);
        } catch (const std::runtime_error&) {
            // Decoded at once, and told as it is.
            return std::nullopt;
        }
    }
    constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
    if (bytes.starts_with(PNG_SIGNATURE)) {
        requireWholePng(bytes);
        return std::pair(SDL_SwapBE32(rawWord(bytes, 16)), SDL_SwapBE32(rawWord(bytes, 20)));
    }
    if (bytes.starts_with(JPEG_SIGNATURE)) return jpegSize(bytes);
    return std::nullopt;
}

/// A decoder's RGB pixels, three bytes each, widened to RGBA32 within their own block, grown where it lies: a big
/// picture's pixels are then never held twice over, as a converted copy beside them holds them until the old ones go.
/// The allocator moves a block of pages of its own to a larger one without copying them. Gives null, the pixels left
/// as they were, where that cannot be done.
SDL_Surface* widenedInPlace(SDL_Surface* rgb) {
    if (rgb->format->format != SDL_PIXELFORMAT_RGB24 || (rgb->flags & SDL_PREALLOC) != 0 || SDL_MUSTLOCK(rgb) ||
        rgb->w <= 0 || rgb->h <= 0) {
        return nullptr;
    }
    const int width = rgb->w, height = rgb->h;
    const std::size_t pitch = static_cast<std::size_t>(rgb->pitch), widePitch = 4 * static_cast<std::size_t>(width);
    const std::size_t bytes = widePitch * static_cast<std::size_t>(height);
    const bool aligned = (rgb->flags & SDL_SIMD_ALIGNED) != 0;
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormatFrom(nullptr, width, height, 32, static_cast<int>(widePitch),
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!wide) return nullptr;
    auto* grown = static_cast<Uint8*>(aligned ? SDL_SIMDRealloc(rgb->pixels, bytes) : SDL_realloc(rgb->pixels, bytes));
    if (!grown) {
        SDL_FreeSurface(wide);
        return nullptr;
    }
    rgb->pixels = nullptr;
    SDL_FreeSurface(rgb);
    // From the last pixel back to the first, each read before it is written, none is overwritten before it is read.
    for (int y = height - 1; y >= 0; --y) {
        const Uint8* from = grown + static_cast<std::size_t>(y) * pitch;
        Uint8* to = grown + static_cast<std::size_t>(y) * widePitch;
        for (int x = width - 1; x >= 0; --x) {
            const Uint8 red = from[3 * x], green = from[3 * x + 1], blue = from[3 * x + 2];
            to[4 * x] = red;
            to[4 * x + 1] = green;
            to[4 * x + 2] = blue;
            to[4 * x + 3] = SDL_ALPHA_OPAQUE;
        }
    }
    // The surface owns the block from now on, and frees it as it frees the blocks that it allocates itself.
    wide->pixels = grown;
    wide->flags = (wide->flags & ~SDL_PREALLOC) | (aligned ? SDL_SIMD_ALIGNED : 0);
    return wide;
}

/// The pixels in the layout that textures keep; null where they cannot be had. Takes the surface over.
SDL_Surface* asRgba(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    if (surface->format->format == SDL_PIXELFORMAT_RGB24) {
        // Where the block cannot grow, the pixels are left as they were, to be converted.
        if (SDL_Surface* wide = widenedInPlace(surface)) return wide;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

SDL_Surface* decodePngOrJpeg(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    require(stream != nullptr, "the file is empty");
    if (IMG_isPNG(stream.get())) {
        requireWholePng(bytes);
        return IMG_LoadPNG_RW(stream.get());
    }
    require(IMG_isJPG(stream.get()), "the file is not a picture");
    // The JPEG reader fills the rest of a cut file with grey; a whole one holds its end marker.
    require(bytes.find(JPEG_END, 2) != std::string_view::npos, "the picture is cut off");
    return IMG_LoadJPG_RW(stream.get());
}

/// One thread that decodes pictures in the order they are given, so that the game's own thread never waits for them.
class Loader {
public:
    // An SDL thread, as SDL frees what it keeps for a thread (its error text) only for its own.
    Loader()
        : worker(SDL_CreateThread(
              [](void* loader) {
                  static_cast<Loader*>(loader)->work();
                  return 0;
              },
              "pictures", this)) {
        if (!worker) throwSdlError("start the picture loader");
    }
    ~Loader() {
        {
            const std::scoped_lock locked(lock);
            stopping = true;
        }
        changed.notify_all();
        SDL_WaitThread(worker, nullptr);
    }
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    void give(std::packaged_task<DecodedPixels()> task) {
        {
            const std::scoped_lock locked(lock);
            tasks.push_back(std::move(task));
        }
        changed.notify_all();
    }

    void awaitAll() {
        std::unique_lock locked(lock);
        changed.wait(locked, [this] { return tasks.empty() && !busy; });
    }

private:
    void work() {
        std::unique_lock locked(lock);
        for (;;) {
            changed.wait(locked, [this] { return stopping || !tasks.empty(); });
            if (stopping) return;
            auto task = std::move(tasks.front());
            tasks.pop_front();
            busy = true;
            locked.unlock();
            task();
            locked.lock();
            busy = false;
            changed.notify_all();
        }
    }

    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::packaged_task<DecodedPixels()>> tasks;
    bool busy = false;
    bool stopping = false;
    SDL_Thread* worker;
};

Loader& loader() {
    static Loader instance;
    return instance;
}

/// The pixels in the layout that textures keep, or transparent ones of the size that the header promised.
DecodedPixels decodeApart(const std::string& bytes, const std::string& path, std::uint32_t width,
                          std::uint32_t height) {
    std::shared_ptr<SDL_Surface> surface;
    try {
        surface.reset(asRgba(bytes.starts_with(CONTAINER_MAGIC) ? decodePvr(unpack(bytes)) : decodePngOrJpeg(bytes)),
                      SDL_FreeSurface);
    } catch (const std::runtime_error&) {
        // Told below, as pixels that do not decode.
    }
    if (surface && std::cmp_equal(surface->w, width) && std::cmp_equal(surface->h, height))
        return {surface, opaqueRectangleOf(*surface)};
    logWarning("{} is broken: its pixels do not decode", path);
    return {{SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                            SDL_PIXELFORMAT_RGBA32),
             SDL_FreeSurface}};
}

}  // namespace

TexturePtr decodePicture(std::string_view bytes, std::string path) {
    SDL_Surface* surface =
        asRgba(bytes.starts_with(CONTAINER_MAGIC) ? decodePvr(unpack(bytes)) : decodePngOrJpeg(bytes));
    // A JPEG holds no transparency; in another picture, what is opaque is learnt here, once.
    Rect opaquePart;
    if (surface) {
        opaquePart =
            bytes.starts_with(JPEG_SIGNATURE) ? Rect(0, 0, surface->w, surface->h) : opaqueRectangleOf(*surface);
    }
    return std::make_shared<const Texture>(surface, PICTURE_PIXELS_PER_UNIT, std::move(path), opaquePart);
}

TexturePtr decodePictureSoon(std::string bytes, std::string path) {
    const auto size = headerSize(bytes);
    if (!size || size->first == 0 || size->first > MAX_SIDE || size->second == 0 || size->second > MAX_SIDE ||
        size->first * size->second < PIXELS_DECODED_APART) {
        return decodePicture(bytes, std::move(path));
    }
    // Named apart, as clang cannot capture structured bindings.
    const std::uint32_t width = size->first, height = size->second;
    std::packaged_task<DecodedPixels()> task(
        [bytes = std::move(bytes), path, width, height] { return decodeApart(bytes, path, width, height); });
    std::shared_future<DecodedPixels> pixels = task.get_future().share();
    loader().give(std::move(task));
    return std::make_shared<const Texture>(std::move(pixels), Size(width, height), PICTURE_PIXELS_PER_UNIT,
                                           std::move(path));
}

void awaitPictures() {
    loader().awaitAll();
}

}  // namespace ink
