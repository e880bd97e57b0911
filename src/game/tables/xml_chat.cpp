/*
 * Reads the chat faces and titles, and finds a face's animation by its code.
 */
#include "game/tables/xml_chat.h"

#include "game/tables/Cell.h"

namespace ink {

TABLE_ROW(ChatFace, name, code, classref)
TABLE_ROW(ChatTitle, name, color, tip, notice)
TABLE_ROW(ChatConfig, expression, title)

const Table<ChatConfig> g_chatConfig{"xml_chat", "g_chatConfig"};

std::string faceAnimation(std::string_view code) {
    // The map is keyed by number, not by code, so the search compares the codes one by one.
    for (const auto& [number, face] : g_chatConfig->expression) {
        if (face.code == code) return face.classref;
    }
    return {};
}

}  // namespace ink
