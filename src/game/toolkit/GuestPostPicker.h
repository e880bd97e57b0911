#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/protocol/protocol_c2s_estate_hall.h"
#include "game/toolkit/Buttons.h"
#include "platform/engine/Node.h"

namespace ink {

class Label;

/// The head of a guest's hero.
std::string guestHeadPicture(int heroModel);

/// What a post's picker shows and where, in the picker's own area.
struct GuestPostLook {
    GuestPost post{};
    /// Shown in place of the holder's name while nobody holds the post.
    std::string nobody;
    std::string appoint, dismiss;
    /// Tipped when no guest is free to take the post.
    std::string noneFree;
    Color tipColor = Color::YELLOW;
    double tipFont = DEFAULT_FONT_SIZE;

    Size area{96, 100};
    Point slot{48, 78};
    Size head{39, 39};
    Point name{48, 50};
    double nameFont = 9;
    Color nameColor = Color::WHITE;
    Point button{48, 20};
    Size buttonSize{84, 24};
    /// The button's caption; nothing keeps the button's own.
    std::optional<double> buttonFont;
    std::optional<Color> buttonColor;
    /// The free guests' list hangs from this point, or stands on it with `Anchor::Bottom`.
    Point list{48, 6};
    Point listAnchor = Anchor::Top;
    /// The free guests' buttons; the usual ones on a backing when none are given.
    std::optional<ButtonArt> guestArt;
    /// Nothing keeps the buttons' own.
    std::optional<double> guestFont;
    std::optional<Color> guestColor;
};

/// One post of the hall's guests: the head of the first guest who holds it in a slot, the holder's name or a word
/// that nobody does, and a button that dismisses the holder or opens the list of free guests to appoint one. A change
/// stands at once, for the server answers none, and the picker redraws whenever the guests change. Until its first
/// drawing the button does nothing.
class GuestPostPicker : public Node {
public:
    static constexpr double GUEST_PITCH = 33;

    explicit GuestPostPicker(GuestPostLook chosen);

    /// From the guests as they stand.
    void redraw();
    /// The button: dismisses the holder, or opens or closes the list of free guests.
    void tap();
    void closeList();

protected:
    void onExit() override;

private:
    void popAvailableGuest();
    void appoint(std::int64_t guest);

    GuestPostLook look;
    Handle<Node> head, list;
    Handle<Label> name;
    Handle<TextButton> button;
    bool drawn = false;
    /// No guest holds the post: the button appoints.
    bool isArrange = true;
    std::int64_t holder_id{};
};

}  // namespace ink
