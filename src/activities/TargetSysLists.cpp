/*
 * Makes the rows of the panel's lists, fills them from the manager's records and sends taps back
 * to it. A delegate asked to show a cell gets the row for it, gives it its index and files a new
 * one in m_cells; the manager's refresh later runs over those rows, and each looks up its own
 * record by index. Rows hold no copy of the records, so after a change of day or target they show
 * the old state until they are refreshed. Taps go the other way, from the delegate to the manager,
 * which changes the current day or target and then refreshes.
 */
#include "activities/TargetSysLists.h"

#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XItemIcon.h"

namespace {
// The result matters to the day row's refresh, which stops when the sheet can't be read; the init
// methods go on without it.
bool loadSheet() {
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath(TargetSysDaysListCell::kSheet);
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
}
} // namespace

// --- day rows -------------------------------------------------------------------------------------------

TargetSysDaysListCell* TargetSysDaysListCell::create() {
    return engine::create<TargetSysDaysListCell>(&TargetSysDaysListCell::init);
}

TargetSysDaysListCell* TargetSysDaysListCell::create(TargetSysBaseClass* mgr) {
    TargetSysDaysListCell* row = create();
    // The manager is set only after init has run, so init must not read m_pMgr; the records are
    // first needed in refresh.
    if (row) row->setMgr(mgr);
    return row;
}

bool TargetSysDaysListCell::init() {
    if (!BaseView::init()) return false;
    loadSheet(); // the layout's looks are frames of the sheet
    return build({"TargetSysDaysListCell",
                  "TargetSysDaysListCell.ccbi",
                  {node(m_pBackground, "1"), label(m_pDay, "2", nullptr, {17, 26}), node(m_pStatus, "3")}}) !=
           nullptr;
}

std::string TargetSysDaysListCell::getDayNameById(int index) const {
    engine::Array* values = engine::Array::create();
    values->addObject(engine::String::create(std::to_string(index + 1)));
    return texts()->getLanguageByKeyReplaceArray("NumberDayLab", values);
}

// The index is stored before the redraw because refresh compares it with the current day's id and
// uses it as the key into the day map.
void TargetSysDaysListCell::refreshCellById(int index, bool now) {
    m_index = index;
    if (m_pDay) m_pDay->setString(getDayNameById(index).c_str());
    if (now) refresh();
}

void TargetSysDaysListCell::refresh() {
    DayInfoModel* current = m_pMgr ? m_pMgr->getCurrentDayInfoModel() : nullptr;
    if (!current || !loadSheet()) return;
    // Compares with the day being looked at, which a tap can move away from the day the server
    // reported; the status icon further down follows the reported day.
    const bool selected = current->getId() == m_index;
    if (m_pDay) style()->setColor(m_pDay, selected ? 1031 : 26);
    showFrame(m_pBackground, selected ? "btn_Selected_Status.png" : "btn_UnSelected_Status.png");
    TargetSysBaseClass::DayMap& days = m_pMgr->getDayInfoModel_Map();
    const auto it = days.find(m_index);
    // An index without a day record keeps the icon it had, though its background and colour are
    // already redrawn.
    if (it != days.end()) changeDayStatus(it->second->getDayStatus());
}

void TargetSysDaysListCell::changeDayStatus(enumDayStatus status) {
    if (!m_pStatus) return;
    switch (status) {
    case kDayBefore:
        m_pStatus->setVisible(true);
        showFrame(m_pStatus, "task_OutOfDate_Icon.png");
        break;
    case kDayCurrent:
        m_pStatus->setVisible(true);
        showFrame(m_pStatus, "task_Doing_Icon.png");
        break;
    case kDayAfter:
        // Only hidden: the old frame stays on the sprite, so the other two cases set both
        // visibility and frame.
        m_pStatus->setVisible(false);
        break;
    }
}

// --- track buttons --------------------------------------------------------------------------------------

TargetSysTrackListCell* TargetSysTrackListCell::create() {
    return engine::create<TargetSysTrackListCell>(&TargetSysTrackListCell::init);
}

TargetSysTrackListCell* TargetSysTrackListCell::create(TargetSysBaseClass* mgr) {
    TargetSysTrackListCell* row = create();
    if (row) row->setMgr(mgr);
    return row;
}

bool TargetSysTrackListCell::init() {
    if (!BaseView::init()) return false;
    if (!build({"TargetSysTrackListCell",
                "TargetSysTargetsListCell.ccbi",
                {node(m_pIcon, "2"), label(m_pName, "3", nullptr, {18, 28})}}))
        return false;
    if (m_pIcon && engine::Application::getTargetPlatform() == 4) m_pIcon->setScale(1.2f);
    return true;
}

// Takes the target from the current day and looks up track id and name by the button's index.
// Without a manager, day or target it returns early, and the button keeps its former picture and
// name.
void TargetSysTrackListCell::refresh() {
    changeTargetStatus(1);
    DayInfoModel* day = m_pMgr ? m_pMgr->getCurrentDayInfoModel() : nullptr;
    TargetInfoModel* target = day ? day->target() : nullptr;
    if (!target) return;
    const auto id = target->getTrackId_Map().find(m_index);
    // A button without an entry gets track id 0. The manager's icon table runs from 1 to 15, so 0
    // yields an empty path and the picture is hidden below.
    const int trackId = id == target->getTrackId_Map().end() ? 0 : id->second;
    const std::string icon = m_pMgr->getTrackIconPathById(trackId);
    // A button without a track shows no picture.
    if (m_pIcon) {
        // Set both ways, as the same button serves one day after another: a picture hidden for one
        // target must come back for the next.
        m_pIcon->setVisible(!icon.empty());
        if (!icon.empty())
            m_pIcon->initWithFile(ResourcePath::getResourcePath(("buildfunction/" + icon).c_str()));
    }
    const auto name = target->getTrackName_Map().find(m_index);
    // A missing name empties the label, so the name of the day shown before doesn't linger.
    if (m_pName) m_pName->setString(name == target->getTrackName_Map().end() ? "" : name->second.c_str());
    changeTargetStatus(target->getTaskStatus());
}

void TargetSysTrackListCell::changeTargetStatus(int) {
    loadSheet();
}

// --- reward slots ---------------------------------------------------------------------------------------

TargetSysRewardsListCell* TargetSysRewardsListCell::create() {
    return engine::create<TargetSysRewardsListCell>(&TargetSysRewardsListCell::init);
}

TargetSysRewardsListCell* TargetSysRewardsListCell::create(TargetSysBaseClass* mgr) {
    TargetSysRewardsListCell* row = create();
    if (row) row->setMgr(mgr);
    return row;
}

bool TargetSysRewardsListCell::init() {
    if (!BaseView::init()) return false;
    m_pIcon = XItemIcon::create();
    engine::Node* anchor = nullptr;
    engine::Node* root =
        build({"TargetSysRewardsListCell", "TargetSysRewardsListCell.ccbi", {node(anchor, "1")}});
    if (!root) return false;
    if (m_pIcon) {
        // The layout's node only marks the place: the item icon is made in code, moved to that
        // position and hung under the layout's root.
        if (anchor) m_pIcon->setPosition(anchor->getPosition());
        const int platform = engine::Application::getTargetPlatform();
        if (platform == 4 || platform == 3) m_pIcon->setScale(0.85f);
        root->addChild(m_pIcon);
    }
    return true;
}

// Empties the slot and clears m_bShown before any lookup, so each early return below leaves a
// blank slot and not the reward of the target shown before. m_bShown turns true only once type,
// goods and number have been set.
void TargetSysRewardsListCell::refresh() {
    m_bShown = false;
    if (!m_pIcon) return;
    m_pIcon->setEmpty();
    TargetInfoModel* target = m_pMgr ? m_pMgr->getCurrentTargetInfoModel() : nullptr;
    if (!target) return;
    const auto it = target->getRewards_Map().find(m_index);
    if (it == target->getRewards_Map().end() || !it->second) return;
    const RewardInfoModel& reward = *it->second;
    // A reward needs both a type and a goods id: type 2 with goods id 0 leaves the slot blank,
    // whatever the number.
    if (reward.getRewardType() == 0 || reward.getGoodsId() == 0) return;
    m_pIcon->setReward(reward.getRewardType(), reward.getGoodsId());
    m_pIcon->setNumber(reward.getGoodsNum(), "x");
    m_bShown = true;
}

// --- delegates ------------------------------------------------------------------------------------------

TargetSysDaysListDelegate* TargetSysDaysListDelegate::create() {
    return engine::create<TargetSysDaysListDelegate>(&TargetSysDaysListDelegate::init);
}

void TargetSysDaysListDelegate::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) {
    TargetSysDaysListCell* row = cellRowTagged<TargetSysDaysListCell>(cell, kCellTag, m_pMgr);
    if (!row) return;
    // isNew is turned round here: a new row passes false and gets its label only, a row shown
    // again passes true and is redrawn at once.
    row->refreshCellById(index, !isNew);
    if (isNew) m_cells[index] = row;
}

void TargetSysDaysListDelegate::TableListCellWithSelected(engine::TableViewCell*, int index) {
    if (m_pMgr) m_pMgr->day_Click_Event(index);
}

TargetSysTrackListDelegate* TargetSysTrackListDelegate::create() {
    return engine::create<TargetSysTrackListDelegate>(&TargetSysTrackListDelegate::init);
}

// Each row is tied to its index once, when its cell is new. Later changes reach it through m_cells
// and refresh, not through this call.
void TargetSysTrackListDelegate::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) {
    if (!isNew) return; // the list has exactly its four cells
    if (TargetSysTrackListCell* row = cellRowTagged<TargetSysTrackListCell>(cell, kCellTag, m_pMgr)) {
        row->refreshCellById(index);
        m_cells[index] = row;
    }
}

void TargetSysTrackListDelegate::TableListCellWithSelected(engine::TableViewCell*, int index) {
    if (!m_pMgr) return;
    // A jump closes every panel: the panel, its lists and this delegate stay until the tap is over.
    engine::RefPtr<engine::Object> panel(m_pMgr->getTargetSystemView());
    // Both references are locals and end with this method, possibly taking the delegate with them,
    // so the click has to stay the last statement.
    engine::RefPtr<TargetSysTrackListDelegate> self(this);
    m_pMgr->target_Click_Event(index);
}

TargetSysRewardsListDelegate* TargetSysRewardsListDelegate::create() {
    return engine::create<TargetSysRewardsListDelegate>(&TargetSysRewardsListDelegate::init);
}

void TargetSysRewardsListDelegate::tableListCellWithShowed(engine::TableViewCell* cell, int index,
                                                           bool isNew) {
    if (!isNew) return;
    if (TargetSysRewardsListCell* row = cellRowTagged<TargetSysRewardsListCell>(cell, kCellTag, m_pMgr)) {
        row->refreshCellById(index);
        m_cells[index] = row;
    }
}

// Redraws the reward rows first and then updates the panel. The manager refreshes this delegate
// after the others, so by the time the panel updates, the rows of all the lists are current.
void TargetSysRewardsListDelegate::refresh() {
    TargetSysListDelegate<TargetSysRewardsListCell>::refresh();
    // The cast gives null for a missing manager or panel, and the update is then skipped.
    if (auto* panel = dynamic_cast<BaseView*>(m_pMgr ? m_pMgr->getTargetSystemView() : nullptr))
        panel->update(nullptr);
}
