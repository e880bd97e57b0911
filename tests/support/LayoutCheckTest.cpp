#include <functional>

#include <gmock/gmock.h>

#include "platform/engine/Label.h"
#include "platform/engine/RunSpacing.h"
#include "platform/engine/Scene.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(LayoutCheck, NamesTheTextsOfEachFaultAndPassesTheRest) {
    struct Case {
        const char* what;
        std::function<void(Node&)> build;
        const char* fault;  ///< Null for none.
    };
    const Case cases[] = {
        {"apart",
         [](Node& window) {
             window.add<Label>("left").at(100, 100);
             window.add<Label>("right").at(200, 100);
         },
         nullptr},
        {"on top of each other",
         [](Node& window) {
             window.add<Label>("first").at(100, 100);
             window.add<Label>("second").at(104, 102);
         },
         R"("first" at (90, 94) 19x12 in Node overlaps "second" at (86, 96) 35x12 in Node)"},
        {"one line under the other",
         [](Node& window) {
             window.add<Label>("upper", 12).at(100, 115);
             window.add<Label>("lower", 12).at(100, 100);
         },
         nullptr},
        {"past the edge", [](Node& window) { window.add<Label>("edge").at(2, 100); }, "lies outside the window"},
        {"too long for its box",
         [](Node& window) {
             window.add<Label>(std::string(400, 'm')).at(100, 100).boxed({20, 4});
         },
         "spills out of its box"},
        {"scrolled out of its list",
         [](Node& window) {
             auto& list = window.add<ClippingLayer>(Size{100, 40}).at(100, 100);
             list.add<Label>("gone").at(50, -30);
             list.add<Label>("gone too").at(50, -30);
         },
         nullptr},
        {"blank", [](Node& window) { window.add<Label>("  ").at(-50, -50); }, nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Node window(SCREEN);
        each.build(window);
        const std::vector<std::string> faults = layoutFaults(window);
        if (each.fault) {
            EXPECT_THAT(faults, ElementsAre(HasSubstr(each.fault)));
        } else {
            EXPECT_THAT(faults, IsEmpty());
        }
    }
}

TEST(LayoutCheck, FindsVietnameseTextsWhosePiecesRunTogether) {
    const std::pair<const char*, const char*> cases[]{
        {"3200000 Bạc để qua cầu", nullptr},
        {"3200000 Bạcđể", nullptr},  // two words of an alphabet that meet are beyond a look at the letters
        {"40 Vàng", nullptr},
        {"Tốn 5Vàng", "runs a letter and a digit together at \"Tốn 5Vàng\""},
        {"Nhận2400 điểm", "runs a letter and a digit together"},
        {"Ngọc lông vũ*15Lông vàng*0", "runs a letter and a digit together"},
        {"Thẻ đào:20", "has no space after a colon at \" đào:20\""},
        {"Trận 1:Thạch", "has no space after a colon"},
        {"2000 Bạc,Tiếp tục?", "has no space after a comma"},
        {"sau 1 phút , các hiệp sĩ", "has a space before a comma"},
        {"Đã xong .", "has a space before a stop"},
        {"Hồi chiêu: 00:02:05", nullptr},
        {"Lượt hồi sinh:", nullptr},
        {"1,000 Bạc, VIP1, V6, Lv5, LV13～30, x2, X3, S1", nullptr},
        {"Cần VIP3 để tự tu luyện", nullptr},
        {"VIP3a", "runs a letter and a digit together"},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        if (fault) {
            EXPECT_THAT(joinFault(text), testing::Optional(HasSubstr(fault)));
        } else {
            EXPECT_EQ(joinFault(text), std::nullopt);
        }
    }
}

TEST(LayoutCheck, NamesEachTextOfAWindowThatRunsItsPiecesTogether) {
    setRunSpacing({});  // the runs as they stand, as no edition joins them
    Node window(SCREEN);
    window.add<Label>("Thẻ đào: 20").at(100, 200);
    window.add<Label>(std::vector<TextRun>{{"Tốn 5", Color::WHITE}, {"Vàng", Color::YELLOW}}).at(100, 150);
    auto& hidden = window.add<Label>("Thẻ đào:20").at(100, 100);
    hidden.setVisible(false);
    EXPECT_THAT(joinFaults(window),
                ElementsAre(AllOf(HasSubstr(R"("Tốn 5Vàng" at ()"),
                                  HasSubstr(R"( in Node runs a letter and a digit together at "Tốn 5Vàng")"))));
}

}  // namespace
}  // namespace ink::test
