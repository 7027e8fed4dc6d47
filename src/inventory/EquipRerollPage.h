// EquipRerollPage: what the two property re-roll pages share (the forge window's EquipForgeDexterous and
// the strengthening window's DexterousEquip): the shown piece, its locks (EquipRerollLocks), the re-roll
// items held and the re-roll itself (16011 {"SID", "Keep"}); each page has its own checks before sending
// and its own look of a property.
//
// Rules:
// - sendReroll sends the shown piece with its keep text and fixes the lock price of that moment; both
//   travel with the request, so an accepted 16011, late or not, replaces the named properties of that
//   piece (EquipReplyReader), takes that price from the gold and calls afterReroll(true); a refusal
//   takes nothing, shows the server's message when the page says so (m_showRefusal) and calls
//   afterReroll(false, reply). Nothing is charged at sending.
// - The items held come from 13065 {"GoodsId": 1719} unless a page counts its own. A count is due again
//   when an ask ends without an accepted reply (a refusal, the time-out, nothing sent); a page asks
//   again when shown while one is due (askHeldItemsIfDue).
// - Both pages are tabs of their windows: a switch keeps their requests, so a re-roll answered after
//   its time-out and a switch still re-rolls its piece and takes its price. Their replies open nothing.
// Main thread only.
#pragma once

#include "inventory/EquipRerollLocks.h"
#include "inventory/views/EquipSkillQualityColor.h"
#include "ui/BaseView.h"

#include <string>

namespace engine {
class LabelTTF;
} // namespace engine
class XButton;

class EquipRerollPage : public BaseView {
public:
    static constexpr int kHeldType = 13065;
    static constexpr int kRerollType = 16011;
    static constexpr int kConfirmQuality = 4;

    void GetMsgDexterous(engine::Object* reply);
    void onRerollRefused(engine::Object* reply);
    void sendHeldItems();
    void GetMsgDexterGoodsNum(engine::Object* reply);
    void onHeldItemsFailed(engine::Object* reply);
    // A tab switch keeps the page's replies; the window's going (the page destroyed) drops them.
    void close() override {}

    int getChosenId() const { return m_chosenId; }
    int getHeldItems() const { return m_heldItems; }
    const EquipRerollLocks& getLocks() const { return m_locks; }
    XButton* getRerollButton() const { return m_pRerollBtn; }
    engine::LabelTTF* getPropertyLabel(int property) const;

protected:
    // One property's text and quality as the page shows it.
    struct PropertyLook {
        std::string text;
        int quality = 0;
    };
    virtual PropertyLook lookOf(int propertyId) const = 0;
    // Shows the piece's three properties and reads which it has; the locks are cleared. False for no
    // record.
    bool showProperties(int equipId, const char* emptyKeyPrefix);
    // False (nothing sent) when a request is under way or nothing could leave.
    bool sendReroll();
    // reply: the refusal (null after an accepted re-roll).
    virtual void afterReroll(bool accepted, engine::Object* reply) = 0;
    virtual void showHeldItems() {}
    // After an accepted re-roll: asks 13065 again (a page that counts its own items counts down).
    virtual void refreshHeldItems() { sendHeldItems(); }
    // Asks 13065 again while no count came since the last ask and none is out.
    void askHeldItemsIfDue();
    // A new re-roll button labelled "EquipDexterBtnTile" calling handler, at place's position.
    XButton* makeButton(const char* key, engine::SEL_CallFunc handler, engine::Node* place, int minWidth,
                        int style, bool centred);

    EquipRerollLocks m_locks;
    int m_chosenId = 0;
    int m_heldItems = 0;
    bool m_heldDue = true; // no 13065 is out and none was accepted since the last ask
    engine::LabelTTF* m_pProps[3] = {};
    XButton* m_pRerollBtn = nullptr;
    EquipSkillQualityColor::Form m_colourForm = EquipSkillQualityColor::kShared;
    bool m_showRefusal = true;
};
