/*
 * Builds the treasure slots of each listed player from one reply and answers questions about them.
 * JubaoFriendModel::fill makes one player per row, gives him a JubaoModel per listed slot, and
 * pads the rest with locked ones. The screens can then find a slot by index or collect id, and
 * state() derives what a slot shows from its flags, type and countdown. Countdowns are measured
 * against the server time in the same reply, not the device clock.
 */
#include "friends/model/JubaoModel.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {
// Server times and counts are ints; their differences are taken wide and kept within an int.
int clampToInt(long long v) {
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Array* arrayOf(Dictionary* d, const char* key) {
    return d ? dynamic_cast<Array*>(d->objectForKey(key)) : nullptr;
}
} // namespace

JubaoModel* JubaoModel::create() {
    return engine::create<JubaoModel>(&JubaoModel::init);
}

int JubaoModel::countdownOf(Dictionary* times, Dictionary* reply) {
    // Widened before the subtraction, which could overflow an int. An "EndTime" of 1000 with a
    // "retime" of 940 gives 60; a time already past gives a negative value, which state() treats
    // as over.
    return clampToInt(static_cast<long long>(ReplyNumber::intOf(times, "EndTime")) -
                      ReplyNumber::intOf(reply, "retime"));
}

JubaoModel::State JubaoModel::state() const {
    // The order of the tests matters: each one assumes the earlier ones failed. An open slot with
    // type 2 that is not ready is Drawn whatever its countdown; once ready, a countdown of 60
    // makes it Gathering and 0 makes it Finished.
    if (!m_openFlag) return State::Locked;
    if (m_type <= 0) return State::Empty;
    if (!m_ready) return State::Drawn;
    return m_cd > 0 ? State::Gathering : State::Finished;
}

void JubaoModel::clearTreasure() {
    // Resets only what belongs to the treasure. The open flag, collect id, owner mark and redraw
    // values stay, so an open slot reads as Empty afterwards and can still be found by its id.
    m_cd = 0;
    m_isProtecting = false;
    m_type = 0;
    m_goodsId = 0;
    m_canSteal = false;
    m_goodsSum = 0;
    m_ready = false;
}

JubaoFriendModel* JubaoFriendModel::create() {
    return engine::create<JubaoFriendModel>(&JubaoFriendModel::init);
}

JubaoModel* JubaoFriendModel::slotAt(int index) const {
    // The sign is tested before the index is cast to unsigned, where -1 would become a huge
    // number.
    if (!m_pCollectInfo || index < 0 || index >= static_cast<int>(m_pCollectInfo->count())) return nullptr;
    return dynamic_cast<JubaoModel*>(m_pCollectInfo->objectAtIndex(static_cast<unsigned>(index)));
}

JubaoModel* JubaoFriendModel::slotById(int collectId) const {
    if (!m_pCollectInfo) return nullptr;
    // Goes by the id, not the place in the array; the first match wins, and null means no slot has
    // that id.
    for (Object* o : *m_pCollectInfo)
        if (auto* slot = dynamic_cast<JubaoModel*>(o); slot && slot->getCollectId() == collectId) return slot;
    return nullptr;
}

JubaoFriendModel* JubaoFriendModel::fill(Dictionary* reply, int shownUserId, int myUserId, int reselectCost,
                                         Array* players) {
    if (!players) return nullptr;
    // Emptied before the reply is examined, so a reply without "FriendInfo" leaves no players from
    // the last one. The array is filled in place, and the returned player is one of its elements,
    // or null when shownUserId is not listed.
    players->removeAllObjects();
    Dictionary* body = reply ? dynamic_cast<Dictionary*>(reply->objectForKey("body")) : nullptr;
    JubaoFriendModel* viewed = nullptr;
    Array* rows = arrayOf(body, "FriendInfo");
    if (!rows) return nullptr;
    for (Object* o : *rows) {
        auto* row = dynamic_cast<Dictionary*>(o);
        if (!row) continue;
        JubaoFriendModel* player = create();
        player->setCd(false);
        player->setHeadId(ReplyNumber::intOf(row, "UserIcon"));
        player->setNickname(row->valueForKey("NickName")->getString());
        player->setUserId(ReplyNumber::intOf(row, "UserId"));
        const bool mine = player->getUserId() == myUserId;
        Array* slots = Array::create();
        bool stealable = false;
        if (Array* listed = arrayOf(row, "CollectInfo")) {
            for (Object* c : *listed) {
                auto* info = dynamic_cast<Dictionary*>(c);
                if (!info) continue;
                JubaoModel* slot = JubaoModel::create();
                // An "EndTime" below 1 means there is no end to count to; subtracting the server
                // time from it would give a large negative number, so the countdown is set to 0.
                slot->setCD(ReplyNumber::intOf(info, "EndTime") >= 1 ? JubaoModel::countdownOf(info, reply)
                                                                     : 0);
                slot->setIsProtecting(ReplyNumber::intOf(info, "Protected") == 1);
                slot->setType(ReplyNumber::intOf(info, "RewardType"));
                slot->setGoodsId(ReplyNumber::intOf(info, "GoodsId"));
                slot->setIsMyJubo(mine);
                slot->setCollectId(ReplyNumber::intOf(info, "CollectId"));
                slot->setCanSteal(ReplyNumber::intOf(info, "CanSteal") == 1);
                slot->setGoodsSum(ReplyNumber::intOf(info, "GoodsNum"));
                slot->setOpenFlag(true);
                slot->setSelected(false);
                slot->setReady(ReplyNumber::intOf(info, "Ready") == 1);
                // The reply counts redraws used, while the slot keeps those left: kRedraws minus
                // "ReSelect".
                slot->setReselectTime(clampToInt(static_cast<long long>(JubaoModel::kRedraws) -
                                                 ReplyNumber::intOf(info, "ReSelect")));
                slot->setReselectCost(reselectCost);
                slots->addObject(slot);
                // One slot that can be stolen from is enough to mark the whole player, through
                // setState below.
                stealable = stealable || slot->getCanSteal();
            }
        }
        // Pads with locked slots up to kSlots, so a row without "CollectInfo" still gets a full
        // set. A reply that lists kSlots or more is kept as it is.
        while (slots->count() < kSlots) {
            JubaoModel* slot = JubaoModel::create();
            slot->setCD(0);
            slot->setIsProtecting(false);
            slot->setType(0);
            slot->setGoodsId(0);
            slot->setIsMyJubo(mine);
            slot->setCanSteal(false);
            slot->setGoodsSum(0);
            // The count is read before the slot is added, so ids continue from the listed number:
            // after two listed slots the first padded one gets id 3.
            slot->setCollectId(static_cast<int>(slots->count()) + 1);
            slot->setOpenFlag(false);
            slot->setSelected(false);
            slot->setReady(false);
            slot->setReselectTime(JubaoModel::kRedraws);
            slot->setReselectCost(reselectCost);
            slots->addObject(slot);
        }
        player->setState(stealable);
        player->setCollectInfo(slots);
        const bool shown = player->getUserId() == shownUserId;
        player->setSelected(shown);
        if (shown) viewed = player;
        players->addObject(player);
    }
    return viewed;
}

int JubaoFriendModel::nextSlotToOpen(Array* slots) {
    // 0 means there are no slots to open at all, as distinct from the numbers from 1 upwards
    // returned below.
    if (!slots || slots->count() == 0) return 0;
    int open = 0;
    for (Object* o : *slots)
        if (auto* slot = dynamic_cast<JubaoModel*>(o); slot && slot->getOpenFlag()) ++open;
    // Slot numbers start at 1, so the next one is the open count plus one: none open gives 1. When
    // all are open the result stays at kSlots, so it alone does not tell whether a locked slot is
    // left.
    return open + 1 > kSlots ? kSlots : open + 1;
}
