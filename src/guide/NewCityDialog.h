// NewCityDialog: the adviser's guide dialogue in the city, on Global's guide layer (tag 200): the
// adviser's portrait and title, one city text typed out, then a bouncing "continue" prompt.
//
// Rules:
// - create(target, selector, dialogue index, level, general type) replaces the guide layer's tag 200
//   (that dialogue reports its end) and returns null without a guide layer or a readable layout.
// - The text: city text <index>, or with a general type of 1 or more "Newcity6" with the general's name
//   in both places.
// - A touch inside while the line types shows it whole with the prompt; the next ends the dialogue
//   (removedlgbyLevelAndDlgindex with its own level and index) and is claimed only for an index below
//   7. A touch outside is claimed and does nothing.
// - removedlgbyLevelAndDlgindex(level, index): another level does nothing; the same index ends the
//   dialogue (off the layer, the end callback with an engine integer of the index); another index puts
//   the city dialogue of that index in its place, which takes over the end callback.
// - closeDialog() ends it as a touch after the line would.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "guide/GuideDialogue.h"

class NewCityDialog : public GuideDialogue {
public:
    static constexpr int kTag = 200;
    // From this index on the closing touch goes on to what lies below.
    static constexpr int kPassingIndex = 7;

    // Null without a guide layer.
    static NewCityDialog* create(engine::Object* target, engine::SEL_CallFuncO onClose, int dialogIndex,
                                 int level, int generalType);
    bool initView(engine::Object* target, engine::SEL_CallFuncO onClose, int dialogIndex, int level,
                  int generalType);

    void removedlgbyLevelAndDlgindex(int level, int index);
    // Stops the typewriter and removes the guide layer's tag 200.
    void removedlg();
    static void removeThisDlalog();
    void closeDialog() { removedlgbyLevelAndDlgindex(m_level, m_dialogIndex); }

    // 0 the dialogue index, 1 the level, 2 the general type.
    int getValue(int index) const;
    int getState() const { return m_state; }
    bool isPromptShown() const;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    void onLineTyped() override;
    int replacedValue() const override { return m_dialogIndex; }

private:
    void refreshAction();
    void showPrompt();

    engine::Node* m_pTextBox = nullptr;
    engine::LabelTTF* m_pContinueLabel = nullptr;
    engine::Sprite* m_pContinueMarker = nullptr;
    int m_state = 1;
    int m_generalType = 0;
    int m_dialogIndex = 0;
    int m_level = 0;
};
