#pragma once

#include <map>

#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The panel of what can be pursued beside the main story: the daily and side tasks, the city's and the alliance's.
class SubTaskLayer : public ModalScreen {
public:
    static void show() { openScreen<SubTaskLayer>(); }

    SubTaskLayer();
    void close() override;

protected:
    void onEnter() override;

private:
    enum class Tab { Current, City, Alliance };

    static Tab firstTab();
    void addTab(Tab tab, std::string_view key);
    void placeTabs();
    void openTab(Tab tab);
    void listCurrentTasks();
    void listCityTask();
    void listAllianceTasks();
    void startList(int rows);
    Button& addRow(const std::string& text, Button::Callback onTap, Color color = Color::YELLOW, Size size = {174, 49});
    void addNote(std::string_view key, Button::Callback onTap = {});

    Handle<Node> background, firstClaimable;
    Handle<InkSingleMenu> tabRow;
    std::map<Tab, Handle<Button>> tabs;
    Handle<ScrollView> list;
    Tab shownTab = Tab::Current;
    double nextRowTop = 0;
};

}  // namespace ink
