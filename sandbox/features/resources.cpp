// The resource host: each edition's pictures and sounds, drawn on request.
#include "sandbox/Sandbox.h"
#include "sandbox/art/Art.h"

namespace ink::sandbox {
namespace {

const Art& art() {
    static const Art catalogue(contentFolder());
    return catalogue;
}

void serveArt(WebHost& web, const std::string& folder, Edition edition) {
    web.route(folder + '*', [folder, edition](const WebRequest& request) -> WebReply {
        // An empty manifest offers no update.
        if (request.path.ends_with("/version.txt")) return "";
        auto bytes = art().file(request.path.substr(folder.size()), edition);
        if (!bytes) return {"", WebReply::NOT_FOUND};
        return std::move(*bytes);
    });
}

const Feature resources([](Sandbox& sandbox) {
    sandbox.settings["resourceHost"] = sandbox.web.address();
    serveArt(sandbox.web, "/ink/VI/", Edition::Vietnamese);
    // The internal test build asks at the root, and one channel has a folder of its own.
    for (const char* folder : {"/ink/inkm/", "/ink/inkm/xinma_test/", "/"}) {
        serveArt(sandbox.web, folder, Edition::Chinese);
    }
});

}  // namespace
}  // namespace ink::sandbox
