/*
 * Draws one bag entry, a war book or a treasure, as a cell that a tap ticks or unticks. initView
 * builds the layout and remembers the target, the selector and the shown kind; updataCell later
 * puts another entry into the same cell, so show has to set again what the previous entry changed.
 * The tick lives in the entry itself: ccTouchEnded flips it there and then calls the selector with
 * the entry. A touch that became a drag changes no tick.
 */
#include "inventory/WarPackGrid.h"

#include "config/GoodsConfig.h"
#include "config/TreasureConfig.h"
#include "config/WarBookConfig.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "inventory/BackPackController.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "widgets/BaseButton.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {
constexpr int kWarBook = 4;
constexpr int kTreasure = 5;
} // namespace

WarPackGrid* WarPackGrid::create(Object* target, SEL_CallFuncO selector, BackPackModel* entry,
                                 int shownKind) {
    return engine::create<WarPackGrid>(&WarPackGrid::initView, target, selector, entry, shownKind);
}

bool WarPackGrid::initView(Object* target, SEL_CallFuncO selector, BackPackModel* entry, int shownKind) {
    if (!Layer::init()) return false;
    PanelTouch::follow(this);
    setTouchEnabled(true);
    m_pTarget = target;
    m_selector = selector;
    m_shownKind = shownKind;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    m_pRoot =
        buildLayout(this, {"WarPackGrid",
                           "BackPackGrid.ccbi",
                           {node(m_pUnSelectBg, "1"), node(m_pSelectedBg, "2"), node(m_pLogo1, "3"),
                            node(m_pNum, "4"), node(m_pNode, "5"), node(m_pLogo, "6"), node(m_pGou, "7")},
                           PanelLayout::Load::Plain,
                           PanelLayout::Attach::None});
    if (!m_pRoot) return true;
    if (m_pUnSelectBg) m_pUnSelectBg->setVisible(false);
    // Read before show, whose setFrame passes this size on with each new frame.
    if (m_pSelectedBg) m_frameSize = m_pSelectedBg->getPreferredSize();
    show(entry);
    setContentSize(m_pRoot->getContentSize());
    addChild(m_pRoot);
    return true;
}

// The target and selector passed here are ignored; those given to initView stay in force.
void WarPackGrid::updataCell(Object*, SEL_CallFuncO, BackPackModel* entry) {
    m_ticked = false;
    m_moved = false;
    show(entry);
}

void WarPackGrid::setFrame(const std::string& name) {
    if (reframe(m_pSelectedBg, name, m_frameSize)) m_frameName = name;
}

void WarPackGrid::showEmpty() {
    for (Node* n : {static_cast<Node*>(m_pLogo), static_cast<Node*>(m_pNum), static_cast<Node*>(m_pGou)})
        if (n) n->setVisible(false);
    setFrame(kEmptyFrame);
    m_disabled = true;
}

void WarPackGrid::show(BackPackModel* entry) {
    m_pEntry = entry;
    // A null entry gets kind 0, which is neither of the two kinds and so ends in showEmpty.
    const int kind = entry ? entry->getGoodsType() : 0;
    if (kind != kWarBook && kind != kTreasure) {
        showEmpty();
        return;
    }
    std::string icon;
    int quality = 0;
    int level = 0;
    GoodsConfig* goods = ::goods();
    PathManager* paths = Singleton<PathManager>::instance();
    BackPackModelList* bag = ::bag();
    if (kind == kWarBook) {
        if (WarbookModel* book = bag->getWarBooKModelByGoodsId(entry->getGoodsId())) {
            icon = paths->getWarBookFilePath(book->getEquipType());
            WarBookConfig* row = goods->getWarBookConfigByType(book->getEquipType());
            // A missing config row costs only the quality, which falls to 0; the icon and the
            // level are still filled in.
            quality = row ? row->getQuality() : 0;
            level = book->getStrengthenLevel();
        }
    } else if (TreasureModel* treasure = bag->getTreasuremodelByGoodsId(entry->getGoodsId())) {
        icon = paths->getTreasureFilePath(treasure->getEquipType());
        TreasureConfig* row = goods->getTreasureConfigByType(treasure->getEquipType());
        quality = row ? row->getQuality() : 0;
        level = treasure->getStrengthenLevel();
    }
    if (icon.empty()) {
        // A book or treasure without its record: nothing to tick.
        showEmpty();
        return;
    }
    // A reused cell may still be disabled by an earlier showEmpty.
    m_disabled = false;
    if (m_pGou) m_pGou->setVisible(entry->getIsGou());
    if (m_pLogo && m_pLogo->initWithFile(icon) && m_pNode) {
        const float width = m_pLogo->getTextureRect().size.width;
        // Fits the width alone: a picture 120 wide on a node 60 wide is scaled by 0.5, and its
        // height shrinks by the same factor.
        if (width > 0) m_pLogo->setScale(m_pNode->getContentSize().width / width);
    }
    if (m_pNum) m_pNum->setString(("+" + std::to_string(level)).c_str());
    // An entry of the other kind, or one with getIsShowIcon set, keeps its cell but gets the empty
    // frame. m_disabled stays false for it, so ccTouchEnded tests both conditions again.
    const bool shown = !entry->getIsShowIcon() && kind == m_shownKind;
    if (m_pLogo) m_pLogo->setVisible(shown);
    if (m_pNum) m_pNum->setVisible(shown);
    setFrame(shown ? BackPackController::getPropQualityUnselected(quality) : kEmptyFrame);
}

bool WarPackGrid::ccTouchBegan(Touch* touch, Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    m_touchStart = touch->getLocation();
    m_moved = false;
    // boundingBox is in the coordinates of the icon's parent, so the touch is converted to the
    // parent's space and not to the icon's own.
    return m_pLogo && m_pLogo->getParent() &&
           m_pLogo->boundingBox().containsPoint(m_pLogo->getParent()->convertTouchToNodeSpace(touch));
}

void WarPackGrid::ccTouchMoved(Touch* touch, Event*) {
    const Point d = touch->getLocation() - m_touchStart;
    // Once set, the mark stays for the rest of the touch: moving back to the start does not turn a
    // drag into a tap again.
    if (std::fabs(d.x) > kDragSlack || std::fabs(d.y) > kDragSlack) m_moved = true;
}

void WarPackGrid::ccTouchEnded(Touch*, Event*) {
    if (!m_pEntry || m_pEntry->getIsShowIcon() || m_moved || m_pEntry->getGoodsType() != m_shownKind ||
        m_disabled) {
        m_moved = false;
        return;
    }
    // The selector may rebuild the grid and release this cell; hold keeps it alive until the
    // method returns.
    RefPtr<WarPackGrid> hold(this);
    const bool ticked = !m_pEntry->getIsGou();
    // Set before the callback, so that the target reads the new state from the entry.
    m_pEntry->setIsGou(ticked);
    if (m_pGou) m_pGou->setVisible(ticked);
    m_ticked = ticked;
    Object* target = m_pTarget.get();
    if (target && m_selector) (target->*m_selector)(m_pEntry);
}
