// GeneralDialog: a general's talk during the new-player guide, on Global's dialogue layer (tag 163):
// his talk portrait, his name and his talk text typed out, his voice played as it opens.
//
// Rules:
// - create replaces whatever dialogue the layer shows (that one reports its end) and clears the city's
//   bottom menus first; null without a dialogue layer or when the layout cannot be read.
// - An empty talk text is replaced by city text 14. The voice is the talk-sound table's entry
//   "generalSound<head id>", nothing when the table lacks it.
// - A touch inside while the line types shows it whole; the next (or the first once typed) ends the
//   dialogue: off the layer, then the end callback with an engine integer of the callback value. A touch
//   outside is claimed and does nothing. The end of a claimed touch clears the role, bottom and
//   building menus.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "guide/GuideDialogue.h"

class GeneralDialog : public GuideDialogue {
public:
    static GeneralDialog* create(engine::Object* target, engine::SEL_CallFuncO selector, int generalType,
                                 int callbackValue);
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector, int generalType, int callbackValue);
    void setGeneralInfo(int generalType, int callbackValue);

    bool isFinished() const { return m_finished != 0; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    void onLineTyped() override { m_finished = 1; }
    int replacedValue() const override { return m_callbackValue; }

private:
    int m_lineCounter = 1;
    int m_finished = 0;
    int m_callbackValue = 0;
    engine::RefPtr<engine::Dictionary> m_pSounds;
};
