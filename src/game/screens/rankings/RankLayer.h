#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/protocol/protocol_s2c_login.h"
#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The five leaderboards, a page at a time, with the player's own rank and trend on each.
class RankLayer : public BaseDialog {
public:
    static void show();

    RankLayer();

    /// The board of the current tab.
    RankKind currentBoard() const;
    ScrollView& list() const { return *view; }

    void updateSelfRank(const std::vector<SelfRank>& ranks);
    void updateList(const Packet_S2C_RankQueryRankResult& page);

private:
    void buildPlayerPanel();
    void buildListPanel();
    void selectBoard(int tab);
    void getNewPageList();
    void turnPage(int step);
    void addRow(const RankRow& row, RankKind board, int index, double top);

    int m_iCurType = 1;
    int m_iCurPage = 1, m_iTotalPage = 1;
    struct OwnRank {
        Handle<Label> rank;
        Handle<Node> trend;
    };
    std::map<RankKind, OwnRank> ownRanks;
    Handle<Label> valueTitle, pageLabel;
    Handle<ScrollView> view;
};

/// The rules of the leaderboards.
class RankRuleLayer : public Dialog {
public:
    RankRuleLayer();
};

}  // namespace ink
