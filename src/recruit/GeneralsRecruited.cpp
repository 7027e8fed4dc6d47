/*
 * Shows the camp's offers as a list and keeps their state and prices current. The layout and a
 * private copy of the offers come first, then the request; its reply writes state and discounted
 * price into that copy, and the list is built from it. A tapped picture comes back from its cell
 * to open the tip, but only after the list has reported a selection. The tip returns its result
 * through updateItemInfos, which either closes all panels or marks the offers again and rebuilds
 * the list. Both the cells and the guide depend on the rows recorded while the list shows them.
 */
#include "recruit/GeneralsRecruited.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/base/TableFile.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "guide/ClipLayer.h"
#include "guide/GetFunctionLayer.h"
#include "guide/NewIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "recruit/GeneralsRecruitedCell.h"
#include "recruit/GeneralsRecruitedTip.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <cmath>

using namespace engine;

namespace {
// Counters in layout order: items 1704, 1703, 1702.
constexpr const char* kTokens[3] = {"1704", "1703", "1702"};
constexpr int kCellTag = 0;

} // namespace

GeneralsRecruited* GeneralsRecruited::create() {
    return engine::create<GeneralsRecruited>([](GeneralsRecruited* view) { return view->initView(); });
}

// Rounding to hundredths first keeps float error out of the ceiling. 0.85f lies slightly above
// 0.85, so 20 times it would round up to 18; here 20 x 85 is 1700, with no remainder, and the
// price is 17.
int GeneralsRecruited::priceOf(int base, float discount) {
    // Hundredths as integers: 30 at 0.85 is 2550 / 100, which rounds up to 26.
    const long long hundredths = ReplyNumber::toInt(std::round(static_cast<double>(discount) * 100.0));
    const long long cents = static_cast<long long>(base) * hundredths;
    long long price = cents / 100;
    if (cents % 100 > 0) ++price;
    // Clamped while still 64 bits wide, before the cast to int could change the value.
    if (price > 0x7fffffff) price = 0x7fffffff;
    if (price < 0) price = 0; // a discount below zero sells for nothing, never pays the player
    return static_cast<int>(price);
}

bool GeneralsRecruited::initView() {
    if (!BaseView::init()) return false;
    build({"GeneralsRecruited",
           "GeneralsRecruited.ccbi",
           {
               node(m_pArea, "2"),
               label(m_pCounters[0], "5/2"),
               label(m_pCounters[1], "6/2"),
               label(m_pCounters[2], "7/2"),
               node(m_pTipPlace, "8"),
           }});
    // A missing table or camp entry ends in an empty dictionary, so later code uses m_pOffers
    // without a null check.
    RefPtr<Dictionary> table = TableFile::read(Singleton<PathManager>::instance()->getGeneralsRecruitedCfg());
    auto* camp = table
                     ? dynamic_cast<Dictionary*>(table->objectForKey(std::to_string(player()->getUserCamp())))
                     : nullptr;
    // The panel's own copy: prices are rewritten in it.
    m_pOffers = camp ? camp->copy() : Dictionary::create();
    // Sent last, because the reply handler writes to the counters and the offers prepared above.
    request(kInfoType, nullptr, callfuncO_selector(GeneralsRecruited::getServetData), {.spinner = true});
    return true;
}

void GeneralsRecruited::showCounters() {
    SystemStyle* style = ::style();
    for (int i = 0; i < 3; ++i) {
        if (!m_pCounters[i]) continue;
        style->setDefaultFont(m_pCounters[i], -1, 28, SystemStyle::kDefFontName);
        m_pCounters[i]->setString(std::to_string(ReplyNumber::intOf(m_pItemInfos.get(), kTokens[i])).c_str());
    }
}

void GeneralsRecruited::getServetData(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    auto* infos = body ? dynamic_cast<Dictionary*>(body->objectForKey("ItemInfos")) : nullptr;
    m_pItemInfos = infos ? infos : Dictionary::create();
    showCounters();
    auto* invite = body ? dynamic_cast<Dictionary*>(body->objectForKey("InviteInfo")) : nullptr;
    const float discount = global()->getJobsMuseumDiscount();
    const unsigned count = m_pOffers->count();
    // Positions are text keys counted from 1: four offers are "1" to "4".
    for (unsigned k = 1; k <= count; ++k) {
        auto* offer = dynamic_cast<Dictionary*>(m_pOffers->objectForKey(std::to_string(k)));
        if (!offer) continue;
        offer->setObject(String::create(std::to_string(ReplyNumber::intOf(invite, std::to_string(k)))),
                         "UnlockType");
        // The base price is overwritten by the discounted one, so this loop must run once per copy
        // of the offers. A second pass at 0.85 would take 30 to 26 and then to 23.
        const int price = priceOf(ReplyNumber::intOf(offer, "CostValue"), discount);
        offer->setObject(String::create(std::to_string(price)), "CostValue");
    }
    // The list must exist before the guide step, which looks up its first row.
    updateCell();
    NewindexTask();
}

int GeneralsRecruited::rowCount() const {
    // Rounds up: five offers need three rows.
    return static_cast<int>((m_pOffers->count() + 1) / 2);
}

void GeneralsRecruited::updateCell() {
    // The recorded contents belong to the old list and are dropped with it; m_pList is a raw
    // pointer and is cleared so that nothing reaches the removed list.
    m_rows.clear();
    if (m_pList) {
        m_pList->removeFromParentAndCleanup(true);
        m_pList = nullptr;
    }
    if (!m_pArea) return;
    const Size area = m_pArea->getContentSize();
    const Point at = panels()->getTargetRelativeViewOffset(getContentSize()) + m_pArea->getPosition();
    m_pList = ZZ_TableView::createTable(
        Rect(m_pArea->getPositionX(), m_pArea->getPositionY(), area.width, area.height), at,
        kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!m_pList) return;
    // Delegate, row count and row size are set before reloadData, so that the load works with
    // them.
    m_pList->setDelegate(this);
    m_pList->setRowNumber(rowCount());
    m_pList->setIsScroll(true);
    m_pList->setRowHight(area.height / 4);
    m_pList->reloadData();
    addChild(m_pList, 1, kListTag);
}

void GeneralsRecruited::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    GeneralsRecruitedCell* content = cellRowTagged<GeneralsRecruitedCell>(
        cell, kCellTag, this, [](GeneralsRecruited* panel, Dictionary* offer) { panel->showGenTip(offer); });
    if (!content) return;
    content->setInfo(index, m_pOffers.get());
    // Recording the content by index lets getRowContent, and through it the guide, find a row's
    // picture.
    m_rows[index] = content;
}

GeneralsRecruitedCell* GeneralsRecruited::getRowContent(int row) const {
    auto it = m_rows.find(row);
    return it == m_rows.end() ? nullptr : it->second.get();
}

void GeneralsRecruited::NewindexTask() {
    NewIndexController* guide = ::guide();
    if (guide->getNewTaskProcessid() != 1 || !m_pList) return;
    // Scrolling is locked before the picture is looked up, so the list stays still even when there
    // is no picture to point at.
    m_pList->setIsScroll(false);
    GeneralsRecruitedCell* first = getRowContent(0);
    Sprite* picture = first ? first->getPicture(0) : nullptr;
    if (!picture) return;
    const Point at = picture->convertToWorldSpace(picture->getAnchorPointInPoints());
    const Size size = picture->getContentSize();
    // The mask opening is smaller than the picture: a width of 120 gives 100.
    ClipLayer::create(at, Size(size.width / 1.2f, size.height / 1.2f), nullptr);
    guide->setNewIndexPos1(at, nullptr, nullptr, 1, 12, 1, 0);
}

void GeneralsRecruited::TableListCellWithSelected(TableViewCell*, int) {
    m_selected = true;
}

void GeneralsRecruited::showGenTip(Dictionary* offer) {
    // The flag set by the list's selection is used up here, so one selection opens at most one
    // tip.
    if (!m_selected || !offer) return;
    Singleton<MusicController>::instance()->playEffect(22);
    // The tip works on its own dictionary: the token counts added here, and the reply fields it
    // stores later, do not become entries of the offer.
    Dictionary* data = Dictionary::createWithDictionary(offer);
    data->setObject(m_pItemInfos ? m_pItemInfos.get() : Dictionary::create(), "ItemInfos");
    m_selected = false;
    // Removing the earlier tip keeps a single child under kTipTag.
    if (Node* old = getChildByTag(kTipTag)) old->removeFromParentAndCleanup(true);
    auto* tip = engine::create<GeneralsRecruitedTip>(this, data);
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(Point(0.5f, 0.5f));
    if (m_pTipPlace) tip->setPosition(m_pTipPlace->getPosition());
    addChild(tip, 10, kTipTag);
    // Runs after the tip is placed and added, because it converts the button's position to world
    // coordinates.
    tip->NewindexTask();
}

void GeneralsRecruited::updateItemInfos(Object* object) {
    // removeAllView below can drop the last other reference to this panel while the method is
    // still running.
    RefPtr<GeneralsRecruited> keep(this);
    auto* result = dynamic_cast<Dictionary*>(object);
    if (!result) return;
    auto* infos = dynamic_cast<Dictionary*>(result->objectForKey("ItemInfos"));
    if (infos) m_pItemInfos = infos;
    showCounters();
    if (ReplyNumber::intOf(result, "InviteType") == 2) {
        NewIndexController* guide = ::guide();
        // The guide is moved on before the panels close, while its step still reads 1.
        if (guide->getNewTaskProcessid() == 1) {
            guide->informServerbyIndex(1);
            guide->updateNewTask(2, 0);
        }
        GetFunctionLayer* shown = GetFunctionLayer::create(1);
        if (shown) shown->setGeneralinfo(ReplyNumber::intOf(result, "GeneralType"));
        panels()->removeAllView();
        cityPort().showRoleButtomMenuItem();
        return;
    }
    for (const auto& e : *m_pOffers) {
        auto* offer = dynamic_cast<Dictionary*>(e->getObject());
        // Locked offers keep their state, whatever the player holds.
        if (!offer || ReplyNumber::intOf(offer, "UnlockType") == 0) continue;
        // With 20 tokens held, a price of 26 becomes -1; with 26 held it stays open. An offer
        // already at -1 is not raised to 1 here.
        if (ReplyNumber::intOf(offer, "CostValue") >
            ReplyNumber::intOf(m_pItemInfos.get(), offer->valueForKey("CostId")->getString()))
            offer->setObject(String::create("-1"), "UnlockType");
    }
    AwardConfig* award = goods()->getAwardConfigByClassAndType(2, ReplyNumber::intOf(result, "GeneralId"));
    const std::string name = award ? award->getAwardName() : std::string();
    toastText(text("getGeneralCard", {name}));
    updateCell();
}
