#pragma once

#include "game/protocol/CultivationRecords.h"
#include "game/toolkit/Window.h"

namespace ink {

class PictureBar;
class DynamicActionSprite;

/// The player's god weapons: one shown with its level and gains, followed, suppressed and fed items.
class MagicArmsLayer : public Dialog {
public:
    static constexpr Size FRAME{440, 280};

    MagicArmsLayer();

private:
    void addList();
    void addView();
    void addButtons();
    void addAttributes();

    /// Shows the owned weapon of that id, and marks it in the list.
    void refreshGodWeaponInfo(int godWeaponId);
    void showLevel(const OwnedGodWeapon& owned, const struct GodWeaponLevel* level);

    void upDownGodWeaponFun();
    void suppressGodWeaponFun();
    void sacrificeGodWeaponFun();
    void showExplainLayer();
    void showGodWeaponBuffFun();
    void gotoGraveFun();

    /// The id of the weapon on show; 0 until one is.
    int shown = 0;
    std::vector<std::pair<int, Handle<Label>>> captions;
    Handle<Label> name, expText, expCaption;
    Handle<DynamicActionSprite> effect;
    Handle<DynamicSprite> levelPicture;
    Handle<PictureBar> expBar;
    Handle<Button> follow, unfollow, suppress, sacrifice;
    Handle<Label> suppressCaption;
    std::vector<Handle<Label>> values;
};

}  // namespace ink
