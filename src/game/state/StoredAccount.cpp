/*
 * Reads and writes the login data in the preferences: account, server and role, with the password
 * going to the credential store. Setters write their keys first and flush once at the end, some of
 * them through the function that they call last. A second set of server and role keys, under a
 * prefix, lets a role creation be abandoned: one function copies the live keys there and another
 * copies them back.
 */
#include "game/state/StoredAccount.h"

#include <fmt/format.h>

#include "game/state/ServerChoice.h"
#include "platform/base/Digest.h"
#include "platform/shell/Credentials.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

// Stored in place of a port once the server is forgotten, as the port is an integer and cannot be
// emptied like the texts.
constexpr int NO_PORT = -1;

/// With the port, these are all that it takes to log in as a role again.
constexpr std::string_view ROLE_TEXTS[] = {pref::SER_ID,   pref::ORIGINAL_SER_ID, pref::SER_NAME, pref::SER_HOST,
                                           pref::SER_WALL, pref::ROLE_NAME,       pref::LOGIN_ID};

// The prefix keeps the copy apart from the live key, so both can be stored at once.
std::string keptCopyOf(std::string_view key) {
    return fmt::format("t_{}", key);
}

}  // namespace

std::string storedUserID() {
    return preferences().getString(pref::USER_ID);
}

std::string storedLoginID() {
    return preferences().getString(pref::LOGIN_ID);
}

std::string storedServerID() {
    return preferences().getString(pref::SER_ID);
}

// Rests on the network id alone, which clearStoredServer empties along with the server's keys.
bool isSocialLogin() {
    return !preferences().getString(pref::SNS_ID).empty();
}

void storeMakerAccount(const std::string& userID, const std::string& password) {
    preferences().setString(pref::USER_ID, userID);
    storeAccountType(AccountType::Maker);
    // This call comes last because its flush also covers the user id set above.
    storePassword(AccountType::Maker, password);
}

void storePublisherAccount(const PublisherReply& account, const std::string& password) {
    preferences().setString(pref::USER_ID, account.username);
    preferences().setString(pref::LOGIN_ID, account.uid);
    storeAccountType(AccountType::Publisher);
    storePassword(AccountType::Publisher, password);
}

void storePassword(AccountType type, const std::string& password) {
    storeCredential(type == AccountType::Publisher ? md5(password) : password);
    preferences().flush();
}

void SaveServerInfoToLocal(const ServerEntry& server) {
    SaveServerInfoToLocal(ServerChoice{.id = server.id,
                                       .originalID = server.originalID,
                                       .name = server.name,
                                       .host = server.host,
                                       .port = server.port,
                                       .iswalled = server.iswalled});
}

void storeRole(const RoleEntry& role) {
    preferences().setString(pref::LOGIN_ID, role.loginID);
    preferences().setInteger(pref::ROLE_ID, role.roleID);
    preferences().setString(pref::ROLE_NAME, role.name);
    preferences().flush();
}

// The user id, login id, role id and credential stay as they are.
void clearStoredServer() {
    for (const std::string_view key : {pref::SER_HOST, pref::SER_ID, pref::ORIGINAL_SER_ID, pref::SER_NAME,
                                       pref::SER_WALL, pref::ROLE_NAME, pref::ROLE_LEVEL, pref::SNS_ID}) {
        preferences().setString(key, "");
    }
    preferences().setInteger(pref::SER_PORT, NO_PORT);
    preferences().flush();
}

void clearStoredAccount() {
    preferences().setString(pref::USER_ID, "");
    preferences().setString(pref::LOGIN_ID, "");
    storeCredential("");
    // Also flushes the two ids emptied above.
    clearStoredServer();
}

void keepRoleForReturn() {
    Preferences& stored = preferences();
    for (const std::string_view key : ROLE_TEXTS) stored.setString(keptCopyOf(key), stored.getString(key));
    // The port is copied apart from the loop because it is stored as an integer. The role id is
    // not kept.
    stored.setInteger(keptCopyOf(pref::SER_PORT), stored.getInteger(pref::SER_PORT));
    stored.flush();
}

// Overwrites the live keys whatever the copies hold, so keepRoleForReturn must have run before.
// The copies themselves stay.
void returnToKeptRole() {
    Preferences& stored = preferences();
    for (const std::string_view key : ROLE_TEXTS) stored.setString(key, stored.getString(keptCopyOf(key)));
    stored.setInteger(pref::SER_PORT, stored.getInteger(keptCopyOf(pref::SER_PORT)));
    stored.flush();
}

}  // namespace ink
