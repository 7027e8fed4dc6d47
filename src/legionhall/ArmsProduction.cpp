#include "legionhall/ArmsProduction.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/Value.h"
#include "ui/PanelLayout.h"

using namespace engine;

ArmsProduction* ArmsProduction::create(int kind) {
    return engine::create<ArmsProduction>([kind](ArmsProduction* p) { return p->init(kind); });
}

bool ArmsProduction::init(int kind) {
    if (!BaseView::init()) return false;
    m_kind = kind >= 1 && kind <= 3 ? kind : 3;
    setPanelTouch(PanelTouchMode::Modal);
    Node* area = nullptr;
    return build({"ArmsProduction", "ArmsProduction.ccbi", {node(area, "1")}}) != nullptr;
}

void ArmsProduction::removeTip() {
    if (Layer* top = Singleton<Global>::instance()->getTopLayer()) top->removeChildByTag(kTipTag, true);
}

void ArmsProduction::refresh() {
    removeTip();
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_kind), "ProductType");
    request(kRequestType, params, callfuncO_selector(ArmsProduction::onData), {.spinner = true});
}

void ArmsProduction::onData(Object*) {
    m_bHasData = true;
}

void ArmsProduction::closeProductionview() {
    removeTip();
}
