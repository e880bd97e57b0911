#pragma once

#include "game/toolkit/Window.h"

namespace ink {

struct NpcTalk {
    /// "TaskHead/<head>.png"
    std::string head;
    std::string name;
    /// "[name]" stands for the role's name.
    std::string text;
};

struct TalkOptions {
    /// After the touch that dismisses the box.
    std::function<void()> onContinue;
    /// After its close button.
    std::function<void()> onClose;
    /// Only a touch inside the box dismisses it.
    bool clickRect = false;
    int priority = TOUCH_WINDOW;
};

/// The box in which an NPC says one line. A talk opens the next box from `onContinue`.
class NPCTalkDialog : public ModalScreen {
public:
    static NPCTalkDialog& show(const NpcTalk& line, TalkOptions options = {});

    explicit NPCTalkDialog(const NpcTalk& line, TalkOptions options = {});

    /// Also ends the automatic walk to the task.
    void close() override;

protected:
    Claim onTouchBegan(const Touch& touch) override;

private:
    TalkOptions options;
    Handle<Node> box;
};

}  // namespace ink
