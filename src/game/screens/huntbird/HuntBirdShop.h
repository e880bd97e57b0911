#pragma once

#include <map>

#include "game/state/HuntBirdStore.h"
#include "platform/engine/Node.h"

namespace ink {

class Button;
class CountField;
class Label;
class Pager;
struct HuntShopGood;

/// The shop tab: the two stones buy the event's goods, six a page, each within what the server still allows of it.
class HuntBirdShop : public Node {
public:
    HuntBirdShop();

    int page() const { return currentPage; }
    int pageCount() const;
    void showPage(int page);
    /// The controls of a good of the page shown, by its place in the shop from 1.
    CountField& countBox(int good) const { return *m_kEditBox.at(good); }
    Button& exchangeButton(int good) const { return *exchangeButtonTable.at(good); }
    const Label& leftLabel(int good) const { return *itemLeftNumLabelTable.at(good); }

private:
    void createGoodsIcon(int index, Point place);
    void buyCallbackFun(int index);
    /// Goes ahead if the stones counted at the tap pay for it.
    void exchange(int index, int count, int stone1, int stone2);
    void showLeft(int index);

    Handle<Node> cells;
    Handle<Pager> pager;
    int currentPage = 1;
    std::map<int, Handle<CountField>> m_kEditBox;
    std::map<int, Handle<Label>> itemLeftNumLabelTable;
    std::map<int, Handle<Button>> exchangeButtonTable;
};

/// What the stock still allows of a good: 0 for one that it does not list.
int huntGoodsLeft(const HuntShopGood& good);

}  // namespace ink
