#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Owner.h"

namespace ink {

/// Makes the cache's folders and names the resource host, `FTP_HOST`, an address without a closing "/".
void initCacheResourceDirector(std::string resourceHost);

const std::string& FTP_HOST();

/// At each login: the requests under way may hang on a network that has gone, so a file's next caller asks anew. Those
/// who already wait keep waiting: a picture still on screen when its file comes shows it.
void resetAllResource();

/// Fetches files from the resource host into the cache, under the same relative path. A file is asked for once,
/// however many wait for it: two requests for one file would write it twice, the second while the first caller may
/// already be reading it. A request that gets no whole answer, or a broken one, is made twice more, after a pause
/// each time, and then the file counts as missing; its next caller asks again. A file that the disk cannot keep is
/// held in memory for the rest of the run.
struct Download {
    /// `done` learns whether the file is now in the cache, unless `owner` has ended. It never runs inside the call.
    static void downloadFile(const std::string& path, const Owner& owner, std::function<void(bool stored)> done);
    static void downloadFile(const std::string& path);

    /// `done` runs once every request has ended, well or not; for an empty list, at once, as there is nothing to wait
    /// for and a caller that waited for a last answer would wait for ever. Each list counts its own answers, so a
    /// second list does not take over the first one's `done`.
    static void downloadFilesList(const std::vector<std::string>& paths, const Owner& owner,
                                  const std::function<void()>& done);

    /// Those of the files that neither the cache nor the app package holds.
    static std::vector<std::string> missingAmong(std::vector<std::string> paths);
    /// Those of the files that the cache does not hold, whatever the app package has.
    static std::vector<std::string> missingFromCache(std::vector<std::string> paths);

    /// Deletes a cached file that turned out to be broken. False when the cache does not hold it.
    static bool discard(const std::string& path);
};

}  // namespace ink
