#include "platform/engine/PictureFile.h"

#include <array>
#include <cstdint>

#include <SDL_image.h>
#include <zlib.h>

#include "platform/engine/Sdl.h"

namespace ink {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view CONTAINER_MAGIC = "CCZ!";
constexpr std::string_view JPEG_END = "\xff\xd9";
constexpr std::size_t CONTAINER_HEADER_BYTES = 16;
constexpr std::size_t PVR_HEADER_BYTES = 52;
constexpr std::uint32_t MAX_SIDE = 8192;
constexpr std::uint32_t MAX_UNPACKED_BYTES = 128 << 20;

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

}  // namespace

TexturePtr decodePicture(std::string_view bytes, std::string path) {
    SDL_Surface* surface = bytes.starts_with(CONTAINER_MAGIC) ? decodePvr(unpack(bytes)) : decodePngOrJpeg(bytes);
    return std::make_shared<const Texture>(surface, PICTURE_PIXELS_PER_UNIT, std::move(path));
}

}  // namespace ink
