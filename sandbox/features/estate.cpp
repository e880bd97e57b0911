#include "sandbox/Estate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "game/protocol/protocol_c2s_estate_booths.h"
#include "game/protocol/protocol_c2s_estate_visits.h"
#include "game/protocol/protocol_s2c_estate_booths.h"
#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_heroes.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Fights.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Language.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int FORCE_COOLDOWN = 600;
constexpr int FILCH_COOLDOWN = 300;
constexpr double FORCED_OUT_SHARE = 0.2;
constexpr double EARLY_TAKE_BACK_SHARE = 0.5;
/// What the workshops of the others hold, to be stolen.
constexpr int STOLEN_GOOD = 400241;
constexpr int GUARD = 200003;
/// A while after the veteran enters the estate, another player sets up a booth there.
constexpr double BOOTH_ARRIVES = 30;
/// The one who set a booth up in the role's estate takes it back as soon as its time is over, and the estate's owner
/// is paid a share of what it cost, as the booth table gives it.
constexpr double TAKEN_BACK_SHARE = 0.1;
/// The owner of one of the others' estates drives a booth of the role's out a minute after it is set up; the role is
/// paid back half of what it cost, as the booth table gives it.
constexpr std::size_t STERN_HOST = 2;
constexpr double DRIVEN_OUT_AFTER = 60, DRIVEN_OUT_SHARE = 0.5;
/// The litter of a booth stays so long: then a passer-by clears what the role's booth left in another estate when it
/// was taken back, and the server sweeps away the rest.
constexpr double LITTER_STAYS = 5 * 60;

/// Another player's estate, as a visit finds it. The booths of the played role are not among `booths`: they are
/// those of its own record.
struct OtherEstate {
    FriendInfo owner;
    int hallLvl{};
    std::uint8_t servantLvl{};
    std::vector<EstateBoothInfo> booths;
    std::vector<VisitedResource> goods;
};

/// What the played role finds in the others' estates, and the lists that lead there.
struct Neighbourhood {
    explicit Neighbourhood(Role& role) : others(otherPlayers(role.edition)) {
        if (!role.isVeteran()) return;
        for (const std::size_t index : {6, 0, 5, 7, 9, 10, 11, 13}) friends.push_back(others[index]);
        for (const std::size_t index : {5, 1, 3}) gang.push_back(others[index]);
        enemies = {others[2]};
    }

    /// Null for a player who is none of the others.
    OtherEstate* estateOf(std::int64_t owner) {
        if (auto known = estates.find(owner); known != estates.end()) return &known->second;
        const auto player = std::ranges::find(others, owner, &FriendInfo::charac_id);
        if (player == others.end()) return nullptr;
        const int number = static_cast<int>(player - others.begin());
        OtherEstate& estate = estates[owner] = {.owner = *player,
                                                .hallLvl = 1 + number % 4,
                                                .servantLvl = static_cast<std::uint8_t>(1 + number % 12),
                                                .goods = {{101, STOLEN_GOOD, 3, 3}, {102, STOLEN_GOOD, 2, 2}}};
        if (number == static_cast<int>(ESTATE_HOSTS[0])) {
            const FriendInfo& seller = others[12];
            estate.booths.push_back({.boothID = 2,
                                     .itemType = 1,
                                     .targetID = seller.charac_id,
                                     .name = seller.charac_name,
                                     .cdTime = 1800,
                                     .heroID = 100004});
        }
        if (number == static_cast<int>(ESTATE_HOSTS[1])) {
            const FriendInfo& seller = others[14];
            estate.booths.push_back({.boothID = 2,
                                     .itemType = 2,
                                     .targetID = seller.charac_id,
                                     .name = seller.charac_name,
                                     .status = BoothStatus::Ended,
                                     .heroID = 100002});
        }
        return &estate;
    }

    std::vector<FriendInfo> others, friends, gang, enemies;
    std::map<std::int64_t, OtherEstate> estates;
};

/// The cooldowns of thefts and of driving booths out, which the estate's record also carries.
struct EstateTimers {
    Countdown filch, forceOut;
};

/// The booths standing in another estate: the others' and the played role's own.
std::vector<EstateBoothInfo> boothsAt(Session& session, const OtherEstate& estate) {
    std::vector<EstateBoothInfo> booths = estate.booths;
    const RoleRecord& role = session.state<RoleRecord>();
    for (const EstateBoothInfo& own : session.state<EstateRecord>().ownnerBooths) {
        if (own.targetID != estate.owner.charac_id || own.status == BoothStatus::Cleaned) continue;
        EstateBoothInfo shown = own;
        shown.targetID = role.roleid;
        shown.name = role.rolename;
        booths.push_back(shown);
    }
    return booths;
}

/// When the standing booths of the role's record end: those it has set up elsewhere by the estate and the place,
/// those standing in its own estate by the place.
struct BoothClocks {
    std::map<std::pair<std::int64_t, int>, std::int64_t> ownEnd;
    std::map<int, std::int64_t> hostedEnd;
};

EstateBoothInfo* findBooth(std::vector<EstateBoothInfo>& booths, std::int8_t place, std::int64_t targetId,
                           BoothStatus status) {
    const auto found = std::ranges::find_if(booths, [&](const EstateBoothInfo& booth) {
        return booth.boothID == place && booth.targetID == targetId && booth.status == status;
    });
    return found == booths.end() ? nullptr : &*found;
}

/// Clears a booth's litter a while after it was left, if it is still there, and tells the role.
template <typename Notice>
void clearLitterLater(Session& session, bool own, std::int64_t targetId, std::int8_t place, Notice notice) {
    session.after(LITTER_STAYS, [own, targetId, place, notice](Session& later) {
        auto& record = later.state<EstateRecord>();
        EstateBoothInfo* litter =
            findBooth(own ? record.ownnerBooths : record.targetBooths, place, targetId, BoothStatus::Ended);
        if (!litter) return;
        litter->status = BoothStatus::Cleaned;
        later.send(notice);
    });
}

/// A booth in the role's estate whose time is over is taken back by the one who set it up.
void hostedBoothTakenBack(Session& session, std::int64_t owner, std::int8_t place) {
    EstateBoothInfo* booth = findBooth(session.state<EstateRecord>().targetBooths, place, owner, BoothStatus::Standing);
    const BoothGoodsConfig* goods = booth ? g_XmlEstate->boothsItem.find(booth->itemType) : nullptr;
    if (!goods) return;
    booth->status = BoothStatus::Ended;
    booth->cdTime = 0;
    const auto share = static_cast<std::int32_t>(goods->costs_money * TAKEN_BACK_SHARE);
    session.state<RoleRecord>().money += share;
    session.send(Packet_s2c_EstateBoothRewoveMasterGet{share, place, booth->itemType});
    clearLitterLater(session, false, owner, place, Packet_s2c_EstateSysRemoveOwnner{place, owner});
}

}  // namespace

void keepBoothTimes(Session& session) {
    auto& record = session.state<EstateRecord>();
    auto& clocks = session.state<BoothClocks>();
    const std::int64_t now = Clock::seconds();
    /// Returns whether the booth's time has just started.
    const auto keep = [now](EstateBoothInfo& booth, auto& ends, const auto& key) {
        if (booth.status != BoothStatus::Standing) return false;
        const auto [end, started] = ends.try_emplace(key, now + booth.cdTime);
        booth.cdTime = static_cast<std::int32_t>(std::max<std::int64_t>(end->second - now, 0));
        return started;
    };
    for (EstateBoothInfo& booth : record.ownnerBooths)
        keep(booth, clocks.ownEnd, std::pair{booth.targetID, int{booth.boothID}});
    for (EstateBoothInfo& booth : record.targetBooths) {
        if (!keep(booth, clocks.hostedEnd, int{booth.boothID})) continue;
        session.after(double(booth.cdTime), [owner = booth.targetID, place = booth.boothID](Session& later) {
            hostedBoothTakenBack(later, owner, place);
        });
    }
}

void keepEstateCooldowns(Session& session) {
    auto& record = session.state<EstateRecord>();
    const EstateTimers& timers = session.state<EstateTimers>();
    record.filch_cd_time = timers.filch.left();
    record.forceRemoveCDTime = timers.forceOut.left();
}

namespace {

void enter(Session& session, const Packet_C2S_EnterEstateNtf&) {
    if (!session.role().isVeteran()) return;
    session.after(BOOTH_ARRIVES, [](Session& later) {
        auto& record = later.state<EstateRecord>();
        constexpr std::int8_t FREE_PLACE = 2;
        if (std::ranges::count(record.targetBooths, FREE_PLACE, &EstateBoothInfo::boothID) > 0) return;
        const FriendInfo& seller = later.state<Neighbourhood>().others[15];
        EstateBoothInfo& booth = record.targetBooths.emplace_back(EstateBoothInfo{.boothID = FREE_PLACE,
                                                                                  .itemType = 2,
                                                                                  .targetID = seller.charac_id,
                                                                                  .name = seller.charac_name,
                                                                                  .cdTime = 7200,
                                                                                  .heroID = 100004});
        later.send(Packet_s2c_EstateBoothCreateNTF{booth.boothID, booth.itemType, booth.cdTime, booth.targetID,
                                                   booth.name, booth.heroID});
        keepBoothTimes(later);
    });
}
void leave(Session&, const Packet_C2S_ExitEstateNtf&) {}

void visit(Session& session, const Packet_C2S_VisitEstate& request) {
    keepBoothTimes(session);
    const OtherEstate* estate = session.state<Neighbourhood>().estateOf(request.visitor_id);
    if (!estate) return session.send(Packet_S2C_VisitResult{.result = VisitResult::Closed});
    session.send(Packet_S2C_VisitResult{
        .charac_id = estate->owner.charac_id,
        // Vietnamese names an estate as it does a villa of the world, "Sơn trang Phi Bạch".
        .estateName = session.edition == Edition::Vietnamese ? "Sơn trang " + estate->owner.charac_name
                                                             : estate->owner.charac_name + "山庄",
        .characName = estate->owner.charac_name,
        .charac_lvl = estate->owner.lvl,
        .workshop_lvl = 5,
        .blacksmithShop_lvl = 5,
        .foundryShop_lvl = 3,
        .hallLvl = estate->hallLvl,
        .servantLvl = estate->servantLvl,
        .isMolest = static_cast<std::uint8_t>(hasTeasedAt(session, estate->owner.charac_id) ? 1 : 0),
        .targetBooths = boothsAt(session, *estate)});
}

void tellWorkshop(Session& session, const Packet_C2S_VisitWorkshopFinished& request) {
    const OtherEstate* estate = session.state<Neighbourhood>().estateOf(request.visitor_id);
    session.send(
        Packet_S2C_VisitWorkshopFinishedResult{.resource = estate ? estate->goods : std::vector<VisitedResource>{}});
}

/// How a theft in an estate ends, by its owner: the gang member's guard fights the thief and loses, the enemy's stands
/// watch and turns the thief away, a friend's estate holds only goods that may not be taken, and another friend's guard
/// fights the thief and wins. Elsewhere the thief takes one of the first good.
FilchResult filchOutcome(const Neighbourhood& around, std::int64_t owner) {
    const auto is = [&](std::size_t other) { return around.others.at(other).charac_id == owner; };
    if (is(ESTATE_HOSTS[2])) return FilchResult::RET_FILCH_FIGHT_SUC;
    if (is(2)) return FilchResult::RET_FILCH_GUARD;
    if (is(7)) return FilchResult::RET_FILCH_RESOURCE_CANNOT;
    if (is(9)) return FilchResult::RET_FILCH_FIGHT_FAILED;
    return FilchResult::RET_FILCH_SUC;
}

/// A theft, whatever its outcome, starts the cooldown, which then refuses the next.
void filch(Session& session, const Packet_C2S_FilchResource& request) {
    OtherEstate* estate = session.state<Neighbourhood>().estateOf(request.object_characid);
    auto& record = session.state<EstateRecord>();
    if (!estate || estate->goods.empty())
        return session.send(Packet_S2C_FilchResourceResult{.result = FilchResult::RET_FILCH_NO_RES});
    auto& cooldown = session.state<EstateTimers>().filch;
    // A refusal still carries the counters, as they stand.
    if (cooldown.isRunning() || record.filch_times >= g_XmlEstate->filchTimes) {
        return session.send(Packet_S2C_FilchResourceResult{.result = FilchResult::RET_FILCH_FAILED,
                                                           .object_characid = request.object_characid,
                                                           .filch_times = record.filch_times,
                                                           .filch_cd_time = cooldown.left()});
    }
    const FilchResult outcome = filchOutcome(session.state<Neighbourhood>(), estate->owner.charac_id);
    const bool fought = outcome == FilchResult::RET_FILCH_FIGHT_SUC || outcome == FilchResult::RET_FILCH_FIGHT_FAILED;
    // A good is named only when one was taken.
    const bool took = outcome == FilchResult::RET_FILCH_SUC || outcome == FilchResult::RET_FILCH_FIGHT_SUC;
    // What is taken goes to the thief's bag.
    if (took) {
        ItemChangeList changes;
        session.state<Inventory>().give(estate->goods.front().res_model_id, 1, changes);
        reportQuietly(session, changes);
    }
    ++record.filch_times;
    cooldown = Countdown::startingNow(FILCH_COOLDOWN);
    record.filch_cd_time = FILCH_COOLDOWN;
    session.send(Packet_S2C_FilchResourceResult{
        .result = outcome,
        .report_id = fought ? recordFight(session.role(),
                                          {.won = outcome == FilchResult::RET_FILCH_FIGHT_SUC, .opponents = {GUARD}})
                            : 0,
        .object_characid = request.object_characid,
        .pos = static_cast<std::int16_t>(took ? estate->goods.front().res_id : 0),
        .filch_times = record.filch_times,
        .filch_cd_time = FILCH_COOLDOWN});
}

template <typename Page>
void sendPage(Session& session, const std::vector<FriendInfo>& players, const EstateMemberQuery& query) {
    const int size = std::max<int>(1, query.page_count);
    const int pages = std::max(1, static_cast<int>((players.size() + size - 1) / size));
    Page page;
    page.page_num = query.page_num;
    page.total_num = static_cast<std::int16_t>(pages);
    const std::vector<EstateBoothInfo>& own = session.state<EstateRecord>().ownnerBooths;
    for (std::size_t at = static_cast<std::size_t>(std::max(0, query.page_num - 1) * size);
         at < players.size() && page.members.size() < static_cast<std::size_t>(size); ++at) {
        const FriendInfo& player = players[at];
        const bool booth = std::ranges::any_of(own, [&](const EstateBoothInfo& b) {
            return b.targetID == player.charac_id && b.status == BoothStatus::Standing;
        });
        page.members.push_back({.charac_id = player.charac_id,
                                .hero_model_id = figureOf(player.charac_id),
                                .charac_name = player.charac_name,
                                .is_online = player.status,
                                .is_boothable = static_cast<std::int8_t>(booth)});
    }
    session.send(page);
}

void listFriends(Session& session, const Packet_C2S_EstateFriendMember& query) {
    sendPage<Packet_S2C_EstateFriendMemberResult>(session, session.state<Neighbourhood>().friends, query);
}

void listGang(Session& session, const Packet_C2S_EstateGangMember& query) {
    sendPage<Packet_S2C_EstateGangMemberResult>(session, session.state<Neighbourhood>().gang, query);
}

void listEnemies(Session& session, const Packet_C2S_EstateEnemyMember& query) {
    sendPage<Packet_S2C_EstateEnemyMemberResult>(session, session.state<Neighbourhood>().enemies, query);
}

/// The veteran's estate has saved money, and the veteran is a steward somewhere.
struct Management {
    explicit Management(Role& role) : income(role.isVeteran() ? 12'000 : 0), hasPost(role.isVeteran()) {}
    int income;
    int manageTimes = 1;
    bool hasPost;
};

void tellManagement(Session& session, const Packet_c2s_EstateManageInfo&) {
    const auto& held = session.state<Management>();
    session.send(Packet_s2c_EstateManageInfo{
        .income = held.income, .manageTimes = static_cast<std::int8_t>(held.manageTimes), .hasManager = held.hasPost});
}

void drawIncome(Session& session, const Packet_c2s_EstateManageGetIncome&) {
    auto& held = session.state<Management>();
    grantReward(session, {.money = static_cast<double>(held.income)});
    session.send(Packet_s2c_EstateManageGetIncome{.income = std::exchange(held.income, 0)});
    countSideTaskOf(session, INCOME_SIDE_TASK);
}

void doOddJob(Session& session, const Packet_c2s_EstateManageManager&) {
    auto& held = session.state<Management>();
    const HallLevelConfig& hall = g_XmlEstate->hallInfo.at(session.state<EstateRecord>().hallLvl);
    if (!held.hasPost || held.manageTimes >= hall.manage.maxTimes) {
        return session.send(Packet_s2c_EstateManageManager{.result = EstateResult::ESTATE_ERR_TIMES});
    }
    ++held.manageTimes;
    // The client books the whole row at the ratio sent, the experience on its lead hero alone.
    const ResourceReward& pay = hall.manage.manager;
    grantReward(session, {.money = pay.money, .gold = pay.gold, .prestige = pay.prestige, .xiuwei = pay.xiuwei});
    grantLeadExp(session.role(), pay.exp);
    session.send(Packet_s2c_EstateManageManager{.result = EstateResult::ESTATE_OK, .rewardRatio = 1});
}

/// Pays the role the goods' rewards times the share, as the client books them. The client tells of each gain
/// itself, so the new items come without tips; a share of less than one item pays none of it.
void payRewards(Session& session, const BoothGoodsConfig& goods, double share) {
    auto& role = session.state<RoleRecord>();
    role.money += goods.reward_money * share;
    role.golds += goods.reward_gold * share;
    role.prestige += static_cast<int>(std::floor(goods.reward_prestige * share));
    role.xiuwei += static_cast<int>(std::floor(goods.reward_xiuwei * share));
    // The client gives the experience to the lead hero, as the booth's reward names no hero.
    if (const auto exp = static_cast<int>(std::floor(goods.reward_exp * share)); exp > 0) {
        grantLeadExp(session.role(), exp);
    }
    ItemChangeList changes;
    for (const ItemReward& item : goods.reward_item) {
        const auto count = static_cast<int>(std::floor(item.count * share));
        if (count > 0) session.state<Inventory>().give({.modelId = item.id, .count = count}, changes);
    }
    // A stack that grew is told as a new one is, so that the bag holds what the role holds.
    if (!changes.new_items.empty() || !changes.cost_items.empty()) reportQuietly(session, changes);
}

void setUpBooth(Session& session, const Packet_c2s_EstateBoothCreate& request) {
    const auto refuse = [&](EstateResult why) { session.send(Packet_s2c_EstateBoothCreate{.result = why}); };
    OtherEstate* estate = session.state<Neighbourhood>().estateOf(request.masterID);
    auto& record = session.state<EstateRecord>();
    const BoothGoodsConfig* goods = g_XmlEstate->boothsItem.find(request.itemType);
    if (!estate || !goods) return refuse(EstateResult::ESTATE_ERR);
    if (goods->ownLvl > record.hallLvl) return refuse(EstateResult::ESTATE_ERR_FUNCOPEN);
    if (std::ranges::count(record.ownnerBooths, BoothStatus::Standing, &EstateBoothInfo::status) > 0) {
        return refuse(EstateResult::ESTATE_ERR_BOOTHED);
    }
    const std::vector<EstateBoothInfo> standing = boothsAt(session, *estate);
    std::int8_t place = 0;
    for (const auto& [id, spot] : g_XmlEstate->hallInfo.at(estate->hallLvl).boothsPos) {
        if (std::ranges::count(standing, id, [](const EstateBoothInfo& b) { return int{b.boothID}; }) == 0) {
            place = static_cast<std::int8_t>(id);
            break;
        }
    }
    if (place == 0) return refuse(EstateResult::ESTATE_ERR_BOOTH_COUNT_OVER_OTHER);
    if (!session.state<RoleRecord>().payMoney(goods->costs_money)) return refuse(EstateResult::ESTATE_ERR_MONEY);

    std::erase_if(record.ownnerBooths, [&](const EstateBoothInfo& b) {
        return b.targetID == request.masterID && b.status != BoothStatus::Standing;
    });
    record.ownnerBooths.push_back({.boothID = place,
                                   .itemType = request.itemType,
                                   .targetID = request.masterID,
                                   .name = estate->owner.charac_name,
                                   .cdTime = goods->cdTime,
                                   .heroID = session.state<RoleRecord>().hero_id});
    keepBoothTimes(session);
    if (request.masterID == session.state<Neighbourhood>().others.at(ESTATE_HOSTS[STERN_HOST]).charac_id) {
        session.after(DRIVEN_OUT_AFTER, [master = request.masterID, place, cost = goods->costs_money](Session& later) {
            EstateBoothInfo* standing =
                findBooth(later.state<EstateRecord>().ownnerBooths, place, master, BoothStatus::Standing);
            if (!standing) return;
            standing->status = BoothStatus::Ended;
            standing->cdTime = 0;
            const auto paid = static_cast<std::int32_t>(cost * DRIVEN_OUT_SHARE);
            later.state<RoleRecord>().money += paid;
            later.send(Packet_s2c_EstateBoothForcedRemove{place, paid});
            clearLitterLater(later, true, master, place, Packet_s2c_EstateSysRemoveMaster{place});
        });
    }
    session.send(Packet_s2c_EstateBoothCreate{.result = EstateResult::ESTATE_OK,
                                              .boothID = place,
                                              .cost = static_cast<std::int32_t>(goods->costs_money),
                                              .targetName = estate->owner.charac_name,
                                              .cdTime = goods->cdTime,
                                              .heroID = session.state<RoleRecord>().hero_id});
}

void takeBack(Session& session, const Packet_c2s_EstateBoothRemove& request) {
    keepBoothTimes(session);
    auto& own = session.state<EstateRecord>().ownnerBooths;
    const auto booth = std::ranges::find_if(own, [&](const EstateBoothInfo& b) {
        return b.targetID == request.masterID && b.boothID == request.boothID && b.status == BoothStatus::Standing;
    });
    if (booth == own.end())
        return session.send(Packet_s2c_EstateBoothRemove{.result = EstateResult::ESTATE_ERR_BOOTH_REMOVED});
    const BoothGoodsConfig* goods = g_XmlEstate->boothsItem.find(booth->itemType);
    const double share = booth->cdTime > 0 ? EARLY_TAKE_BACK_SHARE : 1;
    if (goods) payRewards(session, *goods, share);
    booth->status = BoothStatus::Ended;
    session.send(Packet_s2c_EstateBoothRemove{.result = EstateResult::ESTATE_OK,
                                              .rewardRatio = share,
                                              .boothID = request.boothID,
                                              .itemType = booth->itemType});
    const std::int64_t roleId = session.state<RoleRecord>().roleid;
    clearLitterLater(session, true, request.masterID, request.boothID,
                     Packet_s2c_EstateBoothChanged{request.boothID, BoothStatus::Cleaned, roleId, request.masterID});
}

void clean(Session& session, const Packet_c2s_EstateBoothClean& request) {
    const auto refuse = [&](EstateResult why) { session.send(Packet_s2c_EstateBoothClean{.result = why}); };
    auto& role = session.state<RoleRecord>();
    std::vector<EstateBoothInfo>* booths = nullptr;
    if (request.masterID == role.roleid) {
        booths = &session.state<EstateRecord>().targetBooths;
    } else if (OtherEstate* estate = session.state<Neighbourhood>().estateOf(request.masterID)) {
        booths = &estate->booths;
    }
    if (!booths) return refuse(EstateResult::ESTATE_ERR);
    // The one who set a booth up leaves its litter to others.
    const auto isOwnLitter = [&](const EstateBoothInfo& own) {
        return own.targetID == request.masterID && own.boothID == request.boothID && own.status == BoothStatus::Ended;
    };
    const bool ownHere = std::ranges::any_of(*booths, [&](const EstateBoothInfo& hosted) {
        return hosted.boothID == request.boothID && hosted.targetID == role.roleid &&
               hosted.status == BoothStatus::Ended;
    });
    if (ownHere || std::ranges::any_of(session.state<EstateRecord>().ownnerBooths, isOwnLitter)) {
        return refuse(EstateResult::ESTATE_ERR_BOOTH_CLEAN_OWN);
    }
    const auto booth = std::ranges::find(*booths, request.boothID, &EstateBoothInfo::boothID);
    if (booth == booths->end() || booth->status == BoothStatus::Cleaned)
        return refuse(EstateResult::ESTATE_ERR_BOOTH_REMOVED);
    if (booth->status == BoothStatus::Standing) return refuse(EstateResult::ESTATE_ERR_BOOTH_NOT_REMOVED);
    const BoothGoodsConfig* goods = g_XmlEstate->boothsItem.find(booth->itemType);
    const int money = goods ? static_cast<int>(goods->costs_money * goods->cleanRatio) : 0;
    booth->status = BoothStatus::Cleaned;
    role.money += money;
    session.send(Packet_s2c_EstateBoothClean{.result = EstateResult::ESTATE_OK,
                                             .money = money,
                                             .ownnerID = booth->targetID,
                                             .masterID = request.masterID,
                                             .boothID = request.boothID});
}

void forceOut(Session& session, const Packet_c2s_EstateBoothForceRemove& request) {
    const auto refuse = [&](EstateResult why) { session.send(Packet_s2c_EstateBoothForceRemove{.result = why}); };
    auto& record = session.state<EstateRecord>();
    auto& cooldown = session.state<EstateTimers>().forceOut;
    if (cooldown.isRunning()) return refuse(EstateResult::ESTATE_ERR_CDTIME);
    const auto booth = std::ranges::find(record.targetBooths, request.boothID, &EstateBoothInfo::boothID);
    if (booth == record.targetBooths.end() || booth->status != BoothStatus::Standing) {
        return refuse(EstateResult::ESTATE_ERR_BOOTH_REMOVED);
    }
    booth->status = BoothStatus::Ended;
    if (const BoothGoodsConfig* goods = g_XmlEstate->boothsItem.find(booth->itemType)) {
        payRewards(session, *goods, FORCED_OUT_SHARE);
    }
    cooldown = Countdown::startingNow(FORCE_COOLDOWN);
    record.forceRemoveCDTime = FORCE_COOLDOWN;
    session.send(Packet_s2c_EstateBoothForceRemove{.result = EstateResult::ESTATE_OK,
                                                   .rewardRatio = FORCED_OUT_SHARE,
                                                   .cdTime = FORCE_COOLDOWN,
                                                   .boothID = request.boothID});
}

void clearForceCooldown(Session& session, const Packet_c2s_EstateBoothForceRemoveCdKill&) {
    auto& cooldown = session.state<EstateTimers>().forceOut;
    if (!cooldown.isRunning()) {
        return session.send(
            Packet_s2c_EstateForceRemoveCDKill{.result = EstateResult::ESTATE_ERR_BOOTH_FORCE_REMOVE_NO_CDTIME});
    }
    const int price = (cooldown.left() + 59) / 60;
    if (!session.state<RoleRecord>().payGold(price)) {
        return session.send(Packet_s2c_EstateForceRemoveCDKill{.result = EstateResult::ESTATE_ERR_GOLD});
    }
    cooldown = {};
    session.state<EstateRecord>().forceRemoveCDTime = 0;
    session.send(Packet_s2c_EstateForceRemoveCDKill{.result = EstateResult::ESTATE_OK, .gold = price});
}

const Feature estate([](Sandbox& sandbox) {
    sandbox.on(enter);
    sandbox.on(leave);
    sandbox.on(visit);
    sandbox.on(tellWorkshop);
    sandbox.on(filch);
    sandbox.on(listFriends);
    sandbox.on(listGang);
    sandbox.on(listEnemies);
    sandbox.on(tellManagement);
    sandbox.on(drawIncome);
    sandbox.on(doOddJob);
    sandbox.on(setUpBooth);
    sandbox.on(takeBack);
    sandbox.on(clean);
    sandbox.on(forceOut);
    sandbox.on(clearForceCooldown);
});

}  // namespace
}  // namespace ink::sandbox
