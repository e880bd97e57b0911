/*
 * Turns a colour written as text into a Color: a palette name or `#rrggbb`, either one followed by
 * `%` and a number for its alpha. The parser deals with the `%` part first and calls itself on
 * what stands before it, then tries the hex form and last the palette. Text that fits none of
 * these throws, so a misspelt name stops the work and is not drawn in some default colour.
 */
#include "sandbox/art/Color.h"

#include <map>
#include <stdexcept>
#include <string>

namespace ink::sandbox::paint {

Color Color::parse(std::string_view text) {
    // Built once, on the first call. The keys only point at their text, which is fine for
    // literals, as they last as long as the program.
    static const std::map<std::string_view, Color> PALETTE = {{"ink", INK},
                                                              {"lacquer", LACQUER},
                                                              {"paper", PAPER},
                                                              {"gold", GOLD},
                                                              {"red", CINNABAR},
                                                              {"white", WHITE},
                                                              {"wood", rgb(0x8a5a34)},
                                                              {"brown", rgb(0x5e3d28)},
                                                              {"bronze", rgb(0xa9793c)},
                                                              {"steel", rgb(0xc3d0d6)},
                                                              {"grey", rgb(0x85837e)},
                                                              {"stone", rgb(0xa39c8a)},
                                                              {"slate", rgb(0x46535e)},
                                                              {"jade", rgb(0x3f9577)},
                                                              {"green", rgb(0x62b043)},
                                                              {"pine", rgb(0x3b5a45)},
                                                              {"blue", rgb(0x3b7fc0)},
                                                              {"cyan", rgb(0x74d3e8)},
                                                              {"purple", rgb(0x8d55c2)},
                                                              {"orange", rgb(0xe8862c)},
                                                              {"yellow", rgb(0xffdf5e)},
                                                              {"pink", rgb(0xeb9aa8)},
                                                              {"flame", rgb(0xf5502f)},
                                                              {"flesh", rgb(0xf5d3ae)},
                                                              // Item qualities.
                                                              {"q0", rgb(0xc4bfb2)},
                                                              {"q1", rgb(0x3fb4ec)},
                                                              {"q2", rgb(0x66d23e)},
                                                              {"q3", rgb(0xb263f0)},
                                                              {"q4", rgb(0xff9426)},
                                                              {"q5", rgb(0xf5402f)}};

    // Must come before the length test: "#ff0000%50" has ten characters and would fail it. Here
    // "gold%40" becomes gold with alpha(0.4). The split is at the first "%", so the inner call
    // sees none and goes no deeper. A missing number makes std::stod throw.
    if (const auto mark = text.find('%'); mark != text.npos) {
        return parse(text.substr(0, mark)).alpha(std::stod(std::string(text.substr(mark + 1))) / 100);
    }
    // Only the full six digits count: "#0000ff" is read as 255, while "#fff" falls through to the
    // palette and throws there.
    if (text.size() == 7 && text.front() == '#') {
        return rgb(static_cast<unsigned>(std::stoul(std::string(text.substr(1)), nullptr, 16)));
    }
    // The match is exact and minds capitals, so "Gold" is unknown.
    const auto named = PALETTE.find(text);
    if (named == PALETTE.end()) throw std::runtime_error("unknown colour " + std::string(text));
    return named->second;
}

}  // namespace ink::sandbox::paint
