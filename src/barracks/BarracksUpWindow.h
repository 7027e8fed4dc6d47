// BarracksUpWindow: the upgrade window of one science position ("BarrackScienceUpgrade2.ccbi"), a child of
// the science tree: the position's picture and name, the costs of the next level and the soldier stats
// (or the skill) before and after; its button upgrades (15056), and at the maximum level closes.
//
// Rules:
// - Costs are checked before sending: a short item shows a toast naming the first item that is short
//   (before any copper shortage); copper alone short opens the shortage prompt; nothing is sent then.
// - Only a reply with "flag" 1 takes the costs, merges the position's new record and hands every changed
//   position to the tree; a refusal shows the server's message and leaves the button off, so a retry
//   takes closing the window and opening it again.
// - A touch outside its frame closes it; closing lets the tree open another window.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/BaseView.h"

#include <array>
#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class BarracksUpWindow : public BaseView {
public:
    static constexpr int kUpgradeType = 15056;

    // The caller holds the one reference. record: copied (shallow).
    BarracksUpWindow(engine::Dictionary* record, int positionId);

    void setCallBackFun(engine::Object* target, engine::SEL_CallFuncO selector) {
        m_result = {target, selector};
    }
    // Guide (the science step: "t_buildtype" 6, "t_tag" 1 or more): keeps the callback that an outside
    // touch runs and masks all but the enabled button.
    void NewindexTask(engine::Object* target, engine::SEL_CallFunc selector);
    void showBarracksInfo();
    // The stat rows (nodes 6-13, 17-24) for a position of soldier stats, else the skill text (28, 29).
    void showArmsOrSkill(int positionId);
    void SendMsgBarrackUpGrage();
    void getMsgBarrackUpGrage(engine::Object* reply);
    void onUpgradeRefused(engine::Object* reply);
    void closeWindow();
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Every entry of source into target under its key; a null source changes nothing.
    static void upDataPdic(engine::Dictionary* target, engine::Dictionary* source);

    // "X" and the amount, or "X", the amount in ten thousands and the unit word from 100000.
    static std::string copperText(int amount, const std::string& unit);
    // A stat's increase text: " ( +d )", " ( d )" for a fall, "" for none.
    static std::string increaseText(int difference);
    // The first cost of the list that the player cannot pay: (reward type, goods id); (0, 0) when none.
    static std::pair<int, int> firstShortage(engine::Array* costs);

    engine::Dictionary* getRecord() const { return m_pRecord.get(); }
    bool inCloseMode() const { return m_closeMode; }
    XButton* getButton() const { return m_pButton; }
    engine::LabelTTF* getLabel(int tag) const;
    engine::Node* getStatPart(int index) const {
        return index >= 0 && index < 4 ? m_pStatParts[static_cast<std::size_t>(index)] : nullptr;
    }
    engine::Node* getSkillPart() const { return m_pSkillPart; }

private:
    void buildView();
    void showStats(engine::Dictionary* upInfo, int level, int maxLevel);
    void showSoldierStats(engine::Dictionary* upInfo, int level, int maxLevel);
    // The maximum level's look, once: the title and heading moved together, the cost rows hidden.
    void moveForMaximum();

    engine::RefPtr<engine::Dictionary> m_pRecord;
    int m_positionId = 0;
    static bool scienceGuided();
    engine::CallFuncO m_result;
    engine::CallFunc m_guide;
    bool m_closeMode = false;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Node* m_pPictureBox = nullptr;
    std::array<engine::LabelTTF*, 31> m_labels{};
    std::array<engine::Node*, 4> m_pStatParts{};
    engine::Node* m_pSkillPart = nullptr;
    bool m_movedForMaximum = false;
    XButton* m_pButton = nullptr;
};
