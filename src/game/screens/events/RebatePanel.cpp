#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_s2c_event_offers.h"
#include "game/screens/events/EventPanel.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/EventContentJson.h"
#include "game/state/EventOffers.h"
#include "game/state/LenientJson.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_discount.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Style.h"
#include "platform/base/Numbers.h"
#include "platform/engine/TextLayout.h"

namespace ink {
namespace {

constexpr Size SPECIAL_BOX{108, 188};
constexpr Size LIST{212, 188};
constexpr double ROW_PITCH = 62;
constexpr Size BUY{56, 22};
/// Where the special offer's count of units left begins, under its buy button.
constexpr Point SPECIAL_LEFT_AT{20, 10};
constexpr Color OLD_PRICE_RED{255, 80, 60};
constexpr double FONT = 8;
constexpr std::string_view OLD_PRICE_GAP = "     ";
/// Below this a model stands for a currency, which has no tooltip of its own.
constexpr int FIRST_ITEM_MODEL = 10;

/// An offer and the rows that describe it.
struct Offer {
    int model;
    const ItemConfig* item;
    const DiscountGood* row;
};

/// The offer's item in the frame of its quality, ringed while it is held down; a tap describes it.
class OfferIcon : public Button {
public:
    OfferIcon(int model, const ItemConfig& item) : Button(QualityFrame::SIZE, {}) {
        for (const Face face : {Face::Normal, Face::Selected}) {
            auto& frame = addFace<QualityFrame>(face, item.quality);
            frame.addPicture(item.iconPath());
            if (face == Face::Selected) {
                frame.add<DynamicSprite>("UI/ui_4_62.png")
                    .sized(QualityFrame::SIZE)
                    .at(QualityFrame::SIZE.center())
                    .z(2)
                    .setScale(0.9);
            }
        }
        setOnTap([model, quality = item.quality, name = item.itemName] {
            if (model >= FIRST_ITEM_MODEL) return ItemsInformationLayer::show(model, quality);
            showCurrencyTip(name + "*0");
        });
    }
};

constexpr Size GOLD_SIGN{12, 12};
constexpr Size PRICE_CAPTION{36, 14};

Node& addGoldSign(Node& parent, Point at) {
    return parent.add<DynamicSprite>("UI/ui_4_88.png", GOLD_SIGN).sized(GOLD_SIGN).at(at);
}

/// The normal price struck through, then the event's price, each with the gold sign, in two lines from `left`.
void addPrices(Node& parent, const DiscountGood& row, Point left) {
    auto& caption = parent.add<Label>(commonText("INCENTIVE_7"), FONT, OLD_PRICE_RED).anchored(Anchor::Left).at(left);
    // Five blanks part the normal price from its caption, in either edition.
    const double oldAt = left.x + caption.width() + textWidth(OLD_PRICE_GAP, FONT);
    auto& old =
        parent.add<Label>(formatWhole(row.oldGold), FONT, OLD_PRICE_RED).anchored(Anchor::Left).at(oldAt, left.y);
    parent.add<DynamicSprite>("UI/407.png", Size{old.width() + 4, 1.5})
        .sized(old.width() + 4, 1.5)
        .at(oldAt + old.width() / 2, left.y);
    addGoldSign(parent, {oldAt + old.width() + 4 + GOLD_SIGN.width / 2, left.y});

    const Point next{left.x, left.y - 15};
    parent.add<DynamicSprite>("UI/653.png", PRICE_CAPTION)
        .sized(PRICE_CAPTION)
        .at(next.x + PRICE_CAPTION.width / 2, next.y);
    const double priceAt = next.x + PRICE_CAPTION.width + 3;
    auto& price =
        parent.add<Label>(formatWhole(row.gold), FONT, TEXT_HEADING).anchored(Anchor::Left).at(priceAt, next.y);
    addGoldSign(parent, {priceAt + price.width() + 4 + GOLD_SIGN.width / 2, next.y});
}

/// The special offer beside the list, and the list of further offers; each buy button buys one unit for gold.
class RebatePanel : public EventPanel {
public:
    explicit RebatePanel(const EventContent& content) {
        addEventHeader(*this, "UI/645_4.png");
        add<EventPeriod>(content.start_time, content.end_time).at(8, EVENT_PAGE.height - 66);
        build(content);
        paidEventsChanged.connect(*this, [this](const EventsEvent& change) {
            if (change.change == EventsChange::Claimed && change.eventId == DISCOUNT_CONSUMPTION && change.succeeded) {
                // The button of the offer asked for shows that offer's own count: a sale that the answer books under
                // another model counts there, and never shows on a button that sells something else.
                showRemaining(change.key);
            }
        });
    }

private:
    void build(const EventContent& content) {
        const std::optional<nlohmann::json> json = lenient::parseObject(content.json);
        const nlohmann::json* inner = json ? lenient::member(*json, "content") : nullptr;
        const int special = inner ? lenient::number(*inner, "super") : 0;
        // Each step needs its rows: a missing one stops the building there, after the special offer's heading.
        auto& box = add<DynamicScale9Sprite>("UI/ui_13_773.png", SPECIAL_BOX)
                        .at(4 + SPECIAL_BOX.width / 2, 4 + SPECIAL_BOX.height / 2);
        box.add<Label>(commonText("INCENTIVE_5"), 10, TEXT_HEADING)
            .at(SPECIAL_BOX.width / 2, SPECIAL_BOX.height - 12)
            .fitted(100);
        // The caption of the units left comes with the heading; the count beside it waits for the offer's row.
        specialCaption = box.add<Label>(captionBeforeValue(commonText("INCENTIVE_6")), FONT, Color::GREEN)
                             .anchored(Anchor::Left)
                             .at(SPECIAL_LEFT_AT);
        const ItemConfig* item = g_items.find(special);
        if (!item) return;
        addSpecial(box, {special, item, data_Utils_xmlUtils_getDiscountById1(special)});
        if (!data_Utils_xmlUtils_getDiscountById1(special)) return;

        std::vector<Offer> offers;
        if (const std::optional<nlohmann::json> rows = contentRowsOf(content)) {
            for (const nlohmann::json& entry : *rows) {
                const int model = entry.is_object() ? lenient::number(entry, "id") : 0;
                const Offer offer{model, g_items.find(model), data_Utils_xmlUtils_getDiscountById2(model)};
                // One offer without its rows leaves the whole list out.
                if (!offer.item || !offer.row) return;
                offers.push_back(offer);
            }
        }
        auto& list =
            add<EventRowList>(LIST, static_cast<int>(offers.size()), ROW_PITCH, EventRowList::Hints::FootAlways)
                .at(EVENT_PAGE.width - 4 - LIST.width, 4);
        list.fillRows(
            [this, offers](Node& row, int index) { addListed(row, offers[static_cast<std::size_t>(index)]); });
    }

    void addSpecial(Node& box, const Offer& offer) {
        const double middle = SPECIAL_BOX.width / 2;
        addIcon(box, offer, {middle, SPECIAL_BOX.height - 44});
        box.add<Label>(offer.item->itemName, 9, qualityColor(offer.item->quality))
            .at(middle, SPECIAL_BOX.height - 74)
            .fitted(100);
        if (!offer.row) return;
        addPrices(box, *offer.row, {8, SPECIAL_BOX.height - 92});
        box.add<Label>(joinWords({commonText("INCENTIVE_9"), offer.row->des}), FONT, TEXT_DESCRIPTION)
            .anchored(Anchor::TopLeft)
            .at(6, SPECIAL_BOX.height - 114)
            .wrapped(SPECIAL_BOX.width - 12);
        addBuy(box, *offer.row, {middle, 30}, SPECIAL_LEFT_AT.x + specialCaption->width());
    }

    void addListed(Node& row, const Offer& offer) {
        row.add<DynamicScale9Sprite>("UI/ui_13_769_1.png", Size{row.width() - 4, ROW_PITCH - 4})
            .at(row.width() / 2, ROW_PITCH / 2);
        addIcon(row, offer, {24, ROW_PITCH / 2}).scaled(0.8);
        row.add<Label>(offer.row->des, FONT, TEXT_DESCRIPTION)
            .anchored(Anchor::Left)
            .at(46, ROW_PITCH - 13)
            .fitted(100);
        addPrices(row, *offer.row, {46, ROW_PITCH - 29});
        addBuy(row, *offer.row, {row.width() - 36, ROW_PITCH / 2 + 8});
    }

    Node& addIcon(Node& parent, const Offer& offer, Point at) {
        return parent.add<OfferIcon>(offer.model, *offer.item).at(at);
    }

    /// The buy button and, under it, the units left of the limit: after a caption of their own on a listed offer, or
    /// from `countAt` after the special offer's caption.
    void addBuy(Node& parent, const DiscountGood& row, Point at, std::optional<double> countAt = std::nullopt) {
        const int model = row.item;
        auto& button = parent.add<PictureButton>(buttonTrio("UI/ui_7_16"), BUY, [this, model] { buy(model); }).at(at);
        button.captioned(commonText("INCENTIVE_8"), 10);
        auto& left = parent.add<Label>("", FONT, Color::GREEN);
        if (countAt) {
            left.anchored(Anchor::Left).at(*countAt, SPECIAL_LEFT_AT.y).fitted(SPECIAL_BOX.width - 4 - *countAt);
        } else {
            left.at(at.x, at.y - 20).fitted(80);
        }
        shown[model] = {row, button, left, !countAt};
        showRemaining(model);
    }

    void showRemaining(int model) {
        const auto found = shown.find(model);
        if (found == shown.end() || !found->second.button) return;
        const Shown& offer = found->second;
        const int remaining = rebateRemaining(offer.row);
        offer.left->setText(offer.captioned ? joinWords({commonText("INCENTIVE_6"), remaining, "/", offer.row.sellNum})
                                            : joinWords({remaining, "/", offer.row.sellNum}));
        // By the units left, also for an offer that none has bought: one with a limit of 0 has nothing to sell.
        offer.button->setEnabled(remaining > 0);
    }

    void buy(int model) {
        if (model <= 0) return;
        // The price is the ordinary goods' before the treasure's, for a model that both groups sell.
        const DiscountGood* row = data_Utils_xmlUtils_getDiscountById2(model);
        if (!row) row = data_Utils_xmlUtils_getDiscountById1(model);
        if (!row || !canAfford(row->gold)) return;
        sendEventClaim<Packet_s2c_Rebate_Get_Gift>(DISCOUNT_CONSUMPTION, model, Packet_c2s_Rebate_Get_Gift{model, 1});
    }

    struct Shown {
        DiscountGood row;
        Handle<Button> button;
        Handle<Label> left;
        /// Whether the count carries its caption.
        bool captioned{};
    };
    std::map<int, Shown> shown;
    Handle<Label> specialCaption;
};

const EventPanelOf<RebatePanel> panel{DISCOUNT_CONSUMPTION};

}  // namespace
}  // namespace ink
