// GeneralExclusiveSkill: a general's five exclusive skill slots ("GeneralExclusiveSkill.ccbi"): a strip
// of generals, the chosen general's slots, the chosen skill's details, opening a slot (17003) and the
// two re-rolls (17001: 1 advanced with a pill, 2 ordinary with Scoin).
//
// Rules:
// - A slot value below 1 is locked. Touching any locked slot asks to open the first locked one (slots
//   open in order), at its price (gold after the VIP discount for cost type 1); a price the player cannot
//   pay opens the gold prompt and sends nothing.
// - A re-roll needs a chosen slot, a pill (advanced) or the mastery table's Scoin cost of the skill's
//   level (ordinary); else a toast and nothing sent.
// - Only a reply with "flag" 1 changes the record, the balances and the view; costs are taken then. A
//   reply (a late one too) acts on the general and the slot its request was sent for and takes the
//   price of its sending; while that general is shown the slot becomes the chosen one, with its effect.
// - Touching an open slot chooses it, its effect and details shown; a locked slot moves no effect.
// - The ordinary re-roll's outcome: the same id "LevelUnchanged", a lower one "LevelDown", a higher one
//   "LevelUp", or, for a skill of quality 4 or more, the level-up panel (SkillUpAnimation).
// - Another player's generals: re-rolls off and locked slots ask nothing.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <array>
#include <string>

namespace engine {
class TableViewCell;
class LabelTTF;
class Sprite;
} // namespace engine
class GeneralModel;
class GeneralStrip;
class XButtonExt;
class XCustomButton;

class GeneralExclusiveSkill : public BaseView {
public:
    static constexpr int kOpenType = 17003;
    static constexpr int kRerollType = 17001;
    static constexpr int kSlots = 5;
    static constexpr int kMaxLevel = 10;

    // The caller holds the one reference.
    GeneralExclusiveSkill();
    ~GeneralExclusiveSkill() override;

    // The generals of the window's reply (a success): the pills under "ItemNum".
    void setGeneralInfo(engine::Object* reply);
    // The list to show: the player's roster, or another player's list.
    void showGenerals(engine::Array* generals, int pills);
    void setSuccinctBtnByEnabled(bool enabled);
    void updateSkillInfo(int row);
    void onChosen(engine::Object* general);
    // The general strip over its area.
    void updateCell();
    // The strip's cells, shown and chosen by the shared strip.
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew);
    void TableListCellWithSelected(engine::TableViewCell* cell, int index);
    // A touch on slot 1 to 5.
    void touchSlot(int slot);
    void OpenSkill();
    void CanceSkill();
    void callAdvancedSuccinct(engine::Object* sender = nullptr);
    void callOrdinarySuccinct(engine::Object* sender = nullptr);
    // A slot button's action: the slot named by the button's user object.
    void updateSkillInfo(engine::Object* sender);
    void OkReconfirmedByAdvanced();
    void CancelReconfirmedByOrdinary();
    void CancelReconfirmed() {}
    void getOpenSkillInfo(engine::Object* reply);
    void getSuccinctInfo(engine::Object* reply);
    // Guide: the exclusive-skill step ("markflag" 100, "t_tag" 11) ends when the window of layout 4
    // closes, pointing on at the task icon.
    void closeGeneralSkill();
    // The help button: the three rule texts in a text tip on the running scene.
    void showRuleTip();
    // Slot effect i (0 to 4) shows exactly when i is index.
    void updateSelectEffect(int index);
    // No slot chosen, the details area emptied.
    void RestoreState();
    engine::Sprite* getSlotEffect(int slot) const {
        return slot >= 1 && slot <= kSlots ? m_slotEffects[static_cast<std::size_t>(slot - 1)] : nullptr;
    }
    engine::Sprite* getSlotFrame(int slot) const {
        return slot >= 1 && slot <= kSlots ? m_slotFrames[static_cast<std::size_t>(slot - 1)] : nullptr;
    }
    XCustomButton* getHelpButton() const { return m_pHelpBtn; }

    // The outcome of an ordinary re-roll from the old to the new id: a toast key, or "" for the level-up
    // panel.
    static const char* outcomeOf(int oldId, int newId);
    // An ordinary re-roll's outcome from the slot's old id to the new one: its toast shown; true when the
    // new skill earns the level-up panel instead.
    bool showPracticeFaile(int newId, int oldId);
    // The level-up panel of a skill (SkillUpAnimation).
    void showUpEffect(int skillId);
    // What a request does, sent with it and read back from its reply's data.
    static constexpr int kOpening = 0;
    static constexpr int kPillReroll = 1;
    static constexpr int kSilverReroll = 2;
    // The first locked slot (1 to 5) of a general; 0 when none.
    static int firstLockedSlot(const GeneralModel* general);
    static int levelOf(int skillId) { return skillId % 100; }
    // The ordinary re-roll's cost of a skill: the cost line and the cost kept for the checks.
    void setScoinCostBySkillLv(int skillId);
    int getScoinCostBySkillLv(int skillId) const;
    // The quality frame of a skill on a slot or the details (0: the frame of quality 1).
    void setSkillBox(engine::Sprite* frame, int skillId);
    // A skill's name in its quality colour, its level ("+" and the id's last two digits) and, on the
    // details, its description.
    static void setSkillName(engine::LabelTTF* label, int skillId);
    static void setSkillLv(engine::LabelTTF* label, int skillId);
    void setSkillDesc(int skillId);
    XCustomButton* getSlotButton(int slot) const {
        return slot >= 1 && slot <= kSlots ? m_slotButtons[static_cast<std::size_t>(slot - 1)] : nullptr;
    }
    XButtonExt* getAdvancedButton() const { return m_pAdvancedBtn; }
    XButtonExt* getOrdinaryButton() const { return m_pOrdinaryBtn; }
    static constexpr int kSlotButtonTag = 2;
    static constexpr int kPillGoods = 1701;
    static constexpr int kScoinAward = 8;
    float getRatio(int skillId) const;
    int getSubLevel(int skillId) const;
    // The success chance shown for a skill, in percent (at most 100).
    int chanceOf(int skillId) const;
    // The price of opening a slot: (cost type, price after the discount for gold).
    static std::pair<int, int> openPriceOf(int slot);

    int getSelectedSlot() const { return m_selectedSlot; }
    int getPills() const { return m_pills; }
    int getOrdinaryCost() const { return m_ordinaryCost; }
    bool rerollAllowed() const { return m_rerollAllowed; }
    GeneralModel* getCurrentGeneral() const;
    GeneralStrip* getStrip() const { return m_pStrip; }

private:
    void buildView();
    void showSlots();
    void updateDetailsSkillInfo(int skillId);
    void setVisibleByRight(bool visible);
    void LackOfMaterial();
    void sendReroll(int op);
    XCustomButton* makeSlotButton(int slot, int skillId);
    static std::string awardName(int awardClass, int type);
    engine::Dictionary* masteryRow(int skillId) const;

    GeneralStrip* m_pStrip = nullptr;
    engine::Node* m_pListArea = nullptr;
    std::array<engine::LabelTTF*, kSlots> m_slotNames{};
    std::array<engine::LabelTTF*, kSlots> m_slotLevels{};
    std::array<XCustomButton*, kSlots> m_slotButtons{};
    std::array<engine::Node*, kSlots> m_slotHolders{};
    std::array<engine::Sprite*, kSlots> m_slotEffects{};
    std::array<engine::Sprite*, kSlots> m_slotFrames{};
    engine::Node* m_pButtonWidth = nullptr;
    engine::Node* m_pFrameWidth = nullptr;
    engine::Sprite* m_pDetailFrame = nullptr;
    engine::Sprite* m_pDetailIcon = nullptr;
    engine::Node* m_pDetailIconWidth = nullptr;
    engine::LabelTTF* m_pAdvancedTitle = nullptr;
    engine::LabelTTF* m_pAdvancedNote = nullptr;
    engine::LabelTTF* m_pOrdinaryTitle = nullptr;
    engine::Node* m_pAdvancedHolder = nullptr;
    engine::Node* m_pOrdinaryHolder = nullptr;
    engine::Node* m_pHelpHolder = nullptr;
    XCustomButton* m_pHelpBtn = nullptr;
    engine::LabelTTF* m_pNoSkills = nullptr;
    engine::Node* m_pDetails = nullptr;
    engine::Node* m_pAdvancedArea = nullptr;
    engine::Node* m_pOrdinaryArea = nullptr;
    engine::LabelTTF* m_pDetailName = nullptr;
    engine::LabelTTF* m_pDetailLevel = nullptr;
    engine::LabelTTF* m_pDetailDesc = nullptr;
    engine::LabelTTF* m_pPillCost = nullptr;
    engine::LabelTTF* m_pScoinCost = nullptr;
    engine::LabelTTF* m_pChance = nullptr;
    XButtonExt* m_pAdvancedBtn = nullptr;
    XButtonExt* m_pOrdinaryBtn = nullptr;
    engine::RefPtr<engine::Dictionary> m_pMastery;
    int m_pills = 0;
    // What a slot request is for, travelling with it: what it does, the general and the slot, and what
    // the reply takes (gold for an opening, 0 for another currency; Scoin; pills).
    struct SlotRequest {
        int kind = kOpening;
        engine::RefPtr<GeneralModel> general;
        int slot = 0;
        int price = 0;
        engine::Dictionary* data() const;
        static SlotRequest of(engine::Object* reply);
    };
    void sendSkillRequest(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                          const SlotRequest& sent);
    int m_selectedSlot = 0;
    int m_previousSlot = 0;
    int m_ordinaryCost = 0;
    bool m_rerollAllowed = true;
};
