// The welfare state of PlayerInfo: fortune count, monthly card, treasure boxes, the online lottery and
// the welfare opening table, with the icon announcements of "REFRECH_FULI_ICON".
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>

using engine::Dictionary;
using engine::String;

namespace {

// Rows are keyed by decimal text, so i = 1 looks up "1". Gives null for a null table, a missing
// key or a value that is not a Dictionary.
Dictionary* rowOf(const Dictionary* d, unsigned int i) {
    return d ? dynamic_cast<Dictionary*>(d->objectForKey(std::to_string(i))) : nullptr;
}

} // namespace

// Both values travel as decimal text under "type" and "flag", the keys readFuliIcon reads back.
void PlayerInfo::announceFuliIcon(int kind, bool flag) {
    Dictionary* payload = Dictionary::create();
    payload->setObject(String::createWithFormat("%d", kind), "type");
    payload->setObject(String::createWithFormat("%d", flag ? 1 : 0), "flag");
    GameEventListener::shareGameEventListener()->dispatcherEvent("REFRECH_FULI_ICON", payload);
}

// False means the event carried no Dictionary, as with the null payload setFuliInfo sends last;
// kind and flag are then left untouched.
bool PlayerInfo::readFuliIcon(engine::Object* event, int& kind, bool& flag) {
    auto* d = dynamic_cast<Dictionary*>(event);
    if (!d) return false;
    kind = ReplyNumber::intOf(d, "type");
    // The glow's "flag" reads as a reply's: on exactly when it is 1.
    flag = NetReply::succeeded(d);
    return true;
}

// The count is stored before the event goes out, so a listener that reads it back sees the new
// value. notify only controls the event.
void PlayerInfo::setFuliHongYun(int count, bool notify) {
    m_FuliHongYun = count;
    if (notify) announceFuliIcon(kFuliFortune, count > 0);
}

void PlayerInfo::setFuliYueKa(bool flag, bool notify) {
    m_FuliYueKa = flag;
    if (notify) announceFuliIcon(kFuliMonthCard, flag);
}

void PlayerInfo::setBaiBaoXiang(Dictionary* boxes, bool notify) {
    m_pBaiBaoXiang = boxes ? boxes->copy() : nullptr;
    // A new set of boxes re-arms the announcement, so updateBaoxiang reports the next ready box
    // once even when notify is false.
    m_boxIconAnnounced = false;
    if (notify) announceFuliIcon(kFuliTreasureBox, getCanOpenBaiXiang());
}

bool PlayerInfo::getCanOpenBaiXiang() const {
    Dictionary* boxes = m_pBaiBaoXiang.get();
    if (!boxes || boxes->count() == 0) return false;
    // Keys run from 1 to count() without gaps. One box not yet over whose wait is 0 or less is
    // enough.
    for (unsigned int i = 1; i <= boxes->count(); ++i) {
        Dictionary* row = rowOf(boxes, i);
        if (ReplyNumber::intOf(row, "Over") != 1 && ReplyNumber::intOf(row, "NextReceiveTime") <= 0)
            return true;
    }
    return false;
}

// Each call takes one unit off the wait of every box not yet over, so "3" becomes "2", and a box
// at 0 stays there. Several ready boxes still raise only one event per call; with notify false,
// only the first since setBaiBaoXiang.
void PlayerInfo::updateBaoxiang(bool notify) {
    Dictionary* boxes = m_pBaiBaoXiang.get();
    if (!boxes) return;
    bool announcedNow = false;
    for (unsigned int i = 1; i <= boxes->count(); ++i) {
        Dictionary* row = rowOf(boxes, i);
        if (!row || ReplyNumber::intOf(row, "Over") == 1) continue;
        const int left = std::max(0, ReplyNumber::intOf(row, "NextReceiveTime", ReplyNumber::kTime) - 1);
        if (left == 0 && !announcedNow) {
            announcedNow = true;
            if (notify || !m_boxIconAnnounced) {
                m_boxIconAnnounced = true;
                announceFuliIcon(kFuliTreasureBox, true);
            }
        }
        // The countdown lives in the row: its text is rewritten in place.
        if (auto* text = dynamic_cast<String*>(row->objectForKey("NextReceiveTime")))
            text->initWithFormat("%d", left);
        else
            row->setObject(String::createWithFormat("%d", left), "NextReceiveTime");
    }
}

// Works out the draws left from m_DayOnLineTime, which must already be current. Each row's
// NeedTime is taken off in turn until the rest reaches 0 or below. With 100 online and rows of 60
// and 120, the rest goes 40, then -80: one draw is earned and the countdown is 80. With used = 1,
// none is left.
void PlayerInfo::setLotteryCount(int used, bool notify) {
    m_lotteryIconAnnounced = false;
    m_LotteryCount = used;
    int countdown = m_DayOnLineTime;
    Dictionary* table = global()->getOnLineLimitCgf();
    const unsigned int rows = table ? table->count() : 0;
    bool settled = false;
    for (unsigned int i = 1; i <= rows; ++i) {
        countdown = ReplyNumber::subtract(countdown, ReplyNumber::intOf(rowOf(table, i), "NeedTime"));
        if (countdown < 0) {
            m_LotteryCanTime = static_cast<int>(i) - 1;
            settled = true;
            break;
        }
        // Landing exactly on 0 means row i is complete, so it counts as earned, unlike the
        // negative case above.
        if (countdown == 0) {
            m_LotteryCanTime = static_cast<int>(i);
            settled = true;
            break;
        }
    }
    if (!settled) {
        // Online past the last row: every draw of the day is earned and none is left to wait for.
        m_LotteryCanTime = static_cast<int>(rows);
        countdown = 0;
    }
    m_LotteryCountdown = ReplyNumber::magnitude(countdown);
    m_LotteryCanTime = ReplyNumber::subtract(m_LotteryCanTime, used);
    if (notify) announceFuliIcon(kFuliLottery, m_LotteryCanTime > 0);
}

// Counts only while no draw is available. At 0 it grants one, then withdraws it if used plus
// available would pass the day's total: 3 used of 3 gives 4, so the grant is dropped. The next
// countdown is not loaded here; setLotteryCount does that.
void PlayerInfo::updateLottery(bool notify) {
    if (m_LotteryCanTime > 0) return;
    m_LotteryCountdown -= 1;
    if (m_LotteryCountdown > 0) return;
    m_LotteryCountdown = 0;
    m_LotteryCanTime = ReplyNumber::add(m_LotteryCanTime, 1);
    // Widened to long long so the sum cannot overflow int.
    if (static_cast<long long>(m_LotteryCount) + m_LotteryCanTime > m_LotteryTotalCount) {
        m_LotteryCanTime = 0;
        return;
    }
    if (notify || !m_lotteryIconAnnounced) {
        m_lotteryIconAnnounced = true;
        announceFuliIcon(kFuliLottery, true);
    }
}

void PlayerInfo::setFuliInfo(Dictionary* info) {
    if (!info) return;
    setFuliHongYun(ReplyNumber::intOf(info, "GoodLuckRTimes", ReplyNumber::kCount), true);
    auto* last = dynamic_cast<Dictionary*>(info->objectForKey("LastLottery"));
    // Must come before setLotteryCount, which measures the earned draws against this time.
    setDayOnLineTime(ReplyNumber::intOf(last, "DayOnlineTime", ReplyNumber::kTime));
    setLotteryCount(ReplyNumber::intOf(last, "LotteryCount", ReplyNumber::kCount), true);
    // Without "TreasureBoxInfo" this passes null, which clears the stored boxes.
    setBaiBaoXiang(dynamic_cast<Dictionary*>(info->objectForKey("TreasureBoxInfo")), true);
    setFuliYueKa(ReplyNumber::intOf(info, "IsCardReward") == 1, true);
    GameEventListener::shareGameEventListener()->dispatcherEvent("REFRECH_FULI_ICON", nullptr);
}

// A null table keeps the one already held.
void PlayerInfo::setFuliCfg(Dictionary* cfg) {
    if (!cfg) return;
    m_pFuliCfg = cfg->copy();
}

bool PlayerInfo::checkFuliOpen(int welfareId) const {
    CJsonPrintObject::Print(m_pFuliCfg.get());
    if (!m_pFuliCfg) return false;
    auto* row = dynamic_cast<Dictionary*>(m_pFuliCfg->objectForKey(std::to_string(welfareId)));
    if (!row) return false;
    // Reaching the level exactly is enough: OpenLv 20 opens at level 20. A missing table or row
    // counts as closed.
    return m_info.level >= ReplyNumber::intOf(row, "OpenLv");
}

// The ids given to checkFuliOpen and the kinds returned are separate numberings: id 22 adds kind
// 4. Kind 2 is always present, and alone without a table. With no recharge and only ids 22 and 10
// open, the list is 0, 2, 4, 8.
std::vector<int> PlayerInfo::getFuLiList() const {
    if (!m_pFuliCfg) return {2};
    std::vector<int> kinds;
    if (m_RechargeTimes <= 0) kinds.push_back(0);
    kinds.push_back(2);
    if (checkFuliOpen(22)) kinds.push_back(4);
    if (checkFuliOpen(10)) kinds.push_back(8);
    if (checkFuliOpen(18)) kinds.push_back(1);
    if (checkFuliOpen(6)) kinds.push_back(9);
    if (checkFuliOpen(23)) kinds.push_back(10);
    return kinds;
}
