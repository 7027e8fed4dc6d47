// NewIndexDialog: one line of the new-player conversation between two generals and the player, typed
// out with the continue prompt after it. Built, not placed: the opener adds it to a layer.
//
// Rules:
// - Lines 0 to 8 are the "NewNpc" texts "NewNpc_102", "NewNpc_105", "NewNpc_01", "NewNpc_1",
//   "NewNpc_18", "NewNpc_7", "NewNpc_02", "NewNpc_1022", "NewNpc_1023"; their speakers general 138,
//   1010, the player, 1010, 138, 138, the player, 1010, the player. Above 8 the layout's title and
//   portrait stay.
// - Line 1 takes portrait 6 and moves the text box 180 and the second side node 100 to the left; the
//   other lines take portrait 5 and move the second side node 80 to the right.
// - Every touch is claimed; one outside the box does nothing. Inside, while the line types, it shows
//   the whole line and the prompt; afterwards it ends the dialogue (removedlg): the end callback with an
//   engine integer of the line index, then off its parent.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Callback.h"
#include "guide/GuideDialogue.h"

#include <string>

class NewIndexDialog : public GuideDialogue {
public:
    static constexpr int kLineCount = 9;

    static NewIndexDialog* create(engine::Object* target, engine::SEL_CallFuncO selector, int lineIndex,
                                  const std::string& playerName);
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector, int lineIndex,
                  const std::string& playerName);
    void removedlg(float dt);

    int getState() const { return m_state; }
    int getLineIndex() const { return m_lineIndex; }
    // The speaker's general type of a line, 0 for the player, -1 past the last line.
    static int speakerOf(int lineIndex);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    void onLineTyped() override;

private:
    void showPrompt();

    engine::Node* m_pSecondSide = nullptr;
    engine::Node* m_pTextBox = nullptr;
    engine::LabelTTF* m_pContinueLabel = nullptr;
    engine::Sprite* m_pContinueMarker = nullptr;
    engine::Sprite* m_pPortraitOther = nullptr;
    engine::Sprite* m_pPortraitFirst = nullptr;
    int m_state = 1;
    engine::RefPtr<engine::Array> m_pLines;
    int m_lineIndex = 0;
};
