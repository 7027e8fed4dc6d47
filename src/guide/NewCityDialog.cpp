/*
 * Shows an adviser dialogue on the guide layer and carries it from typing to its end. create
 * clears the tag and builds the dialogue through initView, whose last step, refreshAction, picks
 * the text and starts the slide. m_state begins at 1 and leaves it when the line is whole, which
 * decides whether a touch completes the line or ends the dialogue.
 */
#include "guide/NewCityDialog.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "resources/LanguageManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"

#include <string>

namespace {
constexpr const char* kAdviserLogo = "logo/player/militarylogo.png";
constexpr int kGeneralText = 6;
} // namespace

NewCityDialog* NewCityDialog::create(engine::Object* target, engine::SEL_CallFuncO onClose, int dialogIndex,
                                     int level, int generalType) {
    engine::Layer* guide = global()->getGuideLayer();
    if (!guide) return nullptr;
    // The old dialogue's end callback runs inside this call, before the new one is built, and the
    // old dialogue is gone even if building the new one then fails.
    replaceOn(guide, kTag);
    NewCityDialog* dialog = engine::create<NewCityDialog>(&NewCityDialog::initView, target, onClose,
                                                          dialogIndex, level, generalType);
    if (!dialog) return nullptr;
    // Without a z-order: a spotlight added after it stands above it.
    guide->addChild(dialog, 0, kTag);
    return dialog;
}

bool NewCityDialog::initView(engine::Object* target, engine::SEL_CallFuncO onClose, int dialogIndex,
                             int level, int generalType) {
    if (!initDialogue()) return false;
    m_end = engine::CallFuncO(target, onClose);
    m_dialogIndex = dialogIndex;
    m_level = level;
    m_generalType = generalType;
    m_pRoot = buildLayout(
        this, {"NewCityDialog",
               "NewIndexDlg.ccbi",
               {node(m_pSide, "0"), node(m_pTextBox, "1"), label(m_pTitle, "1/1", "armyadviser", {20, 32}),
                label(m_pTextLabel, "1/2", nullptr, {20, 26}),
                label(m_pContinueLabel, "1/4", "clickContinue", {20, 41}), node(m_pContinueMarker, "1/8"),
                node(m_pPortrait, "3"), node(m_pBackground, "7")}});
    if (!m_pRoot) return false;
    spanWindow();
    setMarkerFrame(m_pContinueMarker);
    showPicture(m_pPortrait, ResourcePath::getResourcePath(kAdviserLogo));
    for (engine::Node* n :
         {static_cast<engine::Node*>(m_pPortrait), m_pSide, static_cast<engine::Node*>(m_pTitle),
          static_cast<engine::Node*>(m_pTextLabel), static_cast<engine::Node*>(m_pContinueLabel)})
        if (n) n->setVisible(false);
    if (m_pTextLabel) m_pTextLabel->setString("");
    refreshAction();
    return true;
}

void NewCityDialog::refreshAction() {
    LanguageManager* texts = ::texts();
    std::string line;
    // From general type 1 on the dialogue index no longer chooses the text, but it is still what
    // the end reports and what decides whether the closing touch passes on.
    if (m_generalType < 1) {
        line = texts->getNewcityLanguageByKey(m_dialogIndex);
    } else {
        const std::string name = texts->getGeneralNameByType(m_generalType);
        line = texts->getNewcityTwoSpellLanguage(name, name, "Newcity" + std::to_string(kGeneralText));
    }
    setLine(line);
    if (m_pTextLabel) m_pTextLabel->setVisible(true);
    slideIn({m_pSide}, {m_pTitle, m_pPortrait});
}

int NewCityDialog::getValue(int index) const {
    switch (index) {
    case 0:
        return m_dialogIndex;
    case 1:
        return m_level;
    case 2:
        return m_generalType;
    default:
        return 0;
    }
}

bool NewCityDialog::isPromptShown() const {
    return m_pContinueLabel && m_pContinueLabel->isVisible();
}

void NewCityDialog::showPrompt() {
    if (m_pContinueLabel) m_pContinueLabel->setVisible(true);
    if (m_pContinueMarker) m_pContinueMarker->setVisible(true);
    runContinuePrompt(m_pContinueLabel);
    runContinuePrompt(m_pContinueMarker);
}

void NewCityDialog::onLineTyped() {
    ++m_state;
    showPrompt();
}

void NewCityDialog::registerWithTouchDispatcher() {
    GuideDialogue::registerWithTouchDispatcher();
}

bool NewCityDialog::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!insideRoot(touch)) return true;
    if (m_state == 1) {
        // showWholeLine bypasses onLineTyped, so the prompt and the state that hook would have set
        // are set here.
        showWholeLine();
        showPrompt();
        m_state = 2;
        return true;
    }
    // Index 6 makes this return true and claims the touch, 7 returns false and lets it pass on.
    // stopTyping below still uses the dialogue after it has left the layer, which relies on the
    // dispatcher holding it during the touch.
    const int index = m_dialogIndex;
    removedlgbyLevelAndDlgindex(m_level, m_dialogIndex);
    stopTyping();
    return index < kPassingIndex;
}

void NewCityDialog::removedlgbyLevelAndDlgindex(int level, int index) {
    if (level != m_level) return;
    if (index == m_dialogIndex) {
        stopAllActions();
        endWith(m_dialogIndex);
        return;
    }
    // The dialogue of the other index takes this one's place and its end callback.
    engine::RefPtr<NewCityDialog> hold(this);
    // create ends this dialogue through replaceOn, so the callback is moved out beforehand;
    // otherwise the swap would be reported as an end. The successor is built with a null target
    // and then given the saved callback, and its general type of 0 makes it take its text from the
    // index.
    engine::CallFuncO end = m_end;
    m_end = engine::CallFuncO();
    if (NewCityDialog* next = create(nullptr, nullptr, index, level, 0)) next->m_end = end;
}

void NewCityDialog::removedlg() {
    // Removal comes last because it may release this dialogue. It goes past endWith, so the end
    // callback is not called.
    stopTyping();
    removeThisDlalog();
}

void NewCityDialog::removeThisDlalog() {
    engine::Layer* guide = global()->getGuideLayer();
    if (guide && guide->getChildByTag(kTag)) guide->removeChildByTag(kTag, true);
}
