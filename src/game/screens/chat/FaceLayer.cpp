/*
 * Builds a box with a grid of face buttons, each of which hands its face's code to the caller's
 * function.
 */
#include "game/screens/chat/FaceLayer.h"

#include "game/tables/xml_chat.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Window.h"

namespace ink {

FaceLayer::FaceLayer(const std::function<void(const std::string&)>& onChosen) {
    constexpr int COLUMNS = 8;
    constexpr double CELL = 28;
    constexpr double MARGIN = 10;
    constexpr double TITLE_ROOM = 28;

    const auto& faces = g_chatConfig->expression;
    // Rounds up, so 20 faces take three rows of 8.
    const int rows = (static_cast<int>(faces.size()) + COLUMNS - 1) / COLUMNS;
    sized(COLUMNS * CELL + 2 * MARGIN, rows * CELL + MARGIN + TITLE_ROOM).anchored(Anchor::Center).at(SCREEN_CENTER);
    addBacking(*this, Dialog::USUAL_PANEL);
    add<Label>(commonText("chat.label.insertFaceTitle"), 12, TEXT_HEADING).at(width() / 2, height() - TITLE_ROOM / 2);

    int place = 0;
    for (const auto& [id, face] : faces) {
        const int column = place % COLUMNS;
        const int row = place++ / COLUMNS;
        // Function and code are copied into the button, which outlives this constructor.
        auto& button = add<Button>(Size{CELL, CELL}, [onChosen, code = face.code] { onChosen(code); });
        // The face at place 9 is in column 1 of row 1, centred 52 from the left and 70 below the
        // top.
        button.at(MARGIN + (column + 0.5) * CELL, height() - TITLE_ROOM - (row + 0.5) * CELL);
        button.middle().add<DynamicActionSprite>("Face/" + face.classref).scaled(1.2);
    }
}

}  // namespace ink
