#pragma once

#include <map>
#include <vector>

#include "game/toolkit/Window.h"

namespace ink {

class Button;
class DynamicSprite;
class Label;
class ScrollView;

/// The exchange of book resources for skill books, over the lobby: the resources held, every book with its price,
/// and the exchange of the chosen one, once a recruited hero could learn it. The server checks the resources.
class ExchangedBooksLayer : public ModalScreen {
public:
    static void show();

    ExchangedBooksLayer();

    /// The book chosen, by its place from 1.
    int selected() const { return m_iSelBook; }
    Button& bookCell(int place) const { return *cells.at(place); }
    Button& exchangeButton() const { return *exchange; }
    const Label& resourceLabel(int kind) const { return *m_kResLabel.at(kind); }
    const Label& needLabel(int place, int line) const { return *m_kLabel.at(place).at(line); }
    const ScrollView& grid() const { return *m_pBooksScrollView; }

private:
    void buildResources();
    void buildBooks();
    Handle<Button> createBookBtnSprite(int place, int bookId);
    void booksCallback(int place);
    void exchangeCallback();
    void showExchangeBookResult(int bookId);
    void updateSelSprite();
    void updateResLabel();
    void updateAllLabelColor();

    int m_iSelBook = 1;
    std::map<int, Handle<Label>> m_kResLabel;
    /// By place: the need lines with their kinds, in the order of the cell.
    std::map<int, std::vector<Handle<Label>>> m_kLabel;
    std::map<int, std::vector<std::pair<int, int>>> needs;
    std::map<int, Handle<Button>> cells;
    std::map<int, int> books;
    Handle<ScrollView> m_pBooksScrollView;
    Handle<DynamicSprite> m_pSelSprite;
    Handle<Button> exchange;
};

}  // namespace ink
