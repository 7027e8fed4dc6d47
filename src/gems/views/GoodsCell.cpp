/*
 * Shows one item as a picture in a quality frame with a number. initCell builds the layout, looks
 * the item up by class and id, and dims it when its class is not the active one. updataCell later
 * swaps the picture and number but leaves the frame and opacity alone. The hide and show methods
 * depend on the layout variant, which is fixed at creation.
 */
#include "gems/views/GoodsCell.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureConfig.h"
#include "config/WarBookConfig.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr const char* kEmptyFrame = "equip_Unselected.png";
constexpr int kNumberColour = 41;
constexpr int kDimmed = 100;
constexpr int kFull = 255;
} // namespace

GoodsCell* GoodsCell::create(unsigned id, int itemClass, int, int activeClass, int layoutVariant) {
    return engine::create<GoodsCell>(&GoodsCell::initCell, id, itemClass, activeClass, layoutVariant);
}

bool GoodsCell::initCell(unsigned id, int itemClass, int activeClass, int layoutVariant) {
    if (!Layer::init()) return false;
    m_itemClass = ReplyNumber::narrow<uint16_t>(itemClass);
    m_itemId = ReplyNumber::narrow<uint16_t>(id);
    m_layoutVariant = static_cast<uint16_t>(layoutVariant);
    m_pRoot = buildLayout(
        this, {"GoodsCell",
               layoutVariant != 0 ? "goodsCell1.ccbi" : "goodsCell.ccbi",
               {node(m_pFrame, "0"), node(m_pPicture, "1"), label(m_pNumber, "2"), node(m_pBox, "3")},
               PanelLayout::Load::Plain,
               PanelLayout::Attach::None});
    // Nothing has been attached at this point, as the root joins the cell only at the end of this
    // method.
    if (!m_pRoot) return false;
    SystemStyle* style = ::style();
    if (m_pNumber)
        style->setDefaultFont(m_pNumber, style->getChatFontSize(), kNumberColour, SystemStyle::kDefFontName);
    // The root's width serves as both width and height of the frame, so a layout 90 wide gets a 90
    // by 90 frame.
    const float side = m_pRoot->getContentSize().width;
    m_frameName = kEmptyFrame;
    // The icon frames must be in the cache before the frame below is initialized, because it looks
    // its image up there by name.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    // The empty frame is drawn first and remains for id 0 and for an item that is not found.
    if (m_pFrame) {
        m_pFrame->initWithSpriteFrameName(kEmptyFrame, Rect());
        m_pFrame->setPreferredSize(Size(side, side));
    }
    if (id != 0) {
        PathManager* paths = Singleton<PathManager>::instance();
        GoodsConfig* goods = ::goods();
        std::string picture;
        // -1 means the item was not found. An item that is found but has no config gets 0 instead,
        // so it is still drawn.
        int quality = -1;
        int number = 0;
        // For classes 1, 4 and 5 the id finds a model in a list, and that model's type leads to
        // the picture and config. For class 2 the id is used as the type directly.
        switch (itemClass) {
        case 1:
            if (EquipModel* e =
                    Singleton<EquipListModel>::instance()->getEquipModelById(static_cast<int>(id))) {
                picture = paths->getEqueipFilePath(e->getEquipType());
                EquipConfig* c = goods->getEquipCfgByType(static_cast<unsigned>(e->getEquipType()));
                quality = c ? c->getQuality() : 0;
                number = e->getStrengthenLv();
            }
            break;
        case 2:
            if (PropConfig* p = goods->getPropConfigByType(static_cast<int>(id))) {
                picture = paths->getGoodsFilePath(static_cast<int>(id));
                quality = p->getQuality();
                // Props show their use level here, where the other classes show a strengthen
                // level.
                number = p->getUseLevel();
            }
            break;
        case 4:
            if (WarbookModel* w = bag()->getWarBooKModelByGoodsId(static_cast<int>(id))) {
                picture = paths->getWarBookFilePath(w->getEquipType());
                WarBookConfig* c = goods->getWarBookConfigByType(w->getEquipType());
                quality = c ? c->getQuality() : 0;
                number = w->getStrengthenLevel();
            }
            break;
        case 5:
            if (TreasureModel* t = bag()->getTreasuremodelByGoodsId(static_cast<int>(id))) {
                picture = paths->getTreasureFilePath(t->getEquipType());
                TreasureConfig* c = goods->getTreasureConfigByType(t->getEquipType());
                quality = c ? c->getQuality() : 0;
                number = t->getStrengthenLevel();
            }
            break;
        default:
            break;
        }
        if (quality >= 0) {
            if (m_pPicture && !picture.empty()) m_pPicture->initWithFile(picture);
            if (m_pNumber) m_pNumber->setString(("+" + std::to_string(number)).c_str());
            // With active class 2, an item of class 2 gets opacity 255 and one of class 1 gets
            // 100.
            const uint8_t opacity = static_cast<uint8_t>(activeClass == itemClass ? kFull : kDimmed);
            if (m_pPicture) m_pPicture->setOpacity(opacity);
            if (m_pNumber) m_pNumber->setOpacity(opacity);
            m_frameName = PathManager::getPropQualityUnselected(quality);
        }
        // Looked up by hand because the layout rows above do not bind tag 4. The result may be
        // null, so the methods that toggle it check first.
        m_pMark = m_pRoot->getChildByTag(4);
        fitPicture();
        // Replaces the empty frame once the quality is known. The preferred size is set again
        // after the new image, so the frame fills the cell whatever size that image has.
        if (m_pFrame && quality >= 0 && !m_frameName.empty()) {
            m_pFrame->initWithSpriteFrameName(m_frameName, Rect());
            m_pFrame->setPreferredSize(Size(side, side));
        }
    } else if (m_pPicture) {
        // Initializes the sprite without an image, so an empty cell shows no picture.
        m_pPicture->init();
    }
    addChild(m_pRoot);
    setContentSize(m_pRoot->getContentSize());
    return true;
}

void GoodsCell::fitPicture() {
    if (!m_pPicture || !m_pBox) return;
    // The texture rectangle does not include the scale, so repeated calls do not add up. A width
    // of 0 is skipped, as it would divide by zero.
    const float width = m_pPicture->getTextureRect().size.width;
    if (width > 0) {
        // Fits by width only: a picture 160 wide in a box 80 wide gets scale 0.5, and its height
        // shrinks by the same factor.
        const float scale = m_pBox->getContentSize().width / width;
        if (m_pPicture->getScale() != scale) m_pPicture->setScale(scale);
    }
}

// The id goes straight into the picture path, also for class 1, where initCell goes through the
// item's model; callers therefore pass a type here. Classes other than 1 and 2 keep their current
// picture.
void GoodsCell::updataCell(unsigned id, int itemClass, int count) {
    if (id != 0 && m_pPicture) {
        PathManager* paths = Singleton<PathManager>::instance();
        if (itemClass == 1) m_pPicture->initWithFile(paths->getEqueipFilePath(static_cast<int>(id)));
        if (itemClass == 2) m_pPicture->initWithFile(paths->getGoodsFilePath(static_cast<int>(id)));
        // The new picture may have another width, so the scale is worked out again.
        fitPicture();
    } else if (m_pPicture) {
        m_pPicture->init();
    }
    m_itemId = ReplyNumber::narrow<uint16_t>(id);
    m_itemClass = ReplyNumber::narrow<uint16_t>(itemClass);
    // A count below 1 clears the text. The temporary string lives until setString returns, so its
    // pointer stays valid during the call.
    if (m_pNumber) m_pNumber->setString(count >= 1 ? std::to_string(count).c_str() : "");
}

void GoodsCell::hideCellLogo() {
    // With the second layout only the mark is toggled, and the picture and number stay visible.
    // m_bMarkShown is changed only in this variant, even when there is no mark.
    if (m_layoutVariant != 0) {
        if (m_pMark) m_pMark->setVisible(false);
        m_bMarkShown = false;
        return;
    }
    if (m_pPicture) m_pPicture->setVisible(false);
    if (m_pNumber) m_pNumber->setVisible(false);
}

void GoodsCell::showCellLogo() {
    // Mirrors hideCellLogo, so a hide and a show on the same cell act on the same parts.
    if (m_layoutVariant != 0) {
        if (m_pMark) m_pMark->setVisible(true);
        m_bMarkShown = true;
        return;
    }
    if (m_pPicture) m_pPicture->setVisible(true);
    if (m_pNumber) m_pNumber->setVisible(true);
}

// Ignores the layout variant and hides picture, number and mark together. It records this in a
// flag of its own and leaves m_bMarkShown untouched.
void GoodsCell::hideCellBytag() {
    if (m_pPicture) m_pPicture->setVisible(false);
    if (m_pNumber) m_pNumber->setVisible(false);
    if (m_pMark) m_pMark->setVisible(false);
    m_bHiddenByTag = true;
}
