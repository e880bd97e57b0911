#include "game/screens/bookhouse/BookshouseLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/bookHouse.h"
#include "game/screens/bookhouse/AutoDiveBookshouseLayer.h"
#include "game/screens/bookhouse/DiveBookshouseLayer.h"
#include "game/screens/bookhouse/ExchangedBooksLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/xinfa/XinfaLayer.h"
#include "game/state/BookHouseStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "game/tables/xml_vip.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Strings.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

const MenuScreen opensBookHouse{MenuSlot::BookHouse, BookshouseLayer::show};

const DriftRefusal refused{isLayerExit<BookshouseLayer>, "xinfa.label.leaveCangjingge"};

constexpr double SCENE_FADE = 0.5;
constexpr Size HOUSE{154, 47};
constexpr double HOUSE_GAP = 5;
constexpr int HOUSES_SHOWN = 5;
constexpr Size LIST_VIEW{HOUSE.width, HOUSES_SHOWN* HOUSE.height + (HOUSES_SHOWN - 1) * HOUSE_GAP};
constexpr Point LIST_AT{100, 296};
constexpr double RIGHT_X = 372;
constexpr Size BIG_BUTTON{110, 34};
constexpr Size ROUND_BUTTON{43.5, 44.5};
constexpr Color LIGHT_YELLOW{255, 240, 170};
constexpr Color YELLOW_GREEN{200, 230, 80};
constexpr Color CYAN{0, 255, 255};
constexpr double TIP_WIDTH = 128;
constexpr double TIP_FONT = 12;
/// The animations of the lots that a dive's result draws.
constexpr int LOT_ANIMATIONS = 6;
constexpr std::string_view PLIST = ".plist";

const char* const OPEN_FACE = "UI/ui_7_79_1.png";
const char* const SELECTED_FACE = "UI/ui_7_79_2.png";
const char* const LOCKED_FACE = "UI/ui_7_79_3.png";

bool isOpen(const BookHouseFloor& house) {
    return house.role_level <= g_leadHero.level;
}

std::string music(const std::string& name) {
    return "Sound/" + name + ".mp3";
}

// The answer to the lobby's own entry check opens the dive over it; a refusal changes nothing. An answer that comes
// after the busy time-out has used its dive in the store and opens nothing: not over the lobby the player stayed on
// once he gave up waiting, nor over one opened since, which asked nothing.
const Owner entryAnswers;
const bool entryAnswered = [] {
    bookHouseEntryChecked.connect(entryAnswers, [](const BookHouseEntryCheck& checked, bool allowed) {
        const BookshouseLayer* lobby = findOpen<BookshouseLayer>();
        if (allowed && lobby && checked.asker.stillWaitsOn(*lobby)) DiveBookshouseLayer::create(checked.house);
    });
    return true;
}();

}  // namespace

void BookshouseLayer::show() {
    runAppScene([](Scene& scene) { scene.add<BookshouseLayer>(); }, SCENE_FADE);
}

bool BookshouseLayer::isHasKey() {
    if (getCurrentItemCount(g_bookshouse->keyModelID) > 0 || g_pBookshouseInfo.iFreeKeys > 0) return true;
    showTip("bookshouse.label.noKey");
    return false;
}

int BookshouseLayer::getKeyNum() {
    return getCurrentItemCount(g_bookshouse->keyModelID) + std::max(g_pBookshouseInfo.iFreeKeys, 0);
}

bool BookshouseLayer::isAutoDive(int houseId) {
    if (vipPrivilegeAt(g_leadHero.vip_level, VipPrivilege::BookHouseAutoDive) == 0) return false;
    return g_pBookshouseInfo.hasCleared(houseId);
}

BookshouseLayer::BookshouseLayer() {
    setTag(BOOKHOUSE_LAYER_TAG);
    initBackgroungLayer(*this, "Map/" + g_bookshouse->entry_background + ".jpg");
    initLeftInfo();
    initRightInfo();

    const auto round = [this](const ButtonArt& art, double x, Button::Callback tap) {
        add<PictureButton>(art, ROUND_BUTTON, std::move(tap)).at(x, 26);
    };
    round({"UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"}, 190, [] { BaseLayer::show(Page::GeneralInfo); });
    round(buttonPair("UI/ui_4_45"), 240, [] { BaseLayer::showInnerForce(); });
    round(buttonPair("UI/ui_4_47"), 290, [] { XinfaLayer::addToRunningLayer(); });
    add<PictureButton>(buttonPair("UI/ui_7_56"), Size{42, 42}, [this] { close(); }).at(455, 24);

    bookHouseChanged.connect(*this, [this] {
        refreshKeys();
        autoDive->setEnabled(isAutoDive(bookHouseChoices.l_iFloorId));
    });
    selectHouse(bookHouseChoices.l_iFloorId);
}

void BookshouseLayer::onEnter() {
    ModalScreen::onEnter();
    if (std::exchange(entered, true)) return;
    playBackgroundMusic(music(g_bookshouse->sound));
    send(Packet_c2s_BooksHouse_EnterNtf{});
    if (bookHouseRequests.hangupConfig.begin(true)) {
        sendAndWait<Packet_s2c_BooksHouse_HangupConfigRes>(Packet_c2s_BooksHouse_HangupConfigGet{});
    }
}

void BookshouseLayer::onExit() {
    // The frames that the dives read from the download cache are read again by the next visit that wants them; the
    // textures go with the pictures that no screen shows any longer.
    for (const auto& [file, framesGo] : resList) {
        if (framesGo && isInCache(file)) assets().forget(file.substr(0, file.size() - PLIST.size()));
    }
    ModalScreen::onExit();
}

void BookshouseLayer::close() {
    send(Packet_c2s_BooksHouse_ExitNtf{});
    playBackgroundMusic("");
    GameInit::gameStart();
}

void BookshouseLayer::initLeftInfo() {
    const int count = static_cast<int>(g_bookshouse->kHouses.size());
    const double height = std::max(LIST_VIEW.height, count * HOUSE.height + (count - 1) * HOUSE_GAP);
    list = add<ScrollView>(LIST_VIEW).anchored(Anchor::Top).at(LIST_AT);
    list->setContentSize({LIST_VIEW.width, height});
    int highestOpen = 1;
    for (const BookHouseFloor& house : g_bookshouse->kHouses) {
        // The highest house at the top.
        const int fromTop = count - house.id;
        const Point place{HOUSE.width / 2, height - fromTop * (HOUSE.height + HOUSE_GAP) - HOUSE.height / 2};
        const bool open = isOpen(house);
        auto& button = list->content().add<Button>(HOUSE, [this, id = house.id] { houseCallback(id); }).at(place);
        faces[house.id] = button.add<DynamicSprite>(open ? OPEN_FACE : LOCKED_FACE).sized(HOUSE).at(HOUSE.center());
        if (open) {
            button.add<Label>(house.name, 12, Color::GREEN).at(HOUSE.center()).fitted(HOUSE.width - 10);
            highestOpen = std::max(highestOpen, house.id);
        } else {
            button.add<Label>(house.name, 11, YELLOW_GREEN).at(HOUSE.width / 2, 32).fitted(HOUSE.width - 10);
            button.add<Label>(joinWords({commonText("common.label.needLevel"), "：", house.role_level}), 10, Color::RED)
                .at(HOUSE.width / 2, 14)
                .fitted(HOUSE.width - 10);
            button.setEnabled(false);
        }
        houses[house.id] = button;
    }
    bookHouseChoices.l_iFloorId = highestOpen;
    // The selected house in view.
    const double selectedTop = (count - highestOpen) * (HOUSE.height + HOUSE_GAP);
    list->setOffset({0, std::min(0.0, -(height - LIST_VIEW.height) + selectedTop)});
}

void BookshouseLayer::initRightInfo() {
    keyNums = add<Label>("", 11, LIGHT_YELLOW).anchored(Anchor::Left).at(RIGHT_X - 60, 250).fitted(140);
    freeTimes = add<Label>("", 11, Color::GREEN).anchored(Anchor::Left).at(RIGHT_X - 60, 232).fitted(140);
    add<DynamicSprite>("UI/ui_13_138.png").sized(140, 26).at(RIGHT_X, 290);
    houseName = add<Label>("", 13, CYAN).at(RIGHT_X, 290).fitted(130);

    // The three captions are the edition's texts drawn on the buttons, as a caption picture would carry them: no
    // picture names them, and a text reads in both editions at the window's own resolution.
    // A caption stays on one line, as a picture's would: a longer one ("Tự động thám hiểm") shrinks rather than
    // wraps over the button's rim.
    const auto big = [this](const char* key, double y, Button::Callback tap) {
        auto& button =
            add<TextButton>(buttonPair("UI/ui_7_9"), commonText(key), std::move(tap), BIG_BUTTON).at(RIGHT_X, y);
        button.caption().fitted(BIG_BUTTON.width - 12);
        return Handle<Button>(button);
    };
    // The auto-dive button is off while the house may not be hung up; a press on it then still says why, through what
    // lies under it.
    add<Button>(BIG_BUTTON, [] { showTip("bookshouse.label.notPass"); }).at(RIGHT_X, 186);
    autoDive = big("bookshouse.label.autoDive", 186, [] {
        if (!isAutoDive(bookHouseChoices.l_iFloorId)) return showTip("bookshouse.label.notPass");
        if (isHasKey()) AutoDiveBookshouseLayer::create(bookHouseChoices.l_iFloorId);
    });
    dive = big("bookshouse.label.dive", 142, [this] {
        if (isHasKey()) checkResource();
    });
    big("bookshouse.label.exchange", 98, [] { ExchangedBooksLayer::show(); });
    refreshKeys();
}

void BookshouseLayer::houseCallback(int houseId) {
    if (list->isDragging() || houseId == bookHouseChoices.l_iFloorId) return;
    selectHouse(houseId);
    const BookHouseFloor* house = findBookFloor(houseId);
    if (!house) return;
    TipLayer& tip =
        TipLayer::show(replaceAll(house->tip, "<br>", "\n"), Color::WHITE, {.fontSize = TIP_FONT, .width = TIP_WIDTH});
    // Beside the house, at the list's right edge.
    tip.anchored(Anchor::Left).at(LIST_AT.x + LIST_VIEW.width / 2, houses.at(houseId)->screenBounds().center().y);
    tip.keepOnScreen();
}

void BookshouseLayer::selectHouse(int houseId) {
    const int before = bookHouseChoices.l_iFloorId;
    if (houses.contains(before) && before != houseId) {
        houses.at(before)->setEnabled(true);
        faces.at(before)->show(OPEN_FACE);
    }
    bookHouseChoices.l_iFloorId = houseId;
    // The selected house looks pressed: its button is off until another is chosen. A locked one stays as it is.
    if (houses.contains(houseId) && houses.at(houseId)->isEnabled()) {
        houses.at(houseId)->setEnabled(false);
        faces.at(houseId)->show(SELECTED_FACE);
    }
    const BookHouseFloor* house = findBookFloor(houseId);
    houseName->setText(house ? house->name : "");
    autoDive->setEnabled(isAutoDive(houseId));
}

void BookshouseLayer::refreshKeys() {
    keyNums->setText(
        joinWords({commonText("bookshouse.label.keyNum"), "：", getCurrentItemCount(g_bookshouse->keyModelID)}));
    freeTimes->setText(joinWords({commonText("bookshouse.label.freeTimes"), "：", g_pBookshouseInfo.iFreeKeys}));
}

void BookshouseLayer::checkResource() {
    const auto animation = [this](const std::string& base) {
        resList[base + std::string(PLIST)] = true;
        resList[base + ".pvr.ccz"] = false;
    };
    for (const auto& [id, group] : g_bookshouse->kNpcGroup) {
        for (const char* pose : {"_dj", "_gj", "_pd", "_zd"})
            animation(fmt::format("NPCModel/{}{}", group.model_id, pose));
    }
    const int kinds = static_cast<int>(g_books->reses.size());
    for (int kind = 1; kind <= kinds; ++kind) {
        for (int step = 1; step <= 3; ++step) animation(fmt::format("Effect/1320059_{}_{}", kind, step));
    }
    for (int lot = 1; lot <= LOT_ANIMATIONS; ++lot) animation(fmt::format("Effect/1320062_{}", lot));
    loadDiveLayer();
}

void BookshouseLayer::loadDiveLayer() {
    const int house = bookHouseChoices.l_iFloorId;
    if (!bookHouseRequests.entryCheck.begin({house, WaitingAsker(*this, REPLY_TIMEOUT)})) return;
    sendAndWait<Packet_s2c_BooksHouse_CheckEnter>(Packet_c2s_BooksHouse_EnterCheck{house});
}

const ListedScreen<BookshouseLayer> listed{[] { BookshouseLayer::show(); }};

}  // namespace ink
