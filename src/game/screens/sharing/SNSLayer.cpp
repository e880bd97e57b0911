/*
 * Lists the social networks that the channel offers, with their binding state, and a line naming
 * the reward for binding. A tap on an unbound network starts the binding through the bridge; its
 * result comes back to showBindResult(), which rebuilds the list if the screen is open. A tap on a
 * bound one passes the stored request on to the share screen, with that network filled in.
 */
#include "game/screens/sharing/SNSLayer.h"

#include <fmt/format.h>

#include "game/screens/sharing/ShareSNSLayer.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size FRAME{280, 210};
constexpr int BIND_REWARD_GOLD = 50;

InkChannel_Help& bridge() {
    return InkChannel_Help::sharedInstance();
}

// Tells the result first, then looks for the screen, which may have closed while the binding was
// going on; in that case there is nothing to redraw.
void showBindResult(const SnsResult& result) {
    tipSnsResult(result);
    if (auto* screen = findOpen<SNSLayer>()) screen->updateNetworks();
}

}  // namespace

const ListedScreen<SNSLayer> listed;

void SNSLayer::show(const SnsShareRequest& request) {
    openScreen<SNSLayer>(request);
}

SNSLayer::SNSLayer(SnsShareRequest request) : Dialog(FRAME), request(std::move(request)), networks(panel().add()) {
    setTag(SNS_LAYER_TAG);
    setTitlePicture("UI/sharing_title.png");
    updateNetworks();
    addRewardLine();
    // The binding goes on outside the game, and its result is told even if this screen has closed by then.
    bridge().insertFuncForKey(Owner::forever(), SnsEvent::SNS_BIND_RESULT, showBindResult);
}

void SNSLayer::updateNetworks() {
    constexpr double PITCH = 66;
    std::vector offered{SnsNetwork::SNS_TENCENT, SnsNetwork::SNS_SINA};
    std::erase_if(offered, [](SnsNetwork network) { return !channelNetwork(network); });

    // The rows are rebuilt from nothing, because a row's pictures, text and colour are fixed when
    // it is made. They hang on a node of their own, so the title and the reward line stay.
    networks->removeAllChildren();
    // Keeps the rows centred as a group: two networks stand at y 152 and 86, a single one at 119.
    // With none the loop adds nothing.
    double y = 86 + PITCH * static_cast<double>(offered.size()) / 2;
    for (const SnsNetwork network : offered) {
        addNetwork(network, y);
        y -= PITCH;
    }
}

void SNSLayer::addNetwork(SnsNetwork network, double y) {
    const bool isTencent = network == SnsNetwork::SNS_TENCENT;
    const bool isBound = bridge().snsIsBindOK(network);
    // For Tencent this gives UI/264_2_1.png when bound and UI/264_2_3.png when not, with
    // UI/264_2_2.png for the held face.
    const auto picture = [&](int state) { return fmt::format("UI/{}_2_{}.png", isTencent ? 264 : 265, state); };
    const auto bindOrShare = [this, network] {
        // Asks again at the tap instead of using isBound, which only holds the state from when the
        // row was drawn.
        if (!bridge().snsIsBindOK(network)) return bridge().bindSNS(network, false);
        request.sns = network;
        ShareSNSLayer::show(request);
    };
    networks->add<PictureButton>(ButtonArt{picture(isBound ? 1 : 3), picture(2)}, Size{170, 34}, bindOrShare)
        .at(FRAME.width / 2, y)
        .captioned(isTencent ? commonText("network.share.sharetotecentweibo")
                             : commonText("network.share.sharetosinaweibo"));
    const std::string state = isBound ? commonText("sns.label.binded") : commonText("sns.label.notBind");
    networks->add<Label>(state, 11, isBound ? Color::GREEN : Color::GREY).at(FRAME.width / 2, y - 28);
}

void SNSLayer::addRewardLine() {
    constexpr std::string_view KEY = "sns.label.bind";
    // The amount is passed as the second argument, after an empty first one, to match the {1} in
    // the wording.
    const TextRun gold = goldPrice(BIND_REWARD_GOLD);
    // The reward's placeholder is the second; a wording without it leaves the amount alone.
    const bool namesReward = commonText(KEY).find("{1}") != std::string::npos;
    panel()
        .add<Label>(namesReward ? coloredText(KEY, Color::GREEN, {{}, gold}) : std::vector{gold}, 11)
        .at(FRAME.width / 2, 22)
        .fitted(FRAME.width - 24);
}

}  // namespace ink
