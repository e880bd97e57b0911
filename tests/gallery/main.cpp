#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/Numbers.h"
#include "platform/engine/Director.h"
#include "tests/platform/widgets/WidgetGallery.h"

namespace {

/// "WIDTHxHEIGHT", both whole and above 0.
std::optional<ink::Size> windowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ink::parseInteger(text.substr(0, cross));
    const auto height = ink::parseInteger(text.substr(cross + 1));
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return ink::Size{static_cast<double>(*width), static_cast<double>(*height)};
}

}  // namespace

/// Shows every widget in a window: in Chinese, or in Vietnamese when given "vi"; "pictures" opens the page of pictures
/// and actions.
///
///     inkblade-gallery [vi] [pictures] [--window 960x640] [--screenshot FILE]
///
/// With a screenshot file it lets a second pass, saves what the window shows and quits; it fails when the window is
/// not of the size asked for or shows next to nothing.
int main(int argc, char** argv) {
    bool vietnamese = false;
    bool pictures = false;
    ink::DisplayOptions display{.title = "Inkblade widgets"};
    std::string screenshot;
    for (int index = 1; index < argc; ++index) {
        const std::string_view word = argv[index];
        const bool hasValue = index + 1 < argc;
        const std::optional<ink::Size> window =
            word == "--window" && hasValue ? windowSize(argv[index + 1]) : std::nullopt;
        if (word == "vi") {
            vietnamese = true;
        } else if (word == "pictures") {
            pictures = true;
        } else if (window) {
            display.window = *window;
            ++index;
        } else if (word == "--screenshot" && hasValue) {
            screenshot = argv[++index];
        } else {
            std::fprintf(stderr,
                         "usage: inkblade-gallery [vi] [pictures] [--window WIDTHxHEIGHT] [--screenshot FILE]\n");
            return 2;
        }
    }

    ink::Director director(display);
    director.replaceScene(std::make_unique<ink::test::WidgetGallery>(vietnamese));
    if (pictures) director.pushScene(std::make_unique<ink::test::PictureGallery>(vietnamese));
    director.applySceneChanges();
    int status = 0;
    if (!screenshot.empty()) {
        ink::runningScene().after(1, [&] {
            const ink::TexturePtr shot = director.screenshot();
            shot->savePng(screenshot);
            std::set<std::uint32_t> colours;
            const ink::Size pixels = shot->pixelSize();
            for (int row = 0; row < 16; ++row) {
                for (int column = 0; column < 24; ++column) {
                    const ink::Color colour = shot->pixel(static_cast<int>(pixels.width * (column + 0.5) / 24),
                                                          static_cast<int>(pixels.height * (row + 0.5) / 16));
                    colours.insert(colour.r << 16 | colour.g << 8 | colour.b);
                }
            }
            if (pixels != display.window || colours.size() < 16) {
                std::fprintf(stderr, "the window is %gx%g and shows %zu colours\n", pixels.width, pixels.height,
                             colours.size());
                status = 1;
            }
            director.quit();
        });
    }
    director.run();
    return status;
}
