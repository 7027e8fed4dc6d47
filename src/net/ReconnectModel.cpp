#include "net/ReconnectModel.h"

ReconnectModel* ReconnectModel::create(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                                       engine::Dictionary* params, engine::Object* data) {
    auto* model = new ReconnectModel();
    model->initData(type, target, selector, params, data);
    model->autorelease();
    return model;
}

bool ReconnectModel::initData(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                              engine::Dictionary* params, engine::Object* data) {
    m_listenerId = type;
    m_target = target;
    m_selector = selector;
    m_params = params;
    m_data = data;
    return true;
}
