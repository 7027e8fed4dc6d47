/*
 * Turns the friend replies into records that the windows read by row. Each setter clears its own
 * dictionary, walks the reply through eachNumbered or eachElement, and stores each record under
 * its position as text; the getters look it up again through that key. The friend list also feeds
 * m_pPositions, a second index from user id to position, and the running maximum behind the
 * favourite.
 */
#include "friends/model/FriendModelList.h"

#include "core/base/PlayerPort.h"
#include "core/model/FriendModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <string>

using namespace engine;

namespace {

// Takes its own reference to the dictionary that create returns, so the list lives as long as the
// member that holds it.
RefPtr<Dictionary> emptyDictionary() {
    return RefPtr<Dictionary>(Dictionary::create());
}

// The members "1" to "n" of an object list, in that order; a missing member is skipped.
template <class Fn> void eachNumbered(Dictionary* body, const char* key, Fn&& fn) {
    // A null body, a missing key and a value of another type all end as null here, so the callers
    // need no check of their own.
    auto* list = body ? dynamic_cast<Dictionary*>(body->objectForKey(key)) : nullptr;
    if (!list) return;
    const unsigned int n = list->count();
    // Counts accepted entries, not member numbers. If "2" of three members is not an object, "1"
    // and "3" get positions 0 and 1, so the table rows have no gap.
    int position = 0;
    for (unsigned int i = 1; i <= n; ++i)
        if (auto* entry = dynamic_cast<Dictionary*>(list->objectForKey(std::to_string(i))))
            fn(entry, position++);
}

// The elements of an array list, in order; an element that is no object is skipped.
template <class Fn> void eachElement(Dictionary* body, const char* key, Fn&& fn) {
    auto* list = body ? dynamic_cast<Array*>(body->objectForKey(key)) : nullptr;
    if (!list) return;
    int position = 0;
    // As in eachNumbered, the position advances only for an accepted element, which keeps the
    // stored keys consecutive.
    for (Object* o : *list)
        if (auto* entry = dynamic_cast<Dictionary*>(o)) fn(entry, position++);
}

// Fills the fields shared by friends, applicants and candidates; the caller adds the rest. d must
// not be null, which holds because the walkers pass only entries that survived their cast. The
// caller stores the record in a list, and that list keeps it.
FriendModel* player(const Dictionary* d) {
    FriendModel* m = FriendModel::create();
    m->setUserId(ReplyNumber::intOf(d, "UserId"));
    m->setNickName(d->valueForKey("NickName")->getString());
    m->setUserIcon(ReplyNumber::intOf(d, "UserIcon"));
    m->setUserLevel(ReplyNumber::intOf(d, "UserLevel"));
    return m;
}

// The cast gives null both for a position that is not stored and for an object of another type, so
// callers must test the result.
FriendModel* at(const RefPtr<Dictionary>& list, const std::string& position) {
    return dynamic_cast<FriendModel*>(list->objectForKey(position));
}
} // namespace

FriendModelList::FriendModelList()
    : m_pFriends(emptyDictionary()), m_pApplies(emptyDictionary()), m_pCandidates(emptyDictionary()),
      m_pGenerals(emptyDictionary()), m_pPositions(emptyDictionary()) {}

FriendModelList::~FriendModelList() = default;

void FriendModelList::setFriendListInfo(Dictionary* body) {
    m_pFriends->removeAllObjects();
    m_maxFavorIndex = 0;
    int highest = 0;
    // The list and the favourite are already reset here, so a null body leaves no friends. The two
    // counts and the one-key visit cost keep their last values.
    if (!body) return;
    m_friendNum = ReplyNumber::intOf(body, "FriendNum");
    m_friendMaxNum = ReplyNumber::intOf(body, "FriendMaxNum");
    if (auto* visit = dynamic_cast<Dictionary*>(body->objectForKey("OneKeyVisit"))) {
        playerPort().setOneKeyVisitCoinType(ReplyNumber::intOf(visit, "CostType"));
        playerPort().setOneKeyVisitCost(ReplyNumber::intOf(visit, "CostValue"));
    }
    eachNumbered(body, "FriendList", [&](Dictionary* d, int position) {
        FriendModel* m = player(d);
        m->setUserHonour(ReplyNumber::intOf(d, "UserHonour"));
        m->setFavor(ReplyNumber::intOf(d, "Favor"));
        m->setIsOnline(ReplyNumber::intOf(d, "IsOnline"));
        m->setPower(ReplyNumber::toInt(d->valueForKey("Power")->doubleValue()));
        const std::string key = std::to_string(position);
        m_pFriends->setObject(m, key);
        // Strictly greater, so the first of equals wins: favours 3, 8, 8 give index 1. With no
        // favour above 0 the index stays at the 0 set above.
        if (m->getFavor() > highest) {
            highest = m->getFavor();
            m_maxFavorIndex = position;
        }
        // Keyed by the integer user id, unlike the lists, whose keys are position texts. A friend
        // listed again gets his new position in place of the old one.
        m_pPositions->setObject(String::create(key), m->getUserId());
    });
}

FriendModel* FriendModelList::getFriendInfo(const std::string& position) const {
    return at(m_pFriends, position);
}

std::string FriendModelList::getNickName(int userId) const {
    // A scan of the current friends only, so a friend who has left the list has no name here even
    // though getFriendListIndex may still know him.
    for (DictElement* e : *m_pFriends)
        if (auto* m = dynamic_cast<FriendModel*>(e->getObject()); m && m->getUserId() == userId)
            return m->getNickName();
    return std::string();
}

int FriendModelList::getFriendListIndex(int userId) const {
    // The position was stored as text and is turned back into a number here.
    auto* position = dynamic_cast<String*>(m_pPositions->objectForKey(userId));
    return position ? ReplyNumber::intOf(position) : -1;
}

void FriendModelList::setFriendApplyListInfo(Dictionary* body) {
    m_pApplies->removeAllObjects();
    eachNumbered(body, "ApplyList", [&](Dictionary* d, int position) {
        FriendModel* m = player(d);
        m->setLastChangeTime(ReplyNumber::intOf(d, "LastChangeTime"));
        m->setIsOnline(ReplyNumber::intOf(d, "IsOnline"));
        m->setVipLevel(ReplyNumber::intOf(d, "VipLevel"));
        m->setPower(ReplyNumber::intOf(d, "Power"));
        // New records start unselected, so a refreshed list loses the ticks made on the old one.
        m->setIsSelect(0);
        m_pApplies->setObject(m, std::to_string(position));
    });
}

FriendModel* FriendModelList::getFriendApplyInfo(const std::string& position) const {
    return at(m_pApplies, position);
}

void FriendModelList::setUserByRankListInfo(Dictionary* body) {
    m_pCandidates->removeAllObjects();
    // "RankList" is an array, so this goes through eachElement; "ApplyList" is an object with
    // numbered members and needs eachNumbered.
    eachElement(body, "RankList", [&](Dictionary* d, int position) {
        FriendModel* m = player(d);
        m->setVipLevel(ReplyNumber::intOf(d, "VipLevel"));
        m->setPower(ReplyNumber::intOf(d, "Power"));
        m->setIsSelect(0);
        m_pCandidates->setObject(m, std::to_string(position));
    });
}

FriendModel* FriendModelList::getUserByRankInfo(const std::string& position) const {
    return at(m_pCandidates, position);
}

FriendModel* FriendModelList::getByNmeInfo(const std::string& name) const {
    // Searches the candidates alone; friends and applicants with that name are not found.
    for (DictElement* e : *m_pCandidates)
        if (auto* m = dynamic_cast<FriendModel*>(e->getObject()); m && m->getNickName() == name) return m;
    return nullptr;
}

void FriendModelList::setFriendGeneralListInfo(Dictionary* body) {
    m_pGenerals->removeAllObjects();
    // Reset with the list, so the maximum covers this reply only: levels 12, 30, 7 give 30, and an
    // empty or missing list gives 0.
    m_maxGeneralLevel = 0;
    eachElement(body, "GeneralList", [&](Dictionary* d, int position) {
        GeneralModel* g = GeneralModel::create();
        g->setGeneralId(ReplyNumber::intOf(d, "GeneralId"));
        g->setGeneralType(ReplyNumber::intOf(d, "GeneralType"));
        g->setGeneralLevel(ReplyNumber::intOf(d, "GeneralLevel"));
        g->setForceValue(ReplyNumber::intOf(d, "ForceValue"));
        g->setWitvalue(ReplyNumber::intOf(d, "WitValue"));
        g->setSpeedValue(ReplyNumber::intOf(d, "SpeedValue"));
        g->setLeaderValue(ReplyNumber::intOf(d, "LeaderValue"));
        m_pGenerals->setObject(g, std::to_string(position));
        if (g->getGeneralLevel() > m_maxGeneralLevel) m_maxGeneralLevel = g->getGeneralLevel();
    });
}

GeneralModel* FriendModelList::getFriendGeneralInfo(const std::string& position) const {
    return dynamic_cast<GeneralModel*>(m_pGenerals->objectForKey(position));
}
