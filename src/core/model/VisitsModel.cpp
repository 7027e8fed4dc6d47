/*
 * Fills the state of a visit from one reply body and answers lookups on it. setVisitsInfo drives
 * the work: it reads the visited player, then a part meant for friends only, then hands the
 * building, land and gift sections to their own setters. Building rows become typed records in one
 * of two dictionaries by building id, friends are keyed by position, and generals stay plain
 * dictionaries that are searched by id.
 */
#include "core/model/VisitsModel.h"

#include "core/model/BuildingModel.h"
#include "core/model/FriendModel.h"
#include "core/model/JunXuSuoModel.h"
#include "core/model/LiFanYuanModel.h"
#include "core/model/TieJiangPuModel.h"
#include "core/model/WallModel.h"
#include "core/model/ZhaoXinGuangModel.h"
#include "core/model/ZhuBiChangeModel.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

using namespace engine;

namespace {
// Accepts a null dictionary and gives null for a value of another type, so a section can be looked
// up without testing its parent first.
Dictionary* dictOf(Dictionary* d, const char* key) {
    return d ? dynamic_cast<Dictionary*>(d->objectForKey(key)) : nullptr;
}

Array* arrayOf(Dictionary* d, const char* key) {
    return d ? dynamic_cast<Array*>(d->objectForKey(key)) : nullptr;
}

// The row's type decides the record class, and types 9 and 11 share one. Code that later casts a
// record to its class relies on this table, so a new building class needs its case here.
BuildingModel* recordOf(int type, Dictionary* row) {
    switch (type) {
    case 1:
        if (BuildingModel* m = BuildingModel::create(row)) {
            // A type 1 record leaves with its creating flag off, whatever create left in it.
            m->setCreatingFlag(false);
            return m;
        }
        return nullptr;
    case 2:
        return BuildingModel::createAs<JunXuSuoModel>(row);
    case 5:
        return BuildingModel::createAs<ZhuBiChangeModel>(row);
    case 9:
    case 11:
        return BuildingModel::createAs<TieJiangPuModel>(row);
    case 10:
        return BuildingModel::createAs<LiFanYuanModel>(row);
    case 13:
        return BuildingModel::createAs<ZhaoXinGuangModel>(row);
    case 19:
        return BuildingModel::createAs<WallModel>(row);
    default:
        return BuildingModel::create(row);
    }
}

Dictionary* generalWith(Array* generals, int generalId) {
    // The constructor does not create the generals array, so lookups made before the first body
    // arrive here with null.
    if (!generals) return nullptr;
    for (Object* o : *generals)
        if (auto* g = dynamic_cast<Dictionary*>(o); g && ReplyNumber::intOf(g, "GeneralId") == generalId)
            return g;
    return nullptr;
}
} // namespace

VisitsModel::VisitsModel()
    : m_pGiftBoxes(Dictionary::create()), m_pBuildings(Dictionary::create()),
      m_pFriends(Dictionary::create()) {}

VisitsModel::~VisitsModel() = default;

void VisitsModel::setVisitsInfo(Dictionary* body) {
    // This and m_bAward are reset up front because only the friend branch below can raise them.
    m_canGive = 0;
    Dictionary* info = dictOf(body, "FriendInfo");
    m_userId = ReplyNumber::intOf(info, "UserId");
    m_nickName = info ? info->valueForKey("NickName")->getString() : std::string();
    m_userLevel = ReplyNumber::intOf(info, "UserLevel");
    m_headId = ReplyNumber::intOf(info, "UserIcon");
    m_bFriend = ReplyNumber::intOf(body, "IsFriend") != 0;
    m_bAward = false;
    if (m_bFriend) {
        // A "Sended" of 0 gives 1, a gift may be given; 1 or more gives 0.
        m_canGive = ReplyNumber::intOf(info, "Sended") < 1 ? 1 : 0;
        // Emptied before the array is looked up, so a friend's body without "FriendList" leaves no
        // friends listed.
        m_pFriends->removeAllObjects();
        if (Array* friends = arrayOf(body, "FriendList")) {
            int position = 0;
            for (Object* o : *friends) {
                auto* d = dynamic_cast<Dictionary*>(o);
                if (!d) continue;
                FriendModel* m = FriendModel::create();
                m->setUserId(ReplyNumber::intOf(d, "UserId"));
                m->setNickName(d->valueForKey("NickName")->getString());
                m->setUserIcon(ReplyNumber::intOf(d, "UserIcon"));
                m->setUserLevel(ReplyNumber::intOf(d, "UserLevel"));
                m->setFavor(ReplyNumber::intOf(d, "Favor"));
                m->setVisited(ReplyNumber::intOf(d, "Visited") != 0);
                // Only stored friends take a number: a dictionary, a stray value and another
                // dictionary end up under "0" and "1", which getFriendInfo can count through.
                m_pFriends->setObject(m, std::to_string(position++));
            }
        }
        // Only exactly 1 counts here, while "IsFriend" and "ExistBox" accept any value other than
        // 0.
        m_bAward = ReplyNumber::intOf(body, "isFTV") == 1;
        if (m_bAward) {
            Dictionary* award = dictOf(body, "GainAward");
            m_gainFavor = ReplyNumber::intOf(award, "GainFavor");
            m_gainMcoin = ReplyNumber::intOf(award, "GainMcoin");
        } else {
            m_gainFavor = 0;
            m_gainMcoin = 0;
        }
        m_talkGeneralId = ReplyNumber::intOf(body, "GeneralId");
        m_bHaveBox = ReplyNumber::intOf(body, "ExistBox") != 0;
    }
    setBuildListInfo(arrayOf(body, "BuildingInfo"));
    setBuyLandInfo(arrayOf(body, "BuyMapInfo"));
    // A new array drops the generals of the previous body, even when this one brings none.
    m_pGenerals = Array::createWithCapacity(100);
    if (Array* generals = arrayOf(body, "Generals")) {
        for (Object* o : *generals) {
            auto* d = dynamic_cast<Dictionary*>(o);
            // The first element that is not a dictionary ends the copying, whereas the friend loop
            // passes over such an element.
            if (!d) break;
            m_pGenerals->addObject(d->copy());
        }
    }
    m_mcoin = ReplyNumber::intOf(body, "McoinNum");
    m_favor = ReplyNumber::intOf(body, "Favor");
    m_flowerNum = ReplyNumber::intOf(body, "FlowerNum");
    m_boxShowTime = kBoxShowSeconds;
    // Replaced only when the body brings the array; otherwise the earlier one stays. The gift list
    // below follows the same rule and also ignores an empty array.
    if (Array* oneKey = arrayOf(body, "OneKeyInfo")) m_pOneKey = oneKey;
    Array* give = arrayOf(body, "SendInfo");
    if (give && give->count() > 0) setGiveInfo(give);
    m_jiangjunfuLevel = ReplyNumber::intOf(body, "HomeLevel");
}

void VisitsModel::setBuildListInfo(Array* rows) {
    if (!rows) return;
    for (Object* o : *rows) {
        auto* row = dynamic_cast<Dictionary*>(o);
        if (!row) continue;
        // recordOf may give null for a row; insertBuildInfo drops it.
        insertBuildInfo(recordOf(ReplyNumber::intOf(row, "BuildingType"), row));
    }
}

void VisitsModel::insertBuildInfo(BuildingModel* record) {
    if (!record) return;
    // The two kinds are kept apart, so a gift box and a building may both have id 7. That is why
    // getBuildInfoById has to be told which one is meant.
    Dictionary* list =
        BuildingModel::isGiftBoxType(record->getBuildType()) ? m_pGiftBoxes.get() : m_pBuildings.get();
    const std::string key = std::to_string(record->getBuildId());
    // Of two records with the same id in one list, the later replaces the earlier.
    list->removeObjectForKey(key);
    list->setObject(record, key);
}

void VisitsModel::setBuyLandInfo(Array* rows) {
    if (!rows) return;
    for (Object* o : *rows) {
        auto* d = dynamic_cast<Dictionary*>(o);
        if (!d) continue;
        m_buyLand.push_back({ReplyNumber::intOf(d, "x"), ReplyNumber::intOf(d, "y")});
    }
}

void VisitsModel::setGiveInfo(Array* entries) {
    // The old list is emptied before the new one is copied, so entries must not be the list
    // already held here. Null entries leave no list at all.
    if (m_pGive) m_pGive->removeAllObjects();
    m_pGive = entries ? entries->copy() : nullptr;
}

FriendModel* VisitsModel::getFriendInfo(int position) const {
    return dynamic_cast<FriendModel*>(m_pFriends->objectForKey(std::to_string(position)));
}

int VisitsModel::getTalkGeneralType() const {
    // Id 0 stands for no talking general and skips the search; a general missing from the list
    // gives 0 as well.
    if (m_talkGeneralId == 0) return 0;
    Dictionary* g = generalWith(m_pGenerals.get(), m_talkGeneralId);
    return g ? ReplyNumber::intOf(g, "GeneralType") : 0;
}

int VisitsModel::getBuildIdByGeneralId(unsigned int generalId) const {
    // Ids are compared as int, the type the reply's numbers are read in. The result is the
    // general's "Location", or 0 when no general matches.
    Dictionary* g = generalWith(m_pGenerals.get(), static_cast<int>(generalId));
    return g ? ReplyNumber::intOf(g, "Location") : 0;
}

BuildingModel* VisitsModel::getBuildInfoById(int id, bool giftBox) const {
    return dynamic_cast<BuildingModel*>(
        (giftBox ? m_pGiftBoxes : m_pBuildings)->objectForKey(std::to_string(id)));
}

// Changes only the friend records held here, marking each one visited; the next friend's body
// rebuilds them from its own "Visited" values.
void VisitsModel::refreshOneKeyVisit() {
    for (DictElement* e : *m_pFriends)
        if (auto* m = dynamic_cast<FriendModel*>(e->getObject())) m->setVisited(true);
}
