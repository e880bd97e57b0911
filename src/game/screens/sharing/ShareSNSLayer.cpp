/*
 * Shows the composed share text, and on a tap hands it to the platform's SDK with a randomly drawn
 * picture and a link. Where the SDK needs the picture from the cache, opening the screen starts
 * downloading the missing ones, so that a later draw can find them. The SDK's answer goes to
 * tipSnsResult(), registered without ties to this screen, which closes itself shortly after the
 * hand-over.
 */
#include "game/screens/sharing/ShareSNSLayer.h"

#include "game/channel/ChannelRecord.h"
#include "game/toolkit/Download.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/shell/Device.h"

namespace ink {
namespace {

constexpr Size FRAME{330, 200};
constexpr double SHARE_WAIT_SECONDS = 3;
const std::vector<std::string> PICTURES{"UI/sns_1.jpg", "UI/sns_2.jpg", "UI/sns_3.jpg"};

/// There the SDK reads the picture from the cache.
bool needsCachedPicture() {
    return ink_get_platform_type() == PlatformType::Android;
}

std::string drawPicture() {
    // Both bounds can be drawn, so with three pictures the index runs from 0 to 2; hence the size
    // less one.
    const std::string& picture = PICTURES.at(randomInt(0, static_cast<int>(PICTURES.size()) - 1));
    // The condition covers both tests: a name is replaced by an empty string only where the cache
    // is needed and lacks that picture. The draw is not repeated, even if another picture is
    // cached.
    return needsCachedPicture() && !Download::missingFromCache({picture}).empty() ? "" : picture;
}

}  // namespace

/// As the settings open it for a bound network.
const ListedScreen<ShareSNSLayer> listed{[] { ShareSNSLayer::show({.sns = SnsNetwork::SNS_SINA}); }};

void tipSnsResult(const SnsResult& result) {
    // A result without a message is passed over, so no empty tip appears.
    if (!result.message.empty()) showTipText(result.message);
}

void ShareSNSLayer::show(const SnsShareRequest& request) {
    openScreen<ShareSNSLayer>(request);
}

ShareSNSLayer::ShareSNSLayer(SnsShareRequest shared)
    : Dialog(FRAME), request(std::move(shared)), content(composeShareText(request)) {
    constexpr Size BUTTON{90, 26};
    closeButton().setVisible(false);
    auto& well = panel().add<DynamicScale9Sprite>("UI/mail_well.png", Size{302, 116}).at(FRAME.width / 2, 128);
    well.add<Label>(content, 12, TEXT_PLAIN)
        .at(well.size().center())
        .boxed({286, 102}, Align::Left, VerticalAlign::Top);
    panel().add<Label>(commonText("sns.label.sendTip"), 11, Color::YELLOW).at(FRAME.width / 2, 56).fitted(302);
    panel()
        .add<TextButton>(
            commonText("battle.label.sendreport"), [this] { share(); }, BUTTON)
        .at(90, 25);
    panel()
        .add<TextButton>(
            commonText("common.label.close"), [this] { close(); }, BUTTON)
        .at(FRAME.width - 90, 25);

    InkChannel_Help::sharedInstance().insertFuncForKey(Owner::forever(), SnsEvent::SNS_SHARE_RESULT, tipSnsResult);
    if (!needsCachedPicture()) return;
    for (const std::string& picture : Download::missingFromCache(PICTURES)) Download::downloadFile(picture);
}

void ShareSNSLayer::share() {
    // A game share links to the channel's game page, or to nothing if the record has none; other
    // kinds carry the link that came with the request.
    const std::string link = request.type == ShareType::Game ? g_platform.gameURL.value_or("") : request.reportURL;
    InkChannel_Help::sharedInstance().shareSNS(content, drawPicture(), link, request.sns);
    // No reply comes to close it: it covers the hand-over to the share sheet for a while, and closes by itself.
    waitFor<>({.timeout = SHARE_WAIT_SECONDS});
    close();
}

}  // namespace ink
