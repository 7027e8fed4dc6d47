// EquipForgeTip: the detail tip of a suit equipment ("EquipForgeTip.ccbi"). The detail form (1) shows an
// owned piece by its equipment id: icon in its quality frame, name, strengthen level, slot, required
// level, the four bonuses, the three extra properties in their quality colours, the price, and the
// suit's set bonuses for 2, 4 and 6 pieces, lit by how many pieces of the suit its wearer has on. The
// forge preview (2) shows an equipment type from the table: base values, price 0, nobody wearing it.
//
// Rules:
// - create builds and fills the whole tip; WearOffEquip may then add the put-on (worn 0) or
//   take-off (worn 1) button, which calls its opener back with the item once and then stays off.
// - Bonuses, required levels and the worn count are shown whole (never cut to 16 bits).
// - A missing record, table row or suit row leaves what depends on it as laid out; without the icon
//   sheet the tip keeps the layout's texts.
// - The first touch anywhere (while the close marker, tag 26, exists) removes the tip and is claimed.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <array>

namespace engine {
class LabelTTF;
} // namespace engine
class XCustomButton;
class XItemIcon;

class EquipForgeTip : public BaseView {
public:
    static constexpr int kDetailForm = 1;
    static constexpr int kPreviewForm = 2;
    static constexpr int kTouchOffset = -125;
    static constexpr int kButtonOffset = -150;
    static constexpr int kTabletPlatform = 5;

    static EquipForgeTip* create(int subject, int form);
    bool initTip(int subject, int form);
    ~EquipForgeTip() override;

    // showFlag 1 makes the button (worn 1: take off, else put on); target's selector gets item.
    void WearOffEquip(int showFlag, int worn, engine::Object* item, engine::Object* target,
                      engine::SEL_CallFuncO selector);
    void putonGeneral();

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getEquipId() const { return m_subject; }
    int getMode() const { return m_form; }
    int getWornCount() const { return m_wornCount; }
    int getSuitType() const { return m_suitType; }
    XCustomButton* getActionButton() const { return m_pButton; }
    XItemIcon* getItemIcon() const { return m_pIcon; }
    // The layout's label of tag (1..34), or null.
    engine::LabelTTF* labelOf(int tag) const;
    // The layout's node of tag (a label or a place), or null.
    engine::Node* nodeOf(int tag) const;

private:
    void ShowEquipInfo();
    void ShowEquipForgeInfo();
    void SuitNum();
    void showSuitDescribe(int suitType);
    void SetEquipDescribeColor(int count);
    void showIcon(int equipType);
    void showSlotAndRequirement(int part, int requiredLevel);
    void showValues(const std::array<int, 4>& values);
    void placeAfter(int tag, int afterTag);

    engine::Node* m_pRoot = nullptr;
    // The layout's members by tag: labels 1-16, 18-21, 23, 27 and 31-33; places 24, 26, 28-30 and 34.
    engine::LabelTTF* m_pLines[16] = {};
    engine::LabelTTF* m_pFeatures[4] = {};
    engine::LabelTTF* m_pPrice = nullptr;
    engine::LabelTTF* m_pRecommendTitle = nullptr;
    engine::LabelTTF* m_pLevels[3] = {};
    engine::Node* m_pIconHolder = nullptr;
    engine::Node* m_pHidden[2] = {};
    engine::Node* m_pAfterRecommend = nullptr;
    int m_subject = 0;
    int m_form = 0;
    int m_wornCount = 0;
    int m_suitType = 0;
    XCustomButton* m_pButton = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::RefPtr<engine::Object> m_pItem;
    engine::Node* m_pButtonPlace = nullptr;
    XItemIcon* m_pIcon = nullptr;
    engine::Node* m_pCloseMarker = nullptr;
    bool m_closed = false;
};
