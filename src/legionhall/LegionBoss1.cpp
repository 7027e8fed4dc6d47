#include "legionhall/LegionBoss1.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "net/base/NetReply.h"

LegionBoss1* LegionBoss1::create() {
    return engine::create<LegionBoss1>(&LegionBoss1::init);
}

bool LegionBoss1::init() {
    if (!BaseView::init()) return false;
    setContentSize(engine::Size(800, 460));
    request(kInfoType, nullptr, callfuncO_selector(LegionBoss1::onInfoBack), {.spinner = true});
    return true;
}

void LegionBoss1::onInfoBack(engine::Object* reply) {
    m_bosses.clear();
    engine::Dictionary* body = NetReply::body(reply);
    auto* bosses = body ? dynamic_cast<engine::Array*>(body->objectForKey("Bosses")) : nullptr;
    if (!bosses) return;
    for (unsigned int i = 0; i < bosses->count(); ++i)
        if (auto* boss = dynamic_cast<engine::Dictionary*>(bosses->objectAtIndex(i)))
            m_bosses.push_back(engine::RefPtr<LegionBossModel>::adopt(new LegionBossModel(boss)));
}
