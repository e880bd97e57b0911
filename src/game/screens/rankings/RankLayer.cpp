#include "game/screens/rankings/RankLayer.h"

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/state/RankStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_heroRun.h"
#include "game/tables/xml_rank.h"
#include "game/toolkit/NameButton.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

/// The boards, each its server rank type plus one.
enum BoardTag : int { TAG_LEVEL = 1, TAG_FIGHT, TAG_WEALTH, TAG_EVILVAL, TAG_ARENA, TAG_TOWER };

constexpr RankKind kindOf(BoardTag tag) {
    return static_cast<RankKind>(tag - 1);
}

/// A tab: its title and the board that it asks for.
struct Board {
    const char* title;
    BoardTag board;
    RankKind kind() const { return kindOf(board); }
};

/// The fourth tab stands for the tower, not for the evil value that its place would give.
constexpr std::array<Board, 5> TABS{{
    {"common.label.level", TAG_LEVEL},
    {"common.label.fight", TAG_FIGHT},
    {"rank.label.wealth", TAG_WEALTH},
    {"rank.label.tower", TAG_TOWER},
    {"rank.label.arena", TAG_ARENA},
}};

/// The own ranks, top to bottom. The evil value has a board on the server and no row here.
constexpr std::array OWN_ROWS{kindOf(TAG_LEVEL), kindOf(TAG_FIGHT), kindOf(TAG_ARENA), kindOf(TAG_WEALTH),
                              kindOf(TAG_TOWER)};
static_assert(kindOf(TAG_EVILVAL) == RankKind::EvilValue && kindOf(TAG_TOWER) == RankKind::Tower);

constexpr Size VIEW{282, 203};
constexpr Size ROW{281.5, 33.5};
constexpr double OWN_PITCH = 28.5;
constexpr std::size_t ROWS_IN_VIEW = 6;
constexpr double LIST_X = 318;
constexpr double RANK_X = 22, VALUE_X = 84, NAME_X = 140, TREND_X = 258;
constexpr double NAME_WIDTH = 87;

std::string titleOf(RankKind kind) {
    for (const Board& board : TABS) {
        if (board.kind() == kind) return commonText(board.title);
    }
    return {};
}

std::string trendPicture(std::int8_t state) {
    return fmt::format("UI/ui_4_130_{}.png", std::clamp<int>(state, 0, 2) + 1);
}

std::vector<std::string> tabNames() {
    std::vector<std::string> names;
    names.reserve(TABS.size());
    for (const Board& board : TABS) names.push_back(commonText(board.title));
    return names;
}

std::string replaceLineBreaks(std::string text) {
    for (std::size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at))
        text.replace(at, 4, "\n");
    return text;
}

}  // namespace

void RankLayer::show() {
    openScreen<RankLayer>();
}

RankLayer::RankLayer() : BaseDialog("UI/246.png", tabNames(), [this](int tab) { selectBoard(tab); }) {
    setTag(RANK_LAYER_TAG);
    buildPlayerPanel();
    buildListPanel();
    ownRanksChanged.connect(*this, [this] { updateSelfRank(rankState.ownRanks); });
    // A page asked for by a dialog closed since, after its wait ran out, is not this one's.
    rankPageChanged.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this)) updateList(*rankState.page);
    });

    send(Packet_C2S_RankQuerySelfRank{});
    selectTab(m_iCurType);
    getNewPageList();
}

RankKind RankLayer::currentBoard() const {
    return TABS.at(static_cast<std::size_t>(m_iCurType - 1)).kind();
}

void RankLayer::buildPlayerPanel() {
    auto& left = panel().add<DynamicScale9Sprite>("UI/ui_13_354.png", Size{140, 258}).at(80, 138);
    left.add<DynamicSprite>("UI/ui_4_20.png", Size{46, 46}).at(36, 226);
    left.add<DynamicSprite>(fmt::format("HeroHeads/{}.png", roleHeadPicture(g_leadHero.hero_id)), Size{40, 40})
        .at(36, 226);
    left.add<Label>(g_leadHero.rolename, 10, Color::WHITE).anchored(Anchor::Left).fitted(74).at(64, 234);
    // A colon and a blank after the caption, in both editions.
    left.add<Label>(joinWords({commonText("common.label.level"), ": ", g_leadHero.level}), 9, Color::GREEN)
        .anchored(Anchor::Left)
        .fitted(74)
        .at(64, 216);
    double y = 176;
    for (const RankKind kind : OWN_ROWS) {
        left.add<Label>(titleOf(kind), 9, TEXT_HEADING).anchored(Anchor::Left).fitted(58).at(10, y);
        OwnRank& row = ownRanks[kind];
        row.rank = left.add<Label>("", 10, Color::YELLOW).anchored(Anchor::Left).at(70, y).fitted(50);
        row.trend = left.add().sized(14, 14).anchored(Anchor::Center).at(126, y);
        y -= OWN_PITCH;
    }
}

void RankLayer::buildListPanel() {
    const double top = contentTop() - 4;
    const auto head = [this, top](const std::string& text, double x) -> Label& {
        return panel().add<Label>(text, 10, TEXT_HEADING).at(LIST_X - VIEW.width / 2 + x, top - 8).fitted(56);
    };
    head(commonText("rank.label.ranking"), RANK_X);
    valueTitle = head(commonText(TABS[0].title), VALUE_X);
    head(commonText("rank.label.name"), NAME_X + 40);
    head(commonText("rank.label.trend"), TREND_X);
    view = panel().add<ScrollView>(VIEW).anchored(Anchor::Top).at(LIST_X, top - 18);

    const double bottom = top - 18 - VIEW.height - 16;
    panel()
        .add<PictureButton>(buttonPair("UI/pager_previous"), Size{20, 20}, [this] { turnPage(-1); })
        .at(LIST_X - 90, bottom);
    pageLabel = panel().add<Label>("0/0", 10).at(LIST_X - 50, bottom);
    panel()
        .add<PictureButton>(buttonPair("UI/pager_next"), Size{20, 20}, [this] { turnPage(1); })
        .at(LIST_X - 10, bottom);
    panel()
        .add<TextButton>(
            g_rank->label, [] { openScreen<RankRuleLayer>(); }, Size{80, 22})
        .at(LIST_X + 90, bottom);
}

void RankLayer::selectBoard(int tab) {
    // The shown board's tab stands disabled: tapping it neither asks again nor goes back to the first page.
    if (tab < 1 || tab > static_cast<int>(TABS.size()) || tab == m_iCurType) return;
    m_iCurType = tab;
    valueTitle->setText(commonText(TABS.at(static_cast<std::size_t>(tab - 1)).title));
    m_iCurPage = m_iTotalPage = 1;
    getNewPageList();
}

void RankLayer::getNewPageList() {
    rankState.pageAsked.queue({currentBoard(), Asker(*this)});
    sendAndWait<Packet_S2C_RankQueryRankResult>(Packet_C2S_RankQueryRank{.cType = currentBoard(), .iPage = m_iCurPage});
}

void RankLayer::turnPage(int step) {
    if (step < 0 && m_iCurPage <= 1) return;
    if (step > 0 && m_iTotalPage <= m_iCurPage) return;
    m_iCurPage += step;
    getNewPageList();
}

void RankLayer::updateSelfRank(const std::vector<SelfRank>& ranks) {
    // Each rank goes to the row of its own board, found by its type: the evil value, the fourth board of the server's
    // list, has no row and is left out as such, and a list that lacks it or comes in another order loses no rank.
    for (const SelfRank& own : ranks) {
        const auto row = ownRanks.find(own.type);
        if (row == ownRanks.end()) continue;
        row->second.rank->setText(std::to_string(own.rank));
        row->second.trend->removeAllChildren();
        row->second.trend->add<DynamicSprite>(trendPicture(own.state), Size{14, 14}).at(7, 7);
    }
}

void RankLayer::updateList(const Packet_S2C_RankQueryRankResult& page) {
    // A page of another board answers a tab left since, after its wait ran out: it would stand under this one's title.
    if (page.cRankType != currentBoard()) return;
    view->content().removeAllChildren();
    pageLabel->setText(fmt::format("{}/{}", page.iPageNo, page.iPageTotal));
    m_iCurPage = page.iPageNo;
    m_iTotalPage = page.iPageTotal;
    const double height = std::max(VIEW.height, ROW.height * static_cast<double>(page.rows.size()));
    view->setContentSize({VIEW.width, height});
    view->setDraggable(page.rows.size() > ROWS_IN_VIEW);
    for (std::size_t index = 0; index < page.rows.size(); ++index)
        addRow(page.rows[index], page.cRankType, static_cast<int>(index), height);
    view->scrollToStart();
}

void RankLayer::addRow(const RankRow& row, RankKind board, int index, double top) {
    const char* background = index % 2 == 0 ? "UI/ui_13_297_1.png" : "UI/ui_13_297_2.png";
    auto& line = view->content()
                     .add<DynamicScale9Sprite>(background, ROW)
                     .anchored(Anchor::Top)
                     .at(VIEW.width / 2, top - ROW.height * index);
    // The tower counts its floors from 0; the board shows them from 1.
    const std::int64_t value = board == RankKind::Tower ? saturatingAdd64(row.lValue, 1) : row.lValue;
    line.add<Label>(std::to_string(row.iRank), 10, Color::WHITE).fitted(50).at(RANK_X, ROW.height / 2);
    line.add<Label>(std::to_string(value), 10, Color::GREEN).fitted(70).at(VALUE_X, ROW.height / 2);
    // The round stands on its disc after the name, and the whole width of the column takes the tap, however short
    // the name.
    auto& name = line.add<NameButton>(
        row.sName, row.iInnerLvl, row.inner_round, NAME_WIDTH,
        [this, name = row.sName] {
            if (!view->isMoving()) showInfoAction(name).perform();
        },
        10, ROUND_DISC);
    name.setSize({NAME_WIDTH, name.height()});
    name.at(NAME_X, ROW.height / 2);
    line.add<DynamicSprite>(trendPicture(row.cState), Size{14, 14}).at(TREND_X, ROW.height / 2);
}

RankRuleLayer::RankRuleLayer() : Dialog({348, 190}, "UI/ui_13_51.png") {
    setTitle(g_rank->label);
    panel()
        .add<Label>(replaceLineBreaks(g_rank->text), 10)
        .boxed({320, 109}, Align::Left, VerticalAlign::Top)
        .at(174, 100);
    panel().add<TextButton>(commonText("common.label.close"), [this] { removeFromParent(); }).at(174, 24);
}

const ListedScreen<RankLayer> listed;
const Entrance toRankings{Destination::Rankings, RankLayer::show};
const UnlistedScreen<RankRuleLayer> unlistedRules{"opens from the leaderboards", [] { openScreen<RankRuleLayer>(); }};

}  // namespace ink
