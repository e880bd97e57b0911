/*
 * Turns finished canvases and sound samples into the bytes of PNG, JPEG, MP3 and sprite sheet
 * files, all in memory. Pictures are read through one view of their pixels, premultiplied as cairo
 * stores them; PNG and texture output divide the alpha out again, while JPEG takes the rows as
 * they are. A sheet is made in steps: each frame is trimmed to what is drawn, the trimmed parts
 * get places on shelves, and the texture and its property list are both made from those same
 * places.
 */
#include "sandbox/art/Encoding.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <span>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <jpeglib.h>
#include <lame/lame.h>
#include <png.h>
#include <pugixml.hpp>
#include <zlib.h>

namespace ink::sandbox::paint {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are read as blue, green, red and alpha bytes");

/// A view of a canvas's premultiplied pixels.
struct Pixels {
    explicit Pixels(const Canvas& canvas)
        : width(static_cast<unsigned>(cairo_image_surface_get_width(canvas.surface()))),
          height(static_cast<unsigned>(cairo_image_surface_get_height(canvas.surface()))) {
        // Cairo may hold back drawing, so it has to be flushed before the memory is read directly.
        // The span points into the canvas, which must outlive this view, and counts on rows that
        // follow each other without padding.
        cairo_surface_flush(canvas.surface());
        argb = {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(canvas.surface())),
                std::size_t{width} * height};
    }

    std::span<std::uint32_t> row(unsigned y) const { return argb.subspan(std::size_t{y} * width, width); }

    /// Red, green, blue and alpha bytes with straight alpha.
    std::vector<std::uint32_t> rgba() const {
        std::vector<std::uint32_t> result(argb.size());
        std::ranges::transform(argb, result.begin(), [](std::uint32_t pixel) -> std::uint32_t {
            const std::uint32_t alpha = pixel >> 24;
            // A clear pixel has no colour to recover, and dividing by its alpha would be a
            // division by zero. Otherwise a red of 64 under an alpha of 128 becomes 64 * 255 /
            // 128, or 127.
            if (alpha == 0) return 0;
            const auto part = [&](int shift) { return (pixel >> shift & 0xff) * 255 / alpha; };
            return part(16) | part(8) << 8 | part(0) << 16 | alpha << 24;
        });
        return result;
    }

    unsigned width, height;
    std::span<std::uint32_t> argb;
};

/// The smallest box of pixels around what is drawn; one pixel for an empty frame.
Box drawnPart(const Pixels& pixels) {
    const auto isDrawn = [](std::uint32_t pixel) { return pixel != 0; };
    const std::vector<std::uint32_t> empty(pixels.width);
    // The low corner starts at the far end and the high corner at 0, so the first drawn row sets
    // both. A high.y that is still 0 at the end means that nothing was drawn.
    Point low{1.0 * pixels.width, 1.0 * pixels.height}, high;
    for (unsigned y = 0; y < pixels.height; ++y) {
        const auto row = pixels.row(y);
        if (std::equal(row.data(), row.data() + row.size(), empty.data())) continue;
        const auto left = std::ranges::find_if(row, isDrawn) - row.begin();
        // One past the last drawn pixel: in a row of 10 with pixels 3 to 6 drawn, left is 3 and
        // right is 7, which gives a width of 4.
        const auto right = row.rend() - std::find_if(row.rbegin(), row.rend(), isDrawn);
        low = {std::min(low.x, static_cast<double>(left)), std::min<double>(low.y, y)};
        high = {std::max(high.x, static_cast<double>(right)), y + 1.0};
    }
    return high.y > 0 ? Box{low.x, low.y, high.x - low.x, high.y - low.y} : Box{0, 0, 1, 1};
}

/// A version 3 PVR texture of 32-bit pixels in the "CCZ!" zlib container.
std::string encodeTexture(const Canvas& canvas) {
    constexpr std::uint32_t PVR3 = 0x03525650, CHANNELS_RGBA = 0x61626772, BITS_8888 = 0x08080808;
    const Pixels pixels(canvas);
    // Version, flags, format, colour space, channel type, size, depth, surfaces, faces, levels, metadata.
    std::vector<std::uint32_t> texture{PVR3, 0, CHANNELS_RGBA, BITS_8888, 0, 0, pixels.height, pixels.width, 1, 1, 1,
                                       1,    0};
    const auto rgba = pixels.rgba();
    texture.insert(texture.end(), rgba.begin(), rgba.end());

    const uLong size = texture.size() * sizeof(std::uint32_t);
    // The largest size that zlib can need for this input. The call below replaces it with the size
    // really used, to which the string is then cut.
    uLongf packedSize = compressBound(size);
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(texture.data()),
                  size, Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("cannot compress a texture");
    }
    packed.resize(packedSize);

    // Big-endian: method 0 (zlib), version 2, four reserved bytes, then the unpacked size.
    std::string header("CCZ!\0\0\0\2\0\0\0\0", 12);
    for (const int shift : {24, 16, 8, 0}) header += static_cast<char>(size >> shift & 0xff);
    return header + packed;
}

// A property list pairs a key with the element right after it, so the two are always added
// together. With no value the element stays empty, as "false" and a new "dict" need; the returned
// node lets the caller fill it.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type, const std::string& value = {}) {
    dict.append_child("key").text() = key.c_str();
    pugi::xml_node node = dict.append_child(type);
    if (!value.empty()) node.text() = value.c_str();
    return node;
}

std::string pairText(double first, double second) {
    // Doubled braces stand for single ones in the output, so 4.5 and 2.5 give "{4.5,2.5}".
    return fmt::format("{{{},{}}}", first, second);
}

std::string boxText(Box box) {
    return fmt::format("{{{},{}}}", pairText(box.x, box.y), pairText(box.w, box.h));
}

/// Where a frame's drawn part lies in the frame and in the texture, in pixels.
struct Cell {
    Box source, packed;
};

// Fills shelves from left to right in the order of the frames, so a cell has the same index as its
// frame. Each shelf starts below the tallest part so far: after a part 1500 pixels wide, one of
// 600 no longer fits in 2048 and opens a new shelf.
std::vector<Cell> packOnShelves(const Frames& frames) {
    constexpr double SHELF_WIDTH = 2048, GAP = 2;
    std::vector<Cell> cells;
    Point next;
    double bottom = 0;
    for (const Canvas& frame : frames) {
        const Box part = drawnPart(Pixels(frame));
        if (next.x + part.w > SHELF_WIDTH) next = {0, bottom + GAP};
        cells.push_back({part, {next.x, next.y, part.w, part.h}});
        next.x += part.w + GAP;
        bottom = std::max(bottom, next.y + part.h);
    }
    return cells;
}

Canvas packedTexture(const Frames& frames, const std::vector<Cell>& cells) {
    Point size;
    for (const Cell& cell : cells) {
        const Point corner = cell.packed.at(1, 1);
        size = {std::max(size.x, corner.x), std::max(size.y, corner.y)};
    }
    // A canvas is sized in design units, while the cells are in pixels. Resetting the matrix then
    // makes the copying go pixel for pixel, without any scaling.
    Canvas texture(size.x / PIXELS_PER_UNIT, size.y / PIXELS_PER_UNIT);
    cairo_identity_matrix(texture.cairo());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto [source, packed] = cells[i];
        // Shifts the whole frame so that its drawn part lands on its place: a part at x 10 that is
        // packed at x 100 moves by 90. What lies around the part is clear and leaves its
        // neighbours as they are.
        cairo_set_source_surface(texture.cairo(), frames[i].surface(), packed.x - source.x, packed.y - source.y);
        cairo_paint(texture.cairo());
    }
    return texture;
}

void describeFrame(pugi::xml_node entry, const Cell& cell, const Pixels& whole) {
    const Point middle = cell.source.centre();
    addEntry(entry, "frame", "string", boxText(cell.packed));
    // How far the middle of the drawn part is from the middle of the frame, with y pointing up. In
    // a frame of 100 by 100, a part of 40 by 20 at (10, 20) has its middle at (30, 30), so the
    // offset is (-20, 20).
    addEntry(entry, "offset", "string", pairText(middle.x - whole.width / 2.0, whole.height / 2.0 - middle.y));
    addEntry(entry, "rotated", "false");
    addEntry(entry, "sourceColorRect", "string", boxText(cell.source));
    addEntry(entry, "sourceSize", "string", pairText(whole.width, whole.height));
}

}  // namespace

std::string encodePng(const Canvas& canvas) {
    const Pixels pixels(canvas);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = pixels.width;
    image.height = pixels.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound to allocate by. Writing the image sets the real size, and the rest of the
    // buffer is cut off at the end.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.rgba().data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return bytes.substr(0, size);
}

std::string encodeJpeg(const Canvas& canvas) {
    constexpr int QUALITY = 88;
    const Pixels pixels(canvas);
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = pixels.width;
    jpeg.image_height = pixels.height;
    jpeg.input_components = 4;
    // Lets the encoder read cairo's pixels in place and skip the alpha byte. As the colours are
    // premultiplied, clear parts come out black. The library needs the colour space before it sets
    // its defaults.
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, QUALITY, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (unsigned y = 0; y < pixels.height; ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(pixels.row(y).data());
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The library allocated the buffer with malloc and leaves it to the caller, so it is freed
    // here once the result has been copied.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

std::string encodeMp3(const Samples& samples) {
    constexpr int KILOBITS = 48, FASTEST = 9;
    constexpr std::size_t FLUSH_ROOM = 7200;
    // LAME fills tables that all its encoders share.
    static std::mutex oneEncoder;
    // Taken before the encoder is made and released after it is closed, since locals are destroyed
    // in reverse order.
    const std::lock_guard lock(oneEncoder);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_num_channels(lame.get(), 1);
    lame_set_brate(lame.get(), KILOBITS);
    lame_set_quality(lame.get(), FASTEST);
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("cannot start the MP3 encoder");

    // Room for the worst case of a quarter more bytes than samples, with a reserve for both the
    // encoding and the flush. 1000 samples get 1250 + 14400 bytes.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 2 * FLUSH_ROOM);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                                   static_cast<int>(samples.size()), bytes.data(), room);
    // A negative count is an error code. It is passed on as the tail, so one check covers both
    // calls.
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    if (tail < 0) throw std::runtime_error("cannot encode a sound");
    return {bytes.begin(), bytes.begin() + body + tail};
}

Canvas packFrames(const Frames& frames) {
    return packedTexture(frames, packOnShelves(frames));
}

Sheet encodeSheet(const std::string& path, const Frames& frames) {
    // Placed once and used for both the texture and the list, so the two cannot disagree.
    const std::vector<Cell> cells = packOnShelves(frames);
    const Canvas texture = packedTexture(frames, cells);
    const Pixels whole(texture);

    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node root = plist.append_child("dict");
    const pugi::xml_node list = addEntry(root, "frames", "dict");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Frames are numbered from 1 with at least two digits: the path "fx/hit" gives
        // "fx/hit-01.png" first. The texture's name below drops the folder and becomes
        // "hit.pvr.ccz".
        describeFrame(addEntry(list, fmt::format("{}-{:02}.png", path, i + 1), "dict"), cells[i], Pixels(frames[i]));
    }
    const pugi::xml_node metadata = addEntry(root, "metadata", "dict");
    addEntry(metadata, "format", "integer", "2");
    addEntry(metadata, "size", "string", pairText(whole.width, whole.height));
    addEntry(metadata, "textureFileName", "string", std::filesystem::path(path).filename().string() + ".pvr.ccz");

    std::ostringstream text;
    document.save(text);
    return {text.str(), encodeTexture(texture)};
}

}  // namespace ink::sandbox::paint
