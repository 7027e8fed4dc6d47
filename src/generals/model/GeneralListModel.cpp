/*
 * Keeps the player's generals in a dictionary keyed by general id and answers questions about
 * them. Server replies enter through the update, set and save methods, which turn dictionaries
 * into GeneralModel records; the look-ups then walk the roster. List methods collect records into
 * new arrays, mostly through grouped, which splits them by state and has sortByQualityAndLevel
 * order each part. Advancement candidates, recruit offers, panel bars and formation entries live
 * in containers of their own, so replacing the roster does not touch them.
 */
#include "generals/model/GeneralListModel.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/LabelProtocol.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TextMetrics.h"
#include "generals/model/RecruitModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"

#include <algorithm>
#include <array>
#include <utility>

using engine::Array;
using engine::Dictionary;

namespace {
// A new object starts with one reference, which adopt takes over without adding another.
// Array::create hands out an object its caller does not own, so m_pFormationOrder is assigned
// without adopt.
Dictionary* newDictionary() {
    return new Dictionary();
}

// Entries that are no GeneralModel are skipped. The walk cannot be stopped by fn, so look-ups that
// want the first match have to remember that they found one.
template <class Fn> void forEachGeneral(Dictionary* generals, Fn&& fn) {
    for (engine::DictElement* e : *generals)
        if (auto* general = dynamic_cast<GeneralModel*>(e->getObject())) fn(e->getIntKey(), general);
}
} // namespace

GeneralListModel::GeneralListModel()
    : m_pGenerals(engine::RefPtr<Dictionary>::adopt(newDictionary())),
      m_pBars(engine::RefPtr<Dictionary>::adopt(newDictionary())),
      m_pStore(engine::RefPtr<Dictionary>::adopt(newDictionary())), m_pFormationOrder(Array::create()),
      m_pEmbattle(engine::RefPtr<Dictionary>::adopt(newDictionary())),
      m_pAdvance(engine::RefPtr<Dictionary>::adopt(newDictionary())) {}

bool GeneralListModel::onGeneralListFromServeBack(engine::Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) {
        engine::log("GetGeneralInfo fail");
        return false;
    }
    // A body without a "Generals" array passes null, which still empties the roster and counts as
    // success; a missing body above leaves the roster alone.
    updateGeneralListInfo(dynamic_cast<Array*>(body->objectForKey("Generals")));
    engine::log("GeneralListModel: %d generals", getGeneralSum());
    return true;
}

void GeneralListModel::updateGeneralListInfo(Array* generals) {
    if (m_pGenerals->count() > 0) m_pGenerals->removeAllObjects();
    addRecords(generals);
}

void GeneralListModel::setGeneralListInfo(Array* generals) {
    addRecords(generals);
    engine::log("GeneralListModel: %d generals", getGeneralSum());
}

// The walk ends at the first element that is no dictionary: of {dictionary, dictionary, string,
// dictionary} the first two are added. setAdvanceGeneralInfo differs, as it skips such an element
// and goes on.
void GeneralListModel::addRecords(Array* generals) {
    if (!generals) return;
    for (engine::Object* item : *generals) {
        auto* info = dynamic_cast<Dictionary*>(item);
        if (!info) break;
        insertGeneralInfo(GeneralModel::create(info));
    }
}

// The key is read from the record, so the id must be set before this call. A record already held
// under that id is replaced.
void GeneralListModel::insertGeneralInfo(GeneralModel* general) {
    if (general) m_pGenerals->setObject(general, general->getGeneralId());
}

// The record is built first because the id is read from it. It replaces the held one as a whole,
// so a pointer to the earlier record no longer shows the roster's data; saveEmbattleGeneralInfo,
// by contrast, updates held records in place.
void GeneralListModel::updateGeneralModelByInfo(Dictionary* info) {
    if (!info) return;
    GeneralModel* general = GeneralModel::create(info);
    if (getGeneralFromID(general->getGeneralId())) insertGeneralInfo(general);
}

// The new roster is gathered in working and swapped in at the end, so held records can still be
// found by id meanwhile. With 1, 2 and 3 held and base entries for 2, 3 and 4, the result is 2, 3
// and 4: the first two are the same objects as before, 4 is new and 1 is dropped.
void GeneralListModel::saveEmbattleGeneralInfo(Dictionary* body) {
    if (!body) return;
    engine::RefPtr<Dictionary> working = engine::RefPtr<Dictionary>::adopt(newDictionary());
    if (auto* bases = dynamic_cast<Dictionary*>(body->objectForKey("GeneralBases"))) {
        for (engine::DictElement* e : *bases) {
            auto* entry = dynamic_cast<Dictionary*>(e->getObject());
            if (!entry) continue;
            const int id = ReplyNumber::intOf(engine::String::create(e->getStrKey()));
            // A general already held keeps what the formation does not send (stats, equipment, skills).
            GeneralModel* general = getGeneralFromID(id);
            if (!general) general = GeneralModel::create();
            general->setBaseDic(entry);
            // Set after the entry is applied, so that the record's id agrees with the key it is
            // stored under.
            general->setGeneralId(id);
            working->setObject(general, id);
        }
    }
    if (auto* armies = dynamic_cast<Dictionary*>(body->objectForKey("GeneralArmys"))) {
        for (engine::DictElement* e : *armies) {
            auto* entry = dynamic_cast<Dictionary*>(e->getObject());
            if (!entry) continue;
            const int id = ReplyNumber::intOf(engine::String::create(e->getStrKey()));
            // Looked up in working, not in the roster, so an army entry counts only if this same
            // reply brought its base entry.
            auto* base = dynamic_cast<GeneralModel*>(working->objectForKey(id));
            if (!base) {
                // An army without its base entry has no type or level to show: left out.
                engine::logWarn("GeneralListModel: army entry %d without a base entry", id);
                continue;
            }
            // The base entry decides position and soldier type. Both are saved before
            // setEmbattleDic and put back after it, so the army entry cannot change them.
            const int position = base->getpoIndex();
            const int soldierType = base->getTakeType();
            base->setEmbattleDic(entry);
            base->setGeneralId(id);
            // Having an army entry is what marks a general as in formation here.
            base->setGeneralState(GeneralModel::kStateFormation);
            base->setpoIndex(position);
            base->setTakeType(soldierType);
        }
    }
    // working holds its own references, so records that stay in use survive the emptying. A body
    // with neither dictionary leaves the roster empty.
    m_pGenerals->removeAllObjects();
    forEachGeneral(working.get(),
                   [&](intptr_t key, GeneralModel* general) { m_pGenerals->setObject(general, key); });
}

// A type without a configuration row is still added, with the four stats as create left them. An
// id already held gets this new record in place of its old one.
void GeneralListModel::addGeneralMess(int type, int id, int location) {
    GeneralModel* general = GeneralModel::create();
    general->setGeneralId(id);
    general->setLocation(location);
    general->setGeneralType(type);
    general->setGeneralLevel(1);
    general->setTakeType(1);
    general->setTakeNum(0);
    if (GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type)) {
        general->setForceValue(row->getForceBaseprop());
        general->setWitvalue(row->getIntelBaseprop());
        general->setLeaderValue(row->getComBaseprop());
        general->setSpeedValue(row->getSpeedBaseprop());
    }
    insertGeneralInfo(general);
}

GeneralModel* GeneralListModel::getGeneralFromID(int id) const {
    return dynamic_cast<GeneralModel*>(m_pGenerals->objectForKey(id));
}

// With several generals of one type, the first in walk order is returned; null means there is
// none.
GeneralModel* GeneralListModel::getGeneralInfoByGeneralType(int type) const {
    GeneralModel* found = nullptr;
    forEachGeneral(m_pGenerals.get(), [&](intptr_t, GeneralModel* general) {
        if (!found && general->getGeneralType() == type) found = general;
    });
    return found;
}

// 0 doubles as "nothing found yet" and as the result when no general is at the building. Entries
// with keys of 0 or below are passed over.
int GeneralListModel::getGeneralIdByBuildindId(int building) const {
    int id = 0;
    forEachGeneral(m_pGenerals.get(), [&](intptr_t key, GeneralModel* general) {
        if (id == 0 && key > 0 && general->getLocation() == building) id = general->getGeneralId();
    });
    return id;
}

int GeneralListModel::getEmbattleGeneralNum() const {
    int n = 0;
    forEachGeneral(m_pGenerals.get(), [&](intptr_t key, GeneralModel* general) {
        if (key > 0 && general->getGeneralState() == GeneralModel::kStateFormation) ++n;
    });
    return n;
}

// The state is not checked: any general with a positive key and this soldier type counts, in
// formation or not. The sum is kept in 64 bits and clamped, so two generals with 2000000000 each
// give 2147483647 instead of overflowing.
int GeneralListModel::getEmbattleSoldierNumSum(int soldierType) const {
    long long sum = 0;
    forEachGeneral(m_pGenerals.get(), [&](intptr_t key, GeneralModel* general) {
        if (key > 0 && general->getTakeType() == soldierType) sum += general->getTakeNum();
    });
    return sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum));
}

int GeneralListModel::qualityOf(int generalType) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    return row ? row->getQuality() : 0;
}

// count cuts the input before sorting, so records beyond it are ignored even if they would rank
// higher. Elements that are no GeneralModel are dropped after the cut, which can make the result
// shorter than count. The input array is not changed.
Array* GeneralListModel::sortByQualityAndLevel(Array* records, int count, bool qualityOnly) {
    Array* result = Array::create();
    if (!records || count <= 0) return result;
    const unsigned int n = std::min(static_cast<unsigned int>(count), records->count());
    std::vector<GeneralModel*> list;
    // Each quality is looked up once and kept beside its record, so a swap must move both vectors
    // together.
    std::vector<int> quality;
    for (unsigned int i = 0; i < n; ++i) {
        auto* general = dynamic_cast<GeneralModel*>(records->objectAtIndex(i));
        if (!general) continue;
        list.push_back(general);
        quality.push_back(qualityOf(general->getGeneralType()));
    }
    // A stable bubble pass from the back, as the lists have always been ordered.
    for (std::size_t i = 1; i < list.size(); ++i)
        for (std::size_t j = list.size() - 1; j >= i; --j) {
            // The strict comparisons leave equal records in place. With A (quality 2, level 5), B
            // (3, 1) and C (3, 9) the result is C, B, A; with qualityOnly B and C tie, and it is
            // B, C, A. As j never falls below i, which starts at 1, j - 1 stays a valid index.
            const bool swap =
                quality[j - 1] < quality[j] || (quality[j - 1] == quality[j] && !qualityOnly &&
                                                list[j - 1]->getGeneralLevel() < list[j]->getGeneralLevel());
            if (swap) {
                std::swap(list[j - 1], list[j]);
                std::swap(quality[j - 1], quality[j]);
            }
        }
    for (GeneralModel* general : list)
        result->addObject(general);
    return result;
}

// records must not be null, as it is walked without a check. A record in neither of the two states
// goes to the rest, and an empty group adds nothing.
Array* GeneralListModel::grouped(Array* records, int firstState, int secondState, bool restBetween,
                                 bool qualityOnly) {
    Array* first = Array::create();
    Array* second = Array::create();
    Array* rest = Array::create();
    for (engine::Object* item : *records) {
        auto* general = dynamic_cast<GeneralModel*>(item);
        if (!general) continue;
        const int state = general->getGeneralState();
        (state == firstState ? first : state == secondState ? second : rest)->addObject(general);
    }
    Array* result = Array::create();
    const std::array<Array*, 3> order =
        restBetween ? std::array<Array*, 3>{first, rest, second} : std::array<Array*, 3>{first, second, rest};
    for (Array* group : order)
        result->addObjectsFromArray(
            sortByQualityAndLevel(group, static_cast<int>(group->count()), qualityOnly));
    return result;
}

Array* GeneralListModel::getAllGeneralInfoByState(bool qualityOnly) const {
    Array* all = Array::create();
    forEachGeneral(m_pGenerals.get(), [&](intptr_t, GeneralModel* general) { all->addObject(general); });
    return grouped(all, GeneralModel::kStateFormation, GeneralModel::kStateAssist, false, qualityOnly);
}

// null clears the stored order. The array is emptied before records is read, so the stored array
// itself must not be passed in; getAllGeneralInfoByIndex returns a separate one.
void GeneralListModel::setFistGeneralStareArr(Array* records) {
    m_pFormationOrder->removeAllObjects();
    if (!records) return;
    m_pFormationOrder->addObjectsFromArray(
        grouped(records, GeneralModel::kStateFormation, GeneralModel::kStateAssist, true, false));
}

// Gives the order as setFistGeneralStareArr last left it; later changes to the roster do not
// reorder it. Callers may alter the returned array without changing the stored one.
Array* GeneralListModel::getAllGeneralInfoByIndex() const {
    return Array::createWithArray(m_pFormationOrder.get());
}

// Generals outside the formation, those of quality 2 or more first. Nothing is sorted within the
// two parts, which keep walk order.
Array* GeneralListModel::getGeneralInfoByUntState() const {
    Array* high = Array::create();
    Array* rest = Array::create();
    forEachGeneral(m_pGenerals.get(), [&](intptr_t, GeneralModel* general) {
        if (general->getGeneralState() == GeneralModel::kStateFormation) return;
        (qualityOf(general->getGeneralType()) >= 2 ? high : rest)->addObject(general);
    });
    high->addObjectsFromArray(rest);
    return high;
}

Array* GeneralListModel::getAdvanceGeneralByStare() const {
    Array* ready = Array::create();
    Array* others = Array::create();
    forEachGeneral(m_pAdvance.get(), [&](intptr_t, GeneralModel* general) {
        // Reaching the needed number is enough, and advance 8 is the last that qualifies: 10 held
        // with 10 needed is ready at advance 8 but not at 9. Ready candidates lead whatever their
        // state; the others are grouped by state.
        const bool isReady =
            general->getHGCardNum() >= general->getNextGCardNum() && general->getAdvanceNum() <= 8;
        (isReady ? ready : others)->addObject(general);
    });
    Array* result = sortByQualityAndLevel(ready, static_cast<int>(ready->count()), false);
    result->addObjectsFromArray(
        grouped(others, GeneralModel::kStateFormation, GeneralModel::kStateAssist, false, false));
    return result;
}

// The index refers to the list getAllGeneralInfoByState(false) gives, so it fits that order only.
// Since formation comes first there, a formation general of quality 4 is found before an idle one
// of quality 5. 0 means either the first entry or no match.
int GeneralListModel::pointToHightQultGeneral() const {
    Array* all = getAllGeneralInfoByState(false);
    for (unsigned int i = 0; i < all->count(); ++i)
        if (qualityOf(static_cast<GeneralModel*>(all->objectAtIndex(i))->getGeneralType()) > 3)
            return static_cast<int>(i);
    return 0;
}

// The old candidates go even when infos is null. The filter of mode 1 reads the quality the record
// itself carries, not the configured one qualityOf uses, so it has to run after setAdvaceDic.
void GeneralListModel::setAdvanceGeneralInfo(Array* infos, int mode) {
    m_pAdvance->removeAllObjects();
    if (!infos) return;
    for (engine::Object* item : *infos) {
        auto* info = dynamic_cast<Dictionary*>(item);
        if (!info) continue;
        GeneralModel* general = GeneralModel::create();
        general->setAdvaceDic(info);
        if (mode == 1 && general->getQuality() < 3) continue;
        m_pAdvance->setObject(general, general->getGeneralId());
    }
}

// The dictionary holds a reference to the bar, so it lives at least until it is replaced under its
// index or removed.
void GeneralListModel::addGenralbar(engine::Object* bar, int index) {
    if (bar) m_pBars->setObject(bar, index);
}

engine::Object* GeneralListModel::getGeneralbar(int index) const {
    return m_pBars->objectForKey(index);
}

void GeneralListModel::removeGeneralBarByIndex(int index) {
    m_pBars->removeObjectForKey(index);
}

void GeneralListModel::removeAllGeneralBar() {
    m_pBars->removeAllObjects();
}

// Entries are merged: a key already present is overwritten, one missing from formation stays. Keys
// are strings here, unlike the integer keys of the other dictionaries.
void GeneralListModel::setEmbattleGeneral(Dictionary* formation) {
    if (!formation) return;
    for (engine::DictElement* e : *formation)
        m_pEmbattle->setObject(e->getObject(), e->getStrKey());
}

void GeneralListModel::setResistInfo(Dictionary* reply) {
    m_pResist = reply;
}

void GeneralListModel::setStoreGeneral(Array* types) {
    if (!types) return;
    int slot = 0;
    for (engine::Object* item : *types) {
        auto* type = dynamic_cast<engine::String*>(item);
        if (RecruitModel* offer = RecruitModel::create(ReplyNumber::intOf(type)))
            m_pStore->setObject(offer, slot);
        // Counted even when no offer could be made, so later offers keep their position in the
        // array: if the second of three fails, slots 0 and 2 are set and slot 1 keeps what it
        // held.
        ++slot;
    }
}

RecruitModel* GeneralListModel::getStoreGeneral(int slot) const {
    return dynamic_cast<RecruitModel*>(m_pStore->objectForKey(slot));
}

void GeneralListModel::refreshGeneralPosition(engine::Sprite* sprite, int generalType, int position) const {
    if (!sprite) return;
    // A position given by the caller wins; the configuration is asked only when there is none. If
    // that gives nothing either, the sprite keeps its picture.
    if (position < 1) {
        GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
        position = row ? row->getWorkPos() : 0;
    }
    if (position < 1) return;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
        "Armskill" + std::to_string(position) + ".png");
    if (frame) sprite->setDisplayFrame(frame);
}

// The name must be placed before the level, because the level's x is taken from where the name
// ends up. With position.x 100, no advance and a text 60 wide, the name moves to 75 and the level
// to 135. Each label or icon may be null.
void GeneralListModel::updateNamelv(int advanceNum, int level, engine::Sprite* advanceIcon, engine::Sprite*,
                                    engine::LabelTTF* nameLabel, engine::Node* levelLabel,
                                    const engine::Point& position, float scale, int, int, int) {
    if (advanceNum < 1) {
        if (advanceIcon) advanceIcon->setVisible(false);
        if (nameLabel) nameLabel->setPosition(engine::Point(position.x - 25, position.y));
    } else {
        if (advanceIcon) {
            advanceIcon->setVisible(true);
            if (engine::SpriteFrame* frame =
                    engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
                        Singleton<PathManager>::instance()->getAdvanceIcon(advanceNum)))
                advanceIcon->setDisplayFrame(frame);
        }
        if (nameLabel) nameLabel->setPosition(position);
    }
    if (!levelLabel) return;
    const float nameWidth = nameLabel ? engine::measureText(nameLabel->getString(), nameLabel->getFontName(),
                                                            nameLabel->getFontSize(),
                                                            engine::kTextAlignmentCenter, engine::Size())
                                            .width
                                      : 0;
    const std::string levelText = "L" + std::to_string(level);
    if (auto* font = dynamic_cast<engine::LabelTTF*>(levelLabel))
        font->setString(levelText.c_str());
    else if (auto* text = dynamic_cast<engine::LabelProtocol*>(levelLabel))
        text->setString(levelText.c_str());
    levelLabel->ignoreAnchorPointForPosition(false);
    levelLabel->setAnchorPoint(engine::Point(0, 0));
    levelLabel->setScale(engine::Application::getTargetPlatform() == engine::kTargetIpad ? scale : 0.6f);
    // Only x is set, so the level label keeps its own height. Without a name label both parts are
    // 0 and it moves to x 0.
    levelLabel->setPositionX((nameLabel ? nameLabel->getPositionX() : 0) + nameWidth);
}
