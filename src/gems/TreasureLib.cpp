/*
 * Shows the gem bag as a grid with a detail pane, and sells, puts on or picks the focused gem. A
 * successful list reply goes through getAwardList into refill, which sorts m_pGems, numbers it
 * into m_slots, rebuilds the grid and shows the first gem. A click finds its slot again by gem id
 * and moves the highlight and the details there. m_mode decides what the second button does and
 * which page BacktoTreasure returns to. List positions start at 0 and slot keys at 1, so key k is
 * list index k - 1.
 */
#include "gems/TreasureLib.h"

#include "core/PlayerInfo.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "gems/TreasureLibCell.h"
#include "gems/TreasureReplies.h"
#include "gems/TreasureRules.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "inventory/InventoryViewIds.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

TreasureLib* TreasureLib::create(int generalId, int mode, int generalRow) {
    return engine::create<TreasureLib>(&TreasureLib::initView, generalId, mode, generalRow);
}

TreasureLib::TreasureLib() : m_pGems(engine::Array::create()) {
    // The base class divides the property area's height by this, so the bag shows four taller rows
    // in place of five.
    m_visibleRows = 4;
}

bool TreasureLib::initView(int generalId, int mode, int generalRow) {
    // Stored before Artrefresh, which reads m_mode to choose the second button.
    m_generalId = generalId;
    m_mode = mode;
    m_generalRow = generalRow;
    if (!BaseView::init()) return false;
    return Artrefresh();
}

bool TreasureLib::Artrefresh() {
    if (!loadSheet()) return false;
    m_pRoot = build({"TreasureLib",
                     "TreasureLib.ccbi",
                     {
                         node(m_pGridArea, "1"),
                         node(m_pDetail, "2"),
                         node(m_pDetailFrame, "2/1"),
                         node(m_pPicture, "2/2"),
                         node(m_pPictureBox, "2/3"),
                         label(m_pNameLabel, "2/4", nullptr, {15, 28}),
                         label(m_pFamily, "2/5", nullptr, {15, 41}),
                         label(m_pWear, "2/6", nullptr, {15, 41}),
                         label(m_pGrade, "2/7", nullptr, {15, 41}),
                         node(m_pAttr, "3"),
                         node(m_pIcon1, "3/1"),
                         node(m_pIcon2, "3/2"),
                         label(m_pLine1, "3/3", nullptr, {16, 28}),
                         label(m_pLine2, "3/4", nullptr, {16, 28}),
                         node(m_pPropArea, "4"),
                         node(m_pSellPlace, "5"),
                         node(m_pSecondPlace, "6"),
                     }});
    if (!m_pRoot) return false;
    // The layout's size is kept because showFrame initialises the frame sprite again for each gem
    // and then needs this size to restore it.
    if (m_pDetailFrame) m_detailFrameSize = m_pDetailFrame->getContentSize();
    buttonselectCallBack(m_pSellBtn, m_pSellPlace, callfunc_selector(TreasureLib::bagchushou), 2,
                         "bagchushou");
    if (m_mode == TreasureRules::kModePutOn)
        buttonselectCallBack(m_pSecondBtn, m_pSecondPlace, callfunc_selector(TreasureLib::equipTreasure), 2,
                             "changeepuip");
    else
        buttonselectCallBack(m_pSecondBtn, m_pSecondPlace, callfunc_selector(TreasureLib::TreasureSelect), 2,
                             "selectlib");
    // Needs the name label the layout has just bound; getNormalLabel writes into the result.
    m_pRichName = HTMLLabelTTF::createUnder(m_pNameLabel);
    return true;
}

NewTreasureModel* TreasureLib::slotRecord(int key) const {
    auto it = m_slots.find(key);
    return it == m_slots.end() ? nullptr : it->second.get();
}

TreasureLibCell* TreasureLib::rowCell(int row) const {
    auto it = m_rowCells.find(row);
    return it == m_rowCells.end() ? nullptr : it->second.get();
}

void TreasureLib::refresh() {
    request(TreasureReplies::kBagType, nullptr, callfuncO_selector(TreasureLib::getAwardList),
            gemRequest(true));
}

// Tells whether the gem already lies in one of the four places, keys 1 to 4, that hold the gems
// picked for synthesis and refining.
int TreasureLib::seachGowByGemId(int gemId) {
    for (int key = 1; key <= 4; ++key) {
        NewTreasureModel* held = tasks()->getTreasureModel(key);
        if (held && held->getGemId() == gemId) return 1;
    }
    return 0;
}

void TreasureLib::getAwardList(engine::Object* reply) {
    logReply(reply);
    engine::RefPtr<TreasureLib> hold(this);
    // Its own request's refusal shows the server's message; an opener hands only a list it was given.
    if (!NetReply::succeeded(reply)) return;
    // Emptied only after the success test, so a refused reply leaves the grid as it was.
    m_pGems->removeAllObjects();
    for (engine::Object* o : *TreasureReplies::readGemBag(reply)) {
        auto* gem = static_cast<NewTreasureModel*>(o);
        // The mark is looked up just for a bag opened without a general. With a general id it is
        // written as 0, so a mark the record carried before does not stay.
        gem->setIsGow(m_generalId == 0 ? seachGowByGemId(gem->getGemId()) : 0);
        m_pGems->addObject(gem);
    }
    // An empty bag is shown as empty too, so no gem that has gone stays in the grid.
    refill();
}

// The order matters: slots are numbered from the sorted list, so sorting comes before
// onResetShopDic, and the details need both the final order and the property ids collected first.
void TreasureLib::refill() {
    AddsortProp();
    resetTreasurePos();
    onResetShopDic();
    updateNameForceProp(0);
}

// Property ids are kept by gem id, so sorting does not disturb them. Entries of gems that have
// left the list stay until the list is empty; the detail pane looks up ids of listed gems only.
void TreasureLib::AddsortProp() {
    for (engine::Object* o : *m_pGems) {
        auto* gem = static_cast<NewTreasureModel*>(o);
        m_props[gem->getGemId()] = gem->propertyIds();
    }
    if (m_pGems->count() == 0) m_props.clear();
}

engine::Array* TreasureLib::sortByJieAndQuality(engine::Array* records, int count) {
    return TreasureRules::sortByJieAndQuality(records, count);
}

void TreasureLib::resetTreasurePos() {
    // m_pGems is emptied before it is refilled, so the records are sorted from a copy, which also
    // holds references to them meanwhile.
    engine::RefPtr<engine::Array> copy(engine::Array::createWithArray(m_pGems.get()));
    m_pGems->removeAllObjects();
    m_pGems->addObjectsFromArray(sortByJieAndQuality(copy.get(), static_cast<int>(copy->count())));
}

// Numbers the gems from 1 and pads the last page with placeholders, so the grid consists of full
// pages. A bag of kPageSlots + 1 gems makes two pages, the second holding one gem and kPageSlots -
// 1 placeholders. An empty bag gives no pages, no slots and no rows.
void TreasureLib::onResetShopDic() {
    m_slots.clear();
    const int n = static_cast<int>(m_pGems->count());
    for (int k = 1; k <= n; ++k)
        m_slots[k] = static_cast<NewTreasureModel*>(m_pGems->objectAtIndex(static_cast<unsigned int>(k - 1)));
    const int pages = n / kPageSlots + (n % kPageSlots > 0 ? 1 : 0);
    for (int k = n + 1; k <= kPageSlots * pages; ++k) {
        engine::RefPtr<NewTreasureModel> placeholder(new NewTreasureModel());
        // The new object starts with one reference and the RefPtr adds its own; releasing the
        // first leaves the smart pointers as the owners, so clearing m_slots frees the
        // placeholder.
        placeholder->release();
        // Type -1 marks an empty slot; the click handler and the sell, put-on and pick actions
        // accept types from 1 up.
        placeholder->setGemType(-1);
        m_slots[k] = placeholder;
    }
    updateTreasureTabelView();
}

void TreasureLib::updateTreasureTabelView() {
    // The division drops a remainder, so kPageSlots must be a multiple of the column count or the
    // last slots would get no row.
    const int rows = static_cast<int>(m_slots.size()) / TreasureLibCell::kColumns;
    if (m_pGemTable) {
        if (m_pGemTable->getParent()) m_pGemTable->removeFromParentAndCleanup(true);
        m_pGemTable = nullptr;
    }
    // Cleared before the reload, during which tableListCellWithShowed enters the new table's
    // cells; clearing later would lose them.
    m_rowCells.clear();
    if (!m_pGridArea) return;
    engine::Rect area(m_pGridArea->getPosition(), m_pGridArea->getContentSize());
    const float rowHeight = area.size.height / 4;
    if (rows <= 4) {
        // Keeps a short grid at the top edge. For a height of 400 and 2 rows, a row is 100 high,
        // cut is 200, and the area keeps its upper 200.
        const float cut = static_cast<float>(static_cast<int>(static_cast<float>(4 - rows) * rowHeight));
        area.origin.y += cut;
        area.size.height -= cut;
    }
    // Added below to the origin after the cut, so the table's on-screen position matches the
    // shortened area.
    const engine::Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    // Drawn, clipped and hit at the area: the layout root stands at the panel's origin.
    ZZ_TableView* table =
        ZZ_TableView::createTableView(area, offset + area.origin, kGridCellTag,
                                      engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!table) return;
    table->setDelegate(this);
    table->setRowNumber(rows);
    table->setIsScroll(rows > 4);
    table->setRowHight(rowHeight);
    table->reloadData();
    addChild(table);
    m_pGemTable = table;
}

void TreasureLib::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) {
    if (!cell) return;
    // The grid and the property list share this delegate and are told apart by the cell's tag, so
    // the two tags must differ.
    if (cell->getTag() != kGridCellTag) {
        TreasureBase::tableListCellWithShowed(cell, row, isNew);
        return;
    }
    TreasureLibCell* rowCell = cellRowTagged<TreasureLibCell>(
        cell, kGridCellTag, row, this, callfuncO_selector(TreasureLib::clicklibCellCallBack), nullptr);
    if (!rowCell) return;
    // Runs at each showing, so the row gets the current slots and not those it was first built
    // with.
    rowCell->setInfo(row, m_slots, this, callfuncO_selector(TreasureLib::clicklibCellCallBack), nullptr);
    m_rowCells[row] = rowCell;
    // The highlight is set again from m_selectedRow here, because a row can be shown anew after
    // the selection was made.
    if (row == m_selectedRow)
        rowCell->SelectAlllibcell(row);
    else
        rowCell->unSelectAlllibcell();
}

void TreasureLib::TableListCellWithSelected(engine::TableViewCell* cell, int row) {
    if (cell && cell->getTag() == kGridCellTag) m_selectedRow = row;
}

// Looks the gem up by id instead of trusting a position, because a refill renumbers the slots. A
// gem under key 6 gives list index 5 and row 5 / kColumns. If no slot matches, the first row and
// the first gem are shown.
void TreasureLib::clicklibCellCallBack(engine::Object* object) {
    auto* record = dynamic_cast<NewTreasureModel*>(object);
    if (!record) return;
    for (const auto& [key, slot] : m_slots) {
        if (slot && slot->getGemId() == record->getGemId() && slot->getGemType() >= 1) {
            m_selectedKey = key;
            setIsunselect((key - 1) / TreasureLibCell::kColumns);
            updateNameForceProp(key - 1);
            return;
        }
    }
    setIsunselect(0);
    updateNameForceProp(0);
}

// Despite its name this moves the highlight: the known cells are unselected, then the given row is
// selected. A row that has no cell yet is skipped.
void TreasureLib::setIsunselect(int row) {
    for (const auto& [r, cell] : m_rowCells)
        if (TreasureLibCell* c = cell.get()) c->unSelectAlllibcell();
    if (TreasureLibCell* cell = rowCell(row)) cell->SelectCell(nullptr);
}

// Takes a position in m_pGems counted from 0, not a slot key. For an empty bag it hides the
// details, disables both buttons, forgets the selected gem and rebuilds the property list with no
// rows.
void TreasureLib::updateNameForceProp(int index) {
    if (m_pGems->count() == 0) {
        if (m_pDetail) m_pDetail->setVisible(false);
        if (m_pAttr) m_pAttr->setVisible(false);
        if (m_pSellBtn) m_pSellBtn->setEnabled(false);
        if (m_pSecondBtn) m_pSecondBtn->setEnabled(false);
        m_selectedGemId = 0;
        m_propRows.clear();
        initPropTableView();
        return;
    }
    NewTreasureModel* gem =
        index >= 0 && index < static_cast<int>(m_pGems->count())
            ? static_cast<NewTreasureModel*>(m_pGems->objectAtIndex(static_cast<unsigned int>(index)))
            : nullptr;
    // An index outside the list and a gem of sort 0 end up here alike. It must come before
    // showBonuses, which uses the gem without a null test and would show sort 0 as wit and leader.
    if (!gem || gem->getGemSort() == 0) {
        if (m_pDetail) m_pDetail->setVisible(false);
        if (m_pAttr) m_pAttr->setVisible(false);
        if (m_pPropArea) m_pPropArea->setVisible(false);
        return;
    }
    m_selectedGemId = gem->getGemId();
    if (m_pDetail) m_pDetail->setVisible(true);
    if (m_pAttr) m_pAttr->setVisible(true);
    if (m_pPropArea) m_pPropArea->setVisible(true);
    if (m_pSellBtn) m_pSellBtn->setEnabled(true);
    if (m_pSecondBtn) m_pSecondBtn->setEnabled(true);
    showBonuses(gem, m_pFamily, m_pIcon1, m_pIcon2, m_pLine1, m_pLine2);
    getNormalLabel(gem->getProNum(), texts()->getTreasureNameByType(gem->getGemType()), gem->getGemType());
    if (m_pGrade) m_pGrade->setString((std::to_string(gem->getGemGrade()) + text("gradejie")).c_str());
    if (m_pWear) m_pWear->setString((std::to_string(gem->getAdvanceNum()) + text("jieCanWeer")).c_str());
    auto it = m_props.find(m_selectedGemId);
    // Set before initPropTableView, which takes its row count from it; a gem without an entry gets
    // an empty list.
    m_propRows = it == m_props.end() ? std::vector<int>() : it->second;
    initPropTableView();
    showPicture(gem->getGemType(), m_pPicture, m_pPictureBox);
    // The frame uses award class 5, while getNormalLabel takes the name's colour from class 10.
    showFrame(5, gem->getGemType(), m_pDetailFrame, m_detailFrameSize);
}

void TreasureLib::bagchushou() {
    NewTreasureModel* gem = focused();
    if (!gem) return;
    const int price = TreasureRules::salePrice(gem->getGemGrade());
    PlayerInfo* player = ::player();
    // Summed as long long so that a large balance cannot overflow an int. With 990 copper, a price
    // of 20 and a limit of 1000, the sum of 1010 is refused; reaching exactly 1000 is allowed. A
    // price of 0 skips the test.
    if (price != 0 && static_cast<long long>(player->getCopper()) + price > player->getCopperLimit()) {
        toastKey("noEnougthMon");
        return;
    }
    const std::string name = texts()->getTreasureNameByType(gem->getGemType());
    Tip::showTip(text("saleGetMoney", {name, std::to_string(price)}), this,
                 callfunc_selector(TreasureLib::sureOrNotTreasure), nullptr, nullptr, false);
}

void TreasureLib::sureOrNotTreasure() {
    // Runs after the player confirms, so the focus is read again and may be empty by now.
    NewTreasureModel* gem = focused();
    if (!gem || gem->getGemType() < 1) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(gem->getGemId()), "GemId");
    // The gem sold goes with the request: the focus, and a sale after this one's time-out, may move on.
    RequestOptions options = gemRequest();
    options.data = gem;
    options.stores = true;
    request(TreasureReplies::kSellType, params, callfuncO_selector(TreasureLib::saleTreasureCallBack),
            options);
}

void TreasureLib::saleTreasureCallBack(engine::Object* reply) {
    logReply(reply);
    engine::RefPtr<TreasureLib> hold(this);
    // Held by its own reference, because removing the gem from m_pGems below may drop the last
    // other one.
    engine::RefPtr<NewTreasureModel> sold(NetReply::dataAs<NewTreasureModel>(reply));
    if (!sold) return;
    const int gemId = sold->getGemId();
    // Paid by the gem sold, even when a newer list no longer holds it.
    const int amount = TreasureRules::salePrice(sold->getGemGrade());
    if (amount > 0) {
        PlayerInfo* player = ::player();
        const long long copper = static_cast<long long>(player->getCopper()) + amount;
        // Capped at the limit again, since the balance may have grown between the check in
        // bagchushou and this reply.
        player->setCopper(static_cast<int>(std::min<long long>(copper, player->getCopperLimit())));
        toastKey("youhaveManey", {std::to_string(amount)});
    }
    for (engine::Object* o : *m_pGems)
        if (static_cast<NewTreasureModel*>(o)->getGemId() == gemId) {
            // The loop must end right after the removal, because the array it walks has just
            // changed.
            m_pGems->removeObject(o);
            break;
        }
    // A sold gem may also lie in a synthesis or refining place and must not stay there as a
    // material.
    tasks()->removeModelByGemId(gemId);
    // The selection returns to the first slot, matching refill, which shows the details of index
    // 0.
    m_selectedRow = 0;
    m_selectedKey = 1;
    refill();
}

void TreasureLib::equipTreasure() {
    NewTreasureModel* gem = focused();
    if (!gem || gem->getGemType() < 1) return;
    GeneralModel* general = Singleton<GeneralListModel>::instance()->getGeneralInfo(m_generalId);
    if (!general) return;
    // The general's advance number must reach the gem's: a gem needing 3 is refused for a general
    // at 2 and accepted at 3.
    if (gem->getAdvanceNum() > general->getAdvanceNum()) {
        toast("needAdvance", {std::to_string(gem->getAdvanceNum())});
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_generalId), "GeneralId");
    params->setObject(engine::Integer::create(gem->getGemId()), "GemId");
    // A refused put-on shows the server's message as the toolkit's toasts do.
    request(TreasureReplies::kWearType, params, callfuncO_selector(TreasureLib::WeerNewTreasureCallBack),
            {.refused = callfuncO_selector(TreasureBase::onRefused)});
}

void TreasureLib::WeerNewTreasureCallBack(engine::Object* reply) {
    logReply(reply);
    BacktoTreasure();
}

void TreasureLib::TreasureSelect() {
    NewTreasureModel* gem = focused();
    if (!gem || gem->getGemType() < 1) return;
    // A pick is checked against its partner: the first and second synthesis gems use keys 2 and 1,
    // the main and material refining gems keys 4 and 3.
    switch (m_mode) {
    case TreasureRules::kModeFirst:
        MaterialMeet(gem, m_mode, 2);
        break;
    case TreasureRules::kModeSecond:
        MaterialMeet(gem, m_mode, 1);
        break;
    case TreasureRules::kModeMain:
        // Null is stored for the material first, so a new main gem is not measured against the
        // material chosen for the old one. This happens even if the check then refuses the new
        // gem.
        tasks()->updateTreasureDic(nullptr, 4);
        MaterialMeet(gem, m_mode, 4);
        break;
    case TreasureRules::kModeMaterial:
        MaterialMeet(gem, m_mode, 3);
        break;
    default:
        break;
    }
}

void TreasureLib::MaterialMeet(NewTreasureModel* record, int mode, int otherKey) {
    const char* refusal = nullptr;
    if (!TreasureRules::materialMeets(record, mode, tasks()->getTreasureModel(otherKey), &refusal)) {
        // The rule may refuse without giving a key; then the bag stays open and shows no note.
        if (refusal && *refusal) toastKey(refusal);
        return;
    }
    // The mode doubles as the key the pick is stored under, so mode values and place keys have to
    // stay the same numbers.
    tasks()->updateTreasureDic(record, mode);
    BacktoTreasure();
}

// Folds the mode into the page to return to: both synthesis picks end as kModeSecond, both
// refining picks as kModeMain, and a put-on as 1. The page handed over is that value minus 1, so a
// put-on leads to page 0.
void TreasureLib::BacktoTreasure() {
    engine::RefPtr<TreasureLib> hold(this);
    int previous = 0;
    if (m_mode == TreasureRules::kModeFirst || m_mode == TreasureRules::kModeSecond) {
        m_mode = TreasureRules::kModeSecond;
    } else if (m_mode == TreasureRules::kModeMain || m_mode == TreasureRules::kModeMaterial) {
        // Keeps the refining pick as it was before folding; for synthesis and put-on it remains 0.
        previous = m_mode;
        m_mode = TreasureRules::kModeMain;
        NewTreasureModel* material = tasks()->getTreasureModel(4);
        // A material picked while there is no main gem is stored as the main gem instead. The bag
        // then stays open in material mode, so the next pick supplies the material.
        if (!tasks()->getTreasureModel(3) && material) {
            toastKey("mainTreasureNo");
            tasks()->updateTreasureDic(material, 3);
            m_mode = TreasureRules::kModeMaterial;
            return;
        }
    } else if (m_mode == TreasureRules::kModePutOn) {
        m_mode = 1;
    }
    // Written before removeAllView, which takes this panel down as well; the reference held above
    // keeps the object alive until the gem window has been opened.
    m_leave = {true, m_mode - 1, m_generalRow, previous};
    panels()->removeAllView();
    panels()->open(ViewIds::kArtTreasures);
}
