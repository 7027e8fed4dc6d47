/*
 * Lets the legion's badge, notice and join mode be edited and sends the three together. init
 * builds the controls without values, so initInfo has to follow it to bring in the current ones. A
 * badge tap goes straight into m_selectedFlag, while the notice and the join mode stay in their
 * controls until clickSaveHandler reads them. An accepted reply leads through onSaveBackHandler to
 * backShowMyLegionInfoView, which closes the window and has the hub refreshed.
 */
#include "legion/LegionManagementPanel.h"

#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "legion/LegionFlag.h"
#include "legion/LegionViewIds.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/RadioButtonGroup.h"
#include "widgets/XButton.h"
#include "widgets/XListView.h"

using namespace engine;

LegionManagementPanel* LegionManagementPanel::create() {
    return engine::create<LegionManagementPanel>(&LegionManagementPanel::init);
}

// The children go first, while m_flags still holds its references to the badges; the vector lets
// go of them afterwards.
LegionManagementPanel::~LegionManagementPanel() {
    removeAllChildrenWithCleanup(true);
    m_flags.clear();
}

// Both numbers count from 1, so the 0 that the members start with is refused: badge 6 with mode 3
// passes, badge 7 or mode 4 does not.
bool LegionManagementPanel::sendable(int flagId, int allowState) {
    return flagId >= 1 && flagId <= kFlagCount && allowState >= 1 && allowState <= 3;
}

bool LegionManagementPanel::init() {
    if (!BaseView::init()) return false;
    const LabelLook title{15, 26};
    build({"LegionManagementPanel",
           "LegionManagementPanel.ccbi",
           {node(m_pTabletFrame, "1"), label(m_pFlagTitle, "2", "legionChageFlagTile", title),
            label(m_pNoticeTitle, "3", "legionChageNTile", title), node(m_pSpare, "12"),
            node(m_pNoticeArea, "13"), node(m_pModeArea, "14"), node(m_pSavePlace, "10"),
            node(m_pFlagPlace, "16")}});
    if (m_pSpare) m_pSpare->setVisible(false);
    // The leading :: is needed: the new variable hides the function of the same name from its own
    // initialiser on.
    SystemStyle* style = ::style();
    const std::string hint = text("legionmanagementshurutishi", {"25", "50"});
    // Without the layout's area the field gets a fixed size, and its position is left alone
    // further down.
    const Size fieldSize = m_pNoticeArea ? m_pNoticeArea->getContentSize() : Size(400, 80);
    m_pNoticeField = xTextField::create(hint.c_str(), fieldSize, kTextAlignmentLeft, "FZZhunYuan-M02S",
                                        static_cast<float>(style->getFontSize15()), false);
    if (m_pNoticeField) {
        m_pNoticeField->setMaxChar(kNoticeUnits);
        if (m_pNoticeArea) m_pNoticeField->setPosition(m_pNoticeArea->getPosition());
        addChild(m_pNoticeField);
        m_pNoticeField->setInputMode(2);
    }
    m_pFlagList = XListView::create(0);
    if (m_pFlagList) {
        // As a child of the frame the list is placed in the frame's own coordinates, hence the
        // fixed offset; otherwise it sits in the panel itself, at the layout's marker.
        if (style->getTagPlatform() == 1 && m_pTabletFrame) {
            m_pFlagList->setPosition(Point(34, 12));
            m_pTabletFrame->addChild(m_pFlagList);
        } else {
            if (m_pFlagPlace) m_pFlagList->setPosition(m_pFlagPlace->getPosition());
            addChild(m_pFlagList);
        }
        LegionFlag::addBadges(m_pFlagList, kFlagCount, m_flags);
        m_pFlagList->setViewCellNum(5);
        m_pFlagList->setPadding(0);
        m_pFlagList->setSelectedCallback(this, callfunc_selector(LegionManagementPanel::clickCb));
        // Scrolling leads to updataCell, which marks the chosen badge again without changing the
        // choice.
        m_pFlagList->setScrollUpdateCallBack(this, callfuncO_selector(LegionManagementPanel::updataCell));
    }
    m_pSaveBtn = XButton::create(text("legionSaveChage"), this,
                                 callfunc_selector(LegionManagementPanel::clickSaveHandler), 0, 50, 49, 1, 0);
    if (m_pSaveBtn) {
        if (m_pSavePlace) m_pSaveBtn->setPosition(m_pSavePlace->getPosition());
        addChild(m_pSaveBtn);
    }
    initRadiobuttonGroup();
    return true;
}

void LegionManagementPanel::initRadiobuttonGroup() {
    Array* texts = Array::create();
    // The order of the keys ties each label to its join mode, since the group's index goes out
    // unchanged as AllowState.
    for (const char* key : {"legionXYSH", "legionZDJR", "legionZDJJ"})
        texts->addObject(String::create(text(key)));
    const Size size = m_pModeArea ? m_pModeArea->getContentSize() : Size(480, 50);
    m_pModeGroup = RadioButtonGroup::create(texts, 3, size, 2, kRadioHorizontal);
    // Without a group, clickSaveHandler keeps the mode that initInfo stored.
    if (!m_pModeGroup) return;
    if (m_pModeArea) m_pModeGroup->setPosition(m_pModeArea->getPosition());
    addChild(m_pModeGroup);
}

// Takes the values as they come, with no range test: that waits for sendable at the save. A null
// notice becomes an empty one.
void LegionManagementPanel::initInfo(int flagId, int allowState, const char* notice) {
    m_selectedFlag = flagId;
    m_allowState = allowState;
    m_notice = notice ? notice : "";
    setSelectFlag(flagId);
    // Put in by the program: not held to the typing limit.
    if (m_pNoticeField) m_pNoticeField->setContentText(m_notice.c_str());
    if (m_pModeGroup) m_pModeGroup->selecteRadioButton(allowState);
}

// Badge ids count from 1 and the entries of m_flags from 0, so badge 3 marks entry 2.
void LegionManagementPanel::setSelectFlag(int flagId) {
    m_selectedFlag = flagId;
    LegionFlag::selectOnly(m_flags, flagId - 1);
}

void LegionManagementPanel::clickCb() {
    if (m_pFlagList) setSelectFlag(m_pFlagList->getCurPageIndex() + 1);
}

void LegionManagementPanel::updataCell(Object*) {
    setSelectFlag(m_selectedFlag);
}

void LegionManagementPanel::scrollCb() {
    if (m_pFlagList) setSelectFlag(m_pFlagList->getCurPageIndex() + 2);
}

// The badge is already in m_selectedFlag; the mode and the notice are read from their controls
// here, before the range test, so the members hold the edited values even when nothing is sent.
void LegionManagementPanel::clickSaveHandler() {
    if (m_pModeGroup) m_allowState = m_pModeGroup->getSelectedIndex();
    const char* typed = m_pNoticeField ? m_pNoticeField->getContentText() : nullptr;
    m_notice = typed ? typed : "";
    if (!sendable(m_selectedFlag, m_allowState)) {
        engine::logWarn("LegionManagementPanel: a badge or join mode out of range is not sent");
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_selectedFlag), "LogoId");
    params->setObject(String::create(m_notice), "ClubNotice");
    params->setObject(Integer::create(m_allowState), "AllowState");
    // A refusal shows nothing: what the server kept shows in the hub's refresh.
    request(kSaveType, params, callfuncO_selector(LegionManagementPanel::onSaveBackHandler),
            {.textButton = m_pSaveBtn, .quiet = true});
}

void LegionManagementPanel::onSaveBackHandler(Object*) {
    backShowMyLegionInfoView();
}

void LegionManagementPanel::backShowMyLegionInfoView() {
    // Closing may drop the last other reference to the panel, so this one keeps it alive until the
    // method returns.
    RefPtr<LegionManagementPanel> hold(this);
    panels()->close(ViewIds::kLegionManagement);
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_OVERALLREFRESH", nullptr);
}
