#include "ui/PanelCatalog.h"

#include "engine/Log.h"

PanelCatalog& PanelCatalog::shared() {
    static PanelCatalog catalog;
    return catalog;
}

bool PanelCatalog::add(const PanelEntry& entry) {
    if (!entry.make && !entry.open) {
        engine::log("PanelCatalog: view %d (%s) can neither be made nor opened", entry.viewId, entry.name);
        return false;
    }
    auto [at, added] = m_rows.emplace(entry.viewId, entry);
    if (!added)
        engine::log("PanelCatalog: view %d is %s already; %s is not registered", entry.viewId,
                    at->second.name, entry.name);
    return added;
}

const PanelEntry* PanelCatalog::find(int viewId) const {
    auto it = m_rows.find(viewId);
    return it == m_rows.end() ? nullptr : &it->second;
}

PanelCatalog::Scoped::Scoped(const PanelEntry& entry) : m_viewId(entry.viewId) {
    PanelCatalog* catalog = &shared();
    const PanelEntry* old = catalog->find(entry.viewId);
    m_hadRow = old != nullptr;
    if (old) m_previous = *old;
    catalog->remove(entry.viewId);
    catalog->add(entry);
}

namespace {
PanelEntry openingRow(int viewId, std::function<void(const PanelArgs& args)> open) {
    PanelEntry row;
    row.viewId = viewId;
    row.name = "scoped";
    row.open = std::move(open);
    return row;
}
} // namespace

PanelCatalog::Scoped::Scoped(int viewId, std::function<void(const PanelArgs& args)> open)
    : Scoped(openingRow(viewId, std::move(open))) {}

PanelCatalog::Scoped::~Scoped() {
    PanelCatalog* catalog = &shared();
    catalog->remove(m_viewId);
    if (m_hadRow) catalog->add(m_previous);
}
