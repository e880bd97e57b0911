#pragma once

#include <functional>

#include "game/toolkit/TipLayer.h"

namespace ink {

struct CompositeMaterial;

/// Tells where a material comes from, and leads there. It hides what it stands in for until it closes.
class MaterialSourcePanel : public FloatingBox {
public:
    MaterialSourcePanel(const CompositeMaterial& material, Node& covered);

protected:
    void onExit() override;

private:
    Handle<Node> covered;
};

}  // namespace ink
