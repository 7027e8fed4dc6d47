// XButtonExt: an XButton whose click calls a selector taking one object with a data object fixed when
// the button is made (one reference kept; a replaced one is let go). Its touches are XButton's; a
// completed click bounces, calls the selector with the data and plays sound 22, without the guide hook.
// Null from create when the widget sheet cannot be loaded. The target is held weakly. Main thread only.
#pragma once

#include "widgets/XButton.h"

class XButtonExt : public XButton {
public:
    static XButtonExt* create(std::string text, engine::Object* target, engine::SEL_CallFuncO selector,
                              engine::Object* data, int style, int minWidth, int layout3, int layout4,
                              int touchPriority);
    ~XButtonExt() override;

    bool initButtonExt(std::string text, engine::Object* target, engine::SEL_CallFuncO selector,
                       engine::Object* data, int style, int minWidth, int layout3, int layout4,
                       int touchPriority);
    // The same build with touch priority 0 (worked out at registration).
    void addTarGet(std::string text, engine::Object* target, engine::SEL_CallFuncO selector,
                   engine::Object* data, int style, int minWidth, int layout3, int layout4);
    // Nothing changes unless both target and selector are given.
    virtual void resetCallBack(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* data);
    using XButton::resetCallBack;

    engine::Object* getData() const { return m_pData.get(); }

protected:
    // Stores the style, target, selector and data as the build does.
    void storeExt(int style, engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* data);
    void fireClick() override;

    engine::SEL_CallFuncO m_selectorExt = nullptr;
    engine::RefPtr<engine::Object> m_pData;
};
