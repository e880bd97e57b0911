#include "game/toolkit/Download.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "game/state/Store.h"
#include "platform/base/ErrorTrap.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/Assets.h"
#include "platform/engine/PictureFile.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/shell/CallQueue.h"
#include "platform/shell/Folders.h"

namespace ink {
namespace {

constexpr const char* KIND_FOLDERS[] = {
    "Sound",     "Gang",   "UI",       "Map",       "InstanceListIcon", "SkillIcon", "Equipment",
    "SkillName", "Buff",   "TaskHead", "HeroHeads", "InnerForce",       "NPCModel",  "RoleHeads",
    "NPCBody",   "Effect", "Skill",    "Scene",     "MainRole",         "Boss",      "CallBoss",
    "Face",      "Body",   "Trick",    "Pet",       "suitStone",        "Reel"};

constexpr std::string_view PICTURE_ENDINGS[] = {".png", ".jpg", ".jpeg", ".pvr.ccz"};
/// A file that arrives slower than this makes way for the others that wait, and is fetched again after them.
constexpr double SLOWEST_PICTURE = 512;

struct Waiter {
    Witness owner;
    std::function<void(bool)> done;
};

struct Fetch {
    std::vector<Waiter> waiters;
    int openRequests = 0;
    /// Whether a newcomer can rely on those.
    bool isCurrent = false;
};

auto& resourceHost = runStore<std::string>();
auto& fetchByPath = runStore<std::map<std::string, Fetch>>();

bool isPicture(std::string_view path) {
    return std::ranges::any_of(PICTURE_ENDINGS, [path](std::string_view ending) { return path.ends_with(ending); });
}

/// A host may answer with a whole status and a cut or foreign body: only a picture that decodes is kept.
bool store(const std::string& path, const std::string& body) {
    if (isPicture(path)) {
        try {
            static_cast<void>(decodePicture(body, path));
        } catch (const std::exception& error) {
            logWarning("{} arrived damaged and is not kept: {}", path, error.what());
            return false;
        }
    }
    try {
        // A link inside the cache would lead the file out of it.
        writeFileInside(cachePath(), path, body);
        return true;
    } catch (const std::exception& error) {
        logWarning("{}", error.what());
        return false;
    }
}

void finish(const std::string& path, bool stored) {
    const auto fetch = fetchByPath.find(path);
    if (fetch == fetchByPath.end() || (!stored && --fetch->second.openRequests > 0)) return;

    const std::vector<Waiter> waiters = std::move(fetch->second.waiters);
    fetchByPath.erase(fetch);
    if (!stored) assets().missing.emit(path);
    for (const Waiter& waiter : waiters) {
        if (waiter.owner.alive()) trap("download", [&] { waiter.done(stored); });
    }
}

void request(const std::string& path) {
    if (!pathInside(cachePath(), path)) return shellCalls().post([path] { finish(path, false); });

    httpClient().send(Owner::forever(),
                      {.url = resourceHost + "/" + urlEncodePath(path), .slowestBytesPerSecond = SLOWEST_PICTURE},
                      [path](const HttpResponse& reply) { finish(path, reply.succeeded && store(path, reply.body)); });
}

}  // namespace

void initCacheResourceDirector(std::string host) {
    resourceHost = std::move(host);
    ink_create_dir(cachePath());
    for (const char* kind : KIND_FOLDERS) ink_create_dir(cachePath() / kind);
}

const std::string& FTP_HOST() {
    return resourceHost;
}

void resetAllResource() {
    for (auto& [path, fetch] : fetchByPath) fetch.isCurrent = false;
}

void Download::downloadFile(const std::string& path, const Owner& owner, std::function<void(bool)> done) {
    Fetch& fetch = fetchByPath[path];
    fetch.waiters.push_back({Witness(owner), std::move(done)});
    if (std::exchange(fetch.isCurrent, true)) return;
    ++fetch.openRequests;
    request(path);
}

void Download::downloadFile(const std::string& path) {
    downloadFile(path, Owner::forever(), [](bool) {});
}

void Download::downloadFilesList(const std::vector<std::string>& paths, const Owner& owner,
                                 const std::function<void()>& done) {
    if (paths.empty()) return done();
    const auto fileCount = std::make_shared<std::size_t>(paths.size());
    for (const std::string& path : paths) {
        downloadFile(path, owner, [fileCount, done](bool) {
            if (--*fileCount == 0) done();
        });
    }
}

std::vector<std::string> Download::missingAmong(std::vector<std::string> paths) {
    std::erase_if(paths, [](const std::string& path) { return assets().resolve(path).has_value(); });
    return paths;
}

std::vector<std::string> Download::missingFromCache(std::vector<std::string> paths) {
    std::erase_if(paths, [](const std::string& path) {
        const std::optional<Path> file = pathInside(cachePath(), path);
        return file && ink_isFileExist(*file);
    });
    return paths;
}

bool Download::discard(const std::string& path) {
    return removeFileInside(cachePath(), path);
}

}  // namespace ink
