#include "guide/GetFunctionLayer.h"

#include "core/Global.h"
#include "engine/Create.h"

GetFunctionLayer* GetFunctionLayer::create(int kind) {
    engine::Node* guide = Singleton<Global>::instance()->getGuideLayer();
    if (!guide) return nullptr;
    if (guide->getChildByTag(kTag)) guide->removeChildByTag(kTag, true);
    GetFunctionLayer* layer = engine::create<GetFunctionLayer>([kind](GetFunctionLayer* l) {
        l->m_kind = kind;
        return l->init();
    });
    if (layer) guide->addChild(layer, 0, kTag);
    return layer;
}
