// RadioButtonGroup: a row (direction 1) or column of radio buttons built from texts, tagged 1 to n,
// exactly one selected index (from 1; one outside 1 to n selects none). perLine buttons share the size
// along the direction; a longer list wraps to a new row (column) under (beside) the first, each row
// (button height + 5) apart. Touches: targeted and swallowing at the menu priority of the topmost
// panel; a tap that ends inside the group on a button selects it (between buttons the choice stays);
// the press protocol's last touch is noted, but no press is taken from other buttons. It calls nobody.
// Main thread only.
#pragma once

#include "widgets/BaseButton.h"
#include "widgets/XRadioButton.h"

namespace engine {
class Array;
}

enum RadioButtonDirection { kRadioHorizontal = 1, kRadioVertical = 2 };

class RadioButtonGroup : public BaseButton {
public:
    static RadioButtonGroup* create(engine::Array* texts, int perLine, const engine::Size& size,
                                    int selectedIndex, RadioButtonDirection direction);
    bool initRadioButtonGroup(engine::Array* texts, int perLine, const engine::Size& size, int selectedIndex,
                              RadioButtonDirection direction);

    int getSelectedIndex() const { return m_selectedIndex; }
    void selecteRadioButton(int index);
    // The tag of the first button under the touch, else the present index.
    int checkTouchRadio(engine::Touch* touch);
    XRadioButton* getRadioButton(int tag) const;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    int m_selectedIndex = 0;
    int m_count = 0;
};
