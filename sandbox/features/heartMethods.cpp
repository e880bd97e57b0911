/*
 * Keeps the heart methods that a role owns and answers the client's requests to wear, level, reset
 * and advance them. The book in the session's state holds one entry per method id, and a hero_id
 * of 0 in an entry means that nobody wears it. Levels are bought with the record's xiuwei, and
 * resetting or advancing a method pays that cost back. Handlers check everything before they
 * change anything, and send a result for a refusal as well as for a success.
 */
#include "game/formulas/heartMethods.h"

#include <algorithm>

#include "game/protocol/protocol_c2s_xinfa.h"
#include "game/protocol/protocol_s2c_xinfa.h"
#include "game/tables/xml_heroes.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/HeartMethods.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

// A role that is no veteran starts with an empty book.
HeartMethodBook::HeartMethodBook(Role& role) {
    if (!role.isVeteran()) return;
    // The first can advance; the second's successor is owned already, so it cannot.
    methods = {{.id = 1, .lvl = 48, .hero_id = FIRST_ROLE_HERO_ID},
               {.id = 2, .lvl = 20},
               {.id = 4, .lvl = 6, .hero_id = 100005}};
}

// The pointer leads into the methods vector, so adding or erasing an entry can invalidate it. Null
// means that the method is not owned.
OwnedHeartMethod* HeartMethodBook::find(int methodId) {
    const auto found = std::ranges::find(methods, methodId, &OwnedHeartMethod::id);
    return found == methods.end() ? nullptr : &*found;
}

// Refuses a method already owned, which keeps ids unique, as find() returns just the first match.
bool HeartMethodBook::learn(int methodId) {
    if (find(methodId)) return false;
    methods.push_back({.id = methodId, .lvl = 1});
    return true;
}

namespace {

using enum HeartMethodResult;

HeartMethodResult verdict(bool done) {
    return done ? Done : Failed;
}

void answerList(Session& session, const Packet_c2s_XinFa_Info&) {
    session.send(Packet_s2c_XinFa_Info{session.state<HeartMethodBook>().methods});
}

void equip(Session& session, const Packet_c2s_XinFa_Equip& request) {
    auto& book = session.state<HeartMethodBook>();
    OwnedHeartMethod* method = book.find(request.xinfa_id);
    const OwnedHero* hero = session.state<Roster>().find(request.hero_id);
    const bool done = method && hero && hero->recruited;
    if (done) {
        // A hero wears one method at a time, so his others are freed first. Doing this after the
        // assignment below would take the new one off again. A method worn by another hero simply
        // changes hands.
        for (OwnedHeartMethod& worn : book.methods) {
            if (worn.hero_id == request.hero_id) worn.hero_id = 0;
        }
        method->hero_id = request.hero_id;
    }
    session.send(Packet_s2c_XinFa_Equip{verdict(done), request.xinfa_id, request.hero_id});
    reportPotential(session);
}

void unequip(Session& session, const Packet_c2s_XinFa_Unequip& request) {
    OwnedHeartMethod* method = session.state<HeartMethodBook>().find(request.xinfa_id);
    // Taking off a method that nobody wears counts as a failure.
    const bool done = method && method->hero_id != 0;
    if (done) method->hero_id = 0;
    session.send(Packet_s2c_XinFa_Unequip{verdict(done), request.xinfa_id});
    reportPotential(session);
}

/// Rises as many of the asked levels as the cultivation points pay for.
void practise(Session& session, const Packet_c2s_XinFa_Update& request) {
    OwnedHeartMethod* method = session.state<HeartMethodBook>().find(request.xinfa_id);
    const HeartMethodConfig* config = g_xinfa->find(request.xinfa_id);
    auto& record = session.state<RoleRecord>();
    int reached = method ? method->lvl : 0;
    if (method && config) {
        // A request counts for 0 to 10 levels: 15 asked at level 20 aims at 30, or at the top
        // level if that is lower. A negative count aims at the current level and so fails below.
        const int wanted = std::min(method->lvl + std::clamp<int>(request.updateTimes, 0, 10), HEART_METHOD_TOP_LEVEL);
        while (reached < wanted && heartMethodCost(*config, method->lvl, reached + 1) <= record.xiuwei) ++reached;
    }
    // Without a config row reached stays at the current level, so this return also guards the
    // dereference of config below.
    if (!method || reached == method->lvl) return session.send(Packet_s2c_XinFa_Update{Failed, request.xinfa_id});
    // The loop compared the whole cost from the old level, so this is the last sum it found
    // payable. If three levels cost 5, 6 and 7 and 12 points are held, the sums are 5, 11 and 18:
    // two levels are gained and 1 point remains.
    record.xiuwei -= heartMethodCost(*config, method->lvl, reached);
    method->lvl = reached;
    session.send(Packet_s2c_XinFa_Update{Done, request.xinfa_id, static_cast<std::int16_t>(reached)});
    // Counts once per successful request, however many levels it brought.
    countSideTask(session, SideTaskType::HeartMethods);
    reportPotential(session);
}

/// What the levels above the first have cost.
int refundOf(const OwnedHeartMethod& method) {
    // A method without a config row refunds nothing.
    const HeartMethodConfig* config = g_xinfa->find(method.id);
    return config ? heartMethodCost(*config, 1, method.lvl) : 0;
}

void remove(Session& session, const Packet_c2s_XinFa_Remove& request) {
    OwnedHeartMethod* method = session.state<HeartMethodBook>().find(request.xinfa_id);
    // Only an unworn method above level 1 can be reset. It stays in the book.
    if (!method || method->hero_id != 0 || method->lvl <= 1)
        return session.send(Packet_s2c_XinFa_Remove{Failed, request.xinfa_id});
    // Worked out before the level drops to 1, as the refund depends on it.
    const int refund = refundOf(*method);
    method->lvl = 1;
    session.state<RoleRecord>().xiuwei += refund;
    session.send(Packet_s2c_XinFa_Remove{Done, request.xinfa_id, refund});
}

/// The successor starts at level 1, and what the old method's levels cost comes back.
void advance(Session& session, const Packet_c2s_XinFa_Upgrade& request) {
    auto& book = session.state<HeartMethodBook>();
    OwnedHeartMethod* method = book.find(request.xinfa_id);
    const HeartMethodAdvance* row = g_xinfa->advances.find(request.xinfa_id);
    // takeItem stands last because it uses up the items: a missing row or an owned successor must
    // refuse the request before anything is taken.
    if (!method || !row || book.find(row->postid) || !takeItem(session, row->itemid, row->count))
        return session.send(Packet_s2c_XinFa_Upgrade{Failed, request.xinfa_id});
    // Must come before the erase, which leaves method pointing at a removed or shifted entry.
    const int refund = refundOf(*method);
    std::erase_if(book.methods, [&](const OwnedHeartMethod& owned) { return owned.id == request.xinfa_id; });
    // The hero who wore the old method is not carried over to the new entry.
    book.methods.push_back({.id = row->postid, .lvl = 1});
    session.state<RoleRecord>().xiuwei += refund;
    session.send(Packet_s2c_XinFa_Upgrade{Done, request.xinfa_id, row->postid, refund});
    reportPotential(session);
}

/// Conversions are not part of this world: the sandbox refuses each.
void convert(Session& session, const Packet_c2s_XinFa_Convert& request) {
    session.send(Packet_s2c_XinFa_Convert{Failed, request.xinfa_model_id});
}

// Entering and leaving are accepted without an answer and change nothing.
void noteEntry(Session&, const Packet_c2s_XinFa_Enter&) {}
void noteExit(Session&, const Packet_c2s_XinFa_Exit&) {}

const Feature heartMethods([](Sandbox& sandbox) {
    sandbox.on(answerList);
    sandbox.on(equip);
    sandbox.on(unequip);
    sandbox.on(practise);
    sandbox.on(remove);
    sandbox.on(advance);
    sandbox.on(convert);
    sandbox.on(noteEntry);
    sandbox.on(noteExit);
});

}  // namespace
}  // namespace ink::sandbox
