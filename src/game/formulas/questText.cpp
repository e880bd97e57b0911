#include "game/formulas/questText.h"

#include <vector>

#include "platform/base/Strings.h"

namespace ink {

std::string withRoleName(std::string_view line, std::string_view roleName) {
    return replaceAll(line, "[name]", " " + std::string(roleName) + " ");
}

std::optional<TaskGoal> goalOfTrackText(std::string_view trackstr) {
    std::vector<std::string> pieces;
    for (const char marker : {'[', ']', '[', ']'}) {
        const std::size_t cut = trackstr.find(marker);
        if (cut == std::string_view::npos) break;
        pieces.emplace_back(trackstr.substr(0, cut));
        trackstr.remove_prefix(cut + 1);
    }
    if (!trackstr.empty()) pieces.emplace_back(trackstr);
    if (pieces.size() < 2 || pieces.size() == 3) return std::nullopt;

    // Languages with spaces have one after the bracket before.
    std::string& wording = pieces[pieces.size() - 2];
    wording.erase(0, wording.find_first_not_of(' '));
    return TaskGoal{wording, pieces.back()};
}

}  // namespace ink
