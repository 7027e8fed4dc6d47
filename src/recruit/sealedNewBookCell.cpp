/*
 * Shows one book slot as a table row and reports presses of its choice button. The panel calls
 * setAddBtnSelect and setBookInfo whenever the row is shown, which also refits a reused row to
 * another slot. After a training, setAddMOveExpFinsh stores a callback and setKWProgressBarMove
 * starts the bar; updataIsFinshAn then polls the bar and invokes that callback once it has
 * stopped.
 */
#include "recruit/sealedNewBookCell.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "recruit/SealedBookDetail.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"

#include <cstdio>

using namespace engine;

namespace {
constexpr int kBarStyle = 30;

std::string ratio(int experience, int needed) {
    char text[32];
    // Two 32-bit numbers take at most 11 characters each, so with the slash and the terminator 24
    // bytes are enough.
    std::snprintf(text, sizeof text, "%d/%d", experience, needed);
    return text;
}
} // namespace

sealedNewBookCell* sealedNewBookCell::create() {
    return engine::create<sealedNewBookCell>(&sealedNewBookCell::initView);
}

bool sealedNewBookCell::initView() {
    if (!CellView::init()) return false;
    // The badges' sheet.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("sealedBook.plist"));
    build({"sealedNewBookCell",
           "sealedNewBookCell.ccbi",
           {node(m_pBadge, "1"), label(m_pLevel, "2", nullptr, {16, 1002}), node(m_pIcon, "3"),
            node(m_pIconFrame, "4"), node(m_pBarPlace, "5"), label(m_pName, "6", nullptr, {16, 1005}),
            node(m_pButtonHolder, "7")}});
    m_pChoice = XButton::create(text("selectlib"), this,
                                callfunc_selector(sealedNewBookCell::selectSealedBook), 1, 50, 37, 2, 0);
    if (m_pChoice) {
        m_pChoice->setButtonPriority(global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) +
                                     kButtonPriorityOffset);
        if (m_pButtonHolder) m_pButtonHolder->addChild(m_pChoice);
    }
    // The layout's placeholder gives the bar its width and position; without it the width is 0.
    const float width = m_pBarPlace ? m_pBarPlace->getContentSize().width : 0;
    // No label key: the bar's label is written by setLabelAndProgress.
    m_pBar = KWProgressBar::create(10, 60, width, kBarStyle, nullptr);
    if (m_pBar) {
        if (m_pBarPlace) m_pBar->setPosition(m_pBarPlace->getPosition());
        // Hidden until setBookInfo finds a book for the slot.
        m_pBar->setVisible(false);
        addChild(m_pBar);
    }
    return true;
}

void sealedNewBookCell::setAddBtnSelect(Object* target, SEL_CallFuncO action, int slot) {
    m_choice = CallFuncO(target, action);
    m_slot = slot;
}

void sealedNewBookCell::setAddMOveExpFinsh(Object* target, SEL_CallFunc action) {
    m_finish = CallFunc(target, action);
}

void sealedNewBookCell::setBookInfo(Dictionary* book, Dictionary* bookSkills, int slot) {
    // Id 0 marks a row without a book. The badge is still set for it and the choice button stays
    // usable, so a book can be chosen for an empty slot; name, level, icon and bar are hidden.
    m_bookId = book ? ReplyNumber::intOf(book, "BookSkillId") : 0;
    if (m_pBadge) showFrame(m_pBadge, slot == 1 ? "BookLeadLogo.png" : "BookSedeputyLogo.png");
    const bool shown = m_bookId >= 1;
    for (Node* n : {static_cast<Node*>(m_pName), static_cast<Node*>(m_pLevel), static_cast<Node*>(m_pIcon),
                    static_cast<Node*>(m_pBar)})
        if (n) n->setVisible(shown);
    if (!shown) return;
    const int kind = ReplyNumber::intOf(book, "SkillType");
    const int level = ReplyNumber::intOf(book, "CurLv");
    if (m_pName) m_pName->setString(texts()->getSealedBookNameByType(kind).c_str());
    if (m_pLevel) m_pLevel->setString(("+" + std::to_string(level)).c_str());
    if (m_pIcon) {
        m_pIcon->initWithFile(Singleton<PathManager>::instance()->getSealedBookFilePath(kind, 4));
        // Fitted after the file is loaded, because loading a new image changes the sprite's size.
        fitWidth(m_pIcon, m_pIconFrame);
    }
    const int experience = ReplyNumber::intOf(book, "ExpValue");
    const int needed = SealedBookDetail::needExp(bookSkills, kind, level);
    if (m_pBar)
        m_pBar->setLabelAndProgress(static_cast<float>(experience), static_cast<float>(needed),
                                    ratio(experience, needed).c_str());
}

void sealedNewBookCell::selectSealedBook() {
    Dictionary* choice = Dictionary::create();
    // The panel's selectSealedBook1 reads the slot under this same key, so both places must change
    // together.
    choice->setObject(Integer::create(m_slot), "selectIndexBook");
    m_choice.invoke(choice);
}

void sealedNewBookCell::setKWProgressBarMove(int experience, int needed, int levelsGained, int level, bool) {
    // The label and level jump to their final values at once; only the bar travels, through
    // levelsGained levels.
    if (m_pBar) m_pBar->setLabel(ratio(experience, needed).c_str());
    if (m_pLevel) m_pLevel->setString(("+" + std::to_string(level)).c_str());
    if (m_pBar)
        m_pBar->updataProgressMoveValue(static_cast<float>(experience), static_cast<float>(needed),
                                        levelsGained);
    m_bAnimating = true;
    // Removing an earlier poll first keeps a repeated call from leaving two running, and starts
    // the interval afresh.
    unschedule(schedule_selector(sealedNewBookCell::updataIsFinshAn));
    schedule(schedule_selector(sealedNewBookCell::updataIsFinshAn), kCheckStep);
}

void sealedNewBookCell::updataIsFinshAn(float) {
    // A missing bar counts as finished, so the callback still comes and the panel does not stay
    // locked.
    if (m_pBar && !m_pBar->getiSProgressMoveFinsh()) return;
    // Stopped before the callback runs, so it fires once per movement and may itself start a new
    // one.
    unschedule(schedule_selector(sealedNewBookCell::updataIsFinshAn));
    m_bAnimating = false;
    m_finish.invoke();
}
