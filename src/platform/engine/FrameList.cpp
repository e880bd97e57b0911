/*
 * Reads a property list with pugixml and turns its frame entries into a sheet, ordered by the
 * number in their names. Values are looked up by key, parsed from their brace notation, checked
 * against the texture's pixels and then divided by its density. A failed check throws, so the
 * caller gets a complete sheet or none.
 */
#include "platform/engine/FrameList.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

/// In a property list a value is the element after its key. Versions of the format name some keys differently.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key, std::string_view otherName = {}) {
    for (const pugi::xml_node entry : dictionary.children("key")) {
        const std::string_view name = entry.child_value();
        // Without the test for an empty second name, an empty key would match it.
        if (name == key || (!otherName.empty() && name == otherName)) return entry.next_sibling();
    }
    // A null node, which pugixml lets callers query: its name and text are empty and its children
    // none.
    return {};
}

/// Reads "{1,2}" or "{{1,2},{3,4}}".
template <std::size_t Count>
std::array<double, Count> numbersIn(pugi::xml_node value) {
    constexpr std::string_view PUNCTUATION = "{}, ";
    std::string_view text = value.child_value();
    std::array<double, Count> numbers{};
    for (double& number : numbers) {
        // At the end of the text the search finds nothing and returns the largest size, so it is
        // cut to what is left. In "{{1,2},{3,4}}" the steps skip "{{", ",", "},{" and ",".
        text.remove_prefix(std::min(text.find_first_not_of(PUNCTUATION), text.size()));
        const std::string_view digits = text.substr(0, text.find_first_of(PUNCTUATION));
        const auto parsed = parseNumber(digits);
        if (!parsed) throw std::runtime_error(fmt::format("\"{}\" is not {} numbers", value.child_value(), Count));
        number = *parsed;
        text.remove_prefix(digits.size());
    }
    return numbers;
}

std::array<double, 2> pairOr(pugi::xml_node value, std::array<double, 2> fallback) {
    // Only a missing value takes the fallback; one that is present but malformed still throws.
    return value ? numbersIn<2>(value) : fallback;
}

SpriteFrame readFrame(pugi::xml_node entry, const TexturePtr& texture) {
    const auto [x, y, width, height] = numbersIn<4>(valueOf(entry, "frame", "textureRect"));
    const auto [offsetX, offsetY] = pairOr(valueOf(entry, "offset", "spriteOffset"), {0, 0});
    // Without these keys the frame counts as untrimmed: no offset, and a full size equal to its
    // own.
    const auto [fullWidth, fullHeight] = pairOr(valueOf(entry, "sourceSize", "spriteSourceSize"), {width, height});

    SpriteFrame frame(texture);
    // A property list writes a boolean as an empty element, so the element's name is the value. A
    // missing key reads as false.
    frame.rotated = std::string_view(valueOf(entry, "rotated", "textureRotated").name()) == "true";
    // A rotated frame lies on its side in the texture: one 30 wide and 10 high takes up 10 by 30
    // there.
    frame.source = frame.rotated ? Rect{x, y, height, width} : Rect{x, y, width, height};
    const Size limit = texture->pixelSize();
    // The smallest of the six must not be negative, which also refuses a frame larger than its
    // full size.
    if (std::min({x, y, width, height, fullWidth - width, fullHeight - height}) < 0 ||
        frame.source.right() > limit.width || frame.source.top() > limit.height) {
        throw std::runtime_error("a frame does not fit its texture");
    }

    const double density = texture->pixelsPerUnit();
    const Size stored = Size{width, height} / density;
    frame.size = Size{fullWidth, fullHeight} / density;
    // The offset runs from centre to centre, while the rectangle needs a corner. At density 1, a
    // 20x10 picture in a full 40x40 with offset (3,-2) starts at (20+3-10, 20-2-5) = (13,13).
    frame.trimmed = {frame.size.center() + Point{offsetX, offsetY} / density - stored.center(), stored};
    return frame;
}

/// The number that all digits of a name form, in a shape that compares rightly however long it is.
std::pair<std::size_t, std::string> frameNumber(pugi::xml_node key) {
    std::string digits = key.child_value();
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    // Without leading zeros the longer number is the larger, so the length is compared first:
    // "run_010" gives {2, "10"} and comes after "run_9" with {1, "9"}. Zero and a name without
    // digits both give {0, ""} and come first.
    digits.erase(0, digits.find_first_not_of('0'));
    return {digits.size(), digits};
}

}  // namespace

bool isWholeDocument(std::string_view plist) {
    pugi::xml_document document;
    // Tells only whether the XML parses, not whether it holds frames.
    return static_cast<bool>(document.load_buffer(plist.data(), plist.size()));
}

Sheet parseFrameList(std::string_view plist, const TexturePtr& texture) {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(plist.data(), plist.size()); !parsed) {
        throw std::runtime_error(parsed.description());
    }
    const pugi::xml_node frames = valueOf(document.child("plist").child("dict"), "frames");
    // Also catches a missing outer element, since the lookup then ends in a null node with an
    // empty name.
    if (std::string_view(frames.name()) != "dict") throw std::runtime_error("the list has no frames");

    const auto named = frames.children("key");
    std::vector<pugi::xml_node> keys(named.begin(), named.end());
    // By selection: each place from the first takes the smallest number left, exchanged with what stood there. That
    // fixes the order of names of one number too, which a sheet may hold.
    std::vector<std::pair<std::size_t, std::string>> numbers;
    for (const pugi::xml_node key : keys) numbers.push_back(frameNumber(key));
    for (std::size_t place = 0; place < keys.size(); ++place) {
        // Equal numbers may change their order: from 2a, 2b, 1 the first exchange makes 1, 2b, 2a,
        // where a stable sort would keep 2a ahead.
        const auto smallest = static_cast<std::size_t>(
            std::min_element(numbers.begin() + static_cast<std::ptrdiff_t>(place), numbers.end()) - numbers.begin());
        std::swap(keys[place], keys[smallest]);
        // Both lists are exchanged alike, so that a place means the same entry in each.
        std::swap(numbers[place], numbers[smallest]);
    }

    Sheet sheet;
    for (const pugi::xml_node key : keys) {
        // Names and frames are filled in step, so one index serves both.
        sheet.names.emplace_back(key.child_value());
        sheet.frames.push_back(readFrame(key.next_sibling(), texture));
    }
    return sheet;
}

}  // namespace ink
