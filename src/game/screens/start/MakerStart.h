#pragma once

#include "game/screens/start/RecommendingStart.h"

namespace ink {

/// Lets guests and the maker's accounts in. A complete stored login is checked and used without a screen.
class MakerStart : public RecommendingStart {
public:
    struct Member;
    static const Member* memberFor(StartScreen screen);

    explicit MakerStart(const Member& row) : member(row) {}

    void show(bool isNotLogin) override;
    void onAccountStored() override;
    void refreshServer() override;
    void logInAgain() override;

private:
    /// Which of the account's roles on the server to play.
    enum class RoleWanted { First, Stored };

    void onLoginButton() override;
    void onServerName() override;
    void onServerStored(const ServerEntry& server) override;
    /// The maker's builds write the narrow colon in either edition: "推荐服务器:".
    std::string serverCaption(const char* key) const override;

    void prepareRecord();
    void buildScene();
    void welcomeAccount();
    void openFormInstead();
    void logInWithoutAccount();
    void askForRoles(RoleWanted wanted);
    void enterAs(const std::vector<RoleEntry>& roles, RoleWanted wanted);
    void bindNewLoginID();
    bool has(unsigned trait) const;
    /// The record lets no guest in, so the player must log into an account first.
    bool wantsAccount() const;

    const Member& member;
    /// The account is the channel SDK's, not the maker's.
    bool isSdkAccount = false;
};

}  // namespace ink
