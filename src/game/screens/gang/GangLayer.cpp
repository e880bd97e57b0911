#include "game/screens/gang/GangLayer.h"

#include <algorithm>
#include <vector>

#include "game/entry/Navigation.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/GangMembers.h"
#include "game/state/Progress.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

const MenuScreen opensGang{MenuSlot::Gang, [] { GangLayer::show(); }};

constexpr GangTab ALL_TABS[] = {GangTab::TAG_JIANGHU, GangTab::TAG_XINXI, GangTab::TAG_CHENGYUAN, GangTab::TAG_KEJI};

bool hasGang() {
    return g_leadHero.iGangId != 0;
}

std::vector<std::string> tabNames() {
    if (!hasGang()) return {commonText("gang.label.brotherhood")};
    return {commonText("gang.label.brotherhood"), commonText("gang.label.information"), commonText("gang.label.member"),
            commonText("gang.label.technology")};
}

/// Where the player is as the window closes for a reload: the scene, and each screen open on it.
std::vector<Asker> whereThePlayerIs() {
    Scene& scene = runningScene();
    std::vector<Asker> places{Asker(scene)};
    for (Node* screen : scene.children()) {
        if (screen->isModal()) places.emplace_back(*screen);
    }
    return places;
}

/// Whether the player is still where the reload began: in that scene, with nothing opened over it since.
bool stillWhereTheReloadBegan() {
    const std::vector<Asker>& places = g_kGangInfo.reopensAmong;
    if (places.empty() || !places.front().stillOn(runningScene())) return false;
    const Node& top = screenOnTop();
    return std::ranges::any_of(places, [&top](const Asker& place) { return place.stillOn(top); });
}

/// A player who has lost his gang walks from its maps to the city, by the world map.
void leaveGangMaps() {
    if (g_leadHero.iGangId != 0) return;
    if (g_leadHero.map_id != GANG_CITY_MAP && g_leadHero.map_id != GANG_STATION_MAP) return;
    initAutoFindWay();
    g_autoFindWayInfo.isAutoFindCity = true;
    g_autoFindWayInfo.desCityID = CITY_AFTER_GANG;
    WorldMapLayer::loadWorldMap();
}

// A change of the role's gang reloads the gang state, and a reload that was asked to come back on a tab opens the
// window once the new list's first page is in. A founding, leave or disbanding whose answer comes once the player gave
// up waiting and closed the window that asked is booked alone: no window, alliance choice or walk opens over where he
// went. A gang window that he has opened again since is redrawn for his new membership, on its own tab.
[[maybe_unused]] const bool followsTheGang = [] {
    leadGangChanged.connect(Owner::forever(), [](GangTab tab, const std::optional<Asker>& askedBy) {
        // Judged once, before the window that asked closes for the reload.
        if (askedBy && !isStillOpen(*askedBy)) {
            return findOpen<GangLayer>() ? GangLayer::reshowGangLayer() : reloadGangState(GangTab::None);
        }
        GangLayer::reshowGangLayer(tab);
        leaveGangMaps();
    });
    gangChanged.connect(Owner::forever(), [](const GangChange& change) {
        const GangTab tab = g_kGangInfo.bShowLayer;
        if (change.kind != GangChange::Kind::Page || tab == GangTab::None || findOpen<GangLayer>()) return;
        // A list that comes once the player has gone on elsewhere opens nothing there.
        if (!stillWhereTheReloadBegan()) {
            g_kGangInfo.bShowLayer = GangTab::None;
            return;
        }
        GangLayer::show(tab);
    });
    return true;
}();

}  // namespace

const ListedScreen<GangLayer> listed;

void GangLayer::show(GangTab tab) {
    g_kGangInfo.bShowLayer = GangTab::None;
    if (!hasGang()) {
        tab = GangTab::TAG_JIANGHU;
    } else if (tab == GangTab::None) {
        tab = GangTab::TAG_XINXI;
    }
    openScreen<GangLayer>(tab);
}

void GangLayer::reshowGangLayer(GangTab reopenOn) {
    GangTab remembered = GangTab::None;
    if (auto* open = findOpen<GangLayer>()) {
        remembered = reopenOn != GangTab::None ? reopenOn : open->currentTab();
        open->removeFromParent();
    } else if (g_leadHero.alliance_id == 0 && functionIsOpen(GameFunction::League) && !hasGang()) {
        goTo(Destination::AllianceChoice);
    }
    reloadGangState(remembered);
    if (remembered != GangTab::None) g_kGangInfo.reopensAmong = whereThePlayerIs();
}

GangLayer::GangLayer(GangTab first)
    : BaseDialog("UI/033.png", tabNames(),
                 [this](int tab) {
                     // The shown tab stands disabled: tapping it builds nothing anew.
                     if (ALL_TABS[tab - 1] != m_iType) showTab(ALL_TABS[tab - 1]);
                 }),
      m_iType(first) {
    setTag(GANG_LAYER_TAG);
    content = panel().add();
    gangChanged.connect(*this, [](const GangChange& change) {
        // The member list that arrives while the window is open gives the own gang its count, before any tab draws it.
        if (change.kind == GangChange::Kind::Members) {
            if (GangRecord* own = ownGang(); own && AllGangMembers) {
                own->iMemCount = static_cast<int>(AllGangMembers->size());
            }
        }
        // The chairmanship that changes hands changes what every tab offers.
        if (change.kind == GangChange::Kind::Chairman) reshowGangLayer();
    });
    showTab(first);
}

void GangLayer::showTab(GangTab tab) {
    m_iType = tab;
    selectTab(static_cast<int>(tab));
    content->removeAllChildren();
    const GangPageBuilder build = findGangPageBuilder(tab);
    // Every tab has its page; one without is a fault of the caller that named it.
    if (!build) return logError("the gang window has no page for tab {}", static_cast<int>(tab));
    content->addChild(build());
}

void GangLayer::onExit() {
    BaseDialog::onExit();
    if (GangRecord* own = ownGang()) {
        own->kApplyInfos.clear();
        own->kContrisInfos.clear();
    }
}

}  // namespace ink
