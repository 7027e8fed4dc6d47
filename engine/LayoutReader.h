// The layout-file reader: builds a node tree from a layout file and binds it to an owner.
//
// Layout files keep the names the game gives them ("bgpanel.ccbi") and are found through the search
// paths. Their content is our own text format: an XML property list whose root dictionary is the root
// node. A file is built straight from its bytes, read as slots over them (no containers are made for the
// document; a file outside the plain form goes through a parsed dictionary, the road of a document
// given to readNodeGraph, with the same result); a file read again with the same bytes builds from its
// kept document (engine/LayoutCache.h). A node's dictionary ("entry") may hold:
//   "class"         the loader's name in the NodeLoaderLibrary; "Node" when absent
//   "children"      an array of entries, built and added in order (each with its own "z" and "tag")
//   every node      "tag", "z" integers; "position" relative point; "anchor" point; "size" relative size;
//                   "ignoreAnchor", "visible" bools; "scale", "scaleX", "scaleY", "rotation" numbers;
//                   with colour and opacity: "opacity" integer 0-255 (clamped), "color" {r,g,b}
//   "Sprite"        "frame" (a frame name of the sprite-frame cache) or "file" (a picture file)
//   "LabelTTF"      "text", "font", "fontSize", "dimensions", "hAlign", "vAlign" (engine/LabelTTFLoader.h)
//   "LabelBMFont"   "text", "fntFile" (engine/LabelBMFontLoader.h)
//   "Scale9Sprite"  "frame" or "file", "insets" {{x,y},{w,h}}, "preferredSize" (engine/Scale9SpriteLoader.h)
//   "Menu"          "priority", "enabled"; its children are its items (engine/MenuLoader.h)
//   "MenuItemImage" "normalFrame"/"normalFile", the same for "selected" and "disabled", "enabled"
//                   (engine/MenuItemImageLoader.h)
//   "ControlButton" "title", "font", "fontSize", "background", per-state titles and backgrounds,
//                   "preferredSize", "zoomOnTouchDown", "enabled", "priority" (engine/ControlButtonLoader.h)
//   "ScrollView"    "viewSize", "direction", "bounce", "priority"; its children go into its container
//                   (engine/ScrollViewLoader.h)
//   "ParticleSystemQuad" "file" or "totalParticles", "duration", "life", "lifeVar", "emissionRate",
//                   "texture", "blendAdditive", "autoRemoveOnFinish" (engine/ParticleSystemQuadLoader.h)
//   binding         "member" a name given to the owner's member assigner; "selector" a menu item's
//                   selector name; "ccControl" a control's selector name with "controlEvents" (an
//                   integer mask of engine::ControlEvent bits; touch up inside when absent); "target"
//                   "owner" (default) or "root": whose member or selector it is
// Value types are those of engine/LayoutProperties.h. A relative point or size may give any part as a
// share of the parent size: "{50%,100%}". The parent size of the root is the size given to the read (the
// window size when none is given); a child's is its parent's content size once the parent's keys are
// applied. The root's own size is as written.
//
// Bad data never stops a read: a missing key leaves the node's own value; an ill-typed one does the same
// with a warning (file, class, key, value); a child that is not a dictionary, or whose class has no loader
// or whose loader makes no node, is skipped with its subtree (logged); keys that do not apply to the
// entry's class are ignored. There are no timelines.
//
// Binding, once the whole tree is built and in document order (an entry before its children):
//   1. members: the target (the owner, or the root for "target" "root") answers through its own
//      LayoutMemberAssigner when it is one, else through the reader's assigner; an entry whose target is
//      null is not offered. A name nobody took is logged.
//   2. selectors (an entry's menu selector before its control selector): the target's own
//      LayoutSelectorResolver, else the reader's, resolves the name; a resolved selector becomes an
//      engine callback on the target, handed to the node through LayoutCallbackReceiver (logged and
//      dropped when the node is none). A name resolved to null is left alone: callbacks are mostly set
//      in code.
//   3. the node-loaded notice, once: the owner's own LayoutNodeLoaderListener, else the reader's, gets the
//      root and its loader.
// The reader does not retain the assigner, resolver or listener it is given; they outlive its reads.
// Readers are reference-counted (create() gives an auto-released one, alive until the end of the frame).
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <string>

namespace engine {

class Dictionary;
struct PlistSlot;
struct PlistSlots;
class LayoutMemberAssigner;
class LayoutNodeLoaderListener;
class LayoutSelectorResolver;
class Node;
class NodeLoader;
class NodeLoaderLibrary;

class LayoutReader : public Object {
public:
    // On the shared loader library, with no assigner, resolver or listener of its own.
    static LayoutReader* create();
    // library null: the shared one.
    static LayoutReader* create(NodeLoaderLibrary* library, LayoutMemberAssigner* assigner,
                                LayoutSelectorResolver* resolver, LayoutNodeLoaderListener* listener);
    LayoutReader(NodeLoaderLibrary* library, LayoutMemberAssigner* assigner, LayoutSelectorResolver* resolver,
                 LayoutNodeLoaderListener* listener);

    // The root, auto-released and not added anywhere; null (logged) when the file is missing or
    // unreadable or its root entry cannot be built. Without a size the parent size is the window's.
    Node* readNodeGraphFromFile(const std::string& file, Object* owner);
    Node* readNodeGraphFromFile(const std::string& file, Object* owner, const Size& parentSize);
    // The same from a parsed document.
    Node* readNodeGraph(Dictionary* document, Object* owner, const Size& parentSize);

    // A read by a reader of the shared library without owner, at the window's size.
    static Node* readNodeGraphFromFile(const std::string& file);
    static Node* readNodeGraph(Dictionary* document);

    NodeLoaderLibrary* getNodeLoaderLibrary() const { return m_pLibrary.get(); }
    // While a read runs (loaders may ask); null, (0, 0) and "" otherwise.
    Object* getOwner() const { return m_pOwner; }
    const Size& getParentSize() const { return m_parentSize; }
    const std::string& getFileName() const { return m_fileName; }

private:
    struct Read;
    // An entry of either road: a dictionary, or a slot of the read's slots.
    struct Entry {
        Dictionary* dictionary = nullptr;
        const PlistSlot* slot = nullptr;
    };

    // slots null: the document's dictionary road.
    Node* read(Dictionary* document, const PlistSlots* slots, const std::string& name, Object* owner,
               const Size& parentSize);
    // loaderOut, when given, gets the entry's loader.
    Node* build(Read& read, const Entry& entry, Node* parent, const Size& parentSize, int depth,
                RefPtr<NodeLoader>* loaderOut);
    void bindMembers(Read& read);
    void bindSelectors(Read& read);

    RefPtr<NodeLoaderLibrary> m_pLibrary;
    LayoutMemberAssigner* m_pAssigner;
    LayoutSelectorResolver* m_pResolver;
    LayoutNodeLoaderListener* m_pListener;
    Object* m_pOwner = nullptr;
    Size m_parentSize;
    std::string m_fileName;
};

} // namespace engine
