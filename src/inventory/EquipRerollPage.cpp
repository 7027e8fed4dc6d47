/*
 * Shows a piece's three properties, sends its re-roll and settles the reply. showProperties fills
 * the locks from the piece; sendReroll then sends their keep text and hands the price along as
 * request data, which GetMsgDexterous reads back, so a change of piece or locks in between does
 * not alter what is charged. Both outcomes end in afterReroll. Beside this runs the count of held
 * items, with m_heldDue telling whether another ask is needed.
 */
#include "inventory/EquipRerollPage.h"

#include "core/PlayerInfo.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "inventory/model/EquipReplyReader.h"
#include "inventory/views/EquipSkillQualityColor.h"
#include "net/base/NetReply.h"
#include "ui/NodePlace.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

#include "net/base/ReplyNumber.h"
#include <string>

engine::LabelTTF* EquipRerollPage::getPropertyLabel(int property) const {
    return property >= 1 && property <= 3 ? m_pProps[property - 1] : nullptr;
}

XButton* EquipRerollPage::makeButton(const char* key, engine::SEL_CallFunc handler, engine::Node* place,
                                     int minWidth, int style, bool centred) {
    // The button's own font size.
    XButton* b = XButton::create(text(key), this, handler, 0, minWidth, centred ? 49 : 37, style, 0);
    if (!b) return nullptr;
    b->setAnchorPoint(centred ? engine::Point(0.5f, 0.5f) : engine::Point(0, 0));
    if (place) {
        // Centred, the button is a child of place, so its point is relative to place; otherwise it
        // is a child of the page and copies place's position, which fits only where place shares
        // the page's coordinates.
        if (centred) {
            place->addChild(b);
            placeByCentre(b, engine::Point(0, 0));
        } else {
            b->setPosition(place->getPosition());
            addChild(b);
        }
    } else {
        addChild(b);
    }
    return b;
}

bool EquipRerollPage::showProperties(int equipId, const char* emptyKeyPrefix) {
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    // Comes before the labels and the button: it drops the old locks and sets the ids (all 0 for a
    // null piece) that getPropertyCount reads below.
    m_locks.show(piece);
    for (int k = 1; k <= 3; ++k) {
        engine::LabelTTF* l = m_pProps[k - 1];
        if (!l) continue;
        const int id = piece ? piece->getPropertyId(k) : 0;
        if (id > 0) {
            const PropertyLook look = lookOf(id);
            l->setVisible(true);
            l->setString(look.text.c_str());
            EquipSkillQualityColor::apply(l, look.quality, m_colourForm);
        } else {
            EquipSkillQualityColor::style(l, {16, 1001});
            // The text key is the prefix plus the slot's number: prefix "abc" and slot 2 give
            // "abc2".
            l->setString(text(emptyKeyPrefix + std::to_string(k)).c_str());
        }
    }
    if (m_pRerollBtn) m_pRerollBtn->setEnabled(piece && m_locks.getPropertyCount() > 0);
    return piece != nullptr;
}

bool EquipRerollPage::sendReroll() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_chosenId), "SID");
    params->setObject(engine::String::create(m_locks.keepText()), "Keep");
    // The piece and the lock price of this moment travel with the request: its reply, late or not,
    // re-rolls that piece and takes that price; the screen is held until it ends.
    engine::Dictionary* memo = engine::Dictionary::create();
    memo->setObject(engine::Integer::create(m_chosenId), "SID");
    memo->setObject(engine::Integer::create(m_locks.price()), "price");
    return request(kRerollType, params, callfuncO_selector(EquipRerollPage::GetMsgDexterous),
                   {.refused = callfuncO_selector(EquipRerollPage::onRerollRefused),
                    .textButton = m_pRerollBtn,
                    .spinner = true,
                    .quiet = !m_showRefusal,
                    .data = memo,
                    .stores = true});
}

void EquipRerollPage::GetMsgDexterous(engine::Object* reply) {
    engine::Dictionary* memo = NetReply::dataAs<engine::Dictionary>(reply);
    // The piece comes from the memo and not from m_chosenId, which may have moved on to another
    // piece by now.
    EquipReplyReader::readReroll(NetReply::body(reply), ReplyNumber::intOf(memo, "SID"));
    // Without locks the price was fixed at 0 and the gold stays as it is. The charge comes before
    // afterReroll, so a page that reads the gold there sees the reduced amount.
    if (const int price = ReplyNumber::intOf(memo, "price", ReplyNumber::kPrice); price > 0) {
        PlayerInfo* player = ::player();
        player->setGold(ReplyNumber::subtract(player->getGold(), price));
    }
    refreshHeldItems();
    afterReroll(true, nullptr);
}

void EquipRerollPage::onRerollRefused(engine::Object* reply) {
    engine::log("EquipRerollPage: re-roll refused (flag %d)", NetReply::flagOf(reply));
    afterReroll(false, reply);
}

void EquipRerollPage::sendHeldItems() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(EquipRerollLocks::kItem), "GoodsId");
    // Asked beside the re-rolls; a refusal keeps the count held before, and a count is due again.
    m_heldDue = !request(
        kHeldType, params, callfuncO_selector(EquipRerollPage::GetMsgDexterGoodsNum),
        {.quiet = true, .alongside = true, .failed = callfuncO_selector(EquipRerollPage::onHeldItemsFailed)});
}

void EquipRerollPage::onHeldItemsFailed(engine::Object*) {
    m_heldDue = true;
}

void EquipRerollPage::askHeldItemsIfDue() {
    if (m_heldDue) sendHeldItems();
}

void EquipRerollPage::GetMsgDexterGoodsNum(engine::Object* reply) {
    m_heldDue = false;
    engine::Dictionary* body = NetReply::body(reply);
    // Without a body the count held before stays on show.
    if (!body) return;
    m_heldItems = ReplyNumber::intOf(body, "GoodsNum");
    showHeldItems();
}
