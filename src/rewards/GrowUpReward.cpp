/*
 * Pairs the reward table with the player's login states, lists the rows in a scrolling view, and
 * sends and settles claims. initView fills m_pRewardTable before updateCell builds the view,
 * because the view's callbacks take their rows from that table. A press in a cell arrives at
 * callFuncReward, and the same dictionary travels with the request so that getRewardData can find
 * the row, its level and its cell again. Rows are counted from 0 in the view and the cells, but
 * the table's keys start at "1".
 */
#include "rewards/GrowUpReward.h"

#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "rewards/GrowUpRewardCell.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <string>

GrowUpReward* GrowUpReward::create() {
    return engine::create<GrowUpReward>(&GrowUpReward::init);
}

// The result of initView is not passed on: the panel is still created when its layout did not
// build, and updateCell then returns early on the null m_pRoot.
bool GrowUpReward::init() {
    if (!BaseView::init()) return false;
    initView();
    return true;
}

bool GrowUpReward::initView() {
    engine::Dictionary* table = engine::PropertyList::dictionaryFromFile(
        Singleton<PathManager>::instance()->getConfigFilePath() + kTableFile);
    if (!table) engine::log("GrowUpReward: no table %s", kTableFile);
    // A failed load becomes an empty dictionary, so count() gives 0 and the later lookups need no
    // null check of the table.
    m_pRewardTable = table ? table : engine::Dictionary::create();
    m_pRoot = build({"GrowUpReward", "GrowUpReward.ccbi", {node(m_pListArea, "1")}});
    // Each row takes the login's state of its own level: the rows and the states are paired by level,
    // so a table and a login list that differ in length or order never shift a state onto another row.
    engine::Dictionary* states = global()->getGrowUpAward();
    const int level = player()->getLevel();
    const int rows = static_cast<int>(m_pRewardTable->count());
    m_firstClaimable = -1;
    for (int i = 0; i < rows; ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(m_pRewardTable->objectForKey(std::to_string(i + 1)));
        if (!row) continue;
        const int rowLevel = row->valueForKey("PlayerLevel")->intValue();
        const int state = ReplyNumber::intOf(states, std::to_string(rowLevel));
        // Tests the login state, not the raised one written below. With levels 10, 20, 30, states
        // 2, 0, 1 and a player at level 25, row 20 shows claimable but m_firstClaimable becomes 2,
        // the row of level 30.
        if (state == 1 && m_firstClaimable < 0) m_firstClaimable = i;
        row->setObject(engine::String::create(std::to_string(state == 0 && level >= rowLevel ? 1 : state)),
                       "openState");
    }
    if (m_firstClaimable < 0) m_firstClaimable = 0;
    updateCell(m_firstClaimable);
    return m_pRoot != nullptr;
}

// Looked up by tag at each call, so no stored pointer can go stale when updateCell replaces the
// view. Null until a view has been added.
ZZ_TableView* GrowUpReward::getTable() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kTableTag));
}

void GrowUpReward::updateCell(int firstClaimable) {
    if (!m_pListArea || !m_pRoot) return;
    // The former view goes first, so that only one child carries kTableTag and getTable finds the
    // current one.
    removeChildByTag(kTableTag, true);
    const engine::Size size = m_pListArea->getContentSize();
    ZZ_TableView* table =
        ZZ_TableView::createTable(engine::Rect(m_pListArea->getPosition(), size),
                                  panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()),
                                  engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!table) return;
    table->setDelegate(this);
    table->setRowNumber(static_cast<int>(m_pRewardTable->count()));
    // The height follows from the list area: an area 300 high gives rows of 100.
    table->setRowHight(size.height / kRowsInView);
    table->reloadData();
    table->offsetByIndex(firstClaimable + 1, false);
    addChild(table, 1, kTableTag);
}

void GrowUpReward::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    auto* row =
        cellRowTagged<GrowUpRewardCell>(cell, 1, this, callfuncO_selector(GrowUpReward::callFuncReward));
    if (!row) return;
    // Filled on every call, not only for a new cell, so a reused cell takes on the row it now
    // stands for. The tag 1 given above is the one cellOf searches by.
    row->setInfo(index, m_pRewardTable.get());
}

void GrowUpReward::TableListCellWithSelected(engine::TableViewCell*, int) {
    // A claim names its own row; a touch on a row chooses nothing.
}

GrowUpRewardCell* GrowUpReward::cellOf(int index) const {
    ZZ_TableView* table = getTable();
    // The sign is tested before the cast, since -1 as an unsigned int would be a huge index.
    // getRewardData relies on this when its reply carries no row information.
    engine::TableViewCell* cell =
        table && index >= 0 ? table->cellAtIndex(static_cast<unsigned int>(index)) : nullptr;
    return cell ? dynamic_cast<GrowUpRewardCell*>(cell->getChildByTag(1)) : nullptr;
}

void GrowUpReward::callFuncReward(engine::Object* object) {
    auto* info = dynamic_cast<engine::Dictionary*>(object);
    if (!info) return;
    const int index = info->valueForKey("Click")->intValue();
    GrowUpRewardCell* cell = cellOf(index);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(info->valueForKey("RewardLevel")->intValue()), "RewardLevel");
    // The button is looked up by index and may be null; the claim is sent all the same.
    request(kClaimType, params, callfuncO_selector(GrowUpReward::getRewardData),
            {.textButton = cell ? cell->getButton() : nullptr, .spinner = true, .data = info});
}

void GrowUpReward::getRewardData(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // Without a "RewardList" no gains are applied, but the row below is still marked claimed.
    if (auto* gains = body ? dynamic_cast<engine::Array*>(body->objectForKey("RewardList")) : nullptr)
        updateRewardPlayInfo::create()->setUpdateRewardPlayInfo(gains, true);
    auto* info = NetReply::dataAs<engine::Dictionary>(reply);
    const int index = info ? info->valueForKey("Click")->intValue() : -1;
    if (info) {
        // Both copies are marked: the panel's row, so that a later setInfo draws it claimed, and
        // the login's states, so that the next opening starts from 2. Index 0 is key "1" here.
        if (auto* row =
                dynamic_cast<engine::Dictionary*>(m_pRewardTable->objectForKey(std::to_string(index + 1))))
            row->setObject(engine::String::create("2"), "openState");
        if (engine::Dictionary* states = global()->getGrowUpAward())
            states->setObject(engine::String::create("2"),
                              std::to_string(info->valueForKey("RewardLevel")->intValue()));
    }
    // Comes after the states are written, so that a look at them already finds this level claimed.
    cityPort().chackCanGet();
    // The cell showing that row now; one scrolled away reads the row when shown again.
    GrowUpRewardCell* cell = cellOf(index);
    if (cell && cell->getRowIndex() == index) {
        cell->setBtnLab(text("haveGetReward"));
        cell->setBtnEnabled(false);
    }
}
