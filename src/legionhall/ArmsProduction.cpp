/*
 * Runs one workshop page: a list of production slots, their countdowns and the actions on them.
 * refresh asks for the list and getWorkshopInfo rebuilds the records, their two-row order, the
 * table and the one-second timer from the reply. A touched slot sends an action whose successful
 * reply ends in another refresh, so slot states come from the server and are not edited in place.
 * The scroll position, the tip position and the user to assist are one-shot requests: they are set
 * before a refresh, used after the rebuild and then reset to 0.
 */
#include "legionhall/ArmsProduction.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModelList.h"
#include "engine/Animate.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Layer.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "legionhall/ArmsProductionCell.h"
#include "legionhall/ProductionTip.h"
#include "legionhall/model/ProductionModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/FrameAnimation.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
// Kind 1 and 2 by their own values; every other kind is kind 3.
struct KindRow {
    const char* background;
    // Class and type together pick the award whose name productName shows.
    int awardClass;
    int awardType;
};
constexpr KindRow kKinds[] = {{"treasurebg.png", 2, 1715}, {"hunbg.png", 3, 8}, {"goldbg.png", 2, 1703}};
constexpr int kEffectTag = 999;
constexpr int kEffectFrames = 9;
} // namespace

ArmsProduction* ArmsProduction::create(int kind) {
    return engine::create<ArmsProduction>([kind](ArmsProduction* p) { return p->init(kind); });
}

bool ArmsProduction::init(int kind) {
    if (!BaseView::init()) return false;
    // A kind outside 1 to 3, such as 0 or 7, becomes 3 here, so the table index below and the kind
    // sent to the server agree.
    m_kind = kind >= 1 && kind <= 3 ? kind : 3;
    const KindRow& row = kKinds[m_kind == 1 ? 0 : m_kind == 2 ? 1 : 2];
    m_background = row.background;
    m_awardClass = row.awardClass;
    m_awardType = row.awardType;
    m_pSlots = Array::create();
    m_pSlotDict = Dictionary::create();
    m_pCells = Dictionary::create();
    m_pRoot = build({"ArmsProduction", "ArmsProduction.ccbi", {node(m_pContainer, "1")}});
    return m_pRoot != nullptr;
}

void ArmsProduction::onExit() {
    // The tip hangs on the top layer, not on this page, so it would stay on screen after the page
    // left unless it is removed here.
    BaseView::onExit();
    closeProductionview();
}

void ArmsProduction::removeTip() {
    if (Layer* top = global()->getTopLayer())
        if (top->getChildByTag(kTipTag)) top->removeChildByTag(kTipTag, true);
}

// The tip's tag is shared by the pages of this class, so a page off the stage must not remove what
// may be another page's tip.
void ArmsProduction::removeOwnTip() {
    if (isRunning()) removeTip();
}

void ArmsProduction::stopTimer() {
    unschedule(schedule_selector(ArmsProduction::refreshTime));
    m_bCounting = false;
}

void ArmsProduction::refresh(Object*) {
    removeTip();
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_kind), "ProductType");
    // The countdowns stop only for a list that went: one turned away by an action under way keeps them
    // running, so that a run-out slot asks again once the action has ended, however it ended.
    if (request(kRequestType, params, callfuncO_selector(ArmsProduction::getWorkshopInfo), {.spinner = true}))
        stopTimer();
}

// Called when a slot's countdown runs out. Saving the position first lets the rebuilt table scroll
// back to that slot.
void ArmsProduction::refreshAllData(Object* slot) {
    if (auto* record = dynamic_cast<ProductionModel*>(slot)) m_scrollPosition = record->getPosition();
    refresh();
}

void ArmsProduction::closeProductionview() {
    removeTip();
    stopTimer();
}

// Maps the server's order to table keys: slots 1, 3, 5 fill the first half of the keys and 2, 4
// the second, so that a table cell can pair key k with key k plus half. With five slots, m is 6
// and the keys 1 to 6 hold slots 1, 3, 5, 2, 4 and a filler.
void ArmsProduction::layOut(Array* slots, Dictionary* out) {
    out->removeAllObjects();
    const int n = static_cast<int>(slots->count());
    const int m = n % 2 ? n + 1 : n;
    int odd = 1, even = m / 2 + 1;
    for (int i = 1; i <= n; ++i) {
        // The cast is unchecked: the array must hold nothing but ProductionModel records.
        auto* record = static_cast<ProductionModel*>(slots->objectAtIndex(static_cast<unsigned int>(i - 1)));
        record->setPosition(i);
        out->setObject(record, std::to_string(i % 2 ? odd++ : even++));
    }
    // The filler makes both halves equally long. Its position 0 matches no real slot, since those
    // count from 1, and it is put only in the dictionary, not in the slot list.
    if (n % 2) {
        ProductionModel* filler = ProductionModel::create();
        filler->setPosition(0);
        out->setObject(filler, std::to_string(m));
    }
}

// Needs a record already filled by setdata. The crop flag is only raised here; clickBtnCallBack
// lowers it after a harvest, and the refresh that follows raises it again if another own slot is
// ready.
void ArmsProduction::Judgebuttonstate(ProductionModel* record) {
    record->setProductionFlag(record->stateFor(player()->getID()));
    if (record->getProductionFlag() == ProductionModel::kOwnReady)
        Singleton<LegionController>::instance()->setIsCrop(1);
}

void ArmsProduction::getWorkshopInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    m_bHasData = true;
    // Old records go even when the reply has no list, which leaves an empty table.
    m_pSlots->removeAllObjects();
    if (auto* list = dynamic_cast<Array*>(body ? body->objectForKey("WorkshopInfo") : nullptr)) {
        for (Object* o : *list) {
            auto* entry = dynamic_cast<Dictionary*>(o);
            // The first entry that is not a dictionary ends the list; the slots read before it are
            // kept.
            if (!entry) break;
            ProductionModel* record = ProductionModel::create();
            record->setdata(entry);
            Judgebuttonstate(record);
            m_pSlots->addObject(record);
        }
    }
    layOut(m_pSlots.get(), m_pSlotDict.get());
    updateCell();
    // Runs after updateCell, which creates the table it scrolls, and so overrides the scroll to a
    // saved position.
    offectIndexByAssistUid();
    schedule(schedule_selector(ArmsProduction::refreshTime), 1.0f);
    m_bCounting = true;
    showProductionTip(m_tipPosition);
}

void ArmsProduction::updateCell() {
    if (!m_pContainer) return;
    const Point origin =
        panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) + m_pContainer->getPosition();
    // A table that has already lost its parent is only let go, not removed again.
    if (m_pTable && m_pTable->getParent()) m_pTable->removeFromParentAndCleanup(true);
    m_pTable = nullptr;
    // These rows belong to the old table; left here, the timer would go on updating them.
    m_pCells->removeAllObjects();
    const Size size = m_pContainer->getContentSize();
    m_pTable = ZZ_TableView::createTable(Rect(m_pContainer->getPosition(), size), origin,
                                         kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    // Each cell shows two slots, one from each half of the keys, so six keys make three cells.
    m_pTable->setRowNumber(static_cast<int>(m_pSlotDict->count() / 2));
    m_pTable->setIsScroll(true);
    addChild(m_pTable);
    // The table scrolls sideways, so this is a cell's width: two cells fill the container.
    m_pTable->setRowHight(size.width / 2);
    m_pTable->reloadData();
    // Scrolling comes after reloadData, once the new table has its cells.
    offectIndexByPositon();
}

void ArmsProduction::scrollTo(int cell) {
    m_scrolledCell = cell;
    if (m_pTable) m_pTable->offsetByIndex(cell, false);
}

void ArmsProduction::offectIndexByPositon() {
    // Position 0 means that no slot was saved, so the table stays at its start.
    if (m_scrollPosition == 0) return;
    scrollTo(cellOfPosition(m_scrollPosition));
    m_scrollPosition = 0;
}

// Scrolls to the first slot of the wanted user that can be assisted. With six keys h is 3: key 5
// is in the second half, so j is 2 and the cell index is 1, the same cell as key 2. If no slot
// matches, k stays 0 and the table goes to cell 0.
void ArmsProduction::offectIndexByAssistUid() {
    if (m_userId == 0) return;
    const int keys = static_cast<int>(m_pSlotDict->count());
    const int h = keys / 2;
    int k = 0;
    for (int key = 1; key <= keys && k == 0; ++key) {
        auto* record = dynamic_cast<ProductionModel*>(m_pSlotDict->objectForKey(std::to_string(key)));
        if (record && record->getUserId() == m_userId &&
            record->getProductionFlag() == ProductionModel::kAssistable)
            k = key;
    }
    const int j = k - h > 0 ? k - h : k;
    scrollTo(j - 1 < 0 ? 0 : j - 1);
    m_userId = 0;
}

void ArmsProduction::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    ArmsProductionCell* row = cellRowTagged<ArmsProductionCell>(cell, kCellTag, m_background);
    if (!row) return;
    row->setInfo(index, m_pSlotDict.get(), this, callfuncO_selector(ArmsProduction::TouchCellCallBack),
                 m_kind);
    // Kept by cell index so that refreshTime can reach the row and tell it which slots it shows.
    m_pCells->setObject(row, index);
}

void ArmsProduction::refreshTime(float) {
    // A run-out countdown asks again, which stops this timer; the rest of the tick still runs.
    RefPtr<Dictionary> cells(m_pCells.get());
    // The local reference keeps the dictionary alive for the whole walk, whatever a row's callback
    // releases.
    for (DictElement* e : *cells)
        if (auto* row = dynamic_cast<ArmsProductionCell*>(e->getObject()))
            row->refreshProductTime(static_cast<int>(e->getIntKey()), m_pSlotDict.get(), this,
                                    callfuncO_selector(ArmsProduction::refreshAllData));
}

// The slot's state picks the request: a free one produces, an own running one or an assistable one
// invites, an own ready one harvests.
void ArmsProduction::TouchCellCallBack(Object* slot) {
    auto* record = dynamic_cast<ProductionModel*>(slot);
    if (!record) return;
    const int state = record->getProductionFlag();
    int type = 0;
    switch (state) {
    case ProductionModel::kFree:
        type = kProduceType;
        break;
    case ProductionModel::kOwnProducing:
    case ProductionModel::kAssistable:
        type = kInviteType;
        break;
    case ProductionModel::kOwnReady:
        type = kHarvestType;
        break;
    default:
        return; // no action belongs to the other states
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(record->getProductType()), "ProductType");
    params->setObject(Integer::create(record->getProductColId()), "ProductColId");
    // The slot and the state it was touched in ride with the action: another slot touched while it is
    // out is turned away, and its reply must run the branch of this one.
    Dictionary* action = Dictionary::create();
    // The dictionary retains the record, so the reply can still use it after a refresh has emptied
    // the slot list.
    action->setObject(record, "slot");
    action->setObject(Integer::create(state), "state");
    if (!request(type, params, callfuncO_selector(ArmsProduction::clickBtnCallBack),
                 {.refused = callfuncO_selector(ArmsProduction::clickBtnRefused),
                  .data = action,
                  .failed = callfuncO_selector(ArmsProduction::onActionFailed),
                  .stores = true}))
        return;
    // Set only once the request has gone, so a touch that is turned away leaves the earlier slot
    // and state in place.
    m_pTouched = record;
    m_touchedState = state;
}

void ArmsProduction::clickBtnRefused(Object*) {
    // The tip goes whatever the answer; the server's message is the desk's.
    removeOwnTip();
}

void ArmsProduction::onActionFailed(Object* reply) {
    // Unanswered: the tip goes as at a refusal (which has taken it already).
    if (RequestDesk::isStandIn(reply)) removeOwnTip();
}

void ArmsProduction::clickBtnCallBack(Object* reply) {
    removeOwnTip();
    Dictionary* body = NetReply::body(reply);
    auto* action = NetReply::dataAs<Dictionary>(reply);
    ProductionModel* touched =
        action ? dynamic_cast<ProductionModel*>(action->objectForKey("slot")) : nullptr;
    LegionController* legion = Singleton<LegionController>::instance();
    // A reply without its action data gives -1, which matches no state and runs no branch.
    switch (action ? ReplyNumber::intOf(action, "state", ReplyNumber::kAny, -1) : -1) {
    case ProductionModel::kFree:
        if (touched) {
            // The tip is not shown yet: the refresh below brings the new remaining time, and
            // getWorkshopInfo then opens the tip for this position.
            m_tipPosition = touched->getPosition();
            if (isRunning()) showLegionBlessingOpenEffect(touched->getSprite());
        }
        // The count the hub shows never goes below 0.
        legion->setProductionNum(legion->getProductionNum() > 0 ? legion->getProductionNum() - 1 : 0);
        break;
    case ProductionModel::kOwnProducing:
        toast("haveinvited");
        break;
    case ProductionModel::kOwnReady:
        if (auto* crop = TableRow::asDictionary(body ? body->objectForKey("CropInfo") : nullptr)) {
            updateHaverst(crop);
            // Lowered before the refresh below, so that the new list has the last word on whether
            // a crop is waiting.
            legion->setIsCrop(0);
        }
        break;
    default:
        break;
    }
    if (touched) m_scrollPosition = touched->getPosition();
    // Off the stage the window's tab asks again when it shows the page.
    if (isRunning()) refresh();
}

std::string ArmsProduction::productName() const {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(m_awardClass, m_awardType);
    return award ? award->getAwardName() : std::string();
}

void ArmsProduction::updateHaverst(Dictionary* crop) {
    TableRow r(crop);
    const int goodsId = ReplyNumber::intOf(r.dictionary(), "GoodsId");
    const int goodsNum = ReplyNumber::intOf(r.dictionary(), "GoodsNum");
    const int type = ReplyNumber::intOf(r.dictionary(), "RewardType");
    const int mailed = ReplyNumber::intOf(r.dictionary(), "Mailed");
    Array* gain = dynamic_cast<Array*>(r.object("Gain"));
    const unsigned int gained = gain ? gain->count() : 0;
    // An index past the end, a missing list or an entry that is not text gives 0.
    auto gainAt = [&](unsigned int i) {
        auto* text = gain && i < gained ? dynamic_cast<String*>(gain->objectAtIndex(i)) : nullptr;
        return text ? ReplyNumber::intOf(text) : 0;
    };
    // Each gain is passed as an id with GoodsId as its type; mailed goods are not put in the bag
    // here.
    if (type == 1 && mailed < 1)
        for (unsigned int i = 0; i < gained; ++i)
            bag()->insertEquipModelByIdAndType(gainAt(i), goodsId);
    // Type 1 counts the entries of the gain list, type 2 uses GoodsNum: three gains with type 1
    // report 3, whatever GoodsNum says.
    if (type == 1 || type == 2) {
        if (mailed != 0)
            toast("Tipbackpack");
        else
            toast("succharvestGood",
                  {std::to_string(type == 1 ? static_cast<int>(gained) : goodsNum), productName()});
    } else if (type == 10) {
        if (mailed != 0)
            toast("Tipbackpack");
        else if (gained > 0)
            toast("succharvestTreasure", {std::to_string(gainAt(0))});
    } else if (type == 3 && gained > 0) {
        // For this type the first gain is an amount, not an id; with an empty list neither the
        // total nor a message changes.
        const int amount = gainAt(0);
        global()->attaptAttachment(3, m_awardType, amount);
        toast("succharvestGood", {std::to_string(amount), productName()});
    }
}

void ArmsProduction::showLegionBlessingOpenEffect(Node* sprite) {
    if (!sprite) return;
    const Size size = sprite->getContentSize();
    Point at = sprite->convertToWorldSpace(Point(0, 0));
    const bool tablet = onPad();
    // The offset runs from the sprite's lower-left corner. For a sprite 170 high the effect sits
    // at 85 on a tablet and at 100 otherwise, a little above the middle.
    at = at + Point(size.width / 2, tablet ? size.height / 2 : size.height / 1.7f);
    // Turns the world position into one relative to this page, where the effect is added.
    at = at - panels()->getTargetRelativeViewOffset(getContentSize());
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    // The frames must be in the cache before frameAnimation looks them up by name.
    if (!cache->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("legionBlessing.plist")))
        return;
    Animation* frames = frameAnimation("blessingOpen", kEffectFrames, 0.05f);
    Sprite* effect = Sprite::create();
    if (!frames || !effect) return;
    // Clears an effect still playing, so that one node at most carries the tag and removeEffect
    // takes the right one.
    removeChildByTag(kEffectTag, true);
    effect->setPosition(at);
    addChild(effect, 100, kEffectTag);
    effect->runAction(Sequence::createWithTwoActions(
        Animate::create(frames),
        CallFuncAction::create(this, callfunc_selector(ArmsProduction::removeEffect))));
}

void ArmsProduction::removeEffect() {
    removeChildByTag(kEffectTag, true);
}

void ArmsProduction::showProductionTip(int position) {
    // Off the stage the tip waits for the reply that comes when the page is shown again.
    if (position < 1 || !isRunning()) return;
    // Stays 0 when the new list no longer has the position, and then no tip opens.
    int rest = 0;
    for (DictElement* e : *m_pSlotDict)
        if (auto* record = dynamic_cast<ProductionModel*>(e->getObject()))
            if (record->getPosition() == position) rest = record->getCropRest();
    removeTip();
    if (rest > 0) {
        if (ProductionTip* tip = ProductionTip::create(m_awardClass, m_awardType, m_kind, rest)) {
            // With its anchor ignored the tip would be placed by its lower-left corner; this makes
            // the centre anchor count, so it sits in the middle of the screen.
            tip->ignoreAnchorPointForPosition(false);
            tip->setAnchorPoint(Point(0.5f, 0.5f));
            tip->setPosition(global()->getScreenCenter());
            if (Layer* top = global()->getTopLayer()) top->addChild(tip, 0, kTipTag);
        }
    }
    // Cleared even when no tip opened, so that later refreshes do not bring it up again.
    m_tipPosition = 0;
}
