// ExcitingActivitiesRewardCell: one reward row of a server-opening activity
// ("ExcitingActivitiesRewardCell.ccbi": the slots 1 to 4, each frame 1, picture 2, name 3, count 4; the
// condition 6/1; the button holder 7; the frame and picture width references 8 and 9; the progress 10).
// The button by the row's state: 1 claim (enabled), 2 claimed, -1 none (progress hidden too), 0 go-to
// (enabled when the row has a feature to go to, else the claim caption disabled); a row of "Max" below 1
// hides its progress. The button tells the list about this cell and its own row. A touch that begins and
// ends on a filled slot's picture without moving shows the item's tip. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class ExcitingActivitiesData;
class XButton;

class ExcitingActivitiesRewardCell : public CellView {
public:
    static constexpr int kSlots = 4;
    static constexpr int kTouchPriority = -450;

    ~ExcitingActivitiesRewardCell() override;
    static ExcitingActivitiesRewardCell* create(engine::Object* target, engine::SEL_CallFuncO selector);
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector);
    void setInfo(int row, ExcitingActivitiesData* record);
    void updateBtnState();
    void setBtnEnabled(bool enabled);
    void setBtnLab(const std::string& text);
    void callFuncReward();
    void showRewardInfo(int goodsId, int goodsType);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    int getRow() const { return m_row; }
    int getFlag() const { return m_iFlag; }
    const std::string& getRLevel() const { return m_strRLevel; }
    const std::string& getRewardId() const { return m_strRewardId; }
    XButton* getRewardBtn() const { return m_pRewardBtn; }
    engine::LabelTTF* getProgressLabel() const { return m_pProgressLabel; }
    engine::LabelTTF* getTitleLabel() const { return m_pTitleLabel; }
    engine::LabelTTF* getNumLabel(int slot) const { return m_pNumLabel[slot]; }
    int getGoodsType(int slot) const { return m_iGoodsType[slot]; }
    engine::Sprite* getIcon(int slot) const { return m_pIconSprite[slot]; }

private:
    engine::Sprite* m_pIconSprite[kSlots] = {};
    engine::Sprite* m_pFrameSprite[kSlots] = {};
    engine::LabelTTF* m_pNameLabel[kSlots] = {};
    engine::LabelTTF* m_pNumLabel[kSlots] = {};
    int m_iGoodsType[kSlots] = {};
    int m_iGoodsId[kSlots] = {};
    engine::Node* m_pFrameSizeNode = nullptr;
    engine::Node* m_pIconSizeNode = nullptr;
    engine::LabelTTF* m_pTitleLabel = nullptr;
    engine::Node* m_pBtnHolder = nullptr;
    XButton* m_pRewardBtn = nullptr;
    engine::LabelTTF* m_pProgressLabel = nullptr;
    int m_row = -1;
    int m_iFlag = 0;
    int m_iTabIndex = 0;
    std::string m_strRLevel;
    std::string m_strRewardId;
    int m_iProgressMax = 0;
    int m_iTouchIndex = -1;
    bool m_bMoved = false;
    std::string m_strGetLab;
    std::string m_strHaveGetLab;
    std::string m_strGotoLab;
    engine::CallFuncO m_callback;
};
