/*
 * Turns a resource path into file bytes by way of the catalogue. `requestFor` finds the row, adds
 * the character's look and the edition's caption and motifs, and notes which of the row's files is
 * wanted; `serve` then makes all files of the row or takes them from the cache. The contact sheet
 * shares the first step but draws previews and bypasses the cache. Everything read from the
 * content folder is fixed after construction, so only the cache needs a lock.
 */
#include "sandbox/art/Art.h"

#include <algorithm>
#include <mutex>

#include "platform/base/Strings.h"
#include "sandbox/art/ContactSheet.h"
#include "sandbox/art/Recipes.h"
#include "sandbox/art/SourceLines.h"

namespace ink::sandbox {
namespace {

using namespace paint;

/// The ids of a hero and of its head, portrait and figures end in the same four digits.
constexpr std::size_t CHARACTER_DIGITS = 4;

// Gives the first run of digits, 13 for "UI/ui_13_14.png". Without a digit the whole path is
// removed and the result is empty.
std::string_view firstNumberIn(std::string_view path) {
    constexpr std::string_view DIGITS = "0123456789";
    path.remove_prefix(std::min(path.size(), path.find_first_of(DIGITS)));
    return path.substr(0, path.find_first_not_of(DIGITS));
}

// A row whose path has a "*" stands for many paths; number 1 represents them.
void appendFiles(std::vector<std::string>& paths, const Row& row) {
    for (const std::string& extension : extensionsOf(row)) paths.push_back(replaceAll(row.path, "*", "1") + extension);
}

}  // namespace

struct Art::State {
    explicit State(const std::filesystem::path& content)
        : catalogue(content / "art"),
          chineseMotifs(content / "art/motifs", Edition::Chinese),
          vietnameseMotifs(content / "art/motifs", Edition::Vietnamese) {
        // The key is what stands before the first bar. If a key occurs twice, the line read first
        // is kept.
        forEachLine(content / "language", ".txt", [this](const std::string&, const std::string& line) {
            texts.emplace(trim(split(line, '|').front()), line);
        });
    }

    // The edition's own option wins over the shared "text", and both win over "key". A key's line
    // has the form key|Chinese|Vietnamese, hence columns 1 and 2. A row with none of these options
    // has an empty caption, but a key without a line throws.
    std::string captionOf(const Row& row, Edition edition) const {
        const bool chinese = edition == Edition::Chinese;
        for (const char* name : {chinese ? "zh" : "vi", "text"}) {
            if (row.options.contains(name)) return row.options.at(name);
        }
        if (!row.options.contains("key")) return {};
        const auto line = texts.find(row.options.at("key"));
        if (line == texts.end()) throw std::runtime_error("no text for the key " + row.options.at("key"));
        return std::string(trim(split(line->second, '|').at(chinese ? 1 : 2)));
    }

    /// The caption as it is drawn.
    std::string shownCaption(const Row& row, Edition edition) const {
        // Escapes are resolved after the trimming, so a "\s" at either end of a language text
        // survives as a space.
        return replaceAll(replaceAll(captionOf(row, edition), "\\n", "\n"), "\\s", " ");
    }

    /// The captions of all the paths that the row's first braces made, where it asks for one size for them all.
    std::vector<std::string> fellowsOf(const Row& row, Edition edition) const {
        if (!row.options.contains("evenSize")) return {};
        for (const char* name : {edition == Edition::Chinese ? "zh" : "vi", "text", "key"}) {
            if (!row.options.contains(name)) continue;
            // The first option present decides, in the same order as in `captionOf`. If the braces
            // did not vary that option, there are no fellows to match.
            const auto turns = row.turns.find(name);
            if (turns == row.turns.end()) return {};
            std::vector<std::string> fellows;
            for (const std::string_view value : split(turns->second, '|')) {
                // Each value goes through a copy of the row, so that keys are looked up and
                // escapes resolved just as for the row's own caption.
                Row one = row;
                one.options[name] = std::string(value);
                fellows.push_back(shownCaption(one, edition));
            }
            return fellows;
        }
        return {};
    }

    /// Adds what the "Look/" rows say about the character whose id is in `who`, or else in the path.
    void addLook(Row& row) const {
        if (!showsCharacter(row)) return;
        const std::string id(firstNumberIn(row.options.contains("who") ? row.options.at("who") : row.path));
        if (id.size() < CHARACTER_DIGITS) return;
        const std::string character = id.substr(id.size() - CHARACTER_DIGITS);
        row.options["who"] = character;
        // A look for the full id goes before the one for its last four digits: 11013 tries
        // "Look/11013", then "Look/1013".
        auto look = catalogue.find("Look/" + id);
        if (!look) look = catalogue.find("Look/" + character);
        // `merge` leaves keys that are already there, so the row's own options win over the
        // look's, and "who" stays as set above.
        if (look) row.options.merge(look->options);
    }

    /// What to make for a path, and which of the files made is the path's.
    struct Request {
        Order order;
        std::size_t file;
    };

    std::optional<Request> requestFor(std::string_view path, Edition edition) const {
        // The whole path is tried first, then the part before its first dot. "UI/ui_13_14.png" is
        // found as "UI/ui_13_14" if that row makes a ".png". A row that does not make the
        // extension counts as no match.
        for (const std::string_view name : {path, path.substr(0, path.find('.'))}) {
            auto row = catalogue.find(name);
            if (!row) continue;
            const auto extensions = extensionsOf(*row);
            const auto match = std::ranges::find(extensions, path.substr(name.size()));
            if (match == extensions.end()) continue;
            addLook(*row);
            const Motifs& motifs = edition == Edition::Vietnamese ? vietnameseMotifs : chineseMotifs;
            // The order refers to the motifs and does not copy them, so a request must not outlive
            // this state.
            return Request{{*row, shownCaption(*row, edition), motifs, fellowsOf(*row, edition)},
                           static_cast<std::size_t>(match - extensions.begin())};
        }
        return std::nullopt;
    }

    /// The files of a row are made together and kept. Drawing holds no lock, so requests run side by side.
    std::string serve(const Request& request) {
        // The motifs' words, as the captions, are the edition's.
        const std::string key = request.order.row.path + '\n' + request.order.caption + '\n' +
                                (&request.order.motifs == &vietnameseMotifs ? "vi" : "zh");
        {
            const std::lock_guard lock(cacheMutex);
            if (const auto kept = cache.find(key); kept != cache.end()) return kept->second.at(request.file);
        }
        auto files = makeFiles(request.order);
        const std::lock_guard lock(cacheMutex);
        // Two threads may have made the same files at once. `emplace` keeps the first set, and
        // both threads return from it.
        return cache.emplace(key, std::move(files)).first->second.at(request.file);
    }

    const Catalogue catalogue;
    const Motifs chineseMotifs, vietnameseMotifs;
    /// The line of the language sources for each key.
    std::map<std::string, std::string> texts;
    std::mutex cacheMutex;
    std::map<std::string, std::vector<std::string>> cache;
};

Art::Art(const std::filesystem::path& contentDir) : state(std::make_unique<State>(contentDir)) {}

// Defined here because `State` is incomplete in the header, where the `unique_ptr` could not
// delete it.
Art::~Art() = default;

// The try block spans the whole function, so an error from the lookup or from the drawing gets the
// path put before its message.
std::optional<std::string> Art::file(std::string_view path, Edition edition) const try {
    const auto request = state->requestFor(path, edition);
    if (!request) return std::nullopt;
    return state->serve(*request);
} catch (const std::exception& error) {
    throw std::runtime_error(std::string(path) + ": " + error.what());
}

std::string Art::contactSheet(const std::vector<std::string>& paths, Edition edition, double widest) const {
    std::vector<Specimen> specimens;
    for (const std::string& path : paths) {
        const auto request = state->requestFor(path, edition);
        if (!request) throw std::runtime_error("the catalogue lacks " + path);
        // The preview depends on the order alone, so a row's further files would show the same
        // picture again.
        if (request->file > 0) continue;
        if (auto picture = makePreview(request->order)) {
            specimens.push_back({std::filesystem::path(path).stem().string(), std::move(*picture)});
        }
    }
    // The qualifier is needed: the bare name would find this member function.
    return paint::contactSheet(specimens, widest);
}

std::vector<std::string> Art::packagePaths() const {
    std::vector<std::string> paths;
    for (const Row& row : state->catalogue.rows()) {
        if (row.options.contains("package")) appendFiles(paths, row);
    }
    return paths;
}

std::vector<std::string> Art::samplePaths(std::string_view feature) const {
    std::vector<std::string> paths;
    for (const Row& row : state->catalogue.rows()) {
        if (feature.empty() || row.feature == feature) appendFiles(paths, row);
    }
    return paths;
}

}  // namespace ink::sandbox
