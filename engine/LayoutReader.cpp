/*
 * Builds a node tree from a layout and connects it to an owner. The static calls make a reader on
 * the shared library and, like the instance overloads, end in read(). That runs build() down the
 * entries, which creates nodes through their loaders and notes the names to bind in a per-read
 * Read, then hands the finished tree to bindMembers(), bindSelectors() and the listener in that
 * order. The reader's owner, parent size and file name are set for the length of a read and put
 * back after it, so reads may nest.
 */
#include "engine/LayoutReader.h"

#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/Callback.h"
#include "engine/ControlEvent.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/ExactCast.h"
#include "engine/FileUtils.h"
#include "engine/LayoutCache.h"
#include "engine/LayoutCallbackReceiver.h"
#include "engine/LayoutMemberAssigner.h"
#include "engine/LayoutNodeLoaderListener.h"
#include "engine/LayoutProperties.h"
#include "engine/LayoutSelectorResolver.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/PropertyList.h"
#include "engine/ShortBytes.h"

#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {
// Deeper trees than any layout needs are cut there rather than recursed into.
constexpr int kMaxDepth = 64;
} // namespace

// One read: the classes it met, and what binding needs once the tree is built.
struct LayoutReader::Read {
    // A class the read met, kept once with its loader: a layout names a few classes over and over, so an
    // entry finds both by comparing its class text with these, and asks the library again only after a
    // change of its loaders (a loader may register others while the read runs).
    struct Kind {
        std::string name;
        // Null when the library has no loader for the class; that answer is kept too, until the
        // library changes. Not retained here: build() takes its own reference before using it.
        NodeLoader* loader = nullptr;
        uint64_t libraryChanges = 0;
    };
    // A node that binds. Its names are kept in the read's names, each ended by a zero byte: one buffer
    // for all of them costs less than four strings a node.
    struct Named {
        // Retained, so a node that a callback takes out of the tree is still valid when its turn
        // to bind comes.
        RefPtr<Node> node;
        const std::string* className = nullptr; // a kind's name
        // Places rather than pointers, because names may move as it grows. With an empty buffer,
        // "title" and two empty names get places 0, 6 and 7.
        std::size_t member = 0;                 // places in names
        std::size_t selector = 0;
        std::size_t control = 0;
        unsigned int controlEvents = kControlEventTouchUpInside;
        bool rootTarget = false;
    };
    std::string file;
    const PlistSlots* slots = nullptr; // the slot road's document
    Object* owner = nullptr;
    // Null until build() has returned the root, which is why "root" targets are noted as a flag
    // and looked up at binding.
    Node* root = nullptr;
    std::deque<Kind> kinds;   // a deque: named nodes and properties point to the names
    std::vector<Named> named; // document order
    std::string names;

    // Finds or adds the class and refreshes its loader if the library changed. The reference stays
    // valid for the whole read, since adding at the end of a deque does not move its elements.
    const Kind& kind(std::string_view className, const NodeLoaderLibrary& library) {
        Kind* found = nullptr;
        for (Kind& k : kinds)
            if (k.name.size() == className.size() &&
                sameShortBytes(k.name.data(), className.data(), className.size())) {
                found = &k;
                break;
            }
        if (!found) {
            found = &kinds.emplace_back();
            found->name = className;
            found->loader = library.getNodeLoader(found->name);
            found->libraryChanges = library.getChangeCount();
        } else if (found->libraryChanges != library.getChangeCount()) {
            found->loader = library.getNodeLoader(found->name);
            found->libraryChanges = library.getChangeCount();
        }
        return *found;
    }
    // Appends a copy with its ending zero and returns where it starts; empty text costs one byte
    // and reads back as no name.
    std::size_t keep(std::string_view text) {
        const std::size_t at = names.size();
        names.append(text);
        names.push_back('\0');
        return at;
    }
    // The pointer holds until the next keep(), which may move the buffer. Binding starts after the
    // last one.
    const char* name(std::size_t at) const { return names.c_str() + at; }
    bool hasName(std::size_t at) const { return names[at] != '\0'; }
};

LayoutReader* LayoutReader::create() {
    return create(nullptr, nullptr, nullptr, nullptr);
}

LayoutReader* LayoutReader::create(NodeLoaderLibrary* library, LayoutMemberAssigner* assigner,
                                   LayoutSelectorResolver* resolver, LayoutNodeLoaderListener* listener) {
    auto* reader = new LayoutReader(library, assigner, resolver, listener);
    reader->autorelease();
    return reader;
}

// Falling back to the shared library here lets build() use m_pLibrary without a null check.
LayoutReader::LayoutReader(NodeLoaderLibrary* library, LayoutMemberAssigner* assigner,
                           LayoutSelectorResolver* resolver, LayoutNodeLoaderListener* listener)
    : m_pLibrary(library ? library : NodeLoaderLibrary::sharedNodeLoaderLibrary()), m_pAssigner(assigner),
      m_pResolver(resolver), m_pListener(listener) {}

Node* LayoutReader::readNodeGraphFromFile(const std::string& file) {
    return create()->readNodeGraphFromFile(file, nullptr);
}

// The window size is passed explicitly because the member overload that takes a dictionary has no
// default for it.
Node* LayoutReader::readNodeGraph(Dictionary* document) {
    return create()->readNodeGraph(document, nullptr, Director::sharedDirector()->getWinSize());
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& file, Object* owner) {
    return readNodeGraphFromFile(file, owner, Director::sharedDirector()->getWinSize());
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& file, Object* owner, const Size& parentSize) {
    FileUtils* files = FileUtils::sharedFileUtils();
    // The full path serves the cache lookup; messages and getFileName() keep the name as the
    // caller gave it.
    const std::string path = files->fullPathForFilename(file);
    // Held for the read: a loader may read other layouts, which may drop it from the cache.
    bool missing = false;
    const std::shared_ptr<const LayoutDocument> document =
        LayoutCache::shared()->documentFromFile(path, &missing);
    // Tested before the document is touched, so a file that is not there and one with no content
    // are reported apart.
    if (missing) {
        logOnce(LogLevel::Debug, "LayoutReader: no layout file %s", file.c_str()); // the file's miss warns
        recordAssetMiss(AssetKind::Layout, file);
        return nullptr;
    }
    if (document->count() == 0) {
        log("LayoutReader: layout file %s is empty or unreadable", file.c_str());
        return nullptr;
    }
    // The slots lie inside the shared document, so the local pointer above must outlive this call.
    if (document->bySlots) return read(nullptr, &document->slots, file, owner, parentSize);
    return read(document->dictionary.get(), nullptr, file, owner, parentSize);
}

Node* LayoutReader::readNodeGraph(Dictionary* document, Object* owner, const Size& parentSize) {
    if (!document) return nullptr;
    // A parsed document has no file name; this text takes its place in messages and in
    // getFileName().
    return read(document, nullptr, "(document)", owner, parentSize);
}

Node* LayoutReader::read(Dictionary* document, const PlistSlots* slots, const std::string& name,
                         Object* owner, const Size& parentSize) {
    // Keeps the reader alive through the callbacks below. It is declared before the restore object
    // so that it is released after it, as that destructor still writes to the reader.
    RefPtr<LayoutReader> self(this);
    RefPtr<Dictionary> holdDocument(document);
    // A loader or an owner may read another layout with this reader meanwhile.
    struct Current {
        LayoutReader* reader;
        Object* owner;
        Size size;
        std::string file;
        // Runs on each way out, a failed root included. If a loader in "a" reads "b" with this
        // reader, getFileName() answers "a" again once "b" is done.
        ~Current() {
            reader->m_pOwner = owner;
            reader->m_parentSize = size;
            reader->m_fileName = std::move(file);
        }
    } restore{this, m_pOwner, m_parentSize, m_fileName};
    // Set before build(), because loaders are handed this reader and may ask it for these values.
    m_pOwner = owner;
    m_parentSize = parentSize;
    m_fileName = name;

    Read r;
    r.file = name;
    r.slots = slots;
    r.owner = owner;
    RefPtr<NodeLoader> rootLoader;
    Entry rootEntry;
    if (slots)
        rootEntry.slot = &slots->root;
    else
        rootEntry.dictionary = document;
    Node* root = build(r, rootEntry, nullptr, parentSize, 0, &rootLoader);
    if (!root) {
        log("LayoutReader: %s: the root entry could not be built", name.c_str());
        return nullptr;
    }
    // The holds inside build() ended with it; this one keeps the root through the binding
    // callbacks and the listener.
    RefPtr<Node> holdRoot(root);
    r.root = root;
    // Both passes come before the listener, so onNodeLoaded() finds members and callbacks already
    // in place.
    bindMembers(r);
    bindSelectors(r);

    // With a null owner the cast gives null, and the reader's own listener is used.
    LayoutNodeLoaderListener* listener = dynamic_cast<LayoutNodeLoaderListener*>(owner);
    if (!listener) listener = m_pListener;
    if (listener) {
        RefPtr<Object> holdOwner(owner);
        listener->onNodeLoaded(root, rootLoader.get());
    }
    return root;
}

// Makes the node of one entry, applies its keys, notes its names and recurses into its children.
// Null means the entry was skipped and the reason logged; the caller goes on with the next one.
// Names are noted before the recursion, which gives the document order that binding relies on.
Node* LayoutReader::build(Read& r, const Entry& entry, Node* parent, const Size& parentSize, int depth,
                          RefPtr<NodeLoader>* loaderOut) {
    static const std::string kEntry = "entry";
    // One pass over the entry's keys serves every read below.
    LayoutProperties properties = r.slots
                                      ? LayoutProperties(*r.slots, *entry.slot, &r.file, &kEntry, parentSize)
                                      : LayoutProperties(entry.dictionary, &r.file, &kEntry, parentSize);
    // The default must be in place first: an absent key leaves it unchanged.
    std::string_view classText = "Node";
    properties.readText(LayoutKey::Class, classText);
    const Read::Kind& kind = r.kind(classText, *m_pLibrary);
    const std::string& className = kind.name;
    // Copied out because a child of the same class may refresh the kind's loader while this entry
    // still needs the one it began with.
    NodeLoader* loader = kind.loader;
    if (!loader) {
        log("LayoutReader: %s: no loader for class %s; skipped with its children", r.file.c_str(),
            className.c_str());
        return nullptr;
    }
    // Keeps the loader alive should the library replace it while this node or its subtree is being
    // built.
    RefPtr<NodeLoader> holdLoader(loader);
    if (loaderOut) *loaderOut = loader;
    // The parent is passed for information: the node is attached later, by the parent's loop, once
    // its own subtree is complete.
    Node* node = loader->createNode(parent, this);
    if (!node) {
        log("LayoutReader: %s: the loader of %s made no node; skipped with its children", r.file.c_str(),
            className.c_str());
        return nullptr;
    }
    RefPtr<Node> holdNode(node);
    properties.setClassName(&className);
    // Must precede the children, whose relative sizes and positions are worked out from the
    // content size set here.
    loader->onHandleProperties(node, properties, this);

    // Most entries bind nothing: their names are only looked at, and copied for those that do.
    std::string_view member, selector, control;
    properties.readText(LayoutKey::Member, member);
    properties.readText(LayoutKey::Selector, selector);
    properties.readText(LayoutKey::CcControl, control);
    // Stands unless a positive mask is given: 3 is taken as it is, while 0 or -1 gives a warning
    // and leaves touch up inside.
    unsigned int controlEvents = kControlEventTouchUpInside;
    int events = 0;
    if (properties.readInt(LayoutKey::ControlEvents, events)) {
        if (events > 0)
            controlEvents = static_cast<unsigned int>(events);
        else
            properties.warn(LayoutKey::ControlEvents, "is not a mask of events");
    }
    bool rootTarget = false;
    std::string_view target;
    // Unknown text is warned about, cut to 64 characters, and the target stays the owner.
    if (properties.readText(LayoutKey::Target, target)) {
        if (target == "root")
            rootTarget = true;
        else if (target != "owner")
            properties.warn(LayoutKey::Target,
                            "is not owner or root (\"" + std::string(target.substr(0, 64)) + "\")");
    }
    // A target or an event mask alone names nothing to bind, so it leaves no record.
    if (!member.empty() || !selector.empty() || !control.empty()) {
        // This reference is filled before the recursion below, since a child's record may make the
        // vector move its elements.
        Read::Named& named = r.named.emplace_back();
        named.node = node;
        named.className = &className;
        named.member = r.keep(member);
        named.selector = r.keep(selector);
        named.control = r.keep(control);
        named.controlEvents = controlEvents;
        named.rootTarget = rootTarget;
    }

    if (!properties.has(LayoutKey::Children)) return node;
    // The children on either road: a slot array's members, or an Array's objects.
    const PlistSlot* slots = nullptr;
    Array* list = nullptr;
    std::size_t count = 0;
    if (r.slots) {
        const PlistSlot* children = properties.slot(LayoutKey::Children);
        if (children->kind == PlistSlot::Array) {
            slots = r.slots->members(*children);
            count = children->size;
        }
    } else if ((list = exactOrDynamicCast<Array>(properties.object(LayoutKey::Children)))) {
        count = list->count();
    }
    if (!slots && !list) {
        properties.warn(LayoutKey::Children, "is not an array");
        return node;
    }
    // The root is at depth 0, so a node at depth 63 is still built but its children are not: 64
    // levels in all. The node itself is kept.
    if (depth + 1 >= kMaxDepth) {
        log("LayoutReader: %s: nodes deeper than %d levels are skipped", r.file.c_str(), kMaxDepth);
        return node;
    }
    // The loader may send children to an inner node, such as a scroll view's container. Their
    // parent size is still that of the node itself.
    Node* into = loader->parentForChildren(node);
    if (!into) into = node;
    RefPtr<Node> holdInto(into);
    // An upper bound, as skipped entries are counted too.
    into->reserveChildren(static_cast<unsigned int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        Entry child;
        if (slots) {
            if (slots[i].kind == PlistSlot::Dictionary) child.slot = &slots[i];
        } else {
            child.dictionary =
                exactOrDynamicCast<Dictionary>(list->objectAtIndex(static_cast<unsigned int>(i)));
        }
        // A bad entry costs just itself; its siblings are still built.
        if (!child.slot && !child.dictionary) {
            log("LayoutReader: %s: child %zu of a %s is not a dictionary; skipped", r.file.c_str(), i,
                className.c_str());
        } else if (Node* childNode = build(r, child, into, node->getContentSize(), depth + 1, nullptr)) {
            // The child's keys have already set its z and tag, so they are passed back to keep
            // them.
            into->addChild(childNode, childNode->getZOrder(), childNode->getTag());
        }
    }
    return node;
}

// Offers each noted member name, with its node, to the target's assigner. Records made for a
// selector alone are passed over.
void LayoutReader::bindMembers(Read& r) {
    // Most named nodes bind to the same target: its cast is made once for them all.
    Object* castTarget = nullptr;
    LayoutMemberAssigner* castAssigner = nullptr;
    for (const Read::Named& n : r.named) {
        if (!r.hasName(n.member)) continue;
        Object* target = n.rootTarget ? r.root : r.owner;
        if (!target) continue;
        // The cast is redone when the target differs from the one before: owner, owner, root,
        // owner makes three casts.
        if (target != castTarget) {
            castTarget = target;
            castAssigner = dynamic_cast<LayoutMemberAssigner*>(target);
        }
        // The reader's assigner serves targets that are no assigner themselves; it is not asked
        // again when the target's own one refuses a name.
        LayoutMemberAssigner* assigner = castAssigner ? castAssigner : m_pAssigner;
        RefPtr<Object> holdTarget(target);
        if (!assigner || !assigner->onAssignCCBMemberVariable(target, r.name(n.member), n.node.get()))
            log("LayoutReader: %s: member %s (%s) was not bound", r.file.c_str(), r.name(n.member),
                n.className->c_str());
    }
}

// Resolves the noted selector names and hands the results to the nodes. A record may carry both
// kinds of name, and the two are handled independently.
void LayoutReader::bindSelectors(Read& r) {
    Object* castTarget = nullptr;
    LayoutSelectorResolver* castResolver = nullptr;
    for (const Read::Named& n : r.named) {
        if (!r.hasName(n.selector) && !r.hasName(n.control)) continue;
        Object* target = n.rootTarget ? r.root : r.owner;
        if (!target) continue;
        if (target != castTarget) {
            castTarget = target;
            castResolver = dynamic_cast<LayoutSelectorResolver*>(target);
        }
        LayoutSelectorResolver* resolver = castResolver ? castResolver : m_pResolver;
        // Without a resolver the names are passed over silently, unlike members, which are logged.
        if (!resolver) continue;
        RefPtr<Object> holdTarget(target);
        // The node is cast only for a name that resolves: most resolve to null.
        if (r.hasName(n.selector)) {
            if (SEL_MenuHandler selector = resolver->onResolveMenuItemSelector(target, r.name(n.selector))) {
                if (auto* receiver = dynamic_cast<LayoutCallbackReceiver*>(n.node.get()))
                    receiver->setLayoutMenuCallback(CallFuncO(target, selector));
                else
                    log("LayoutReader: %s: a %s takes no selector; %s dropped", r.file.c_str(),
                        n.className->c_str(), r.name(n.selector));
            }
        }
        if (r.hasName(n.control)) {
            if (SEL_ControlHandler selector = resolver->onResolveControlSelector(target, r.name(n.control))) {
                // The mask noted by build() goes along, so the callback is registered for those
                // events.
                if (auto* receiver = dynamic_cast<LayoutCallbackReceiver*>(n.node.get()))
                    receiver->addLayoutControlCallback(ControlCallback(target, selector), n.controlEvents);
                else
                    log("LayoutReader: %s: a %s takes no control selector; %s dropped", r.file.c_str(),
                        n.className->c_str(), r.name(n.control));
            }
        }
    }
}

} // namespace engine
