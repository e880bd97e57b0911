#include "game/screens/estate/BoothInfoLayer.h"

#include <cmath>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/estateHall.h"
#include "game/formulas/estateRules.h"
#include "game/protocol/protocol_c2s_estate_booths.h"
#include "game/protocol/protocol_s2c_estate_booths.h"
#include "game/screens/estate/EstateGround.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/TextEdition.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/VillaText.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {

namespace {

constexpr Size FRAME{280, 150};
constexpr double TEXT_WIDTH = 250;
constexpr Color TIME_COLOR{255, 0, 0};

const UnlistedScreen<BoothInfoLayer> unlisted{
    "opens on a booth of an estate", [] {
        BoothInfoLayer::show(
            {.boothID = 1, .itemType = 1, .targetID = 2, .name = asServedInTextEdition("甲", "Giáp"), .cdTime = 600},
            3);
    }};

/// The gold that ends the cooldown after driving a booth out: a gold for every minute begun.
int forceCooldownPrice(int secondsLeft) {
    return static_cast<int>(calcEstateForceRemoveCDCost(secondsLeft));
}

std::string goodsName(int itemType) {
    const BoothGoodsConfig* goods = boothGoods(itemType);
    return goods ? goods->name : "";
}

}  // namespace

void BoothInfoLayer::show(const EstateBoothInfo& booth, std::int64_t host) {
    openScreen<BoothInfoLayer>(booth, host);
}

BoothInfoLayer::BoothInfoLayer(const EstateBoothInfo& booth, std::int64_t host)
    : Dialog(FRAME), booth(booth), host(host) {
    // An alert with its two buttons and no cross: it stays until one of them is pressed or the booth's time runs out.
    closeButton().setVisible(false);
    if (booth.status == BoothStatus::Standing) {
        buildSelling();
    } else {
        buildLitter();
    }
}

// Whose booth it is counts first, so a booth of the player's own in the own estate is the owner's.
BoothInfoLayer::Role BoothInfoLayer::roleOf() const {
    if (booth.targetID == g_leadHero.roleid) return Role::Owner;
    return host == g_leadHero.roleid ? Role::Host : Role::Onlooker;
}

void BoothInfoLayer::buildSelling() {
    const Countdown selling{booth.cdTime, booth.timeStamp};
    // The player's name is plain text: it goes into the sentence as a value.
    panel()
        .add<Label>(commonText("estate.label.boothInfo", booth.name, goodsName(booth.itemType)), 11)
        .wrapped(TEXT_WIDTH, Align::Center)
        .at(FRAME.width / 2, 100);
    if (selling.isRunning()) {
        // The time left stands in the middle of the window, under the booth's words.
        auto& label = panel().add<CountdownLabel>(selling, 11, TIME_COLOR).at(FRAME.center());
        label
            .worded([](int left) {
                return joinWords({commonText("bookshouse.label.restTime"), " ", dateFormate(left)});
            })
            .whenOver([this] { removeFromParent(); });
        timeLeft = label;
    } else {
        panel().add<Label>(commonText("estate.label.boothEnded"), 11).at(FRAME.width / 2, 66);
    }
    switch (roleOf()) {
        case Role::Owner: return addButtons("estate.label.boothGet", [this] { takeBack(); });
        case Role::Host: return addButtons("estate.label.boothForce", [this] { forceOut(); });
        case Role::Onlooker: return addButtons("common.label.ok", {});
    }
}

void BoothInfoLayer::buildLitter() {
    const std::string* litter = g_XmlMountainVilla->exectip.find("3");
    panel()
        .addChild(villaLabel(litter ? *litter : "", {booth.name, goodsName(booth.itemType)}, 11, TEXT_WIDTH))
        .anchored(Anchor::Center)
        .at(FRAME.width / 2, 96);
    if (roleOf() == Role::Owner) return addButtons("common.label.ok", {});

    const BoothGoodsConfig* goods = boothGoods(booth.itemType);
    const double pay = goods ? boothCleaningPay(*goods) : 1;
    panel().add<Label>(commonText("estate.label.cleanGetMoney", formatWhole(pay)), 11).at(FRAME.width / 2, 66);
    addButtons("estate.label.clean", [this] { sweep(); });
}

void BoothInfoLayer::addButtons(std::string_view firstKey, std::function<void()> first) {
    panel()
        .add<TextButton>(commonText(firstKey),
                         [this, first = std::move(first)] {
                             if (first) first();
                             removeFromParent();
                         })
        .at(FRAME.width / 2 - 50, 24);
    panel()
        .add<TextButton>(commonText("common.label.cancel"), [this] { removeFromParent(); })
        .at(FRAME.width / 2 + 50, 24);
}

void BoothInfoLayer::takeBack() {
    const Packet_c2s_EstateBoothRemove request{.masterID = host, .boothID = booth.boothID};
    // The ground under this dialog is where the player asked: a late answer tells its rewards once that has closed.
    EstateGround* ground = findOpen<EstateGround>();
    if (boothRequests.remove.begin({request, ground ? Asker(*ground) : Asker{}})) {
        sendAndWait<Packet_s2c_EstateBoothRemove>(request);
    }
}

void BoothInfoLayer::sweep() {
    const Packet_c2s_EstateBoothClean request{.masterID = host, .boothID = booth.boothID};
    // The ground under this dialog sweeps the litter away once it is cleaned, if it is still shown then.
    EstateGround* ground = findOpen<EstateGround>();
    if (boothRequests.clean.begin({request, ground ? Asker(*ground) : Asker{}})) {
        sendAndWait<Packet_s2c_EstateBoothClean>(request);
    }
}

// The cooldown of the last drive-out must be over, or bought off first; the player taps again after that.
void BoothInfoLayer::forceOut() {
    const Owner& asker = runningScene();
    if (const int left = EstateInfo.forceRemoveCooldown.left(); left > 0) {
        return ink::confirm(
            asker, commonText("MOUNTAIN_VILLA_133", forceCooldownPrice(left)),
            [] {
                EstateGround* ground = findOpen<EstateGround>();
                if (boothRequests.forceCooldown.begin(ground ? Asker(*ground) : Asker{})) {
                    sendAndWait<Packet_s2c_EstateForceRemoveCDKill>(Packet_c2s_EstateBoothForceRemoveCdKill{});
                }
            },
            yesOrNo());
    }
    const Packet_c2s_EstateBoothForceRemove request{.boothID = booth.boothID};
    auto question =
        std::make_unique<Label>(coloredText("estate.label.forceAsk", Color::WHITE,
                                            {{booth.name, Color::YELLOW}, {goodsName(booth.itemType), Color::YELLOW}}),
                                11);
    question->wrapped(TEXT_WIDTH, Align::Center);
    ink::confirm(
        asker, std::move(question),
        [request] {
            EstateGround* ground = findOpen<EstateGround>();
            if (boothRequests.force.begin({request, ground ? Asker(*ground) : Asker{}})) {
                sendAndWait<Packet_s2c_EstateBoothForceRemove>(request);
            }
        },
        yesOrNo());
}

}  // namespace ink
