// The resource host: each edition's pictures and sounds, drawn on request.
#include <fmt/format.h>

#include "sandbox/Sandbox.h"
#include "sandbox/Updates.h"
#include "sandbox/Zip.h"
#include "sandbox/art/Art.h"

namespace ink::sandbox {
namespace {

constexpr double BYTES_PER_MEGABYTE = 1024 * 1024;
/// Large enough for its progress to be seen on the update screen.
constexpr std::size_t PACKAGE_NOTES_SIZE = 3 * 512 * 1024;

const std::string& updatePackage() {
    static const std::string package = [] {
        const std::string line = "This package was offered by the sandbox.\n";
        std::string notes;
        while (notes.size() + line.size() <= PACKAGE_NOTES_SIZE) notes += line;
        return makeZip({{"sandbox-update.txt", notes}});
    }();
    return package;
}

/// Script version, bundle version, package size. A version left out offers nothing newer; with neither, the manifest is
/// empty.
std::string manifestOf(const UpdateOffer& offer) {
    if (offer.scriptVersion.empty() && offer.bundleVersion.empty()) return "";
    return fmt::format("{}\n{}\n{:.1f}M\n", offer.scriptVersion.empty() ? "0.0.0.0" : offer.scriptVersion,
                       offer.bundleVersion.empty() ? "0.0.0" : offer.bundleVersion,
                       static_cast<double>(updatePackage().size()) / BYTES_PER_MEGABYTE);
}

const Art& art() {
    static const Art catalogue(contentFolder());
    return catalogue;
}

void serveArt(Sandbox& sandbox, const std::string& folder, Edition edition) {
    sandbox.web.route(folder + '*', [&sandbox, folder, edition](const WebRequest& request) -> WebReply {
        const UpdateOffer& offer = sandbox.state<UpdateOffer>();
        if (request.path.ends_with("/version.txt")) return manifestOf(offer);
        if (request.path.ends_with("/update.zip") && !offer.scriptVersion.empty()) return updatePackage();
        auto bytes = art().file(request.path.substr(folder.size()), edition);
        if (!bytes) return {"", WebReply::NOT_FOUND};
        return std::move(*bytes);
    });
}

const Feature resources([](Sandbox& sandbox) {
    sandbox.settings["resourceHost"] = sandbox.web.address();
    serveArt(sandbox, "/ink/VI/", Edition::Vietnamese);
    // The internal test build asks at the root, and one channel has a folder of its own.
    for (const char* folder : {"/ink/inkm/", "/ink/inkm/xinma_test/", "/"}) {
        serveArt(sandbox, folder, Edition::Chinese);
    }
});

}  // namespace
}  // namespace ink::sandbox
