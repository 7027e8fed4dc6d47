/*
 * Builds a modal pane where a slider picks a quantity and hands it to a target's callback. make
 * copies the arguments into the fields and then runs init, which lays out the pane from them.
 * While the finger drags, changeGoodsNum only updates the number label; ReleaseFinger sets
 * m_nNumber, the value finish passes on. clamp bounds these numbers by m_nMax. Both buttons end in
 * finish, which calls back first and removes the pane afterwards.
 */
#include "inventory/NumInputPanel.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"
#include "inventory/InventoryViewIds.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/xSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr const char* kLayout = "NumInputPanel.ccbi";
constexpr int kPriorityOffset = 108;
constexpr float kSliderHeight = 55;
constexpr int kSliderZ = 101;
} // namespace

NumInputPanel* NumInputPanel::showPanel(int kind, engine::Object* target, engine::SEL_CallFuncO confirm,
                                        engine::SEL_CallFuncO cancel, int start, int maximum, int callerValue,
                                        int variant) {
    return panels()->lay<NumInputPanel>(ViewIds::kNumInput, {.operation = kind,
                                                             .first = start,
                                                             .second = maximum,
                                                             .third = callerValue,
                                                             .target = target,
                                                             .confirm = confirm,
                                                             .cancel = cancel,
                                                             .fourth = variant});
}

NumInputPanel* NumInputPanel::make(const PanelArgs& args) {
    return engine::create<NumInputPanel>([&](NumInputPanel* made) {
        made->m_nNumber = args.first;
        made->m_nMax = std::max(args.second, 0);
        made->m_nCallerValue = args.third;
        made->m_nKind = args.operation;
        made->m_nVariant = args.fourth;
        made->m_target = args.target;
        made->m_confirm = args.confirm;
        made->m_cancel = args.cancel;
        // Comes last, since init clamps the start and picks the prompt from the fields set above.
        return made->init();
    });
}

// Cuts the fraction and bounds the result: with a maximum of 5, 0.4 gives 1, 3.7 gives 3 and 9
// gives 5. With a maximum of 0 the answer is 0, not 1.
int NumInputPanel::clamp(double value) const {
    if (m_nMax <= 0) return 0;
    // Written as a negation so that a NaN, for which value >= 1 is false, also ends at 1.
    if (!(value >= 1)) return 1;
    // The bound is tested on the double before the cast, because casting a value beyond int's
    // range is undefined.
    return value >= m_nMax ? m_nMax : static_cast<int>(value);
}

bool NumInputPanel::init() {
    if (!engine::Layer::init()) return false;
    engine::Node* root = nullptr;
    root = buildLayout(this,
                       {"NumInputPanel",
                        kLayout,
                        {label(m_pPrompt, "10", nullptr, {16, 28}), label(m_pNumber, "11", nullptr, {16, 28}),
                         // Both buttons in the layout, so that they move with it when it is centred.
                         button(m_pSure, "5", callfunc_selector(NumInputPanel::clickSureBtn),
                                ButtonSkins::kConfirm, {.parent = ButtonPlace::Parent::PlaceParent}),
                         button(m_pClose, "6", callfunc_selector(NumInputPanel::clickCloseBtn),
                                ButtonSkins::kCancel, {.parent = ButtonPlace::Parent::PlaceParent})},
                        PanelLayout::Load::Plain,
                        PanelLayout::Attach::Add});
    if (!root) return false;
    m_nNumber = clamp(m_nNumber);
    const char* key = m_nKind == 1 ? "UseGoodsItemNumPromit"
                                   : (m_nKind == 2 ? "DexcGoodsItemNumPromit" : "SellGoodsItemNumPromit");
    if (m_nVariant == kOfferVariant) key = "offerNum";
    if (m_pPrompt) m_pPrompt->setString(panelText(key).c_str());
    if (m_pNumber) m_pNumber->setString(m_nMax != 0 ? "1" : "0");
    if (engine::Node* place = root->getChildByTag(1)) {
        m_pSlider = xSlider::create();
        if (m_pSlider) {
            m_pSlider->setSize(place->getContentSize().width, kSliderHeight);
            m_pSlider->setPosition(place->getPosition());
            m_pSlider->setCallBack(this, slider_selector(NumInputPanel::ReleaseFinger),
                                   slider_selector(NumInputPanel::changeGoodsNum));
            m_pSlider->setUnit(1.0);
            m_pSlider->setBtnUnit(1.0);
            m_pSlider->setRealMaxValue(m_nMax);
            m_pSlider->setValue(m_nMax != 0 ? 1 : 0, m_nMax);
            root->addChild(m_pSlider, kSliderZ);
        }
    }
    if (m_pSure) m_pSure->setEnabled(m_nMax > 0);
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const engine::Size size = root->getContentSize();
    // Half of the spare room goes to each side: a pane 500 wide in a window 960 wide is placed at
    // x 230.
    root->setPosition(engine::Point((win.width - size.width) / 2, (win.height - size.height) / 2));
    PanelTouch::follow(this, kPriorityOffset);
    setTouchEnabled(true);
    return true;
}

void NumInputPanel::changeGoodsNum(engine::Object* object, void* flag) {
    auto* value = dynamic_cast<engine::SizeValue*>(object);
    // flag is written for the caller to read; it is set to 1 even when object turns out to be no
    // SizeValue.
    if (flag) *static_cast<int*>(flag) = 1;
    if (!value) return;
    if (m_pSlider) m_pSlider->setRealMaxValue(m_nMax);
    if (m_pNumber) {
        m_pNumber->setString(std::to_string(clamp(std::ceil(value->getValue().width))).c_str());
        if (m_pPrompt) m_pNumber->setPositionX(m_pPrompt->getPositionX() + m_pPrompt->getContentSize().width);
    }
}

void NumInputPanel::ReleaseFinger(engine::Object* object, void*) {
    auto* value = dynamic_cast<engine::SizeValue*>(object);
    // Without a SizeValue the slider's own current value counts, and without a slider 0.
    const double v = value ? value->getValue().width : (m_pSlider ? m_pSlider->getCurValue() : 0);
    m_nNumber = clamp(std::floor(v));
    // A release at 0.6 floors to 0 and is clamped to 1; the slider and the label are then moved to
    // 1 as well, so that they agree with m_nNumber.
    if (m_nMax > 0 && !(v >= 1)) {
        if (m_pSlider) m_pSlider->setValue(1, m_nMax);
        if (m_pNumber) m_pNumber->setString("1");
    }
}

void NumInputPanel::finish(engine::SEL_CallFuncO callback) {
    // The callback may drop the last other reference to the pane, which removeFromParentAndCleanup
    // still needs; hold keeps it alive to the end of the method.
    engine::RefPtr<NumInputPanel> hold(this);
    // The target is held weakly, so one destroyed while the pane was up reads as null and no
    // callback is made.
    engine::Object* target = m_target.get();
    if (target && callback) (target->*callback)(engine::Integer::create(m_nNumber));
    removeFromParentAndCleanup(true);
}

void NumInputPanel::clickSureBtn() {
    if (m_nMax <= 0) return;
    finish(m_confirm);
}

void NumInputPanel::clickCloseBtn() {
    finish(m_cancel);
}
