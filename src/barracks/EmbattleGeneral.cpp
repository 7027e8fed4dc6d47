/*
 * Fills one card of the formation list from a general's record and config row. Building binds the
 * layout's nodes and remembers the size and place that later refreshes start from; a reuse then
 * runs refreshAlldata, which redraws looks, numbers, button and selection. Lighter updates touch
 * just the selection or the soldier count, using the capacity kept from the last full draw. The
 * button hands over to EmbattleView, which opens the soldier assignment.
 */
#include "barracks/EmbattleGeneral.h"

#include "barracks/BarracksController.h"
#include "barracks/EmbattleView.h"
#include "barracks/GeneralBar.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/Global.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "generals/model/GeneralListModel.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
// Frames are set below by name alone, so both sheets must be in the shared cache before a sprite
// looks one up.
void loadSheets() {
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    PathManager* paths = Singleton<PathManager>::instance();
    cache->addSpriteFramesWithFile(paths->getPListFilePath("icon.plist"));
    cache->addSpriteFramesWithFile(paths->getPListFilePath("component.plist"));
}
} // namespace

EmbattleGeneral* EmbattleGeneral::create(int row, int generalType, int openingValue) {
    return engine::create<EmbattleGeneral>(&EmbattleGeneral::initView, row, generalType, openingValue);
}

// Leaves the level, the name's text and the advancement icon to refreshAlldata, which the list
// calls right after it gets the card.
bool EmbattleGeneral::initView(int row, int generalType, int openingValue) {
    if (!Layer::init()) return false;
    m_row = row;
    m_generalType = generalType;
    m_openingValue = openingValue;
    loadSheets();
    m_pRoot = buildLayout(
        this,
        {"EmbattleGeneral",
         "embattleGeneral.ccbi",
         {node(m_pNormalbg, "0"), node(m_pLightbg, "1"), node(m_pPortrait, "2"), node(m_pSort, "3"),
          label(m_pLevel, "4", nullptr, {16, 41}), label(m_pName, "6", nullptr, {16, 28}), node(m_pStar, "7"),
          node(m_pAdjustNode, "8"), node(m_pLogoNode, "9"), node(m_pAssistIcon, "10"), node(m_pAdvance, "11"),
          label(m_pCapacity, "13", nullptr, {16, 28}), node(m_pQuality, "14")}});
    // Without its layout the card still counts as created, just empty. Nodes may then be null,
    // which is why the other methods test a node before using it.
    if (!m_pRoot) return true;
    m_pRoot->setTag(kRootTag);
    // The layout's own frame size and name place are taken before showLooks and refreshAlldata
    // change them; a later reading would give the changed values.
    if (m_pQuality) m_qualitySize = m_pQuality->getPreferredSize();
    if (m_pName) m_namePosition = m_pName->getPosition();
    showLooks(generalType);
    GeneralModel* record = Singleton<GeneralListModel>::instance()->getGeneralInfoByGeneralType(generalType);
    m_capacity = EmbattleView::capacityOf(record);
    refreshLeader(record ? record->getTakeNum() : 0, m_capacity);
    if (m_pAssistIcon) {
        const bool assisting = record && record->getGeneralState() == GeneralModel::kStateAssist;
        if (assisting) m_pAssistIcon->initWithSpriteFrameName("icon_assist.png");
        m_pAssistIcon->setVisible(assisting);
    }
    makeButton(record ? record->getTakeType() : 0);
    return true;
}

// Needs a button place and an icon for the type's sort; otherwise no button is made and the card
// works without one. m_buttonFrame is set last, once the button stands.
void EmbattleGeneral::makeButton(int soldierType) {
    const std::string frame = GeneralBar::iconFrameForSort(GeneralBar::sortOfSoldierType(soldierType));
    if (frame.empty() || !m_pAdjustNode || !m_pRoot) return;
    m_pButton =
        XCustomButton::create(this, callfuncO_selector(EmbattleGeneral::gotoGeneralMess), frame, frame, frame,
                              "icon.plist", global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel));
    if (!m_pButton) return;
    m_pButton->setPosition(m_pAdjustNode->getPosition());
    m_pRoot->addChild(m_pButton);
    m_buttonFrame = frame;
}

void EmbattleGeneral::rebuildButton(int soldierType) {
    // The button is the card's general's: made for a type of a sort, gone for one without.
    if (!m_pButton) {
        makeButton(soldierType);
        return;
    }
    if (!GeneralBar::iconFrameForSort(GeneralBar::sortOfSoldierType(soldierType)).empty()) {
        changeSoldierTypeBtn(soldierType);
        return;
    }
    // The member is cleared together with the button, since showSelect and changeSoldierTypeBtn go
    // by the pointer.
    m_pButton->removeFromParentAndCleanup(true);
    m_pButton = nullptr;
    m_buttonFrame.clear();
}

void EmbattleGeneral::showLooks(int generalType) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    const int quality = row ? row->getQuality() : 0;
    if (m_pSort) {
        m_sortFrame = row && row->getGeneralSort() == 1 ? "generalsort.png" : "generalsort1.png";
        m_pSort->initWithSpriteFrameName(m_sortFrame);
    }
    if (m_pName) {
        SystemStyle* style = ::style();
        style->setColor(m_pName, style->getQualityDefColor(quality));
    }
    // New sprite data may bring its own size, so the layout's size is put back whenever the change
    // succeeds.
    if (m_pQuality && m_pQuality->initWithSpriteFrameName(PathManager::getPropQualityUnselected(quality),
                                                          m_pQuality->getCapInsets()))
        m_pQuality->setPreferredSize(m_qualitySize);
    if (m_pStar) {
        m_starFrame = "star_" + std::to_string(quality) + ".png";
        m_pStar->initWithSpriteFrameName(m_starFrame);
    }
    if (m_pPortrait) {
        const std::string file = Singleton<PathManager>::instance()->getGeneralLogoFile(generalType, false);
        // The portrait is scaled to the width of the logo node: a picture 160 wide in a place 80
        // wide gets 0.5. The width test keeps a picture of no width from being a divisor.
        if (!file.empty() && m_pPortrait->initWithFile(file) && m_pLogoNode &&
            m_pPortrait->getContentSize().width > 0)
            m_pPortrait->setScale(m_pLogoNode->getContentSize().width / m_pPortrait->getContentSize().width);
    }
}

void EmbattleGeneral::refreshAlldata(GeneralModel* general) {
    if (!general) return;
    loadSheets();
    m_generalType = general->getGeneralType();
    if (m_pName) m_pName->setString(texts()->getGeneralNameByType(m_generalType).c_str());
    if (m_pLevel) m_pLevel->setString(std::to_string(general->getGeneralLevel()).c_str());
    const int advance = general->getAdvanceNum();
    if (m_pAdvance) {
        m_pAdvance->setVisible(advance >= 1);
        if (advance >= 1)
            m_pAdvance->initWithSpriteFrameName(Singleton<PathManager>::instance()->getAdvanceIcon(advance));
    }
    // Without an advancement icon the name moves into its place: with the icon node at (100, 50)
    // it goes to (82, 37). From advancement 1 on it returns to the layout's place.
    if (m_pName)
        m_pName->setPosition(advance >= 1 || !m_pAdvance
                                 ? m_namePosition
                                 : Point(m_pAdvance->getPositionX() - 18, m_pAdvance->getPositionY() - 13));
    // A reused card shows this general's star, sort frame and button, not those it was built for.
    showLooks(m_generalType);
    m_capacity = EmbattleView::capacityOf(general);
    refreshLeader(general->getTakeNum(), m_capacity);
    rebuildButton(general->getTakeType());
    const int state = general->getGeneralState();
    if (m_pAssistIcon) {
        if (state == GeneralModel::kStateAssist) m_pAssistIcon->initWithSpriteFrameName("icon_assist.png");
        m_pAssistIcon->setVisible(state == GeneralModel::kStateAssist);
    }
    // Comes after rebuildButton, so that a button made just now is also shown or hidden by the
    // state.
    showSelect(state == GeneralModel::kStateFormation);
    if (m_pQuality) m_pQuality->setVisible(true);
    if (m_pName) m_pName->setVisible(true);
}

void EmbattleGeneral::showSelect(bool on) {
    if (m_pLightbg) m_pLightbg->setVisible(on);
    if (m_pButton) {
        m_pButton->setVisible(on);
        m_pButton->setEnabled(on);
    }
}

void EmbattleGeneral::updateflagIsTrue(bool inFormation) {
    loadSheets();
    showSelect(inFormation);
    // The record is not read here; the kept capacity stays and the count is drawn as 0, for
    // example 0 against 300.
    if (!inFormation) refreshLeader(0, m_capacity);
}

void EmbattleGeneral::refreshLeader(int taken, int capacity) {
    if (m_pCapacity)
        m_pCapacity->setString(
            panelText("curMax", {std::to_string(taken), std::to_string(capacity)}).c_str());
}

// Swaps the icon and no more: a type whose sort has no icon leaves the old one standing, whereas
// rebuildButton would remove the button.
void EmbattleGeneral::changeSoldierTypeBtn(int soldierType) {
    if (!m_pButton) return;
    const std::string frame = GeneralBar::iconFrameForSort(GeneralBar::sortOfSoldierType(soldierType));
    if (frame.empty()) return;
    m_pButton->changeButtonBg(frame, frame, frame, "icon.plist");
    m_buttonFrame = frame;
}

// With one soldier type or none there is nothing to choose, so the tap does nothing. Opening the
// assignment panel can destroy the window and this card with it, so nothing may follow the call.
void EmbattleGeneral::gotoGeneralMess(Object*) {
    Array* types = Singleton<BarracksController>::instance()->getSoldierLevelDic();
    if (!types || types->count() <= 1) return;
    if (auto* view = dynamic_cast<EmbattleView*>(EmbattleView::openPanel()))
        view->updateBarCell(1, m_generalType);
}
