#include "arena/ResistView.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "net/base/NetReply.h"

ResistView::ResistView(int buildingId) : m_buildingId(buildingId) {
    // The framed panel size until the panel's layout joins.
    setContentSize(engine::Size(800, 480));
}

void ResistView::resistInfoCallback(engine::Object* reply) {
    m_pResist = nullptr;
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    if (!NetReply::succeeded(dict)) return;
    auto* body = dynamic_cast<engine::Dictionary*>(dict->objectForKey("body"));
    if (body) m_pResist = dynamic_cast<engine::Array*>(body->objectForKey("Revenge"));
}

unsigned int ResistView::getResistCount() const {
    return m_pResist ? m_pResist->count() : 0;
}
