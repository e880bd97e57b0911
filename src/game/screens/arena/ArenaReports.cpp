#include "game/screens/arena/ArenaReports.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/arena.h"
#include "game/screens/arena/ArenaLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/state/ArenaStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "platform/base/Clock.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/TextLayout.h"

namespace ink {
namespace {

constexpr Color CYAN{0, 255, 255};

constexpr double TOP_HEIGHT = 52, OWN_HEIGHT = 50;
constexpr double LINK_COLUMN = 265;
/// Between the play link and the chat link.
constexpr double LINK_GAP = 20;
/// What a line's words leave before its links.
constexpr double WORDS_GAP = 6;
constexpr double FONT = 9;
constexpr int VISIBLE_LINES = 3;
constexpr std::int64_t POST_PAUSE_SECONDS = 20;

/// Places the pieces of a line one after the other from the left, and shrinks them to end before `width`.
class LineRow {
public:
    explicit LineRow(Node& line) : line(line), pieces(line.add().anchored(Anchor::Left)) {}

    void text(const std::string& words, Color color = Color::WHITE) {
        meet(words);
        place(pieces.add<Label>(words, FONT, color).anchored(Anchor::Left));
    }
    void link(const std::string& words, Color color, std::function<void()> onTap) {
        meet(words);
        place(pieces.add<WordButton>(words, FONT, color, std::move(onTap)).anchored(Anchor::Left));
    }
    void end(double width) {
        pieces.setSize({x, LINE_PITCH_HEIGHT});
        if (x > width) pieces.setScale(width / x);
        pieces.at(0, line.height() / 2);
    }

private:
    static constexpr double LINE_PITCH_HEIGHT = 14;

    /// The pieces join as the words of one text do.
    void meet(const std::string& words) {
        if (spaceBetween(last, words)) x += textWidth(" ", FONT);
        last = words;
    }

    void place(Node& piece) {
        piece.at(x, LINE_PITCH_HEIGHT / 2);
        x += piece.width();
    }

    Node& line;
    Node& pieces;
    double x = 0;
    std::string last;
};

/// The text on either side of a placeholder: what stands before "{0}" is left out.
std::pair<std::string, std::string> splitAtPlaceholders(const std::string& text) {
    const std::size_t first = text.find("{0}");
    const std::size_t second = text.find("{1}");
    if (first == std::string::npos || second == std::string::npos || second < first) return {text, ""};
    return {text.substr(first + 3, second - first - 3), text.substr(second + 3)};
}

void postFight(ReportID report, const std::string& attacker, const std::string& defender) {
    const std::int64_t now = Clock::seconds();
    if (arenaState.lastReportPost && now - *arenaState.lastReportPost <= POST_PAUSE_SECONDS)
        return showTip("action.tip.timeStamp");
    arenaState.lastReportPost = now;
    const Color green = ItemColorList.at(2);
    ChatLayer::sendReport(report, attacker, defender, green, green);
}

std::string bracketed(std::string_view key) {
    return joinWords({"[", commonText(key), "]"});
}

}  // namespace

ArenaReports::ArenaReports() {
    setSize({WIDTH, TOP_HEIGHT + OWN_HEIGHT + 20});
    constexpr Size MARGIN{8, 6};
    addBacking(add()
                   .sized(WIDTH + MARGIN.width, TOP_HEIGHT + MARGIN.height)
                   .anchored(Anchor::Center)
                   .at(WIDTH / 2, height() - TOP_HEIGHT / 2),
               "UI/ui_13_13.png");
    addBacking(add()
                   .sized(WIDTH + MARGIN.width, OWN_HEIGHT + MARGIN.height)
                   .anchored(Anchor::Center)
                   .at(WIDTH / 2, OWN_HEIGHT / 2),
               "UI/ui_13_13.png");
    topList = add<ScrollView>(Size{WIDTH, TOP_HEIGHT}).anchored(Anchor::TopLeft).at(0, height());
    ownList = add<ScrollView>(Size{WIDTH, OWN_HEIGHT}).anchored(Anchor::BottomLeft).at(0, 0);
}

void ArenaReports::show(const ArenaInfo& info) {
    topLines = ownLines = 0;
    for (ScrollView* list : {topList.get(), ownList.get()}) {
        list->content().removeAllChildren();
        list->setContentSize(list->size());
        list->setDraggable(false);
    }
    for (const ArenaFirstReport& report : info.first_report_list) addFirstFight(report);
    for (const ArenaPKReport& report : info.report_list) addOwnFight(report);
    ownList->scrollToStart();
}

Node& ArenaReports::addLine(ScrollView& list, int& lineCount) {
    ++lineCount;
    const double contentHeight = std::max(list.height(), LINE_PITCH * lineCount);
    // The lines stand from the top down, so growing the content moves the earlier ones up with it.
    const double growth = contentHeight - list.content().height();
    for (Node* line : list.content().children()) line->at(line->position() + Point{0, growth});
    list.setContentSize({WIDTH, contentHeight});
    list.setDraggable(lineCount > VISIBLE_LINES);
    return list.content()
        .add()
        .sized(WIDTH, LINE_PITCH)
        .anchored(Anchor::TopLeft)
        .at(0, contentHeight - LINE_PITCH * (lineCount - 1));
}

void ArenaReports::addLinks(Node& line, const ScrollView& list, ReportID report, const std::string& attacker,
                            const std::string& defender) {
    const Handle<const ScrollView> view(list);
    auto& play = line.add<WordButton>(bracketed("castellan.label.lookup"), FONT, CYAN, [view, report] {
        if (view && !view->isMoving()) ArenaLayer::playFight(report);
    });
    play.anchored(Anchor::Left).at(LINK_COLUMN, LINE_PITCH / 2);
    line.add<WordButton>(bracketed("battle.label.sendreport"), FONT, CYAN,
                         [report, attacker, defender] { postFight(report, attacker, defender); })
        .anchored(Anchor::Left)
        .at(LINK_COLUMN + play.width() + LINK_GAP, LINE_PITCH / 2);
}

void ArenaReports::addFirstFight(const ArenaFirstReport& report) {
    Node& line = addLine(*topList, topLines);
    const Handle<const ScrollView> view(*topList);
    const auto nameLink = [view](const std::string& name) {
        return [view, name] {
            if (view && !view->isMoving()) showInfoAction(name).perform();
        };
    };
    const auto [between, after] = splitAtPlaceholders(commonText("battle.label.AernaReportTip"));
    LineRow row(line);
    row.link(report.attack_name, Color::GREEN, nameLink(report.attack_name));
    row.text(between);
    row.link(report.target_name, Color::GREEN, nameLink(report.target_name));
    row.text(after);
    row.end(LINK_COLUMN - WORDS_GAP);
    addLinks(line, *topList, report.report_id, report.attack_name, report.target_name);
}

void ArenaReports::addOwnFight(const ArenaPKReport& report) {
    Node& line = addLine(*ownList, ownLines);
    const Handle<const ScrollView> view(*ownList);
    const OwnFightWords words =
        ownFightWords(report.result, report.is_attack == 1, report.attack_ranking, report.target_ranking);
    const bool playerWon = words.flag == FightFlag::Won;
    const bool isAttack = report.is_attack == 1;

    LineRow row(line);
    const char* flag = playerWon ? (isAttack ? "common.label.win" : "common.label.successed") : "common.label.failed";
    row.text(bracketed(flag), playerWon ? Color::GREEN : Color::RED);
    // The other fighter is always asked of the server, where a name of the top fights that is the player's own opens
    // the player's heroes.
    const auto other = [view, name = report.target_name] {
        if (view && !view->isMoving()) askHeroDetails(name);
    };
    if (isAttack) {
        row.text(commonText("battle.label.AernaReportTip1"));
        row.link(report.target_name, Color::GREEN, other);
    } else {
        row.link(report.target_name, Color::GREEN, other);
        row.text(commonText("battle.label.AernaReportTip2"));
    }
    // The result word ends in the plain comma in either edition ("成功,", "thành công,"), and is written small within
    // the line.
    row.text(commonText(
        "arena.label.outcome",
        uncapitalized(commonText(words.challengeSucceeded ? "common.label.successed" : "common.label.failed"))));
    switch (words.ending) {
        case FightEnding::Up: row.text(joinWords({commonText("battle.label.AernaUp"), words.place, "."})); break;
        case FightEnding::Down: row.text(joinWords({commonText("battle.label.AernaDown"), words.place, "."})); break;
        case FightEnding::Stays: row.text(joinWords({commonText("battle.label.AernaDog"), "."})); break;
    }
    row.end(LINK_COLUMN - WORDS_GAP);
    const std::string& self = g_leadHero.rolename;
    addLinks(line, *ownList, report.report_id, isAttack ? self : report.target_name,
             isAttack ? report.target_name : self);
    if (ownLines > VISIBLE_LINES) ownList->scrollToEnd();
}

}  // namespace ink
