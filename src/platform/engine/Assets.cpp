/*
 * Turns a path into a file, its bytes and at last a cached picture or sheet. A request runs
 * through `findTexture` or `findSheet` into `lookUp`, which calls the loader only on a miss and
 * trims the cache before storing the result. Pictures are keyed by their path and sheets by the
 * path of their frame list, and both share one room of bytes. Reference counts decide what may be
 * dropped, so callers keep a picture by holding its pointer.
 */
#include "platform/engine/Assets.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/FrameList.h"
#include "platform/engine/PictureFile.h"

namespace ink {
namespace {

constexpr std::string_view FRAME_LIST = ".plist";
constexpr std::string_view SHEET_TEXTURE = ".pvr.ccz";

std::string withEnding(std::string_view base, std::string_view ending) {
    return std::string(base).append(ending);
}

bool isFile(const Path& path) {
    // With an error code passed in, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable);
}

}  // namespace

bool Assets::Entry::inUse() const {
    // The entry holds its texture once, and each frame of its sheet once more. For a sheet of 12
    // frames that makes 13, so a 14th reference means that something outside the cache still uses
    // the picture.
    const std::size_t ownReferences = 1 + (sheet ? sheet->frames.size() : 0);
    return sheet.use_count() > 1 || static_cast<std::size_t>(texture.use_count()) > ownReferences;
}

void Assets::setSearchFolders(std::vector<std::string> folders) {
    searchFolders = std::move(folders);
    // The same relative path may mean another file in the new folders, so nothing cached under it
    // can stay.
    cache.clear();
    heldFiles.clear();
    heldBytes = 0;
}

// The first folder that has the file wins. Only the disk is asked: a file kept by `holdFile` is
// found by `read`, not here.
std::optional<std::string> Assets::resolve(std::string_view path) const {
    if (Path(path).is_absolute()) return isFile(path) ? std::optional<std::string>(path) : std::nullopt;
    for (const std::string& folder : searchFolders) {
        const auto file = pathInside(folder, path);
        if (file && isFile(*file)) return file->string();
    }
    return std::nullopt;
}

bool Assets::holdFile(std::string path, std::string bytes) {
    const auto held = heldFiles.find(path);
    const std::size_t replaced = held == heldFiles.end() ? 0 : held->second.size();
    // A replaced file gives its bytes back first. With 60 MiB held, 10 MiB in place of 8 MiB makes
    // 62 and fits, while 10 MiB under a new path would make 70 and is refused.
    if (heldBytes - replaced + bytes.size() > HELD_FILES_ROOM) return false;
    heldBytes = heldBytes - replaced + bytes.size();
    heldFiles.insert_or_assign(std::move(path), std::move(bytes));
    return true;
}

std::optional<std::string> Assets::read(std::string_view path) const {
    if (const auto held = heldFiles.find(path); held != heldFiles.end()) return held->second;
    const auto file = resolve(path);
    return file ? readFile(*file) : std::nullopt;
}

template <class Load>
const Assets::Entry* Assets::lookUp(std::string_view key, Load load) {
    auto found = cache.find(key);
    if (found == cache.end()) {
        Entry loaded;
        try {
            loaded = load();
        } catch (const std::runtime_error& error) {
            logWarning("{} is broken: {}", key, error.what());
        }
        // A failed load is not stored, which is why the next call runs the loader again.
        if (!loaded.texture) return nullptr;
        // Trimming comes before storing: once in the cache, the new entry would have no outside
        // user yet and could be dropped itself.
        trim(loaded.texture->bytesInMemory());
        found = cache.emplace(key, std::move(loaded)).first;
    }
    // Besides ordering the entries for eviction, `lookups` tells `releaseUnusedCopies` that a
    // picture was asked for.
    found->second.lastUse = ++lookups;
    ++found->second.uses;
    return &found->second;
}

TexturePtr Assets::findTexture(std::string_view path) {
    const Entry* entry = lookUp(path, [&] {
        auto bytes = read(path);
        return bytes ? Entry{.texture = decodePictureSoon(std::move(*bytes), std::string(path))} : Entry{};
    });
    return entry ? entry->texture : nullptr;
}

SheetPtr Assets::findSheet(std::string_view base) {
    const std::string listPath = withEnding(base, FRAME_LIST);
    const Entry* entry = lookUp(listPath, [&] {
        const auto list = read(listPath);
        auto bytes = read(withEnding(base, SHEET_TEXTURE));
        // Half a pair is no sheet; the empty entry makes `lookUp` return null.
        if (!list || !bytes) return Entry{};
        const TexturePtr texture = decodePictureSoon(std::move(*bytes), std::string(base));
        return Entry{.texture = texture, .sheet = std::make_shared<const Sheet>(parseFrameList(*list, texture))};
    });
    return entry ? entry->sheet : nullptr;
}

TexturePtr Assets::texture(std::string_view path) {
    TexturePtr found = findTexture(path);
    if (!found) report(path);
    return found;
}

SheetPtr Assets::sheet(std::string_view base) {
    SheetPtr found = findSheet(base);
    if (!found) report(base);
    return found;
}

void Assets::report(std::string_view path) {
    logWarning("no picture {}", path);
    missing.emit(std::string(path));
}

void Assets::forget(std::string_view path) {
    cache.erase(std::string(path));
    // A sheet can be named by its base or by its texture: both `hero` and `hero.pvr.ccz` lead to
    // the key `hero.plist`.
    if (path.ends_with(SHEET_TEXTURE)) path.remove_suffix(SHEET_TEXTURE.size());
    cache.erase(withEnding(path, FRAME_LIST));
}

void Assets::evictUnused(std::size_t keepBytes) {
    std::vector<decltype(cache)::iterator> unused;
    for (auto entry = cache.begin(); entry != cache.end(); ++entry) {
        if (!entry->second.inUse()) unused.push_back(entry);
    }
    // Screens come back in turns longer than the room holds; what many of them share is what comes back most often.
    std::ranges::sort(unused, std::greater{},
                      [](auto entry) { return std::pair(entry->second.uses, entry->second.lastUse); });

    // The sum also counts what is dropped, so after the first entry that does not fit, the rest go
    // too. Keeping 10 bytes of entries sized 6, 5 and 3 gives sums of 6, 11 and 14, and only the
    // first stays.
    std::size_t bytes = 0;
    for (const auto entry : unused) {
        bytes += entry->second.texture->bytesInMemory();
        if (bytes > keepBytes) cache.erase(entry);
    }
}

void Assets::releaseUnusedCopies(long framesPainted) {
    // A still screen costs no walk over the cache: where no frame was painted, no copy made and no picture asked for
    // since the last time, nothing that a player could see has let a picture go.
    const auto seen = std::tuple(framesPainted, lookups, Texture::copiesMade());
    // The new state is stored even when it differs, so the walk below runs once for each change.
    if (std::exchange(seenAtRelease, seen) == seen) return;
    std::size_t bytes = 0;
    for (const auto& [path, entry] : cache) {
        if (!entry.inUse()) entry.texture->releaseCopiesInMemory();
        bytes += entry.texture->bytesInMemory();
    }
    // Drawing makes copies of what is shown, and those may have pushed the cache past its room.
    if (bytes > roomBytes) trim(0);
}

void Assets::trim(std::size_t arriving) {
    // With a room of 32 MiB, 20 shown and 4 arriving, unused pictures may keep 8. When shown and
    // arriving fill the room, the limit is 0, as the unsigned subtraction would wrap.
    std::size_t shown = arriving;
    for (const auto& [path, entry] : cache) {
        if (entry.inUse()) shown += entry.texture->bytesInMemory();
    }
    evictUnused(roomBytes > shown ? roomBytes - shown : 0);
}

std::size_t Assets::cachedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, entry] : cache) bytes += entry.texture->bytesInMemory();
    return bytes;
}

Assets& assets() {
    static Assets instance;
    // A software renderer's copy of a shown picture would otherwise push the cache past its room until the frame ends,
    // and the process's peak with it.
    [[maybe_unused]] static const bool roomForCopies =
        (Texture::beforeCopyInMemory([](std::size_t bytes) { assets().makeRoomFor(bytes); }), true);
    return instance;
}

}  // namespace ink
