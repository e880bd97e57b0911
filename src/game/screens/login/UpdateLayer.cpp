/*
 * Compares the installed versions with the manifest on the update server and brings the app up to
 * date before play. The constructor draws the lines and starts a timer for initUpdate(), whose
 * answer goes to follow(). From there the way leads to the store page, to the start screen, or
 * through startDownload() and download() to restartApp(). The manifest is kept as a member,
 * because the progress lines and the restart read it long after the answer was handled. A failed
 * check repeats itself until one succeeds.
 */
#include "game/screens/login/UpdateLayer.h"

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/login/SystemAlert.h"
#include "game/screens/start/AppStartLayer.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Download.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/ErrorTrap.h"
#include "platform/base/Strings.h"
#include "platform/net/HttpClient.h"
#include "platform/shell/Device.h"
#include "platform/shell/Folders.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/InkUpdate.h"

namespace ink {
namespace {

constexpr double FIRST_CHECK_SECONDS = 0.4;
constexpr double RETRY_SECONDS = 3;
constexpr int MANIFEST_PRIORITY = -1;
/// When the text table has no notice of a finished update.
constexpr std::string_view RESTART_FALLBACK = "Please restart game!";

std::string updateAddress(std::string_view file) {
    return fmt::format("{}{}{}", FTP_HOST(), g_platform.updatePath, file);
}

void openStorePage() {
    // The app's own page comes before the game's page; with neither, the app exits.
    const auto& page = g_platform.appURL ? g_platform.appURL : g_platform.gameURL;
    if (!page) return ink_exitGame();
    ink_openURL(*page);
}

// Only one choice is given, so the alert has a single button and offers no way to decline.
void askToUpdate(Node& screen, const std::string& text, std::function<void()> update) {
    screen.add<SystemAlert>(text, SystemAlert::Choice{commonText("update.label.update"), std::move(update)});
}

}  // namespace

UpdateLayer::UpdateLayer() {
    addBackground();
    addVersionLines();
    addProgressLines();
    after(FIRST_CHECK_SECONDS, [this] { initUpdate(); });
}

void UpdateLayer::addBackground() {
    if (ink_get_platform_type() != PlatformType::Ios) {
        initBackgroungLayer(*this, "UI/478.jpg");
        return;
    }
    // The iPad has a picture of its own and goes before the phone's choice.
    const char* phone = ink_is_ios_iphone5() ? "UI/480.jpg" : "UI/478.jpg";
    add<DynamicSprite>(ink_is_ios_ipad() ? "UI/479.jpg" : phone).at(SCREEN_CENTER);
}

void UpdateLayer::addVersionLines() {
    const auto addLine = [this](const std::string& text, double y, Color color) -> Label& {
        return add<Label>(text, 10, color).at(8, y).anchored(Anchor::Left);
    };
    addLine(joinWords({commonText("version.label.curBundle"), InkChannel_Help::sharedInstance().getVersion()}), 308,
            TEXT_PLAIN);
    addLine(joinWords({commonText("version.label.curScript"), g_platform.versionCode}), 294, TEXT_PLAIN);
    news = addLine("", 280, Color::YELLOW);
    // The line blinks from the start, though it is empty until follow() gives it a text.
    news->run(repeatForever(sequence(fadeOut(1), fadeIn(1))));
}

void UpdateLayer::addProgressLines() {
    add<ColorLayer>(Color::BLACK.withAlpha(140), Size{SCREEN.width, 48});
    add<DynamicActionSprite>("Effect/1320168", 0.125).at(28, 24);
    const Label& loading =
        add<Label>(commonText("update.tip.loading"), 12, TEXT_PLAIN).at(54, 31).anchored(Anchor::Left);
    // Placed by the measured end of the loading text, whose length depends on the text table.
    percentLabel = add<Label>("", 12, Color::YELLOW).at(loading.bounds().right() + 6, 31).anchored(Anchor::Left);
    sizeLine = add<Label>("", 10).at(54, 14).anchored(Anchor::Left);
}

void UpdateLayer::initUpdate() {
    // With updates switched off nothing is requested at all.
    if (!g_platform.autoUpdate) return AppStartLayer::show();

    const HttpRequest request{.url = updateAddress(UpdateManifest::FILE_NAME), .priority = MANIFEST_PRIORITY};
    httpClient().send(*this, request, [this](const HttpResponse& response) {
        if (!response.succeeded) return retryLater();
        follow(UpdateManifest::parse(response.body));
    });
}

void UpdateLayer::retryLater() {
    // The exchange returns the old value, so the notice appears at the first failure only, while
    // the retries go on silently every 3 seconds.
    if (!std::exchange(hasFailed, true)) showNotice(commonText("network.tip.error3"));
    after(RETRY_SECONDS, [this] { initUpdate(); });
}

void UpdateLayer::follow(const UpdateManifest& offer) {
    manifest = offer;
    // The bundle is tested before the script: when both are newer, only the store page is offered
    // and no package is downloaded.
    if (manifest.hasBundleNewerThan(InkChannel_Help::sharedInstance().getVersion())) {
        news->setText(joinWords({commonText("version.label.newBundle"), manifest.bundleText}));
        return askToUpdate(*this, commonText("update.label.tip"), openStorePage);
    }
    if (!manifest.hasScriptNewerThan(g_platform.version)) return AppStartLayer::show();

    news->setText(joinWords({commonText("version.label.newScript"), manifest.scriptText}));
    // Vietnamese builds first name the download's size and wait for the button; the others begin
    // at once.
    if (!g_platform.isVi()) return startDownload();
    askToUpdate(*this, replaceAll(commonText("update.tip.newResource"), "{1}", manifest.sizeText),
                [this] { startDownload(); });
}

void UpdateLayer::startDownload() {
    // The network is tested at each call, so a player who comes back from the settings still
    // without Wi-Fi is asked again.
    if (g_platform.name == "xiaomi" && !ink_isWifiNetwork()) return askAboutMobileNetwork();
    download();
}

void UpdateLayer::askAboutMobileNetwork() {
    // The question to continue is put up before the settings open, so that it is there when the
    // player returns. Its answer goes through startDownload() and thus through the network test.
    const auto turnToWifi = [this] {
        confirm(
            commonText("game.tip.continue"), [this] { startDownload(); }, yesOrNo(ink_exitGame));
        InkChannel_Help::sharedInstance().gotoWifiSetting();
    };
    // Agreeing here calls download() directly; going through startDownload() would only bring up
    // the same question again.
    confirm(
        commonText("network.tip.isNotWIFI"), [this] { download(); }, yesOrNo(turnToWifi));
}

void UpdateLayer::download() {
    // The percent stays empty until the first progress comes.
    setSizeLine("0k");
    // Both files come from the same update path. When the package is done, `true` goes on to the
    // start screen and `false` to the restart.
    const InkUpdate update{
        .packageUrl = updateAddress(UpdateManifest::PACKAGE_NAME),
        .targetFolder = cachePath(),
        .onPercent = [this](double percent) { showProgress(percent); },
        .onPackageDown = [this](bool nothingInstalled) { nothingInstalled ? AppStartLayer::show() : restartApp(); },
    };
    update.downloadPackage(*this);
}

void UpdateLayer::showProgress(double percent) {
    percentLabel->setText(fmt::format("{:.0f}%", percent));
    // The received amount is worked out from the manifest's size, not measured: at 25 percent of
    // 2048 the line reads "512.0k/2048.0k".
    setSizeLine(fmt::format("{:.1f}k", *manifest.updateSize * percent / 100));
}

void UpdateLayer::setSizeLine(const std::string& received) {
    const std::string total = fmt::format("{:.1f}k", *manifest.updateSize);
    sizeLine->setRuns({{received, Color::GREEN}, {"/", TEXT_PLAIN}, {total, TEXT_PLAIN}});
}

void UpdateLayer::restartApp() {
    const bool restarting = trap("restart", [this] {
        // A package that names no version, or an older one, would otherwise be fetched again for ever.
        if (installedVersion() < manifest.script) setInstalledVersion(*manifest.script);
        // Comes after the version is stored, since the restarted app compares that version with
        // the manifest again.
        InkChannel_Help::sharedInstance().restartGame();
    });
    // From here on the restart has failed, and the player is asked to do it himself; closing the
    // notice exits the app.
    if (restarting) return;
    // The package just installed may have brought a text table that lacks the notice.
    const std::string* finished = findText("update.tip.finished");
    showNotice(*this, finished ? *finished : std::string(RESTART_FALLBACK), ink_exitGame);
}

const UnlistedScreen<UpdateLayer> unlisted{"comes before the city"};

}  // namespace ink
