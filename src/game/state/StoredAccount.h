#pragma once

#include <string>

#include "game/channel/PublisherApi.h"
#include "platform/base/Signal.h"

/// The account, server and role that the preferences keep between runs. Every change here is flushed.
namespace ink {

/// The role id that leaves the choice of a role to the server.
inline constexpr int NO_ROLE = -1;

std::string storedUserID();
std::string storedLoginID();
std::string storedServerID();
/// The account came through a social network, and has no password of its own.
bool isSocialLogin();

void storeMakerAccount(const std::string& userID, const std::string& password);
void storePublisherAccount(const PublisherReply& account, const std::string& password);
/// The maker's service wants the password itself, the publisher's its digest.
void storePassword(AccountType type, const std::string& password);

void SaveServerInfoToLocal(const ServerEntry& server);
void storeRole(const RoleEntry& role);

/// Forgets the server and the role's name, but not the account.
void clearStoredServer();
/// Forgets the account and its login id too.
void clearStoredAccount();

/// An account form has stored an account, for the start screen to go on with.
inline Signal<> accountStored;
/// An account form has gone, and the start screen may fetch its recommended server anew.
inline Signal<> accountFormLeft;

/// Notes the server and the role that are stored, before a role creation takes their place.
void keepRoleForReturn();
/// Brings them back: every server key, the login id and the role's name.
void returnToKeptRole();

}  // namespace ink
