#pragma once

#include "game/tables/Table.h"

namespace ink {

struct ChatFace {
    std::string name;
    /// What stands for the face in a chat line: "/smile:" and two digits.
    std::string code;
    /// The face's animation, under "Face/".
    std::string classref;
};

struct ChatTitle {
    std::string name, color, tip, notice;
};

struct ChatConfig {
    TableMap<ChatFace> expression;
    TableMap<ChatTitle> title;
};

extern const Table<ChatConfig> g_chatConfig;

/// The animation of the face with that code; empty when there is none.
std::string faceAnimation(std::string_view code);

}  // namespace ink
