/*
 * Runs the arena shop: it loads the goods of all grades once, shows those of one grade in a
 * sideways table, and sells them through a tip. m_all holds the loaded goods and m_shown the
 * filtered, sorted and filled-up selection that the table draws. Whenever the grade or the stock
 * changes, getPvpShopByType must run before onResetShopDic, which fills the last page and rebuilds
 * the table. A touch on a good stores the choice that OkButtonCallBack later sends.
 */
#include "arena/ArenaShop.h"

#include "arena/ArenaDan.h"
#include "arena/ArenaList.h"
#include "arena/ArenaPanel.h"
#include "arena/ArenaShopCell.h"
#include "arena/ArenaViewIds.h"
#include "arena/model/ArenaShopModel.h"
#include "core/Global.h"
#include "core/model/BackPackModelList.h"
#include "core/views/ShopTip.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <utility>

namespace {
constexpr int kColumnsOnScreen = 3;
constexpr int kCellTag = 1;
constexpr float kBoughtFade = 1.0f; // where the bought goods went stays up a second
} // namespace

ArenaShop* ArenaShop::create(int dan) {
    return engine::create<ArenaShop>(&ArenaShop::initView, dan);
}

bool ArenaShop::initView(int dan) {
    if (!BaseView::init()) return false;
    // The two grades start equal but part later: a dan choice changes m_shownGrade, while
    // m_ownGrade stays the player's own and decides in canBuy.
    m_shownGrade = m_ownGrade = dan;
    m_pRoot =
        build({"ArenaShop", "ArenaShop.ccbi", {node(m_pFrame, "1"), label(m_pCoin, "5", nullptr, {17, 26})}});
    if (!m_pRoot) return false;
    m_pRoot->setTag(1);
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    showCoins();
    // This value is shared through global(). While it is 0, ClickDanCallBack ignores choices; at
    // 1, a touch on a good goes to the dan layer instead of opening a tip.
    global()->setequipValue(0);
    request(kListType, nullptr, callfuncO_selector(ArenaShop::getArenaData));
    m_pDan = ArenaDan::create(m_shownGrade, this, callfuncO_selector(ArenaShop::ClickDanCallBack));
    if (m_pDan) addChild(m_pDan, 100);
    return true;
}

void ArenaShop::showCoins() {
    if (m_pCoin) m_pCoin->setString((text("MyArenaCoin") + std::to_string(global()->getAcoin())).c_str());
}

ShopTip* ArenaShop::getTip() const {
    return dynamic_cast<ShopTip*>(getChildByTag(ShopTip::kTag));
}

void ArenaShop::removeTip() {
    removeChildByTag(ShopTip::kTag, true);
}

void ArenaShop::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// A touch that reaches the panel itself closes the open tip; returning true claims the touch.
bool ArenaShop::ccTouchBegan(engine::Touch*, engine::Event*) {
    removeTip();
    return true;
}

void ArenaShop::getArenaData(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // Leaving before m_all is cleared keeps the goods already loaded when a reply has no body.
    if (!body) return;
    m_all.clear();
    if (auto* groups = dynamic_cast<engine::Array*>(body->objectForKey("Shop")))
        for (engine::Object* g : *groups) {
            auto* group = dynamic_cast<engine::Dictionary*>(g);
            if (!group) continue;
            const int grade = ReplyNumber::intOf(group, "PvpGrade");
            auto* goods = dynamic_cast<engine::Array*>(group->objectForKey("Goods"));
            if (!goods) continue;
            for (engine::Object* r : *goods) {
                auto* row = dynamic_cast<engine::Dictionary*>(r);
                if (!row) continue;
                ArenaShopModel* model = ArenaShopModel::create(row);
                model->setPvpGrade(grade);
                m_all.emplace_back(model);
            }
        }
    // Uses the grade shown now, not the one at the time of the request, so a dan chosen while the
    // reply was out is respected.
    getPvpShopByType(m_shownGrade);
    onResetShopDic();
}

// Rebuilds m_shown from m_all for one grade, in ascending position. m_shown is emptied even when
// nothing matches, so the goods of the previous grade do not linger; the false result then leads
// to a table without columns.
bool ArenaShop::getPvpShopByType(int grade) {
    std::vector<engine::RefPtr<ArenaShopModel>> rows;
    for (const auto& model : m_all)
        if (model->getNeedGrade() == grade) rows.push_back(model);
    m_shown.clear();
    if (rows.empty()) return false;
    // A bubble sort: neighbours swap only when the later one is strictly smaller.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        for (std::size_t j = 0; j + 1 < rows.size() - i; ++j)
            if (rows[j + 1]->getPosition() < rows[j]->getPosition()) std::swap(rows[j], rows[j + 1]);
    m_shown = std::move(rows);
    return true;
}

void ArenaShop::onResetShopDic() {
    // Filling must follow the sort, since position -1 would put the empty records in front of the
    // goods. They go into m_shown alone and vanish at the next getPvpShopByType. An empty m_shown
    // gets none.
    while (m_shown.size() % kPage != 0) {
        ArenaShopModel* empty = ArenaShopModel::create(nullptr);
        empty->setPosition(-1);
        m_shown.emplace_back(empty);
    }
    updateCell();
}

void ArenaShop::updateCell() {
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    // The size is a whole number of pages here, so the division is exact: two pages give 2 * 3 = 6
    // columns.
    const int columns = static_cast<int>(m_shown.size()) / kPage * kColumnsOnScreen;
    m_pTable = makeArenaList(m_pRoot, this, this,
                             {.area = m_pFrame,
                              .rows = columns,
                              .visible = kColumnsOnScreen,
                              .cellTag = kCellTag,
                              .horizontal = true});
}

void ArenaShop::tableListCellWithShowed(engine::TableViewCell* cell, int column, bool) {
    if (ArenaShopCell* content = cellRow<ArenaShopCell>(
            cell, column, this, callfuncO_selector(ArenaShop::TouchCellCallBack), m_pFrame))
        content->setInfo(column, m_shown, this, callfuncO_selector(ArenaShop::TouchCellCallBack), m_pFrame);
}

void ArenaShop::ClickDanCallBack(engine::Object* grade) {
    auto* value = dynamic_cast<engine::Integer*>(grade);
    if (!value || global()->getequipValue() == 0) return;
    if (m_pDan) m_pDan->setCurrentGrade(value->getValue());
    m_shownGrade = value->getValue();
    // The tip belongs to a good of the grade being left.
    removeTip();
    getPvpShopByType(m_shownGrade);
    onResetShopDic();
}

// Equality is enough on both counts: 80 coins buy a price of 80, and own grade 3 allows shown
// grades up to 3 but not 4.
bool ArenaShop::canBuy(int coins, int price, int ownGrade, int shownGrade) {
    return coins >= price && ownGrade >= shownGrade;
}

void ArenaShop::TouchCellCallBack(engine::Object* object) {
    Global* global = ::global();
    if (battleTipShown()) return;
    // The touch is spent on the dan layer, so a second one is needed to choose a good.
    if (global->getequipValue() == 1) {
        showDanLayer(true);
        removeTip();
        return;
    }
    auto* model = dynamic_cast<ArenaShopModel*>(object);
    if (!model) return;
    // Kept for OkButtonCallBack, which runs later and is not told which good the tip was about. A
    // new touch overwrites the choice.
    m_pChosen = model;
    m_price = model->getPrice();
    m_goodsType = model->getGoodsType();
    m_goodsId = model->getGoodsId();
    m_saleId = model->getIeSaleId();
    removeTip();
    ShopTip* tip =
        ShopTip::create(1, nullptr, this, callfuncO_selector(ArenaShop::OkButtonCallBack), 0, nullptr);
    if (!tip) return;
    // With the anchor in the middle and honoured, the position set below is the tip's centre: a
    // root of 960 by 640 puts it at 480, 320.
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (m_goodsType == 1)
        tip->showEquipInfo(0, m_goodsId, 0);
    else if (m_goodsType == 2)
        tip->showArenaInfo(m_goodsId, m_price,
                           canBuy(global->getAcoin(), m_price, m_ownGrade, m_shownGrade) ? 1 : 0);
    if (m_pRoot)
        tip->setPosition(
            engine::Point(m_pRoot->getContentSize().width / 2, m_pRoot->getContentSize().height / 2));
    addChild(tip, kTipZ, ShopTip::kTag);
}

void ArenaShop::OkButtonCallBack(engine::Object*) {
    // Coins are checked again here because the tip opens for goods the player cannot afford. 50
    // coins against a price of 80 give -30 and the popup, with no request sent; an exact match
    // gives 0 and goes on.
    if (ReplyNumber::subtract(global()->getAcoin(), m_price) < 0) {
        panels()->showGoodsNotEnough(1, m_price, this, nullptr, nullptr, nullptr);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    // The server is sent the sale id, which is separate from the goods id that comes back in the
    // reply.
    params->setObject(engine::Integer::create(m_saleId), "Id");
    request(kBuyType, params, callfuncO_selector(ArenaShop::onBuyShopCallBack),
            {.data = m_pChosen.get(), .stores = true});
}

void ArenaShop::onBuyShopCallBack(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    toastText(text(ReplyNumber::intOf(body, "Mailed") == 1 ? "bagfull" : "bagnofull"), kBoughtFade);
    const int goodsId = ReplyNumber::intOf(body, "GoodsId");
    const int rest = ReplyNumber::intOf(body, "RestNum");
    // The balance is taken from the reply instead of subtracting m_price, which may by now belong
    // to another good.
    global()->setAcoin(ReplyNumber::intOf(body, "Acoin"));
    showCoins();
    // The equipment is of the good the request was for, whatever good the player touched since.
    auto* bought = NetReply::dataAs<ArenaShopModel>(reply);
    // Only reward type 1 puts equipment into the bag, one piece for each id in "Gain". Without the
    // record sent along with the request there is no goods id to file it under, so nothing is
    // inserted.
    if (bought && ReplyNumber::intOf(body, "RewardType") == 1)
        if (auto* gain = dynamic_cast<engine::Array*>(body->objectForKey("Gain")))
            for (engine::Object* id : *gain) {
                int equipId = 0;
                if (dynamic_cast<engine::String*>(id) || dynamic_cast<engine::Integer*>(id))
                    equipId = ReplyNumber::intOf(id);
                bag()->insertEquipModelByIdAndType(equipId, bought->getGoodsId());
            }
    // Every record with this goods id is updated, since the same good may stand under several
    // grades. Working on m_all makes the new stock survive a change of grade.
    for (const auto& model : m_all)
        if (model->getGoodsId() == goodsId) model->setRestNum(rest);
    removeTip();
    // Filters by the grade on screen now, which may differ from that of the good just bought.
    getPvpShopByType(m_shownGrade);
    onResetShopDic();
}

// collapse leads to openUp and its opposite to roundin; TouchCellCallBack passes true.
void ArenaShop::showDanLayer(bool collapse) {
    if (!m_pDan) return;
    if (collapse)
        m_pDan->openUp(nullptr);
    else
        m_pDan->roundin(nullptr);
}

void ArenaShop::BacktoArena() {
    ArenaPanel::backFrom(ViewIds::kArenaShop);
}
