#pragma once

#include <functional>
#include <memory>

#include "game/toolkit/Window.h"

namespace ink {

/// The pages of the tabbed frame, by the frame that they belong to.
enum class Page {
    // Hero
    GeneralInfo,
    Kungfu,
    Formation,
    Meridian,
    Title,
    // Estate production
    Workshop,
    Blacksmith,
    Foundry,
    // Equipment
    Strengthen,
    SuitStone,
    UpgradeStone,
    Refine,
    // Inner force
    InnerForce,
    TrainBook,
};

/// A screen inside the tabbed frame. Its origin is the frame's bottom left corner, and the tab row lies above `TOP`.
class FramePage : public Screen {
public:
    static constexpr double TOP = 272;

    /// A page that holds unsaved work asks the player first, calls `leave` if they agree, and returns true.
    virtual bool asksBeforeLeaving(const std::function<void()>& /*leave*/) { return false; }
};

using PageBuilder = std::unique_ptr<FramePage> (*)();

void registerPage(Page page, PageBuilder build);
/// Null for a page that nothing has registered.
PageBuilder findPageBuilder(Page page);

/// A page joins the frame with one of these in its own source file:
///     const PageOf<FormationInfoLayer> formationPage{Page::Formation};
template <typename T>
struct PageOf {
    PageOf(Page page) {
        registerPage(page, []() -> std::unique_ptr<FramePage> { return std::make_unique<T>(); });
    }
};

}  // namespace ink
