#pragma once

#include <array>
#include <optional>

#include "game/toolkit/Window.h"

namespace ink {

class DynamicActionSprite;

/// The grave in which god weapons are won: four seals broken in fights, then the weapon pulled out.
class MagicArmsLayerGrave : public Dialog {
public:
    static constexpr Size FRAME{440, 280};
    static constexpr int SEALS = 4;

    /// Without a count of owned weapons it has a way back to them; with 0, none.
    explicit MagicArmsLayerGrave(std::optional<int> weaponsOwned);

    /// Closes the open grave and forgets the fight on show.
    static void closeCallBack();
    /// The close button does the same.
    void close() override { closeCallBack(); }
    /// Redraws the open grave for its next seal.
    static void initLayerData();

private:
    struct Seal {
        Handle<DynamicSprite> still;
        Handle<DynamicActionSprite> smoke;
        Handle<Button> unseal;
        std::array<Handle<DynamicActionSprite>, 3> fires;
    };

    void addPicture();
    void redraw();
    void pullOutGodWeaponFun();
    void showRaidersLayer();

    std::array<Seal, SEALS> seals;
    Handle<Label> name;
    Handle<Button> pullOut;
};

/// The god-weapon window.
void ui_Dialog_MagicArmsLayer_Create();
void ui_Dialog_MagicArmsLayerGrave_Create(std::optional<int> weaponsOwned = std::nullopt);

}  // namespace ink
