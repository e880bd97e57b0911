#include "game/screens/frame/BaseLayer.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int STEP_BEFORE_CLOSING = 252;

/// Stands in for the pages, which have journeys of their own.
struct DraftPage : FramePage {
    // Returning true keeps the frame where it is; the move then happens only if the dialog runs
    // leave. With nothing unsaved it returns false and leave is not called from here.
    bool asksBeforeLeaving(const std::function<void()>& leave) override {
        if (isUnsaved) confirm("Discard?", leave);
        return isUnsaved;
    }

    bool isUnsaved = false;
};

class TabbedFrame : public Journey {
public:
    // Page builders outlive a test, so the real ones are registered again for whatever runs next
    // in the process.
    ~TabbedFrame() override {
        for (const auto& [page, build] : realPages) registerPage(page, build);
    }

protected:
    TabbedFrame() {
        for (const Page page : {Page::GeneralInfo, Page::Meridian, Page::Title, Page::Strengthen, Page::Refine}) {
            realPages[page] = findPageBuilder(page);
            const PageOf<DraftPage> standIn{page};
        }
        launchBare();
        g_leadHero.level = 80;
        currentTask.chapter_id = 201;
    }

    BaseLayer& open(Page page) {
        return BaseLayer::show(page, [this] { ++closings; });
    }

    static DraftPage& draft() { return *BaseLayer::findPage<DraftPage>(); }
    static Target tab(const char* key) { return a<TabButton>().near(text(key)); }
    // The cast is to a reference, so a tab that is not a Button throws instead of reading as
    // unmarked.
    bool isMarked(const char* key) { return dynamic_cast<Button&>(waitFor(tab(key))).isSelected(); }

    int closings = 0;

private:
    std::map<Page, PageBuilder> realPages;
};

TEST_F(TabbedFrame, ALockedTabLeavesNoGapAndItsPageStillOpens) {
    currentTask.chapter_id = 7;  // Titles are open, meridians are not.
    const BaseLayer& frame = open(Page::Meridian);
    EXPECT_EQ(frame.page(), Page::Meridian);
    EXPECT_FALSE(shows("R_70"));
    EXPECT_EQ(waitFor(tab("R_88")).position(), Point(251, 287));
    EXPECT_EQ(waitFor(tab("R_88")).size(), Size(68, 26)) << "as large as its picture";
    EXPECT_EQ(countOf(a<ColorLayer>().in(a<BaseLayer>())), 0) << "the screen behind the frame is not darkened";
    EXPECT_FALSE(isMarked("R_88"));

    tap("R_88");
    EXPECT_TRUE(isMarked("R_88"));
    EXPECT_EQ(countOf(a<DraftPage>()), 1);
    // Remembers the page across a second tap on its own tab; a rebuilt page would be a different
    // object.
    const Handle<DraftPage> titles(draft());
    tap("R_88");
    EXPECT_EQ(titles.get(), &draft()) << "the open page is not built again";
}

TEST_F(TabbedFrame, OnlyTheCloseButtonCallsBackAndMovesTheGuideOn) {
    g_leadHero.guid_step = STEP_BEFORE_CLOSING;
    open(Page::GeneralInfo);
    // The second frame replaces the first, which goes without calling back or moving the guide.
    open(Page::Strengthen);
    EXPECT_EQ(countOf(a<BaseLayer>()), 1);
    EXPECT_FALSE(shows("common.text.general"));
    EXPECT_EQ(closings, 0);
    EXPECT_EQ(g_leadHero.guid_step, STEP_BEFORE_CLOSING);

    tap(a<CloseButton>());
    EXPECT_FALSE(shows(a<BaseLayer>()));
    EXPECT_EQ(closings, 1);
    EXPECT_NE(g_leadHero.guid_step, STEP_BEFORE_CLOSING);
}

// The close button's step that leads on to the side tasks goes on to them only while the tracker shows its side-task
// entry, which an alliance brings; without, the guide waits between its series.
TEST_F(TabbedFrame, ClosingBeforeTheSideTasksGoesOnOnlyWhenThereAreSome) {
    constexpr int BEFORE_SIDE_TASKS = 608;
    struct Case {
        int allianceId;
        bool waitsBetweenSeries;
    };
    for (const Case& each : {Case{0, true}, Case{1, false}}) {
        g_leadHero.alliance_id = each.allianceId;
        g_leadHero.guid_step = BEFORE_SIDE_TASKS;
        open(Page::GeneralInfo);
        tap(a<CloseButton>());
        EXPECT_EQ(closings, 1);
        // Both cases run in one fixture, so the count starts again from zero.
        closings = 0;
        EXPECT_NE(g_leadHero.guid_step, BEFORE_SIDE_TASKS);
        EXPECT_EQ(g_leadHero.guid_step == GUIDE_BETWEEN_SERIES, each.waitsBetweenSeries) << each.allianceId;
    }
}

TEST_F(TabbedFrame, UnsavedWorkIsLeftOnlyWhenThePlayerAgrees) {
    g_leadHero.guid_step = STEP_BEFORE_CLOSING;
    const BaseLayer& frame = open(Page::Refine);
    draft().isUnsaved = true;
    tap("text.strengthen.label");
    // Cancelling leaves Refine open with its draft still unsaved, which is why the next tap on the
    // other tab asks again.
    tap("common.label.cancel");
    EXPECT_TRUE(isMarked("text.equip.replace"));
    EXPECT_FALSE(isMarked("text.strengthen.label"));
    tap("text.strengthen.label");
    tap("common.label.ok");
    EXPECT_EQ(frame.page(), Page::Strengthen);

    tap("text.equip.replace");
    // Coming back to Refine builds a new page whose flag starts false, so it has to be set once
    // more.
    draft().isUnsaved = true;
    tap(a<CloseButton>());
    tap("common.label.cancel");
    // The first close was cancelled, so the frame and its button are still there to tap.
    tap(a<CloseButton>());
    tap("common.label.ok");
    EXPECT_FALSE(shows(a<BaseLayer>()));
    // A close agreed to in the dialog removes the frame but neither counts as a closing nor moves
    // the guide, unlike a close with nothing unsaved.
    EXPECT_EQ(closings, 0);
    EXPECT_EQ(g_leadHero.guid_step, STEP_BEFORE_CLOSING);
}

}  // namespace
}  // namespace ink::test
