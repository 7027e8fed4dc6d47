/*
 * Keeps panel rows in three separate maps: by view id, by view id and name for panels sharing an
 * id, and by name for scene panels. A row's flags decide which map add() puts it in, and the
 * lookups rely on the checks made there. The making calls find a row, run its function and log a
 * failure. Scoped swaps one row for a while and puts the earlier one back.
 */
#include "ui/PanelCatalog.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "ui/BaseView.h"

#include <cstring>

// Built on the first call, so it is ready whenever a caller first needs it.
PanelCatalog& PanelCatalog::shared() {
    static PanelCatalog catalog;
    return catalog;
}

bool PanelCatalog::add(const PanelEntry& entry) {
    // The checks run from the most particular kind of row to the plainest, and a refused row
    // changes no map. This one comes first, so the later branches never see a layer row that also
    // has a make, a road or a page or scene flag.
    if (entry.layer && (entry.make || entry.open || entry.page || entry.inScene)) {
        engine::log(
            "PanelCatalog: view %d (%s) is laid on the pop-up layer, so it has nothing else to make or open",
            entry.viewId, entry.name);
        return false;
    }
    if (entry.page && (!entry.make || entry.open || entry.inScene)) {
        engine::log("PanelCatalog: view %d (%s) is a page, made and never opened alone", entry.viewId,
                    entry.name);
        return false;
    }
    if (!entry.make && !entry.open && !entry.layer) {
        engine::log("PanelCatalog: view %d (%s) can neither be made nor opened", entry.viewId, entry.name);
        return false;
    }
    if (entry.inScene) {
        const bool named = entry.name && *entry.name;
        const bool plain = entry.viewId == 0 && !entry.sharesId && !entry.open && entry.make;
        // The tests stand before emplace, so an unfit row is never inserted; emplace itself leaves
        // an existing row of that name alone.
        const bool added = named && plain && m_scene.emplace(entry.name, entry).second;
        if (!added)
            engine::log(
                "PanelCatalog: the scene panel \"%s\" has a row already, no name, a view id, a road or "
                "nothing to make",
                entry.name ? entry.name : "");
        return added;
    }
    if (entry.sharesId) {
        const bool named = entry.name && *entry.name;
        // The key is the pair, so one id can hold many names and one name can recur under other
        // ids. The id's own row need not exist.
        const bool added = named && m_shared.emplace(std::make_pair(entry.viewId, entry.name), entry).second;
        if (!added)
            engine::log("PanelCatalog: view %d has a shared row named \"%s\" already, or it has no name",
                        entry.viewId, entry.name ? entry.name : "");
        return added;
    }
    // On a refusal, at points to the row already there, which is how the log can name it.
    auto [at, added] = m_rows.emplace(entry.viewId, entry);
    if (!added)
        engine::log("PanelCatalog: view %d is %s already; %s is not registered", entry.viewId,
                    at->second.name, entry.name);
    return added;
}

// The pointer leads into the map: adding other rows leaves it valid, removing this row does not.
const PanelEntry* PanelCatalog::find(int viewId) const {
    auto it = m_rows.find(viewId);
    return it == m_rows.end() ? nullptr : &it->second;
}

const PanelEntry* PanelCatalog::find(int viewId, const char* panel) const {
    const PanelEntry* own = find(viewId);
    // The own row is tried first, so it wins over a shared row of the same name.
    if (!panel || (own && std::strcmp(own->name, panel) == 0)) return own;
    auto it = m_shared.find(std::make_pair(viewId, std::string(panel)));
    return it == m_shared.end() ? nullptr : &it->second;
}

BaseView* PanelCatalog::make(int viewId, const PanelArgs& args) const {
    const PanelEntry* row = find(viewId, args.panel);
    // A row with only a road or a layer is found but has an empty make, and calling an empty
    // std::function would throw.
    if (!row || !row->make) {
        engine::log("PanelCatalog: no panel of view %d (%s) to make", viewId, args.panel ? args.panel : "");
        return nullptr;
    }
    BaseView* panel = row->make(args);
    if (!panel) engine::log("PanelCatalog: the panel of view %d (%s) cannot be made", viewId, row->name);
    return panel;
}

engine::SEL_CallFuncO PanelCatalog::reloadOf(int viewId) const {
    const PanelEntry* row = find(viewId);
    return row ? row->reload : nullptr;
}

// The id's own row is used here whatever args.panel names; args only travels on to the call.
void PanelCatalog::pageShown(int viewId, BaseView* panel, const PanelArgs& args) const {
    const PanelEntry* row = find(viewId);
    if (row && row->shown && panel) row->shown(panel, args);
}

const PanelEntry* PanelCatalog::findInScene(const std::string& name) const {
    auto it = m_scene.find(name);
    return it == m_scene.end() ? nullptr : &it->second;
}

BaseView* PanelCatalog::placeInScene(const std::string& name, engine::Node* host, int z,
                                     const PanelArgs& args) const {
    const PanelEntry* row = findInScene(name);
    if (!row || !host) {
        engine::log("PanelCatalog: no scene panel \"%s\"%s", name.c_str(),
                    host ? "" : " or no scene to place it in");
        return nullptr;
    }
    // make needs no test here, since add() refuses a scene row without one.
    BaseView* panel = row->make(args);
    if (!panel) {
        engine::log("PanelCatalog: the scene panel \"%s\" cannot be made", name.c_str());
        return nullptr;
    }
    host->addChild(panel, z);
    return panel;
}

// Finds the row that entry would collide with, looking in the same map add() would choose, and
// replaces it.
PanelCatalog::Scoped::Scoped(const PanelEntry& entry)
    : m_viewId(entry.viewId), m_sharesId(entry.sharesId), m_inScene(entry.inScene),
      m_name(entry.name ? entry.name : "") {
    PanelCatalog* catalog = &shared();
    const PanelEntry* old = nullptr;
    if (m_inScene) {
        old = catalog->findInScene(m_name);
    } else if (m_sharesId) {
        auto it = catalog->m_shared.find(std::make_pair(m_viewId, m_name));
        if (it != catalog->m_shared.end()) old = &it->second;
    } else {
        old = catalog->find(m_viewId);
    }
    m_hadRow = old != nullptr;
    // Copied before drop(), which erases the row old points to.
    if (old) m_previous = *old;
    // The old row has to go first, because add() refuses a second row under the same key.
    drop();
    catalog->add(entry);
}

namespace {
// Having open alone is enough for add() to accept the row, while make() on this id returns null.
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

// Scopes over the same row must end in the reverse order of their making, or an older row would be
// put back too early.
PanelCatalog::Scoped::~Scoped() {
    drop();
    if (m_hadRow) shared().add(m_previous);
}

// Erasing a key that is absent does nothing, so this also serves when there was no earlier row.
void PanelCatalog::Scoped::drop() const {
    PanelCatalog* catalog = &shared();
    if (m_inScene)
        catalog->m_scene.erase(m_name);
    else if (m_sharesId)
        catalog->removeShared(m_viewId, m_name);
    else
        catalog->remove(m_viewId);
}
