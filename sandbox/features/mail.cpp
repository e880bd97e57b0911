/*
 * Answers the client's requests to count, list, read, delete and claim the letters in a role's
 * mailbox. A letter holds what the client is shown beside the amounts that a claim really grants,
 * and both are built from one reward so that they agree. A veteran's mailbox is filled when it is
 * made; later letters come through the two deliver functions at the end, which put them in front
 * and tell the client of new mail. The mailbox alone gives out ids, by which the handlers find
 * letters.
 */
#include "sandbox/Mail.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/protocol/protocol_s2c_mail.h"
#include "game/tables/xml_items.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/Championship.h"
#include "sandbox/Language.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

/// The championship's two scores, which a letter can carry beside the resources.
struct ChampionScores {
    std::uint32_t champion{}, promotion{};
};

// The client is sent the info and the body. The attached resources and the scores stay here, and
// claim() pays from them, not from the text in the body.
struct Letter {
    MailInfo info;
    MailBody body;
    ResourceReward attached;
    ChampionScores scores;
};

/// Every currency that the letter carries, the prestige too, which the mailbox shows no icon for.
std::string rewardText(const ResourceReward& reward, const ChampionScores& scores) {
    std::vector<std::string> keys;
    // Amounts of zero or less are left out, so a reward of nothing comes out as exactly "{}",
    // which letter() compares against.
    const auto addKey = [&keys](const char* key, double amount) {
        if (amount > 0) keys.push_back(fmt::format(R"("{}":{})", key, amount));
    };
    addKey("gold", reward.gold);
    addKey("money", reward.money);
    addKey("xiuwei", reward.xiuwei);
    addKey("prestige", reward.prestige);
    addKey("championScore", scores.champion);
    addKey("promotionScore", scores.promotion);
    std::vector<std::string> items;
    items.reserve(reward.item.size());
    // An item becomes its id, quality and count: the veteran's gift gives
    // "items":[[402100,1,5],[402031,3,1]].
    for (const ItemReward& item : reward.item)
        items.push_back(fmt::format("[{},{},{}]", item.id, item.quality, item.count));
    if (!items.empty()) keys.push_back(fmt::format(R"("items":[{}])", fmt::join(items, ",")));
    return fmt::format("{{{}}}", fmt::join(keys, ","));
}

// The letter has no place in a mailbox yet: age() or receive() must still give it its id. Its time
// is now, which age() moves back.
Letter letter(std::string sender, std::string title, std::string content, const ResourceReward& attached = {},
              const ChampionScores& scores = {}) {
    const std::string reward = rewardText(attached, scores);
    // Read off the finished text, so that scores without resources count as a reward too, and the
    // mark in the info cannot disagree with the body.
    const bool hasReward = reward != "{}";
    return {{.mail_type = MailType::MAIL_TYPE_SYSTEM,
             .is_rewarded = hasReward,
             .time = Clock::seconds(),
             .opp_name = std::move(sender),
             .title = std::move(title)},
            {hasReward, hasReward ? reward : "", std::move(content)},
            attached,
            scores};
}

/// The championship's thanks for a fight of the last season, which its report server keeps: the link names that
/// server after the report.
Letter championshipPrize(Edition edition) {
    const auto say = [edition](const char* chinese, const char* vietnamese) {
        return inLanguageOf(edition, chinese, vietnamese);
    };
    constexpr ReportID SEASON_FINAL = 1002;
    const std::string link =
        fmt::format("<a href='event:1,{},s1'>[{}]</a>", SEASON_FINAL, say("观看决赛", "Xem trận chung kết"));
    // The pattern is picked while running, so it needs fmt::runtime, and each translation must
    // keep the one placeholder for the link. No resources are attached: the points alone make this
    // a letter with a reward.
    return letter(say("群英争霸", "Quần Anh Tranh Bá"), say("争霸赛季奖励", "Thưởng mùa tranh bá"),
                  fmt::format(fmt::runtime(say("上季争霸赛已落幕，奉上积分奖励。\n{}",
                                               "Mùa tranh bá trước đã khép lại, xin gửi điểm thưởng.\n{}")),
                              link),
                  {}, {.champion = 200, .promotion = 50});
}

Letter arenaDefence(Edition edition, const std::string& rival, ReportID report) {
    const auto say = [edition](const char* chinese, const char* vietnamese) {
        return inLanguageOf(edition, chinese, vietnamese);
    };
    const std::string link = fmt::format("<a href='event:1,{}'>[{}]</a>", report, say("观看战报", "Xem trận"));
    // The rival fills the first placeholder and the link the second, so a translation must name
    // them in that order.
    return letter(
        say("竞技场", "Đấu Trường"), say("有人向您发起了挑战", "Có người khiêu chiến bạn"),
        fmt::format(fmt::runtime(say("{}向您发起挑战，被您击退。{}", "{} khiêu chiến bạn và đã bị bạn đánh lui. {}")),
                    rival, link));
}

/// Newest first. A new role has none.
struct Mailbox {
    // Ids fall with age: the gift gets 900, the arena letter 899, the five news letters 898 to 894
    // and the prize 893. Letters must be added from newest to oldest, since their age is taken
    // from how many are there already.
    explicit Mailbox(Role& role) {
        if (!role.isVeteran()) return;
        const auto say = [&role](const char* chinese, const char* vietnamese) {
            return inLanguageOf(role.edition, chinese, vietnamese);
        };
        post(say("驿站", "Trạm Dịch"), say("维护补偿", "Bồi thường bảo trì"),
             say("少侠久等了。\n\n奉上薄礼一份，还请笑纳。",
                 "Để thiếu hiệp chờ lâu rồi.\n\nXin gửi chút quà mọn, mong thiếu hiệp nhận cho."),
             {.money = 20000, .gold = 50, .prestige = 100, .xiuwei = 300, .item = {{402100, 1, 5}, {402031, 3, 1}}});
        letters.push_back(arenaDefence(role.edition, say("铁无双", "Song"), 1001));
        age(letters.back(), 1);
        for (int day = 5; day >= 1; --day) {
            post(say("江湖快报", "Tin Nhanh Giang Hồ"),
                 fmt::format(fmt::runtime(say("江湖快报第{}期", "Tin Nhanh Giang Hồ số {}")), day),
                 say("近日城外<font color='#ff8000'>山贼出没</font>，请结伴而行。",
                     "Gần đây ngoài thành có <font color='#ff8000'>sơn tặc lộng hành</font>, hãy đi theo nhóm."));
            letters.back().info.is_open = 1;
        }
        letters.push_back(championshipPrize(role.edition));
        // Read but not claimed: is_rewarded is a mark of its own and stays set.
        letters.back().info.is_open = 1;
        age(letters.back(), static_cast<int>(letters.size()) - 1);
    }

    /// The veteran's letters, each a day older than the one before.
    void post(std::string sender, std::string title, std::string content, const ResourceReward& attached = {}) {
        letters.push_back(letter(std::move(sender), std::move(title), std::move(content), attached));
        // The new letter is already counted here, so the first gets age 0. This suits a mailbox
        // being filled: with one of eight letters deleted, the next would get age 7 and the id 893
        // again.
        age(letters.back(), static_cast<int>(letters.size()) - 1);
    }

    static void age(Letter& letter, int days) {
        constexpr std::int64_t SECONDS_A_DAY = 86'400;
        letter.info.mail_id = FIRST_ID - days;
        letter.info.time -= days * SECONDS_A_DAY;
    }

    /// A letter that has just come, newest of all.
    void receive(Letter letter) {
        // The counter only grows, so the id of a deleted letter does not come back for a new one.
        letter.info.mail_id = nextId++;
        letters.insert(letters.begin(), std::move(letter));
    }

    // Null for an id that is not there. The pointer leads into the vector, so it must not be used
    // after a letter is added or erased.
    Letter* find(int id) {
        const auto found = std::ranges::find(letters, id, [](const Letter& letter) { return letter.info.mail_id; });
        return found == letters.end() ? nullptr : &*found;
    }

    static constexpr int FIRST_ID = 900;

    std::vector<Letter> letters;
    int nextId = FIRST_ID + 1;
};

void countMail(Session& session, const Packet_c2s_Mail_Count& query) {
    Packet_s2c_Mail_Count reply{query.mail_type};
    for (const Letter& letter : session.state<Mailbox>().letters) {
        ++reply.total;
        if (letter.info.is_open == 0) ++reply.unread;
    }
    session.send(reply);
}

void listPage(Session& session, const Packet_C2S_Mail_Query& query) {
    const auto& letters = session.state<Mailbox>().letters;
    Packet_S2C_Mail_Query whole;
    for (int place = 0; place < std::ssize(letters); ++place) {
        // Offset 5 and count 5 pick places 5 to 7 of a veteran's eight letters; an offset past the
        // end picks none. The bodies are left for readMail().
        if (place >= query.offset && place < query.offset + query.count) whole.info.push_back(letters[place].info);
    }
    for (const auto& page : cutIntoPages(whole, &Packet_S2C_Mail_Query::info, 3)) session.send(page);
}

void readMail(Session& session, const Packet_C2S_Mail_Read& request) {
    Letter* letter = session.state<Mailbox>().find(request.mail_id);
    if (letter) letter->info.is_open = 1;
    // An unknown id is still answered, with an empty body.
    session.send(Packet_S2C_Mail_Read{request.mail_id, letter ? letter->body : MailBody{}});
}

void deleteMail(Session& session, const Packet_C2S_Mail_Del& request) {
    const auto isNamed = [&](const Letter& letter) {
        return std::ranges::count(request.mail_id, letter.info.mail_id) > 0;
    };
    // One erased letter is enough for Ok; ids that match nothing are passed over. A reward not yet
    // claimed goes with its letter.
    const bool found = std::erase_if(session.state<Mailbox>().letters, isNamed) > 0;
    session.send(Packet_S2C_Mail_Del{found ? MailResult::Ok : MailResult::RET_MAIL_NO_FIND});
}

void claim(Session& session, const Packet_c2s_Mail_GetReward& request) {
    const auto answer = [&](MailResult result) { session.send(Packet_s2c_Mail_GetReward{result, request.mail_id}); };
    Letter* letter = session.state<Mailbox>().find(request.mail_id);
    if (!letter) return answer(MailResult::RET_ERR_NO_MAIL);
    if (!letter->info.holdsAttachments()) return answer(MailResult::RET_ERR_REWARD_GOT);
    // The mark goes before the reward is paid; the letter and its body stay in the mailbox.
    letter->info.is_rewarded = 0;
    // The letter is read again below for its scores, so nothing called here may add letters to
    // this mailbox or erase them.
    grantAndReport(session, letter->attached);
    Championship& championship = session.state<Championship>();
    championship.championScore += letter->scores.champion;
    championship.promotionScore += letter->scores.promotion;
    answer(MailResult::Ok);
}

const Feature mail([](Sandbox& sandbox) {
    sandbox.on(countMail);
    sandbox.on(listPage);
    sandbox.on(readMail);
    sandbox.on(deleteMail);
    sandbox.on(claim);
});

}  // namespace

void deliverArenaDefence(Session& session, const std::string& rival, ReportID report) {
    // The letter goes in before the notice, so that a client which asks for its list at once finds
    // it there.
    session.state<Mailbox>().receive(arenaDefence(session.role().edition, rival, report));
    session.send(Packet_S2C_Mail_New{});
}

void deliverPhoneBindingReward(Sandbox& sandbox, Role& role) {
    // What the account safety screen shows, in its order.
    ResourceReward reward{.money = 500'000, .gold = 100};
    for (const int id : {400241, 400144}) {
        const ItemConfig* item = g_items.find(id);
        // An item that the table does not know is still given, with quality 0.
        reward.item.push_back({.id = id, .quality = item ? item->quality : 0, .count = 10});
    }
    const auto say = [&role](const char* chinese, const char* vietnamese) {
        return inLanguageOf(role.edition, chinese, vietnamese);
    };
    role.state<Mailbox>().receive(
        letter(say("账号安全", "Bảo mật tài khoản"), say("手机绑定奖励", "Quà liên kết điện thoại"),
               say("感谢绑定手机，奉上绑定奖励。", "Cảm ơn đã liên kết điện thoại, xin gửi quà liên kết."), reward));
    // The letter is stored through the role and needs no session. The notice goes to sessions that
    // play this very role object, compared by address; with none, the letter simply waits.
    sandbox.forEachSession([&role](Session& session) {
        if (&session.role() == &role) session.send(Packet_S2C_Mail_New{});
    });
}

}  // namespace ink::sandbox
