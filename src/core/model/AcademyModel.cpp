/*
 * Creates an item for each technology in the table, then lays the server's levels and the running
 * study over them. The key from AcademyItemModel::keyOf joins the two steps: setModelBaseInfo
 * stores under it and getModelByTypeAddID looks up by it. m_pStudent is only a weak pointer to the
 * studied item, and update ticks all the items, not just that one.
 */
#include "core/model/AcademyModel.h"

#include "config/AcademyTable.h"
#include "config/BarracksTable.h"
#include "core/base/PlayerPort.h"
#include "core/base/TimerManager.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr int kFirstMachineId = 101;

// The tree of a login entry: ids from 101 are machine technologies whatever the category says.
int treeOf(int category, int id, bool soldierList) {
    // Only the soldier list is redirected: id 101 found there goes to the machine tree, while the
    // same id in the interior list keeps its category.
    return soldierList && id >= kFirstMachineId ? kTechMachine : category;
}
} // namespace

AcademyModel::AcademyModel() {
    initialization();
}

AcademyModel::AcademyModel(Dictionary* building) : BuildingModel(building) {
    initialization();
}

AcademyModel* AcademyModel::create(Dictionary* building) {
    auto* model = engine::create<AcademyModel>(building);
    return model;
}

void AcademyModel::initialization() {
    // A second call starts over: the levels and countdowns held by the earlier items are not
    // carried across.
    m_pItems = Dictionary::create();
    m_pStudent.reset();
    AcademyTable* table = Singleton<AcademyTable>::instance();
    const std::pair<std::vector<tagTECHNOLOGYINFO>, int> trees[] = {
        {table->getSoldierTechList(), kTechSoldier},
        {table->getinterTechList(), kTechInterior},
        {table->getMachineTechList(), kTechMachine},
    };
    for (const auto& [list, tree] : trees)
        for (const tagTECHNOLOGYINFO& tech : list) {
            // The model made below takes this item into its unique_ptr, so it is not deleted here.
            auto* item = new tagTECHITEM();
            item->id = tech.id;
            item->type = tree;
            item->curLevel = 0;
            item->name = tech.name;
            setModelBaseInfo(AcademyItemModel::create(item));
        }
}

void AcademyModel::takeRecord(const BuildingModel& record) {
    setBuildId(record.getBuildId());
    setBuildLevel(record.getBuildLevel());
    setBuildType(record.getBuildType());
    // The items were stamped at construction with the building id known then, so a new id has to
    // be written into each of them.
    for (const auto& e : *m_pItems)
        if (auto* item = dynamic_cast<AcademyItemModel*>(e->getObject())) item->setBuildingId(getBuildId());
}

void AcademyModel::setModelBaseInfo(AcademyItemModel* item) {
    if (!item) return;
    item->setBuildingId(getBuildId());
    m_pItems->setObject(item, AcademyItemModel::keyOf(item->getType(), item->getId()));
}

AcademyItemModel* AcademyModel::getModelByTypeAddID(int type, int id) const {
    return dynamic_cast<AcademyItemModel*>(m_pItems->objectForKey(AcademyItemModel::keyOf(type, id)));
}

void AcademyModel::setCurLevelByTypeAndID(int type, int id, int level) {
    AcademyItemModel* item = getModelByTypeAddID(type, id);
    if (!item) return;
    item->getItem()->curLevel = level;
    AcademyTable* table = Singleton<AcademyTable>::instance();
    const int max = table->getMaxLevel(type, id);
    // For a maximum of 10 and a sent level of 12, curLevel above is 12 and the row read is that of
    // level 10.
    const int lookUp = std::min(level, max);
    item->getItem()->curAcademyLevel = table->getTech(type, id, lookUp).bookLevelNeed;
}

void AcademyModel::applyLevels(Object* entries, bool soldierList) {
    auto* list = dynamic_cast<Array*>(entries);
    if (!list) return;
    for (Object* o : *list) {
        auto* entry = dynamic_cast<Dictionary*>(o);
        if (!entry) continue;
        const int id = ReplyNumber::intOf(entry, "TechType");
        setCurLevelByTypeAndID(treeOf(ReplyNumber::intOf(entry, "TechCategory"), id, soldierList), id,
                               ReplyNumber::intOf(entry, "TechLevel"));
    }
}

void AcademyModel::setInfo(Dictionary* techInfo) {
    if (!techInfo) return;
    applyLevels(techInfo->objectForKey("SoldierTechs"), true);
    applyLevels(techInfo->objectForKey("InterTechs"), false);
    auto* bookUp = dynamic_cast<Dictionary*>(techInfo->objectForKey("BookUp"));
    // A missing or empty "BookUp" leaves a study already running, and m_pStudent, as they are.
    if (!bookUp || bookUp->count() == 0) return;
    // "BookUp" may name any tree, so it is read by the soldier list's rule, which sends ids from
    // 101 to the machine tree.
    const int id = ReplyNumber::intOf(bookUp, "TechType");
    AcademyItemModel* item =
        getModelByTypeAddID(treeOf(ReplyNumber::intOf(bookUp, "TechCategory"), id, true), id);
    if (!item) return;
    // Widened to 64 bits so that the subtraction cannot overflow. An end 30 seconds ago gives -30,
    // which the clamp turns into 1.
    const long long left = static_cast<long long>(ReplyNumber::intOf(bookUp, "LastEndTime")) -
                           Singleton<TimerManager>::instance()->getServerTime();
    // An end already passed still ends the study, on the first tick.
    item->setEndTime(static_cast<int>(std::clamp<long long>(left, 1, 0x7fffffff)));
    setStudentModel(item);
}

bool AcademyModel::hadStudenting() const {
    // The pointer may still be set after the study has finished, so the seconds left decide.
    AcademyItemModel* item = m_pStudent.get();
    return item && item->isStudenting();
}

RefPtr<Dictionary> AcademyModel::getModelListByType(int type) const {
    RefPtr<Dictionary> out = Dictionary::create();
    // Stays empty unless soldier technologies are asked for and the camp is 1 to 3; an empty list
    // leaves nothing out.
    std::vector<int> others;
    const int camp = playerPort().getUserCamp();
    // Without a camp every soldier technology is shown.
    if (type == kTechSoldier && camp >= 1 && camp <= 3)
        others = Singleton<BarracksTable>::instance()->getOtherSideID();
    for (const auto& e : *m_pItems) {
        auto* item = dynamic_cast<AcademyItemModel*>(e->getObject());
        if (!item || item->getType() != type) continue;
        if (type == kTechSoldier && std::find(others.begin(), others.end(), item->getId()) != others.end())
            continue;
        // The plain id is enough as key here because the result holds a single tree.
        out->setObject(item, item->getId());
    }
    return out;
}

void AcademyModel::update() {
    // Collected first: a finish may reach code that changes the items.
    std::vector<RefPtr<AcademyItemModel>> items;
    for (const auto& e : *m_pItems)
        if (auto* item = dynamic_cast<AcademyItemModel*>(e->getObject())) items.emplace_back(item);
    // The references in items keep each one alive through its update, even if a listener takes it
    // out of m_pItems.
    for (auto& item : items)
        item->update();
}
