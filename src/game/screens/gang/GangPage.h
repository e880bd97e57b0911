#pragma once

#include <memory>

#include "game/state/GangStore.h"
#include "game/toolkit/Window.h"

namespace ink {

/// A tab of the gang window, built afresh each time it is chosen and removed with everything on it when another is.
/// Its origin is the bottom left corner of the window's panel (`BaseDialog::FRAME`), and its content lies below
/// `BaseDialog::contentTop()`. It redraws by following `gangChanged`; the window itself keeps no gang data.
class GangPage : public Screen {
public:
    /// The area below the tab row, in the page's coordinates.
    static constexpr Rect WELL{8, 8, BaseDialog::FRAME.width - 16, BaseDialog::contentTop() - 10};
};

using GangPageBuilder = std::unique_ptr<GangPage> (*)();

void registerGangPage(GangTab tab, GangPageBuilder build);
/// Null for a tab that nothing has registered.
GangPageBuilder findGangPageBuilder(GangTab tab);

/// A tab joins the gang window with one of these in its own source file:
///     const GangPageOf<GangMembersPage> page{GangTab::TAG_CHENGYUAN};
template <typename T>
struct GangPageOf {
    explicit GangPageOf(GangTab tab) {
        registerGangPage(tab, []() -> std::unique_ptr<GangPage> { return std::make_unique<T>(); });
    }
};

/// And it joins the list of screens as the window opened on it, the veteran being in a gang:
///     const ListedScreen<GangMembersPage> listed{[] { GangLayer::show(GangTab::TAG_CHENGYUAN); }};

}  // namespace ink
