#include "game/screens/battle/ReportFetch.h"

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/screens/battle/BattleAnimations.h"
#include "game/toolkit/Download.h"
#include "game/toolkit/LoadingNode.h"
#include "platform/net/HttpClient.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

/// Ahead of pictures.
constexpr int REPORT_PRIORITY = -1;

std::string serverHost() {
    return preferences().getString(pref::SER_HOST);
}

/// Empty for an id that is not all digits.
std::string reportAddress(ReportID id) {
    if (id < 0) return {};
    return fmt::format("{}{}{}", serverHost(), BATTLE_QUERY_PATH, id);
}

LoadingNode& showLoadingBox() {
    return LoadingNode::show(commonText("battle.loadResource"));
}

void fail(LoadingNode& box) {
    box.close();
    showNotice(commonText("battle.label.downloadReportFailed"));
}

template <typename Report>
void download(LoadingNode& box, std::string url, std::function<void(Report)> onRead) {
    if (box.isRemoved()) return;
    if (url.empty()) return fail(box);
    auto onResponse = [&box, onRead = std::move(onRead)](const HttpResponse& response) {
        auto parsed = response.succeeded ? parseReportPacket(ProtocolPacket(0, response.body)) : std::nullopt;
        Report* report = parsed ? std::get_if<Report>(&*parsed) : nullptr;
        if (!report) return fail(box);
        onRead(std::move(*report));
    };
    HttpRequest request{.url = std::move(url), .priority = REPORT_PRIORITY};
    httpClient().send(box, std::move(request), std::move(onResponse));
}

/// A font that does not come stops nothing.
void finishWithFonts(LoadingNode& box, std::function<void()> next) {
    box.bar().setPercentInDelay(95);
    // The playback draws its numbers with the fonts of the download cache, which fetches them once.
    const auto missing = Download::missingFromCache({HEALING_FONT, "Effect/green.png", DAMAGE_FONT, "Effect/red.png"});
    Download::downloadFilesList(missing, box, [&box, next = std::move(next)] {
        box.bar().setCallbackHandle([&box, next] {
            box.close();
            next();
        });
        box.bar().setPercentInDelay(100, 10);
    });
}

}  // namespace

void fetchSingleReport(const ReportRequest& request, std::function<void(std::shared_ptr<const SingleReport>)> onReady) {
    // One fight loads at a time: a second replay asked before the first opens takes the box's place, and the first
    // download, which belongs to the box it replaced, is dropped, so that no fight plays with another's callbacks.
    LoadingNode& box = showLoadingBox();
    box.bar().setPercentInDelay(75);
    const bool hasOwnAddress = request.isChampion || !request.reportURL.empty();
    const std::string url = hasOwnAddress ? request.reportURL : reportAddress(request.id);
    download<SingleReport>(box, url, [&box, onReady = std::move(onReady)](SingleReport read) {
        finishWithFonts(box, std::bind(onReady, std::make_shared<const SingleReport>(std::move(read))));
    });
}

void fetchTeamReport(ReportID id, std::function<void(std::shared_ptr<const TeamFight>)> onReady) {
    LoadingNode& box = showLoadingBox();
    box.bar().setPercent(5);
    box.bar().setPercentInDelay(30, 5);
    download<TeamReport>(box, reportAddress(id), [&box, onReady = std::move(onReady)](TeamReport read) {
        // A team report that lists no fights would leave the loading box waiting for answers that never come.
        if (read.reportList.empty()) return fail(box);
        box.bar().setPercentInDelay(50);
        const auto team = std::make_shared<TeamFight>(TeamFight{.report = std::move(read)});
        team->fights.resize(team->report.reportList.size());
        for (std::size_t index = 0; index < team->fights.size(); ++index) {
            download<SingleReport>(box, reportAddress(team->report.reportList[index]), [=, &box](SingleReport fight) {
                team->fights[index] = std::make_shared<const SingleReport>(std::move(fight));
                if (std::ranges::count(team->fights, nullptr) == 0) finishWithFonts(box, std::bind(onReady, team));
            });
        }
    });
}

std::string reportShareLink(const ReportRequest& request) {
    if (request.reportURL.empty()) return fmt::format("http://{}/?sid={}", serverHost(), request.id);
    std::string link = request.reportURL;
    const auto query = link.find(BATTLE_QUERY_PATH);
    return query == std::string::npos ? link : link.replace(query, BATTLE_QUERY_PATH.size(), "/?sid=");
}

}  // namespace ink
