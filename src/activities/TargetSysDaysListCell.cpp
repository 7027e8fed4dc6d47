/*
 * Builds one day row from its layout and redraws it from the manager's day records. The row keeps
 * only its index: the label is written from that index alone, while background, text colour and
 * icon are looked up afresh at each refresh, so a redraw follows whichever day is current then.
 * refreshCellById has to come before refresh, which finds its record by the stored index.
 */
#include "activities/TargetSysDaysListCell.h"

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

bool TargetSysDaysListCell::loadSheet() {
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath(kSheet);
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
}

TargetSysDaysListCell* TargetSysDaysListCell::create() {
    return engine::create<TargetSysDaysListCell>(&TargetSysDaysListCell::init);
}

TargetSysDaysListCell* TargetSysDaysListCell::create(TargetSysBaseClass* mgr) {
    return madeFor<TargetSysDaysListCell>(mgr);
}

bool TargetSysDaysListCell::init() {
    if (!CellView::init()) return false;
    loadSheet(); // the layout's looks are frames of the sheet
    return build({"TargetSysDaysListCell",
                  "TargetSysDaysListCell.ccbi",
                  {node(m_pBackground, "1"), label(m_pDay, "2", nullptr, {17, 26}), node(m_pStatus, "3")}}) !=
           nullptr;
}

// Indexes run from 0 and the shown days from 1: index 0 puts "1" into the text, index 6 puts "7".
std::string TargetSysDaysListCell::getDayNameById(int index) const {
    engine::Array* values = engine::Array::create();
    values->addObject(engine::String::create(std::to_string(index + 1)));
    return texts()->getLanguageByKeyReplaceArray("NumberDayLab", values);
}

void TargetSysDaysListCell::refreshCellById(int index, bool now) {
    m_index = index;
    if (m_pDay) m_pDay->setString(getDayNameById(index).c_str());
    if (now) refresh();
}

// Without a manager, a current day or the sheet the row keeps the look it has.
void TargetSysDaysListCell::refresh() {
    DayInfoModel* current = m_pMgr ? m_pMgr->getCurrentDayInfoModel() : nullptr;
    if (!current || !loadSheet()) return;
    // Selection and status are independent: with day index 2 reported and day 4 tapped, row 4 is
    // selected while row 2 keeps its doing icon.
    const bool selected = current->getId() == m_index;
    if (m_pDay) style()->setColor(m_pDay, selected ? 1031 : 26);
    showFrame(m_pBackground, selected ? "btn_Selected_Status.png" : "btn_UnSelected_Status.png");
    TargetSysBaseClass::DayMap& days = m_pMgr->getDayInfoModel_Map();
    const auto it = days.find(m_index);
    if (it != days.end()) changeDayStatus(it->second->getDayStatus());
}

void TargetSysDaysListCell::changeDayStatus(enumDayStatus status) {
    if (!m_pStatus) return;
    switch (status) {
    case kDayBefore:
        // Shown again first, since an earlier kDayAfter may have hidden the icon.
        m_pStatus->setVisible(true);
        showFrame(m_pStatus, "task_OutOfDate_Icon.png");
        break;
    case kDayCurrent:
        m_pStatus->setVisible(true);
        showFrame(m_pStatus, "task_Doing_Icon.png");
        break;
    case kDayAfter:
        m_pStatus->setVisible(false);
        break;
    }
}
