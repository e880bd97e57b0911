#include "game/screens/bookhouse/HangupLotWheels.h"

#include <fmt/format.h>

namespace ink {

std::vector<std::string> lotTypePictures() {
    return {"UI/ui_4_150_1.png", "UI/ui_4_150_2.png"};
}

std::vector<std::string> lotValuePictures() {
    std::vector<std::string> pictures;
    for (int position = 1; position <= 4; ++position) pictures.push_back(fmt::format("UI/ui_4_151_{}.png", position));
    return pictures;
}

std::vector<std::string> resourcePictures(const std::vector<int>& kinds) {
    std::vector<std::string> pictures;
    for (const int kind : kinds) pictures.push_back(fmt::format("UI/158_{}.png", kind));
    return pictures;
}

}  // namespace ink
