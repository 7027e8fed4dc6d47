#include "inventory/EquipRerollPage.h"

#include "config/SkillCfg.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "inventory/model/EquipListModel.h"
#include "inventory/model/EquipModel.h"
#include "inventory/model/EquipReplyReader.h"
#include "inventory/views/EquipSkillQualityColor.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/MessagePrompt.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/XCustomButton.h"

#include <string>

namespace {
constexpr int kHighQuality = 3;
} // namespace

engine::LabelTTF* EquipRerollPage::getPropertyLabel(int property) const {
    return property >= 1 && property <= 3 ? m_pProps[property - 1] : nullptr;
}

bool EquipRerollPage::showProperties(int equipId, const char* emptyKeyPrefix) {
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    m_locks.show(piece);
    LanguageManager* texts = Singleton<LanguageManager>::instance();
    for (int k = 1; k <= 3; ++k) {
        engine::LabelTTF* l = m_pProps[k - 1];
        if (!l) continue;
        const int id = piece ? piece->getPropertyId(k) : 0;
        if (id > 0) {
            l->setString(
                std::string("\u3010" + texts->getSkillNameByType(id) + "\u3011" + texts->getSkillDesc(id))
                    .c_str());
            EquipSkillQualityColor::apply(l, Singleton<SkillCfg>::instance()->getSkillQuality(id),
                                          m_colourForm);
        } else {
            EquipSkillQualityColor::style(l, {16, 1001});
            l->setString(std::string(text(emptyKeyPrefix + std::to_string(k))).c_str());
        }
    }
    if (m_pRerollBtn) m_pRerollBtn->setEnabled(piece && m_locks.getPropertyCount() > 0);
    showCost();
    return piece != nullptr;
}

void EquipRerollPage::showCost() {
    if (m_pCost) m_pCost->setString(std::string(std::to_string(m_locks.price())).c_str());
}

void EquipRerollPage::EquipForgeResult() {
    const int locks = m_locks.getLockCount();
    if (locks == 1 || locks == 2) {
        Singleton<PopUpViewManager>::instance()->showPayGoldMsg(
            m_locks.price(), this, callfunc_selector(EquipRerollPage::sendmsg),
            callfunc_selector(EquipRerollPage::sendCanel),
            text("EquipForgeLockSkill" + std::to_string(locks)), MessagePrompt::kPayGold);
        return;
    }
    if (m_heldItems < EquipRerollLocks::itemsNeeded()) {
        Singleton<LanguageManager>::instance()->showNoEnoughTip(EquipRerollLocks::kItem);
        return;
    }
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(m_chosenId);
    bool high = false;
    for (int k = 1; k <= 3 && piece; ++k)
        if (const int id = piece->getPropertyId(k))
            high = high || Singleton<SkillCfg>::instance()->getSkillQuality(id) > kHighQuality;
    if (high) {
        Tip::showTip(text("SuitSureDexterousPromit"), this, callfunc_selector(EquipRerollPage::sendmsg),
                     nullptr, nullptr, false);
        return;
    }
    sendmsg();
}

void EquipRerollPage::sendmsg() {
    if (m_heldItems < EquipRerollLocks::itemsNeeded()) {
        Singleton<LanguageManager>::instance()->showNoEnoughTip(EquipRerollLocks::kItem);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_chosenId), "SID");
    params->setObject(engine::String::create(m_locks.keepText()), "Keep");
    if (!request(kRerollType, params, callfuncO_selector(EquipRerollPage::GetMsgDexterous),
                 {.button = m_pRerollBtn, .refused = callfuncO_selector(EquipRerollPage::onRerollRefused)}))
        return;
    m_pendingPrice = m_locks.price();
    m_pendingId = m_chosenId;
}

void EquipRerollPage::GetMsgDexterous(engine::Object* reply) {
    EquipReplyReader::readReroll(NetReply::body(reply), m_pendingId);
    if (m_pendingPrice > 0) {
        PlayerInfo* player = Singleton<PlayerInfo>::instance();
        player->setGold(player->getGold() - m_pendingPrice);
    }
    m_pendingPrice = 0;
    refreshHeldItems();
    afterReroll(true);
}

void EquipRerollPage::onRerollRefused(engine::Object* reply) {
    engine::log("EquipRerollPage: re-roll refused (flag %d)", NetReply::flagOf(reply));
    m_pendingPrice = 0;
    afterReroll(false);
}

void EquipRerollPage::sendHeldItems() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(EquipRerollLocks::kItem), "GoodsId");
    send(kHeldType, this, callfuncO_selector(EquipRerollPage::GetMsgDexterGoodsNum), params, nullptr);
}

void EquipRerollPage::GetMsgDexterGoodsNum(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_heldItems = body->valueForKey("GoodsNum")->intValue();
    showHeldItems();
}
