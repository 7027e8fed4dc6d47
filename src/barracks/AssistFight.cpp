/*
 * Runs the assist page as a cycle of tap or prompt, server request and reply, where each callback
 * turns the reply into AssistInfo records, redrawn cells and changed gold. The records in
 * m_pColumns, keyed by column id, are the shared state that the handlers look up, so the list
 * reply has to fill them before a column can be activated, re-rolled or priced. m_selectedId is
 * the column shown, while separate ids remember the column a prompt was opened for. Prices and ids
 * ride with the request and are read back from the reply, because the selection can change in
 * between.
 */
#include "barracks/AssistFight.h"

#include "barracks/AssistFightCell.h"
#include "barracks/model/AssistInfo.h"
#include "config/AssistConfig.h"
#include "config/AssistTersecfg.h"
#include "config/Assistcfg.h"
#include "config/GoodsConfig.h"
#include "config/SellPropEquipcfg.h"
#include "core/Global.h"
#include "core/GuidePort.h"
#include "core/PlayerInfo.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace engine;

namespace {
// Id 0 and an id without a config row both give 0, which is below the 1 that a column without
// bonuses gets.
int qualityOfTerse(int terseId) {
    AssistTersecfg* row =
        terseId ? Singleton<AssistConfig>::instance()->getAssistTerseCfgByType(terseId) : nullptr;
    return row ? row->getQuality() : 0;
}

Dictionary* columnParams(int id) {
    Dictionary* d = Dictionary::create();
    d->setObject(Integer::create(id), "CfgAssistId");
    return d;
}
} // namespace

AssistFight::AssistFight(int mode) : m_mode(mode) {
    m_pColumns = Dictionary::create();
    initView();
}

void AssistFight::refresh(Object*) {
    ++m_refreshes;
    guidePort().removeTableTag();
    guidePort().removeAndUpdate();
    // A filled dictionary is the mark that the list has arrived. A reply that stored no record
    // leaves the count at 0, so the next call asks again.
    if (m_pColumns->count()) return;
    request(kListType, Dictionary::create(), callfuncO_selector(AssistFight::onAssistInfoCallBack),
            {.spinner = true, .refusalFade = kRefusalFade});
}

AssistInfo* AssistFight::getAssistInfobyType(int id) const {
    return dynamic_cast<AssistInfo*>(m_pColumns->objectForKey(id));
}

int AssistFight::getMaxQalityByAssistInfo(const AssistInfo* record) {
    if (!record) return 1;
    const int a = record->getTerseId1();
    const int b = record->getTerseId2();
    // With two bonuses the better one counts: qualities 2 and 4 give 4. An id whose row is missing
    // adds 0, so it can't hide the other.
    if (a && b) return std::max(qualityOfTerse(a), qualityOfTerse(b));
    if (a) return qualityOfTerse(a);
    if (b) return qualityOfTerse(b);
    return 1;
}

std::string AssistFight::percentText(float addPercent) {
    char text[32];
    // Gives one decimal: 0.125 becomes 12.5 and the sign. The sign is the full-width one, written
    // as its UTF-8 bytes, so it is no format specifier and needs no doubling.
    std::snprintf(text, sizeof text, "%0.01f\xEF\xBC\x85", static_cast<double>(addPercent * 100.0f));
    return text;
}

int AssistFight::bonusOf(int attribute, float addPercent) {
    // Any fraction rounds up: an attribute of 101 with 0.1 makes 10.1 and yields 11.
    return ReplyNumber::toInt(std::ceil(static_cast<float>(attribute) * addPercent));
}

void AssistFight::store(AssistInfo* record) {
    // The ids 101 to 105 pass. Dropping others here keeps the dictionary to keys that map onto a
    // cell index, and callers that need to know compare the stored record afterwards.
    if (record->getCfgAssistId() < kFirstColumn || record->getCfgAssistId() >= kFirstColumn + kColumns) {
        engine::log("AssistFight: column %d is not one of the five", record->getCfgAssistId());
        return;
    }
    m_pColumns->setObject(record, record->getCfgAssistId());
}

void AssistFight::onAssistInfoCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    // Cleared before the body is checked, so a reply without the column array leaves the page
    // unloaded and refresh can request it again.
    m_pColumns->removeAllObjects();
    auto* columns = body ? dynamic_cast<Array*>(body->objectForKey("Assist_Columns")) : nullptr;
    if (!columns) return;
    for (Object* item : *columns) {
        auto* entry = dynamic_cast<Dictionary*>(item);
        if (!entry) continue;
        AssistInfo* record = AssistInfo::create(entry);
        store(record);
        // The lookup returns another pointer, or null, when store refused the record. Such a
        // record and one with status 0 open no cell.
        if (getAssistInfobyType(record->getCfgAssistId()) != record || !record->getStatus()) continue;
        const bool bonuses = record->getTerseId1() || record->getTerseId2();
        if (record->getGeneralid()) {
            // The player's own general list decides the type; the type in the record is the
            // fallback when the general isn't found there.
            GeneralModel* g =
                Singleton<GeneralListModel>::instance()->getGeneralFromID(record->getGeneralid());
            openCell(record, g ? g->getGeneralType() : record->getGeneralType());
        } else if (bonuses) {
            openCell(record, 0);
            // Later entries overwrite earlier ones: if 102 and 104 both have bonuses and no
            // general, 104 ends up selected. With no such column the earlier selection stays.
            m_selectedId = record->getCfgAssistId();
        } else if (AssistFightCell* cell = getacell(record->getCfgAssistId() - kFirstColumn)) {
            cell->setIsOpened(true, 1, 0);
        }
    }
    // Drawn after the loop, when the selection is final, so the detail is not built for columns
    // that are passed over.
    updateAssistLabel();
    updateAssistMess(m_selectedId);
    selectCell(m_selectedId);
}

bool AssistFight::selectColumn(int index) {
    if (index < 0 || index >= kColumns) return false;
    // The same column is counted three ways here: index 2 is config type 2, record id 103 and name
    // number 3.
    Assistcfg* row = Singleton<AssistConfig>::instance()->getAssistCfgByType(index);
    const int needLevel = row ? row->getNeedUserLevel() : 0;
    if (player()->getLevel() < needLevel) {
        m_lastTip = "needOpen";
        toast("needOpen", {std::to_string(needLevel)});
        return false;
    }
    m_selectedId = index + kFirstColumn;
    updateAssistLabel();
    // Before the list arrives a tap still moves the selection and the labels, but there is no
    // record to show in detail.
    if (!m_pColumns->count()) return false;
    updateAssistMess(m_selectedId);
    selectCell(m_selectedId);
    // The first column is selected like the others, yet its touch is not claimed and no activation
    // prompt follows.
    if (index == 0) return false;
    AssistInfo* record = getAssistInfobyType(m_selectedId);
    if (record && record->getStatus() == 0) {
        // The prompt's OK activates this column: a list that comes while it is up may select another.
        m_activationId = m_selectedId;
        // The price is fixed when the prompt opens, so the amount the player reads is the one
        // checked and sent on OK.
        m_activationCost = global()->getGoldPrice(static_cast<float>(row ? row->getNeedGold() : 0));
        m_lastTip = "sureopenassist";
        Tip::showTip(text("sureopenassist",
                          {std::to_string(m_activationCost), texts()->getAssistNameByType(index + 1)}),
                     this, callfunc_selector(AssistFight::OkButtonCallBack),
                     callfunc_selector(AssistFight::CancelCallBack), nullptr, false);
    }
    return true;
}

void AssistFight::OkButtonCallBack() {
    // Only while the column the prompt named is listed and still closed.
    AssistInfo* named = getAssistInfobyType(m_activationId);
    if (!named || named->getStatus() != 0) return;
    // Gold is compared on OK and not when the prompt opens, since it may change while the prompt
    // is up.
    if (player()->getGold() < m_activationCost) {
        m_lastTip = "goldShort";
        panels()->showGoodsNotEnough(1, m_activationCost, this, nullptr, nullptr, nullptr);
        return;
    }
    // The price asked travels with the request: another column chosen meanwhile prices nothing of it.
    request(kActivateType, columnParams(m_activationId),
            callfuncO_selector(AssistFight::onActivateAssistCallBack),
            {.data = Integer::create(m_activationCost), .stores = true});
}

void AssistFight::CancelCallBack() {
    // Cancelling returns to column 101, so the detail does not stay on the column that was left
    // closed.
    m_selectedId = kFirstColumn;
    updateAssistMess(kFirstColumn);
    updateAssistLabel();
    selectCell(kFirstColumn);
}

int AssistFight::pricePaid(Object* reply) {
    // A negative value becomes 0, so subtracting the price can never raise the player's gold.
    return std::max(NetReply::dataInt(reply), 0);
}

void AssistFight::onActivateAssistCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // The local variable hides the function of the same name, which is why the call needs the
    // leading colons.
    PlayerInfo* player = ::player();
    // The price is taken before the column is read, so an accepted reply that carries no column
    // still costs its gold.
    player->setGold(ReplyNumber::subtract(player->getGold(), pricePaid(reply)));
    if (auto* column = body ? dynamic_cast<Dictionary*>(body->objectForKey("Assist_Column")) : nullptr) {
        AssistInfo* record = AssistInfo::create(column);
        store(record);
        // The detail is the selected column's: another selected meanwhile keeps it, and only the
        // activated column's cell opens.
        if (record->getCfgAssistId() == m_selectedId)
            updateAssistMess(record->getCfgAssistId(), record);
        else if (record->getStatus() && !record->getGeneralid())
            openCell(record, 0);
    }
}

void AssistFight::Sophistic() {
    AssistInfo* record = getAssistInfobyType(m_selectedId);
    if (!record) return;
    // Qualities up to 3 re-roll at once. With 2 and 4 the maximum is 4, so the player is asked
    // first.
    if (getMaxQalityByAssistInfo(record) < 4) {
        // An id left from an earlier confirmation would win over the shown column in
        // OkxilianCallBack, so it is reset.
        m_rerollId = 0;
        OkxilianCallBack();
        return;
    }
    // A good roll is only thrown away after the player confirms; the OK re-rolls this column.
    m_rerollId = m_selectedId;
    ++m_rerollAsked;
    m_lastTip = "sureXiLiao";
    Tip::showTip(text("sureXiLiao"), this, callfunc_selector(AssistFight::OkxilianCallBack), nullptr, nullptr,
                 false);
}

void AssistFight::OkxilianCallBack() {
    // The column the confirmation named, only while it is listed (a list that comes while it is up may
    // select another); without a confirmation the column shown.
    const int id = m_rerollId ? m_rerollId : m_selectedId;
    // Reset before the lookup, so one confirmation serves one attempt even when its column is no
    // longer listed.
    m_rerollId = 0;
    if (!getAssistInfobyType(id)) return;
    // The column travels: a late reply draws its bonuses only while that column is the one shown.
    request(kRerollType, columnParams(id), callfuncO_selector(AssistFight::getXilianCallBack),
            {.spinner = true, .data = Integer::create(id), .refusalFade = kRefusalFade});
}

void AssistFight::getXilianCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    auto* column = body ? dynamic_cast<Dictionary*>(body->objectForKey("Assist_Column")) : nullptr;
    if (!column) return;
    AssistInfo* record = AssistInfo::create(column);
    store(record);
    // The held item count is common to the columns, so the number that came with this one is
    // copied to the other records.
    for (DictElement* e : *m_pColumns)
        if (auto* other = dynamic_cast<AssistInfo*>(e->getObject()))
            other->setUserHaveNum(record->getUserHaveNum());
    if (NetReply::dataInt(reply) == m_selectedId) {
        updatePorpValue(record->getTerseId1(), m_pBonusName1, m_pBonusValue1, record->getAddValue1());
        updatePorpValue(record->getTerseId2(), m_pBonusName2, m_pBonusValue2, record->getAddValue2());
    }
    // Updated whichever column is shown, because the count does not depend on the column.
    if (m_pHeld) m_pHeld->setString(text("nowhave", {std::to_string(record->getUserHaveNum())}).c_str());
    updateAssistLabel();
    // Type 0 stands for no assisting general, and the cell then hides its name.
    int type = 0;
    if (record->getGeneralid()) {
        GeneralModel* g = Singleton<GeneralListModel>::instance()->getGeneralInfo(record->getGeneralid());
        type = g ? g->getGeneralType() : record->getGeneralType();
    }
    openCell(record, type);
}

int AssistFight::purchaseCost(int id) const {
    SellPropEquipcfg* shop = goods()->getPropEquipcfgByGoodId(kItemGoodsId);
    AssistInfo* record = getAssistInfobyType(id);
    // -1 marks a price that can't be worked out and stays distinct from a cost of 0. With a price
    // of 10 and 3 items needed, 30 goes to getGoldPrice.
    if (!shop || !record) return -1;
    return global()->getGoldPrice(
        static_cast<float>(ReplyNumber::multiply(shop->getPrice(), record->getNeedItemNum())));
}

void AssistFight::sureMessBox() {
    // At the price of the column the prompt named, only while it is listed; without a prompt the column
    // shown.
    const int id = m_purchaseId ? m_purchaseId : m_selectedId;
    m_purchaseId = 0;
    const int cost = purchaseCost(id);
    if (cost < 0) return;
    if (player()->getGold() < cost) {
        m_lastTip = "goldShort";
        panels()->showGoodsNotEnough(1, cost, this, nullptr, nullptr, nullptr);
        return;
    }
    // Used without a null test because purchaseCost has already returned -1 if this row is
    // missing.
    SellPropEquipcfg* shop = goods()->getPropEquipcfgByGoodId(kItemGoodsId);
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(shop->getIeSaleId()), "IeSaleId");
    request(kBuyType, params, callfuncO_selector(AssistFight::onEquipResourceCallBack),
            {.data = Integer::create(cost), .refusalFade = kRefusalFade, .stores = true});
}

void AssistFight::onEquipResourceCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    auto* result = body ? dynamic_cast<Array*>(body->objectForKey("Result")) : nullptr;
    // The first element is the number of items bought. A missing or empty array counts as 0, and
    // the gold is still taken below.
    const int received = result && result->count() ? ReplyNumber::intOf(result->objectAtIndex(0)) : 0;
    PlayerInfo* player = ::player();
    player->setGold(ReplyNumber::subtract(player->getGold(), pricePaid(reply)));
    // Each record keeps its own copy of the shared count, so all are raised together: 4 held and 3
    // received make 7 in every column.
    for (DictElement* e : *m_pColumns)
        if (auto* record = dynamic_cast<AssistInfo*>(e->getObject()))
            record->setUserHaveNum(ReplyNumber::add(record->getUserHaveNum(), received));
    if (AssistInfo* record = getAssistInfobyType(m_selectedId); record && m_pHeld)
        m_pHeld->setString(text("nowhave", {std::to_string(record->getUserHaveNum())}).c_str());
}
