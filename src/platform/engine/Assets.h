#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/engine/Texture.h"

namespace ink {

/// The frames of an animation, ordered by the number that the digits of their names form.
struct Sheet {
    std::vector<std::string> names;
    std::vector<SpriteFrame> frames;
};

using SheetPtr = std::shared_ptr<const Sheet>;

/// Finds the game's files and keeps the pictures and sheets it has read.
class Assets {
public:
    /// Searched in order: the download cache, then the package. Forgets all that was read or held.
    void setSearchFolders(std::vector<std::string> folders);
    /// The file for a path. An absolute path stands for itself; a relative one cannot leave the search folders.
    std::optional<std::string> resolve(std::string_view path) const;

    /// PNG, JPEG or ".pvr.ccz". Null, and reported, when missing or broken; a later call tries again.
    TexturePtr texture(std::string_view path);
    /// The same without a report, for callers that go on to fetch the file.
    TexturePtr findTexture(std::string_view path);
    /// The pair `base` + ".plist" and `base` + ".pvr.ccz". Null, and reported, when either is missing or broken.
    SheetPtr sheet(std::string_view base);
    SheetPtr findSheet(std::string_view base);

    /// Keeps a file that could not be written to the first search folder, and finds it before any folder's, until the
    /// folders change. False, keeping nothing, once the files held so take `HELD_FILES_ROOM` bytes.
    bool holdFile(std::string path, std::string bytes);
    bool holdsFile(std::string_view path) const { return heldFiles.contains(path); }
    static constexpr std::size_t HELD_FILES_ROOM = std::size_t{64} << 20;

    /// Makes the next lookup read the file again.
    void forget(std::string_view path);
    /// Drops what no node shows, the least often asked for first and among those the least recently, until that is at
    /// most `keepBytes`.
    void evictUnused(std::size_t keepBytes = 0);
    /// The whole cache, shown pictures and others, is kept within this many bytes, so that what pictures take does not
    /// grow with the number of screens that have been open. What no node shows fills the room that the shown pictures
    /// leave, as the next screen often wants it again; what nodes show stays, however much it is.
    void setRoom(std::size_t bytes) {
        roomBytes = bytes;
        seenAtRelease = {-1, 0, 0};
    }
    std::size_t room() const { return roomBytes; }
    std::size_t cachedBytes() const;
    /// Lets the software renderer's copies of what no node shows go, and then drops what no node shows while the cache
    /// is over its room. That renderer remakes a copy at the next draw in the time of copying the pixels, so a cached
    /// picture that waits for a screen to open again needs only its own. At the end of each frame, given the frames
    /// painted so far: where none was painted, no copy made and no picture asked for since the last call, it does
    /// nothing.
    void releaseUnusedCopies(long framesPainted = 0);
    /// Drops what no node shows until `bytes` more fit the room, or only what is shown is left.
    void makeRoomFor(std::size_t bytes) { trim(bytes); }

    /// The path of a picture or sheet that could not be shown.
    Signal<const std::string&> missing;

private:
    struct Entry {
        TexturePtr texture;
        SheetPtr sheet;
        std::size_t lastUse = 0;
        std::size_t uses = 0;

        bool inUse() const;
    };

    template <class Load>
    const Entry* lookUp(std::string_view key, Load load);
    std::optional<std::string> read(std::string_view path) const;
    void report(std::string_view path);
    /// Drops what no node shows until the cache, with `arriving` bytes more, fits its room or holds only what is shown.
    void trim(std::size_t arriving);

    std::vector<std::string> searchFolders;
    std::map<std::string, std::string, std::less<>> heldFiles;
    std::size_t heldBytes = 0;
    std::map<std::string, Entry, std::less<>> cache;
    std::size_t lookups = 0;
    /// The frames painted, the lookups and the copies made when the last copies were let go.
    std::tuple<long, std::size_t, std::uint64_t> seenAtRelease{-1, 0, 0};
    std::size_t roomBytes = std::size_t{32} << 20;
};

Assets& assets();

}  // namespace ink
