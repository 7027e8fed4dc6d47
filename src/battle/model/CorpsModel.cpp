/*
 * Keeps the state of a boss room as server messages report it: members by slot, the boss, a damage
 * ranking, a feed of recent hits and the final summary. initWithServiceData loads the setup, and
 * joins and quits then change the members. Each hit handler lowers the boss's HP, adds a feed
 * entry and merges the damage into the ranking. The ranking lives in an array ordered by damage
 * and a map by user id, tied together by each row's m_rank, its index in the array; a change to
 * the array's order must end in updateRankingMap.
 */
#include "battle/model/CorpsModel.h"

#include "battle/model/HurtRewardInfo.h"
#include "battle/model/MemberInfo.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <typeinfo>

namespace {
// Gives null for a null dictionary, a missing key and a value of another type alike, so callers
// need only one check.
engine::Dictionary* dictOf(engine::Dictionary* d, const char* key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}

// Accepts a message wrapped in "body" as well as the bare body itself; null stays null.
engine::Dictionary* bodyOf(engine::Dictionary* d) {
    engine::Dictionary* body = dictOf(d, "body");
    return body ? body : d;
}

// A number the reader made an integer is taken as it is; any other value goes through its text.
std::string textOf(engine::Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->getString() : std::string();
}

// A running total of damage: both sides are 0 or more, and the sum stops at the largest total.
long long addHurt(long long total, long long hurt) {
    // Tested by subtraction, because adding first could overflow, which is undefined for signed
    // numbers.
    return total > LLONG_MAX - hurt ? LLONG_MAX : total + hurt;
}

// Each dictionary value of a dictionary or element of an array.
template <class F> void eachEntry(engine::Object* list, F visit) {
    // The visitor gets the element, and so its key, only for a dictionary; for an array it gets
    // null. Entries that are not dictionaries are skipped. The visitor must not change the list
    // during the walk.
    if (auto* dict = dynamic_cast<engine::Dictionary*>(list)) {
        for (engine::DictElement* e : *dict)
            if (auto* value = dynamic_cast<engine::Dictionary*>(e->getObject())) visit(e, value);
    } else if (auto* array = dynamic_cast<engine::Array*>(list)) {
        for (engine::Object* o : *array)
            if (auto* value = dynamic_cast<engine::Dictionary*>(o)) visit(nullptr, value);
    }
}

// The members of a "201" hit's body, found in one walk of its entries: a full room takes many hits a
// second, and a look-up by key hashes its key each time. A key is stored once, so the walk finds what
// a look-up finds.
struct HitMembers {
    // Borrowed pointers into the body, good only while the body is alive and unchanged.
    engine::Object* userId = nullptr;
    engine::Object* nickname = nullptr;
    engine::Object* hurt = nullptr;
    engine::Object* bossDie = nullptr;
    engine::Object* reward = nullptr;
};

HitMembers hitMembersOf(engine::Dictionary* body) {
    HitMembers m;
    // Only a body with text keys has names to compare; for any other, all the members stay null.
    if (body->keyKind() != engine::Dictionary::KeyKind::String) return m;
    using namespace std::string_view_literals;
    for (engine::DictElement* e : *body) {
        const std::string_view key = e->getStrKey();
        if (key == "UserId"sv)
            m.userId = e->getObject();
        else if (key == "Nickname"sv)
            m.nickname = e->getObject();
        else if (key == "Hurt"sv)
            m.hurt = e->getObject();
        else if (key == "BossDie"sv)
            m.bossDie = e->getObject();
        else if (key == "Reward"sv)
            m.reward = e->getObject();
    }
    return m;
}

// A user id key as decimal text; 0 when it is not one.
int idOfKey(const std::string& key) {
    if (key.empty()) return 0;
    // strtol sets errno only on failure, so an old value has to be cleared first. The range test
    // is needed where long has 64 bits. "77" gives 77, while "77x" stops at the x and gives 0.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(key.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int>(value);
}
} // namespace

// The feed has room for one entry more than its length, since addHurtDetail adds the new entry
// before it drops the oldest.
CorpsModel::CorpsModel()
    : m_pMembers(engine::Dictionary::create()), m_pInspire(InspireInfoModel::create()),
      m_pRanking(engine::Array::create()), m_pFeed(engine::Array::createWithCapacity(kFeedLength + 1)),
      m_pLastReward(PerHurtRewardInfo::create()), m_pFinish(BossFinishInfo::create()) {}

bool CorpsModel::carriesBoss(engine::Dictionary* reply) {
    return dictOf(bodyOf(reply), "BossInfo") != nullptr;
}

// The reply to an own hit is booked under this id and name, and the player's total and final place
// are searched by the id. Set it before those messages come in; the "UserInfo" of the setup does
// not replace it.
void CorpsModel::setLoggedInPlayer(int userId, const std::string& nickName) {
    m_selfId = userId;
    m_selfName = nickName;
}

// A missing section leaves its part of the model as it was, while the single numbers at the end
// are written each time. Members and ranking rows join those already held, so the damage of a user
// already ranked is added up; a new room needs a new model.
void CorpsModel::initWithServiceData(engine::Dictionary* setup) {
    engine::Dictionary* body = bodyOf(setup);
    if (!body) return;
    if (engine::Dictionary* user = dictOf(body, "UserInfo")) {
        m_user.userId = ReplyNumber::intOf(user, "UserId");
        m_user.userLevel = ReplyNumber::intOf(user, "UserLevel");
        m_user.userIcon = ReplyNumber::intOf(user, "UserIcon");
        m_user.nickName = textOf(user, "NickName");
        m_pInspire->initWithDict(user, true);
    }
    if (engine::Dictionary* boss = dictOf(body, "BossInfo")) {
        // A new object takes the place of the held one, so a pointer fetched earlier no longer
        // follows the fight.
        m_pBoss = BossInfo::create();
        m_pBoss->initWithDict(boss);
    }
    if (engine::Object* members = body->objectForKey("MemberInfo"))
        eachEntry(members, [this](engine::DictElement*, engine::Dictionary* m) { joinPlayerByInfo(m); });
    if (engine::Object* rank = body->objectForKey("HurtRank"))
        eachEntry(rank, [this](engine::DictElement* e, engine::Dictionary* row) {
            // In a dictionary the user id is the row's key; in an array it has to come from the
            // row itself.
            const int id = e ? idOfKey(e->getStrKey()) : ReplyNumber::intOf(row, "UserId");
            if (HurtRankingInfo* info =
                    HurtRankingInfo::create(id, textOf(row, "NickName"), ReplyNumber::intOf(row, "UserLevel"),
                                            ReplyNumber::int64Of(row, "Hurt", ReplyNumber::kCount)))
                addHurtRankingInfo(info);
        });
    if (engine::Dictionary* config = dictOf(body, "Config")) {
        setFightTime(ReplyNumber::intOf(config, "FightTime"));
        setWaitTime(ReplyNumber::intOf(config, "WaitTime"));
        setPrepareTime(ReplyNumber::intOf(config, "PrepareTime"));
        m_mapId = ReplyNumber::intOf(config, "MapId");
    }
    setRestTime(ReplyNumber::intOf(body, "RestTime"));
    m_roomPeople = ReplyNumber::intOf(body, "RoomPeople");
    setFightRestTime(ReplyNumber::intOf(body, "FightRestTime"));
    m_myHurt = ReplyNumber::int64Of(body, "HurtMine", ReplyNumber::kCount);
    m_autoFight = ReplyNumber::intOf(body, "AutoFight") == 1;
}

// A slot holds one member, so a join at a taken slot replaces the one there. That is why a full
// room turns away only members with a new slot.
void CorpsModel::joinPlayerByInfo(engine::Dictionary* push) {
    engine::Dictionary* body = bodyOf(push);
    if (!body) return;
    MemberInfo* member = MemberInfo::create();
    member->initWithDict(body);
    // Widened to intptr_t to serve as the dictionary's integer key.
    const intptr_t slot = member->getPosId();
    if (!m_pMembers->objectForKey(slot) && m_pMembers->count() >= kMaxMembers) {
        engine::log("CorpsModel: the room is full, member at slot %d left out", member->getPosId());
        return;
    }
    m_pMembers->setObject(member, slot);
}

// Reads the list straight from the given dictionary, without looking for a "body"; each entry then
// follows the rules of joinPlayerByInfo.
void CorpsModel::joinPlayer(engine::Dictionary* members) {
    if (engine::Object* list = members ? members->objectForKey("MemberInfo") : nullptr)
        eachEntry(list, [this](engine::DictElement*, engine::Dictionary* m) { joinPlayerByInfo(m); });
}

void CorpsModel::quitPlayer(engine::Dictionary* push) {
    engine::Dictionary* body = bodyOf(push);
    if (!body) return;
    const intptr_t slot = ReplyNumber::intOf(body, "PosId");
    if (m_pMembers->objectForKey(slot)) m_pMembers->removeObjectForKey(slot);
}

// Answers from the row's stored m_rank without a walk through the array, which is right only while
// updateRankingMap has run after each change of order.
unsigned int CorpsModel::rankIndexOf(int userId) const {
    auto it = m_rankingMap.find(userId);
    return it == m_rankingMap.end() ? engine::Array::kNotFound : it->second->m_rank;
}

// Walks from fromIndex towards the front and stops behind the first row with strictly more damage.
// With totals 900, 500, 500, 300 a new 500 passes the 300 and both equal rows and gets index 1. A
// start beyond the end counts as the end.
unsigned int CorpsModel::getNewRankingInList(unsigned int fromIndex, long long hurt) const {
    const unsigned int n = m_pRanking->count();
    for (unsigned int i = fromIndex < n ? fromIndex : n; i > 0; --i)
        if (static_cast<HurtRankingInfo*>(m_pRanking->objectAtIndex(i - 1))->m_hurt > hurt) return i;
    return 0;
}

// Both ends are included, and a range past the last row is cut off.
void CorpsModel::updateRankingMap(unsigned int fromIndex, unsigned int toIndex) {
    const unsigned int n = m_pRanking->count();
    for (unsigned int k = fromIndex; k <= toIndex && k < n; ++k)
        static_cast<HurtRankingInfo*>(m_pRanking->objectAtIndex(k))->m_rank = k;
}

// A row only ever moves up, since totals never fall; a place at or below its own changes nothing.
// From index 4 to 1 it changes places with rows 3, 2 and 1, which end up at 4, 3 and 2.
void CorpsModel::raiseRow(unsigned int at, unsigned int place) {
    if (place >= at || at >= m_pRanking->count()) return;
    // The row itself moves (no new row): the rows it now beats move one down, each by one exchange, so
    // a hit costs as many steps as the places it climbs, not a shift of the whole list behind it.
    for (unsigned int k = at; k > place; --k)
        m_pRanking->exchangeObjectAtIndex(k - 1, k);
    updateRankingMap(place, at);
}

void CorpsModel::addHurtRankingInfo(HurtRankingInfo* row) {
    // Rows without damage stay out, so each row in the ranking has a total above 0.
    if (!row || row->m_hurt <= 0) return;
    const unsigned int at = rankIndexOf(row->m_userId);
    if (at != engine::Array::kNotFound) {
        // One row a user: the damage joins the row already held, which keeps its name and level.
        auto* held = static_cast<HurtRankingInfo*>(m_pRanking->objectAtIndex(at));
        held->m_hurt = addHurt(held->m_hurt, row->m_hurt);
        raiseRow(at, getNewRankingInList(at, held->m_hurt));
        return;
    }
    const unsigned int n = m_pRanking->count();
    // The limit applies to new users only; those already ranked were dealt with above and go on
    // growing.
    if (n >= kMaxRankingRows) {
        engine::log("CorpsModel: the ranking is full, a new row left out");
        return;
    }
    const unsigned int place = getNewRankingInList(n, row->m_hurt);
    m_pRanking->insertObject(row, place);
    m_rankingMap[row->m_userId] = row;
    // n is the count from before the insertion and so the index of the last row now. The rows from
    // place on have moved one down, and the new row gets its m_rank here too.
    updateRankingMap(place, n);
}

void CorpsModel::mergeHit(int userId, const std::string& name, long long hurt) {
    if (hurt <= 0) return;
    // A hit grows the user's row where it stands and moves it up past the totals it now beats; only a
    // first hit makes a row.
    auto it = m_rankingMap.find(userId);
    if (it != m_rankingMap.end()) {
        HurtRankingInfo* held = it->second;
        held->m_hurt = addHurt(held->m_hurt, hurt);
        raiseRow(held->m_rank, getNewRankingInList(held->m_rank, held->m_hurt));
        return;
    }
    // The level is 0 because a hit brings none along.
    addHurtRankingInfo(HurtRankingInfo::create(userId, name, 0, hurt));
}

// The feed runs from oldest to newest, so index 0 is the entry to drop.
void CorpsModel::addHurtDetail(HurtDetailInfo* entry) {
    if (!entry) return;
    m_pFeed->addObject(entry);
    while (m_pFeed->count() > kFeedLength)
        m_pFeed->removeObjectAtIndex(0);
}

// Taken from the ranking, so it grows with each merged hit; 0 until the logged-in player has a
// row.
long long CorpsModel::getMyTotalHurt() const {
    const unsigned int at = rankIndexOf(m_selfId);
    if (at == engine::Array::kNotFound) return 0;
    return static_cast<HurtRankingInfo*>(m_pRanking->objectAtIndex(at))->m_hurt;
}

void CorpsModel::handelBossHurtedDatas(engine::Dictionary* push) {
    engine::Dictionary* body = bodyOf(push);
    if (!body) return;
    const HitMembers sent = hitMembersOf(body);
    const int id = ReplyNumber::intOf(sent.userId);
    // The name as valueForKey gives it: a text as sent, anything else as its text.
    auto* text = dynamic_cast<engine::String*>(sent.nickname);
    const std::string name = text ? text->getString() : textOf(body, "Nickname");
    const long long hurt = ReplyNumber::int64Of(sent.hurt, ReplyNumber::kCount);
    const bool died = ReplyNumber::intOf(sent.bossDie) != 0;
    // A hit with 0 damage changes neither the boss nor the ranking but still gets its feed entry.
    if (m_pBoss) m_pBoss->hit(hurt);
    engine::RefPtr<HurtDetailInfo> entry = takeOldestEntry();
    if (!entry) entry = engine::RefPtr<HurtDetailInfo>::adopt(new HurtDetailInfo());
    // A reused entry still carries the older hit, so each of its values has to be written anew. A
    // value added to the entry later must be set here as well.
    entry->setHurt(hurt);
    entry->setIsBossDie(died);
    entry->setNickName(name);
    entry->setUserID(id);
    entry->setSentRewards(sent.reward);
    addHurtDetail(entry.get());
    mergeHit(id, name, hurt);
}

engine::RefPtr<HurtDetailInfo> CorpsModel::takeOldestEntry() {
    // A full feed drops its oldest entry at every hit: when nothing but the feed holds it, it is written
    // again as the newest instead of a new one made and the old one freed.
    if (m_pFeed->count() < kFeedLength) return nullptr;
    engine::Object* oldest = m_pFeed->objectAtIndex(0);
    // A count of 1 means that only the feed holds the entry; rewriting one that is held elsewhere
    // would change it under its holder. The exact type is asked for, so an object of a derived
    // class is not reused either.
    if (oldest->retainCount() != 1 || typeid(*oldest) != typeid(HurtDetailInfo)) return nullptr;
    // Taken before the removal, which would otherwise free the entry with its last reference.
    engine::RefPtr<HurtDetailInfo> entry(static_cast<HurtDetailInfo*>(oldest));
    m_pFeed->removeObjectAtIndex(0);
    return entry;
}

// Books the logged-in player's own hit. The same reward list goes to the last-reward record and to
// the feed entry, so a change made through one could show in the other.
void CorpsModel::handlePerHurtReward(engine::Dictionary* reply) {
    engine::Dictionary* body = bodyOf(reply);
    if (!body) return;
    const long long hurt = ReplyNumber::int64Of(body, "ThisTimeHurt", ReplyNumber::kCount);
    const bool died = ReplyNumber::intOf(body, "BossDie") != 0;
    if (m_pBoss) m_pBoss->hit(hurt);
    engine::Array* rewards = HurtRewardInfo::listOf(body->objectForKey("Reward"));
    m_pLastReward->setHurt(hurt);
    m_pLastReward->setIsBossDie(died);
    m_pLastReward->setRewardList(rewards);
    HurtDetailInfo* entry = HurtDetailInfo::create();
    entry->setHurt(hurt);
    entry->setIsBossDie(died);
    entry->setNickName(m_selfName);
    entry->setUserID(m_selfId);
    entry->setRewardList(rewards);
    addHurtDetail(entry);
    mergeHit(m_selfId, m_selfName, hurt);
}

// Fills the summary only; the live ranking and the feed stay as they are. With no body at all it
// still writes an empty ranking and zeros.
void CorpsModel::handelCorpsFighOverDatas(engine::Dictionary* message) {
    engine::Dictionary* body = bodyOf(message);
    engine::Dictionary* last = dictOf(body, "FinalHurt");
    if (last && last->count() > 0) {
        m_pFinish->setLastFuckHurt(ReplyNumber::int64Of(last, "Hurt", ReplyNumber::kCount));
        m_pFinish->setLastFuckUserLevel(ReplyNumber::intOf(last, "UserLevel"));
        m_pFinish->setLastFuckNickName(textOf(last, "NickName"));
        m_pFinish->setLastFuckRewardList(HurtRewardInfo::listOf(last->objectForKey("Reward")));
    } else {
        // Without a killing blow the values are cleared, so none from an earlier message remain.
        m_pFinish->setLastFuckHurt(0);
        m_pFinish->setLastFuckUserLevel(0);
        m_pFinish->setLastFuckNickName("");
        m_pFinish->setLastFuckRewardList(engine::Array::create());
    }
    engine::Array* ranking = engine::Array::create();
    int myRank = 0;
    long long myHurt = 0;
    if (engine::Dictionary* rank = dictOf(body, "HurtRank")) {
        // Rows are keyed by their place as text, from "1". The walk ends at the first gap: with
        // keys "1", "2" and "4" only two rows are taken.
        for (unsigned int k = 1; k <= rank->count(); ++k) {
            auto* row = dynamic_cast<engine::Dictionary*>(rank->objectForKey(std::to_string(k)));
            if (!row) break;
            HurtRankingInfo* info = HurtRankingInfo::create(
                ReplyNumber::intOf(row, "UserId"), textOf(row, "NickName"),
                ReplyNumber::intOf(row, "UserLevel"), ReplyNumber::int64Of(row, "Hurt", ReplyNumber::kCount));
            ranking->addObject(info);
            // The first row with the player's id counts. The place starts at 1, unlike m_rank,
            // which starts at 0, so 0 is free to mean that the player is absent.
            if (info->m_userId == m_selfId && myRank == 0) {
                myRank = static_cast<int>(k);
                myHurt = info->m_hurt;
            }
        }
    }
    m_pFinish->setHurtRankList(ranking);
    m_pFinish->setHurtMineMyRank(myRank);
    m_pFinish->setHurtMineMyHurt(myHurt);
}
