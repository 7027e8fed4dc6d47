#include "guide/NewCityDialog.h"

#include "core/Global.h"
#include "engine/Create.h"

NewCityDialog* NewCityDialog::create(engine::Object* target, engine::SEL_CallFuncO onClose, int first,
                                     int second, int third) {
    return engine::create<NewCityDialog>(&NewCityDialog::initDialog, target, onClose, first, second, third);
}

bool NewCityDialog::initDialog(engine::Object* target, engine::SEL_CallFuncO onClose, int first, int second,
                               int third) {
    engine::Layer* guide = Singleton<Global>::instance()->getGuideLayer();
    if (!guide || !engine::Layer::init()) return false;
    m_onClose = engine::CallFuncO(target, onClose);
    m_values[0] = first;
    m_values[1] = second;
    m_values[2] = third;
    guide->addChild(this, kZOrder);
    return true;
}

void NewCityDialog::closeDialog() {
    engine::RefPtr<NewCityDialog> hold(this);
    engine::CallFuncO onClose = m_onClose;
    m_onClose = engine::CallFuncO();
    removeFromParentAndCleanup(true);
    onClose.invoke(this);
}
