#pragma once

#include <array>
#include <optional>

#include "game/protocol/protocol_c2s_alliance.h"
#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The alliance member's daily window: the store, the commission and the gangs' ranking on one tab, with the way out
/// of the alliance; the two daily tasks on the other.
class AllianceTaskLayer : public BaseDialog {
public:
    enum class Tab { Material = 1, Tasks = 2 };

    static void show(Tab tab = Tab::Material);

    explicit AllianceTaskLayer(Tab tab = Tab::Material);

    std::optional<Tab> openTab() const { return m_tab; }

private:
    void open(Tab tab);
    void buildMaterial();
    void buildTasks();
    void showMaterial();
    void showTasks();
    void addGangRows(const std::vector<struct AlliGangMaterial>& gangs);
    void quit();

    std::optional<Tab> m_tab;
    std::optional<int> m_exitCount;
    /// The task whose reward was asked for, until its answer.
    std::optional<AllianceTask> m_claimed;
    Handle<Node> content;
    Handle<Node> flag;
    Handle<Label> allianceName, store, points, ratio, contris, prestige;
    Handle<Button> commissionButton, quitButton;
    /// Of the material task and the enemies task.
    std::array<Handle<Label>, 2> descriptions;
    std::array<Handle<Button>, 2> receiveButtons;
    std::array<Handle<Label>, 2> receivedMarks;
    Handle<ScrollView> gangList;
};

}  // namespace ink
