// What the server's notices do to an open battlefield: members come and go and revive, guards walk, each fight's
// reported outcome plays and moves the ranking, and the war starts and ends.

#include "game/screens/battlefield/BattlefieldLayer.h"
#include "game/screens/battlefield/BattlefieldWars.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/WarMapFrame.h"
#include "platform/shell/InkAlertLayer.h"

namespace ink {
template <typename Messages>
void BattlefieldLayer::listenTo() {
    Messages::changed().connect(*this, [this](WarFieldNews news) {
        const WarFieldNotices& field = Messages::field();
        switch (news) {
            case WarFieldNews::Joined: return joinNtf(field.joined);
            case WarFieldNews::Left: return exitNtf(field.left);
            case WarFieldNews::Recovered: return recoverNtf(field.recovered);
            case WarFieldNews::Moved: return npcMoveNtf(field.moves);
            case WarFieldNews::Fought: return fightNtf(field.fight);
        }
    });
    s2c_dispatch_all.listen<typename Messages::StartNtf>(*this, [this](const auto&) { started(); });
    s2c_dispatch_all.listen<typename Messages::EndNtf>(*this, [this](const auto& notice) {
        ended(notice.result == WarOutcome::Won);
        send(typename Messages::QueryReward{});
    });
}

template void BattlefieldLayer::listenTo<TreasureFieldMessages>();
template void BattlefieldLayer::listenTo<WrestFieldMessages>();

void BattlefieldLayer::joinNtf(const PlayerInfo& player) {
    addHero(player);
    remember(player);
}

void BattlefieldLayer::exitNtf(std::int64_t roleId) {
    loginOut(roleId);
}

void BattlefieldLayer::started() {
    updateCDSate();
}

void BattlefieldLayer::ended(bool won) {
    updateCDSate();
    // The war's record is the end's now, with no ranking and no players: the board keeps what it shows, and a notice
    // that comes after the end finds neither list.
    ranks.clear();
    known.clear();
    // Its way out leads from the field alone: over a scene that covers the field, or the city that the player has left
    // for, it would leave a second time.
    if (!isOnRunningScene()) return;
    const char* text = war == FieldWar::Treasure ? (won ? "treasure.fight.successed" : "treasure.fight.failed")
                                                 : (won ? "BATTLE_FOR_CITY_7" : "castelet.fight.failed");
    InkAlertLayer::showAlert(commonText(text),
                             [layer = Handle(*this)](AlertButton) {
                                 if (layer) layer->close();
                             },
                             {.firstLabel = commonText("common.label.ok"), .singleButton = true});
}

}  // namespace ink
