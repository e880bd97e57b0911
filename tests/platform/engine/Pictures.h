/*
 * Builds picture files and frame lists in memory, as strings of bytes. Letters become pixels, the
 * pixels get a PVR header, and the whole is compressed into a CCZ container. For the frame lists,
 * entries are made one by one, joined by the caller and wrapped into a property list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zlib.h>

namespace ink::test {

// Writes four bytes for each word, lowest first, so 52 becomes 52, 0, 0, 0. Bits above the 32nd
// are dropped.
inline std::string littleEndian(std::initializer_list<std::size_t> words) {
    std::string bytes;
    for (const std::size_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
    }
    return bytes;
}

inline std::string ccz(std::string_view content) {
    uLongf length = compressBound(content.size());
    std::string packed(length, '\0');
    // Replaces the upper bound in `length` with the real size, which is why only that much of the
    // buffer is used below.
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(content.data()),
             content.size());
    const std::string size = littleEndian({content.size()});
    // The length of 12 is needed because the header contains zero bytes, where a plain literal
    // would end. The content's size goes in with its highest byte first, hence the reversal.
    return std::string("CCZ!\0\0\0\2\0\0\0\0", 12) + std::string(size.rbegin(), size.rend()) + packed.substr(0, length);
}

inline std::string pvr2(std::size_t width, std::size_t height, std::size_t format, const std::string& pixels) {
    return littleEndian({52, height, width, 0, format | 0x8000, pixels.size(), 0, 0, 0, 0, 0}) + "PVR!" +
           littleEndian({1}) + pixels;
}

/// A ".pvr.ccz" of squares of 20 pixels, row by row: R, G, B, W(hite), or anything else for none.
inline std::string squares(std::initializer_list<std::string_view> rows) {
    constexpr std::size_t SIDE = 20;
    std::string pixels;
    for (const std::string_view row : rows) {
        std::string line;
        for (const char letter : row) {
            // The -1 has all bits set and becomes 255 as a byte. So R gives 255, 0, 0, 255, and a
            // letter outside the four gives four zeros.
            const auto full = [&](std::string_view letters) { return letters.find(letter) == letters.npos ? 0 : -1; };
            const std::string pixel{char(full("RW")), char(full("GW")), char(full("BW")), char(full("RGBW"))};
            for (std::size_t x = 0; x < SIDE; ++x) line += pixel;
        }
        for (std::size_t y = 0; y < SIDE; ++y) pixels += line;
    }
    // The first row sets the width, so there must be one and the others must be as long. Two rows
    // of three letters make 60 by 40 pixels.
    return ccz(pvr2(rows.begin()->size() * SIDE, rows.size() * SIDE, 0x12, pixels));
}

inline std::string frameList(const std::string& frames) {
    return "<?xml version='1.0'?><plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>";
}

inline std::string frameEntry(const std::string& name, const std::string& rect, const std::string& more = "") {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect + "</string>" + more + "</dict>";
}

}  // namespace ink::test
