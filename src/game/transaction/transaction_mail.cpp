#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_mail.h"
#include "game/state/MailStore.h"

namespace ink {
namespace {

void transaction_Mail_Count(const Packet_s2c_Mail_Count& reply) {
    // New mail takes the mailbox back to its first page, which `receivedNew` keeps until the mailbox has shown it.
    // A notice that comes while no mailbox is open moves the page at once, not at the next opening: the page fetched
    // meanwhile is shown by nothing, the next opening lands on the first page either way, and the handler need not
    // know what is on the screen.
    if (mailCounts.receivedNew) mailCounts.page = 1;
    storeMailCount(reply.total, reply.unread);
}

void transaction_Mail_Query(const Packet_S2C_Mail_Query& page) {
    if (page.header.isFirst()) g_kAllMail.clear();
    for (const MailInfo& info : page.info) g_kAllMail.push_back({info});
    if (page.header.isLast()) mailPageArrived.emit();
}

void transaction_Mail_Read(const Packet_S2C_Mail_Read& reply) {
    if (Mail* mail = findMail(reply.mail_id)) mail->body = reply.body;
    mailRead.emit(reply.mail_id);
}

// The answer names no mail: one that no deletion asked for moves no page and counts nothing.
void transaction_Mail_Del(const Packet_S2C_Mail_Del& reply) {
    const std::optional<MailDeletion> deletion = mailDeletions.take();
    if (!deletion || reply.result != MailResult::Ok) return;
    mailCounts.page = 1;
    sendMailCount();
    mailDeleted.emit(*deletion);
}

void transaction_Mail_GetReward(const Packet_s2c_Mail_GetReward& reply) {
    Mail* mail = findMail(reply.mail_id);
    if (reply.result != MailResult::Ok) return;
    if (mail) mail->is_rewarded = 0;
    mailRewardClaimed.emit(reply.mail_id);
}

void transaction_Mail_New(const Packet_S2C_Mail_New&) {
    receiveMail();
}

// No screen writes or keeps mail, so their answers are read and let go.
void transaction_Mail_Write(const Packet_S2C_Mail_Write&) {}
void transaction_Mail_Save(const Packet_S2C_Mail_Save&) {}

const Handlers handlers{transaction_Mail_Count, transaction_Mail_Query,     transaction_Mail_Read,
                        transaction_Mail_Del,   transaction_Mail_GetReward, transaction_Mail_New,
                        transaction_Mail_Write, transaction_Mail_Save};

}  // namespace

}  // namespace ink
