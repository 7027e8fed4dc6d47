/*
 * Plays the rows of TaskListModel's new task list as an adviser's dialogue and then leads the
 * player to the task panel. Row 0 is shown by initView; touches inside the box start the later
 * rows through startRow, with m_lineCounter as the index of the next one. The last touch goes to
 * endDialogue, which chooses how the panel is opened.
 */
#include "guide/TaskDialog.h"

#include "config/TaskcfgInfo.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "guide/GuideViewIds.h"
#include "guide/model/TaskListModel.h"
#include "ui/NodeFit.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/ResourcePath.h"

namespace {
constexpr const char* kAdviserBust = "logo/player/MilitaryAdviserBust.png";
} // namespace

TaskDialog* TaskDialog::create() {
    engine::Layer* layer = global()->getDialogLayer();
    if (!layer) return nullptr;
    replaceOn(layer, kTag);
    TaskDialog* dialog = engine::create<TaskDialog>(&TaskDialog::initView);
    if (!dialog) return nullptr;
    layer->addChild(dialog, 0, kTag);
    return dialog;
}

engine::Array* TaskDialog::getRows() const {
    return Singleton<TaskListModel>::instance()->getNewTasklist();
}

bool TaskDialog::initView() {
    if (!initDialogue() || !buildAdviserLayout("TaskDialog")) return false;
    showPicture(m_pPortrait, ResourcePath::getResourcePath(kAdviserBust));
    engine::Array* rows = getRows();
    // A missing or empty list is accepted: the dialogue then opens with an empty title and line.
    m_pCurrent = rows && rows->count() > 0 ? dynamic_cast<TaskcfgInfo*>(rows->objectAtIndex(0)) : nullptr;
    if (m_pTitle) m_pTitle->setString(m_pCurrent ? m_pCurrent->getdlgName().c_str() : "");
    setLine(m_pCurrent ? m_pCurrent->getDlgStr() : std::string());
    hideAdviserNodes();
    // Comes after hideAdviserNodes so that the call cannot undo it; unlike the side node, this one
    // does not slide in.
    if (m_pExtra) m_pExtra->setVisible(true);
    slideIn({m_pSide}, {m_pTitle, m_pPortrait});
    if (m_pTextLabel) m_pTextLabel->setVisible(true);
    return true;
}

void TaskDialog::startRow(TaskcfgInfo* row) {
    m_pCurrent = row;
    setLine(row ? row->getDlgStr() : std::string());
    if (m_pTextLabel) m_pTextLabel->setString("");
    if (m_pTitle) m_pTitle->setString(row ? row->getdlgName().c_str() : "");
    callback1();
}

void TaskDialog::registerWithTouchDispatcher() {
    GuideDialogue::registerWithTouchDispatcher();
}

bool TaskDialog::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!insideRoot(touch)) return true;
    stopTyping();
    engine::Array* rows = getRows();
    const int count = rows ? static_cast<int>(rows->count()) : 0;
    if (count <= 1) {
        // Done when an earlier touch has set the counter to 2 or the line has typed itself out;
        // otherwise this touch only completes the line.
        if (m_lineCounter != 1 || m_finished == 1) {
            endDialogue();
            return true;
        }
        showWholeLine();
        m_lineCounter = 2;
        return true;
    }
    // With 3 rows, two touches start rows 1 and 2, and the third finds 3 < 3 false and ends the
    // dialogue.
    if (m_lineCounter < count) {
        startRow(dynamic_cast<TaskcfgInfo*>(rows->objectAtIndex(static_cast<unsigned int>(m_lineCounter))));
        ++m_lineCounter;
        return true;
    }
    endDialogue();
    // The touch is left unclaimed, so ccTouchEnded does not follow for it.
    return false;
}

void TaskDialog::ccTouchEnded(engine::Touch*, engine::Event*) {
    clearBottomMenus(false);
}

void TaskDialog::endDialogue() {
    // Detaching comes first, and nothing after it reads a member, since the layer may have held
    // the last reference.
    detach();
    PopUpViewManager* manager = panels();
    // With a panel shown or still counted by the manager, the task panel is not opened on top of
    // it.
    if (manager->getIsShowView() != 0 || manager->getViewCount() != 0) return;
    if (cityPort().mainUIUp())
        cityPort().clicktaskHD();
    else
        manager->open(ViewIds::kTask);
}
