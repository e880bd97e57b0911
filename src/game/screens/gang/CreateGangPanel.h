#pragma once

#include "game/toolkit/Window.h"
#include "platform/base/Signal.h"

namespace ink {

class EditBox;
class Label;

/// Founding a gang: its name, its flag's icon and character, and the skill that it starts with.
class CreateGangPanel : public Dialog {
public:
    static CreateGangPanel& show();

    CreateGangPanel();

    void onExit() override { closed.emit(); }
    /// However the panel goes: founded, cancelled or closed.
    Signal<> closed;

    /// Drops what a name or a flag may not hold: control characters and blanks.
    static std::string textLimited(std::string_view typed);

private:
    void stepFlag(int step);
    void stepSkill(int step);
    void showSkill();
    void ensureCreateGangCallback();

    Handle<EditBox> m_pNameText, m_pFlagText;
    Handle<Node> m_pFlagSprite, skillIcon;
    Handle<Label> skillName, skillText;
    int m_iCurFlag = 1;
    /// A position in the list of the skills offered at founding, from 1.
    int m_iCurSkill = 1;
    bool flagChanged = false;
};

}  // namespace ink
