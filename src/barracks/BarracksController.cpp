/*
 * Keeps the registered production buildings, the soldier counts and the soldier levels, and drives
 * production from a timer. Construction subscribes to the event bus; the game start event then
 * adds the timer, and each tick passes the soldier total and the storage cap to the building
 * models before the current view is refreshed. Production events come back as changes to the count
 * per type and to the total, which the next tick compares with the cap. Two level stores exist
 * side by side: a dictionary by soldier type, shared with the models, and a list of SoldierBase
 * records for queries by part. A building takes part in the ticks only after setBarracksInfo has
 * registered it.
 */
#include "barracks/BarracksController.h"

#include "barracks/BarracksPanel.h"
#include "barracks/SoldierInfoTip.h"
#include "barracks/SoldierProduction.h"
#include "barracks/model/SoldierInfo.h"
#include "config/BarracksTable.h"
#include "config/BuildCfgListModel.h"
#include "config/BuildingCfgModel.h"
#include "config/SoldierBaseCfg.h"
#include "config/base/TableRow.h"
#include "core/SoldierBase.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/ReplyNumber.h"
#include "ui/base/ResourcePath.h"

#include <algorithm>

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::RefPtr;

namespace {
// Returns the dictionary with the reference it was created with, which adopt takes over in the
// constructor. Wrapping it without adopt would count one reference too many.
Dictionary* newDictionary() {
    return new Dictionary();
}

// The destructor unsubscribes by this list, so it must name the same events as registerEvent. An
// event added only there would stay on the bus after this object is gone.
const char* const kEvents[] = {
    BarracksController::kOpenListEvent,    "GAME_START_EVENT",
    BarracksController::kDraftEvent,       BarracksController::kJoinQueueEvent,
    BarracksController::kProductionEvent,  BarracksController::kLevelEvent,
    BarracksController::kBuildFinishEvent,
};

// A soldier type keyed by a reply ("SoldierLevel", "SoldierNewPro"): read as the reply's numbers are, in
// the ids' range, never cut to 32 bits.
int replyKey(const engine::DictElement* e) {
    // An empty string key marks an entry keyed by an integer, so the integer key is read instead.
    if (e->getStrKey().empty()) return ReplyNumber::saturated(e->getIntKey());
    return ReplyNumber::intOf(engine::String::create(e->getStrKey()), ReplyNumber::kId);
}

} // namespace

BarracksController::BarracksController()
    : m_pBarracksDic(engine::RefPtr<Dictionary>::adopt(newDictionary())),
      m_pAllSoldiersLevel(engine::RefPtr<Dictionary>::adopt(newDictionary())),
      m_pSoldiersNumDic(engine::RefPtr<Dictionary>::adopt(newDictionary())),
      m_pSoldierLevelDic(Array::create()),
      m_pSoldierNewProDic(engine::RefPtr<Dictionary>::adopt(newDictionary())),
      m_soldiers(ResourcePath::getResourcePath("config/city/tb_cfg_soldier.plist")),
      m_levels(ResourcePath::getResourcePath("config/city/tb_cfg_soldier_up.plist")) {
    init();
}

// The tip may be null when it could not be created, and the caller has to expect that.
engine::Node* BarracksController::makeSoldierInfoTip(int soldierType, int level) {
    SoldierInfoTip* tip = SoldierInfoTip::create();
    if (tip) tip->setInfo(soldierType, level);
    return tip;
}

BarracksController::~BarracksController() {
    // Asks for an existing timer manager first, so that destroying the controller late does not
    // create a new one just to remove a timer. The target and selector must match those given in
    // startExecult.
    if (Singleton<TimerManager>::hasInstance())
        Singleton<TimerManager>::instance()->removeTimerObjectForKey(
            this, callfuncO_selector(BarracksController::update));
    for (const char* name : kEvents)
        GameEventListener::shareGameEventListener()->removeEventListener(this, name);
}

void BarracksController::init() {
    m_bInitialized = true;
    registerEvent();
}

void BarracksController::registerEvent() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(this, callfuncO_selector(BarracksController::showBarracksListView), kOpenListEvent,
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(BarracksController::startExecult), "GAME_START_EVENT",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(BarracksController::showDraftView), kDraftEvent, nullptr);
    bus->addEventListener(this, callfuncO_selector(BarracksController::joinTrain), kJoinQueueEvent, nullptr);
    bus->addEventListener(this, callfuncO_selector(BarracksController::updateSoldierNumListener),
                          kProductionEvent, nullptr);
    bus->addEventListener(this, callfuncO_selector(BarracksController::updateSoldierLevelThroughAcademy),
                          kLevelEvent, nullptr);
    bus->addEventListener(this, callfuncO_selector(BarracksController::buildingFinishUpate),
                          kBuildFinishEvent, nullptr);
}

// Totals ---------------------------------------------------------------------------------------------

void BarracksController::getAllSoldier(Array* records) const {
    // Appends one new record per soldier without emptying the caller's array. The numbers come
    // from the SoldierBase records in m_pSoldierLevelDic, not from the counts in
    // m_pSoldiersNumDic.
    if (!records || !m_pSoldierLevelDic) return;
    for (Object* item : *m_pSoldierLevelDic) {
        auto* soldier = dynamic_cast<SoldierBase*>(item);
        if (!soldier) continue;
        // After autorelease the array's reference keeps the record, so nobody has to delete it.
        auto* record = new SoldierInfo();
        record->autorelease();
        record->setSoldierId(static_cast<int>(soldier->getsoldierType()));
        record->setSoldierNum(static_cast<int>(soldier->getsoldierNum()));
        records->addObject(record);
    }
}

// Builds the whole list and returns one match from it, or null. The record is a temporary copy:
// changing it does not reach the controller, and a caller that wants to keep it must retain it.
SoldierInfo* BarracksController::getSoldierInfo(int id) const {
    RefPtr<Array> records = Array::create();
    getAllSoldier(records.get());
    for (Object* item : *records)
        if (auto* record = static_cast<SoldierInfo*>(item); record->getSoldierId() == id) return record;
    return nullptr;
}

// Unpacks SoldierInfo and then Soldiers from the reply. If either is absent or not a dictionary,
// the total stays as it is.
void BarracksController::setSoldiersInfo(Dictionary* soldier) {
    auto* info = soldier ? dynamic_cast<Dictionary*>(soldier->objectForKey("SoldierInfo")) : nullptr;
    auto* soldiers = info ? dynamic_cast<Dictionary*>(info->objectForKey("Soldiers")) : nullptr;
    if (soldiers) initSoldiersNum(soldiers);
}

// Only the entry Soldier0 is read, and it becomes the total; the counts per type are not touched
// here.
void BarracksController::initSoldiersNum(Dictionary* soldiers) {
    if (soldiers) m_allSoldierNum = ReplyNumber::intOf(soldiers, "Soldier0");
}

int BarracksController::getSoldiersNumByID(int type) const {
    return ReplyNumber::intOf(m_pSoldiersNumDic->objectForKey(type));
}

// Applies a change to one type's count and, for some kinds, to the total. A type that has no count
// yet is ignored completely, so the total does not move for it either.
void BarracksController::updateSoldierNumByID(int type, int delta, int kind) {
    auto* count = dynamic_cast<engine::String*>(m_pSoldiersNumDic->objectForKey(type));
    if (!count) return;
    // The sum is made in 64 bits so that it cannot overflow: 2147483647 plus 1 is held correctly
    // and then cut back to 2147483647. A result below 1 becomes 0, so 5 with a change of -8 gives
    // 0.
    long long next = static_cast<long long>(ReplyNumber::intOf(count)) + delta;
    if (next < 1) next = 0;
    count->setString(std::to_string(std::min<long long>(next, INT32_MAX)));
    // The total follows when the table maps the kind to 6 or when the kind is itself 8 or 9. For
    // other kinds only the count per type changes.
    if (Singleton<BarracksTable>::instance()->getTypeByID(kind) == 6 || kind == 9 || kind == 8)
        m_allSoldierNum = ReplyNumber::add(m_allSoldierNum, delta);
}

void BarracksController::delSoldierByType(int type) {
    auto* count = dynamic_cast<engine::String*>(m_pSoldiersNumDic->objectForKey(type));
    if (!count) return;
    // The count is taken from the total before it is zeroed; the other way round nothing would be
    // subtracted. The entry stays with "0", so updateSoldierNumByID can still find the type.
    m_allSoldierNum = ReplyNumber::subtract(m_allSoldierNum, ReplyNumber::intOf(count));
    count->setString("0");
}

// Levels ---------------------------------------------------------------------------------------------

int BarracksController::soldierSortOf(int type) {
    // A type without a table row has sort 0, so setSoldierLevelByID treats all such types as one
    // sort.
    SoldierBaseCfg* row = getCfgBySoldiertype(type);
    return row ? row->getSoldierSort() : 0;
}

// Stores a level so that a new type displaces an older one of the same sort. If types 3 and 4
// share a sort and 3 has an entry, setting 4 removes 3, whose level then reads 0. Types below 1
// are ignored.
void BarracksController::setSoldierLevelByID(int type, int level) {
    if (type < 1) return;
    const int sort = soldierSortOf(type);
    engine::String* text = engine::String::create(std::to_string(level));
    for (engine::DictElement* e : *m_pAllSoldiersLevel) {
        if (!e->getObject() || soldierSortOf(static_cast<int>(e->getIntKey())) != sort) continue;
        m_pAllSoldiersLevel->removeObjectForKey(e->getIntKey());
        // The loop must end right after the removal, because the dictionary being walked has just
        // changed. One removal is enough as long as levels are written through this method.
        break;
    }
    m_pAllSoldiersLevel->setObject(text, type);
}

int BarracksController::getSoldierLevelByID(int type) const {
    if (!m_pAllSoldiersLevel->objectForKey(type)) {
        // The assertion's text; the level reads 0.
        engine::logOnce(engine::LogLevel::Warn, "file:%s,FunName:%s,Info:%s (type %d)",
                        "Classes/city/barracks/BarracksController", "getSoldierLevelByID", "找不到士兵等级",
                        type);
        return 0;
    }
    return ReplyNumber::intOf(m_pAllSoldiersLevel->objectForKey(type));
}

// Gives the ids from getYongBinByType the highest level found among the types of the same sort:
// levels 2, 0 and 5 give 5. A type without a level counts as 0 and does not raise the result.
void BarracksController::resetYongbingLevel(int type) {
    BarracksTable* table = Singleton<BarracksTable>::instance();
    const int sort = table->getInfoByID(type).soldierSort;
    int best = 0;
    for (int id : table->getSameTypeSoldier(sort))
        best = std::max(best, getSoldierLevelByID(id));
    for (int id : table->getYongBinByType(sort))
        setSoldierLevelByID(id, best);
}

// Replaces the whole list, and null just empties it. These records serve the queries by part;
// getSoldierLevelByID reads the other store and does not see them.
void BarracksController::setSoldierLevelDic(Dictionary* levels) {
    m_pSoldierLevelDic->removeAllObjects();
    if (!levels) return;
    for (engine::DictElement* e : *levels) {
        const int type = replyKey(e);
        const int sort = soldierSortOf(type);
        SoldierBase* record = SoldierBase::create();
        record->setsoldierType(static_cast<uint32_t>(type));
        record->setsoldierLevel(
            static_cast<uint32_t>(ReplyNumber::intOf(levels, e->getStrKey(), ReplyNumber::kCount)));
        record->setSoldierSort(sort);
        // The part is not in the reply; it is derived from the sort, and the part queries below
        // depend on it.
        record->setSoldierPart(JudgeSort(sort));
        record->setClickFlag(0);
        m_pSoldierLevelDic->addObject(record);
    }
}

// Prefers the record that matches both part and sort, and falls back to the first one of the part.
// A result that is not null therefore proves only the part; check the sort if it matters. The
// record belongs to the list, which setSoldierLevelDic empties.
SoldierBase* BarracksController::isHaveSoldierPart(int part, int sort) const {
    SoldierBase* firstOfPart = nullptr;
    for (engine::Object* item : *m_pSoldierLevelDic) {
        auto* record = static_cast<SoldierBase*>(item);
        if (record->getSoldierPart() != part) continue;
        if (record->getSoldierSort() == sort) return record;
        if (!firstOfPart) firstOfPart = record;
    }
    return firstOfPart;
}

// The array is new but holds the same records as the list, so a change to one is seen in both. A
// part without soldiers gives an empty array, not null.
Array* BarracksController::GetAllSoldierPart(int part) const {
    Array* result = Array::create();
    for (engine::Object* item : *m_pSoldierLevelDic)
        if (static_cast<SoldierBase*>(item)->getSoldierPart() == part) result->addObject(item);
    return result;
}

int BarracksController::getSoldierPartNum(int part) const {
    return static_cast<int>(GetAllSoldierPart(part)->count());
}

SoldierBase* BarracksController::getSoldierPartInfo(int part) const {
    for (engine::Object* item : *m_pSoldierLevelDic)
        if (static_cast<SoldierBase*>(item)->getSoldierPart() == part) return static_cast<SoldierBase*>(item);
    return nullptr;
}

void BarracksController::setSoldierNewPro(Dictionary* properties) {
    // Unlike setSoldierLevelDic, a null or empty dictionary here keeps the earlier records.
    if (!properties || properties->count() == 0) return;
    m_pSoldierNewProDic->removeAllObjects();
    for (engine::DictElement* e : *properties) {
        auto* value = dynamic_cast<Dictionary*>(e->getObject());
        const int type = replyKey(e);
        SoldierBase* record = SoldierBase::create();
        if (value) record->setData(value);
        // Set after setData, so the type from the key wins over one in the data. An entry that is
        // not a dictionary still gets a record, with just its type.
        record->setsoldierType(static_cast<uint32_t>(type));
        m_pSoldierNewProDic->setObject(record, type);
    }
}

SoldierBase* BarracksController::getSoldierNewpro(int type) const {
    return dynamic_cast<SoldierBase*>(m_pSoldierNewProDic->objectForKey(type));
}

// Rows -----------------------------------------------------------------------------------------------

SoldierBaseCfg* BarracksController::getCfgBySoldiertype(int type) {
    // Walks the table until the key, read as a number, equals the type, and creates a new row
    // object for each hit. Callers that loop over types repeat the walk every time.
    Dictionary* file = m_soldiers.load();
    if (!file) return nullptr;
    for (engine::DictElement* e : *file) {
        if (TableRow::toInt(e->getStrKey()) != type) continue;
        if (!TableRow::asDictionary(e->getObject())) continue;
        return SoldierBaseCfg::create(TableRow::asDictionary(e->getObject()));
    }
    return nullptr;
}

// The table is nested, first by type and then by level. Null means that the type, the level or a
// matching row is absent.
SoldierBaseCfg* BarracksController::getCfgBySoldiertypeLvel(int type, int level) {
    Dictionary* levels = TableRow::child(m_levels.load(), type);
    if (!levels) return nullptr;
    for (engine::DictElement* e : *levels) {
        if (TableRow::toInt(e->getStrKey()) != level) continue;
        SoldierBaseCfg* cfg = SoldierBaseCfg::create(TableRow::asDictionary(e->getObject()));
        // The row must also name the same type and level inside. A row under key 4 that says level
        // 5 is passed over and the search goes on.
        if (cfg->getSoldierType() == type && cfg->getSoldierLevel() == level) return cfg;
    }
    return nullptr;
}

// Buildings ------------------------------------------------------------------------------------------

int BarracksController::currentCap() {
    // Without a row the cap is 0. A total of 0 or more is then not below the cap, so
    // soldiersProduction stops training everywhere.
    BuildingCfgModel* row = Singleton<BuildCfgListModel>::instance()->getConfigByLevel(0);
    return row ? row->getSoldierStorage() : 0;
}

int BarracksController::speedPerSecond() {
    BuildingCfgModel* row = Singleton<BuildCfgListModel>::instance()->getConfigByLevel(0);
    // Whole division by the seconds of an hour: 7200 gives 2, and 3599 gives 0.
    return row ? row->getSoldierSpeed() / 3600 : 0;
}

const char* BarracksController::titleKeyOf(int buildType) {
    switch (buildType) {
    case 6:
        return "barrackTile";
    case 8:
        return "gongfangTile";
    case 9:
        return "yongbingchuTile";
    default:
        return "";
    }
}

// Asks the registered model first and the building list second, so a building that is not yet
// registered can still be typed. 0 means neither knows the id.
int BarracksController::buildTypeOf(int buildId) const {
    if (auto* model = dynamic_cast<BarracksModel*>(m_pBarracksDic->objectForKey(buildId)))
        return model->getBuildType();
    BuildingModel* building = Singleton<BuildListModel>::instance()->getBuildInfoFromID(buildId, false);
    return building ? building->getBuildType() : 0;
}

// Gives the model its output speed and one record per soldier row of its building type, then
// registers it. The type in the building list takes precedence over the model's own.
void BarracksController::setBarracksInfo(BarracksModel* model, int buildId) {
    if (!model) return;
    const int speed = speedPerSecond();
    model->updateOputSpeed(speed);
    const int buildType =
        Singleton<BuildListModel>::instance()->getBuildInfoFromID(buildId, false)
            ? Singleton<BuildListModel>::instance()->getBuildInfoFromID(buildId, false)->getBuildType()
            : model->getBuildType();
    for (const tagSOLDIERSDETAILEDINFO& row :
         Singleton<BarracksTable>::instance()->getAllInfoByType(buildType)) {
        // The record is passed on as a raw pointer; this method neither keeps nor frees it.
        auto* record = new tagSOLDIERSSIMPLEINFO();
        record->soldierType = row.id;
        record->speed = speed;
        model->setSoldiersInfo(record);
    }
    // Registering an id again replaces its record, with one entry in the id list.
    const bool known = m_pBarracksDic->objectForKey(buildId) != nullptr;
    // known has to be read before this call, since afterwards the id is present in every case and
    // would never reach the sorted list.
    m_pBarracksDic->setObject(model, buildId);
    if (!known) sortBuildID(buildId);
}

void BarracksController::sortBuildID(int buildId) {
    // Keeps the ids ascending, the order in which soldiersProduction serves the buildings: 5 added
    // to 3 and 7 gives 3, 5, 7.
    m_buildIds.insert(std::upper_bound(m_buildIds.begin(), m_buildIds.end(), buildId), buildId);
}

BarracksModel* BarracksController::getBarracksSimpleInfo(int buildId) {
    auto* model = dynamic_cast<BarracksModel*>(m_pBarracksDic->objectForKey(buildId));
    // The level dictionary is handed to the model at each lookup, so go through this method rather
    // than m_pBarracksDic when levels matter.
    if (model) model->setSoldierLevel(m_pAllSoldiersLevel.get());
    return model;
}

// Lists all soldier rows of the building's type, including those not yet open; the caller filters
// by openLevel. The list owns its entries, but simpleInfo points to what the model returned and
// may be null. An unregistered building gives an empty list.
std::vector<std::unique_ptr<tagSOLDIERSINFO>> BarracksController::getSoldiersListByID(int buildId) {
    std::vector<std::unique_ptr<tagSOLDIERSINFO>> list;
    BarracksModel* model = getBarracksSimpleInfo(buildId);
    if (!model) return list;
    const int cap = currentCap();
    for (const tagSOLDIERSDETAILEDINFO& row :
         Singleton<BarracksTable>::instance()->getAllInfoByType(buildTypeOf(buildId))) {
        auto info = std::make_unique<tagSOLDIERSINFO>();
        info->barrackId = buildId;
        info->openLevel = row.openLevel;
        info->name = row.name;
        info->simpleInfo = model->getSoldiersSimpleInfoBySoldiersID(row.id);
        info->storageMax = cap;
        list.push_back(std::move(info));
    }
    return list;
}

// Looks at registered buildings only and returns 0 when none has the type.
int BarracksController::getMaxLevelByBuildType(int buildType) const {
    int best = 0;
    for (engine::DictElement* e : *m_pBarracksDic) {
        auto* model = dynamic_cast<BarracksModel*>(e->getObject());
        if (model && model->getBuildType() == buildType)
            best = std::max(best, static_cast<int>(model->getBuildLevel()));
    }
    return best;
}

bool BarracksController::soldierTechIsOpen(int soldierType, int kind) const {
    // Kind 1 looks at building type 6 and kind 3 at type 8; another kind counts as level 0.
    // getOpenTainByType numbers its kinds differently, so the values cannot be exchanged between
    // the two.
    const int level = kind == 1 ? getMaxLevelByBuildType(6) : kind == 3 ? getMaxLevelByBuildType(8) : 0;
    return level >= Singleton<BarracksTable>::instance()->getOpenLevelByID(soldierType);
}

// Picks the highest building of the kind and lists its open soldier types that have a count. Null
// means there is no such building, while an empty array means it has no soldiers to show.
Array* BarracksController::getOpenTainByType(int kind) {
    const int buildType = kind == 1 ? 6 : kind == 2 ? 8 : kind == 3 ? 9 : -1;
    int best = 0;
    int chosen = 0;
    bool found = false;
    for (engine::DictElement* e : *m_pBarracksDic) {
        auto* model = dynamic_cast<BarracksModel*>(e->getObject());
        // Only a lower level is skipped, so the later of two equal buildings wins: levels 3, 5 and
        // 5 choose the third.
        if (!model || model->getBuildType() != buildType || model->getBuildLevel() < best) continue;
        best = model->getBuildLevel();
        chosen = static_cast<int>(e->getIntKey());
        found = true;
    }
    if (!found) return nullptr;
    Array* result = Array::create();
    for (const auto& info : getSoldiersListByID(chosen)) {
        if (info->openLevel > best || !info->simpleInfo) continue;
        const int type = info->simpleInfo->soldierType;
        const int n = getSoldiersNumByID(type);
        if (n <= 0) continue;
        SoldierBase* soldier = SoldierBase::create();
        soldier->setsoldierType(static_cast<uint32_t>(type));
        soldier->setsoldierLevel(static_cast<uint32_t>(info->simpleInfo->level));
        soldier->setsoldierName(info->name);
        // Without a row for this type and level the soldier is still listed, but its life, attack
        // and defence are not set here.
        if (SoldierBaseCfg* cfg = getCfgBySoldiertypeLvel(type, info->simpleInfo->level)) {
            soldier->setsoldierLife(cfg->getLife());
            soldier->setsoldierAttack(cfg->getAttack());
            soldier->setsoldierdefense(cfg->getDefense());
        }
        // Soldiers already placed with generals are taken off: 100 owned and 30 placed leave 70.
        // The count was tested before this step, so a type that is entirely placed still appears
        // in the list.
        const int free =
            ReplyNumber::subtract(n, Singleton<GeneralListModel>::instance()->getEmbattleSoldierNumSum(type));
        soldier->setsoldierNum(free);
        soldier->setSoldierStareNum(free);
        soldier->setsoldierMoveSpeed(Singleton<BarracksTable>::instance()->getInfoByID(type).speed);
        result->addObject(soldier);
    }
    return result;
}

// Events and the tick --------------------------------------------------------------------------------

void BarracksController::showBarracksListView(engine::Object* payload) {
    if (!payload) return;
    BarracksPanel::showForBuilding(ReplyNumber::intOf(payload));
}

void BarracksController::startExecult(engine::Object*) {
    // The tick begins with the game start event and not in the constructor, so no production runs
    // before it.
    Singleton<TimerManager>::instance()->addTimerObjectForKey(this,
                                                              callfuncO_selector(BarracksController::update));
}

void BarracksController::joinTrain(engine::Object* payload) {
    auto* values = dynamic_cast<Dictionary*>(payload);
    if (!values) return;
    BarracksModel* model = getBarracksSimpleInfo(ReplyNumber::intOf(values->objectForKey("barradsID")));
    if (!model) return;
    const int type = ReplyNumber::intOf(values->objectForKey("sodiersID"));
    // The number only decides the direction: below 1 the type leaves training, otherwise it joins.
    // The amount itself is not passed to the model.
    if (ReplyNumber::intOf(values->objectForKey("trainNum")) < 1)
        model->jumpOutTrain(type);
    else
        model->joinTraining(type);
}

void BarracksController::updateSoldierNumListener(engine::Object* object) {
    auto* record = dynamic_cast<SoldierProduction*>(object);
    // The count is applied as a change, not as a new total, and the building type serves as the
    // kind that decides whether the total moves too.
    if (record) updateSoldierNumByID(record->soldierType, record->count, record->buildType);
}

void BarracksController::updateSoldierLevelThroughAcademy(engine::Object* object) {
    auto* levels = dynamic_cast<Dictionary*>(object);
    // Only a dictionary with integer keys is accepted, because the keys are used directly as
    // soldier types; one with string keys is ignored as a whole.
    if (!levels || levels->keyKind() != Dictionary::KeyKind::Int) return;
    for (engine::DictElement* e : *levels) {
        const int type = static_cast<int>(e->getIntKey());
        setSoldierLevelByID(type, ReplyNumber::intOf(e->getObject()));
        // Runs after the type's own level is stored, so that the new level can count in the
        // maximum.
        resetYongbingLevel(type);
    }
}

void BarracksController::buildingFinishUpate(engine::Object* object) {
    if (!object) return;
    const int buildId = ReplyNumber::intOf(object);
    // Refreshes the output speed of the finished building only, and does nothing if it was never
    // registered.
    if (auto* model = dynamic_cast<BarracksModel*>(m_pBarracksDic->objectForKey(buildId)))
        model->updateOputSpeed(speedPerSecond());
}

void BarracksController::update(engine::Object*) {
    // Production goes first so that the view is drawn with the state after this tick.
    soldiersProduction();
    updateView();
}

void BarracksController::soldiersProduction() {
    const int cap = currentCap();
    // Training goes on only while the total is strictly below the cap: 499 of 500 continues, 500
    // of 500 stops all buildings. The total is read again for each building, so a change made
    // during the walk counts for the next one.
    if (m_allSoldierNum < cap) {
        for (int id : m_buildIds) {
            auto* model = dynamic_cast<BarracksModel*>(m_pBarracksDic->objectForKey(id));
            // An id without a model ends the walk, and the ids after it are not served in this
            // tick.
            if (!model) break;
            // A building being upgraded is stopped with 1 while the others go on; the full storage
            // below stops with 2.
            if (model->getUpGradeFlag())
                model->stopTraining(1);
            else
                model->updateFactor(m_allSoldierNum, cap);
        }
        return;
    }
    // Every model is stopped alike, so the order does not matter and the dictionary is walked
    // directly.
    for (engine::DictElement* e : *m_pBarracksDic)
        if (auto* model = dynamic_cast<BarracksModel*>(e->getObject())) model->stopTraining(2);
}

void BarracksController::updateView() {
    // There may be no current view; production goes on without one.
    if (m_pCurView) m_pCurView->update();
}
