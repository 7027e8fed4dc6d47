/*
 * Builds the panel, points its three choices at one shared handler, and turns a press into a kind
 * number that is stored and handed to the matching dialog.
 */
#include "arena/PVPSelectView.h"

#include "arena/ArenaViewIds.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"

#include <string>
#include <vector>

PVPSelectView* PVPSelectView::create(engine::Object* owner) {
    return engine::create<PVPSelectView>(
        [](PVPSelectView* panel, engine::Object* o) { return panel->init(o); }, owner);
}

bool PVPSelectView::init(engine::Object*) {
    if (!BaseView::init()) return false;
    m_type = -1;
    m_pSmallPanel = nullptr;
    std::vector<PanelRow> rows;
    // Kind 2, for example, is bound to path "2/1" and lands at array index 1, the same shift
    // getChoice undoes.
    for (int kind = 1; kind <= kKinds; ++kind)
        rows.push_back(node(m_pChoices[kind - 1], std::to_string(kind) + "/1"));
    if (!build({"PVPSelectView", "pvpSelect.ccbi", rows})) return false;
    for (engine::MenuItem* choice : m_pChoices)
        if (choice) choice->setTarget(this, menu_selector(PVPSelectView::beginEnterPvp));
    return true;
}

engine::MenuItem* PVPSelectView::getChoice(int kind) const {
    return kind >= 1 && kind <= kKinds ? m_pChoices[kind - 1] : nullptr;
}

void PVPSelectView::beginEnterPvp(engine::Object* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    engine::Node* menu = item ? item->getParent() : nullptr;
    // A sender that is no node, or one without a parent, gives 0, which the range check turns away
    // before m_type changes.
    const int kind = menu ? menu->getTag() : 0;
    if (kind < 1 || kind > kKinds) return;
    m_type = kind;
    engine::log("PVPSelectView: kind %d chosen", kind);
    // The matching dialog over this panel, which stays open under it.
    panels()->lay(ViewIds::kMatch, {.first = kind});
}
