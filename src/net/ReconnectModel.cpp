/*
 * Packs a request into one object that can be kept and sent later.
 */
#include "net/ReconnectModel.h"

#include "engine/Create.h"

ReconnectModel* ReconnectModel::create(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                                       engine::Dictionary* params, engine::Object* data) {
    return engine::create<ReconnectModel>(&ReconnectModel::initData, type, target, selector, params, data);
}

// Does not fail. The PVP and kept marks are not arguments: they stay false until the caller uses
// their setters.
bool ReconnectModel::initData(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                              engine::Dictionary* params, engine::Object* data) {
    m_listenerId = type;
    m_target = target;
    m_selector = selector;
    m_params = params;
    m_data = data;
    return true;
}
