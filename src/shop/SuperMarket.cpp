/*
 * Shows the recharge products as a list of card columns and turns a click on a card into an order.
 * The constructor builds the list for the recharge kind; the table then calls back for a column to
 * show, and that callback fills its cards and sets whether they may be clicked. A click brings the
 * card's index, counted from 0, while products are looked up by index plus 1.
 */
#include "shop/SuperMarket.h"

#include "bridge/ProductManager.h"
#include "config/GoodsConfig.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/LoginPort.h"
#include "shop/SuperGrid.h"
#include "shop/SuperGridCell.h"
#include "ui/LoadingView.h"
#include "ui/PanelLayout.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

SuperMarket::SuperMarket(int kind) : m_kind(kind), m_pCells(Array::create()) {
    BaseView::init();
    m_pRoot = build({"SuperMarket", "supermarket.ccbi", {node(m_pListArea, "1")}});
    if (!m_pRoot) setContentSize(Size(800, 480));
    if (m_kind == kRechargeKind) initTableView();
}

SuperMarket::~SuperMarket() {
    if (m_pCells) m_pCells->removeAllObjects();
    if (m_pRoot) m_pRoot->removeFromParent();
}

void SuperMarket::initTableView() {
    m_pCells->removeAllObjects();
    Dictionary* rows = goods()->getshopsaleCfgByType(kRechargeKind);
    // The count must be current before the list is created, because the column callback passes it
    // on when it fills cards. Without rows the list is empty.
    m_goodsCount = rows ? static_cast<int>(rows->count()) : 0;
    if (m_pTable) {
        m_pTable->removeFromParent();
        m_pTable = nullptr;
    }
    m_pTable = SuperGrid::createList(this, m_pListArea, m_goodsCount, this);
}

void SuperMarket::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    SuperGrid* grid = SuperGrid::showInCell(cell, index, isNew, m_goodsCount, this,
                                            callfuncO_selector(SuperMarket::clickEvent), m_kind, m_pListArea,
                                            m_pCells.get());
    if (!grid) return;
    m_pCurrentGrid = grid;
    // A card whose row has no product cannot order anything.
    ProductManager* products = Singleton<ProductManager>::instance();
    // The flag is written both ways because a card is filled again for other indexes. A card with
    // tag 0 looks up product 1.
    for (int slot = 0; slot < 2; ++slot)
        if (SuperGridCell* card = grid->getGridcell(slot); card && card->isVisible())
            card->setNoTouch(products->getProductModelByIndex(card->getBtnTag() + 1) ? 0 : 1);
}

void SuperMarket::clickEvent(Object* object) {
    auto* index = dynamic_cast<Integer*>(object);
    if (!index || Singleton<LoadingView>::instance()->isLoading()) return;
    if (!Singleton<ProductManager>::instance()->getProductModelByIndex(index->getValue() + 1)) return;
    m_goodsIndex = index->getValue();
    loginPort().createOrder(m_goodsIndex);
}
