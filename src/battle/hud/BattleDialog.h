// BattleDialog: a battle dialogue over the battle ("battle/battle_dialog.ccbi": 1 the player's portrait,
// 2 a general's, 3 the text box with 1 its background, 2 the divider, 3 the name-and-text group (1 the
// name, 2 the line), 4 the continue hint and 5 its arrow). Each turn slides the speaker's portrait and
// the box in over 0.3 s and types its lines 0.5 s later; a general's turn moves the group 180 to the
// left. After the last turn's last line a touch tells the owner once.
// Dialogues: "Dialog%d" entries of "1024_768/battle/config/battle_dialog.plist" ("1", "2", ... turns of
// "playerID" and "dialog" lines, read until the first missing number) or a campaign dialogue of
// "1024_768/config/battle/pve_dailog.plist" (one line per turn, its "detail" a story text key).
// Main thread only.
#pragma once

#include "battle/hud/DialogContent.h"
#include "battle/hud/DialogText.h"
#include "battle/hud/DialogTextDelegate.h"
#include "battle/scenes/BattleDialogDelegate.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "ui/NodeProperty.h"

#include <vector>

class BattleDialog : public engine::Layer, public DialogTextDelegate {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kTextDelay = 0.5f;
    static constexpr float kFirstDelay = 0.8f;
    static constexpr float kGeneralShift = 180;

    static BattleDialog* create();
    bool init() override;
    void setDelegate(BattleDialogDelegate* delegate) { m_pDelegate = delegate; }

    void startDialog(engine::Dictionary* dialog);
    void startDialogWithPVE(int id);
    void showDialogByIndex(int index);
    void overDialog() override;
    // The typewriter the turns are written through; a dialogue without one shows its turns untyped.
    VELMO_NODE_PROPERTY(DialogText, DialogText, m_pText)

    // The turns of a dialogue of the first form replace the panel's turns.
    void initDialogContent(engine::Dictionary* dialog);
    const std::vector<engine::RefPtr<DialogContent>>& getTurns() const { return m_turns; }

    bool isShown() const { return m_pRoot && m_pRoot->isVisible(); }
    int getTurnCount() const { return static_cast<int>(m_turns.size()); }
    int getCurrentTurn() const { return m_current; }
    engine::Sprite* getLeftPortrait() const { return m_pSpriteLeftPlayer; }
    engine::Sprite* getRightPortrait() const { return m_pSpriteRightPlayer; }
    engine::Node* getTextGroup() const { return m_pLayerText; }
    engine::Sprite* getContentBackground() const { return m_pSpriteContentBG; }
    engine::Sprite* getDivider() const { return m_pSpriteLine; }
    engine::LabelTTF* getNameLabel() const { return m_pLabelName; }
    engine::Point getTextPointWithPlayer() const { return m_textPlayer; }

private:
    void delayFirstDialog(float dt);
    void delayStartDialog(float dt);

    DialogText* m_pText = nullptr;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::LabelTTF* m_pLabelContent = nullptr;
    engine::LabelTTF* m_pLabelContinue = nullptr;
    engine::Sprite* m_pSpriteContinue = nullptr;
    engine::Sprite* m_pSpriteLeftPlayer = nullptr;
    engine::Sprite* m_pSpriteRightPlayer = nullptr;
    engine::Sprite* m_pSpriteContentBG = nullptr;
    engine::Sprite* m_pSpriteLine = nullptr;
    engine::Node* m_pLayerContent = nullptr;
    engine::Node* m_pLayerText = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Point m_leftRest, m_rightRest, m_portraitStart, m_boxRest, m_boxStart, m_textPlayer,
        m_textGeneral;
    BattleDialogDelegate* m_pDelegate = nullptr;
    std::vector<engine::RefPtr<DialogContent>> m_turns;
    int m_current = 0;
};
