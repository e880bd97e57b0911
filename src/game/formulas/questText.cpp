/*
 * Puts the role's name into lines of text and cuts a task's tracker text into wording and name.
 * The functions consume their string view from the front, so each search sees only what is left.
 * talkLineWithRoleName hands the line to withRoleName when the language writes words apart.
 */
#include "game/formulas/questText.h"

#include <vector>

#include "game/formulas/WordSpacing.h"

namespace ink {

std::string withRoleName(std::string_view line, std::string_view roleName) {
    constexpr std::string_view MARK = "[name]";
    std::vector<std::string> pieces;
    for (std::size_t cut = line.find(MARK); cut != std::string_view::npos; cut = line.find(MARK)) {
        pieces.emplace_back(line.substr(0, cut));
        pieces.emplace_back(roleName);
        // Dropping the mark along with the text before it lets the next search move on; without
        // this the loop would find the same mark for ever.
        line.remove_prefix(cut + MARK.size());
    }
    pieces.emplace_back(line);
    return joinWordsOf(std::move(pieces));
}

std::string talkLineWithRoleName(std::string_view line, std::string_view roleName) {
    if (writesWordsApart()) return withRoleName(line, roleName);
    constexpr std::string_view MARK = "[name]";
    std::string said;
    for (std::size_t cut = line.find(MARK); cut != std::string_view::npos; cut = line.find(MARK)) {
        said.append(line.substr(0, cut)).append(" ").append(roleName).append(" ");
        line.remove_prefix(cut + MARK.size());
    }
    return said.append(line);
}

std::optional<TaskGoal> goalOfTrackText(std::string_view trackstr) {
    std::vector<std::string> pieces;
    // The brackets must come in this order, and the first one missing ends the cutting. The rest
    // of the text then becomes the last piece, unless it is empty.
    for (const char marker : {'[', ']', '[', ']'}) {
        const std::size_t cut = trackstr.find(marker);
        if (cut == std::string_view::npos) break;
        pieces.emplace_back(trackstr.substr(0, cut));
        trackstr.remove_prefix(cut + 1);
    }
    if (!trackstr.empty()) pieces.emplace_back(trackstr);
    if (pieces.size() < 2 || pieces.size() == 3) return std::nullopt;

    // Languages with spaces have one after the bracket before; the wording, which went on after the first name, now
    // starts the line.
    std::string& wording = pieces[pieces.size() - 2];
    // A wording of blanks only becomes empty, since a search that finds nothing makes erase remove
    // everything.
    wording.erase(0, wording.find_first_not_of(' '));
    return TaskGoal{capitalized(wording), pieces.back()};
}

}  // namespace ink
