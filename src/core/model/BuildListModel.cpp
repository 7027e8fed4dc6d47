/*
 * Turns the server's building array into typed records, keeps them in two dictionaries keyed by
 * decimal id, and answers look-ups by walking those dictionaries. setBuildListInfo sends each
 * entry through makeRecord and insertBuildInfo, then passes special records on through
 * buildListPort. The look-ups by type share listOfType to pick the dictionary, so they agree with
 * where insertBuildInfo put a record. The smithy and wall links are set only by setBuildListInfo,
 * not by a lone insertBuildInfo, and their users test them for null.
 */
#include "core/model/BuildListModel.h"

#include "core/base/GameEventListener.h"
#include "core/base/PlayerPort.h"
#include "core/base/TimerManager.h"
#include "core/model/AcademyModel.h"
#include "core/model/BarracksModel.h"
#include "core/model/BuildListPort.h"
#include "core/model/GeneralModel.h"
#include "core/model/JunXuSuoModel.h"
#include "core/model/LegionModel.h"
#include "core/model/LiFanYuanModel.h"
#include "core/model/TieJiangPuModel.h"
#include "core/model/WallModel.h"
#include "core/model/ZhaoXinGuangModel.h"
#include "core/model/ZhuBiChangeModel.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {
constexpr int kLordType = 1;
constexpr int kSmithyType = 11;
constexpr int kWallType = 19;
constexpr int kVassalType = 10;
constexpr int kBarracksType = 8;
constexpr int kLegionType = 15;

// The cast gives null for an object of another class, which is why the loops test the result
// before using it.
BuildingModel* recordOf(engine::DictElement* element) {
    return dynamic_cast<BuildingModel*>(element->getObject());
}
// The argument is narrowed to the record's 16-bit type before comparing, so 65544 would match type
// 8 (65544 - 65536).
bool sameType(const BuildingModel* model, int type) {
    return model->getBuildType() == static_cast<BuildType>(type);
}
} // namespace

// Both lists exist from the start, so look-ups made before the first fill find an empty
// dictionary, not null.
BuildListModel::BuildListModel()
    : m_pEquipProp(engine::Dictionary::create()), m_pBuildList(engine::Dictionary::create()),
      m_pGiveList(engine::Dictionary::create()) {}

BuildListModel::~BuildListModel() {
    engine::log("BuildListModel::~BuildListModel %d", static_cast<int>(m_pBuildList->count()));
}

// The class made here matters later: setBuildListInfo and getLiFanYuanModel recognise special
// records by dynamic_cast, so a type moved to the default case would no longer reach its
// controller or link.
BuildingModel* BuildListModel::makeRecord(int type, engine::Dictionary* info) {
    switch (type) {
    case kLordType:
        // A mansion sent with its own id carries the academy's technologies.
        if (ReplyNumber::intOf(info, "BuildingId") >= 1) return BuildingModel::createAs<AcademyModel>(info);
        return BuildingModel::create(info);
    case 2:
        return BuildingModel::createAs<JunXuSuoModel>(info);
    case 5:
        return BuildingModel::createAs<ZhuBiChangeModel>(info);
    case kBarracksType:
        return BuildingModel::createAs<BarracksModel>(info);
    case kVassalType:
        return BuildingModel::createAs<LiFanYuanModel>(info);
    case kSmithyType:
        return BuildingModel::createAs<TieJiangPuModel>(info);
    case 13:
        return BuildingModel::createAs<ZhaoXinGuangModel>(info);
    case kWallType:
        return BuildingModel::createAs<WallModel>(info);
    case kLegionType:
        return BuildingModel::createAs<LegionModel>(info);
    default:
        return BuildingModel::create(info);
    }
}

int BuildListModel::setBuildListInfo(engine::Array* buildings) {
    int busy = 0;
    // The 0 returned here says nothing about the city already held, which may still have busy
    // buildings.
    if (!buildings || buildings->count() == 0) return busy;
    // New dictionaries take the place of the old ones, so a pointer taken earlier from
    // getBuildListInfo does not show the new city. Both links are reset too, or a reply without a
    // smithy or wall could leave them on a record of the previous city.
    m_pBuildList = engine::Dictionary::create();
    m_pGiveList = engine::Dictionary::create();
    m_pBlacksmith = nullptr;
    m_pWall = nullptr;
    for (engine::Object* item : *buildings) {
        auto* info = dynamic_cast<engine::Dictionary*>(item);
        if (!info) continue;
        const int type = ReplyNumber::intOf(info, "BuildingType");
        BuildingModel* model = makeRecord(type, info);
        if (!model) continue;
        // Inserted first, so the list already holds the record when the weak links and the
        // controllers get it.
        insertBuildInfo(model);
        if (auto* smithy = dynamic_cast<TieJiangPuModel*>(model)) m_pBlacksmith = smithy;
        if (auto* wall = dynamic_cast<WallModel*>(model)) m_pWall = wall;
        if (model->getBuildType() == kLordType) buildListPort().setShugunLevel(model->getBuildLevel());
        if (auto* barracks = dynamic_cast<BarracksModel*>(model))
            buildListPort().setBarracksInfo(barracks, barracks->getBuildId());
        if (auto* academy = dynamic_cast<AcademyModel*>(model)) buildListPort().setAcademyInfo(academy);
        if (auto* legion = dynamic_cast<LegionModel*>(model)) buildListPort().setLegionInfo(legion);
    }
    // Runs once after the loop, when both lists are complete.
    buildListPort().updateStockLimit();
    // Counted on the list made, so a building sent twice takes one worker.
    for (engine::DictElement* element : *m_pBuildList)
        if (BuildingModel* model = recordOf(element); model && model->occupiesWorker()) ++busy;
    // Gift boxes do not add to the count, as the loop walks the building list alone.
    return busy;
}

void BuildListModel::insertBuildInfo(BuildingModel* model) {
    if (!model) return;
    engine::Dictionary* list = listOfType(model->getBuildType());
    // Id 12 is stored under "12", the same text getBuildInfoFromID and removeBuildModel build from
    // their argument.
    const std::string key = std::to_string(model->getBuildId());
    // Replacing counts as inserted last.
    list->removeObjectForKey(key);
    list->setObject(model, key);
}

// The caller names the list here, while insertBuildInfo derives it from the type. The same id may
// exist in both lists, so a wrong flag can remove an unrelated record.
void BuildListModel::removeBuildModel(long id, bool giftFlag) {
    (giftFlag ? m_pGiveList : m_pBuildList)->removeObjectForKey(std::to_string(id));
}

engine::Dictionary* BuildListModel::listOfType(int type) const {
    return BuildingModel::isGiftBoxType(type) ? m_pGiveList.get() : m_pBuildList.get();
}

BuildingModel* BuildListModel::getBuildInfoFromID(long id, bool giftFlag) const {
    engine::Dictionary* list = giftFlag ? m_pGiveList.get() : m_pBuildList.get();
    return dynamic_cast<BuildingModel*>(list->objectForKey(std::to_string(id)));
}

// Which record is first can change: with barracks 4 and 7 inserted in that order, 4 is found, but
// once 4 is replaced it counts as last and 7 is found.
BuildingModel* BuildListModel::getBuildinginfoByType(int type) const {
    for (engine::DictElement* element : *listOfType(type))
        if (BuildingModel* model = recordOf(element); model && sameType(model, type)) return model;
    return nullptr;
}

engine::Array* BuildListModel::getBuildsByType(int type) const {
    engine::Array* result = engine::Array::create();
    for (engine::DictElement* element : *listOfType(type))
        if (BuildingModel* model = recordOf(element); model && sameType(model, type))
            result->addObject(model);
    return result;
}

int BuildListModel::getBuildSumByType(int type) const {
    int sum = 0;
    for (engine::DictElement* element : *listOfType(type))
        if (BuildingModel* model = recordOf(element); model && sameType(model, type)) ++sum;
    return sum;
}

// The fallback 1 looks the same as a real id 1, so a caller that must tell them apart needs
// getBuildinginfoByType and its null.
int BuildListModel::getBuildIDBybuildType(int type) const {
    BuildingModel* model = getBuildinginfoByType(type);
    return model ? model->getBuildId() : 1;
}

BuildingModel* BuildListModel::getBuildinginfoCreatingByType(int type) const {
    for (engine::DictElement* element : *listOfType(type))
        if (BuildingModel* model = recordOf(element);
            model && sameType(model, type) && model->getCreatingFlag())
            return model;
    return nullptr;
}

int BuildListModel::getGeneralLevel() const {
    BuildingModel* lord = getBuildinginfoByType(kLordType);
    return lord ? lord->getBuildLevel() : 1;
}

// The level comes from the player, not from this list; level 10 still gives 1 and level 11 gives
// 2.
int BuildListModel::getGradebyjiangjunfuLevel() const {
    return playerPort().getShugunLevel() > 10 ? 2 : 1;
}

std::vector<int> BuildListModel::getAllBuildType() const {
    // The set both drops repeated types and gives the ascending order.
    std::set<int> types;
    for (engine::DictElement* element : *m_pBuildList)
        if (BuildingModel* model = recordOf(element); model && model->getBuildType() != kLordType)
            types.insert(model->getBuildType());
    return std::vector<int>(types.begin(), types.end());
}

engine::Array* BuildListModel::getProductionBuildings() const {
    engine::Array* result = engine::Array::createWithCapacity(100);
    // The order of these types is the order of the result: two buildings of type 3 and one of type
    // 5 come out as 5, 3, 3.
    for (int type : {2, 5, 4, 3})
        result->addObjectsFromArray(getBuildsByType(type));
    return result;
}

LiFanYuanModel* BuildListModel::getLiFanYuanModel() const {
    return dynamic_cast<LiFanYuanModel*>(getBuildinginfoByType(kVassalType));
}

// Without a wall the level is 0, unlike getGeneralLevel, which falls back to 1.
int BuildListModel::getWallLevel() const {
    WallModel* wall = m_pWall.get();
    return wall ? wall->getBuildLevel() : 0;
}

engine::Dictionary* BuildListModel::getShortestBuilding() const {
    const int64_t now = Singleton<TimerManager>::instance()->getServerTime();
    int bestId = 0;
    int64_t bestTime = 0;
    for (engine::DictElement* element : *m_pBuildList) {
        BuildingModel* model = recordOf(element);
        if (!model || (!model->getCreatingFlag() && !model->getUpGradeFlag())) continue;
        // A building being created is measured by its creation end even if its upgrade flag is set
        // as well.
        const int64_t end = model->getCreatingFlag() ? model->getCreateEndTime() : model->getUpTime();
        const int64_t remaining = end - now;
        // A building whose time is up waits for its report and is no candidate.
        if (remaining <= 0) continue;
        // A bestId of 0 means no candidate yet, and the strict comparison keeps the earlier of two
        // equal times. At server time 1000, ends of 1300, 1060 and 1060 leave 300, 60 and 60, so
        // the second building wins with "60".
        if (bestId == 0 || remaining < bestTime) {
            bestId = model->getBuildId();
            bestTime = remaining;
        }
    }
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create(std::to_string(bestId)), "id");
    result->setObject(engine::String::create(std::to_string(bestTime)), "time");
    return result;
}

void BuildListModel::setInteractGids(engine::Array* gids) {
    if (!gids || gids->count() == 0) return;
    m_interactGids.clear();
    m_interactGids.reserve(100);
    for (engine::Object* item : *gids) {
        m_interactGids.push_back(ReplyNumber::intOf(item));
    }
}

bool BuildListModel::haveInteractGids(int id) const {
    return std::find(m_interactGids.begin(), m_interactGids.end(), id) != m_interactGids.end();
}

// Removes one occurrence, the last, and leaves earlier duplicates. A reverse iterator's base()
// points one element past it, hence the step with next: for id 4 in {4, 7, 4} the erase hits index
// 2 and leaves {4, 7}.
void BuildListModel::removeInteractGidById(int id) {
    auto last = std::find(m_interactGids.rbegin(), m_interactGids.rend(), id);
    if (last != m_interactGids.rend()) m_interactGids.erase(std::next(last).base());
}

void BuildListModel::setJubaoTime(long time) {
    // A held 0 means no time, so any value is taken. With 500 held, 800 is ignored, 300 replaces
    // it, and 0 clears it. The event below is also sent when the held time did not change, but not
    // after clearing.
    if (m_jubaoTime == 0 || m_jubaoTime >= time) m_jubaoTime = time;
    if (m_jubaoTime > 0)
        GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_JUBAO_COUNT_DOWN", nullptr);
}

void BuildListModel::setGeneralsInfo(engine::Array* generals) {
    // After this call getGeneralsInfo is not null even for null input, whereas getGiveInfo is null
    // after an empty one.
    m_pGenerals = generals ? generals->copy() : engine::Array::create();
}

void BuildListModel::setGiveInfo(engine::Array* gifts) {
    m_pGiveInfo = gifts && gifts->count() > 0 ? gifts->copy() : nullptr;
}

void BuildListModel::setEquipPropDic(engine::Dictionary* goods) {
    // Removed first, so null goods leave the holder without the key. The holder itself is never
    // replaced, and pointers to it stay current.
    m_pEquipProp->removeObjectForKey("PropNum");
    if (goods) m_pEquipProp->setObject(goods->copy(), "PropNum");
}

int BuildListModel::getCanStrengthenSum() const {
    TieJiangPuModel* smithy = m_pBlacksmith.get();
    return smithy ? static_cast<int>(smithy->getCanIntensifyCount()) : 0;
}

void BuildListModel::setCanStrengthenSum(int count) {
    TieJiangPuModel* smithy = m_pBlacksmith.get();
    if (!smithy) return;
    const int most = static_cast<int>(smithy->getMaxCanIntensifyCount());
    // The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when
    // its bounds cross. With a maximum of 5, a count of 8 becomes 5 and -2 becomes 0. The maximum
    // has to be set before the count, because a count of 3 against a maximum of 0 is stored as 0.
    smithy->setCanIntensifyCount(static_cast<unsigned>(std::clamp(count, 0, std::max(most, 0))));
}

int BuildListModel::getMaxCanStrengthenSum() const {
    TieJiangPuModel* smithy = m_pBlacksmith.get();
    return smithy ? static_cast<int>(smithy->getMaxCanIntensifyCount()) : 0;
}

void BuildListModel::setMaxCanStrengthenSum(int count) {
    // A negative count is raised to 0 before the cast, since -1 as unsigned would become a huge
    // maximum.
    if (TieJiangPuModel* smithy = m_pBlacksmith.get())
        smithy->setMaxCanIntensifyCount(static_cast<unsigned>(std::max(count, 0)));
}

int BuildListModel::getStrengthenMaterialNum() const {
    TieJiangPuModel* smithy = m_pBlacksmith.get();
    return smithy ? smithy->getStrengthenMaterialNum() : 0;
}

void BuildListModel::setStrengthenMaterialNum(int num) {
    if (TieJiangPuModel* smithy = m_pBlacksmith.get()) smithy->setStrengthenMaterialNum(num);
}

void BuildListModel::setGenderal(GeneralModel* general) {
    m_pGeneral = general;
}

GeneralModel* BuildListModel::getGeneral() const {
    // The link is held as a plain engine::Object, so the cast restores the type and gives null
    // when no general is set.
    return dynamic_cast<GeneralModel*>(m_pGeneral.get());
}
