/*
 * Keeps the buff tree, counts its records down once a second and drives the buff button and the
 * list panel from the result. Rows from a reply become records, which add_makeFiffGroup files
 * under group and via id; updateRestTime then ages them and prunes the expired ones through
 * deleteBuffInfoModel. The panel is told to rebuild or just to refresh its countdowns, depending
 * on what the tick removed and on m_bFullRefresh, which loadData sets. The text and total queries
 * read the same tree together with the goods configuration.
 */
#include "city/BuffViewMgr.h"

#include "config/BuffConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "widgets/XCustomButton.h"

#include <vector>

namespace {
// Compared with a record's buff type in effectValue to pick the records that count towards each
// total.
constexpr int kCopperType = 1;
constexpr int kMunitionType = 2;

// Every record of the tree in walk order: groups, then via ids, then keys ascending.
template <class Visit> void forEachRecord(BuffViewBaseClass::GroupMap& groups, Visit&& visit) {
    // The visitor may change a record but must not add or remove any, since that could invalidate
    // the iterators of the maps being walked.
    for (auto& [groupId, group] : groups) {
        if (!group) continue;
        for (auto& [viaId, child] : group->getChildBuffGroupInfoModel_Map()) {
            if (!child) continue;
            for (auto& [key, record] : child->getBuffInfoModel_Map())
                if (record) visit(*record);
        }
    }
}
} // namespace

BuffViewMgr::BuffViewMgr() : m_pScheduler(engine::Director::sharedDirector()->getScheduler()) {}

BuffViewMgr::~BuffViewMgr() {
    initBuffGroupInfoMap();
    m_titles.clear();
    emptyBuffBtnPtr();
    endTimeClock();
}

// --- loading and grouping -------------------------------------------------------------------------------

void BuffViewMgr::loadData(engine::Dictionary* body) {
    initData();
    // The records are parsed into a separate list that owns them, so clearing the tree next does
    // not touch them.
    RecordList records = processDataByDict(body);
    initBuffGroupInfoMap();
    // An empty list ends here with the tree already cleared; a clock that is running goes on, and
    // its next tick hides the button.
    if (records.empty()) return;
    for (auto& [position, record] : records)
        add_makeFiffGroup(std::move(record));
    startTimeClock();
    checkIsShowBuffIconAtMainUI();
    // Only requests the rebuild; updateRestTime carries it out on a later tick if a panel is
    // registered then.
    m_bFullRefresh = true;
}

BuffViewMgr::RecordList BuffViewMgr::processDataByDict(engine::Dictionary* body) {
    RecordList records;
    CJsonPrintObject::Print(body);
    auto* rows = body ? dynamic_cast<engine::Array*>(body->objectForKey("BuffInfo")) : nullptr;
    if (!rows) return records;
    for (engine::Object* object : *rows) {
        auto* row = dynamic_cast<engine::Dictionary*>(object);
        if (!row) continue;
        auto number = [row](const char* key) { return ReplyNumber::intOf(row, key); };
        // The size before insertion serves as the key, so keys run 0, 1, 2 without gaps even when
        // a row in between was skipped.
        records[static_cast<int>(records.size())] =
            getBuffModelByInfo(row->valueForKey("BuffUser")->getCString(), number("BuffId"),
                               number("RestTime"), number("BuffType"), number("BuffSort"), number("ViaId"));
    }
    return records;
}

std::unique_ptr<BuffInfoModel> BuffViewMgr::getBuffModelByInfo(const std::string& buffUser, int buffId,
                                                               int restTime, int buffType, int buffSort,
                                                               int viaId) {
    auto record = std::make_unique<BuffInfoModel>();
    initNewBuffInfo(buffUser, buffId, restTime, buffType, buffSort, viaId, record.get());
    return record;
}

void BuffViewMgr::initNewBuffInfo(const std::string& buffUser, int buffId, int restTime, int buffType,
                                  int buffSort, int viaId, BuffInfoModel* record) {
    if (!record) return;
    record->setBuffUser(buffUser);
    record->setBuffId(buffId);
    record->setBuffType(buffType);
    record->setGroup_Id(buffSort);
    record->setRestTime(restTime);
    record->setViaId(viaId);
}

void BuffViewMgr::add_makeFiffGroup(std::unique_ptr<BuffInfoModel> record) {
    if (!record) return;
    // Indexing creates an empty slot for a new group id; the reference lets the block below fill
    // that slot without a second lookup.
    std::unique_ptr<BuffGroupInfoModel>& group = m_groupMap[record->getGroup_Id()];
    if (!group) {
        group = std::make_unique<BuffGroupInfoModel>();
        group->setGroup_Id(record->getGroup_Id());
    }
    // Read before the move: inside the call, the argument order is unspecified and record could
    // already be empty.
    const int viaId = record->getViaId();
    group->addChildGroup(viaId, std::move(record));
}

void BuffViewMgr::add_NewData(const std::string& buffUser, int buffId, int restTime, int buffType,
                              int buffSort, int viaId, bool refresh) {
    // Adds to the existing tree, unlike loadData. Without refresh no rebuild is requested, so an
    // open panel shows the new record only at its next rebuild.
    startTimeClock();
    add_makeFiffGroup(getBuffModelByInfo(buffUser, buffId, restTime, buffType, buffSort, viaId));
    checkIsShowBuffIconAtMainUI();
    if (refresh) refreshView();
}

void BuffViewMgr::initData() {
    m_titles.clear();
    LanguageManager* texts = ::texts();
    for (int id = 1; id <= kTitleCount; ++id)
        m_titles[id] = texts->getBuffTitleByType(id);
}

void BuffViewMgr::initBuffGroupInfoMap() {
    m_groupMap.clear();
}

// --- clock, button and panel ----------------------------------------------------------------------------

void BuffViewMgr::startTimeClock() {
    // Later loads keep the running schedule and its phase, so a record that arrives between two
    // ticks loses its first second at the next tick, in less than a full second.
    if (m_bClockRunning || !m_pScheduler) return;
    m_pScheduler->scheduleSelector(schedule_selector(BuffViewMgr::updateRestTime), this, 1.0f, false);
    m_bClockRunning = true;
}

void BuffViewMgr::endTimeClock() {
    if (m_pScheduler) m_pScheduler->unscheduleSelector(schedule_selector(BuffViewMgr::updateRestTime), this);
    m_bClockRunning = false;
}

// A record loaded with 3 seconds goes to 2, then 1, and is removed on the third tick; one that
// arrives with 0 or less is removed on the first.
void BuffViewMgr::updateRestTime(float) {
    // Collect first: nothing leaves the tree while it is walked.
    std::vector<BuffInfoModel*> expired;
    forEachRecord(m_groupMap, [&expired](BuffInfoModel& record) {
        // One second off; a record with one second or less left goes (compared first, so that no
        // server value can overflow).
        if (record.getRestTime() > 1)
            record.setRestTime(record.getRestTime() - 1);
        else
            expired.push_back(&record);
    });
    // The collected pointers stay valid through the loop: deleting one record prunes only child
    // groups and groups that are already empty, never another expired record.
    const bool changed = !expired.empty();
    for (BuffInfoModel* record : expired)
        deleteBuffInfoModel(record);

    // Null when no button is set or the weakly held one is gone, so the tick must work without it.
    XCustomButton* button = getBuffBtnPtr();
    if (button) {
        const bool show = getIsShowBuffIcon();
        button->setEnabled(show);
        button->setVisible(show);
    }
    if (!m_pBuffView) return;
    // Must follow the block above, which would otherwise leave the button enabled under an open
    // panel.
    if (button) button->setEnabled(false);
    if (changed) {
        m_pBuffView->refreshView();
    } else if (m_bFullRefresh) {
        m_bFullRefresh = false;
        m_pBuffView->refreshView();
    } else {
        // Kept as the last step because the panel may remove itself in this call, and its
        // destructor unregisters it here.
        m_pBuffView->updatePartDataView();
    }
}

// Finds the owners through the record's parent and via id, then prunes upwards: record, child
// group, group. The caller's pointer must not be used afterwards. A record without a parent is
// left alone.
void BuffViewMgr::deleteBuffInfoModel(BuffInfoModel* record) {
    ChildBuffGroupInfoModel* parent = record ? record->getParentGroupPtr() : nullptr;
    if (!parent) return;
    auto group = m_groupMap.find(parent->getGroup_Id());
    if (group == m_groupMap.end() || !group->second) return;
    auto& children = group->second->getChildBuffGroupInfoModel_Map();
    auto child = children.find(record->getViaId());
    if (child == children.end() || !child->second) return;
    child->second->delete_BuffIndoModel(record);
    if (!child->second->getBuffInfoModel_Map().empty()) return;
    group->second->delChildGroup(child->second.get());
    // Erasing the group also destroys the map that children refers to, so nothing may read it
    // after this.
    if (children.empty()) m_groupMap.erase(group);
}

void BuffViewMgr::setBuffBtnPtr(XCustomButton* button) {
    m_pBuffBtn = button;
}

XCustomButton* BuffViewMgr::getBuffBtnPtr() const {
    return m_pBuffBtn.get();
}

void BuffViewMgr::emptyBuffBtnPtr() {
    m_pBuffBtn.reset();
}

void BuffViewMgr::refreshView() {
    if (m_pBuffView) m_pBuffView->refreshView();
}

// --- texts and queries ----------------------------------------------------------------------------------

std::string BuffViewMgr::getDescriptionByBuffId(int buffId) const {
    BuffConfig* row = goods()->getBuffCfgByBuffId(buffId);
    return row ? row->getBuffDesc() : kMissingDescription;
}

std::string BuffViewMgr::getTitleByGroupId(int groupId) const {
    // The titles are filled by initData, which loadData calls, so before the first load every id
    // gives an empty string, as an unknown id does later.
    auto it = m_titles.find(groupId);
    return it == m_titles.end() ? std::string() : it->second;
}

// The walk does not stop at a match: if several child groups qualify, the one with the highest
// group id, then via id, wins. Only the record under key 0 is read.
int BuffViewMgr::get_DiTan_BuffId() {
    int buffId = -1;
    for (auto& [groupId, group] : m_groupMap) {
        if (!group) continue;
        for (auto& [viaId, child] : group->getChildBuffGroupInfoModel_Map()) {
            if (!child || !child->checkMyself_Is_DiTanGroup()) continue;
            const auto& records = child->getBuffInfoModel_Map();
            auto first = records.find(0);
            if (first != records.end() && first->second) buffId = first->second->getBuffId();
        }
    }
    return buffId;
}

// A record of another type counts as 0, which lets totalOf sum the whole tree unfiltered. With a
// type 1 record worth 5 and a type 2 record worth 3, the copper total is 5 and the munition total
// 3.
float BuffViewMgr::effectValue(int buffId, int buffType, int wanted) const {
    if (buffType != wanted) return 0;
    BuffConfig* row = goods()->getBuffCfgByBuffId(buffId);
    return row ? row->getBuffValue() : 0;
}

float BuffViewMgr::get_Copper_EffectValueByBuffId(int buffId, int buffType) const {
    return effectValue(buffId, buffType, kCopperType);
}

float BuffViewMgr::get_Munition_EffectValueByBuffId(int buffId, int buffType) const {
    return effectValue(buffId, buffType, kMunitionType);
}

float BuffViewMgr::totalOf(float (BuffViewMgr::*value)(int, int) const) {
    float sum = 0;
    forEachRecord(m_groupMap, [&](BuffInfoModel& record) {
        sum += (this->*value)(record.getBuffId(), record.getBuffType());
    });
    return sum;
}

float BuffViewMgr::getTotal_Copper() {
    return totalOf(&BuffViewMgr::get_Copper_EffectValueByBuffId);
}

float BuffViewMgr::getTotal_Munition() {
    return totalOf(&BuffViewMgr::get_Munition_EffectValueByBuffId);
}

void BuffViewMgr::initDescription(engine::Dictionary* dictionary, std::string* out) {
    if (!out) return;
    // Cleared before the null test, so a missing dictionary does not leave old text behind. Values
    // that are not strings are skipped.
    out->clear();
    if (!dictionary) return;
    for (engine::DictElement* element : *dictionary)
        if (auto* text = dynamic_cast<engine::String*>(element->getObject())) out->append(text->getCString());
}
