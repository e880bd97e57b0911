#include <functional>

#include <gmock/gmock.h>

#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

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

}  // namespace
}  // namespace ink::test
