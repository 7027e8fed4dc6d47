/*
 * Runs a shop page for goods, lottery draws or mystery slots, from filling the list to booking
 * what was bought. A click stores the chosen index and price in members and opens a confirm tip;
 * its OK sends the request together with the row and price. The success callbacks take the gold
 * from that carried data, not from the members, which a later click may have changed. Buying
 * certain props leads on to a second tip and a use request. On the lottery page the first draw is
 * guided: a shade stays up until the reply, a failure or the end of the page.
 */
#include "shop/SuperShop.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/ProtectionItems.h"
#include "config/SellPropEquipcfg.h"
#include "core/Global.h"
#include "core/GuidePort.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/BackPackModelList.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "gems/BigTipPanel.h"
#include "gems/GemsViewIds.h"
#include "guide/NewCityDialog.h"
#include "guide/NewIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "shop/ShopRows.h"
#include "shop/ShopViewIds.h"
#include "shop/SuperGrid.h"
#include "shop/SuperGridCell.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Shade.h"
#include "ui/StyleCommon.h"
#include "ui/Tip.h"
#include "ui/UiViewIds.h"
#include "widgets/ZZ_TableView.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {
// These are sale types as getSaleType returns them, a different scale from the page's kind: 3 is
// copper here but the goods page there. Type 1 also marks equipment in the RewardType of a draw.
constexpr int kEquipment = 1;
constexpr int kGoods = 2;
constexpr int kCopper = 3;
// Goods ids that get the offer to use them right after purchase, besides props that give
// protection time.
constexpr int kStaminaProp = 1201;
constexpr int kTrainingProp = 1301;
constexpr float kFailFade = 2;
constexpr float kBagFade = 1;

// A null dictionary, a missing key and a value of another type all give null, so lookups into a
// reply can be chained without a check at each step.
Dictionary* dictionaryIn(Dictionary* dict, const std::string& key) {
    return dict ? dynamic_cast<Dictionary*>(dict->objectForKey(key)) : nullptr;
}
// Asked afresh at each step of a draw (click, tip, request, reply) instead of being kept in a
// member, so the steps follow the guide's current state.
bool guideFirstDraw() {
    return !texts()->isHandIndex("hand1");
}

// What a purchase is for, travelling with its request: the goods row clicked and the price its tip
// showed.
struct Purchase {
    SellPropEquipcfg* row = nullptr;
    int price = 0;
};
Dictionary* purchaseData(SellPropEquipcfg* row, int price) {
    Dictionary* data = Dictionary::create();
    // A null row is left out, and purchaseOf then reads it back as null.
    if (row) data->setObject(row, "row");
    data->setObject(Integer::create(price), "price");
    return data;
}
Purchase purchaseOf(Object* reply) {
    Dictionary* data = NetReply::dataAs<Dictionary>(reply);
    // Without data the result is a null row and a price of 0, so a handler that goes on regardless
    // takes no gold.
    if (!data) return {};
    return {dynamic_cast<SellPropEquipcfg*>(data->objectForKey("row")), ReplyNumber::intOf(data, "price")};
}
} // namespace

// The list is not built here; refresh does that, or the stock reply on a mystery page. The fixed
// size stands in when the layout cannot be built.
SuperShop::SuperShop(int kind) : m_kind(kind), m_pCells(Array::create()) {
    BaseView::init();
    m_pRoot = build({"SuperShop",
                     "supermarket.ccbi",
                     {node(m_pListArea, "1"), node(m_pHintLeft, "2"), node(m_pHintRight, "3")}});
    if (!m_pRoot) setContentSize(Size(800, 480));
}

SuperShop::~SuperShop() {
    // A page that goes while its guided draw is out takes the guide's shade with it.
    dropGuideShade();
    if (m_pCells) m_pCells->removeAllObjects();
    if (m_pRoot) m_pRoot->removeFromParent();
}

SellPropEquipcfg* SuperShop::rowAt(int index) const {
    return shopRowOf(m_kind, index);
}

int SuperShop::protectionSeconds(int goodsId) {
    return protectionSecondsOf(goodsId);
}

// Loads the page's content only when it is not there yet: a mystery page asks the server unless a
// stock with entries is already held, other pages build their list unless cards exist. The guide's
// table tag is removed only when a request went out or a list was built, and for a request that
// happens without waiting for the reply.
void SuperShop::refresh(Object*) {
    ++m_refreshes;
    if (m_kind == kMysteryKind) {
        Dictionary* stock = goods()->getmysterious();
        if (stock && stock->count() > 0) return;
        if (!request(kStockType, Dictionary::create(), callfuncO_selector(SuperShop::refreshSecret),
                     {.spinner = true}))
            return;
    } else {
        if (m_pCells->count() > 0) return;
        initTableView();
    }
    guidePort().removeTableTag();
}

void SuperShop::refreshSecret(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // Kept because each mystery purchase sends this id back as ActiveId, naming the stock the slot
    // belongs to.
    m_stockId = ReplyNumber::intOf(body, "ActiveId");
    // The stock must be stored before the list is built, since initTableView counts its entries
    // from there.
    goods()->setMysterious(dictionaryIn(body, "ShopItems"));
    initTableView();
}

// Safe to call again: the card array is emptied and the old table leaves the page before a new one
// is made. The count is set first because the column callback hands it to the grid.
void SuperShop::initTableView() {
    m_pCells->removeAllObjects();
    if (m_kind == kMysteryKind) {
        Dictionary* stock = goods()->getmysterious();
        m_goodsCount = stock ? static_cast<int>(stock->count()) : 0;
    } else {
        Dictionary* rows = goods()->getshopsaleCfgByType(m_kind);
        m_goodsCount = rows ? static_cast<int>(rows->count()) : 0;
    }
    if (m_pTable) {
        m_pTable->removeFromParent();
        m_pTable = nullptr;
    }
    m_pTable = SuperGrid::createList(this, m_pListArea, m_goodsCount, this);
    // Two goods share a column, rounded up, and the scroll hints show from the fourth column on. 6
    // goods make (6 + 1) / 2 = 3 columns and no hints; 7 make 4 and show them.
    const bool scrolls = (m_goodsCount + 1) / 2 > 3;
    if (m_pHintLeft) m_pHintLeft->setVisible(scrolls);
    if (m_pHintRight) m_pHintRight->setVisible(scrolls);
}

void SuperShop::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (SuperGrid* grid = SuperGrid::showInCell(cell, index, isNew, m_goodsCount, this,
                                                callfuncO_selector(SuperShop::clickEvent), m_kind,
                                                m_pListArea, m_pCells.get()))
        m_pCurrentGrid = grid;
}

void SuperShop::clickEvent(Object* object) {
    auto* index = dynamic_cast<Integer*>(object);
    if (!index) return;
    // OK reads the chosen index and price from members, so a click under an open tip must not
    // replace them.
    if (Tip::isOpen()) return;
    const int i = index->getValue();
    if (m_kind == kLotteryKind) {
        if (guideFirstDraw()) {
            // The guided draw accepts only the first card; clicks on others are dropped and leave
            // the guide's pointer in place.
            if (i != 0) return;
            guide()->removeNewIndex();
        }
        // The same test lets close() carry the guide on; while it holds, no further draw can be
        // started.
        if (texts()->isNewIndex("hand1", "hand2")) return;
    }
    SellPropEquipcfg* row = rowAt(i);
    // A missing row ends the click before any member changes, so the earlier selection stays
    // whole.
    if (!row) return;
    m_goodsIndex = i;
    // The price is worked out once, at the click. The tip shows this value, OK checks the player's
    // gold against it, and it travels with the request to be deducted on success.
    m_price = global()->getGoldPrice(static_cast<float>(row->getPrice()));
    m_saleType = row->getSaleType();
    m_goodsId = row->getGoodsId();
    // Mystery slots find their name through the award table, the other pages by sale type. A
    // combination without a branch leaves the name empty, and the tip still opens.
    std::string name;
    if (m_kind == kMysteryKind) {
        if (AwardConfig* award = goods()->getAwardConfigByClassAndType(m_saleType, m_goodsId))
            name = award->getAwardName();
    } else if (m_saleType == kGoods) {
        name = texts()->getPropNameByType(m_goodsId);
    } else if (m_kind == kGoodsKind && m_saleType == kEquipment) {
        name = texts()->getEquipNameByType(m_goodsId);
    } else if (m_kind == kGoodsKind && m_saleType == kCopper) {
        name = SuperGridCell::copperName(row->getOnceNum());
    }
    Tip* tip = Tip::showTip(text("getprop", {std::to_string(m_price), name}), this,
                            callfunc_selector(SuperShop::OkButtonCallBack),
                            callfunc_selector(SuperShop::CancelCallBack), nullptr, false);
    if (tip && m_kind == kLotteryKind && guideFirstDraw()) tip->PointSureBtn();
}

void SuperShop::OkButtonCallBack() {
    PathManager* paths = Singleton<PathManager>::instance();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        paths->getPListFilePath("market.plist"));
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        paths->getPListFilePath("component.plist"));
    // Having exactly the price is enough: 100 gold against 100 gives 0 and goes on, 99 gives -1
    // and opens the shortage panel without sending anything.
    if (ReplyNumber::subtract(player()->getGold(), m_price) < 0) {
        panels()->showGoodsNotEnough(1, m_price, this, nullptr, nullptr, nullptr);
        return;
    }
    Dictionary* params = Dictionary::create();
    // The server counts rows from 1, so card 0 is sent as 1. Only the key differs between a draw
    // and a sale.
    params->setObject(Integer::create(m_goodsIndex + 1), m_kind == kLotteryKind ? "LotteryId" : "IeSaleId");
    Dictionary* bought = purchaseData(rowAt(m_goodsIndex), m_price);
    if (m_kind == kGoodsKind) {
        request(kBuyType, params, callfuncO_selector(SuperShop::onEquipResourceCallBack),
                {.data = bought, .refusalFade = kFailFade, .stores = true});
    } else if (m_kind == kLotteryKind) {
        if (guideFirstDraw()) {
            guide()->removeNewIndex();
            // The shade is stored before the request goes out, because onDrawFailed also runs for
            // a request that could not be sent and must find it to remove it.
            m_pGuideShade = Shade::showTip(Rect(), nullptr);
            params->setObject(Integer::create(3), "GuideProcessId");
        }
        request(kDrawType, params, callfuncO_selector(SuperShop::onLotteryResourceCallBack),
                {.data = bought,
                 .refusalFade = kFailFade,
                 .failed = callfuncO_selector(SuperShop::onDrawFailed),
                 .stores = true});
    } else if (m_kind == kMysteryKind) {
        params->setObject(Integer::create(m_stockId), "ActiveId");
        request(kBuyType, params, callfuncO_selector(SuperShop::buysteriousCallBack),
                {.data = bought, .stores = true});
    }
}

// Cancel only closes the tip; nothing is sent.
void SuperShop::CancelCallBack() {}

// Reads m_full instead of taking an argument because the draw's result panel also calls it back
// later. Each purchase reply therefore sets m_full before this can run.
void SuperShop::SureFullBack() {
    toastText(panelText(m_full != 0 ? "bagfull" : "bagnofull"), kBagFade);
}

void SuperShop::onEquipResourceCallBack(Object* reply) {
    const Purchase bought = purchaseOf(reply);
    SellPropEquipcfg* row = bought.row;
    if (!row) return;
    Singleton<MusicController>::instance()->playEffect(kBuySound);
    // The gold is taken before the body is looked at, so a successful reply without a body still
    // costs the price that was shown.
    player()->setGold(ReplyNumber::subtract(player()->getGold(), bought.price));
    Dictionary* body = NetReply::body(reply);
    if (!body) {
        toastText(panelText("bagnofull"), kBagFade);
        return;
    }
    m_full = ReplyNumber::intOf(body, "Full");
    auto* result = dynamic_cast<Array*>(body->objectForKey("Result"));
    if (result && result->count() > 0) {
        // What the first entry means depends on the sale type: the id of a new piece for
        // equipment, the number of coins for copper. For props, a value of 1 is what allows the
        // offer to use it now.
        const int first = ReplyNumber::intOf(result->objectAtIndex(0));
        if (row->getSaleType() == kEquipment) {
            // One piece of equipment per id the server made.
            for (Object* id : *result)
                bag()->insertEquipModelByIdAndType(ReplyNumber::intOf(id), row->getGoodsId());
        } else if (row->getSaleType() == kCopper) {
            player()->setCopperAdd(first);
            toastText(texts()->getOnespellLanguage(first, "sucessPurCopper"), 0.2f);
        }
        const int id = row->getGoodsId();
        // Copper is excluded explicitly, so a pack whose first result is 1 coin never brings up
        // the offer.
        if (first == 1 && row->getSaleType() != kCopper &&
            (id == kStaminaProp || id == kTrainingProp || protectionSeconds(id) > 0))
            useNowTip(row);
    }
    // Copper has had its own message above. For the rest the bag message also appears when the use
    // tip has just been opened.
    if (row->getSaleType() != kCopper) SureFullBack();
}

void SuperShop::useNowTip(SellPropEquipcfg* row) {
    // The tip's callbacks carry no argument, so the row waits in this member for SureCallBack and
    // sendUse.
    m_pUseRow = row;
    const int id = row->getGoodsId();
    PropConfig* prop = goods()->getPropConfigByType(id);
    // A prop without a config entry shows 0. For protection props the value is in minutes and the
    // text wants hours: 480 / 60 gives 8.
    const int v = prop ? prop->getResultValue() : 0;
    std::string message;
    if (id == kStaminaProp)
        message = text("quickstreathNum", {std::to_string(v)});
    else if (id == kTrainingProp)
        message = text("quickaddTrainNum", {std::to_string(v)});
    else
        message = text("quickwalltime", {std::to_string(v / 60)});
    Tip::showTip(message, this, callfunc_selector(SuperShop::SureCallBack),
                 callfunc_selector(SuperShop::CanceMessBox), nullptr, false);
}

void SuperShop::SureCallBack() {
    SellPropEquipcfg* row = m_pUseRow.get();
    if (!row) return;
    const int seconds = protectionSeconds(row->getGoodsId());
    if (seconds > 0) {
        const int now = Singleton<TimerManager>::instance()->getServerTime();
        // Remaining protection plus the new time is compared with the cap, and only a total above
        // it asks for a second confirmation; reaching it exactly does not. Starting from 0LL makes
        // the sum 64-bit, so it cannot overflow an int.
        if (0LL + player()->getProtectEndTime() - now + seconds > kProtectCap) {
            Tip::showTip(panelText("ProtectTimeFull"), this, callfunc_selector(SuperShop::onPanelCBEnterUse),
                         nullptr, nullptr, false);
            return;
        }
    }
    sendUse();
}

void SuperShop::onPanelCBEnterUse() {
    sendUse();
}

void SuperShop::sendUse() {
    SellPropEquipcfg* row = m_pUseRow.get();
    if (!row) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(row->getGoodsId()), "ItemId");
    params->setObject(Integer::create(row->getOnceNum()), "ItemNum");
    // The row goes along as the request's data, so the reply handler knows what was used even if
    // another purchase has changed m_pUseRow since.
    request(kUseType, params, callfuncO_selector(SuperShop::onUsePropCallBack),
            {.data = row, .refusalFade = kFailFade, .stores = true});
}

void SuperShop::onUsePropCallBack(Object* reply) {
    auto* row = NetReply::dataAs<SellPropEquipcfg>(reply);
    if (!row) return;
    const int id = row->getGoodsId();
    PropConfig* prop = goods()->getPropConfigByType(id);
    const int v = prop ? prop->getResultValue() : 0;
    if (const int seconds = protectionSeconds(id); seconds > 0) {
        // Minutes become seconds here: 480 gives 28800, which the message below turns back into
        // 28800 / 3600 = 8 hours.
        const int add = ReplyNumber::multiply(v, 60);
        const int now = Singleton<TimerManager>::instance()->getServerTime();
        const int end = player()->getProtectEndTime();
        // Running protection is extended from its end, expired protection starts from now. Under
        // the cap, with now 1000 and 3600 seconds to add, an end of 4000 becomes 7600, while an
        // end of 500 becomes 4600. Above the cap the end is set to now plus the cap.
        const int base = end > now ? end : now;
        player()->setProtectEndTime(0LL + end - now + seconds > kProtectCap
                                        ? ReplyNumber::add(now, kProtectCap)
                                        : ReplyNumber::add(base, add));
        toastText(text("addwalltime", {std::to_string(add / 3600)}), kFailFade);
    } else if (id == kStaminaProp) {
        toastText(text("addstreathNum", {std::to_string(v)}), kFailFade);
    } else if (id == kTrainingProp) {
        toastText(text("addTrainNum", {std::to_string(v)}), kFailFade);
    }
}

void SuperShop::buysteriousCallBack(Object* reply) {
    const Purchase bought = purchaseOf(reply);
    SellPropEquipcfg* row = bought.row;
    if (!row) return;
    Singleton<MusicController>::instance()->playEffect(kBuySound);
    // As with goods, the price is taken even when the reply has no body; then nothing is booked
    // and the list stays as it is.
    player()->setGold(ReplyNumber::subtract(player()->getGold(), bought.price));
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_full = ReplyNumber::intOf(body, "Full");
    SureFullBack();
    global()->attaptAttachment(row->getSaleType(), row->getGoodsId(), row->getOnceNum());
    // A counted stock never goes below none left.
    if (row->getTimesMax() >= 1 && row->getTimesRest() > 0) row->setTimesRest(row->getTimesRest() - 1);
    // The reload comes after the stock count has changed, because the cards are filled again from
    // the rows and would otherwise show the old number.
    reloadKeepingScroll();
}

// Keeps the distance to the right end of the content across the reload. With width 1200 and offset
// -400 the kept sum is 800; if the width is still 1200 the offset returns to -400, and if it
// shrinks to 1000 it becomes -200. The container is fetched again after the reload, and a missing
// one counts as width 0.
void SuperShop::reloadKeepingScroll() {
    if (!m_pTable) return;
    Node* container = m_pTable->getContainer();
    const float before = (container ? container->getContentSize().width : 0) + m_pTable->getContentOffset().x;
    m_pTable->reloadData();
    container = m_pTable->getContainer();
    m_pTable->setContentOffset(Point(before - (container ? container->getContentSize().width : 0), 0), false);
}

// Can be called at any time and more than once: without a shade it does nothing but clear the
// pointer.
void SuperShop::dropGuideShade() {
    if (Shade* shade = m_pGuideShade.get()) shade->removeFromParentAndCleanup(true);
    m_pGuideShade = nullptr;
}

// Refused, unanswered or not sent: the guide's shade goes, so the guided draw can be made again.
void SuperShop::onDrawFailed(Object*) {
    dropGuideShade();
}

void SuperShop::onLotteryResourceCallBack(Object* reply) {
    const Purchase drawn = purchaseOf(reply);
    // Unlike the other purchase handlers this one goes on without a row, which is needed only for
    // the amount in the panel's title.
    player()->setGold(ReplyNumber::subtract(player()->getGold(), drawn.price));
    Dictionary* body = NetReply::body(reply);
    if (!body) {
        // Nothing drawn to show or book: the guided draw can be made again.
        dropGuideShade();
        return;
    }
    Dictionary* result = dictionaryIn(body, "Result");
    if (result) {
        // The entries are keyed by text numbers from "1" up to the count, not from 0; a gap is
        // skipped.
        for (unsigned int n = 1; n <= result->count(); ++n) {
            Dictionary* entry = dictionaryIn(result, std::to_string(n));
            // Only equipment that was not mailed is put into the bag here, under the id the server
            // gave as the first element of Gain.
            if (!entry || ReplyNumber::intOf(entry, "RewardType") != kEquipment ||
                ReplyNumber::intOf(entry, "Mailed") != 0)
                continue;
            auto* gain = dynamic_cast<Array*>(entry->objectForKey("Gain"));
            if (gain && gain->count() > 0)
                bag()->insertEquipModelByIdAndType(ReplyNumber::intOf(gain->objectAtIndex(0)),
                                                   ReplyNumber::intOf(entry, "GoodsId"));
        }
    }
    // The guided draw ends here with a message instead of the result panel. The shade is taken
    // down and its pointer cleared, so the destructor has nothing left to remove.
    if (m_kind == kLotteryKind && guideFirstDraw()) {
        Shade::hideTip();
        m_pGuideShade = nullptr;
        NewIndexController* index = guide();
        index->informServerbyIndex(3);
        index->updateUserDefault(3);
        if (StyleCommon* frame = panels()->getViewById(ViewIds::kResourcePurchase))
            index->setNewIndexPos(frame->getCloseButtonPos(), nullptr, nullptr, 7, 49);
        Dictionary* first = dictionaryIn(result, "1");
        const int drawn = ReplyNumber::intOf(first, "GoodsId");
        // Kept for close(), which hands it to the guide's next dialog. A drawn goods id of 1103
        // gives 3.
        m_guideCard = ReplyNumber::subtract(drawn, 1100);
        toastText(text("alreaygetCar", {texts()->getPropNameByType(drawn)}), 6);
        return;
    }
    auto* panel =
        panels()->lay<BigTipPanel>(ViewIds::kBigTip, {.operation = BigTipServerResult,
                                                      .obj = body,
                                                      .target = this,
                                                      .call = callfunc_selector(SuperShop::SureFullBack),
                                                      .tag = kResultTag});
    if (!panel) return;
    const Size win = Director::sharedDirector()->getWinSize();
    const Size size = panel->getCurPanelContentSize();
    // Centres the panel and cuts the position to whole points: a window 801 wide and a panel 400
    // wide give 200.5, which becomes 200.
    panel->setPosition(
        Point(std::trunc(win.width / 2 - size.width / 2), std::trunc(win.height / 2 - size.height / 2)));
    // Setting this after the panel is laid is in time, since SureFullBack reads it only when the
    // panel calls back.
    m_full = ReplyNumber::intOf(body, "Full");
    Dictionary* source = dictionaryIn(body, "Source");
    const int type = ReplyNumber::intOf(source, "GoodsType");
    const int id = ReplyNumber::intOf(source, "GoodsId");
    // Title, frame and icon come from the reply's Source entry, not from the drawn Result. The
    // amount is the row's quantity per purchase, or 0 without a row.
    panel->setTitle(
        texts()->getPropNameByType(id) + "x" + std::to_string(drawn.row ? drawn.row->getOnceNum() : 0), 44);
    panel->setDesc(panelText("Successful"));
    PathManager* paths = Singleton<PathManager>::instance();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(paths->getIconsFile());
    const float scale = 0.8f;
    if (AwardConfig* award = goods()->getAwardConfigByClassAndType(type, id))
        panel->setPanleTipBgbyCacah(award->getAwardBgFrameName(), 1.1f);
    // Stays null for a type without a case, and the panel's icon is then not set.
    const char* icon = nullptr;
    switch (type) {
    case 1:
        icon = paths->getEqueipFilePath(id);
        break;
    case 2:
        icon = paths->getGoodsFilePath(id);
        break;
    case 4:
        icon = paths->getWarBookFilePath(id);
        break;
    case 5:
        icon = paths->getTreasureFilePath(id);
        break;
    default:
        break;
    }
    if (icon) panel->setIconByPath(icon, scale);
}

// Does something only at the guide step after the first draw: it removes the pointer and opens the
// next dialog with the card remembered from that draw.
void SuperShop::close() {
    if (!texts()->isNewIndex("hand1", "hand2")) return;
    guide()->removeNewIndex();
    NewCityDialog::create(guide(), callfuncO_selector(NewIndexController::finishdlgCallBack3), 6, 2,
                          m_guideCard);
}
