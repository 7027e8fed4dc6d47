// ArenaList: the one way the arena's pages lay a list over a layout area: the rows are the area's
// height (or width, sideways) divided by the rows it shows at once, and a vertical list shorter than
// that keeps its top edge where a full one has it. It scrolls only when it has more rows than it
// shows. The list is added to parent and reloaded; the caller has removed the list it replaces.
// Main thread only.
#pragma once

class ZZ_TableView;
class ZZ_TableViewDelegate;
namespace engine {
class Node;
}

struct ArenaListSpec {
    engine::Node* area = nullptr; // the layout node whose position and size the list takes
    int rows = 0;                 // how many rows the list has
    int visible = 1;              // how many rows fill the area
    int cellTag = 0;              // the tag of every cell
    bool horizontal = false;      // sideways, each row a column of the area's width / visible
    bool alignTop = true;         // a short vertical list keeps its top edge
};

// offsetOf: the node whose content size places the list on screen (the panel). Null without an area.
ZZ_TableView* makeArenaList(engine::Node* parent, engine::Node* offsetOf, ZZ_TableViewDelegate* delegate,
                            const ArenaListSpec& spec);

// Whether a battle tip stands on Global's top layer by itself (tag 103): the arena's goods take no touch
// meanwhile.
bool battleTipShown();
