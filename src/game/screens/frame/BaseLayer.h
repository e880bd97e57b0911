#pragma once

#include <functional>
#include <map>

#include "game/screens/frame/FramePage.h"
#include "game/toolkit/ScreenList.h"

namespace ink {

/// The window in which the hero, equipment, production and inner-force screens are tabs. It shows one page at a time.
class BaseLayer : public Dialog {
public:
    /// Opens the frame that `page` belongs to, in place of an open one. `onClosed` runs only after its close button.
    static BaseLayer& show(Page page, std::function<void()> onClosed = {});
    static void showInnerForce();

    /// The open page of this type, or null.
    template <typename T>
    static T* findPage() {
        const auto* frame = findOpen<BaseLayer>();
        return frame ? dynamic_cast<T*>(frame->content.get()) : nullptr;
    }

    explicit BaseLayer(Page first, std::function<void()> onClosed = {});

    /// A page opens even while its tab is still locked.
    void openPage(Page page);
    std::optional<Page> page() const { return current; }
    void close() override;

protected:
    void onEnter() override;

private:
    void addTabs();
    void chooseTab(Page page);
    void buildPage(Page page);

    std::function<void()> onClosed;
    Page first;
    std::map<Page, Handle<Button>> tabs;
    std::optional<Page> current;
    Handle<FramePage> content;
};

/// A page joins the list of screens as the frame opened at it, with one of these beside its `PageOf`:
///     const ListedPage<FormationInfoLayer> listed{Page::Formation};
template <typename T>
struct ListedPage : ListedScreen<T> {
    explicit ListedPage(Page page) : ListedScreen<T>([page] { BaseLayer::show(page); }) {}
};

}  // namespace ink
