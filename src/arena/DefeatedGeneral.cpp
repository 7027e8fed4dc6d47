/*
 * Keeps the list of defeated players and turns a tap on a row's button into a make-vassal request
 * or a snatch battle. refresh asks for the list, getdefeatedGeneral rebuilds m_pRows from the
 * reply, and initTableView replaces the table, whose cells are filled in tableListCellWithShowed.
 * A tap arrives as a row index, which is looked up at once, so that the later steps work with the
 * record and not with a position that may shift. m_pRows and m_cells are keyed by the same index:
 * whatever changes the rows must clear m_cells and rebuild the table.
 */
#include "arena/DefeatedGeneral.h"

#include "arena/DefeatedCell.h"
#include "arena/model/DefeatedModel.h"
#include "buildings/BuildingsViewIds.h"
#include "core/CityPort.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/Dictionary.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/TopAlignedList.h"
#include "widgets/ZZ_TableView.h"

#include <utility>

// The row array exists from the start, so rowAt can be asked before the first reply and gives
// null.
DefeatedGeneral::DefeatedGeneral(int buildingId)
    : m_buildingId(buildingId), m_pRows(engine::Array::create()) {
    const LabelLook heading{15, 26};
    m_pRoot =
        build({"DefeatedGeneral",
               "DefeatedGeneral.ccbi",
               {label(m_pHead, "1", "legionIconHead", heading), label(m_pName, "2", "Name", heading),
                label(m_pVIP, "3", "fightPowLabel", heading), label(m_pIdentity, "4", "identity", heading),
                label(m_pOperation, "5", "operation", heading), node(m_pVassalCelllayer, "6")}});
    // The framed panel size when the layout cannot be read.
    if (!m_pRoot) setContentSize(engine::Size(800, 480));
}

void DefeatedGeneral::refresh(engine::Object*) {
    ++m_refreshes;
    tasks()->removeTableTag();
    request(kListType, nullptr, callfuncO_selector(DefeatedGeneral::getdefeatedGeneral), {.spinner = true});
}

void DefeatedGeneral::getdefeatedGeneral(engine::Object* reply) {
    tasks()->removeAndUpdate();
    engine::Dictionary* body = NetReply::body(reply);
    // A new array rather than an emptied one; a reply without a body or without a "Defeaters"
    // array therefore shows an empty list.
    m_pRows = engine::Array::create();
    m_cells.clear();
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    if (auto* defeaters = body ? dynamic_cast<engine::Array*>(body->objectForKey("Defeaters")) : nullptr)
        for (engine::Object* o : *defeaters) {
            auto* d = dynamic_cast<engine::Dictionary*>(o);
            // Stops instead of skipping: two records, an empty slot and another record give two
            // rows.
            if (!d) break;
            DefeatedModel* record = DefeatedModel::create(d);
            // The reply counts the protection from now, so adding the server time fixes its end.
            // With now 1000 and a hold of 300 the end is 1300: at 1200 tosetMyvassal finds 100
            // left and refuses, at 1300 it finds 0 and goes on.
            record->setProtectHoldTimeSum(ReplyNumber::add(now, record->getProtectHoldTime()));
            m_pRows->addObject(record);
        }
    initTableView();
}

DefeatedModel* DefeatedGeneral::rowAt(int index) const {
    // The sign is tested before the cast, so only a non-negative index is compared with the
    // unsigned count.
    if (index < 0 || static_cast<unsigned>(index) >= m_pRows->count()) return nullptr;
    return dynamic_cast<DefeatedModel*>(m_pRows->objectAtIndex(static_cast<unsigned>(index)));
}

DefeatedCell* DefeatedGeneral::cellAt(int index) const {
    auto it = m_cells.find(index);
    if (it == m_cells.end()) return nullptr;
    DefeatedCell* cell = it->second.get();
    // The weak pointer may have gone null, or the cell may have been filled for another row since.
    // A cell filled for row 0 and later for row 4 stands under both keys, but answers only for 4.
    return cell && cell->getRow() == index ? cell : nullptr;
}

void DefeatedGeneral::initTableView() {
    // The table gets its row count here, so this must run after each change to m_pRows.
    TopAlignedList::replace(m_pTable, this, m_pVassalCelllayer, static_cast<int>(m_pRows->count()),
                            kRowsInView, this);
}

void DefeatedGeneral::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    DefeatedCell* row = cellRowTagged<DefeatedCell>(cell, 1, index, true, this,
                                                    callfuncO_selector(DefeatedGeneral::tosetMyvassal),
                                                    callfuncO_selector(DefeatedGeneral::tosnatchVassal));
    if (!row) return;
    // An index without a record leaves the cell unfilled and unnoted.
    if (DefeatedModel* record = rowAt(index)) {
        row->updateNameAndLv(record, index);
        m_cells[index] = row;
    }
}

void DefeatedGeneral::TableListCellWithSelected(engine::TableViewCell*, int) {}

void DefeatedGeneral::tosetMyvassal(engine::Object* object) {
    auto* index = dynamic_cast<engine::Integer*>(object);
    DefeatedModel* record = index ? rowAt(index->getValue()) : nullptr;
    // The value 1 is the held state, which tosnatchVassal deals with.
    if (!record || record->getIsFree() == 1) return;
    // Measured against the server clock at the moment of the tap, independent of the countdown the
    // cell shows.
    if (ReplyNumber::subtract(record->getProtectHoldTimeSum(),
                              Singleton<TimerManager>::instance()->getServerTime()) > 0) {
        panelToast("tiaotingzhong", {record->getPeerName()});
        return;
    }
    // One make-vassal request at a time: the request helper refuses a second while one is under way.
    if (isRequestPending()) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_buildingId), "BuildingId");
    params->setObject(engine::Integer::create(record->getPeerUID()), "SlaveUID");
    params->setObject(engine::Integer::create(record->getPeerSID()), "SlaveSID");
    if (!request(kMakeVassalType, params, callfuncO_selector(DefeatedGeneral::setVassalCallback),
                 {.spinner = true, .data = record, .refusalFade = 2.0f}))
        return;
    m_vassalRow = index->getValue();
}

void DefeatedGeneral::setVassalCallback(engine::Object* reply) {
    // The row the request was for, wherever it stands now; a list made since may no longer hold it.
    engine::RefPtr<DefeatedModel> record(NetReply::dataAs<DefeatedModel>(reply));
    if (!record) return;
    // When a newer list has replaced the record, no row is removed, but the toast still tells that
    // the player became a vassal.
    if (const unsigned row = m_pRows->indexOfObject(record.get()); row != engine::Array::kNotFound) {
        m_pRows->removeObjectAtIndex(row);
        // The rows behind the removed one move up: with row 1 gone, the old row 2 becomes row 1,
        // so the noted cells no longer match.
        m_cells.clear();
        initTableView();
    }
    // The counted reference above keeps the record alive for its name after the list has let go of
    // it.
    panelToast("alreadySetVassal", {record->getPeerName()});
}

void DefeatedGeneral::tosnatchVassal(engine::Object* object) {
    auto* index = dynamic_cast<engine::Integer*>(object);
    DefeatedModel* record = index ? rowAt(index->getValue()) : nullptr;
    if (!record) return;
    if (record->gethUserId() == player()->getID()) {
        panelToast("ownVassal");
        return;
    }
    // The confirmation's callback carries no argument, so the record waits here; the counted
    // reference lets it outlive a list reload while the question is open.
    m_pSnatchOffer = record;
    Tip::showTip(text("defeatedvassal", {record->gethNickName()}), this,
                 callfunc_selector(DefeatedGeneral::clickOkButton), nullptr, nullptr, false);
}

void DefeatedGeneral::clickOkButton() {
    // The offer is taken out of the member, so one confirmation starts at most one login.
    engine::RefPtr<DefeatedModel> record = std::move(m_pSnatchOffer);
    if (!record) return;
    if (!battleLogin(callfuncO_selector(DefeatedGeneral::onLoginBattlePVC),
                     {.spinner = true, .data = record.get()}))
        return;
    m_snatchRow = static_cast<int>(m_pRows->indexOfObject(record.get()));
}

void DefeatedGeneral::onLoginBattlePVC(engine::Object* reply) {
    // Only an accepted battle login goes on, with the row it was for.
    auto* record = NetReply::dataAs<DefeatedModel>(reply);
    if (!record) return;
    // Closing the window at the end may release this page; the reference keeps it alive until the
    // method returns.
    engine::RefPtr<DefeatedGeneral> hold(this);
    engine::RefPtr<engine::Dictionary> params(engine::Dictionary::create());
    params->setObject(engine::Integer::create(record->gethUserId()), "targetUserId");
    // The list carries no holder's server id of its own: the row's server id stands for it.
    params->setObject(engine::Integer::create(record->getPeerSID()), "targetServerId");
    params->setObject(engine::Integer::create(kSnatchFromType), "fromType");
    params->setObject(engine::Integer::create(record->getPeerSID()), "defeaterSID");
    params->setObject(engine::Integer::create(record->getPeerUID()), "defeaterUID");
    cityPort().enterBattlePVCScene(params.get());
    panels()->close(ViewIds::kMyVassal);
}
