// BigTipPanel: the reward preview pop-up ("rewardPanel1.ccbi": title tag 2, description tag 3, icon tag
// 5, list area tag 6, background tag 7) for a preview kind and group. The caller makes it with create
// (the constructor with the same arguments stays for the callers that still make it with new), adds it to
// a parent and places it by getCurPanelContentSize; then it sets the title, the description and the icon.
//
// Touches: targeted and swallowing at the grade-1 menu priority + 1; it claims every touch, and one that
// begins outside the layout closes it: the other buttons are enabled again, the panel leaves its parent,
// then the close callback (target and selector, both optional, the target held weakly) runs.
//
// The strip: one BigTipCell per reward of the model's current group, at least four side by side over
// the list area's width (those past the rewards keep the cell layout's look), scrolling sideways only
// with more than four. A model without rewards shows no strip. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "gems/model/BigTipModel.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;
class ZZ_TableView;

class BigTipPanel : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kCellTag = 1;
    static constexpr int kCellsAcross = 4;

    static BigTipPanel* create(BigTipModelType type, int groupNumber, engine::Dictionary* serverData,
                               engine::Object* target, engine::SEL_CallFunc selector);
    BigTipPanel() = default;
    BigTipPanel(BigTipModelType type, int groupNumber, engine::Dictionary* serverData, engine::Object* target,
                engine::SEL_CallFunc selector);
    bool initPanel(BigTipModelType type, int groupNumber, engine::Dictionary* serverData,
                   engine::Object* target, engine::SEL_CallFunc selector);

    void setTitle(const std::string& text, int colour);
    void setDesc(const std::string& text);
    void setIconByPath(const std::string& path, float scale);
    void setIconByCacah(const std::string& frameName, float scale);
    void setPanleTipBgByPath(const std::string& path, float scale);
    void setPanleTipBgbyCacah(const std::string& frameName, float scale);
    // 0.8, or 0.6 on a tablet, whatever a setter gave before.
    void sCaleIconPcture();
    // The model's reward count, without the strip's minimum of four.
    int getCurrentClickByNum() const;
    void setCurrentClickByNum();
    engine::Size getCurPanelContentSize() const;
    void setOtherBut(const std::vector<engine::Object*>& buttons);
    void closeMyself();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    BigTipModelType getModelType() const { return m_type; }
    int getGroupNumber() const { return m_groupNumber; }
    engine::Node* getLayoutRoot() const { return m_pRoot; }
    engine::LabelTTF* getTitleLabel() const { return m_pTitle; }
    engine::LabelTTF* getDescLabel() const { return m_pDesc; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    ZZ_TableView* getTable() const { return m_pTable; }
    BigTipModel* getModel() const { return m_pModel.get(); }
    int getCellCount() const { return m_nCellCount; }

    // Targeted and swallowing at the panel grade + 1 (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void buildList();

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    BigTipModelType m_type{};
    int m_groupNumber = 0;
    int m_nCellCount = 0;
    engine::RefPtr<BigTipModel> m_pModel;
    engine::CallFunc m_close;
    // Held weakly: a button gone before the panel closes is skipped.
    std::vector<engine::WeakPtr<XCustomButton>> m_otherButtons;
};
