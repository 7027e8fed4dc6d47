/*
 * Shows the players the user holds, collects their tribute or releases them, and builds the
 * two-tab window that holds this page and DefeatedGeneral. refresh asks for the list,
 * getVassalCellNm rebuilds m_pRows, and initTableView replaces the table, which has its cells
 * filled through tableListCellWithShowed. Collecting and releasing share one request type, told
 * apart by "typ", and both pay the player through cappedSum. Their replies find the vassal by its
 * record, since a reload or a release may have moved or dropped the row meanwhile.
 */
#include "arena/MyVassal.h"

#include "arena/DefeatedGeneral.h"
#include "arena/VassalCell.h"
#include "arena/model/MyVassalModel.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/Tip.h"
#include "widgets/TopAlignedList.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>

MyVassal::MyVassal(int buildingId) : m_buildingId(buildingId), m_pRows(engine::Array::create()) {
    const LabelLook heading{15, 26};
    m_pRoot = build({"MyVassal",
                     "MyVassal.ccbi",
                     {label(m_pHead, "1", "legionIconHead", heading), label(m_pName, "2", "Name", heading),
                      label(m_pOperate, "3", "operation", heading), node(m_pVassalCelllayer, "4")}});
    // The framed panel size when the layout cannot be read.
    if (!m_pRoot) setContentSize(engine::Size(800, 480));
}

void MyVassal::refresh(engine::Object*) {
    ++m_refreshes;
    request(kListType, nullptr, callfuncO_selector(MyVassal::getVassalCellNm), {.spinner = true});
}

void MyVassal::getVassalCellNm(engine::Object* reply) {
    tasks()->removeAndUpdate();
    engine::Dictionary* body = NetReply::body(reply);
    m_pRows = engine::Array::create();
    // The noted cells belong to the old rows and must go before the new table fills the map again.
    m_cells.clear();
    if (auto* holds = body ? dynamic_cast<engine::Array*>(body->objectForKey("Holds")) : nullptr)
        for (engine::Object* o : *holds) {
            auto* d = dynamic_cast<engine::Dictionary*>(o);
            // The first entry that is not a dictionary ends the list, even if records follow it.
            if (!d) break;
            m_pRows->addObject(MyVassalModel::create(d));
        }
    initTableView();
}

MyVassalModel* MyVassal::rowAt(int index) const {
    if (index < 0 || static_cast<unsigned>(index) >= m_pRows->count()) return nullptr;
    return dynamic_cast<MyVassalModel*>(m_pRows->objectAtIndex(static_cast<unsigned>(index)));
}

void MyVassal::initTableView() {
    TopAlignedList::replace(m_pTable, this, m_pVassalCelllayer.get(), static_cast<int>(m_pRows->count()),
                            kRowsInView, this);
}

void MyVassal::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    auto* row = cellRowTagged<VassalCell>(cell, 1, index, 0, this, callfuncO_selector(MyVassal::toPaytribute),
                                          callfuncO_selector(MyVassal::toRelease));
    if (!row) return;
    if (MyVassalModel* record = rowAt(index)) {
        // The cell is filled first and then noted under its index, which lets paytribyteCallback
        // redraw it without rebuilding the table.
        row->updateNameIcon(record, index);
        m_cells[index] = row;
    }
}

void MyVassal::TableListCellWithSelected(engine::TableViewCell*, int) {
    tasks()->removeAndUpdate();
}

int MyVassal::cappedSum(int have, int amount) {
    // Added in 64 bits, because an int sum could overflow before the clamp: 2147483000 + 1000 is
    // 2147484000 and comes out as 2147483647. A negative amount is allowed too: 100 and -300 give
    // 0.
    const int64_t sum = int64_t{have} + amount;
    return static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
}

void MyVassal::toPaytribute(engine::Object* object) {
    tasks()->removeAndUpdate();
    auto* index = dynamic_cast<engine::Integer*>(object);
    MyVassalModel* record = index ? rowAt(index->getValue()) : nullptr;
    if (!record) return;
    // The local variable hides the function of the same name, so the call needs the leading "::".
    PlayerInfo* player = ::player();
    // Both stores must be full to stop here; with only one full the collection still goes ahead.
    if (player->getJCoinIsFull() && player->getCopperIsFull()) {
        panelToast("storeIsEnough");
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    // 1 collects the tribute; clickOkButton sends 2 to release.
    params->setObject(engine::Integer::create(1), "typ");
    params->setObject(engine::Integer::create(record->getUserId()), "uid");
    params->setObject(engine::Integer::create(record->getServerId()), "sid");
    if (!request(kTributeType, params, callfuncO_selector(MyVassal::paytribyteCallback),
                 {.spinner = true, .data = record, .refusalFade = 2.0f, .stores = true}))
        return;
    m_tributeRow = index->getValue();
}

void MyVassal::paytribyteCallback(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // "Gcoin" is the copper amount. Without a body both amounts are 0: the stores gain nothing and
    // the toast shows two zeros.
    const int copper = body ? ReplyNumber::intOf(body, "Gcoin") : 0;
    const int jcoin = body ? ReplyNumber::intOf(body, "Jcoin") : 0;
    PlayerInfo* player = ::player();
    // The player is paid before the record is looked up, so the payment does not depend on the row
    // still being listed.
    player->setCopper(cappedSum(player->getCopper(), copper));
    player->setJCoin(cappedSum(player->getJCoin(), jcoin));
    panelToast("getmoneyAdd", {std::to_string(copper), std::to_string(jcoin)});
    // The vassal the request was for, wherever its row stands now.
    if (auto* record = NetReply::dataAs<MyVassalModel>(reply)) {
        // What was paid comes off the row's tribute: 500 less 200 leaves 300, while 500 less 600
        // would be -100 and is kept at 0.
        record->setGcoin(std::max(0, ReplyNumber::subtract(record->getGcoin(), copper)));
        record->setJcoin(std::max(0, ReplyNumber::subtract(record->getJcoin(), jcoin)));
        // A record that a newer list has replaced has no valid index, and m_cells holds only valid
        // ones, so then no cell is redrawn. A cell that is found must still be alive and still
        // show this row.
        const int row = static_cast<int>(m_pRows->indexOfObject(record));
        auto cell = m_cells.find(row);
        if (cell != m_cells.end())
            if (VassalCell* shown = cell->second.get(); shown && shown->getRow() == row)
                shown->updateNameAndLv(record);
    }
}

void MyVassal::toRelease(engine::Object* object) {
    tasks()->removeAndUpdate();
    auto* index = dynamic_cast<engine::Integer*>(object);
    MyVassalModel* record = index ? rowAt(index->getValue()) : nullptr;
    if (!record) return;
    // Kept for clickOkButton, which is called without an argument; a later tap on another row
    // replaces the offer.
    m_pReleaseOffer = record;
    Tip::showTip(text("releaseVassal", {record->getUserName()}), this,
                 callfunc_selector(MyVassal::clickOkButton), nullptr, nullptr, false);
}

void MyVassal::clickOkButton() {
    // Moving the offer out leaves nothing for a second confirmation to release.
    engine::RefPtr<MyVassalModel> record = std::move(m_pReleaseOffer);
    if (!record) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(2), "typ");
    params->setObject(engine::Integer::create(record->getUserId()), "uid");
    params->setObject(engine::Integer::create(record->getServerId()), "sid");
    // A refusal reaches an empty handler, so the row and the player's stores stay as they were.
    if (!request(kTributeType, params, callfuncO_selector(MyVassal::releaseCallback),
                 {.refused = callfuncO_selector(MyVassal::onRefusedQuietly),
                  .quiet = true,
                  .data = record.get(),
                  .stores = true}))
        return;
    m_releaseRow = static_cast<int>(m_pRows->indexOfObject(record.get()));
}

void MyVassal::releaseCallback(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    PlayerInfo* player = ::player();
    // A release also returns amounts, paid like a collection; a reply without a body pays 0.
    player->setJCoin(cappedSum(player->getJCoin(), body ? ReplyNumber::intOf(body, "Jcoin") : 0));
    player->setCopper(cappedSum(player->getCopper(), body ? ReplyNumber::intOf(body, "Gcoin") : 0));
    // The rows after the released one shift up by one, so the indexes in the map would point to
    // the wrong vassals.
    m_cells.clear();
    // The vassal the request was for leaves, wherever its row stands now.
    m_pRows->removeObject(NetReply::dataAs<MyVassalModel>(reply));
    initTableView();
}

void MyVassal::pointtabIndex(int viewId) {
    tasks()->setTabIndexPos(viewId, nullptr, 0);
}

xTab* MyVassal::makeWindow(int buildingId, int tab) {
    BaseView* vassals = newPanel<MyVassal>(buildingId);
    BaseView* defeated = newPanel<DefeatedGeneral>(buildingId);
    xTab* window = xTab::create(vassals->getContentSize(), 1);
    // Tested before the pages are retained, so giving up here leaves no extra reference on them.
    if (!window) return nullptr;
    // The window takes over one reference of each page.
    vassals->retain();
    defeated->retain();
    // The order sets the tab numbers, this page 0 and DefeatedGeneral 1, and the labels below must
    // follow it. The null ends the list of pages.
    window->initWithLayers(vassals, defeated, nullptr);
    const std::string mine = panelText("myVassal");
    const std::string beaten = panelText("defeatedGeneral");
    window->intiLabel(mine.c_str(), beaten.c_str(), nullptr);
    // Both reload callbacks are registered before switchTo, so that choosing the opening tab can
    // already load its list.
    window->addFun(vassals, callfuncO_selector(MyVassal::refresh), nullptr);
    window->addFun(defeated, callfuncO_selector(DefeatedGeneral::refresh), nullptr);
    // Out-of-range tabs go to the nearest page: -1 opens 0 and 5 opens 1.
    window->switchTo(std::clamp(tab, 0, 1));
    return window;
}
