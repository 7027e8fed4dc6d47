#include "login/SelectServerView.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

SelectServerView* SelectServerView::create() {
    return engine::create<SelectServerView>();
}

void SelectServerView::setInfo(engine::Dictionary* reply) {
    m_hasInfo = reply != nullptr;
    m_flag = reply ? reply->valueForKey("flag")->intValue() : 0;
    auto* body = reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("body")) : nullptr;
    auto* list = body ? dynamic_cast<engine::Array*>(body->objectForKey("ServerList")) : nullptr;
    m_serverCount = m_flag == 1 && list ? static_cast<int>(list->count()) : 0;
}
