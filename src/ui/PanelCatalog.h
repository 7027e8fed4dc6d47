// PanelCatalog: every panel the game opens by view id, one row an id: how it is made, the frame style
// and title it opens in, and its flags. The panel manager opens by id through it (PopUpViewManager::open),
// and so do the city hub and every return road.
//
// Rules:
// - Rows come from one registration function per subsystem (registerXxxPanels), all called once at
//   start-up by the game (registerGamePanels); a second row for an id is refused and logged, so two
//   panels never share an id silently. Nothing registers itself.
// - A row makes its panel (make), which the manager then frames with the row's style, title and flags.
//   A row with a road of its own (open) runs the road when opened by id instead: the road asks the
//   server first or works out a tab or a title, then frames the row's panel with
//   PopUpViewManager::frame. A row whose panel is shown outside a frame (or as tabs) has only the road.
// - make() hands back an auto-released panel, null when it cannot be built (logged by the row).
// - A few ids are shared by several panels (161, 170, 330, 331, 356): the id's own row is the one opened
//   by id alone; each other panel under it has a row of its own that says so (sharesId) and is opened
//   only by naming it (PanelArgs::panel, the row's name). A second row of one name under one id is
//   refused too.
// - A panel that a scene lays into itself (the end of a battle, over the battle) has no view id and no
//   frame: its row says so (inScene), holds only its name and make, and the scene places it by that
//   name into itself (placeInScene), so the scene needs nothing of the panel's feature. Such a panel is
//   never tracked by the panel manager; it goes with its scene. A second row of one name is refused.
// - A panel laid as it is on the pop-up layer (a tip, a menu, a number pad, a modal box) has a view id
//   and a row that lays it (layer) instead of make: no frame, not tracked, at the row's z under its tag
//   (or the opener's); it is opened by id like any other (PopUpViewManager::open, or lay, which hands the
//   laid panel back to the opener to finish) and goes when it removes itself.
// - A page of another feature's tab window has a row of its own feature (page) that only makes it, with
//   the arguments the window gives: the window asks for it with make(viewId, args); it never opens alone.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Create.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Node;
class Object;
} // namespace engine
class BaseView;

// What becomes of what lies on the pop-up layer under an unframed panel's tag when the panel is laid.
enum class LayerUnder {
    Stays,    // it stays beside the new one
    Replaced, // it goes first
    Kept,     // it stays, and the new one is not laid
};

// What the opener of a view id passes on: the city hub's operation, its two arguments (a building id,
// a general id...) and an object some panels take; a title the opener worked out (empty: the row's
// title) and the frame's return target, when the opener gives one; a third argument for the few panels
// made with three (a list row...).
struct PanelArgs {
    int operation = 0;
    int first = 0;
    int second = 0;
    engine::Object* obj = nullptr;
    std::string title;
    int returnViewId = 0;
    int returnArg1 = 0;
    int third = 0;
    // Which panel of a shared id: a row's name; null: the id's own row.
    const char* panel = nullptr;
    // PanelEntry::Flags the opener adds to the row's for this opening (the tool bar hidden...).
    unsigned flags = 0;
    // The opener's object and its calls for the panel (a tip's close, a number pad's confirm and
    // cancel), and a fourth number for the few panels made with four.
    engine::Object* target = nullptr;
    engine::SEL_CallFunc call = nullptr;
    engine::SEL_CallFuncO confirm = nullptr;
    engine::SEL_CallFuncO cancel = nullptr;
    int fourth = 0;
    // An unframed panel's tag on the pop-up layer and what becomes of what lies under it, when the
    // opener gives its own (else the row's).
    std::optional<int> tag;
    std::optional<LayerUnder> under;
    // The opener's return road, for one that reads nothing of the panel it leaves (it closes the
    // panel and opens where the player goes back to): the frame's return button runs it instead of
    // the row's back or the return target.
    void (*returnAction)() = nullptr;
};

struct PanelEntry {
    enum Flags : unsigned {
        kTouchOutClose = 1u << 0, // a touch outside the frame closes it
        kHideReturn = 1u << 1,    // no return button, whatever the back stack holds
        kNoToolBar = 1u << 2,     // the tool bar stays hidden
    };

    int viewId = 0;
    const char* name = ""; // the panel's class, for logs and tests
    std::function<BaseView*(const PanelArgs& args)> make;
    // The road run when the id is opened; it frames make's panel (frame) when it has what it needs.
    std::function<void(const PanelArgs& args)> open;
    int frameStyle = 0;             // the panel manager's caller style
    const char* titleKey = nullptr; // null: no title
    unsigned flags = 0;
    int titleColour = 0;                 // the title's colour id; 0: the frame's usual one
    engine::SEL_CallFunc back = nullptr; // the return button's call on the panel, instead of the back stack
    // Runs once the made panel is in its frame (a guide hand, a first refresh).
    std::function<void(BaseView* panel, const PanelArgs& args)> shown;
    // Another panel under an id whose own row is another's: opened only by its name.
    bool sharesId = false;
    // A panel placed by its name into the scene that asks for it (placeInScene): no view id, no frame.
    bool inScene = false;
    // A panel laid as it is on the pop-up layer, made and placed by this instead of make: unframed and
    // untracked, under layerTag at layerZ (no tag: its own z and tag); what lay under the tag before
    // stays, goes first or keeps its place (under).
    std::function<engine::Node*(const PanelArgs& args)> layer;
    std::optional<int> layerTag;
    int layerZ = 0;
    LayerUnder under = LayerUnder::Stays;
    // Without a pop-up layer, over the running scene instead (as frames are).
    bool orRunningScene = false;
    // A page of a tab window (make only): made by id for the window that asks, never opened alone.
    bool page = false;
    // The page's call when its tab is chosen, which its window registers (xTab::addFun); a page's
    // shown runs once its window is up.
    engine::SEL_CallFuncO reload = nullptr;
};

// A panel made with new (the caller's one reference), handed back auto-released as create() does.
template <class T, class... Args> BaseView* newPanel(Args&&... args) {
    T* panel = engine::create<T>(std::forward<Args>(args)...);
    return panel;
}

class PanelCatalog {
public:
    // The process's catalog. Rows are plain data, so it lives for the process and is not reset with the
    // singletons between tests.
    static PanelCatalog& shared();

    // False (logged) when the id already has a row or the row can neither make nor open a panel.
    bool add(const PanelEntry& entry);
    const PanelEntry* find(int viewId) const;
    // The row of viewId named panel (the id's own row when panel is null or its name); null when none.
    const PanelEntry* find(int viewId, const char* panel) const;
    const std::map<int, PanelEntry>& all() const { return m_rows; }
    // The rows of panels that share an id with another's row, by view id and name.
    const std::map<std::pair<int, std::string>, PanelEntry>& sharedRows() const { return m_shared; }
    void remove(int viewId) { m_rows.erase(viewId); }
    void removeShared(int viewId, const std::string& name) { m_shared.erase(std::make_pair(viewId, name)); }
    // A panel by id without its frame (a page of a tab window): made by the row of viewId and
    // args.panel; null (logged) when there is no such row, it only opens by its own road, or it fails.
    BaseView* make(int viewId, const PanelArgs& args = {}) const;
    // The reload call of viewId's row for its tab (PanelEntry::reload), and its shown run on panel
    // once the window holding it is up; null and nothing when the row has none.
    engine::SEL_CallFuncO reloadOf(int viewId) const;
    void pageShown(int viewId, BaseView* panel, const PanelArgs& args = {}) const;
    // The scene panels' rows by name, and the one named name (null when none).
    const std::map<std::string, PanelEntry>& sceneRows() const { return m_scene; }
    const PanelEntry* findInScene(const std::string& name) const;
    // The scene panel named name, made by its row with args and added to host at z; null (logged) when
    // there is no host, no such row or the panel cannot be made (the host is left as it was).
    BaseView* placeInScene(const std::string& name, engine::Node* host, int z,
                           const PanelArgs& args = {}) const;

    // A row for the life of a test (a shared one too), the row it replaced (if any) put back at the end.
    class Scoped {
    public:
        explicit Scoped(const PanelEntry& entry);
        // A row that opens by the given road.
        Scoped(int viewId, std::function<void(const PanelArgs& args)> open);
        ~Scoped();
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        // Removes the row this one stands for.
        void drop() const;

        int m_viewId;
        bool m_sharesId;
        bool m_inScene;
        std::string m_name;
        bool m_hadRow;
        PanelEntry m_previous;
    };

private:
    std::map<int, PanelEntry> m_rows;
    std::map<std::pair<int, std::string>, PanelEntry> m_shared;
    std::map<std::string, PanelEntry> m_scene;
};
