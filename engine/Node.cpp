#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Array.h"
#include "engine/Camera.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

namespace {

uint64_t s_globalOrderOfArrival = 1;

// Kinds whose notifications (enter, exit, ends of transitions, clean-up) are Node's own. Checked as
// they are compiled: a kind that declares one of them (or has a base between it and Node that does)
// names a member of its own class there, not Node's.
template <typename Member> constexpr bool isNodesOwn(Member) {
    return std::is_same_v<Member, void (Node::*)()>;
}
template <typename Kind> constexpr bool keepsNodeNotifications() {
    return isNodesOwn(&Kind::onEnter) && isNodesOwn(&Kind::onExit) &&
           isNodesOwn(&Kind::onEnterTransitionDidFinish) && isNodesOwn(&Kind::onExitTransitionDidStart) &&
           isNodesOwn(&Kind::cleanup);
}

template <typename... Kinds> struct KindSet {
    static bool has(const std::type_info& kind) {
        static_assert((keepsNodeNotifications<Kinds>() && ...), "a listed kind has notifications of its own");
        // Compared as addresses: a kind told apart wrongly only takes the general road.
        return ((&kind == &typeid(Kinds)) || ...);
    }
    static std::vector<const std::type_info*> list() { return {&typeid(Kinds)...}; }
};

// The plain kinds: they keep Node's notifications, and each draws nothing of its own (a nine-slice sprite
// draws its parts only into a render texture).
using PlainKinds = KindSet<Node, Sprite, LabelTTF, LabelBMFont, SpriteBatchNode, Scale9Sprite>;

bool isPlainKind(const std::type_info& kind) {
    return PlainKinds::has(kind);
}

// The kinds whose nodes draw nothing of their own (see Node::declareDrawless): every plain kind, the
// layers, then what game code declares. The list only grows, so a subtree of plain kinds draws nothing.
// Never destroyed: nodes that objects with static storage hold are let go while the process exits.
std::vector<const std::type_info*>& drawlessKinds() {
    static auto* kinds = new std::vector<const std::type_info*>([] {
        std::vector<const std::type_info*> k = PlainKinds::list();
        k.push_back(&typeid(Layer));
        k.push_back(&typeid(LayerColor));
        return k;
    }());
    return *kinds;
}

// Answers already given, by kind: a tree's first visit and first enter ask for every node, of a handful
// of kinds. A small table indexed by the kind's address; a declaration empties it.
struct KindAnswer {
    const std::type_info* kind = nullptr;
    bool drawless = false;
    bool plain = false;
};
constexpr std::size_t kKindAnswers = 16;
KindAnswer s_kindAnswers[kKindAnswers];

const KindAnswer& answerFor(const std::type_info& kind) {
    KindAnswer& kept =
        s_kindAnswers[(reinterpret_cast<std::uintptr_t>(&kind) / alignof(std::type_info)) % kKindAnswers];
    if (kept.kind != &kind) {
        const std::vector<const std::type_info*>& kinds = drawlessKinds();
        kept = {&kind, std::find(kinds.begin(), kinds.end(), &kind) != kinds.end(), isPlainKind(kind)};
    }
    return kept;
}

// Compared as addresses: a kind told apart wrongly only costs its visit.
bool isDrawlessKind(const std::type_info& kind) {
    return answerFor(kind).drawless;
}

// Node::m_plain holds three answers kept per node, as m_drawless does: bit 0, the node's kind was looked
// up, and bit 1, it keeps Node's notifications; bit 2, whether every node below does was worked out,
// and bit 3, they do; bit 4, whether any node below was ever held by the scheduler or the action manager
// was worked out, and bit 5, none was. The same reasoning lets a change below stop at the first unknown
// answer; a first hold below cannot make a "held" answer wrong, so it stops there too.
constexpr unsigned char kPlainKindKnown = 1, kPlainKind = 2, kPlainBelowKnown = 4, kPlainBelow = 8,
                        kHeldBelowKnown = 16, kNothingHeldBelow = 32;
constexpr unsigned char kBelowAnswers = kPlainBelowKnown | kPlainBelow | kHeldBelowKnown | kNothingHeldBelow;

struct PlainFlags : Node {
    static unsigned char of(const Node* n) { return n->*(&PlainFlags::m_plain); }
};

// Whether a scheduler or an action manager ever took the node.
bool everHeld(const Node* n) {
    return n->wasEverScheduled() || n->hadActions();
}

// Node::m_drawless holds two answers kept per node (-1 before either is looked up): bit 0, the node's
// kind was looked up, and bit 1, it is a drawless kind; bit 2, whether the node's whole subtree is of
// drawless kinds was worked out, and bit 3, it is. A drawless node whose nodes below are all of plain
// kinds (m_plain's answer, known) draws nothing below without reading its children's answers.
//
// Every subtree answer an ancestor kept was read through answers kept on the way down to what it read
// (the drawless one possibly through the plain one), so a node with none of its subtree answers known has
// every ancestor's unknown too, or ancestors' answers that did not read it (a kind that draws, an earlier
// child that does): a change below clears them all up to the first node that keeps none.
constexpr signed char kKindKnown = 1, kKindDrawless = 2, kQuietKnown = 4, kQuiet = 8;

// The kept answers of a node, through a member pointer (protected in Node).
struct QuietAccess : Node {
    static signed char& flags(const Node* n) { return const_cast<Node*>(n)->*(&QuietAccess::m_drawless); }
    static bool hasChildren(const Node* n) { return n->*(&QuietAccess::m_bHasChildren); }
};

bool isDrawlessNode(const Node* n) {
    signed char& f = QuietAccess::flags(n);
    if (f == -1) f = 0;
    if (!(f & kKindKnown))
        f = static_cast<signed char>(f | kKindKnown | (isDrawlessKind(typeid(*n)) ? kKindDrawless : 0));
    return f & kKindDrawless;
}

// Whether the visit of the node and its subtree would call nothing of its own: every node in it of a
// drawless kind (see Node::declareDrawless). Kept until a child is added or removed below.
bool drawsNothingBelow(const Node* n) {
    const signed char f = QuietAccess::flags(n);
    if (f != -1 && (f & kQuietKnown)) return f & kQuiet;
    bool quiet = isDrawlessNode(n);
    // Every node below a plain subtree is of a plain kind, and so draws nothing of its own.
    if (quiet && QuietAccess::hasChildren(n) &&
        (PlainFlags::of(n) & (kPlainBelowKnown | kPlainBelow)) != (kPlainBelowKnown | kPlainBelow))
        for (Object* o : *n->getChildren())
            if (!drawsNothingBelow(static_cast<const Node*>(o))) {
                quiet = false;
                break;
            }
    signed char& kept = QuietAccess::flags(n);
    kept =
        static_cast<signed char>((kept & (kKindKnown | kKindDrawless)) | kQuietKnown | (quiet ? kQuiet : 0));
    return quiet;
}

struct PlainAccess : Node {
    static unsigned char& flags(const Node* n) { return const_cast<Node*>(n)->*(&PlainAccess::m_plain); }

    // Whether no node below ever had an action: stopping one runs the action's own code, which may change
    // the tree, so only then can a clean-up go down without holding each list.
    static bool noActionsBelow(const Node* n) {
        for (Object* o : *n->getChildren()) {
            const auto* child = static_cast<const Node*>(o);
            if (child->hadActions() || (QuietAccess::hasChildren(child) && !noActionsBelow(child)))
                return false;
        }
        return true;
    }

    // What Node::cleanup does, for each child and down, below a node whose subtree keeps it and has no
    // action: only timers to end, which calls nothing back.
    static void cleanUpBelow(Node* n) {
        for (Object* o : *n->getChildren()) {
            auto* child = static_cast<Node*>(o);
            if (child->getParent() != n) continue;
            child->unscheduleAllSelectors();
            if (QuietAccess::hasChildren(child)) cleanUpBelow(child);
        }
    }
};

bool isPlainNode(const Node* n) {
    unsigned char& f = PlainAccess::flags(n);
    if (!(f & kPlainKindKnown))
        f = static_cast<unsigned char>(f | kPlainKindKnown | (answerFor(typeid(*n)).plain ? kPlainKind : 0));
    return f & kPlainKind;
}

// After a change of a node's children: it and its ancestors work their subtrees out again, for the
// visit and for the notifications.
void forgetSubtreeAnswers(Node* n) {
    for (; n; n = n->getParent()) {
        unsigned char& plain = PlainAccess::flags(n);
        signed char& quiet = QuietAccess::flags(n);
        const bool quietKnown = quiet != -1 && (quiet & kQuietKnown);
        if (!(plain & (kPlainBelowKnown | kHeldBelowKnown)) && !quietKnown) return;
        plain = static_cast<unsigned char>(plain & ~kBelowAnswers);
        if (quietKnown) quiet = static_cast<signed char>(quiet & ~(kQuietKnown | kQuiet));
    }
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Children as they are now, held, so that notifications may change the tree. Every enter, exit and
// clean-up of every parent makes one: most hold a few children, kept without allocating.
class Snapshot {
public:
    explicit Snapshot(const Array* children) : m_count(children->count()) {
        if (m_count > kInline) m_heap = std::make_unique<Node*[]>(m_count);
        m_nodes = m_heap ? m_heap.get() : m_inline;
        for (std::size_t i = 0; i < m_count; ++i) {
            m_nodes[i] = static_cast<Node*>(children->objectAtIndex(static_cast<unsigned int>(i)));
            m_nodes[i]->retain();
        }
    }
    ~Snapshot() {
        for (std::size_t i = 0; i < m_count; ++i)
            m_nodes[i]->release();
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    Node* const* begin() const { return m_nodes; }
    Node* const* end() const { return m_nodes + m_count; }

private:
    static constexpr std::size_t kInline = 16;
    std::size_t m_count;
    Node* m_inline[kInline];
    std::unique_ptr<Node*[]> m_heap;
    Node** m_nodes;
};

} // namespace

Node* Node::create() {
    return engine::create<Node>(&Node::init);
}

Node::Node() {
    // One look-up of the director for both: every node of every panel passes here.
    Director* director = Director::sharedDirector();
    m_pScheduler = director->getScheduler();
    m_pActionManager = director->getActionManager();
}

Node::~Node() {
    if (wasEverScheduled()) m_pScheduler->unscheduleAllForTarget(this);
    if (m_pChildren)
        for (Object* o : *m_pChildren)
            static_cast<Node*>(o)->m_pParent = nullptr;
}

bool Node::isVisibleUpwards() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Node::init() {
    return true;
}

void Node::setPosition(const Point& position) {
    m_obPosition = position;
}

void Node::setAnchorPoint(const Point& anchor) {
    m_obAnchorPoint = anchor;
    m_obAnchorPointInPoints = Point(m_obContentSize.width * anchor.x, m_obContentSize.height * anchor.y);
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_bIgnoreAnchorPointForPosition = ignore;
}

void Node::setContentSize(const Size& size) {
    m_obContentSize = size;
    m_obAnchorPointInPoints = Point(size.width * m_obAnchorPoint.x, size.height * m_obAnchorPoint.y);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, m_obContentSize.width, m_obContentSize.height));
}

void Node::setScale(float scale) {
    m_fScaleX = scale;
    m_fScaleY = scale;
}

void Node::setScaleX(float scale) {
    m_fScaleX = scale;
}

void Node::setScaleY(float scale) {
    m_fScaleY = scale;
}

void Node::setRotation(float degrees) {
    m_fRotationX = degrees;
    m_fRotationY = degrees;
}

void Node::setRotationX(float degrees) {
    m_fRotationX = degrees;
}

void Node::setRotationY(float degrees) {
    m_fRotationY = degrees;
}

void Node::setVisible(bool visible) {
    m_bVisible = visible;
}

void Node::setZOrder(int z) {
    if (m_pParent)
        m_pParent->reorderChild(this, z);
    else
        m_nZOrder = z;
}

void Node::setUserObject(Object* object) {
    m_pUserObject = object;
}

// ---- Tree ----

unsigned int Node::getChildrenCount() const {
    return m_pChildren ? m_pChildren->count() : 0;
}

Array* Node::noChildren() {
    // Never changed (every change goes through a node's own list) and never freed: nodes outlive statics.
    static Array* const empty = new Array();
    return empty;
}

void Node::reserveChildren(unsigned int more) {
    if (!m_pChildren) m_pChildren = RefPtr<Array>::adopt(new Array());
    m_pChildren->reserve(m_pChildren->count() + more);
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_nZOrder : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->m_nTag : 0);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        ENGINE_ASSERT(false, "Node::addChild: null child");
        return;
    }
    if (child->m_pParent) {
        ENGINE_ASSERT(false, "Node::addChild: the child already has a parent");
        return;
    }
    for (const Node* n = this; n; n = n->m_pParent) {
        if (n == child) {
            ENGINE_ASSERT(false, "Node::addChild: a node cannot be added below itself");
            return;
        }
    }
    RefPtr<Node> hold(child);
    insertChild(child, zOrder);
    child->m_nTag = tag;
    child->m_pParent = this;
    if (m_bRunning) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->m_nZOrder = zOrder;
    child->m_uOrderOfArrival = s_globalOrderOfArrival++;
    // The newest arrival goes after every child of lower or equal z.
    if (!m_pChildren) m_pChildren = RefPtr<Array>::adopt(new Array());
    unsigned int index = m_pChildren->count();
    while (index > 0 && static_cast<Node*>(m_pChildren->objectAtIndex(index - 1))->m_nZOrder > zOrder)
        --index;
    m_pChildren->insertObject(child, index);
    m_bHasChildren = true;
    forgetSubtreeAnswers(this);
}

Node* Node::getChildByTag(int tag) const {
    for (Object* o : *getChildren()) {
        auto* child = static_cast<Node*>(o);
        if (child->m_nTag == tag) return child;
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_pParent != this) {
        ENGINE_ASSERT(false, "Node::reorderChild: not a child of this node");
        return;
    }
    const unsigned int count = m_pChildren->count();
    unsigned int at = child->m_uSiblingHint;
    if (at >= count || m_pChildren->objectAtIndex(at) != child) at = m_pChildren->indexOfObject(child);
    child->m_uSiblingHint = at;
    // Where the insertion would put it again (after every child of lower or equal z, before the
    // higher ones), it stays: most reorders, one per army a frame, keep the depth they had.
    if (child->m_nZOrder == zOrder && at != Array::kNotFound &&
        (at + 1 == count || static_cast<Node*>(m_pChildren->objectAtIndex(at + 1))->m_nZOrder > zOrder)) {
        child->m_uOrderOfArrival = s_globalOrderOfArrival++;
        return;
    }
    if (at != Array::kNotFound) {
        // It moves to where the removal and insertion would put it: after the last sibling of lower or
        // equal z (the list stays ordered by z; insertions and reorders are its only changes). An army
        // walking, or two on one row trading places, moves by a few places: found from where it stands
        // and reached by exchanges with the neighbours in between.
        constexpr unsigned int kFewPlaces = 32;
        auto zAt = [this](unsigned int i) {
            return static_cast<Node*>(m_pChildren->objectAtIndex(i))->m_nZOrder;
        };
        unsigned int to = at;
        while (to + 1 < count && to - at < kFewPlaces && zAt(to + 1) <= zOrder)
            ++to;
        if (to == at)
            while (to > 0 && at - to < kFewPlaces && zAt(to - 1) > zOrder)
                --to;
        const bool few = to > at ? to + 1 == count || zAt(to + 1) > zOrder : to == 0 || zAt(to - 1) <= zOrder;
        if (few) {
            for (unsigned int k = at; k < to; ++k)
                m_pChildren->exchangeObjectAtIndex(k, k + 1);
            for (unsigned int k = at; k > to; --k)
                m_pChildren->exchangeObjectAtIndex(k, k - 1);
            child->m_uSiblingHint = to;
            child->m_nZOrder = zOrder;
            child->m_uOrderOfArrival = s_globalOrderOfArrival++;
            forgetSubtreeAnswers(this);
            return;
        }
    }
    RefPtr<Node> hold(child);
    m_pChildren->removeObject(child);
    insertChild(child, zOrder);
}

void Node::removeChild(Node* child) {
    removeChild(child, true);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_pParent != this) return;
    RefPtr<Node> hold(child);
    detachChild(child, cleanup);
    m_pChildren->removeObject(child);
    m_bHasChildren = !m_pChildren->empty();
    forgetSubtreeAnswers(this);
}

void Node::detachChild(Node* child, bool cleanup) {
    // A child counts as running by its own flag, so one whose parent is already leaving still exits.
    if (child->m_bRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->m_pParent = nullptr;
}

void Node::removeChildByTag(int tag) {
    removeChildByTag(tag, true);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        log("Node::removeChildByTag: no child with tag %d", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_pParent) m_pParent->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    for (Node* child : Snapshot(getChildren())) {
        if (child->m_pParent != this) continue;
        detachChild(child, cleanup);
        m_pChildren->removeObject(child);
        m_bHasChildren = !m_pChildren->empty();
        forgetSubtreeAnswers(this);
    }
}

// ---- Notifications ----

bool Node::plainBelow() const {
    if (m_plain & kPlainBelowKnown) return m_plain & kPlainBelow;
    bool plain = true;
    if (m_bHasChildren)
        for (Object* o : *m_pChildren) {
            const auto* child = static_cast<const Node*>(o);
            if (!isPlainNode(child) || !child->plainBelow()) {
                plain = false;
                break;
            }
        }
    m_plain = static_cast<unsigned char>(m_plain | kPlainBelowKnown | (plain ? kPlainBelow : 0));
    return plain;
}

bool Node::nothingHeldBelow() const {
    if (m_plain & kHeldBelowKnown) return m_plain & kNothingHeldBelow;
    bool none = true;
    if (m_bHasChildren)
        for (Object* o : *m_pChildren) {
            const auto* child = static_cast<const Node*>(o);
            if (everHeld(child) || (child->m_bHasChildren && !child->nothingHeldBelow())) {
                none = false;
                break;
            }
        }
    m_plain = static_cast<unsigned char>(m_plain | kHeldBelowKnown | (none ? kNothingHeldBelow : 0));
    return none;
}

void Node::heldForTheFirstTime() {
    for (Node* p = m_pParent; p; p = p->m_pParent) {
        if ((p->m_plain & (kHeldBelowKnown | kNothingHeldBelow)) != (kHeldBelowKnown | kNothingHeldBelow))
            return;
        p->m_plain = static_cast<unsigned char>(p->m_plain & ~(kHeldBelowKnown | kNothingHeldBelow));
    }
}

// What Node::onEnter does, for each child and down, where every node below keeps it (nothing else
// runs, so the list cannot change on the way). Each node passed keeps whether anything below it was
// held, read on the way, for its clean-up.
bool Node::enterPlainBelow() {
    bool none = true;
    for (Object* o : *m_pChildren) {
        auto* child = static_cast<Node*>(o);
        if (child->m_pParent != this || child->m_bRunning) {
            none = none && !everHeld(child) && (!child->m_bHasChildren || child->nothingHeldBelow());
            continue;
        }
        child->m_bRunning = true;
        if (child->m_bHasChildren) {
            const bool below = child->enterPlainBelow();
            child->m_plain = static_cast<unsigned char>((child->m_plain & ~kNothingHeldBelow) |
                                                        kHeldBelowKnown | (below ? kNothingHeldBelow : 0));
            none = none && below;
        }
        child->resumeSchedulerAndActions();
        none = none && !everHeld(child);
    }
    return none;
}

// What Node::onExit does, likewise.
void Node::exitPlainBelow() {
    for (Object* o : *m_pChildren) {
        auto* child = static_cast<Node*>(o);
        if (child->m_pParent != this || !child->m_bRunning) continue;
        child->pauseSchedulerAndActions();
        child->m_bRunning = false;
        if (child->m_bHasChildren) child->exitPlainBelow();
    }
}

void Node::onEnter() {
    m_bRunning = true;
    // Most nodes are leaves: they take no snapshot.
    if (m_bHasChildren) {
        if (plainBelow()) {
            const bool none = enterPlainBelow();
            m_plain = static_cast<unsigned char>((m_plain & ~kNothingHeldBelow) | kHeldBelowKnown |
                                                 (none ? kNothingHeldBelow : 0));
        } else {
            for (Node* child : Snapshot(getChildren()))
                if (child->m_pParent == this && !child->m_bRunning) child->onEnter();
        }
    }
    resumeSchedulerAndActions();
}

// Below a node whose subtree keeps Node's notifications, the ends of transitions reach nothing.
void Node::onEnterTransitionDidFinish() {
    if (!m_bHasChildren || plainBelow()) return;
    for (Node* child : Snapshot(getChildren()))
        if (child->m_pParent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    if (!m_bHasChildren || plainBelow()) return;
    for (Node* child : Snapshot(getChildren()))
        if (child->m_pParent == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    m_bRunning = false;
    if (m_bHasChildren) {
        if (plainBelow())
            exitPlainBelow();
        else
            for (Node* child : Snapshot(getChildren()))
                if (child->m_pParent == this && child->m_bRunning) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    if (!m_bHasChildren) return;
    if (plainBelow()) {
        // Nothing below ever had a timer or an action: nothing to stop, and no code of its own to call.
        if (nothingHeldBelow()) return;
        if (PlainAccess::noActionsBelow(this)) {
            PlainAccess::cleanUpBelow(this);
            return;
        }
    }
    for (Node* child : Snapshot(getChildren()))
        if (child->m_pParent == this) child->cleanup();
}

void Node::declareDrawless(const std::type_info& kind) {
    std::vector<const std::type_info*>& kinds = drawlessKinds();
    if (std::find(kinds.begin(), kinds.end(), &kind) == kinds.end()) kinds.push_back(&kind);
    for (KindAnswer& kept : s_kindAnswers)
        kept = {};
}

void Node::visit() {
    if (!m_bVisible) return;
    // A plain node or sprite draws nothing of its own (neither overrides draw): unless a render texture
    // records the visit, visiting one whose subtree holds only such nodes does nothing, and most nodes
    // of a frame are such (a formation's soldiers in their batch, an army's bars and icons).
    auto visitsToNothing = [](const Node* child) {
        if (RenderTexture::isAnyBegun()) return false;
        // The kept answer read here, without a call: every child of every visited node passes here.
        const signed char kept = QuietAccess::flags(child);
        if (kept != -1 && (kept & kQuietKnown)) return (kept & kQuiet) != 0;
        return drawsNothingBelow(child);
    };
    RefPtr<Node> hold(this);
    // A render texture being drawn into records what is drawn.
    struct Recording {
        explicit Recording(Node* node) { RenderTexture::visitBegins(node); }
        ~Recording() { RenderTexture::visitEnds(); }
    } recording(this);
    unsigned int i = 0;
    // Counted on each round: a draw may change the tree. A child holds itself while it is visited (as
    // this node does above) and is not touched once its visit returns, so the loops take no reference.
    // A node without children (most of them) does not read its child list at all.
    if (m_bHasChildren)
        for (; i < m_pChildren->count(); ++i) {
            auto* child = static_cast<Node*>(m_pChildren->objectAtIndex(i));
            if (child->m_nZOrder >= 0) break;
            if (!visitsToNothing(child)) child->visit();
        }
    RenderTexture::nodeDraws(this);
    draw();
    if (m_bHasChildren)
        for (; i < m_pChildren->count(); ++i) {
            auto* child = static_cast<Node*>(m_pChildren->objectAtIndex(i));
            if (!visitsToNothing(child)) child->visit();
        }
}

// ---- Timers ----

void Node::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0.0f, kRepeatForever, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, kRepeatForever, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    m_pScheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_bRunning);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    m_pScheduler->unscheduleSelector(selector, this);
}

void Node::unscheduleAllSelectors() {
    // A node never scheduled (most of them) has nothing to look up; every clean-up asks.
    if (wasEverScheduled()) m_pScheduler->unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    m_pScheduler->scheduleUpdateForTarget(this, schedule_selector(Node::update), priority, !m_bRunning);
}

void Node::unscheduleUpdate() {
    m_pScheduler->unscheduleUpdateForTarget(this);
}

// Every enter and exit passes here: what never had a timer or an action is not looked up.
void Node::resumeSchedulerAndActions() {
    if (wasEverScheduled()) m_pScheduler->resumeTarget(this);
    if (hadActions()) m_pActionManager->resumeTarget(this);
}

void Node::pauseSchedulerAndActions() {
    if (wasEverScheduled()) m_pScheduler->pauseTarget(this);
    if (hadActions()) m_pActionManager->pauseTarget(this);
}

// ---- Actions ----

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: no action to run");
        return nullptr;
    }
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}

void Node::stopAllActions() {
    if (hadActions()) m_pActionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (action) m_pActionManager->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    m_pActionManager->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return m_pActionManager->getActionByTag(tag, const_cast<Node*>(this));
}

unsigned int Node::numberOfRunningActions() const {
    return m_pActionManager->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// ---- Transforms ----

AffineTransform Node::nodeToParentTransform() const {
    float x = m_obPosition.x, y = m_obPosition.y;
    if (m_bIgnoreAnchorPointForPosition) {
        x += m_obAnchorPointInPoints.x;
        y += m_obAnchorPointInPoints.y;
    }
    // Clockwise degrees: the x axis turns by the Y rotation, the y axis by the X rotation.
    float ry = radians(m_fRotationY), rx = radians(m_fRotationX);
    AffineTransform t;
    t.a = std::cos(ry) * m_fScaleX;
    t.b = -std::sin(ry) * m_fScaleX;
    t.c = std::sin(rx) * m_fScaleY;
    t.d = std::cos(rx) * m_fScaleY;
    // The anchor stays at the position: move it back out through the linear part.
    const Point& ap = m_obAnchorPointInPoints;
    t.tx = x - (t.a * ap.x + t.c * ap.y);
    t.ty = y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().invert();
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_pParent; p; p = p->m_pParent)
        t = t.concat(p->nodeToParentTransform());
    return t;
}

Camera* Node::getCamera() {
    if (!m_pCamera) m_pCamera = Camera::create();
    return m_pCamera.get();
}

AffineTransform Node::nodeToWorldDrawTransform() const {
    AffineTransform t = AffineTransform::identity();
    for (const Node* n = this; n; n = n->m_pParent) {
        if (n->m_pCamera && n->m_pCamera->isDirty()) {
            const Point& ap = n->m_obAnchorPointInPoints;
            const AffineTransform look = n->m_pCamera->getViewTransform();
            t = t.concat(AffineTransform{1, 0, 0, 1, -ap.x, -ap.y})
                    .concat(look)
                    .concat(AffineTransform{1, 0, 0, 1, ap.x, ap.y});
        }
        t = t.concat(n->nodeToParentTransform());
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().invert();
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - m_obAnchorPointInPoints;
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + m_obAnchorPointInPoints);
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    if (!touch) return Point();
    return convertToNodeSpace(touch->getLocation());
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    if (!touch) return Point();
    return convertToNodeSpaceAR(touch->getLocation());
}

} // namespace engine
