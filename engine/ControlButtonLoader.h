// The loader of "ControlButton" entries: a control button (engine/ControlButton.h) built from its keys,
// then the keys every node takes. A state's key without a suffix is the normal state's; "Highlighted",
// "Disabled" and "Selected" name the others:
//   "title", "title<State>"            the title of a state ("" when absent)
//   "font", "fontSize"                 the title's font ("Helvetica") and size (12, above 0)
//   "background", "background<State>"  a frame name of the sprite-frame cache, the state's nine-slice
//                                      background (an empty one when absent or not found, logged)
//   "preferredSize"                    "{w,h}", parts may be shares of the parent size
//   "zoomOnTouchDown", "enabled"       bools (true)
//   "priority"                         the touch priority, an integer (1)
// Its "ccControl" (engine/LayoutReader.h) registers the owner for the entry's events. The button sizes
// itself from its title and preferred size, so "size" holds only until its next layout.
#pragma once

#include "engine/NodeLoader.h"

namespace engine {

class ControlButtonLoader : public NodeLoader {
public:
    static ControlButtonLoader* create();
    Node* createNode(Node* parent, LayoutReader* reader) override;
    void onHandleProperties(Node* node, const LayoutProperties& properties, LayoutReader* reader) override;
};

} // namespace engine
