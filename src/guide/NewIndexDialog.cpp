/*
 * Builds one line of the guide conversation from a layout, types it out and reports to the opener
 * when the player dismisses it. The line index picks text, speaker and arrangement from a fixed
 * table while the view is set up. After that m_state steers the touches: it is 1 while the line
 * types and 2 once the whole line stands. Both ways to 2, the typing running out or a touch
 * cutting it short, show the same prompt. The next touch inside the box calls the opener back and
 * takes the dialogue off its parent.
 */
#include "guide/NewIndexDialog.h"

#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"

namespace {
struct Line {
    const char* key;
    int speaker; // general type, 0 the player
};
// The position in this table is the line index used everywhere else, so a new row must go in
// together with a higher kLineCount; a row left out would be filled with a null key.
constexpr Line kLines[NewIndexDialog::kLineCount] = {
    {"NewNpc_102", 138}, {"NewNpc_105", 1010}, {"NewNpc_01", 0},      {"NewNpc_1", 1010}, {"NewNpc_18", 138},
    {"NewNpc_7", 138},   {"NewNpc_02", 0},     {"NewNpc_1022", 1010}, {"NewNpc_1023", 0},
};
} // namespace

NewIndexDialog* NewIndexDialog::create(engine::Object* target, engine::SEL_CallFuncO selector, int lineIndex,
                                       const std::string& playerName) {
    return engine::create<NewIndexDialog>(&NewIndexDialog::initView, target, selector, lineIndex, playerName);
}

// Indexes below 0 give -1 as well, so callers can tell "no speaker" from 0, the player.
int NewIndexDialog::speakerOf(int lineIndex) {
    return lineIndex >= 0 && lineIndex < kLineCount ? kLines[lineIndex].speaker : -1;
}

bool NewIndexDialog::initView(engine::Object* target, engine::SEL_CallFuncO selector, int lineIndex,
                              const std::string& playerName) {
    if (!initDialogue()) return false;
    m_end = engine::CallFuncO(target, selector);
    m_lineIndex = lineIndex;
    m_pLines = engine::Array::create();
    LanguageManager* texts = ::texts();
    // Texts are stored in table order, so objectAtIndex with the line index finds the right one.
    for (const Line& line : kLines)
        m_pLines->addObject(
            engine::String::create(texts->getNewNpcLanguageByKey(line.key, nullptr, nullptr)));
    m_pRoot = buildLayout(
        this, {"NewIndexDialog",
               "NewIndexDlg.ccbi",
               {node(m_pSide, "0"), node(m_pTextBox, "1"), label(m_pTitle, "1/1", nullptr, {20, 32}),
                label(m_pTextLabel, "1/2", nullptr, {20, 26}),
                label(m_pContinueLabel, "1/4", "clickContinue", {20, 41}), node(m_pContinueMarker, "1/8"),
                node(m_pSecondSide, "2"), node(m_pPortraitOther, "5"), node(m_pPortraitFirst, "6"),
                node(m_pBackground, "7")}});
    if (!m_pRoot) return false;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    if (m_pBackground) {
        m_pBackground->setVisible(false);
        m_pBackground->setContentSize(win);
    }
    setMarkerFrame(m_pContinueMarker);
    // Moves a node sideways and skips one the layout did not supply.
    auto shift = [](engine::Node* n, float dx) {
        if (n) n->setPosition(engine::Point(n->getPosition().x + dx, n->getPosition().y));
    };
    // m_pPortrait must be chosen before the speaker is handled, as the picture goes into it.
    if (lineIndex == 1) {
        m_pPortrait = m_pPortraitFirst;
        shift(m_pTextBox, -180);
        shift(m_pSecondSide, -100);
    } else {
        m_pPortrait = m_pPortraitOther;
        shift(m_pSecondSide, 80);
    }
    const int speaker = speakerOf(lineIndex);
    // Head 3 gives "logo/player/playerHalf_3.png". An index outside the table has speaker -1 and
    // takes neither branch.
    if (speaker == 0) {
        if (m_pTitle) m_pTitle->setString(playerName.c_str());
        const std::string half = "logo/player/playerHalf_" + std::to_string(player()->getHeadID()) + ".png";
        showPicture(m_pPortrait, ResourcePath::getResourcePath(half.c_str()));
    } else if (speaker > 0) {
        if (m_pTitle) m_pTitle->setString(texts->getGeneralNameByType(speaker).c_str());
        showPicture(m_pPortrait, Singleton<PathManager>::instance()->getGeneralTalkLogo(speaker));
    }
    m_pRoot->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pRoot->ignoreAnchorPointForPosition(false);
    m_pRoot->setPosition(engine::Point(win.width / 2, win.height / 2));
    setContentSize(m_pRoot->getContentSize());
    // Both portraits are hidden, but slideIn below gets just the chosen one. The continue label
    // waits for showPrompt.
    for (engine::Node* n :
         {static_cast<engine::Node*>(m_pPortraitOther), static_cast<engine::Node*>(m_pPortraitFirst), m_pSide,
          m_pSecondSide, static_cast<engine::Node*>(m_pTitle), static_cast<engine::Node*>(m_pTextLabel),
          static_cast<engine::Node*>(m_pContinueLabel)})
        if (n) n->setVisible(false);
    if (m_pTextLabel) m_pTextLabel->setString("");
    auto* text =
        lineIndex >= 0 && lineIndex < kLineCount
            ? dynamic_cast<engine::String*>(m_pLines->objectAtIndex(static_cast<unsigned int>(lineIndex)))
            : nullptr;
    // An index outside the table types an empty text instead of reading past the list.
    setLine(text ? text->getCString() : "");
    if (m_pTextLabel) m_pTextLabel->setVisible(true);
    slideIn({m_pSide, m_pSecondSide}, {m_pTitle, m_pPortrait});
    return true;
}

void NewIndexDialog::showPrompt() {
    if (m_pContinueMarker) m_pContinueMarker->setVisible(true);
    if (m_pContinueLabel) {
        m_pContinueLabel->setVisible(true);
        m_pContinueLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pContinueLabel->ignoreAnchorPointForPosition(false);
    }
    runContinuePrompt(m_pContinueLabel);
    runContinuePrompt(m_pContinueMarker);
}

void NewIndexDialog::onLineTyped() {
    m_state = 2;
    showPrompt();
}

void NewIndexDialog::removedlg(float) {
    // The callback may drop the last other reference to this dialogue; the hold keeps it alive
    // until detach has run.
    engine::RefPtr<NewIndexDialog> hold(this);
    engine::CallFuncO callback = m_end;
    // The stored callback is emptied before the copy is invoked, so a removedlg called from inside
    // it cannot report the same end twice.
    m_end = engine::CallFuncO();
    callback.invoke(engine::Integer::create(m_lineIndex));
    detach();
}

void NewIndexDialog::registerWithTouchDispatcher() {
    GuideDialogue::registerWithTouchDispatcher();
}

bool NewIndexDialog::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!insideRoot(touch)) return true;
    if (m_state != 1) {
        removedlg(0);
        return true;
    }
    // Leaves the dialogue as onLineTyped would, so the touch that completes the line does not also
    // close it; that takes a second one.
    showWholeLine();
    m_state = 2;
    showPrompt();
    return true;
}
