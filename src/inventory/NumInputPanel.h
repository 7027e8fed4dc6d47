// NumInputPanel: the modal quantity pane ("NumInputPanel.ccbi", tag 79798 on Global's pop-up layer): a
// slider (place tag 1) picks how many of an item to use (kind 1), decompose (2) or sell (any other),
// with the prompt (tag 10) and the number (tag 11); confirm (place 5) and close (place 6) hand the
// number to the caller as an engine Integer and remove the pane.
//
// Rules:
// - The number stays within 1 and the maximum (a release at 0 reads 1); a maximum of 0 shows "0" and
//   leaves confirm off, so nothing is confirmed that cannot be had.
// - Prompt variant 99 replaces the prompt by "offerNum" whatever the kind.
// - Without a target either button only removes the pane.
// - While it is up it swallows every touch at the menu priority of grade 1 + 108, after its own
//   buttons and slider.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
}
class XCustomButton;
class xSlider;
struct PanelArgs;

class NumInputPanel : public engine::Layer {
public:
    static constexpr int kTag = 79798;
    static constexpr int kOfferVariant = 99;

    static NumInputPanel* showPanel(int kind, engine::Object* target, engine::SEL_CallFuncO confirm,
                                    engine::SEL_CallFuncO cancel, int start, int maximum, int callerValue,
                                    int variant);
    // The pad of showPanel's arguments as the catalog's row hands them (PanelArgs), not yet laid.
    static NumInputPanel* make(const PanelArgs& args);
    bool init() override;

    void clickSureBtn();
    void clickCloseBtn();
    void clickAddBtn() {}
    void clickRedBtn() {}
    void editTextCB(engine::Object*) {}
    // Slider callbacks: object is an engine::SizeValue (width the value, height the maximum).
    void changeGoodsNum(engine::Object* object, void* flag);
    void ReleaseFinger(engine::Object* object, void* flag);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }

    int getNumber() const { return m_nNumber; }
    int getMaximum() const { return m_nMax; }
    engine::LabelTTF* getPromptLabel() const { return m_pPrompt; }
    engine::LabelTTF* getNumberLabel() const { return m_pNumber; }
    xSlider* getSlider() const { return m_pSlider; }
    XCustomButton* getSureButton() const { return m_pSure; }
    XCustomButton* getCloseButton() const { return m_pClose; }

private:
    void finish(engine::SEL_CallFuncO callback);
    int clamp(double value) const;

    engine::LabelTTF* m_pPrompt = nullptr;
    engine::LabelTTF* m_pNumber = nullptr;
    int m_nMax = 0;
    int m_nNumber = 0;
    int m_nCallerValue = 0;
    int m_nKind = 0;
    int m_nVariant = 0;
    xSlider* m_pSlider = nullptr;
    engine::WeakPtr<engine::Object> m_target;
    engine::SEL_CallFuncO m_confirm = nullptr;
    engine::SEL_CallFuncO m_cancel = nullptr;
    XCustomButton* m_pSure = nullptr;
    XCustomButton* m_pClose = nullptr;
};
