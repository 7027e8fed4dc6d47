// XRadioButton: one choice of a radio group: a state picture of the widget sheet with a label to its
// right. States: 1 unselected "radioUp.png", 2 selected "radioSelected.png", 3 disabled
// "radioDisable.png"; any other shows and stores as 1. It takes no touches (the group does).
// Content size: (picture width + measured text width + 10, picture height); the label starts 5 right
// of the picture. Null from creat when the sheet or the state picture is missing. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

// Fixed to int, so that any number is a value of the type; updataState reads an unknown one as unselected.
enum RadioButtonState : int { kRadioUnselected = 1, kRadioSelected = 2, kRadioDisabled = 3 };

class XRadioButton : public engine::Layer {
public:
    static XRadioButton* creat(const char* text, RadioButtonState state);
    ~XRadioButton() override;

    bool initRadio(const char* text, RadioButtonState state);
    // Nothing for the present state; the state is stored even when the sheet is gone.
    void updataState(RadioButtonState state);
    RadioButtonState getState() const { return m_state; }
    engine::Sprite* getStateImage() const { return m_pStateImage; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    static const char* frameOf(int state);

private:
    engine::Sprite* m_pStateImage = nullptr; // children
    engine::LabelTTF* m_pLabel = nullptr;
    RadioButtonState m_state = kRadioUnselected;
};
