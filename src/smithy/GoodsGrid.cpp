/*
 * Fills one shop cell from four numbers: the goods type picks the model list and the config table
 * that supply picture, quality and level, and the frame and label are derived from those. The
 * layout is built once in initCell, after which updataCell may run again and again on the same
 * cell. The quality it stores is what the two selection methods later turn into a frame name, so a
 * cell has to be filled before a selection can show.
 */
#include "smithy/GoodsGrid.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipModel.h"
#include "core/model/RepoGoodsModel.h"
#include "core/model/RepoGoodsModelList.h"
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
#include "ui/base/SystemStyle.h"

#include <string>

using namespace engine;

namespace {
constexpr const char* kEmptyFrame = "equip_Unselected.png";
constexpr int kLabelColour = 41;

RepoGoodsModelList* shop() {
    return Singleton<RepoGoodsModelList>::instance();
}
} // namespace

GoodsGrid* GoodsGrid::create() {
    return engine::create<GoodsGrid>(&GoodsGrid::initCell);
}

bool GoodsGrid::initCell() {
    if (!Layer::init()) return false;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    m_pRoot = buildLayout(
        this, {"GoodsGrid",
               "goodsCell.ccbi",
               {node(m_pFrame, "0"), node(m_pPicture, "1"), node(m_pSum, "2"), node(m_pBox, "3")}});
    if (!m_pRoot) return false;
    // Read before the first setFrame, which passes this size on with each change of frame.
    m_cellSize = m_pRoot->getContentSize();
    setFrame(kEmptyFrame);
    if (m_pSum) {
        SystemStyle* style = ::style();
        style->setDefaultFont(m_pSum, static_cast<float>(style->getLevelFontSize()), kLabelColour,
                              SystemStyle::kDefFontName);
        m_pSum->setString("");
    }
    return true;
}

void GoodsGrid::setFrame(const std::string& name) {
    reframe(m_pFrame, name, m_cellSize);
}

// Quality and selection are reset along with the picture, so hideSelectedState does nothing on an
// emptied cell.
void GoodsGrid::showEmpty() {
    if (m_pPicture) m_pPicture->initWithTexture(nullptr, Rect());
    if (m_pSum) m_pSum->setString("");
    m_quality = 0;
    m_selected = false;
    setFrame(kEmptyFrame);
}

// What goodsId means depends on the type and saleId. For type 1 it is the equipment type itself
// when saleId is 0, otherwise the id of a shop record; for type 4 it is looked up in the bag when
// saleId is below 1, otherwise in the shop.
void GoodsGrid::updataCell(int goodsType, int goodsCount, int goodsId, int saleId) {
    m_goodsType = goodsType;
    m_goodsId = goodsId;
    PathManager* paths = Singleton<PathManager>::instance();
    std::string picture;
    int quality = 0;
    int level = 0;
    switch (goodsType) {
    case 1: {
        int type = goodsId;
        if (saleId != 0) {
            EquipModel* record = shop()->getEquipsInfo(goodsId);
            if (!record) {
                showEmpty();
                return;
            }
            type = record->getEquipType();
            level = record->getStrengthenLevel();
        }
        EquipConfig* row = goods()->getEquipCfgByType(static_cast<unsigned int>(type));
        picture = paths->getEqueipFilePath(type);
        // A missing config row counts as quality 1, so the picture still gets a frame.
        quality = row ? row->getQuality() : 1;
        break;
    }
    case 2: {
        PropConfig* row = goods()->getPropConfigByType(goodsId);
        picture = paths->getGoodsFilePath(goodsId);
        quality = row ? row->getQuality() : 1;
        break;
    }
    case 4: {
        WarbookModel* book =
            saleId < 1 ? bag()->getWarBooKModelByGoodsId(goodsId) : shop()->getWarBookInfo(goodsId);
        if (!book) {
            showEmpty();
            return;
        }
        WarBookConfig* row = goods()->getWarBookConfigByType(book->getEquipType());
        picture = paths->getWarBookFilePath(book->getEquipType());
        quality = row ? row->getQuality() : 1;
        level = book->getStrengthenLevel();
        break;
    }
    case 10: {
        RepoGoodsModel* entry = shop()->getTreasureInfo(goodsId);
        TreasureData* gem = entry ? goods()->getEquipGemCfgBytype(entry->getEquipType()) : nullptr;
        if (!entry) {
            showEmpty();
            return;
        }
        picture = paths->getTreasureFilePath(entry->getEquipType());
        quality = gem ? gem->getGemQuality() : 1;
        break;
    }
    default:
        // A kind the shop does not sell: an empty cell.
        showEmpty();
        return;
    }
    m_quality = quality;
    // The picture is scaled to the box's width: a texture 80 wide in a box 60 wide gets 0.75. The
    // texture's own width is used, so refilling a cell does not compound the scale, and a width of
    // 0 is never divided by.
    if (m_pPicture && m_pPicture->initWithFile(picture) && m_pBox) {
        const float width = m_pPicture->getTextureRect().size.width;
        if (width > 0) m_pPicture->setScale(m_pBox->getContentSize().width / width);
    }
    m_selected = false;
    setFrame(BackPackController::getPropQualityUnselected(quality));
    if (!m_pSum) return;
    std::string text;
    // Type 1 at level 7 reads "+7", but "+0" when the count is below 1; type 2 with a count of 5
    // reads "x5".
    if (goodsCount < 1)
        text = goodsType == 1 ? "+0" : "";
    else if (goodsType == 1 || goodsType == 4)
        text = "+" + std::to_string(level);
    else if (goodsType != 10)
        text = "x" + std::to_string(goodsCount);
    m_pSum->setString(text.c_str());
}

void GoodsGrid::showSelectedState() {
    if (m_selected) return;
    if (m_goodsType != 1 && m_goodsType != 2 && m_goodsType != 4 && m_goodsType != 10) return;
    const std::string name = BackPackController::getPropQualityselected(m_quality);
    // An empty frame name leaves the cell unselected, so a later call can try again.
    if (name.empty()) return;
    setFrame(name);
    m_selected = true;
}

void GoodsGrid::hideSelectedState() {
    if (!m_selected) return;
    const std::string name = BackPackController::getPropQualityUnselected(m_quality);
    if (name.empty()) return;
    setFrame(name);
    m_selected = false;
}

// boundingBox is in the parent's coordinates, so the touch is converted there too; a cell without
// a parent contains no touch.
bool GoodsGrid::isInSprite(Touch* touch) const {
    return getParent() && boundingBox().containsPoint(getParent()->convertTouchToNodeSpace(touch));
}
