/*
 * Starts the shell's services in the order in which they depend on each other, drives them once a
 * frame, and shuts them down. Settings come first because the checks and the HTTP client read
 * them, then the data folder, which the log and the preferences need.
 */
#include "platform/shell/Shell.h"

#include "platform/base/Log.h"
#include "platform/net/GameConnection.h"
#include "platform/net/HttpClient.h"
#include "platform/shell/CallQueue.h"
#include "platform/shell/Device.h"
#include "platform/shell/Folders.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/Preferences.h"

namespace ink {

Shell::Shell(Settings deployment, const std::filesystem::path& dataFolder) {
    settings() = std::move(deployment);
    // Asked for now, so that a missing one stops the start and not a login much later.
    InkChannel_Help::getChannelID();
    for (const char* secret : {"loginSalt", "requestSigningKey", "socialSigningKey"}) settings().text(secret);
    httpClient().connectTo(settings().textOr("httpConnectTo", ""));

    // Must precede the lines below, which build their paths from it.
    setLibraryPath(dataFolder);
    std::filesystem::create_directories(cachePath());
    setLogFile(ink_library_path() / "inkblade.log");
    preferences().open(ink_library_path() / "preferences.json");
    ink_gameState(0);
    setRunRequest(RunRequest::Continue);
}

Shell::~Shell() {
    GameConnection::closeGameConnection();
    httpClient().cancelAll();
    shellCalls().clear();
    InkChannel_Help::install(nullptr);
    // Saved while the log file is still set, so that a failure to write is recorded there.
    preferences().flush();
    setLogFile("");
}

void Shell::poll(const std::function<void()>& afterEach) {
    // Transfers come first, so that a response completed in this frame can also be delivered in
    // it.
    httpClient().transfer();
    httpClient().deliver(afterEach);
    shellCalls().run(afterEach);
}

}  // namespace ink
