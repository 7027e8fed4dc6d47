/*
 * Builds one general's bar from its layout, then refills it as assignments change. initView loads
 * the icon frames, binds the layout's nodes, adds the fill bar and sets the figure. updataCell may
 * then be called repeatedly and changes only the fill, the soldier icon and the stored numbers.
 * Parts the layout does not supply stay null and are skipped, so the getters keep reporting the
 * state even when nothing can be drawn.
 */
#include "barracks/GeneralBar.h"

#include "barracks/BarracksController.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/SoldierBaseCfg.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/GeneralFigurePort.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <cstdio>

using namespace engine;

GeneralBar* GeneralBar::create(int index, int generalType) {
    return engine::create<GeneralBar>(&GeneralBar::initView, index, generalType);
}

// Clears the pointers without releasing anything, because the fill bar was handed to the node tree
// by addChild.
GeneralBar::~GeneralBar() {
    m_pBloodprogress = nullptr;
    m_pBloodContainer = nullptr;
}

bool GeneralBar::initView(int index, int generalType) {
    if (!Layer::init()) return false;
    m_index = index;
    m_generalType = generalType;
    // Without its layout the bar's own frame is the dragged area.
    setContentSize(Size(90, 60));
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    m_pRoot = buildLayout(
        this, {"GeneralBar",
               "generalandbar.ccbi",
               {node(m_pFigure, "1"), node(m_pWeaponSprite, "2"), node(m_pProgressBg, "3"),
                node(m_pBloodContainer, "4"),
                label(m_pWhichLabel, "5", nullptr, {LabelLook::kLabelDefaultSize, 28}), node(m_pHit, "6")}});
    // The name is written but kept hidden; getwhichLabel gives access to the label for showing it.
    if (m_pWhichLabel) {
        m_pWhichLabel->setString(texts()->getGeneralNameByType(generalType).c_str());
        m_pWhichLabel->setVisible(false);
    }
    // The fill bar exists only if both its container and its sprite frame were found. Otherwise
    // m_pBloodprogress stays null and updataCell just stores the percentage.
    if (m_pBloodContainer) {
        if (Sprite* fill = Sprite::createWithSpriteFrameName("speedProgress.png")) {
            m_pBloodprogress = ProgressTimer::create(fill);
            if (m_pBloodprogress) {
                m_pBloodprogress->setType(kProgressTimerTypeBar);
                // Puts the lower left corner of the bar on the container's origin.
                m_pBloodprogress->ignoreAnchorPointForPosition(true);
                m_pBloodprogress->setAnchorPoint(Point(0, 0));
                m_pBloodprogress->setPosition(Point(0, 0));
                // A midpoint at the left edge and a change rate of 1 across and 0 upwards make the
                // fill grow from left to right at full height.
                m_pBloodprogress->setMidpoint(Point(0, 0));
                m_pBloodprogress->setBarChangeRate(Point(1, 0));
                m_pBloodprogress->setPercentage(0);
                m_pBloodContainer->addChild(m_pBloodprogress);
            }
        }
    }
    initGeneralIcon(generalType);
    if (m_pFigure) m_pFigure->setScale(Application::getTargetPlatform() == SystemStyle::kIPad ? 1.2f : 1.3f);
    if (m_pWeaponSprite) m_pWeaponSprite->setScale(0.8f);
    return true;
}

// Casts const away because callers need a node they can change, even when the bar stands in for a
// missing hit node.
Node* GeneralBar::getHitNode() const {
    return m_pHit ? m_pHit : const_cast<GeneralBar*>(this);
}

int GeneralBar::getGeneralMirrorFace(int face) {
    return generalFigurePort().mirrorFace(face);
}

bool GeneralBar::loadGeneralResource(const std::string& modelId) {
    return generalFigurePort().loadGeneralSheet(modelId);
}

// Changes the picture and its frame name only; getGeneralType and the name label keep the type
// given to initView. Without a config row the model id is empty, the load fails and the earlier
// figure stays.
void GeneralBar::initGeneralIcon(int generalType) {
    GeneralConfig* cfg = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    const std::string model = cfg ? cfg->getModelId() : std::string();
    // The sheet has to be loaded first, since the sprite below finds its frame by name.
    if (!loadGeneralResource(model)) return;
    // A model id that passed the load has at most 32 characters, so with the suffix and any face
    // number the name fits in 64.
    char frame[64];
    std::snprintf(frame, sizeof frame, "%s_S_%d.png", model.c_str(), getGeneralMirrorFace(2));
    m_figureFrame = frame;
    if (m_pFigure) m_pFigure->initWithSpriteFrameName(m_figureFrame);
}

std::string GeneralBar::iconFrameForSort(int sort) {
    switch (sort) {
    case 1:
        return "icon_infantry.png";
    case 2:
        return "icon_Archer.png";
    case 3:
        return "icon_cavarly.png";
    case 4:
        return "icon_Instrument.png";
    default:
        return std::string();
    }
}

int GeneralBar::sortOfSoldierType(int soldierType) {
    SoldierBaseCfg* cfg = Singleton<BarracksController>::instance()->getCfgBySoldiertype(soldierType);
    return cfg ? cfg->getSoldierSort() : 0;
}

// The result is not capped: 30 of 40 gives 75, and 50 of 40 gives 125. The capacity check also
// prevents a division by zero.
float GeneralBar::fillPercent(int taken, int capacity) {
    if (capacity <= 0) return 0;
    return static_cast<float>(static_cast<double>(taken) / static_cast<double>(capacity) * 100.0);
}

void GeneralBar::updataCell(int generalId, int soldierType, int taken, int capacity) {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    m_generalId = generalId;
    m_soldierType = soldierType;
    m_taken = taken;
    m_progress = fillPercent(taken, capacity);
    if (m_pBloodprogress) m_pBloodprogress->setPercentage(m_progress);
    // A soldier type without a row has sort 0, which gives an empty name. The method then returns
    // with the old icon and m_iconFrame in place, although type, count and fill are already new.
    const std::string frame = iconFrameForSort(sortOfSoldierType(soldierType));
    if (frame.empty()) return;
    m_iconFrame = frame;
    if (m_pWeaponSprite) m_pWeaponSprite->initWithSpriteFrameName(frame);
}
