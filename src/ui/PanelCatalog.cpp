#include "ui/PanelCatalog.h"

#include "engine/Log.h"

#include <cstring>

PanelCatalog& PanelCatalog::shared() {
    static PanelCatalog catalog;
    return catalog;
}

bool PanelCatalog::add(const PanelEntry& entry) {
    if (!entry.make && !entry.open) {
        engine::log("PanelCatalog: view %d (%s) can neither be made nor opened", entry.viewId, entry.name);
        return false;
    }
    if (entry.sharesId) {
        const bool named = entry.name && *entry.name;
        const bool added = named && m_shared.emplace(std::make_pair(entry.viewId, entry.name), entry).second;
        if (!added)
            engine::log("PanelCatalog: view %d has a shared row named \"%s\" already, or it has no name",
                        entry.viewId, entry.name ? entry.name : "");
        return added;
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

const PanelEntry* PanelCatalog::find(int viewId, const char* panel) const {
    const PanelEntry* own = find(viewId);
    if (!panel || (own && std::strcmp(own->name, panel) == 0)) return own;
    auto it = m_shared.find(std::make_pair(viewId, std::string(panel)));
    return it == m_shared.end() ? nullptr : &it->second;
}

BaseView* PanelCatalog::make(int viewId, const PanelArgs& args) const {
    const PanelEntry* row = find(viewId, args.panel);
    if (!row || !row->make) {
        engine::log("PanelCatalog: no panel of view %d (%s) to make", viewId, args.panel ? args.panel : "");
        return nullptr;
    }
    BaseView* panel = row->make(args);
    if (!panel) engine::log("PanelCatalog: the panel of view %d (%s) cannot be made", viewId, row->name);
    return panel;
}

PanelCatalog::Scoped::Scoped(const PanelEntry& entry)
    : m_viewId(entry.viewId), m_sharesId(entry.sharesId), m_name(entry.name ? entry.name : "") {
    PanelCatalog* catalog = &shared();
    const PanelEntry* old = nullptr;
    if (m_sharesId) {
        auto it = catalog->m_shared.find(std::make_pair(m_viewId, m_name));
        if (it != catalog->m_shared.end()) old = &it->second;
    } else {
        old = catalog->find(m_viewId);
    }
    m_hadRow = old != nullptr;
    if (old) m_previous = *old;
    if (m_sharesId)
        catalog->removeShared(m_viewId, m_name);
    else
        catalog->remove(m_viewId);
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
    if (m_sharesId)
        catalog->removeShared(m_viewId, m_name);
    else
        catalog->remove(m_viewId);
    if (m_hadRow) catalog->add(m_previous);
}
