// TrainSelect: the training options ("trainselect.ccbi"): the count of trainings one order does (1, 10,
// 20 or 50) and five flags (force, wit, leader, speed, all stats), kept in the account's stored settings
// "TrainNum" and "TrainOpt1" to "TrainOpt5". It sends nothing.
//
// Rules:
// - First use (no stored count): count 1 and the five options stored as 0.
// - With count 1 no option can be turned on; choosing 1 stores zero options at once.
// - Confirming stores all six values, removes the panel (which stays alive until its action returns)
//   and tells the training panel, held weakly, to refresh.
// - It swallows every touch while open. Its tag on the guide layer is its own, never the guide mask's.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <array>

class GeneralTrain;
class XButton;
class XCustomButton;

class TrainSelect : public BaseView {
public:
    static constexpr int kTag = 9990;
    static constexpr int kCounts[4] = {1, 10, 20, 50};

    static TrainSelect* create(GeneralTrain* owner, int kind, int generalId);
    bool initView(GeneralTrain* owner, int kind, int generalId);

    void chooseCount(int count);
    void setOption(int option, bool on);
    void toSureClick();
    void forgetOwner() { m_pOwner = nullptr; }

    // Guide (the options step: "markflag" 0, "tabtag" 20): a hand on the count area, then on the
    // confirm button once 20 is chosen; taken away by any other choice and by confirming.
    static constexpr int kCountHandTag = 1001;
    static constexpr int kSureHandTag = 99;
    void PointToBtn();
    void PointToSureBtn();
    void removeHandTask();
    engine::Node* getRoot() const { return m_pRoot; }
    XButton* getSureButton() const { return m_pSure; }
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The radios' actions, named after the radio that calls them: the "on" radio of an option
    // (forceSelect ... allSelectbtn) turns it off, its "off" radio (forceUnSelect ... allUnSelectbtn)
    // turns it on.
    void forceSelect() { setOption(1, false); }
    void witSelect() { setOption(2, false); }
    void leaderSelect() { setOption(3, false); }
    void speedSelect() { setOption(4, false); }
    void allSelectbtn() { setOption(5, false); }
    void forceUnSelect() { setOption(1, true); }
    void witUnSelect() { setOption(2, true); }
    void leaderUnSelect() { setOption(3, true); }
    void speedUnSelect() { setOption(4, true); }
    void allUnSelectbtn() { setOption(5, true); }

    // The stored count and options read (a first use stores zero options); the tick of the count.
    engine::Node* initTrainNum();
    // The count and the five options stored and flushed.
    void saveAllTrainSet();
    // Zero stored for the five options (the count kept) and flushed.
    void allTrainSetZero();
    // The radios redrawn: wipeAllGou shows only tick and every "off" radio as flag says (the "on" ones
    // the opposite), then allslectbgDisabel locks all ten with count 1; updateProp shows each option's
    // own state and mark.
    void wipeAllGou(engine::Node* tick, bool flag);
    void updateProp();
    void allslectbgDisabel();
    // One radio of target made from sheet at place's position, scaled 0.8, into out; null when it
    // cannot be made.
    XCustomButton* selectCallBack(XCustomButton*& out, engine::Node* place, engine::SEL_CallFunc action,
                                  const char* normal, const char* selected, const char* disabled,
                                  const char* sheet, engine::Object* target);

    int getCount() const { return m_count; }
    int getOption(int option) const { return m_options[static_cast<std::size_t>(option - 1)]; }
    bool optionsLocked() const { return m_count == 1; }

private:
    static bool guided();
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pHandPlace = nullptr;
    void redraw();

    engine::WeakPtr<GeneralTrain> m_pOwner;
    int m_count = 1;
    std::array<int, 5> m_options{};
    std::array<engine::Node*, 4> m_countAreas{};
    std::array<engine::Node*, 4> m_ticks{};
    std::array<engine::Node*, 5> m_places{};
    std::array<engine::Node*, 4> m_marks{};
    std::array<XCustomButton*, 5> m_on{};
    std::array<XCustomButton*, 5> m_off{};
    engine::WeakPtr<engine::Node> m_countHand;
    engine::WeakPtr<engine::Node> m_sureHand;
    XButton* m_pSure = nullptr;
};
