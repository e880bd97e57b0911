/*
 * Turns the text of the update service into versions and a size, and compares them with what is
 * installed. Each line is kept as text for display beside its parsed value; the comparisons use
 * only the parsed values and answer false when one they need is missing.
 */
#include "game/channel/UpdateManifest.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

constexpr std::string_view USUAL_SIZE = "3.6M";
constexpr double KILOBYTES_PER_MEGABYTE = 1024;

// Takes only a number followed by a capital M: "3.6M" gives 3.6 * 1024 = 3686.4, while "3.6" and
// "-1M" give nothing.
std::optional<double> parseKilobytes(std::string_view size) {
    if (!size.ends_with('M')) return std::nullopt;
    size.remove_suffix(1);
    const auto megabytes = parseNumber(size);
    if (!megabytes || *megabytes < 0) return std::nullopt;
    return *megabytes * KILOBYTES_PER_MEGABYTE;
}

}  // namespace

UpdateManifest UpdateManifest::parse(std::string_view body) {
    auto lines = split(body, '\n');
    // Pads a short body with empty lines, so that the indexing below stays in range, and drops
    // what follows the third.
    lines.resize(3);

    UpdateManifest manifest;
    manifest.scriptText = trim(lines[0]);
    manifest.bundleText = trim(lines[1]);
    // Only a blank size gets the usual one; a malformed size stays as it is, and
    // hasScriptNewerThan then answers false.
    manifest.sizeText = trim(lines[2]).empty() ? USUAL_SIZE : trim(lines[2]);
    manifest.script = parseVersion(manifest.scriptText);
    manifest.bundle = parseVersion(manifest.bundleText);
    manifest.updateSize = parseKilobytes(manifest.sizeText);
    return manifest;
}

bool UpdateManifest::hasBundleNewerThan(std::string_view current) const {
    const auto installed = parseVersion(current);
    return bundle && installed && *bundle > *installed;
}

bool UpdateManifest::hasScriptNewerThan(const Version& current) const {
    return script && updateSize && *script > current;
}

}  // namespace ink
