/*
 * Runs a buyable pack list from request to purchase. initView draws empty rows and asks for the
 * list, getServer stores a discounted copy in m_pPacks and rebuilds the table, and the table calls
 * back to have its rows filled. A buy press goes from the cell to callFuncGetReward, which checks
 * and sends, and GetReward settles the same pack object once the answer comes. Rows count from 0
 * and pack keys from "1", so a lookup by row adds one.
 */
#include "activities/CombatPackage.h"

#include "activities/CombatPackageCell.h"
#include "activities/RechargeMgr.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "widgets/AreaList.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

CombatPackage* CombatPackage::create() {
    return engine::create<CombatPackage>(&CombatPackage::init);
}

bool CombatPackage::init() {
    return BaseView::init() && initView();
}

// The table is drawn before the request goes out, so there are rows to show while the answer is
// pending; m_pPacks is still null then, which updateCell takes as kRowsInView rows.
bool CombatPackage::initView() {
    m_pRoot = build(
        {"CombatPackage",
         "CombatPackage.ccbi",
         {node(m_pRechargeHolder, "1"), node(m_pContainer, "2"), label(m_pCaption, "3", nullptr, {20, 41})}});
    if (!m_pRoot) return false;
    updateCell();
    request(kListType, nullptr, callfuncO_selector(CombatPackage::getServer), {.spinner = true});
    return true;
}

ZZ_TableView* CombatPackage::getTable() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kTableTag));
}

// Replaces the table instead of refreshing it: the old one is found by kTableTag, so the new one
// must carry the same tag or the next call would leave both in place. Null packs give 3 rows, an
// empty dictionary 0; 3 packs do not scroll, 5 do.
void CombatPackage::updateCell() {
    if (!m_pContainer || !m_pRoot) return;
    removeChildByTag(kTableTag, true);
    const int rows = m_pPacks ? static_cast<int>(m_pPacks->count()) : kRowsInView;
    ZZ_TableView* table =
        makeAreaList(m_pContainer, m_pRoot->getContentSize(), this,
                     {.rows = rows, .scrolls = rows > kRowsInView, .rowsInView = kRowsInView});
    if (!table) return;
    addChild(table, 1, kTableTag);
}

void CombatPackage::getServer(engine::Object* reply) {
    // A body that is no dictionary is no packs: the three empty rows stay, the rest is added all the same.
    engine::Dictionary* body = NetReply::body(reply);
    // A copy: the reply stays as it was, the prices discounted here.
    m_pPacks = body ? body->copy() : nullptr;
    const unsigned int count = m_pPacks ? m_pPacks->count() : 0;
    Global* global = ::global();
    for (unsigned int p = 1; p <= count; ++p)
        if (auto* pack = dynamic_cast<engine::Dictionary*>(m_pPacks->objectForKey(std::to_string(p)))) {
            // Each pack is copied too before its price changes, and the copy is put back under its
            // key. The discounted price replaces "Price", which the row, the gold check and the
            // charge in GetReward read later; running this again on the same copy would apply the
            // discount twice.
            engine::Dictionary* own = pack->copy();
            const int price = global->getGoldPrice(static_cast<float>(ReplyNumber::intOf(own, "Price")));
            own->setObject(engine::String::create(std::to_string(price)), "Price");
            m_pPacks->setObject(own, std::to_string(p));
        }
    // A borrowed pointer into the language dictionary, null when the section is missing; the
    // caption then reads empty.
    m_pTexts = dynamic_cast<engine::Dictionary*>(texts()->getLanguageDict()->objectForKey("CombatPackage"));
    if (!m_pRecharge) {
        m_pRecharge = XCustomButton::create(this, callfunc_selector(CombatPackage::callFuncRecharge),
                                            "RechargeButton.png", "RechargeButton.png", "RechargeButton.png",
                                            "SignIn_New.plist", -25);
        addCentred(m_pRechargeHolder, m_pRecharge);
    }
    if (m_pCaption) m_pCaption->setString(m_pTexts ? m_pTexts->valueForKey("buyOne")->getCString() : "");
    updateCell();
}

void CombatPackage::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    // setInfo has to come before setTypeAndDesc, which prints the level setInfo stores. Child tag
    // 0 is also how GetReward finds the cell again.
    auto* shown =
        cellRowTagged<CombatPackageCell>(cell, 0, this, callfuncO_selector(CombatPackage::callFuncGetReward));
    if (!shown) return;
    if (!m_pPacks) return;
    shown->setInfo(row, m_pPacks.get());
    shown->setTypeAndDesc(row, m_pTexts);
}

void CombatPackage::TableListCellWithSelected(engine::TableViewCell*, int) {
    // The buy buttons say their own row.
}

void CombatPackage::callFuncGetReward(engine::Object* object) {
    auto* cell = dynamic_cast<CombatPackageCell*>(object);
    if (!cell || !m_pPacks) return;
    auto* pack =
        dynamic_cast<engine::Dictionary*>(m_pPacks->objectForKey(std::to_string(cell->getRow() + 1)));
    if (!pack) return;
    PlayerInfo* player = ::player();
    // Meeting a limit exactly is enough: a pack priced 120 can be bought with 120 gold.
    if (player->getLevel() < ReplyNumber::intOf(pack, "Level")) {
        panelToast("LevelNotEnough");
        return;
    }
    const int price = ReplyNumber::intOf(pack, "Price");
    if (player->getGold() < price) {
        panelToast("noenoughgold");
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(cell->getPackId()), "PowItemId");
    // The pack rides with the purchase, its discounted price in it: after a time-out the player may buy
    // another meanwhile.
    request(kBuyType, params, callfuncO_selector(CombatPackage::GetReward), {.data = pack, .stores = true});
}

// Compares addresses, not contents, so a pack is found only while m_pPacks still holds the very
// object that went out with the purchase.
int CombatPackage::rowOf(const engine::Dictionary* pack) const {
    const int count = m_pPacks && pack ? static_cast<int>(m_pPacks->count()) : 0;
    for (int row = 0; row < count; ++row)
        if (m_pPacks->objectForKey(std::to_string(row + 1)) == pack) return row;
    return -1;
}

void CombatPackage::GetReward(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // The gains are applied before the pack is looked up, so they do not depend on it still being
    // listed.
    if (auto* gains = body ? dynamic_cast<engine::Array*>(body->objectForKey("GetGoods")) : nullptr) {
        updateRewardPlayInfo* apply = updateRewardPlayInfo::create();
        apply->setTipDescByKey("successBuyTip");
        apply->setUpdateRewardPlayInfo(gains, true);
    }
    auto* pack = NetReply::dataAs<engine::Dictionary>(reply);
    const int row = rowOf(pack);
    if (row < 0) return;
    // A row of 0 or more also proves that pack is not null, as rowOf gives -1 for null. The mark
    // goes into the object m_pPacks holds, where setInfo reads it.
    pack->setObject(engine::String::create("1"), "AlreadyBuy");
    // The row shown for that pack turns bought; one scrolled away reads the pack when shown again.
    ZZ_TableView* table = getTable();
    engine::TableViewCell* shown = table ? table->cellAtIndex(static_cast<unsigned>(row)) : nullptr;
    if (auto* cell = shown ? dynamic_cast<CombatPackageCell*>(shown->getChildByTag(0)) : nullptr;
        cell && cell->getRow() == row) {
        cell->setLabelText(panelText("buyLabeled"));
        cell->setEnabled(false);
    }
    PlayerInfo* player = ::player();
    player->setGold(ReplyNumber::subtract(player->getGold(), ReplyNumber::intOf(pack, "Price")));
}

void CombatPackage::callFuncRecharge() {
    RechargeMgr::openOverPanels(this);
}
