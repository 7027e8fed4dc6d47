/*
 * Plays the dialogue of a guide step, fetching its rows anew from TaskListModel at the opening and
 * at each touch inside the box. The factory clears the dialogue slot, initView shows the portrait
 * and the opening row, and ccTouchBegan moves on from there. Two fields steer it: m_lineCounter,
 * raised by each inside touch that does not end the dialogue, and m_finished, set by onLineTyped.
 */
#include "guide/NewTaskDialog.h"

#include "config/TaskcfgInfo.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "guide/model/TaskListModel.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/base/ResourcePath.h"

#include <string>

namespace {
constexpr const char* kAdviserBust = "logo/player/MilitaryAdviserBust.png";
constexpr int kOpenSound = 24;
} // namespace

NewTaskDialog* NewTaskDialog::create(engine::Object* target, engine::SEL_CallFuncO selector, int step,
                                     int firstLine) {
    engine::Layer* layer = global()->getDialogLayer();
    if (!layer) return nullptr;
    // The old dialogue goes before the new one is built, so the tag is free for it; if the build
    // then fails, the layer is left without a dialogue.
    replaceOn(layer, kDialogTag);
    cityPort().removeAllButtomMenuItem();
    NewTaskDialog* dialog =
        engine::create<NewTaskDialog>(&NewTaskDialog::initView, target, selector, step, firstLine);
    if (!dialog) return nullptr;
    layer->addChild(dialog, 0, kDialogTag);
    return dialog;
}

std::string NewTaskDialog::portraitFile(int step, int firstLine) {
    // Step 5 with a first line of 0 or below still gets the adviser, so the branches below see
    // only 1 and up.
    if (step != kConversationStep || firstLine <= 0) return ResourcePath::getResourcePath(kAdviserBust);
    if (firstLine == 1) {
        const int camp = player()->getUserCamp();
        return Singleton<PathManager>::instance()->getGeneralTalkLogo(camp == 1 ? 9 : camp == 2 ? 4 : 15);
    }
    const std::string half = "logo/player/playerHalf_" + std::to_string(player()->getHeadID()) + ".png";
    return ResourcePath::getResourcePath(half.c_str());
}

// Null stands for missing rows, an index outside them or an object of another type; the callers
// turn it into empty text.
TaskcfgInfo* NewTaskDialog::rowAt(engine::Array* rows, int index) const {
    if (!rows || index < 0 || static_cast<unsigned int>(index) >= rows->count()) return nullptr;
    return dynamic_cast<TaskcfgInfo*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

bool NewTaskDialog::initView(engine::Object* target, engine::SEL_CallFuncO selector, int step,
                             int firstLine) {
    if (!initDialogue() || !buildAdviserLayout("NewTaskDialog")) return false;
    m_end = engine::CallFuncO(target, selector);
    m_step = step;
    m_firstLine = firstLine;
    showPicture(m_pPortrait, portraitFile(step, firstLine));
    m_pCurrent = rowAt(Singleton<TaskListModel>::instance()->getNewIndexDlgById(step), firstLine);
    if (m_pTitle) m_pTitle->setString(m_pCurrent ? m_pCurrent->getdlgName().c_str() : "");
    setLine(m_pCurrent ? m_pCurrent->getDlgStr() : std::string());
    hideAdviserNodes();
    Singleton<MusicController>::instance()->playEffect(kOpenSound);
    slideIn({m_pSide, m_pExtra}, {static_cast<engine::Node*>(m_pTitle), m_pPortrait});
    if (m_pTextLabel) m_pTextLabel->setVisible(true);
    return true;
}

void NewTaskDialog::registerWithTouchDispatcher() {
    GuideDialogue::registerWithTouchDispatcher();
}

bool NewTaskDialog::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!insideRoot(touch)) return true;
    stopTyping();
    engine::Array* rows = Singleton<TaskListModel>::instance()->getNewIndexDlgById(m_step);
    const int count = rows ? static_cast<int>(rows->count()) : 0;
    // True once the line stands whole: an earlier touch raised the counter above 1, or the typing
    // reached its end by itself.
    const bool done = m_lineCounter != 1 || m_finished == 1;
    // Missing or empty rows come here too: a touch then sets an empty line or, once done, ends the
    // dialogue.
    if (count <= 1) {
        if (done) {
            endWith(m_step);
            return true;
        }
        m_pCurrent = rowAt(rows, 0);
        setLine(m_pCurrent ? m_pCurrent->getDlgStr() : std::string());
        showWholeLine();
        ++m_lineCounter;
        return true;
    }
    // Outside step 5 the counter is also the index of the next row. With 3 rows the first touch
    // starts row 1, the second row 2, and the third finds 3 >= 3 and ends.
    if (m_lineCounter >= count) {
        endWith(m_step);
        return true;
    }
    if (m_step == kConversationStep) {
        if (done) {
            endWith(m_firstLine + 1);
            return true;
        }
        m_pCurrent = rowAt(rows, m_firstLine);
        setLine(m_pCurrent ? m_pCurrent->getDlgStr() : std::string());
        showWholeLine();
        ++m_lineCounter;
        return true;
    }
    m_pCurrent = rowAt(rows, m_lineCounter);
    setLine(m_pCurrent ? m_pCurrent->getDlgStr() : std::string());
    // Emptied before callback1 starts the row, so that the previous line does not stay in view.
    if (m_pTextLabel) m_pTextLabel->setString("");
    if (m_pTitle) m_pTitle->setString(m_pCurrent ? m_pCurrent->getdlgName().c_str() : "");
    callback1();
    ++m_lineCounter;
    return true;
}

void NewTaskDialog::ccTouchEnded(engine::Touch*, engine::Event*) {
    clearBottomMenus(true);
}
