/*
 * Shows the soldier types of one building as items in a horizontal table with an upper and a lower
 * line. The records are sorted by open level before the items are made from them, and an item's
 * index is also the tag of its button, which leads a touch back to its record. A touch on a locked
 * type shows the level it needs; on an open one the record is copied, the panel closes and the
 * draft event carries the copy. The progress of the new-player guide is stored per account and
 * decides which pointers appear and how the panel closes.
 */
#include "barracks/BarracksPanel.h"
#include "barracks/BarracksViewIds.h"

#include "barracks/BarracksController.h"
#include "barracks/SoldiersItem.h"
#include "barracks/model/tagSOLDIERSINFO.h"
#include "config/BarracksTable.h"
#include "core/base/GameEventListener.h"
#include "core/model/BuildListModel.h"
#include "core/model/tagSOLDIERSSIMPLEINFO.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/UserDefault.h"
#include "generals/GuideHand.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

namespace {
constexpr const char* kGuideDone = "hand2";
constexpr const char* kBarrackStep = "barrack";
constexpr int kBarrackOpened = 10;
constexpr int kBarrackTouched = 11;

// The prefix keeps the guide progress of several accounts on one device apart.
std::string accountKey(const char* name) {
    return texts()->getServerIdAndUserId() + name;
}
// A key never written reads 0, so a new account counts as not having finished the guide.
int stored(const char* name) {
    return engine::UserDefault::sharedUserDefault()->getIntegerForKey(accountKey(name).c_str());
}
void store(const char* name, int value) {
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    settings->setIntegerForKey(accountKey(name).c_str(), value);
    settings->flush();
}
// A record without simpleInfo gives 0, so it sorts among the first and is not locked for a
// building level of 0 or more.
int openLevelOf(const tagSOLDIERSINFO& record) {
    return record.simpleInfo
               ? Singleton<BarracksTable>::instance()->getOpenLevelByID(record.simpleInfo->soldierType)
               : 0;
}
} // namespace

BarracksPanel::BarracksPanel(std::vector<std::unique_ptr<tagSOLDIERSINFO>> records, int buildingLevel)
    : m_records(std::move(records)), m_buildingLevel(buildingLevel) {
    // While the guide is unfinished, each opening sets the step back to opened, so the next touch
    // is counted again.
    if (stored(kGuideDone) == 0) store(kBarrackStep, kBarrackOpened);
    BaseView::init();
    build({"BarracksPanel",
           "BarracksView.ccbi",
           {node(this, &BarracksPanel::setBgLayer, "1"), node(this, &BarracksPanel::setlistLayer, "2")}});
    if (m_pBgLayer) setContentSize(m_pBgLayer->getContentSize());
    // Must come before the items are made, so that they follow the sorted order. Each item gets a
    // plain pointer to a record m_records owns.
    sortItem();
    for (const auto& record : m_records) {
        SoldiersItem* item = SoldiersItem::create(record.get(), buildingLevel, this,
                                                  callfuncO_selector(BarracksPanel::clickEvent));
        if (item) m_items.emplace_back(item);
    }
    const int n = static_cast<int>(m_items.size());
    if (n == 0 || !m_pListLayer) return;
    const engine::Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    const engine::Point place = m_pListLayer->getPosition();
    const engine::Size size = m_pListLayer->getContentSize();
    m_pTable =
        ZZ_TableView::createTable(engine::Rect(place.x, place.y, size.width, size.height),
                                  engine::Point(offset.x + place.x, offset.y + place.y),
                                  engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    // The table scrolls sideways, so its rows are columns here and the row height is a column's
    // width.
    m_pTable->setRowNumber(columnsFor(n));
    m_pTable->setRowHight(size.width / kColumnLimit);
    m_pTable->setIsScroll(scrollsFor(n));
    m_pTable->reloadData();
    addChild(m_pTable);
    // Comes last because it asks the table for a cell, which exists only after the reload.
    pointSoldierItem();
}

// An unknown type gives index -1 and thus no item, and nothing is pointed at. The index is also
// used as the column number, which fits the upper line; beyond 4 no pointer is set.
void BarracksPanel::pointSoldierItem() {
    if (GuideHand::mark("t_buildtype") != 6 || !m_pTable) return;
    const int index = getSoliderIndexByType(GuideHand::mark("tabtag"));
    SoldiersItem* item = getSoldierItemByIndex(index);
    engine::Sprite* picture = item ? item->getPicture() : nullptr;
    if (index < 0 || index > 4 || !picture) return;
    engine::Point at =
        NewIndexController::getObjPoint(picture, m_pTable->cellAtIndex(static_cast<unsigned>(index)));
    const engine::Size size = picture->getContentSize();
    at.x += onPad() ? size.width / 2.5f : size.width / 2;
    at.y += onPad() ? size.height / 3 : size.height / 2.5f;
    tasks()->setSoldierItemPos(at, this);
}

void BarracksPanel::tableListCellWithShowed(engine::TableViewCell* cell, int column, bool isNew) {
    if (!cell) return;
    if (isNew) cell->removeAllChildrenWithCleanup(true);
    const int n = static_cast<int>(m_items.size());
    const int columns = columnsFor(n);
    // The lower item lies one full line further on. With 11 items in 6 columns, column 2 holds
    // items 2 and 8, and column 5 holds item 5 alone because 11 is past the end.
    for (int k : {column, column + columns}) {
        SoldiersItem* item = getSoldierItemByIndex(k);
        if (!item || k >= n) continue;
        engine::RefPtr<SoldiersItem> hold(item);
        // A node can have one parent, so the item leaves its former cell before it is added to
        // this one; hold keeps it alive in between.
        item->removeFromParentAndCleanup(true);
        const bool upper = k == column;
        item->setAnchorPoint(upper ? engine::Point(0, 0) : engine::Point(0.5f, 0.5f));
        item->setPosition(upper ? engine::Point(10, item->getContentSize().height + 10)
                                : engine::Point(10, 5));
        // clickEvent() reads this tag back as the item index.
        if (item->getTouchButton()) item->getTouchButton()->setTag(k);
        cell->addChild(item);
    }
    // The new-player pointer on the first item, once its column is full.
    if (column != 0 || column + columns >= n || stored(kGuideDone) != 0) return;
    engine::Sprite* picture = m_items.front()->getPicture();
    if (!picture) return;
    engine::Point at = NewIndexController::getObjPoint(picture, nullptr);
    const engine::Size size = picture->getContentSize();
    at.x += onPad() ? size.width / 2 + 10 : size.width / 2;
    at.y += onPad() ? size.height * -1.5f : size.height / 2;
    guide()->setNewIndexPos(at, nullptr, this, 1, 7);
}

// Only the guide's pointers are taken down here, as they are managed by its controller.
void BarracksPanel::close() {
    // The panel sends nothing, so there is no request to forget.
    NewIndexController* guide = ::guide();
    guide->removeNewIndex();
    guide->removeScenePointer();
}

SoldiersItem* BarracksPanel::getSoldierItemByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

void BarracksPanel::clickEvent(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    SoldiersItem* item = button ? getSoldierItemByIndex(button->getTag()) : nullptr;
    if (!item || !item->getSoldiersInfo()) return;
    const tagSOLDIERSINFO* record = item->getSoldiersInfo();
    // Any touch counts as the barracks step of the guide, a locked type's too.
    if (stored(kBarrackStep) == kBarrackOpened) store(kBarrackStep, kBarrackTouched);
    // The lock is decided by the level from the table, not by the guide. A building that is not
    // found is named as type 8 in the message.
    if (m_buildingLevel < openLevelOf(*record)) {
        BuildingModel* building =
            Singleton<BuildListModel>::instance()->getBuildInfoFromID(record->barrackId, false);
        const std::string text =
            panelText("barrackNeed") +
            panelText("buildName" + std::to_string(building ? building->getBuildType() : 8)) +
            panelText("barrackLv") + std::to_string(record->openLevel);
        toastText(text);
        return;
    }
    // Copied first: the record belongs to the panel that closes.
    engine::RefPtr<SoldiersInfoValue> chosen(SoldiersInfoValue::create(*record));
    // Closing may drop the last other reference to the panel while this method still runs.
    engine::RefPtr<BarracksPanel> hold(this);
    // Once the guide is finished only this panel closes; before that, the other open views go too.
    if (stored(kGuideDone) != 0)
        closePanel();
    else
        panels()->removeAllView();
    // chosen holds the copy during the dispatch; a listener that needs it afterwards must keep its
    // own reference.
    GameEventListener::shareGameEventListener()->dispatcherEvent(BarracksController::kDraftEvent,
                                                                 chosen.get());
}

// hasInstance() avoids creating the hub anew when it is already gone. The comparison keeps a newer
// panel registered if it has taken this one's place.
BarracksPanel::~BarracksPanel() {
    if (Singleton<BarracksController>::hasInstance() &&
        Singleton<BarracksController>::instance()->getCurView() == this)
        Singleton<BarracksController>::instance()->setCurView(nullptr);
}

// An unknown building counts as type 0, for which titleKeyOf() gives an empty key, so the frame
// opens with an empty title.
void BarracksPanel::showForBuilding(int buildId) {
    BarracksModel* model = Singleton<BarracksController>::instance()->getBarracksSimpleInfo(buildId);
    const std::string titleKey = BarracksController::titleKeyOf(model ? model->getBuildType() : 0);
    panels()->frame(ViewIds::kBarracks,
                    {.first = buildId, .title = titleKey.empty() ? "" : panelText(titleKey)});
}

void BarracksPanel::sortItem() {
    // Items by their type's open level; equal levels keep the list's order.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const auto& a, const auto& b) { return openLevelOf(*a) < openLevelOf(*b); });
}

void BarracksPanel::update(engine::Object*) {}

// The index counts in sorted order; one past the end gives null.
const tagSOLDIERSINFO* BarracksPanel::getRecord(std::size_t index) const {
    return index < m_records.size() ? m_records[index].get() : nullptr;
}

// Returns the first match in sorted order, or -1, which getSoldierItemByIndex() answers with null.
// Records without simpleInfo are passed over.
int BarracksPanel::getSoliderIndexByType(int soldierType) const {
    for (std::size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i]->simpleInfo && m_records[i]->simpleInfo->soldierType == soldierType)
            return static_cast<int>(i);
    return -1;
}

// A scrolling list is split into two lines with the odd item in the upper one: 11 items give 6
// columns. Otherwise the upper line is filled up to kColumnLimit first.
int BarracksPanel::columnsFor(int n) {
    if (n <= 0) return 0;
    return scrollsFor(n) ? (n + 1) / 2 : std::min(kColumnLimit, n);
}

// Returns column and line, 0 being the upper line, by the same rule the table draws with: item 8
// of 11 in 6 columns is (2, 1). The check for no columns prevents a division by zero.
std::pair<int, int> BarracksPanel::cellOf(int k, int n) {
    const int columns = columnsFor(n);
    if (columns == 0) return {0, 0};
    return {k % columns, k / columns};
}
