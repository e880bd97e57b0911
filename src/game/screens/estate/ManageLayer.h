#pragma once

#include <map>
#include <optional>

#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/toolkit/Window.h"

namespace ink {

struct BoothGoodsConfig;
class ScrollView;
class TabRow;

/// The estate's management: the saved money drawn, odd jobs done for a post held, and the booths. In a visited
/// estate it shows the booths alone, one of which the player sets up there.
class ManageLayer : public Dialog {
public:
    enum class Tab { Income = 1, OddJobs = 2, Booths = 3 };

    /// With a visit's record, it sets up booths in that estate.
    static void show(Tab tab, std::optional<Packet_S2C_VisitResult> visit = std::nullopt);

    ManageLayer(Tab tab, std::optional<Packet_S2C_VisitResult> visit);

protected:
    void onEnter() override;

private:
    void updateUI();
    void showIncome();
    void showOddJobs();
    void showBooths();
    void addBoothType(const BoothGoodsConfig& goods, double x);
    void mark(const BoothGoodsConfig& goods);
    /// Marks the type and tells what it costs and earns.
    void choose(const BoothGoodsConfig& goods);
    void askSetUp();
    void drawIncome();

    Tab tab;
    std::optional<Packet_S2C_VisitResult> visit;
    int chosenBooth = 1;
    /// This opening's record has arrived: the draw and the odd jobs wait for it.
    bool hasRecord = false;
    Handle<TabRow> tabs;
    Handle<Node> content;
    Handle<ScrollView> boothList;
    Handle<Node> selection;
    std::map<int, Handle<Node>> boothButtons;
    Handle<Button> setUpButton, oddJobButton;
};

}  // namespace ink
