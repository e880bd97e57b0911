/*
 * Shows the cities fought over in a scrolling grid, each with a picture, its name and a button for
 * what the own gang can do there. The tables say which cities there are, and g_cityWarInfo how
 * each one stands; gangWarsChanged rebuilds the grid. actionIn decides what a city offers, and
 * setBtnState turns that into a caption and a tap. A tap on the picture lists the city's holder
 * and attackers instead.
 */
#include "game/screens/gangwars/CastellanInfoLayer.h"

#include <algorithm>
#include <cmath>

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/gangWars.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_s2c_citywar.h"
#include "game/screens/battlefield/CityWarLayer.h"
#include "game/state/GangWarStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/ServerState.h"
#include "game/tables/xml_citywar.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Clock.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

// The query goes out even when the window is already open, in which case show leaves that window
// as it is.
void openCityWar() {
    send(Packet_C2S_CityWarQuery{});
    CastellanInfoLayer::show();
}
const Entrance toCityWar{Destination::CityWar, openCityWar};

constexpr Size PANEL{382, 261.5}, VIEW{360, 230}, PICTURE{80, 62.5}, ACTION{68.5, 27.5}, PLATE{80, 18};
constexpr int COLUMNS = 3;
constexpr double COLUMN_PITCH = 136;

const Color TITLE_COLOR{253, 203, 53}, PLAIN_COLOR{255, 255, 204}, OWN_COLOR{0, 255, 0}, OTHER_COLOR{51, 204, 255},
    FIGHTING_COLOR{255, 0, 0}, SELF_COLOR{255, 255, 0};

const ListedScreen<CastellanInfoLayer> listed{openCityWar};

// Null both when no war information is there and when the city is not listed; the callers read
// either as a city that no gang holds or attacks.
const CityWarListOfCity* recordOf(int cityId) {
    return g_cityWarInfo ? g_cityWarInfo->findCity(cityId) : nullptr;
}

bool mayApply() {
    return g_leadHero.gang_position == GANG_POSITION_CHAIRMAN ||
           g_leadHero.gang_position == GANG_POSITION_VICE_CHAIRMAN;
}

// An attacker that has merely applied does not count yet, so its target is still shown as held to
// the gang that holds it.
bool isUnderWay(CampState state) {
    return state == CampState::Ready || state == CampState::Fighting;
}

/// What a city's button does for the own gang.
enum class CityAction { Apply, Fight, Held, Applied, Nothing };

// Holding the city is looked at before attacking it. The holder can fight as soon as one attacker
// is ready or fighting; a gang that is not among the attackers may still apply, whatever the
// others are doing.
CityAction actionIn(int cityId) {
    const CityWarListOfCity* city = recordOf(cityId);
    if (!city) return CityAction::Apply;
    if (isOwnGang(city->camp.gang_id)) {
        const bool attacked =
            std::ranges::any_of(city->camps, [](const CityAttacker& camp) { return isUnderWay(camp.state); });
        return attacked ? CityAction::Fight : CityAction::Held;
    }
    const auto own =
        std::ranges::find_if(city->camps, [](const CityAttacker& camp) { return isOwnGang(camp.camp.gang_id); });
    if (own == city->camps.end()) return CityAction::Apply;
    if (own->state == CampState::Applied) return CityAction::Applied;
    return isUnderWay(own->state) ? CityAction::Fight : CityAction::Nothing;
}

}  // namespace

void CastellanInfoLayer::show() {
    if (findOpen<CastellanInfoLayer>()) return;
    openScreen<CastellanInfoLayer>();
}

CastellanInfoLayer::CastellanInfoLayer() : Dialog(PANEL, "UI/ui_13_191.png") {
    setTag(CITY_WAR_INFO_LAYER_TAG);
    setTitlePicture("UI/391.png");
    list = panel().add<ScrollView>(VIEW).anchored(Anchor::BottomLeft).at((PANEL.width - VIEW.width) / 2, 8);
    gangWarsChanged.connect(*this, [this] { updateCityList(); });
    // Draws what is known already, without waiting for the next change.
    updateCityList();
}

void CastellanInfoLayer::updateCityList() {
    Node& content = list->content();
    content.removeAllChildren();
    actions.clear();
    const int cities = g_citywarXml->citys.size();
    // Rounds up, so that a last row that is not full counts too: 7 cities give (7 + 2) / 3 = 3
    // rows.
    const int rows = (cities + COLUMNS - 1) / COLUMNS;
    // The pitch grows with the number of rows: 119 for one, 124 for two, 129 for three.
    const double rowPitch = 119 + 5.0 * std::max(rows - 1, 0);
    list->setContentSize({VIEW.width, std::max(rows * rowPitch, VIEW.height)});
    // A single row of cities fits the view: it stays put under a drag instead of springing back.
    list->setDraggable(rows * rowPitch > VIEW.height);
    // Heights count from the bottom, so the rows are laid downwards from here. Two rows make 2 *
    // 124 = 248 and begin at 248 and 124; a single row begins at the view's own height, 230, and
    // so at its top.
    const double top = std::max(rows * rowPitch, VIEW.height);
    int at = 0;
    for (const auto& [cityId, city] : g_citywarXml->citys) {
        // The column runs from -1 to 1 around the middle, which gives 44, 180 and 316.
        const double x = VIEW.width / 2 + (at % COLUMNS - 1) * COLUMN_PITCH;
        const int row = at / COLUMNS;
        const double y = top - row * rowPitch;
        addCity(content.add().sized(PICTURE.width, rowPitch).anchored(Anchor::Top).at(x, y), cityId);
        ++at;
    }
    list->scrollToStart();
}

// Lays the cell out from its top downwards, each part placed from the one above it. In a cell 119
// high the picture is centred at 83.75, the plate at 42.5 and the button at 17.75, which leaves 4
// below the button.
void CastellanInfoLayer::addCity(Node& cell, int cityId) {
    const double height = cell.size().height;
    const Point picture{PICTURE.width / 2, height - 4 - PICTURE.height / 2};
    cell.add<DynamicSprite>("UI/ui_4_192.png").sized(PICTURE).at(picture);
    // A city without a scene entry keeps its bare frame, and its picture can still be tapped.
    if (const SceneConfig* scene = g_sceneConfig.find(WarCityConfig::MAP_ID_BASE + cityId)) {
        cell.add<DynamicSprite>("Map/" + scene->iconid + ".jpg")
            .sized(PICTURE.width - 4, PICTURE.height - 4)
            .at(picture);
    }
    cell.add<Button>(PICTURE, [cityId] { showCityInfo(cityId); }).at(picture);
    const Point plate{PICTURE.width / 2, picture.y - PICTURE.height / 2 - PLATE.height / 2 - 1};
    cell.add<DynamicScale9Sprite>("UI/ui_13_6.png", PLATE).at(plate);
    cell.add<Label>(warCityName(cityId), 12, TEXT_HEADING).at(plate).fitted(PLATE.width - 10);
    // Made without a caption or an action; setBtnState supplies both.
    auto& action = cell.add<TextButton>(
                           buttonTrio("UI/ui_7_19"), "", [] {}, ACTION)
                       .at(PICTURE.width / 2, plate.y - PLATE.height / 2 - ACTION.height / 2 - 2);
    actions[cityId] = action;
    setBtnState(action, cityId);
}

void CastellanInfoLayer::setBtnState(Button& button, int cityId) {
    // Caption, state and tap are set together, so nothing of what the button did before is left
    // behind.
    const auto set = [&](const char* key, bool enabled, Button::Callback onTap) {
        button.captioned(key ? commonText(key) : std::string(), 10);
        button.setEnabled(enabled);
        button.setOnTap(std::move(onTap));
    };
    switch (actionIn(cityId)) {
        // Everyone sees the button, but only the chairman and the vice chairman can tap it.
        case CityAction::Apply: return set("citywar.btn.apply", mayApply(), [this, cityId] { signupCallback(cityId); });
        case CityAction::Fight: return set("citywar.btn.fight", true, [this, cityId] { fightCallback(cityId); });
        case CityAction::Held: return set("citywar.btn.capture", false, {});
        case CityAction::Applied: return set("citywar.btn.hasApply", false, {});
        case CityAction::Nothing: return set(nullptr, true, {});
    }
}

void CastellanInfoLayer::signupCallback(int cityId) {
    // A gang applies for one city at a time, and 0 stands for no application. Without war
    // information this check and the next are passed over and the request goes ahead.
    if (g_cityWarInfo && g_cityWarInfo->apply_cityId != 0) {
        return showTip("citywar.label.hasApplyOther", warCityName(g_cityWarInfo->apply_cityId));
    }
    if (g_cityWarInfo) {
        // A gang that already holds a city may not apply for another; the tip names the one it
        // holds.
        const auto held = std::ranges::find_if(
            g_cityWarInfo->city_info, [](const CityWarListOfCity& city) { return isOwnGang(city.camp.gang_id); });
        if (held != g_cityWarInfo->city_info.end())
            return showTip("citywar.label.hasCaptureOther", warCityName(held->cityID));
    }
    // Taken before sending, with this window as the asker; if begin refuses, no request goes out.
    if (!cityWarApplications.begin(Asker(*this))) return;
    sendAndWait<Packet_S2C_CityWarApplyResult>(Packet_C2S_CityWarApply{cityId});
}

void CastellanInfoLayer::fightCallback(int cityId) {
    CityWarLayer::loadCityWar(cityId);
}

void CastellanInfoLayer::showCityInfo(int cityId) {
    const std::string name = warCityName(cityId);
    const CityWarListOfCity* city = recordOf(cityId);
    std::vector<TextRun> lines{{commonText("citywar.label.warName", name), TITLE_COLOR}};
    // A gang id of 0 means that no gang holds the city, which is told in the same way as a city
    // without a record.
    const bool armyHolds = !city || city->camp.gang_id == 0;
    lines.push_back(
        {armyHolds ? commonText("citywar.label.army", name) : commonText("citywar.label.captureGang", city->camp.name),
         PLAIN_COLOR});
    lines.push_back({commonText("citywar.label.applyCount", city ? city->apply_count : 0), PLAIN_COLOR});
    // The closing line on the own gang starts out as taking no part. The loop replaces it with the
    // wait for an attack to come, and it is dropped once the gang is fighting here or holds the
    // city.
    std::optional<std::string> own = commonText("citywar.label.selfGangNo", name);
    if (city) {
        // Read once, so that all the waits are measured from the same moment.
        const std::int64_t now = serverNow();
        for (const CityAttacker& camp : city->camps) {
            const bool ours = isOwnGang(camp.camp.gang_id);
            if (camp.state == CampState::Applied || camp.state == CampState::Ready) {
                // An attack due today is told by its hour, a later one by the number of days left.
                const WarWait wait = panelWait(camp.start_time, now);
                // The hour stands a blank apart from the word before it; the alphabet's texts keep their own blank.
                const std::string clock = (writesWordsApart() ? "" : " ") + warStartClock(camp.start_time);
                lines.push_back({wait.today ? commonText("citywar.label.attackWaitTime", camp.camp.name, clock)
                                            : commonText("citywar.label.attackWaitDay", camp.camp.name, wait.days),
                                 ours ? OWN_COLOR : OTHER_COLOR});
                if (ours) {
                    own = wait.today ? commonText("citywar.label.selfGangWaitTime", clock, name)
                                     : commonText("citywar.label.selfGangWaitDay", wait.days, name);
                }
            } else if (camp.state == CampState::Fighting) {
                lines.push_back({commonText("citywar.label.attackStart", camp.camp.name), FIGHTING_COLOR});
                if (ours) own.reset();
            }
        }
        if (isOwnGang(city->camp.gang_id)) own.reset();
    }
    if (own) lines.push_back({*own, SELF_COLOR});
    TipLayer::showMsgListTip(lines, {.fontSize = 12}).anchored(Anchor::Center).at(SCREEN_CENTER);
}

}  // namespace ink
