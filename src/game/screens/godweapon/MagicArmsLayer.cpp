/*
 * Shows the god weapons the player owns, with the chosen one's effect, level, experience and
 * gains, and starts what he can do with it. The weapon on view is kept in shown: the list, the
 * opening choice and the change signal all go through refreshGodWeaponInfo, which sets it and
 * redraws the rest through showLevel. The buttons act on shown and send requests or open dialogs,
 * without changing the display themselves. The window is redrawn when godWeaponChanged reports an
 * answer, while refusals and finished sacrifices come by signals of their own.
 */
#include "game/screens/godweapon/MagicArmsLayer.h"

#include <cmath>

#include "game/entry/Navigation.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/godWeapons.h"
#include "game/protocol/protocol_c2s_godweapon.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/screens/godweapon/MagicArmsLayerGrave.h"
#include "game/screens/godweapon/SacrificeDialog.h"
#include "game/state/CultivationChoices.h"
#include "game/state/GodWeaponStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_skillconfig.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollHints.h"
#include "game/toolkit/ScrollViewGenerator.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// Before the weapons' record is there, nothing opens. A player who owns no weapon is taken to the
// grave instead of an empty list.
void openGodWeapons() {
    if (!godWeaponInfo) return;
    if (godWeaponInfo->godWeapons.empty()) return ui_Dialog_MagicArmsLayerGrave_Create(0);
    ui_Dialog_MagicArmsLayer_Create();
}
const Entrance toGodWeapons{Destination::GodWeapons, openGodWeapons};

constexpr Size CELL{100, 38};
constexpr int CELLS_SHOWN = 5;
/// High enough that the top level's larger effect, drawn lower, stays above the follow button in the bar's place.
constexpr Point EFFECT_PLACE{215, 184};
constexpr Point BAR_PLACE{215, 98};
constexpr double BAR_WIDTH = 134;
constexpr Point FOLLOW_PLACE{215, 70};
/// The skill button and the level picture, under the name.
constexpr double LEVEL_ROW = 218;
// At the top level the effect is drawn half as large again and its centre moves from 184 down to
// 139.
constexpr double TOP_EFFECT_SCALE = 1.5, TOP_EFFECT_DROP = 45;
constexpr double EFFECT_FRAME_SECONDS = 0.1;
const Wait SLOW_REPLY{.timeout = GOD_WEAPON_TIMEOUT};

/// The caption of each line of gains, and the value of a level, or none where the level lacks it.
const struct {
    const char* caption;
    std::optional<double> (*value)(const GodWeaponLevel&);
} ATTRIBUTE_LINES[] = {
    {"item.text.atk", [](const GodWeaponLevel& row) { return std::optional(row.atk); }},
    {"item.text.def", [](const GodWeaponLevel& row) { return std::optional(row.def); }},
    {"item.text.life", [](const GodWeaponLevel& row) { return std::optional(row.life); }},
    {"item.crit.harm", [](const GodWeaponLevel& row) { return row.critValue; }},
    {"item.text.crit", [](const GodWeaponLevel& row) { return row.critPer; }},
    {"item.text.evade", [](const GodWeaponLevel& row) { return row.dodge; }},
    {"GOD_WEAPON_12", [](const GodWeaponLevel& row) { return row.antiCritPer; }},
    {"GOD_WEAPON_13", [](const GodWeaponLevel& row) { return row.antiCritValue; }},
    {"GOD_WEAPON_14", [](const GodWeaponLevel& row) { return row.hit; }},
};

/// Sent from the window, which alone hears of a refusal.
void sendSuppression(MagicArmsLayer& window, int weaponId) {
    // Nothing is sent unless the asker could be entered first. The entry and the wait for the
    // reply take the same timeout, so they have to be changed together.
    if (!godWeaponAskers.suppress.begin(Asker(window), GOD_WEAPON_TIMEOUT)) return;
    sendAndWait<Packet_S2C_SuppressGodWeapon>(c2S_SuppressGodWeapon{weaponId}, SLOW_REPLY);
}

// Words the outcome in up to three parts: what was spent, the critical hits if there were any, and
// the experience gained. An item missing from the table leaves its name empty rather than losing
// the tip.
std::string sacrificeTip(const SacrificedWeapon& done) {
    const ItemConfig* item = g_items.find(SACRIFICE_ITEM_ID);
    return joinWords({commonText("GOD_WEAPON_20", done.cost_item_count, item ? item->itemName : ""),
                      done.crit_cout > 0 ? commonText("GOD_WEAPON_21", done.crit_cout) : "",
                      commonText("GOD_WEAPON_22", done.add_exp)});
}

// Gives nothing for a skill missing from the table, so that the caller can leave the line out. The
// optional text before it and the name with its colon are put in front of the description.
std::optional<TextRun> skillLine(int skillId, bool withName, Color color, const std::string& before = {}) {
    const SkillConfig* skill = g_skillconfig.find(skillId);
    if (!skill) return std::nullopt;
    return TextRun{joinWords({before, withName ? skill->name + ":" : "", skill->description}), color};
}

}  // namespace

const ListedScreen<MagicArmsLayer> listed{[] { ui_Dialog_MagicArmsLayer_Create(); }};

void ui_Dialog_MagicArmsLayer_Create() {
    openScreen<MagicArmsLayer>();
}

MagicArmsLayer::MagicArmsLayer() : Dialog(FRAME) {
    setTag(MAGICARMS_LAYER_TAG);
    setTouchPriority(TOUCH_WINDOW);
    setTitle(commonText("godWeapon.label.title"));
    // The list must come last: it ends by showing a weapon, which writes to the nodes, buttons and
    // value labels that the three calls before it create.
    addView();
    addButtons();
    addAttributes();
    addList();

    // The weapon shown stays the one the player chose: while he waits he can choose no other, and an answer that
    // comes after the wait has run out redraws what he looks at now, with what it has changed.
    godWeaponChanged.connect(*this, [this](int id) { refreshGodWeaponInfo(shown != 0 ? shown : id); });
    // The refusal is shown only if the asker still belongs to this window.
    godWeaponSuppressRefused.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this)) showTipText(commonText("common.label.notEnoughGold"), Color::RED);
    });
    // A sacrifice's answer closes the dialog that asked, and tells of it only there.
    godWeaponSacrificeRefused.connect(*this, [](const Asker& asker) {
        if (asker.open<SacrificeDialog>()) showTipText(commonText("FASHION_ERROR_5"), Color::RED);
    });
    godWeaponSacrificed.connect(*this, [](const Asker& asker) {
        SacrificeDialog* dialog = asker.open<SacrificeDialog>();
        if (!dialog) return;
        dialog->close();
        // The result is read without a check, so lastSacrifice has to be filled before this signal
        // is raised.
        showTipText(sacrificeTip(*lastSacrifice));
    });
}

void MagicArmsLayer::addList() {
    // Without a record the list is empty and the window still opens.
    const std::vector<OwnedGodWeapon> owned = godWeaponInfo ? godWeaponInfo->godWeapons : std::vector<OwnedGodWeapon>{};
    const GridLayout layout{.totalNumber = static_cast<int>(owned.size()),
                            .cellsNumberExtendible = CELLS_SHOWN,
                            .cellSize = CELL,
                            .spacing = 4};
    auto& list = panel().add<ScrollViewGenerator>(layout).at(14, FRAME.height - 44);
    list.passData([this, &owned](Node& cell, int position) {
        // Positions are counted from 1, so the first cell reads element 0.
        const int id = owned[position - 1].god_weapon_id;
        const GodWeaponConfig* weapon = data_Utils_xmlUtils_getGodWeaponById(id);
        const ItemConfig* item = weapon ? g_items.find(weapon->itemId) : nullptr;
        cell.add<PictureButton>(buttonPair("UI/weaponRow"), CELL, [this, id] { refreshGodWeaponInfo(id); })
            .at(CELL.center());
        cell.add<DynamicSprite>(fmt::format("UI/weaponIcon_{}.png", id)).sized(30, 30).at(20, CELL.height / 2);
        // Each caption is kept with its weapon's id, so that refreshGodWeaponInfo can colour the
        // chosen row green and set the others back.
        captions.emplace_back(id, cell.add<Label>(item ? item->itemName : "", 10, TEXT_PLAIN)
                                      .anchored(Anchor::Left)
                                      .at(40, CELL.height / 2)
                                      .fitted(CELL.width - 44));
        return true;
    });
    // A longer list says only that more lies below: one arrow under it, however far it is scrolled. It stands by the
    // list's right edge, clear of the grave button beneath the list.
    if (owned.size() > CELLS_SHOWN) {
        const Rect area = list.bounds();
        panel()
            .add<DynamicSprite>("UI/ui_4_113_3.png")
            .sized(SCROLL_ARROW)
            .at(area.right() - SCROLL_ARROW.width, area.y - 4);
    }
    // With nothing owned no weapon is shown, and the buttons that need one stay without effect.
    // Otherwise the window opens on the followed weapon, or on the first in the list when the
    // followed id is not among those owned.
    if (owned.empty()) return;
    const int followed = godWeaponInfo->followGodWeaponId;
    refreshGodWeaponInfo(findOwnedGodWeapon(followed) ? followed : owned.front().god_weapon_id);
}

// Creates the middle of the window with empty texts and pictures; refreshGodWeaponInfo and
// showLevel fill them for each weapon chosen.
void MagicArmsLayer::addView() {
    panel().add<DynamicScale9Sprite>("UI/ui_13_13.png", Size{186, 230}).at(EFFECT_PLACE.x, 140);
    name = panel().add<Label>("", 13, Color::GREEN).at(EFFECT_PLACE.x, 240).fitted(170);
    effect = panel().add<DynamicActionSprite>().at(EFFECT_PLACE);
    levelPicture = panel().add<DynamicSprite>("").at(EFFECT_PLACE.x + 70, LEVEL_ROW);
    expCaption = panel().add<Label>(commonText("GOD_WEAPON_3"), 10, TEXT_PLAIN).at(BAR_PLACE.x, BAR_PLACE.y + 14);
    expBar = panel().add<PictureBar>("UI/ui_4_276_1.png", "UI/ui_4_276_2.png", Size{BAR_WIDTH, 10}).at(BAR_PLACE);
    expText = panel().add<Label>("", 9).at(BAR_PLACE);
}

void MagicArmsLayer::addButtons() {
    // Wraps an action so that a tap does nothing while no weapon is shown. The actions therefore
    // need no check of their own for a zero id.
    const auto onShown = [this](void (MagicArmsLayer::*action)()) {
        return [this, action] {
            if (shown != 0) (this->*action)();
        };
    };
    constexpr Size SMALL{70, 24};
    follow = panel().add<TextButton>(commonText("godWeapon.label.follow"), onShown(&MagicArmsLayer::upDownGodWeaponFun),
                                     SMALL);
    unfollow = panel().add<TextButton>(commonText("godWeapon.label.unfollow"),
                                       onShown(&MagicArmsLayer::upDownGodWeaponFun), SMALL);
    // The button's own text is empty because its caption changes: showLevel switches the separate
    // label by whether the weapon has been suppressed before.
    suppress = panel().add<TextButton>("", onShown(&MagicArmsLayer::suppressGodWeaponFun), SMALL).at(175, 40);
    suppressCaption = suppress->add<Label>(commonText("GOD_WEAPON_1"), 11).at(SMALL.center()).fitted(SMALL.width - 6);
    sacrifice = panel()
                    .add<TextButton>(commonText("GOD_WEAPON_5"), onShown(&MagicArmsLayer::sacrificeGodWeaponFun), SMALL)
                    .at(255, 40);
    // The two share one place and stay hidden until showLevel makes exactly one of them visible.
    for (Button* button : {&*follow, &*unfollow}) {
        button->at(FOLLOW_PLACE);
        button->setVisible(false);
    }
    panel()
        .add<TextButton>(
            commonText("GOD_WEAPON_16"), [this] { showExplainLayer(); }, SMALL)
        .at(360, 22);
    // On one line, as the suppress caption, and clear of the name above.
    panel()
        .add<TextButton>(commonText("godWeapon.label.buff"), onShown(&MagicArmsLayer::showGodWeaponBuffFun), SMALL)
        .at(EFFECT_PLACE.x - 60, LEVEL_ROW)
        .caption()
        .fitted(SMALL.width - 6);
    // This button and the explanation above are not bound through onShown, as neither needs a
    // weapon; the way to the grave stays open to a player who owns none.
    panel()
        .add<TextButton>(
            commonText("godWeapon.label.grave"), [this] { gotoGraveFun(); }, SMALL)
        .at(60, 22);
}

void MagicArmsLayer::addAttributes() {
    constexpr double LEFT = 312, TOP = 236, STEP = 21;
    double y = TOP;
    // Makes one value label for each table line, in the table's order, because showLevel pairs
    // them by index. Nine lines, 21 apart, run from 236 down to 68, so a further line would come
    // close to the buttons at 22.
    for (const auto& line : ATTRIBUTE_LINES) {
        panel().add<Label>(commonText(line.caption), 10, TEXT_PLAIN).anchored(Anchor::Left).at(LEFT, y).fitted(70);
        values.emplace_back(panel().add<Label>("+0", 10, Color::GREEN).anchored(Anchor::Right).at(FRAME.width - 16, y));
        y -= STEP;
    }
}

// An id missing from the table changes nothing. A weapon that is in the table but not owned gets
// only its name and effect drawn; the choice, the row colours and the level stay as they were.
void MagicArmsLayer::refreshGodWeaponInfo(int godWeaponId) {
    const GodWeaponConfig* weapon = data_Utils_xmlUtils_getGodWeaponById(godWeaponId);
    if (!weapon) return;
    name->setText(weapon->name);
    effect->play("Effect/" + weapon->effectId, {.delay = EFFECT_FRAME_SECONDS});
    const OwnedGodWeapon* owned = findOwnedGodWeapon(godWeaponId);
    if (!owned) return;
    // Set before the rows are coloured, since the loop compares each id with it.
    shown = godWeaponId;
    for (auto& [id, caption] : captions) caption->setColor(id == shown ? Color::GREEN : TEXT_PLAIN);
    showLevel(*owned, weapon->findLevel(owned->gold_weapon_level));
}

void MagicArmsLayer::showLevel(const OwnedGodWeapon& owned, const GodWeaponLevel* level) {
    // A level missing from the table counts as a need of 0, which the fill below checks for before
    // it divides.
    const int most = level ? level->exp : 0;
    expText->setText(fmt::format("{}/{}", owned.exp, most));
    // The fill is what the level has gathered towards its need; a level without a need has none.
    double filled = most > 0 ? static_cast<double>(owned.exp) / most : 0;
    // Only the part after the decimal point reaches the bar. With a need of 200, 50 gives 0.25,
    // and 250 gives 1.25 and so 0.25 again; an exact 200 gives 0, while the text still reads
    // 200/200.
    expBar->setFraction(filled - std::floor(filled));

    const bool top = owned.gold_weapon_level >= GOD_WEAPON_TOP_LEVEL;
    // The experience text goes with its bar: at the top level there is none to fill, and the follow buttons stand
    // where both were.
    for (Node* node : std::initializer_list<Node*>{&*expBar, &*expCaption, &*expText, &*suppress, &*sacrifice})
        node->setVisible(!top);
    // Scale and place are set for both cases, because the same nodes serve each weapon in turn:
    // going from a top-level weapon to a lower one has to undo the larger size and the shifted
    // places.
    effect->setScale(top ? TOP_EFFECT_SCALE : 1);
    effect->setPosition(top ? Point{EFFECT_PLACE.x, EFFECT_PLACE.y - TOP_EFFECT_DROP} : EFFECT_PLACE);
    for (Button* button : {&*follow, &*unfollow}) button->setPosition(top ? BAR_PLACE : FOLLOW_PLACE);
    levelPicture->show(fmt::format("UI/ui_4_300_{}.png", owned.gold_weapon_level));

    const bool followed = godWeaponInfo->followGodWeaponId == owned.god_weapon_id;
    unfollow->setVisible(followed);
    follow->setVisible(!followed);
    suppressCaption->setText(commonText(owned.suppress_count > 0 ? "GOD_WEAPON_24" : "GOD_WEAPON_1"));
    for (std::size_t line = 0; line < values.size(); ++line) {
        // Three outcomes are kept apart: without a row for the level each line reads "+0", a gain
        // that the level lacks reads "--", and any other shows its number.
        const std::optional<double> value = level ? ATTRIBUTE_LINES[line].value(*level) : std::nullopt;
        values[line]->setText(!level ? "+0" : value ? formatNumber(*value) : "--");
    }
}

// Serves both the follow and the unfollow button. The packet carries only the weapon's id and not
// which of the two was tapped.
void MagicArmsLayer::upDownGodWeaponFun() {
    sendAndWait<Packet_S2C_GodWeaponFollow>(c2S_GodWeaponFollow{shown}, SLOW_REPLY);
}

// The first suppression is sent at once, without a question. Each later one has a price worked out
// from the number of suppressions so far, and is sent only after the player agrees to it.
void MagicArmsLayer::suppressGodWeaponFun() {
    const OwnedGodWeapon* owned = findOwnedGodWeapon(shown);
    if (!owned) return;
    // Copied because the answer to the question may come after shown has changed; the request must
    // concern the weapon that the price was given for.
    const int id = shown;
    if (owned->suppress_count == 0) {
        sendSuppression(*this, id);
        return;
    }
    const int price = suppressPrice(owned->suppress_count);
    // The question can outlive this window, so its answer holds a handle and not a bare pointer.
    confirm(
        g_suppressGodWeapon, commonText("GOD_WEAPON_4", price),
        [window = Handle<MagicArmsLayer>(*this), id, price] {
            // Whether the player can pay is checked when he agrees, not when he is asked, since
            // his purse may have changed in between.
            if (window && canAfford(price)) sendSuppression(*window, id);
        },
        yesOrAskAgain(g_suppressGodWeapon));
}

void MagicArmsLayer::sacrificeGodWeaponFun() {
    SacrificeDialog::show(shown);
}

// Cuts each of the two texts at its "<br>" marks, so that each piece becomes a line of its own in
// the tip.
void MagicArmsLayer::showExplainLayer() {
    std::vector<TextRun> lines;
    for (const char* key : {"GOD_WEAPON_10", "GOD_WEAPON_9"}) {
        for (std::string& part : compomentsSepByString(commonText(key), "<br>")) lines.push_back({part, Color::WHITE});
    }
    TipLayer::showMsgListTip(lines).at(SCREEN_CENTER).anchored(Anchor::Center);
}

// Chooses the lines by level. Below the opening level a red line names the level needed and the
// next skill follows; at the top level only the current skill is shown; in between, the current
// skill comes first and then the next one. If the opening level were 10, a weapon at level 9 would
// take the first case and one at level 10 would not.
void MagicArmsLayer::showGodWeaponBuffFun() {
    const GodWeaponConfig* weapon = data_Utils_xmlUtils_getGodWeaponById(shown);
    const OwnedGodWeapon* owned = findOwnedGodWeapon(shown);
    if (!weapon || !owned) return;
    const int level = owned->gold_weapon_level;
    const GodWeaponSkills skills = godWeaponSkills(*weapon, level);
    std::vector<TextRun> lines;
    const auto addLine = [&lines](std::optional<TextRun> line) {
        if (line) lines.push_back(std::move(*line));
    };
    if (level < weapon->openlvl) {
        lines.push_back({commonText("GOD_WEAPON_26", weapon->openlvl), Color::RED});
        if (skills.next) addLine(skillLine(*skills.next, false, Color::WHITE));
    } else if (level >= GOD_WEAPON_TOP_LEVEL) {
        if (skills.current) addLine(skillLine(*skills.current, true, Color::GREEN));
    } else {
        // Here both skills are required, and if either is missing no tip appears at all. The other
        // two cases only leave out the missing line.
        if (!skills.current || !skills.next) return;
        addLine(skillLine(*skills.current, true, Color::GREEN));
        addLine(skillLine(*skills.next, false, Color::GREEN, commonText("GOD_WEAPON_27")));
    }
    // A skill id that the table does not know gives no line, so the list can end up empty; no
    // blank tip is opened then.
    if (lines.empty()) return;
    TipLayer::showMsgListTip(lines).at(SCREEN_CENTER).anchored(Anchor::Center);
}

// Counts only the weapons with ids below the first one outside the grave, so that others do not
// make the grave seem finished. When the count reaches the number of grave weapons, a tip appears
// and this window stays. Without a record the count is 0.
void MagicArmsLayer::gotoGraveFun() {
    const auto owned =
        godWeaponInfo ? std::ranges::count_if(godWeaponInfo->godWeapons,
                                              [](const OwnedGodWeapon& weapon) {
                                                  return weapon.god_weapon_id < GodWeaponConfig::FIRST_ID_OUTSIDE_GRAVE;
                                              })
                      : 0;
    if (owned >= graveWeaponCount()) return showTip("GOD_WEAPON_25");
    // This window goes before the grave opens, and nothing after this line uses its members.
    removeFromParent();
    ui_Dialog_MagicArmsLayerGrave_Create();
}

}  // namespace ink
