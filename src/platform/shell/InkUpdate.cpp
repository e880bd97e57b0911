#include "platform/shell/InkUpdate.h"

#include "platform/base/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/shell/UpdatePackage.h"

namespace ink {
namespace {

constexpr std::size_t MAX_PACKAGE_SIZE = std::size_t{256} << 20;
/// A package of that size takes its time on a slow line; the silence limit still ends a line that has gone.
constexpr double PACKAGE_TIME_OUT = 3600;

bool install(const HttpResponse& response, const std::filesystem::path& target) {
    if (!response.succeeded) {
        logWarning("the update package did not arrive (status {})", response.status);
        return false;
    }
    try {
        installPackage(response.body, target);
        return true;
    } catch (const std::exception& error) {
        logError("the update was not installed: {}", error.what());
        return false;
    }
}

}  // namespace

void InkUpdate::downloadPackage(Owner& owner) const {
    HttpRequest request{.url = packageUrl, .totalTimeOut = PACKAGE_TIME_OUT, .maxBodySize = MAX_PACKAGE_SIZE};
    if (onPercent) request.onProgress = [report = onPercent](double share) { report(share * 100); };

    httpClient().send(owner, std::move(request), [update = *this](const HttpResponse& response) {
        const bool installed = install(response, update.targetFolder);
        if (update.onPackageDown) update.onPackageDown(!installed);
    });
}

}  // namespace ink
