/*
 * Shows the own gang and lets the chairman rewrite its declaration and board. The constructor
 * builds the fixed parts, and showGang() fills them from the store, at the start and after each
 * gang change that concerns the page. Saving runs the other way: a button ends the editing, checks
 * the text, sends it and waits for the answer. The page remembers the texts it last took from the
 * store, so that a refresh can tell them from words the chairman has typed and not yet sent.
 */
#include "game/screens/gang/GangInfoPage.h"

#include <cstdint>
#include <limits>

#include "game/entry/Navigation.h"
#include "game/screens/gang/GangDrawing.h"
#include "game/screens/gang/GangLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/LoginChecks.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/EditBox.h"

namespace ink {
namespace {

// The upper middle is the height at which GangHeader sets its flag and details; the declaration's
// button is placed from it.
constexpr double UPPER_MIDDLE = 224, BUTTON_Y = 22;
/// The board's panel holds its label and, for the chairman, the box over it.
constexpr Rect BOARD{8, 36, 300, 133};
// The text keeps 5 free at each side of the board, which is 300 wide, and 1.5 above and below.
constexpr Size BOARD_TEXT{290, 130}, BOARD_BOX{303, 133};
constexpr Point PICTURE{386, 118};
// From this gang level on the note under the picture is hidden and the attack button is enabled.
constexpr int CITY_LEVEL = 3;
/// The board has no limit of its own; only its length, which travels in 16 bits, bounds it.
constexpr std::size_t MAX_BOARD_BYTES = std::numeric_limits<std::int16_t>::max();

bool isChairman() {
    return g_leadHero.gang_position == GANG_POSITION_CHAIRMAN;
}

void closeWindow() {
    closeScreen<GangLayer>();
}

}  // namespace

const GangPageOf<GangInfoPage> page{GangTab::TAG_XINXI};
// Opening goes through GangLayer, since the page is one of its tabs and no window of its own.
const ListedScreen<GangInfoPage> listed{[] { GangLayer::show(GangTab::TAG_XINXI); }};

GangInfoPage::GangInfoPage() {
    header = add<GangHeader>("UI/ui_13_41.png", 9);

    add<DynamicSprite>("UI/036.png").at(BOARD.center().x, BOARD.top() + 10);
    add<DynamicScale9Sprite>("UI/ui_13_354.png", BOARD.size()).at(BOARD.center());
    m_pBoardcastLabel = add<Label>("", 12, TEXT_PLAIN)
                            .anchored(Anchor::Center)
                            .at(BOARD.center())
                            .boxed(BOARD_TEXT, Align::Left, VerticalAlign::Top);

    add<DynamicSprite>("UI/554.png").at(PICTURE.x, BOARD.top() + 10);
    add<DynamicSprite>("UI/ui_13_661.jpg").sized(150, 84).at(PICTURE);
    note = add<Label>(commonText("GANG_94"), 9, Color::YELLOW).at(PICTURE.x, PICTURE.y - 54).fitted(158);
    cityButtons = add();

    gangChanged.connect(*this, [this](const GangChange& change) {
        using enum GangChange::Kind;
        if (change.kind == Details || change.kind == Board || change.kind == Declaration || change.kind == Level ||
            change.kind == City) {
            showGang();
        }
    });

    // Judged once, as the page is built. For other roles both box handles stay empty, which
    // showGang() tests. When the chairmanship changes hands GangLayer reloads the window, and the
    // page is built anew.
    if (isChairman()) {
        add<TextButton>(
            commonText("gang.label.editDeclaration"), [this] { declareCallback(); }, Size{60, 20})
            .at(428, UPPER_MIDDLE - 25)
            .z(1);
        add<TextButton>(
            commonText("gang.label.modifyBoardCast"), [this] { boardcastCallback(); }, Size{84, 22})
            .at(BOARD.center().x, BUTTON_Y);
        // Its place is provisional: showGang() moves it over the declaration's value, which the
        // header works out.
        m_pDeclareText = add<EditBox>(Size{215, 22}, "", 10).at(0, 0).limited(MAX_DECLEAR_CONTENT_LEN).bare();
        m_pBoardcastText = add<EditBox>(BOARD_BOX, "", 10).at(BOARD.center()).multiline().bare(TEXT_PLAIN);
        m_pDeclareText->began.connect(*this, [this] { declarationEditing = true; });
        m_pDeclareText->ended.connect(*this, [this] { declarationEditing = false; });
        // Outside editing the label holds the board, which the button sends.
        m_pBoardcastText->began.connect(*this, [this] {
            // While the box is edited the label is empty, so that the two texts do not lie over
            // each other; the flag keeps showGang() from filling the label meanwhile.
            boardEditing = true;
            m_pBoardcastText->setText(m_pBoardcastLabel->text());
            m_pBoardcastLabel->setText("");
        });
        m_pBoardcastText->ended.connect(*this, [this] {
            boardEditing = false;
            m_pBoardcastLabel->setText(m_pBoardcastText->text());
            m_pBoardcastText->setText("");
        });
    }
    // Comes last, because it uses the boxes, the label, the note and the button holder made above.
    showGang();
}

void GangInfoPage::showGang() {
    const GangRecord* gang = ownGang();
    header->show(gang);
    if (!gang) return;
    if (m_pDeclareText) {
        // The chairman edits the declaration in the box over its row.
        header->details().value(GangDetails::TEXTURE_LABEL_DECLARE).setText("");
        m_pDeclareText->setPosition(header->declarationValueCenter());
        // A save answered after the window was opened again comes into the box that still shows the older text.
        if (!declarationEditing && m_pDeclareText->text() == shownDeclaration) {
            m_pDeclareText->setText(gang->sGangDeclare);
        }
        // Set after the comparison: set before it, an old text in the box would no longer match
        // and would stay.
        shownDeclaration = gang->sGangDeclare;
    }
    // The editing flag counts when the board was empty: the label, emptied for the editing, would
    // match it and fill up beneath the box.
    if (!boardEditing && m_pBoardcastLabel->text() == shownBoard) m_pBoardcastLabel->setText(gang->sBoardCast);
    shownBoard = gang->sBoardCast;
    note->setVisible(calulateGangLevel(gang->iContris) < CITY_LEVEL);
    addCityButtons(*gang);
}

void GangInfoPage::addCityButtons(const GangRecord& gang) {
    // Emptied first, so that repeated refreshes do not pile up buttons and a gang that gains or
    // loses its city changes sets.
    cityButtons->removeAllChildren();
    if (g_leadHero.gangCityID > 0) {
        cityButtons->add<TextButton>(commonText("GANG_CITY"), goToGangCity, Size{70, 24}).at(345, BUTTON_Y);
        cityButtons->add<TextButton>(commonText("GANG_96"), goToGangStation, Size{70, 24}).at(427, BUTTON_Y);
        return;
    }
    const bool mayAttack =
        g_leadHero.gang_position == GANG_POSITION_CHAIRMAN || g_leadHero.gang_position == GANG_POSITION_VICE_CHAIRMAN;
    const std::string disabled = "UI/ui_7_15_3.png";
    const ButtonArt art = mayAttack ? buttonPair("UI/ui_7_15") : ButtonArt{disabled, disabled, disabled};
    // A role below the vice chairman sees it greyed, but it leads to the city all the same.
    TextButton& attack = cityButtons->add<TextButton>(art, commonText("GANG_ATTACK"), goToGangCity, Size{84, 24})
                             .at(PICTURE.x, BUTTON_Y);
    // The level alone decides here, whatever the role: at level 2 the button is disabled, at level
    // 3 it works.
    attack.setEnabled(calulateGangLevel(gang.iContris) >= CITY_LEVEL);
}

void GangInfoPage::declareCallback() {
    m_pDeclareText->endEditing();
    const std::string text = m_pDeclareText->text();
    const GangRecord* gang = ownGang();
    if (invalidKeyword(text)) return showTip("alert.label.keyWord");
    if (text.empty()) return showTip("GANG_74");
    // The size counts bytes, so characters of several bytes reach the limit sooner.
    if (text.size() > MAX_DECLEAR_CONTENT_LEN) return showTip("gang.label.declareTooLong");
    if (gang && text == gang->sGangDeclare) return;
    // A false result skips the wait, as no answer is then expected.
    if (alterGangDeclaration(text)) waitFor<Packet_S2C_GangAlterDeclear>();
}

void GangInfoPage::boardcastCallback() {
    // Has to come before the label is read: the handler for the end of editing moves the typed
    // text from the box into the label, which is empty until then.
    m_pBoardcastText->endEditing();
    const std::string text = m_pBoardcastLabel->text();
    const GangRecord* gang = ownGang();
    if (invalidKeyword(text)) return showTip("alert.label.keyWord");
    if (text.empty()) return showTip("GANG_75");
    // 32767 bytes still pass; 32768 are refused.
    if (text.size() > MAX_BOARD_BYTES) return showTip("gang.label.boardTooLong");
    if (gang && text == gang->sBoardCast) return;
    if (alterGangBoard(text)) waitFor<Packet_S2C_GangAlterBoardcast>();
}

void GangInfoPage::goToGangCity() {
    if (g_leadHero.map_id == GANG_CITY_MAP) {
        showTip("GANG_CITY_TIP");
        return closeWindow();
    }
    goTo(Destination::GangCity);
}

// Three cases by the role's map: on the boss map a tip closes the window, in the gang's city the
// way leads to the transport point, and from elsewhere the world map takes him to the city first.
void GangInfoPage::goToGangStation() {
    if (g_leadHero.map_id == GANG_BOSS_MAP) {
        showTip("GANG_97");
        return closeWindow();
    }
    if (g_leadHero.map_id == GANG_CITY_MAP) {
        return goTo(Destination::CityTransportPoint);
    }
    // On arriving in the city the role walks on into the station.
    g_autoFindWayInfo = {.isAutoFindCity = true, .desCityID = GANG_CITY_MAP, .isOpenInstanceList = true};
    // The route has to be in place before the map loads. The assignment replaces the whole record,
    // so fields it does not name fall back to their defaults and nothing of an earlier route
    // remains.
    WorldMapLayer::loadWorldMap();
}

}  // namespace ink
