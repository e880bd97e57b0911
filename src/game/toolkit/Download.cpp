#include "game/toolkit/Download.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <string_view>
#include <system_error>
#include <utility>

#include "game/state/Store.h"
#include "platform/base/ErrorTrap.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/Assets.h"
#include "platform/engine/FrameList.h"
#include "platform/engine/PictureFile.h"
#include "platform/engine/Scheduler.h"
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
constexpr std::string_view FRAME_LIST = ".plist";
/// A file that arrives slower than this makes way for the others that wait, and is fetched again after them.
constexpr double SLOWEST_PICTURE = 512;

/// A request that failed for want of a whole answer is made again after each of these pauses, then given up.
constexpr double RETRY_PAUSES[] = {2, 10};
/// The host's word that it does not have the file, or will not give it, which no later request changes.
bool isRefusal(int status) {
    return status >= 400 && status < 500;
}

struct Waiter {
    Witness owner;
    std::function<void(bool)> done;
};

struct Fetch {
    std::vector<Waiter> waiters;
    int openRequests = 0;
    /// Whether a newcomer can rely on those.
    bool isCurrent = false;
    /// The failed requests that have been made again.
    std::size_t retries = 0;
};

auto& resourceHost = runStore<std::string>();
auto& fetchByPath = runStore<std::map<std::string, Fetch>>();
/// Whether the log has been told that files are held in memory, which it is told once a run.
auto& toldOfHeldFiles = runStore<bool>();

bool isPicture(std::string_view path) {
    return std::ranges::any_of(PICTURE_ENDINGS, [path](std::string_view ending) { return path.ends_with(ending); });
}

/// A host may answer with a whole status and a cut or foreign body: only a picture that decodes, and a frame list
/// that is a whole document, is taken.
bool holdsTogether(const std::string& path, std::string_view body) {
    if (path.ends_with(FRAME_LIST)) {
        if (isWholeDocument(body)) return true;
        logWarning("{} arrived cut short and is not kept", path);
        return false;
    }
    if (!isPicture(path)) return true;
    try {
        static_cast<void>(decodePicture(body, path));
        return true;
    } catch (const std::exception& error) {
        logWarning("{} arrived damaged and is not kept: {}", path, error.what());
        return false;
    }
}

/// Whether the disk, rather than a link that would lead the file out of the cache, keeps it out.
bool isKeptOutByTheDisk(const std::system_error& error) {
    constexpr int DISK_ERRORS[] = {ENOSPC, EDQUOT, EFBIG, EROFS, EIO, EACCES, EPERM};
    return error.code().category() == std::generic_category() &&
           std::ranges::find(DISK_ERRORS, error.code().value()) != std::end(DISK_ERRORS);
}

/// What arrived is shown in any case: when the disk cannot keep it, as when it is full, it is held in memory.
bool store(const std::string& path, const std::string& body) {
    try {
        // A link inside the cache would lead the file out of it.
        writeFileInside(cachePath(), path, body);
        return true;
    } catch (const std::system_error& error) {
        if (!isKeptOutByTheDisk(error) || !assets().holdFile(path, body)) {
            logWarning("{}", error.what());
            return false;
        }
        if (!std::exchange(toldOfHeldFiles, true)) {
            logWarning("{}: the files that the cache cannot keep are held in memory until the client ends",
                       error.what());
        }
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

void request(const std::string& path);

/// A request that got no whole answer, or a broken one, is made again a few times before the file counts as missing,
/// so that one bad moment of the network leaves no placeholder for the rest of the run.
void concludeRequest(const std::string& path, const HttpResponse& reply) {
    if (reply.succeeded) return finish(path, store(path, reply.body));
    const auto fetch = fetchByPath.find(path);
    if (fetch == fetchByPath.end() || isRefusal(reply.status) || fetch->second.retries >= std::size(RETRY_PAUSES)) {
        return finish(path, false);
    }
    const double pause = RETRY_PAUSES[fetch->second.retries++];
    scheduler().after(Owner::forever(), pause, [path] {
        if (fetchByPath.contains(path)) request(path);
    });
}

void request(const std::string& path) {
    if (!pathInside(cachePath(), path)) return shellCalls().post([path] { finish(path, false); });

    httpClient().send(Owner::forever(),
                      {.url = resourceHost + "/" + urlEncodePath(path),
                       .slowestBytesPerSecond = SLOWEST_PICTURE,
                       .accepts = [path](std::string_view body) { return holdsTogether(path, body); }},
                      [path](const HttpResponse& reply) { concludeRequest(path, reply); });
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
    if (assets().holdsFile(path)) return shellCalls().post([path] { finish(path, true); });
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
