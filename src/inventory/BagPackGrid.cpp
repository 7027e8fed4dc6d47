/*
 * Turns a bag entry into an icon, a quality frame and a short text, and reports touches to a
 * callback. Creation and updataCell share show, which asks shownOf for the picture data, while a
 * null entry goes to showEmpty. The entry kept in m_pEntry decides whether a touch can count as a
 * hit. m_frameSize carries the frame's size across image changes, so it has to be set before
 * setFrame.
 */
#include "inventory/BagPackGrid.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "core/Global.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "guide/TaskIndexController.h"
#include "inventory/BackPackController.h"
#include "inventory/views/EquipCellLook.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {
constexpr int kLabelColour = 41;
constexpr int kDimmed = 100;
constexpr int kGuideBuildType = 18;

// What a filled slot shows: the icon file, the quality, the text; no icon for an entry it cannot show.
struct Shown {
    std::string icon;
    int quality = 0;
    std::string text;
};

// The goods id is read differently by type: 1 and 4 look up a record first and take the picture
// from that record's own type, 2 uses the id as the config type, and 10 finds gem data. False
// means the record is absent or the type is not handled. A missing config row is not a failure and
// falls back to quality 1. The entry must not be null.
bool shownOf(const BackPackModel* entry, Shown& out) {
    const int id = entry->getGoodsId();
    GoodsConfig* goods = ::goods();
    PathManager* paths = Singleton<PathManager>::instance();
    switch (entry->getGoodsType()) {
    case 1: {
        EquipModel* record = Singleton<EquipListModel>::instance()->getEquipModelById(id);
        if (!record) return false;
        EquipConfig* row = goods->getEquipCfgByType(static_cast<unsigned int>(record->getEquipType()));
        out.icon = paths->getEqueipFilePath(record->getEquipType());
        out.quality = row ? row->getQuality() : 1;
        out.text = "+" + std::to_string(EquipCellLook::shownLevel(record->getStrengthenLv()));
        return true;
    }
    case 2: {
        PropConfig* row = goods->getPropConfigByType(id);
        out.icon = paths->getGoodsFilePath(id);
        out.quality = row ? row->getQuality() : 1;
        out.text = "+" + std::to_string(row ? row->getUseLevel() : 0);
        return true;
    }
    case 4: {
        WarbookModel* book = bag()->getWarBooKModelByGoodsId(id);
        if (!book) return false;
        WarBookConfig* row = goods->getWarBookConfigByType(book->getEquipType());
        out.icon = paths->getWarBookFilePath(book->getEquipType());
        out.quality = row ? row->getQuality() : 1;
        out.text = "+" + std::to_string(book->getStrengthenLevel());
        return true;
    }
    case 10: {
        TreasureData* gem = goods->getNewTreasureDataByGemId(id);
        if (!gem) return false;
        out.icon = paths->getTreasureFilePath(gem->getEquipType());
        out.quality = gem->getGemQuality();
        return true;
    }
    default:
        return false;
    }
}
} // namespace

BagPackGrid* BagPackGrid::create(Object* target, SEL_CallFuncO selector, BackPackModel* entry,
                                 const Rect& compareRect, int shownKind, const Point& offset,
                                 Object* context) {
    return engine::create<BagPackGrid>(&BagPackGrid::initView, target, selector, entry, shownKind,
                                       compareRect, offset, context);
}

bool BagPackGrid::initView(Object* target, SEL_CallFuncO selector, BackPackModel* entry, int shownKind,
                           const Rect& compareRect, const Point& offset, Object* context) {
    if (!Layer::init()) return false;
    PanelTouch::follow(this);
    setTouchEnabled(true);
    m_pEntry = entry;
    m_shownKind = shownKind;
    m_pTarget = target;
    m_selector = selector;
    m_compareRect = compareRect;
    m_offset = offset;
    m_pContext = context;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    m_pRoot = buildLayout(
        this, {"BagPackGrid",
               "goodsCell2.ccbi",
               {node(m_pSelectedBg, "0"), node(m_pLogo, "1"), node(m_pNum, "2"), node(m_pNode, "3")},
               PanelLayout::Load::Plain,
               PanelLayout::Attach::None});
    // Creation still succeeds without the layout, leaving a layer with no slot content added to
    // it.
    if (!m_pRoot) return true;
    const Size rootSize = m_pRoot->getContentSize();
    if (m_pLogo) {
        m_pLogo->ignoreAnchorPointForPosition(false);
        m_pLogo->setPosition(Point(rootSize.width / 2, rootSize.height / 2));
    }
    if (m_pSelectedBg) m_frameSize = m_pSelectedBg->getPreferredSize();
    if (m_pNum) {
        SystemStyle* style = ::style();
        style->setDefaultFont(m_pNum, std::floor(style->getCellDefaultFontSize()), kLabelColour,
                              SystemStyle::kDefFontName);
    }
    // show returns without changing the frame image for an entry it cannot display, so this empty
    // frame is what remains in that case.
    setFrame(kEmptyFrame);
    if (m_pLogo) m_pLogo->setVisible(true);
    show(entry, false);
    setContentSize(rootSize);
    addChild(m_pRoot);
    return true;
}

// With a null entry the slot is emptied and m_pContext keeps its earlier value. m_shownKind is not
// changed here, so a refilled slot dims by the kind it was created with.
void BagPackGrid::updataCell(Object*, SEL_CallFuncO, BackPackModel* entry, Object* context) {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    if (!entry) {
        showEmpty();
        return;
    }
    m_pEntry = entry;
    m_pContext = context;
    if (m_pLogo) m_pLogo->setVisible(true);
    if (m_pNum) m_pNum->setVisible(true);
    if (m_pSelectedBg) m_frameSize = m_pSelectedBg->getPreferredSize();
    // Clears the quality frame of the previous entry, which would otherwise stay if the new one
    // cannot be shown.
    setFrame(kEmptyFrame);
    show(entry, true);
}

void BagPackGrid::setlogoAndsumTrueOrFalse(bool visible) {
    if (m_pNum) m_pNum->setVisible(visible);
}

void BagPackGrid::setFrame(const std::string& name) {
    reframe(m_pSelectedBg, name, m_frameSize);
}

void BagPackGrid::scaleIcon(bool onlyWhenChanged) {
    if (!m_pLogo || !m_pNode) return;
    const float width = m_pLogo->getTextureRect().size.width;
    if (width <= 0) return;
    // Fits the picture to the width of m_pNode: a node 80 wide and a texture 100 wide give 0.8.
    const float scale = m_pNode->getContentSize().width / width;
    if (!onlyWhenChanged || m_pLogo->getScale() != scale) m_pLogo->setScale(scale);
}

void BagPackGrid::showEmpty() {
    // From here on a touch cannot hit and is reported as null.
    m_pEntry = nullptr;
    if (m_pLogo) {
        m_pLogo->setVisible(true);
        // The slot may have held a dimmed entry before.
        m_pLogo->setOpacity(255);
        if (m_pLogo->initWithSpriteFrameName(kEmptySlot)) scaleIcon(false);
    }
    if (m_pNum) m_pNum->setVisible(false);
    setFrame(kEmptyFrame);
}

void BagPackGrid::show(BackPackModel* entry, bool update) {
    if (!entry) {
        SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
        showEmpty();
        return;
    }
    const float side = m_pRoot ? m_pRoot->getContentSize().width : 0;
    // On creation the frame is made square at once, so it has that size even when the entry cannot
    // be shown and the method returns early.
    if (!update && m_pSelectedBg) {
        m_frameSize = Size(side, side);
        m_pSelectedBg->setPreferredSize(m_frameSize);
    }
    Shown shown;
    if (entry->getGoodsId() <= 0 || !shownOf(entry, shown)) {
        if (m_pLogo) m_pLogo->initWithTexture(nullptr, Rect());
        if (m_pNum) m_pNum->setString("");
        return;
    }
    if (m_pLogo) m_pLogo->initWithFile(shown.icon);
    if (m_pNum) m_pNum->setString(shown.text.c_str());
    // With m_shownKind 1, an entry of type 2 hides its text and dims its icon, while one of type 1
    // shows both at 255.
    const bool full = entry->getGoodsType() == m_shownKind;
    if (m_pNum) {
        m_pNum->setVisible(full);
        m_pNum->setOpacity(full ? 255 : kDimmed);
    }
    if (m_pLogo) m_pLogo->setOpacity(full ? 255 : kDimmed);
    // Has to follow initWithFile, because the scale is worked out from the new picture's width.
    scaleIcon(update);
    m_frameSize = Size(side, side);
    setFrame(BackPackController::getPropQualityUnselected(shown.quality));
}

void BagPackGrid::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool BagPackGrid::ccTouchBegan(Touch* touch, Event*) {
    // A slot that fails this check reports nothing at all, not even null.
    if (!BaseButton::shownForTouch(this)) return false;
    bool hit = false;
    // boundingBox is in the coordinates of the icon's parent, so the touch is converted to that
    // space first.
    if (m_pEntry && m_pLogo && m_pLogo->getParent())
        hit = m_pLogo->boundingBox().containsPoint(m_pLogo->getParent()->convertTouchToNodeSpace(touch));
    if (!hit) {
        // The target must accept null, which tells it the touch missed this icon or the slot is
        // empty.
        if (m_pTarget && m_selector) (m_pTarget->*m_selector)(nullptr);
        return false;
    }
    TaskIndexController* guide = tasks();
    if (guide->getNumbyTag("markflag") == 0 && guide->getbuildType() == kGuideBuildType) {
        guide->removeTaskHand();
        guide->updateTaskData(0, 0, 0, 0, 0, 0, 0);
    }
    // The old tip goes before the callback runs, so a tip that the callback adds under the same
    // tag is not removed.
    if (Layer* topLayer = global()->getTopLayer())
        if (Node* tip = topLayer->getChildByTag(kTipTag)) tip->removeFromParentAndCleanup(true);
    m_pEntry->setClickPos(touch->getLocation());
    if (m_pTarget && m_selector) (m_pTarget->*m_selector)(m_pEntry);
    return true;
}
