// xSlider: the quantity picker: a track with a progress bar, a draggable thumb (an engine control button)
// and a minus and a plus button at the ends. It picks a value from 0 to a maximum (the scale); the owner
// is asked on every change and may refuse, and the value never goes above the real maximum it sets.
//
// Rules:
// - Thumb: its centre runs from the origin (value 0) over the travel (setSize). A travel of 0 or less
//   puts the thumb at the origin with value 0 (nothing is divided by it).
// - Asking: the update selector gets a SizeValue (width = the value asked, capped to the maximum,
//   height = the maximum) and a pointer to an int that starts at 0; 1 accepts. A drag the owner refuses
//   puts the thumb at the real maximum and asks once more with it (that answer is not read).
// - Reporting: the change-finished and add selectors get an auto-released SizeValue (current value,
//   maximum).
// - Touches: targeted and swallowing at the menu priority of the topmost panel minus 10 (the end buttons
//   at minus 25 come first); a touch is taken on the thumb. An end or a cancel snaps the value up to a
//   whole number of units (at most the real maximum) and reports it. While dragging the buttons do
//   nothing. A maximum of 0 or less given to setValue makes it 1 and the slider inactive: the thumb does
//   not move, the minus button does nothing, the plus button only runs the add selector.
// The target is held weakly. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"
#include "engine/Value.h"

using SEL_SliderHandler = void (engine::Object::*)(engine::Object*, void*);
#define slider_selector(f) static_cast<SEL_SliderHandler>(&f)

namespace engine {
class ControlButton;
}
class XCustomButton;
class XScale9Sprite;

class xSlider : public engine::Layer {
public:
    static xSlider* create();
    // A value the slider reported, as an amount chosen of at most maximum: the report is a float, so a
    // full drag to an allowance near INT_MAX reads 2^31; that reads as the maximum, and one below 0 (or
    // not a number) as 0.
    static double amountWithin(double value, double maximum);
    ~xSlider() override;
    bool init() override;

    void setSize(float width, float height);
    void setValue(double value, double maximum);
    // A step of 0 or less counts as 1.
    void setUnit(double unit) { m_unit = unit > 0 ? unit : 1; }
    void setBtnUnit(double unit) { m_btnUnit = unit > 0 ? unit : 1; }
    void setRealMaxValue(double value) { m_realMaxValue = value; }
    void setCallBack(engine::Object* target, SEL_SliderHandler finishedSelector,
                     SEL_SliderHandler updateSelector);
    void setAddCallBack(engine::Object* target, engine::SEL_CallFuncO selector);

    double getCurValue() const { return m_curValue; }
    double getMaxValue() const { return m_maxValue; }
    double getRealMaxValue() const { return m_realMaxValue; }
    double getUnit() const { return m_unit; }
    double getBtnUnit() const { return m_btnUnit; }
    double getTravel() const { return m_travel; }
    double getInset() const { return m_inset; }
    bool isActive() const { return m_bActive; }
    bool isDragging() const { return m_bDragging; }
    const engine::Point& getThumbOrigin() const { return m_thumbOrigin; }
    engine::ControlButton* getThrumb() const { return m_pThumb; }
    XScale9Sprite* getBar() const { return m_pBar; }
    XScale9Sprite* getTrack() const { return m_pTrack; }
    XCustomButton* getAddButton() const { return m_pAddBtn; }
    XCustomButton* getReduceButton() const { return m_pReduceBtn; }

    void clickAddHandler();
    void clickReduceHandler();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    void setBarPos(double x, bool ask);
    bool setBarPosSelf(double x);
    bool updateCallBack(double& value, bool fixOnRefusal);
    void autoResetPos();
    bool callBack();
    double clampX(double x) const;
    // The thumb at x and the bar up to it.
    void placeThumb(double x);
    void endDrag();

    XScale9Sprite* m_pBar = nullptr; // children
    XScale9Sprite* m_pTrack = nullptr;
    engine::ControlButton* m_pThumb = nullptr;
    XCustomButton* m_pAddBtn = nullptr;
    XCustomButton* m_pReduceBtn = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    SEL_SliderHandler m_finishedSelector = nullptr;
    SEL_SliderHandler m_updateSelector = nullptr;
    engine::SEL_CallFuncO m_addSelector = nullptr;
    double m_curValue = 0;
    double m_maxValue = 0;
    double m_width = 0;
    double m_dragStartX = 0;
    double m_lastDragX = 0;
    double m_unit = 1;
    double m_btnUnit = 1;
    double m_thumbStartX = 0;
    engine::Point m_thumbOrigin;
    double m_travel = 0;
    double m_realMaxValue = 0;
    bool m_bActive = false;
    bool m_bDragging = false;
    engine::RefPtr<engine::SizeValue> m_pPayload;
    double m_inset = 23;
};
