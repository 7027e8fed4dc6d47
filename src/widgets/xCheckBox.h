// xCheckBox: a tick box with a text beside it. The mark is a sprite of the widget sheet; an invisible
// XCustomButton centred on the box's origin (the middle of the mark's left edge) takes the taps and
// toggles it, then tells the receiver. Looks: mode 1 ticks ("checkBoxUp.png", "checkBoxSelected.png",
// "checkBoxDisable.png" when disabled), mode 2 locks ("EquipUnLock.png", "EquipLock.png", grey when
// disabled), entered only through setRadioSelect. Showing a picture drops an earlier grey drawing.
// The receiver is held weakly. Null from create when the sheet or a picture is missing. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;

class xCheckBox : public engine::Layer {
public:
    static xCheckBox* create();
    static xCheckBox* create(int priority);
    bool init() override;

    void setPriority(int priority);
    bool isSelected() const { return m_bSelected; }
    void setSelected(bool selected);
    void setSelectedSealedBookBg(bool selected);
    void setRadioSelect(bool selected);
    void setIconGray(bool grey);
    void setEnable(bool enabled);
    void setEnableParticBook(bool enabled);
    void setIsTouchabled(bool touchable);
    void setText(const char* text);
    void setFun(engine::Object* target, engine::SEL_CallFunc selector);
    engine::LabelTTF* getTextLabPtr() const { return m_pTextLabel; }
    void clickHandler();

    int getMode() const { return m_mode; }
    bool isEnabled() const { return m_bEnabled; }
    int getPriority() const { return m_priority; }
    engine::Sprite* getMark() const { return m_pMark; }
    XCustomButton* getHitButton() const { return m_pHitButton; }

private:
    void showMark(const char* frame);

    int m_mode = 1;
    bool m_bSelected = false;
    engine::Sprite* m_pMark = nullptr; // children
    XCustomButton* m_pHitButton = nullptr;
    engine::LabelTTF* m_pTextLabel = nullptr;
    engine::CallFunc m_toggle;
    int m_priority = 0;
    bool m_bEnabled = true;
};
