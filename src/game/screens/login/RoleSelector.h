#pragma once

#include <array>

#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"

namespace ink {

/// A hero that a new role can be.
struct OfferedHero {
    int heroId, headId;
    const char *portrait, *nameImage, *descriptionImage;
    int skillAnimation;
};

/// The five portraits of role creation, with the selected hero's presentation.
class RoleSelector : public Layer {
public:
    static constexpr int SLOT_COUNT = 5;

    RoleSelector();

    const OfferedHero& selectedHero() const;

protected:
    void onExit() override;

private:
    void addPortrait(int slot);
    void heroSelectionCallback(int slot);
    void presentSelected();

    /// From 0.
    int selected = 0;
    std::array<Handle<Button>, SLOT_COUNT> portraits;
    Handle<Node> presentation;
};

}  // namespace ink
