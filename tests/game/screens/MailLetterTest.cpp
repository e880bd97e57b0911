/*
 * Checks how a mail's body is laid out: font tags split the text into labels stacked downwards,
 * inside a scroll view whose height depends on the text. Each test adds a letter to the running
 * scene, finds its labels by their exact text and compares top edges in screen coordinates, so it
 * does not matter how deep the labels are nested.
 */
#include "game/screens/mail/MailLetter.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScrollView.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using MailLetterText = Journey;

// Searches depth first, the node itself before its children, and returns the first label whose
// whole text matches, or nullptr when none does.
const Label* findLabel(const Node& node, const std::string& text) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->text() == text) return label;
    for (const Node* child : node.children()) {
        if (const Label* found = findLabel(*child, text)) return found;
    }
    return nullptr;
}

TEST_F(MailLetterText, LeavesRoomUnderABlockForEachOfItsEmptyLines) {
    launchBare();
    Mail mail{{.mail_id = 1, .title = "T"}};
    mail.body = MailBody{.content = "one\n\n\ntwo<font color='#00ff00'>three</font>four"};
    const auto& letter = runningScene().add<MailLetter>(mail);
    const Label* first = findLabel(letter, "one\n\n\ntwo");
    const Label* second = findLabel(letter, "three");
    const Label* third = findLabel(letter, "four");
    ASSERT_TRUE(first && second && third);

    // Two empty lines under the first block, none under the second.
    const double top = first->screenBounds().top();
    // Of the three line breaks the first ends "one" and the other two leave empty lines, each
    // adding 13 to the label's own height: 26 in all.
    EXPECT_DOUBLE_EQ(top - second->screenBounds().top(), first->height() + 2 * 13);
    EXPECT_DOUBLE_EQ(second->screenBounds().top() - third->screenBounds().top(), second->height());
}

// A text shorter than its view shrinks the view to itself under the same top edge; a longer one scrolls in the whole
// view, from its top.
TEST_F(MailLetterText, AShortTextShrinksItsViewAndALongOneScrolls) {
    launchBare();
    Mail mail{{.mail_id = 1, .title = "T"}};
    mail.body = MailBody{.content = "short"};
    const auto& shortLetter = runningScene().add<MailLetter>(mail);
    const Label* line = findLabel(shortLetter, "short");
    const auto* view = shortLetter.findChild<ScrollView>();
    ASSERT_TRUE(line && view);
    EXPECT_DOUBLE_EQ(view->height(), line->height());
    EXPECT_DOUBLE_EQ(line->screenBounds().top(), view->screenBounds().top());

    std::string tall;
    for (int count = 0; count < 30; ++count) tall += "line\n";
    mail.body = MailBody{.content = tall};
    const auto& longLetter = runningScene().add<MailLetter>(mail);
    const auto* longView = longLetter.findChild<ScrollView>();
    ASSERT_TRUE(longView);
    // The thirty lines need more than 95, so the view stops at that height. The short letter is
    // still in the scene, which lets the next check compare the two views.
    EXPECT_DOUBLE_EQ(longView->height(), 95);
    EXPECT_DOUBLE_EQ(longView->screenBounds().top(), view->screenBounds().top()) << "both views hang from one edge";
    EXPECT_DOUBLE_EQ(findLabel(longLetter, tall)->screenBounds().top(), longView->screenBounds().top());
}

}  // namespace
}  // namespace ink::test
