/*
 * Builds four cells once and reuses them for whatever row is asked for. setInfo first blanks the
 * cells, then fills them from consecutive positions of the shop list and stops at the list's end.
 * The row and its arrays both hold the cells, which stay in place when the row shows less than
 * four goods.
 */
#include "smithy/GoodsRowCell.h"

#include "core/model/RepoGoodsModel.h"
#include "core/model/RepoGoodsModelList.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "smithy/GoodsGrid.h"
#include "ui/PanelLayout.h"

using namespace engine;

GoodsRowCell* GoodsRowCell::create(int row, bool kind) {
    return engine::create<GoodsRowCell>(&GoodsRowCell::initView, row, kind);
}

bool GoodsRowCell::initView(int, bool) {
    if (!Layer::init()) return false;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    std::array<Scale9Sprite*, kColumns> places{};
    m_pRoot = buildLayout(
        this, {"GoodsRowCell",
               "GoodsRowCell.ccbi",
               {node(places[0], "1"), node(places[1], "2"), node(places[2], "3"), node(places[3], "4")},
               PanelLayout::Load::Plain,
               PanelLayout::Attach::None});
    if (!m_pRoot) return false;
    for (int c = 0; c < kColumns; ++c) {
        setgoodsBg(c, places[static_cast<size_t>(c)]);
        GoodsGrid* cell = GoodsGrid::create();
        if (!cell) continue;
        // A cell sits where its placeholder sits; without a placeholder it keeps its default
        // position.
        if (places[static_cast<size_t>(c)]) cell->setPosition(places[static_cast<size_t>(c)]->getPosition());
        m_pRoot->addChild(cell);
        setgoodsGrid(c, cell);
    }
    setContentSize(m_pRoot->getContentSize());
    // The layout was built unattached, so the root joins the row here, after the cells are in it
    // and its size is taken.
    addChild(m_pRoot);
    return true;
}

void GoodsRowCell::setInfo(int row, int kind) {
    // Blanked before the kind is tested, so a reused row shows nothing of its last contents when
    // the kind is not 1.
    for (auto& cell : m_cells) {
        if (!cell) continue;
        cell->setVisible(false);
        if (cell->getgoodsSum()) cell->getgoodsSum()->setString("");
        cell->setIndex(-1);
    }
    if (kind != 1) return;
    RepoGoodsModelList* list = Singleton<RepoGoodsModelList>::instance();
    for (int c = 0; c < kColumns; ++c) {
        // Row 2 covers positions 8 to 11; with 10 goods, columns 0 and 1 are filled and position
        // 10 ends the loop.
        const int position = row * kColumns + c;
        if (position < 0 || position + 1 > list->getShopCount()) break;
        RepoGoodsModel* entry = list->getShopInfo(position);
        GoodsGrid* cell = getGoodsGrid(c);
        // A missing entry leaves its column hidden, while the columns after it are still filled.
        if (!entry || !cell) continue;
        cell->setVisible(true);
        cell->updataCell(entry->getGoodsType(), entry->getGoodsNum(), entry->getGoodsId(),
                         entry->getSaleId());
        // The index is the position in the whole shop list, not the column.
        cell->setIndex(position);
    }
}

GoodsGrid* GoodsRowCell::getGoodsGrid(int column) const {
    return column >= 0 && column < kColumns ? m_cells[static_cast<size_t>(column)].get() : nullptr;
}

Scale9Sprite* GoodsRowCell::getgoodsBg(int column) const {
    return column >= 0 && column < kColumns ? m_backgrounds[static_cast<size_t>(column)].get() : nullptr;
}

void GoodsRowCell::setgoodsBg(int column, Scale9Sprite* background) {
    if (column < 0 || column >= kColumns || m_backgrounds[static_cast<size_t>(column)].get() == background)
        return;
    m_backgrounds[static_cast<size_t>(column)] = background;
}

void GoodsRowCell::setgoodsGrid(int column, GoodsGrid* cell) {
    if (column < 0 || column >= kColumns || m_cells[static_cast<size_t>(column)].get() == cell) return;
    m_cells[static_cast<size_t>(column)] = cell;
}
