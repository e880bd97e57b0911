#include <string_view>

#include "platform/engine/Director.h"
#include "tests/platform/widgets/WidgetGallery.h"

/// Shows every widget in a window: in Chinese, or in Vietnamese when given "vi".
int main(int argc, char** argv) {
    const bool vietnamese = argc > 1 && std::string_view(argv[1]) == "vi";
    ink::Director director;
    director.replaceScene(std::make_unique<ink::test::WidgetGallery>(vietnamese));
    director.run();
}
