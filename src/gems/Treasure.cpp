/*
 * Shows one gem slot record for each general and lets the player change what the selected one
 * wears. A refresh sends a request; its reply refills m_pRecords, orders it, rebuilds the list,
 * indexes the properties and draws the selected record, in that order. m_selectedIndex is a
 * position in the ordered m_pRecords, and both row taps and redraws go through it. Take-off and
 * gem bag requests carry their general's id along, because the selection can move before the
 * answer comes. Synthesis and refining get the record through the task controller before the tab
 * is switched.
 */
#include "gems/Treasure.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "gems/TreasureReplies.h"
#include "gems/TreasureRules.h"
#include "generals/FightPower.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

namespace {
// Bounds creating, removing and counting stars alike, so star tags run from kStarTag to kStarTag +
// 9, that is 10 to 19.
constexpr int kStarPlaces = 10;
// The gem bag request's data: the general a gem goes on and its row.
constexpr const char* kGeneralKey = "GeneralId";
constexpr const char* kRowKey = "Row";

} // namespace

Treasure* Treasure::create(int selectedIndex) {
    return engine::create<Treasure>(&Treasure::initView, selectedIndex);
}

// The array exists from construction on, so the other methods read its count without a null test,
// even before the first reply.
Treasure::Treasure() : m_pRecords(engine::Array::create()) {}

bool Treasure::initView(int selectedIndex) {
    // Kept unchecked, as there are no records yet to compare it with; the slots reply brings it
    // into range.
    m_selectedIndex = selectedIndex;
    if (!BaseView::init()) return false;
    PanelTouch::follow(this);
    setTouchEnabled(true);
    return Artrefresh();
}

// Loads the sheet, then builds the layout and binds its nodes; a failure of either fails the
// creation. The buttons come last because each needs its place node from the layout.
bool Treasure::Artrefresh() {
    if (!loadSheet()) return false;
    m_pRoot = build({"Treasure",
                     "Treasure.ccbi",
                     {
                         node(m_pListArea, "1"),
                         node(m_pNameGroup, "1/2"),
                         label(m_pName, "1/2/1", nullptr, {18, 32}),
                         node(m_pStarAnchor, "1/2/2"),
                         label(m_pWordLabel, "1/2/3", nullptr, {16, 41}),
                         label(m_pFamily, "1/2/4", nullptr, {16, 41}),
                         node(m_pFrame, "3"),
                         node(m_pPicture, "4"),
                         node(m_pPictureBox, "5"),
                         node(m_pMinePlace, "6"),
                         node(m_pAttr, "7"),
                         node(m_pIcon1, "7/1"),
                         node(m_pIcon2, "7/2"),
                         label(m_pLine1, "7/3", nullptr, {16, 28}),
                         label(m_pLine2, "7/4", nullptr, {16, 28}),
                         label(m_pCaption, "8/1", "additional", {16, 32}),
                         node(m_pPropArea, "9"),
                         node(m_pSynthesisPlace, "10"),
                         node(m_pRefinedPlace, "11"),
                     }});
    if (!m_pRoot) return false;
    // Taken while the frame still has its layout size; each later showFrame and emptyFrame call is
    // given this size.
    if (m_pFrame) m_frameSize = m_pFrame->getContentSize();
    // The plain label stays blank: getNormalLabel moves it behind the stars and writes the grade
    // word into m_pRichName.
    if (m_pWordLabel) m_pWordLabel->setString("");
    m_pRichName = HTMLLabelTTF::createUnder(m_pWordLabel);
    buttonselectCallBack(m_pMineBtn, m_pMinePlace, callfunc_selector(Treasure::mytreasure), 3, "myTreasure");
    buttonselectCallBack(m_pSynthesisBtn, m_pSynthesisPlace, callfunc_selector(Treasure::synthesis), 2,
                         "synthesis");
    buttonselectCallBack(m_pRefinedBtn, m_pRefinedPlace, callfunc_selector(Treasure::refined), 2, "refined");
    return true;
}

// The tab is held weakly, so synthesis() and refined() test it before switching.
void Treasure::swithTab(xTab* tab) {
    m_pTab = tab;
}

void Treasure::refresh() {
    request(TreasureReplies::kSlotsType, nullptr, callfuncO_selector(Treasure::toGetOwnUserGeneralOrbagMess),
            gemRequest(true));
}

void Treasure::toGetOwnUserGeneralOrbagMess(engine::Object* reply) {
    logReply(reply);
    // Keeps the page alive to the end of the handler, whatever the calls below release.
    engine::RefPtr<Treasure> hold(this);
    m_pRecords->removeAllObjects();
    m_pRecords->addObjectsFromArray(TreasureReplies::readSlots(reply));
    resetGeneralPos();
    // Checked after the sort, since the index counts in sorted order. With 3 records an index of 5
    // becomes 0; with no records it is 0 as well, and selectedRecord() then returns null.
    if (m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_pRecords->count())) m_selectedIndex = 0;
    initGeneralTableView();
    // Has to run before updateNameForceProp, which takes the property rows from this index.
    AddsortProp();
    updateNameForceProp(m_selectedIndex);
}

engine::Array* Treasure::sortByQualityAndLevel(engine::Array* records, int count) {
    return TreasureRules::sortByQualityAndLevel(records, count);
}

// Splits the records into three groups by the general's state, sorts each group by itself and
// joins them again. States 0, 3, 1 come out as 1, 3, 0. Any selected index refers to the new order
// afterwards.
void Treasure::resetGeneralPos() {
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    engine::RefPtr<engine::Array> groups[3] = {engine::Array::create(), engine::Array::create(),
                                               engine::Array::create()};
    for (engine::Object* o : *m_pRecords) {
        auto* record = static_cast<NewTreasureModel*>(o);
        GeneralModel* general = roster->getGeneralInfoByGeneralType(record->getGeneralType());
        // A general not found in the roster counts as state 0 and so lands in the last group.
        const int state = general ? general->getGeneralState() : 0;
        groups[state == 1 ? 0 : state == 3 ? 1 : 2]->addObject(record);
    }
    // Emptied only after the loop above, which walks this same array.
    m_pRecords->removeAllObjects();
    for (auto& group : groups)
        m_pRecords->addObjectsFromArray(sortByQualityAndLevel(group.get(), static_cast<int>(group->count())));
}

// Replaces the whole table instead of updating it, because its width and scrolling depend on the
// number of records.
void Treasure::initGeneralTableView() {
    const int count = static_cast<int>(m_pRecords->count());
    const engine::Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    if (m_pGeneralTable) {
        if (m_pGeneralTable->getParent()) m_pGeneralTable->removeFromParentAndCleanup(true);
        m_pGeneralTable = nullptr;
    }
    // Dropped with the old table; tableListCellWithShowed fills the map again as rows of the new
    // one are shown.
    m_rowCells.clear();
    if (!m_pListArea) return;
    engine::Rect area(m_pListArea->getPosition(), m_pListArea->getContentSize());
    // Four cells fill the area. With fewer records the table shrinks by the missing cells, cut to
    // a whole number: at width 410 a cell is 102.5, so 3 records take off 102 and leave 308. No
    // records leave about nothing, and more than four keep the full width and scroll.
    const float cellWidth = area.size.width / 4;
    if (count <= 4)
        area.size.width -= static_cast<float>(static_cast<int>(static_cast<float>(4 - count) * cellWidth));
    // Drawn, clipped and hit at the area: the layout root stands at the panel's origin.
    ZZ_TableView* table =
        ZZ_TableView::createTableView(area, offset + area.origin, kGeneralCellTag,
                                      engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!table) return;
    // Delegate, row count and cell size are set before reloadData, which builds the rows from
    // them. The row height setter receives the cell width because this list runs horizontally.
    table->setDelegate(this);
    table->setRowNumber(count);
    table->setIsScroll(count > 4);
    table->setRowHight(cellWidth);
    table->reloadData();
    addChild(table);
    // Brings the selected general's row to the front of the view after a rebuild.
    table->offsetByIndex(m_selectedIndex, false);
    m_pGeneralTable = table;
}

// Null for an empty list or an index out of range, so callers test the result unless they have
// just checked the row.
NewTreasureModel* Treasure::selectedRecord() const {
    if (m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_pRecords->count())) return nullptr;
    return static_cast<NewTreasureModel*>(
        m_pRecords->objectAtIndex(static_cast<unsigned int>(m_selectedIndex)));
}

void Treasure::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) {
    if (!cell) return;
    // The page is delegate of more than one table; cells without the general tag are passed to the
    // base class.
    if (cell->getTag() != kGeneralCellTag) {
        TreasureBase::tableListCellWithShowed(cell, row, isNew);
        return;
    }
    if (row < 0 || row >= static_cast<int>(m_pRecords->count())) return;
    auto* record = static_cast<NewTreasureModel*>(m_pRecords->objectAtIndex(static_cast<unsigned int>(row)));
    TrGeneral* general =
        cellRowTagged<TrGeneral>(cell, kGeneralCellTag, row, record->getGeneralType(), TrGeneral::kPlain);
    if (!general) return;
    general->updateNameAndLv1(texts()->getGeneralNameByType(record->getGeneralType()),
                              record->getGeneralLevel(), 0, record->getGeneralType());
    // Remembered weakly by row, so that setIsunselect can relight cells without reloading the
    // table.
    m_rowCells[row] = general;
    const bool lit = row == m_selectedIndex;
    general->updatelightbg(lit);
    // Drawing the selected row also sets the general id, so it follows the records after a refresh
    // without a tap.
    if (lit) m_selectedGeneralId = record->getGeneralId();
}

void Treasure::TableListCellWithSelected(engine::TableViewCell* cell, int row) {
    if (!cell || cell->getTag() != kGeneralCellTag) return;
    if (row < 0 || row >= static_cast<int>(m_pRecords->count())) return;
    // Set before selectedRecord() is called below, which reads it; the row was range-checked
    // above, so that record is not null.
    m_selectedIndex = row;
    setIsunselect(row);
    m_selectedGeneralId = selectedRecord()->getGeneralId();
    updateNameForceProp(row);
}

void Treasure::setIsunselect(int row) {
    // Exactly the chosen row is lit and the others go dark; cells that no longer exist are
    // skipped.
    for (const auto& [r, cell] : m_rowCells)
        if (TrGeneral* general = cell.get()) general->updatelightbg(r == row);
}

// Keyed by general id and not by row, so sorting does not disturb it. It copies the ids out of the
// records, so it must run again after a record's properties change, as the take-off reply does.
void Treasure::AddsortProp() {
    for (engine::Object* o : *m_pRecords) {
        auto* record = static_cast<NewTreasureModel*>(o);
        m_props[record->getGeneralId()] = record->propertyIds();
    }
}

// Counts the star nodes present under the name group, not a stored number, so it tells what is
// drawn.
int Treasure::starCount() const {
    int n = 0;
    if (m_pNameGroup)
        for (int j = 0; j < kStarPlaces; ++j)
            if (m_pNameGroup->getChildByTag(kStarTag + j)) ++n;
    return n;
}

// Redraws the star row for the given number, then places and colours the grade word behind it.
void Treasure::getNormalLabel(int stars) {
    m_fontSize = style()->getFontSize15();
    if (!m_pNameGroup) return;
    // Clears all ten places and not just the new number, since the gem shown before may have had
    // more stars.
    for (int j = 0; j < kStarPlaces; ++j)
        if (engine::Node* star = m_pNameGroup->getChildByTag(kStarTag + j))
            star->removeFromParentAndCleanup(true);
    const engine::Point anchor = m_pStarAnchor ? m_pStarAnchor->getPosition() : engine::Point();
    engine::Sprite* last = nullptr;
    // More than ten stars are cut to ten, and a missing sprite frame ends the row early.
    for (int j = 0; j < stars && j < kStarPlaces; ++j) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("star.png");
        if (!star) break;
        // With stars 20 wide, star 0 stands on the anchor and star 3 stands 60 to its right.
        star->setPosition(anchor + engine::Point(static_cast<float>(j) * star->getContentSize().width, 0));
        m_pNameGroup->addChild(star, 10, kStarTag + j);
        last = star;
    }
    // The word starts one star width right of the last star and half a star height up: a last star
    // at x 60, 20 wide, puts it at x 80. Without stars it goes to the origin.
    if (m_pWordLabel)
        m_pWordLabel->setPosition(last
                                      ? last->getPosition() + engine::Point(last->getContentSize().width,
                                                                            last->getContentSize().height / 2)
                                      : engine::Point());
    if (!m_pRichName) return;
    const GradeWord word = TreasureRules::gradeWordOf(stars);
    // A star count without a word has a null key; hiding the label keeps the previous gem's word
    // from staying on show.
    m_pRichName->setVisible(word.key != nullptr);
    if (word.key)
        m_pRichName->setString(
            texts()
                ->getHTMLText(text(word.key), style()->getQualityDefColor(word.colour), m_fontSize)
                .c_str());
}

// Draws the record at the index. A missing record and a slot whose gem sort is 0 take the same
// empty path; the rest show picture, frame, name, bonuses and stars.
void Treasure::updateNameForceProp(int index) {
    NewTreasureModel* record =
        index >= 0 && index < static_cast<int>(m_pRecords->count())
            ? static_cast<NewTreasureModel*>(m_pRecords->objectAtIndex(static_cast<unsigned int>(index)))
            : nullptr;
    if (!record || record->getGemSort() == 0) {
        if (m_pNameGroup) m_pNameGroup->setVisible(false);
        if (m_pAttr) m_pAttr->setVisible(false);
        emptyFrame(m_pFrame, m_frameSize);
        // A general without a gem still takes its own entry from the property index; only a
        // missing general empties the rows.
        if (record) {
            auto it = m_props.find(record->getGeneralId());
            if (it != m_props.end()) m_propRows = it->second;
        } else {
            m_propRows.clear();
        }
        // Called after m_propRows is settled, in both branches, so that the table is built from
        // the current rows.
        initPropTableView();
        if (m_pPicture) m_pPicture->setVisible(false);
        return;
    }
    if (m_pPicture) m_pPicture->setVisible(true);
    if (m_pNameGroup) m_pNameGroup->setVisible(true);
    if (m_pAttr) m_pAttr->setVisible(true);
    // Bonuses, properties, picture and frame are all filled from the same record, so a change of
    // selection replaces the whole display.
    if (m_pPropArea) m_pPropArea->setVisible(true);
    showBonuses(record, m_pFamily, m_pIcon1, m_pIcon2, m_pLine1, m_pLine2);
    const std::string name = text("propNamejie", {texts()->getTreasureNameByType(record->getGemType()),
                                                  std::to_string(record->getGemGrade())});
    auto it = m_props.find(record->getGeneralId());
    if (it != m_props.end()) m_propRows = it->second;
    initPropTableView();
    showPicture(record->getGemType(), m_pPicture, m_pPictureBox);
    showFrame(5, record->getGemType(), m_pFrame, m_frameSize);
    if (m_pName) {
        AwardConfig* award = goods()->getAwardConfigByClassAndType(5, record->getGemType());
        // The name takes its quality colour from the award entry; without one it keeps its colour,
        // but the text is still set.
        if (award) m_pName->setFontFillColor(style()->getColorValue(award->getAwardQualityColor()));
        m_pName->setString(name.c_str());
    }
    // The record's ProNum serves as the star count, and through it picks the grade word.
    getNormalLabel(record->getProNum());
}

void Treasure::registerWithTouchDispatcher() {
    TreasureBase::registerWithTouchDispatcher();
}

bool Treasure::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Runs before the hit test, so a touch outside the frame also closes an open tip.
    closeGemTip();
    if (!touch || !m_pFrame || !m_pFrame->getParent()) return false;
    // The frame's bounding box is in its parent's coordinates, so the touch is converted there for
    // the test; the tip is placed in the page's own coordinates instead.
    const engine::Point at = m_pFrame->getParent()->convertTouchToNodeSpace(touch);
    if (!m_pFrame->boundingBox().containsPoint(at)) return false;
    NewTreasureModel* record = selectedRecord();
    if (record && record->getGemType() != 0)
        showGemTip(record, convertTouchToNodeSpace(touch), callfuncO_selector(Treasure::toDropTreasure));
    // A touch on the frame is claimed even when the slot is empty; touches elsewhere return false
    // above.
    return true;
}

// Only sends the request: the record stays as it is until the reply arrives, so a refusal needs no
// undoing.
void Treasure::toDropTreasure(engine::Object*) {
    NewTreasureModel* record = selectedRecord();
    if (!record) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(record->getGeneralId()), "GeneralId");
    params->setObject(engine::Integer::create(0), "GemId");
    // The general goes with the request: another may be selected before the reply.
    RequestOptions options = gemRequest();
    options.data = engine::Integer::create(record->getGeneralId());
    request(TreasureReplies::kWearType, params, callfuncO_selector(Treasure::dropNewTreasureCallBack),
            options);
}

void Treasure::dropNewTreasureCallBack(engine::Object* reply) {
    logReply(reply);
    closeGemTip();
    // The general's id that toDropTreasure attached to the request. The record is looked up by it,
    // not by row, since a refresh may have reordered the list; if no record matches, nothing more
    // happens.
    const int generalId = NetReply::dataInt(reply);
    for (engine::Object* o : *m_pRecords) {
        auto* record = static_cast<NewTreasureModel*>(o);
        if (record->getGeneralId() != generalId) continue;
        record->setAddForce(0);
        record->setAddLeader(0);
        record->setAddWit(0);
        record->setAddSpeed(0);
        // The property slots are numbered from 1 to 9, not from 0.
        for (int n = 1; n <= 9; ++n)
            record->setProId(n, 0);
        record->setGemType(0);
        // Gem sort 0 is what makes updateNameForceProp draw the slot as empty.
        record->setGemSort(0);
        record->setProNum(0);
        record->setGemGrade(0);
        record->setGemId(0);
        // What the gem required and had is no longer the slot's either.
        record->setAdvanceNum(0);
        record->setRefineGrade(0);
        record->setQuality(0);
        record->setUserId(0);
        // Follows the clearing, so that the index picks up the emptied properties before the
        // selected general is redrawn.
        AddsortProp();
        updateNameForceProp(m_selectedIndex);
        // The gem frame is the general's on show: it empties only when that general's gem went.
        if (record == selectedRecord()) emptyFrame(m_pFrame, m_frameSize);
        return;
    }
}

// Reads back the dictionary that mytreasure() attached, under the same two keys; false means that
// the reply carries none.
bool Treasure::bagArguments(engine::Object* reply, int& generalId, int& mode, int& generalRow) {
    // The general the request was for, whichever is selected by now.
    const engine::Dictionary* general = NetReply::dataAs<engine::Dictionary>(reply);
    generalId = ReplyNumber::intOf(general, kGeneralKey, ReplyNumber::kId);
    mode = TreasureRules::kModePutOn;
    generalRow = ReplyNumber::intOf(general, kRowKey);
    return general != nullptr;
}

// Id and row are fixed at the moment of the press; bagArguments takes them from the reply.
void Treasure::mytreasure() {
    engine::Dictionary* general = engine::Dictionary::create();
    general->setObject(engine::Integer::create(m_selectedGeneralId), kGeneralKey);
    general->setObject(engine::Integer::create(m_selectedIndex), kRowKey);
    requestGemBag(general);
}

void Treasure::synthesis() {
    NewTreasureModel* record = selectedRecord();
    // Only a record of the highest grade is held back. Without a record the tab still switches,
    // with nothing handed over.
    if (record && record->getGemGrade() == TreasureRules::kMaxGrade) {
        toastKey("TresureMaxGrade");
        return;
    }
    // Handed over before the switch, so that the record is in place when the other page comes up.
    if (record) tasks()->updateTreasureDic(record, 1);
    if (xTab* tab = m_pTab.get()) tab->switchTo(1);
}

void Treasure::refined() {
    NewTreasureModel* record = selectedRecord();
    // Here a missing record is refused, unlike in synthesis(). A gem of grade 1 is turned away and
    // one of grade 2 goes through.
    if (!record || record->getGemId() < 1 || record->getGemGrade() < 2) {
        toastKey("twoRefined");
        return;
    }
    tasks()->updateTreasureDic(record, 3);
    if (xTab* tab = m_pTab.get()) tab->switchTo(2);
}

void Treasure::updateFighting() {
    FightPower::refresh();
}
