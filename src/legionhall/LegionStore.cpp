/*
 * Runs one tab of the legion shop, with its goods list, detail area and buy button. Kind 1 gets
 * its offers from the server and counts down to the next list, while the other kind picks rows
 * from the local table by legion level. Both fill m_pRows with keys from 1, pad it to whole
 * screens, rebuild the table and redraw the detail area for m_selectedPosition. A tap first
 * records the touched row and then, in a second callback, turns it into the selection. A purchase
 * carries its own row, so its reply does not depend on what is selected by then.
 */
#include "legionhall/LegionStore.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/LegionStoreConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureData.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "legionhall/LegionStoreCell.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
// Six slots make one screen of three table rows, so each table row holds two goods. The padding,
// the row count and the odd or even test for the column all rest on this.
constexpr int kScreenSlots = 6;
const char* const kStatKeys[4] = {"friendForceLabel", "friendWitLabel", "friendLeaderLabel",
                                  "friendSpeedLabel"};
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void write(LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
} // namespace

LegionStore* LegionStore::create(int kind) {
    return engine::create<LegionStore>([kind](LegionStore* s) { return s->init(kind); });
}

// The kind is stored first because the captions and the visible labels below follow from it. Fails
// only if the base view or the layout cannot be built; a single node absent from the layout is
// tolerated, as its uses check for null.
bool LegionStore::init(int kind) {
    if (!BaseView::init()) return false;
    m_kind = kind;
    m_pRows = Dictionary::create();
    m_pCells = Dictionary::create();
    m_pRoot = build({"LegionStore",
                     "LegionStore.ccbi",
                     {node(m_pListArea, "1"),
                      node(m_pFrame, "2/1"),
                      label(m_pName, "2/2", nullptr, {15, 26}),
                      label(m_pExplanation, "2/3", nullptr, {15, 28}),
                      node(m_pIconBox, "2/4"),
                      node(m_pIcon, "2/5"),
                      node(m_pStats, "3"),
                      labels(m_pStatNames, "3/", 1, {13, 26}),
                      labels(m_pStatValues, "3/", 5, {15, 26}),
                      label(m_pDescription, "4", nullptr, {15, 26}),
                      label(m_pFirstCaption, "5", nullptr, {14, 26}),
                      label(m_pFirstValue, "6", nullptr, {14, 28}),
                      label(m_pSecondCaption, "8", nullptr, {14, 26}),
                      node(m_pPriceMark, "9"),
                      label(m_pPrice, "10", nullptr, {14, 28}),
                      node(m_pButtonPlace, "11"),
                      label(m_pRefreshCaption, "12", "refreshTime1", {16, 45}),
                      label(m_pContrCaption, "13", "myContrValue", {15, 26}),
                      node(m_pContrMark, "14"),
                      label(m_pContrValue, "15", nullptr, {15, 28}),
                      label(m_pLevelNeed, "16", nullptr, {15, 28}),
                      label(m_pCountdown, "17", nullptr, {16, 1006})}});
    if (!m_pRoot) return false;
    // Measured before updateNameForceProp puts other art into the frame; each later background is
    // fitted to this size.
    if (m_pFrame) m_frameSize = m_pFrame->getContentSize();
    // The award frames of the detail area.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    // The countdown is placed from this fixed point plus the caption's width, so repeated lists do
    // not push it further along.
    if (m_pRefreshCaption) m_refreshCaptionAt = m_pRefreshCaption->getPosition();
    write(m_pLevelNeed, texts()->getOnespellLanguage(0, "legionLv"));
    for (int i = 0; i < 4; ++i)
        write(m_pStatNames[i], text(kStatKeys[i]));
    const bool treasure = m_kind == 1;
    // Kind 1 shows the refresh caption and a separate price; the other kind shows the player's
    // contribution and the needed legion level in their place.
    for (Node* n : {static_cast<Node*>(m_pRefreshCaption), m_pPriceMark, static_cast<Node*>(m_pPrice)})
        show(n, treasure);
    for (Node* n : {static_cast<Node*>(m_pContrCaption), m_pContrMark, static_cast<Node*>(m_pContrValue),
                    static_cast<Node*>(m_pLevelNeed)})
        show(n, !treasure);
    // The first value changes meaning with the kind: the player's contribution for kind 1, the
    // price for the other. showContribution and the end of updateNameForceProp write their numbers
    // to match these captions.
    write(m_pFirstCaption, text(treasure ? "myContrValue" : "purContr"));
    write(m_pSecondCaption, text(treasure ? "purContr" : "purCondition"));
    if ((m_pBuy = XButton::create(text("buyLabel"), this, callfunc_selector(LegionStore::buyProp), 0, 50, 49,
                                  1, 0))) {
        addCentredAt(m_pRoot, m_pBuy, m_pButtonPlace, 1);
    }
    return true;
}

// The timer must not tick for a page that has left the stage. Nothing here starts it again on
// return; a new list does.
void LegionStore::onExit() {
    BaseView::onExit();
    stopTimer();
}

void LegionStore::stopTimer() {
    unschedule(schedule_selector(LegionStore::refreshTime));
    m_bCounting = false;
}

// Bubble sort, lowest needed level first. Only a strictly smaller level moves forward, so rows
// with equal levels keep their order: levels 3, 1, 3 become 1, 3, 3 with the two threes as they
// were. An empty or one-row vector skips the loops, and j stays at 1 or more, so j - 1 cannot
// wrap.
void LegionStore::sortByNeedClubLevel(std::vector<LegionStoreConfig*>& rows) {
    const size_t count = rows.size();
    for (size_t i = 1; i < count; ++i)
        for (size_t j = count - 1; j >= i; --j)
            if (rows[j]->getNeedClubLevel() < rows[j - 1]->getNeedClubLevel())
                std::swap(rows[j], rows[j - 1]);
}

// Kind 1 only sends the question here, and its rows are replaced when getArenaData gets the reply,
// so the old list stays up meanwhile. The other kind is rebuilt at once without the server.
void LegionStore::refresh(Object*) {
    if (m_kind == 1) {
        // m_ask is told when the send begins and when it is over; onListFailed asks the same
        // object whether a failed list should be tried again.
        m_ask.sending(true);
        request(kListType, nullptr, callfuncO_selector(LegionStore::getArenaData),
                {.spinner = true, .failed = callfuncO_selector(LegionStore::onListFailed)});
        m_ask.sending(false);
        return;
    }
    m_pRows->removeAllObjects();
    const int level = global()->getNewLegionLevel();
    // The reference keeps the table alive while kept holds plain pointers to its rows; m_pRows
    // takes them over below.
    RefPtr<Dictionary> table(goods()->getClubCommonCfg());
    std::vector<LegionStoreConfig*> kept;
    if (table)
        for (DictElement* e : *table)
            if (auto* row = dynamic_cast<LegionStoreConfig*>(e->getObject()))
                if (row->isOfferedAt(level)) kept.push_back(row);
    sortByNeedClubLevel(kept);
    int position = 0;
    for (LegionStoreConfig* row : kept) {
        // Position and dictionary key are the same number, starting at 1. The tap lookup and the
        // purchase check both depend on positions of real goods being at least 1.
        row->setPosition(++position);
        m_pRows->setObject(row, position);
    }
    onResetShopDic(m_pRows.get());
    updateNameForceProp(m_selectedPosition);
}

// Takes the kind 1 reply: level and contribution go to the shared player data, the countdown
// starts anew, and the offers replace the old rows. The selected position is kept, so the detail
// area then shows whatever offer now stands there.
void LegionStore::getArenaData(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    TableRow r(body);
    m_pRows->removeAllObjects();
    Global* global = ::global();
    global->setNewLegionlevel(ReplyNumber::intOf(r.dictionary(), "ClubLevel"));
    global->setNewLegionContr(ReplyNumber::intOf(r.dictionary(), "Devote"));
    const int seconds = ReplyNumber::intOf(r.dictionary(), "RefreshTime");
    if (m_pCountdown) {
        m_pCountdown->setString(StringUtils::formatTime(seconds).c_str());
        const float shift = m_pRefreshCaption ? m_pRefreshCaption->getContentSize().width : 0;
        m_pCountdown->setPosition(m_refreshCaptionAt + Point(shift, 0));
    }
    // The reset is stored as a point in server time, not as seconds left, so late or skipped ticks
    // do not make the countdown drift. With 90 seconds left at server time 1000 the deadline is
    // 1090.
    m_deadline = seconds + static_cast<long long>(Singleton<TimerManager>::instance()->getServerTime());
    // Stopping first leaves one schedule running even when a list arrives while the former
    // countdown is still on.
    stopTimer();
    schedule(schedule_selector(LegionStore::refreshTime), 1.0f);
    m_bCounting = true;
    int n = 0;
    if (auto* list = dynamic_cast<Array*>(r.object("TreasureList")))
        for (Object* o : *list) {
            TableRow entry(o);
            // An entry that cannot be read as a record ends the list; the offers before it stay.
            if (!entry) break;
            LegionStoreConfig* row =
                goods()->getStoreConfigByClubId(ReplyNumber::intOf(entry.dictionary(), "TreasureId"), 1);
            if (!row) continue; // an offer the table does not know is left out
            // The number rises only for offers that are kept, so keys have no gaps: known,
            // unknown, known gives 1 and 2. onResetShopDic needs this, since it takes the count as
            // the last used key.
            row->setPosition(++n);
            row->setDisabled(ReplyNumber::intOf(entry.dictionary(), "Disabled"));
            row->setLimitNum(ReplyNumber::intOf(entry.dictionary(), "LimitNum"));
            m_pRows->setObject(row, n);
        }
    onResetShopDic(m_pRows.get());
    updateNameForceProp(m_selectedPosition);
}

void LegionStore::onListFailed(Object* reply) {
    // A countdown already running will ask by itself when it ends, so nothing is added. Otherwise
    // the timer restarts without moving the deadline: if that has passed, the next tick, a second
    // later, sends the list request again.
    if (m_bCounting || !m_ask.asksAgain(reply, isRequestPending())) return;
    schedule(schedule_selector(LegionStore::refreshTime), 1.0f);
    m_bCounting = true;
}

// Time left is worked out afresh from server time at each tick, as a long long that is narrowed
// only for display.
void LegionStore::refreshTime(float) {
    const long long left = m_deadline - Singleton<TimerManager>::instance()->getServerTime();
    if (left > 0) {
        write(m_pCountdown, StringUtils::formatTime(ReplyNumber::saturated(left)));
        return;
    }
    // The timer stops before the new request, or each further second would send another one. It
    // starts again from getArenaData or onListFailed.
    stopTimer();
    refresh();
}

// Fills the last screen with blank rows so that the grid is complete: 7 goods give 12 slots, with
// fillers at keys 8 to 12. A full screen gets none, and neither does an empty list. Position -1
// marks a filler, which buyProp refuses.
void LegionStore::onResetShopDic(Dictionary* rows) {
    const int n = static_cast<int>(rows->count());
    const int whole = (n + kScreenSlots - 1) / kScreenSlots * kScreenSlots;
    for (int key = n + 1; key <= whole; ++key) {
        auto* filler = engine::create<LegionStoreConfig>();
        filler->setPosition(-1);
        rows->setObject(filler, key);
    }
    updateCell();
}

// Rebuilds the table from m_pRows, which must already be padded. The old table is removed and its
// pointer cleared before anything can return early, and m_pCells is emptied so that setIsunselect
// does not work on cells of the removed table.
void LegionStore::updateCell() {
    const int n = static_cast<int>(m_pRows->count());
    // Three table rows for each screen of six: 12 slots give 6 rows, which scroll, while 6 slots
    // give 3 rows, which fit and stay still.
    const int gridRows = 3 * ((n + kScreenSlots - 1) / kScreenSlots);
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
    m_pTable = nullptr;
    m_pCells->removeAllObjects();
    if (!m_pListArea) return;
    m_pTable = makeAreaList(m_pListArea, getContentSize(), this,
                            {.rows = gridRows, .scrolls = gridRows > 3, .rowsInView = 3});
    if (!m_pTable) return;
    addChild(m_pTable);
    // The fresh table is moved according to the selected row, so a rebuild after a purchase does
    // not lose the player's place.
    m_pTable->offsetByIndex(m_selectedRow + 1, false);
}

// Runs whenever the table shows a row, including a reused cell, so the highlight is set or cleared
// each time and not left from the cell's former row. A touch noted earlier is dropped, as the
// cells have changed since.
void LegionStore::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    m_pTouched = nullptr;
    LegionStoreCell* row = cellRowTagged<LegionStoreCell>(
        cell, kCellTag, index, this, callfuncO_selector(LegionStore::TouchCellCallBack), m_pListArea, m_kind);
    if (!row) return;
    row->setInfo(index, m_pRows.get(), this, callfuncO_selector(LegionStore::TouchCellCallBack), m_pListArea,
                 m_kind);
    if (index == m_selectedRow)
        row->SelectCell(m_selectedPosition % 2 == 0 ? 1 : 0);
    else
        row->unSelectAllcell();
    m_pCells->setObject(row, index);
}

// First half of a tap: the cell reports its record here, and TableListCellWithSelected then uses
// it. A cast that fails leaves no touched row, and the tap selects nothing.
void LegionStore::TouchCellCallBack(Object* row) {
    m_pTouched = dynamic_cast<LegionStoreConfig*>(row);
}

// Clears the highlight on the cells shown so far, then lights the touched row's own frame. It
// reads m_pTouched, so it has to run before the tap is cleared.
void LegionStore::setIsunselect(int) {
    for (DictElement* e : *m_pCells)
        if (auto* cell = dynamic_cast<LegionStoreCell*>(e->getObject())) cell->unSelectAllcell();
    if (LegionStoreConfig* touched = m_pTouched.get())
        if (auto* frame = dynamic_cast<Node*>(touched->getCurObject())) frame->setVisible(true);
}

void LegionStore::TableListCellWithSelected(TableViewCell*, int index) {
    LegionStoreConfig* touched = m_pTouched.get();
    if (!touched) return;
    // Position 1 is the fallback if the touched row is no longer in m_pRows, for example after the
    // list was replaced.
    m_selectedPosition = 1;
    for (DictElement* e : *m_pRows)
        if (auto* row = dynamic_cast<LegionStoreConfig*>(e->getObject());
            row && row->getPosition() == touched->getPosition()) {
            m_selectedPosition = static_cast<int>(e->getIntKey());
            break;
        }
    setIsunselect(0);
    m_pTouched = nullptr; // the touched row goes with its touch: a later tap on a gap finds none
    m_selectedRow = index;
    updateNameForceProp(m_selectedPosition);
}

void LegionStore::showContribution() {
    write(m_kind == 1 ? m_pFirstValue : m_pContrValue, std::to_string(global()->getNewLegionContr()));
}

// Redraws the detail area for the row at this position. With no row there the area stays as it
// was. A row of goods type 0 skips the goods part but still updates price and contribution below.
void LegionStore::updateNameForceProp(int position) {
    auto* row = dynamic_cast<LegionStoreConfig*>(m_pRows->objectForKey(position));
    if (!row) return;
    const int type = row->getGoodsType();
    if (type != 0) {
        GoodsConfig* goods = ::goods();
        int sub = row->getGoodsId();
        EquipModel* equip =
            type == 1 ? Singleton<EquipListModel>::instance()->getEquipModelById(sub) : nullptr;
        // An equipment row names a model, while the award lookup at the end goes by equipment
        // type, so the id is exchanged here. If the model is not found, the row's own id is used.
        if (equip) sub = equip->getEquipType();
        // Types 1 and 10 use the four stat lines, the others the single description; the two are
        // shown in turn, not together.
        const bool stats = type == 1 || type == 10;
        show(m_pStats, stats);
        show(m_pDescription, !stats);
        show(m_pExplanation, true);
        switch (type) {
        case 1:
            // The names are written again each time because type 10 puts its effect texts into the
            // same labels.
            for (int i = 0; i < 4; ++i)
                write(m_pStatNames[i], text(kStatKeys[i]));
            if (equip) {
                const int values[4] = {equip->getAddForce(), equip->getAddWit(), equip->getAddLeader(),
                                       equip->getAddSpeed()};
                for (int i = 0; i < 4; ++i)
                    write(m_pStatValues[i], std::to_string(values[i]));
                if (EquipConfig* config =
                        goods->getEquipCfgByType(static_cast<unsigned int>(equip->getEquipType())))
                    write(m_pExplanation,
                          kindText("equipPart", config->getEquipPart()) +
                              texts()->getOnespellLanguage(config->getRequireLevel(), "equipExplanation"));
            }
            break;
        case 3:
            if (row->getGoodsId() == 8)
                write(m_pDescription, texts()->getOnespellLanguage(row->getGoodsNum(), "cangiveJianghun"));
            write(m_pExplanation, text("buildResource"));
            break;
        case 10: {
            // All eight labels are blanked first, so goods with fewer than four effects do not
            // show lines from the row before.
            for (int i = 0; i < 4; ++i) {
                write(m_pStatNames[i], "");
                write(m_pStatValues[i], "");
            }
            if (Array* effects = goods->getNewTreasureGemPropByType(row->getGoodsId()))
                for (unsigned int i = 0; i < effects->count() && i < 4; ++i)
                    if (auto* t = dynamic_cast<String*>(effects->objectAtIndex(i)))
                        write(m_pStatNames[i], t->getString());
            TreasureData* gem = goods->getEquipGemCfgBytype(row->getGoodsId());
            // Without a gem record the grade falls back to 0 instead of reading through a null
            // pointer.
            write(m_pExplanation, text("Treasure") + texts()->getOnespellLanguage(
                                                         gem ? gem->getAdvanceNum() : 0, "gradeCanUse"));
            break;
        }
        case 11:
            write(m_pDescription, texts()->getLegionDescByLegionId(row->getGoodsId(), row->getGoodsNum()));
            write(m_pExplanation, text("Gaineffect"));
            break;
        case 9:
            write(m_pDescription,
                  Singleton<PathManager>::instance()->getSealedNewBookDescByLevelType(1, row->getGoodsId()));
            write(m_pExplanation, text("instrument") + texts()->getOnespellLanguage(1, "equipExplanation"));
            break;
        case 6:
            write(m_pDescription, texts()->getOnespellStringByLanguage(
                                      texts()->getGeneralNameByType(row->getGoodsId() / 100), "hechengCar"));
            break;
        case 2: {
            write(m_pDescription, texts()->getGoodsDesByGoodsType(row->getGoodsId()));
            PropConfig* prop = goods->getPropConfigByType(row->getGoodsId());
            write(m_pExplanation, text("prop") + texts()->getOnespellLanguage(prop ? prop->getUseLevel() : 0,
                                                                              "equipExplanation"));
            break;
        }
        default:
            write(m_pDescription, texts()->getGoodsDesByGoodsType(row->getGoodsId()));
            break;
        }
        if (AwardConfig* award = goods->getAwardConfigByClassAndType(type, sub)) {
            if (m_pIcon) {
                // For type 11 the icon path is used as a sprite frame name; for other types it is
                // loaded as an image file.
                if (type == 11) {
                    showFrame(m_pIcon, award->getAwardIconPath());
                } else {
                    m_pIcon->initWithFile(award->getAwardIconPath());
                }
                fitWidth(m_pIcon, m_pIconBox);
            }
            showFrame(m_pFrame, award->getAwardBgFrameName());
            // Backgrounds differ in size, so each one is fitted back to the size measured in init.
            fitSize(m_pFrame, m_frameSize);
            if (m_pName) {
                m_pName->setFontFillColor(style()->getColorValue(award->getAwardQualityColor()));
                m_pName->setString(award->getAwardName().c_str());
            }
        }
    }
    if (m_kind == 1) {
        showContribution();
        write(m_pPrice, std::to_string(row->getPrice()));
    } else {
        write(m_pFirstValue, std::to_string(row->getPrice()));
        showContribution();
        write(m_pLevelNeed, texts()->getOnespellLanguage(row->getNeedClubLevel(), "legionLv"));
        followSelection(row);
    }
}

// Turns the buy button on or off by legion level: at level 3 a row that needs 4 turns it off, one
// that needs 3 leaves it on. Called without a row, it looks up the current selection. Kind 1 rows
// have no such condition and their button is not touched here.
void LegionStore::followSelection(LegionStoreConfig* shown) {
    LegionStoreConfig* row =
        shown ? shown : dynamic_cast<LegionStoreConfig*>(m_pRows->objectForKey(m_selectedPosition));
    // While a purchase is out its button stays off; the purchase's end brings it back here.
    if (m_kind != 1 && m_pBuy && row && !isRequestPending())
        m_pBuy->setEnabled(global()->getNewLegionLevel() >= row->getNeedClubLevel());
}

void LegionStore::buyProp() {
    auto* row = dynamic_cast<LegionStoreConfig*>(m_pRows->objectForKey(m_selectedPosition));
    // Refuses an empty selection and the fillers, whose position is -1.
    if (!row || row->getPosition() < 1) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_kind), "Type");
    // The two kinds number their goods separately, so Id has meaning only together with Type.
    params->setObject(Integer::create(m_kind == 1 ? row->getTreasureId() : row->getSaleId()), "Id");
    // The row bought rides with the purchase: the player may choose another while it is out.
    request(kBuyType, params, callfuncO_selector(LegionStore::onBuyShopCallBack),
            {.textButton = m_pBuy,
             .data = row,
             .failed = callfuncO_selector(LegionStore::onBuyEnded),
             .stores = true});
}

// The contribution is taken from the reply, not worked out from the price, and is written before
// the row is looked at, so the balance is right even if the row is not there. The rest acts on the
// row that was bought.
void LegionStore::onBuyShopCallBack(Object* reply) {
    global()->setNewLegionContr(ReplyNumber::intOf(NetReply::body(reply), "DevoteCurrent"));
    showContribution();
    followSelection();
    LegionStoreConfig* row = NetReply::dataAs<LegionStoreConfig>(reply);
    if (!row) return;
    // Goods of type 3 are added to the player's data at once; for other types this method adds
    // nothing.
    if (row->getGoodsType() == 3) global()->attaptAttachment(3, row->getGoodsId(), row->getGoodsNum());
    toast("usecontribution", {std::to_string(row->getPrice()), row->getAwardName()});
    if (m_kind == 1) {
        // Only kind 1 counts down a purchase limit. The table is rebuilt so that the cell shows
        // the new number; m_pRows is already padded and keeps its size.
        row->setLimitNum(ReplyNumber::subtract(row->getLimitNum(), 1));
        updateCell();
    }
}

// Sets the button by the row selected now, which may not be the one the purchase was for.
void LegionStore::onBuyEnded(Object*) {
    followSelection();
}
