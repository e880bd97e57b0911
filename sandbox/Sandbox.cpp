/*
 * Routes each request that a session decodes to the feature handler for its type, and keeps the
 * state that all sessions share: roles, settings, timers and the request history. Feature objects
 * queue their installers first; the constructor then runs them, which fills the handler maps. From
 * there on `poll` drives everything, and `serve` picks between a test's override and the feature's
 * answer with its followers.
 */
#include "sandbox/Sandbox.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/base/Clock.h"
#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace ink::sandbox {
namespace {

constexpr std::int64_t FIRST_ROLE_ID = 1001;
constexpr std::size_t SECRET_BYTES = 20;

// A function-local static is made on the first call, so Feature objects in other source files can
// register during static initialization in whatever order they are built.
std::vector<std::function<void(Sandbox&)>>& installers() {
    static std::vector<std::function<void(Sandbox&)>> all;
    return all;
}

}  // namespace

std::filesystem::path contentFolder() {
    // Swaps the last path component: a package at /opt/game.app gives /opt/inkblade-sandbox.
    return appPackageFolder().replace_filename("inkblade-sandbox");
}

Feature::Feature(std::function<void(Sandbox&)> install) {
    installers().push_back(std::move(install));
}

Sandbox::Sandbox() {
    for (const auto& install : installers()) install(*this);
}

void Sandbox::poll(std::chrono::milliseconds wait) {
    // The web host alone gets the wait. Timers that fell due meanwhile run before the game port
    // has its turn.
    web.poll(wait);
    runDueTimers();
    game.poll();
}

void Sandbox::addAnswer(const TypedHandler& handler) {
    // `insert` keeps the first handler of a type; a later one is dropped and its type listed as
    // contested.
    if (!answers.insert(handler).second) contestedTypes.push_back(handler.first);
}

void Sandbox::serve(Session& from, const ProtocolPacket& packet) {
    const MessageType type = packet.type();
    // Recorded before any handler runs, so a handler already finds its own request in the history,
    // and unanswered requests count too.
    history.push_back(packet);

    const std::string what = fmt::format("sandbox request {}", type);
    trap(what, [&] {
        if (overrides.contains(type)) {
            // A copy, since it may restore the feature's answer.
            const PacketHandler replacement = overrides.at(type);
            // Returning here skips the followers as well as the feature's answer.
            return replacement(from, packet);
        }
        if (answers.contains(type)) {
            answers.at(type)(from, packet);
        } else {
            GAME_LOG("sandbox: no feature answers request {}", type);
        }
        for (auto [each, end] = followers.equal_range(type); each != end; ++each) each->second(from, packet);
    });
}

void Sandbox::after(double seconds, std::function<void()> callback) {
    timers.emplace(Clock::now() + seconds, std::move(callback));
}

void Sandbox::runDueTimers() {
    // Taken out first, so that a timer which sets another cannot spin.
    std::vector<std::function<void()>> due;
    // The map is sorted by due time, so the loop may stop at the first timer that lies in the
    // future.
    while (!timers.empty() && timers.begin()->first <= Clock::now()) {
        due.push_back(std::move(timers.extract(timers.begin()).mapped()));
    }
    for (const auto& callback : due) trap("sandbox timer", callback);
}

Role& Sandbox::player() {
    if (!played) played = &createRole(playerKind);
    return *played;
}

Role& Sandbox::createRole(RoleKind kind) {
    // Ids follow the list's size: the first role gets 1001, the second 1002. A std::list never
    // moves its elements, so `played` and handed-out references stay valid as roles are added.
    return roles.emplace_back(*this, FIRST_ROLE_ID + std::ssize(roles), kind);
}

const std::string& Sandbox::secret(const std::string& key) {
    // Made once per key; later calls return the same text. A key that already holds an integer
    // makes `std::get` throw.
    if (!settings.contains(key)) settings[key] = toHex(randomBytes(SECRET_BYTES));
    return std::get<std::string>(settings.at(key));
}

void Sandbox::writeSettings(const std::filesystem::path& file) const {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : settings) {
        document[key] = std::visit([](const auto& scalar) { return nlohmann::json(scalar); }, value);
    }
    writeFile(file, document.dump(2) + '\n', FileAccess::OwnerOnly);
}

void Sandbox::releaseReplies() {
    // Clearing the flag only affects later sends, so each session must also flush what it has
    // held.
    holding = false;
    for (const auto& each : game.sessions()) each->release();
}

void Sandbox::dropConnections() {
    for (const auto& each : game.sessions()) each->close();
}

Session& Sandbox::session() {
    if (game.sessions().empty()) throw std::runtime_error("no client has connected to the sandbox");
    return *game.sessions().back();
}

const ProtocolPacket& Sandbox::lastOf(MessageType type) const {
    // Searches from the newest back. The reference points into `history`, so it must not be kept
    // past the next request.
    const auto found =
        std::ranges::find(history.rbegin(), history.rend(), type, [](auto& each) { return each.type(); });
    if (found == history.rend()) throw std::runtime_error(fmt::format("the client has sent no request {}", type));
    return *found;
}

int Sandbox::countOf(MessageType type) const {
    return static_cast<int>(std::ranges::count(receivedTypes(), type));
}

std::vector<MessageType> Sandbox::receivedTypes() const {
    std::vector<MessageType> types;
    types.reserve(history.size());
    for (const ProtocolPacket& packet : history) types.push_back(packet.type());
    return types;
}

bool Sandbox::isLevelWith(int clientPort, std::uint64_t clientSent, std::uint64_t clientReceived) const {
    const auto& all = game.sessions();
    if (std::ranges::count_if(all, &Session::isOpen) != 1) return false;
    const Session& open = **std::ranges::find_if(all, &Session::isOpen);
    // The client's sent count is matched with the bytes received here, and the reverse. Held
    // replies are not yet in `bytesSent`.
    return open.clientPort == clientPort && open.bytesReceived == clientSent && open.bytesSent == clientReceived;
}

bool Sandbox::hasClients() const {
    return std::ranges::any_of(game.sessions(), &Session::isOpen);
}

}  // namespace ink::sandbox
