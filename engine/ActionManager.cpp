#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/WeakHandles.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

namespace {

struct Record {
    RefPtr<Action> action;
    // The action's rest as it handed it back after its last step (no clock: the next pass steps it).
    Action::Rest rest;
    // What the rest's clock reads: only the resting passes move it until the next step (the rest holds
    // only so long), so the pass adds to this copy and writes the sum through, and does not wait on a
    // read of the action (scattered over the heap, a cache miss at nearly every record of a frame).
    double clockAt = 0;
    uint64_t addedInPass = 0; // the pass it was added during (0: between passes)
    bool removed = false;     // removed during a pass; erased once the pass is over

    void takeRest(const Action::Rest& given) {
        rest = given;
        if (rest.clock) clockAt = *rest.clock;
    }
    // Takes a resting pass: only the clock moves, as the step would move it.
    bool rests(float dt) {
        if (!rest.clock || (rest.stamp && *rest.stamp != rest.stampAt)) return false;
        const double next = dt > 0 ? clockAt + dt : clockAt;
        if (next >= rest.until) return false;
        clockAt = next;
        *rest.clock = next;
        return true;
    }
};

// The running actions by address: an open-addressed table probed in line, a gap closed by shifting
// back what follows (no markers left), so that the add and the removal of every action a battle runs
// allocate nothing.
class ActionSet {
public:
    bool count(const Action* a) const {
        if (m_slots.empty()) return false;
        for (std::size_t i = home(a);; i = (i + 1) & mask()) {
            if (m_slots[i] == a) return true;
            if (!m_slots[i]) return false;
        }
    }
    void insert(const Action* a) {
        if ((m_size + 1) * 2 > m_slots.size()) grow();
        std::size_t i = home(a);
        for (; m_slots[i]; i = (i + 1) & mask())
            if (m_slots[i] == a) return;
        m_slots[i] = a;
        ++m_size;
    }
    void erase(const Action* a) {
        if (m_slots.empty()) return;
        std::size_t i = home(a);
        for (; m_slots[i] != a; i = (i + 1) & mask())
            if (!m_slots[i]) return;
        --m_size;
        // Each later slot of the run moves into the gap when its home does not lie between the gap
        // and it (cyclically): it would not be found past the gap otherwise.
        for (std::size_t j = (i + 1) & mask(); m_slots[j]; j = (j + 1) & mask()) {
            const std::size_t h = home(m_slots[j]);
            if (((j - h) & mask()) >= ((j - i) & mask())) {
                m_slots[i] = m_slots[j];
                i = j;
            }
        }
        m_slots[i] = nullptr;
    }

private:
    std::size_t mask() const { return m_slots.size() - 1; }
    std::size_t home(const Action* a) const {
        // Fibonacci hashing of the address (objects lie at least 16 bytes apart).
        const auto v = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(a));
        return static_cast<std::size_t>((v * 0x9E3779B97F4A7C15ull) >> 32) & mask();
    }
    void grow() {
        std::vector<const Action*> old(m_slots.empty() ? 64 : m_slots.size() * 2, nullptr);
        old.swap(m_slots);
        m_size = 0;
        for (const Action* a : old)
            if (a) insert(a);
    }
    std::vector<const Action*> m_slots; // a power of two in size, or none
    std::size_t m_size = 0;
};

struct Entry {
    WeakPtr<Node> target;
    Node* raw = nullptr;                    // identity only; may be dead (then target reads null)
    const detail::WeakCell* cell = nullptr; // the target's, held by target: read once a pass
    bool paused = false;
    std::vector<Record> actions;
    std::size_t removedCount = 0; // records marked removed and not erased yet

    bool alive() const { return cell->object != nullptr; }
    std::size_t live() const {
        return std::count_if(actions.begin(), actions.end(), [](const Record& r) { return !r.removed; });
    }
};

} // namespace

struct ActionManager::Impl {
    // Targets in the order they first got an action; stepped in that order.
    std::vector<std::unique_ptr<Entry>> entries;
    // Each target's entry by its address: the newest entry made for that address (an older one may
    // still be listed for a gone node that had the same address).
    std::unordered_map<const Node*, Entry*> byTarget;
    ActionSet running;
    bool inPass = false;
    // The entries that hold records marked removed, each listed once (its removedCount went above 0).
    std::vector<Entry*> dirty;
    uint64_t pass = 0;

    Entry* find(const Node* target) const {
        // An object no action manager ever took is found at once to have nothing here.
        if (!target || !target->hadActions()) return nullptr;
        auto it = byTarget.find(target);
        return it != byTarget.end() && it->second->alive() ? it->second : nullptr;
    }

    // Before an entry is destroyed: it no longer stands for its address.
    void unindex(const Entry& e) {
        auto it = byTarget.find(e.raw);
        if (it != byTarget.end() && it->second == &e) byTarget.erase(it);
    }

    // Takes the record out of service: stops the action while its target lives. Outside a pass the
    // caller erases the record; inside one it is only marked and erased after the pass.
    void retire(Entry& e, Record& r) {
        if (r.removed) return;
        r.removed = true;
        if (e.removedCount++ == 0) dirty.push_back(&e);
        running.erase(r.action.get());
        RefPtr<Action> hold = r.action;
        if (e.alive()) hold->stop();
    }

    // Action targets destroyed on this thread when the entries were last all seen alive. Every target
    // has a weak handle (its entry's), and only a target's going can leave an entry dead: while the
    // count stays, no entry needs looking at. Effects and numbers come and go all through a battle,
    // most of them with their actions removed first, so the walk is rare.
    uint64_t clearedWhenAllAlive = 0;

    bool anyDead() {
        const uint64_t cleared = actionTargetsCleared();
        if (cleared == clearedWhenAllAlive) return false;
        // Most targets go right after their last action was removed (an effect or a number removing
        // itself): while the count moved by just as many as the entries listed with every record
        // removed have gone targets, no other entry's target went, and those are dropped as emptied.
        if (onlyRetiredWent(cleared - clearedWhenAllAlive)) {
            clearedWhenAllAlive = cleared;
            return false;
        }
        for (const auto& e : entries)
            if (!e->alive()) return true;
        clearedWhenAllAlive = cleared;
        return false;
    }

    // Whether the gone targets counted since all were seen alive (went) are all targets of entries
    // listed with removed records, every record of each removed. Each gone object counts once, and
    // an entry stands for one object: a match leaves no room for any other entry's target.
    bool onlyRetiredWent(uint64_t went) const {
        uint64_t found = 0;
        for (const Entry* e : dirty) {
            if (e->alive()) continue;
            if (e->removedCount != e->actions.size()) return false;
            if (++found > went) return false;
        }
        return found == went;
    }

    static bool eraseRemoved(Entry& e) {
        e.actions.erase(
            std::remove_if(e.actions.begin(), e.actions.end(), [](const Record& r) { return r.removed; }),
            e.actions.end());
        e.removedCount = 0;
        return e.actions.empty();
    }

    // Erases the removed records and drops the entries of gone targets and the emptied ones. Nothing
    // to do, nearly every frame, unless a record was retired or a target went; with no target gone,
    // only the entries that retired a record are visited.
    void compact() {
        const bool dead = anyDead();
        if (dirty.empty() && !dead) return;
        bool emptied = false;
        if (!dead) {
            // By index: a record's release may call back in and list another entry.
            for (std::size_t i = 0; i < dirty.size(); ++i)
                if (dirty[i]->removedCount > 0 && eraseRemoved(*dirty[i])) emptied = true;
            dirty.clear();
        } else {
            dirty.clear();
            emptied = compactAll();
        }
        if (!emptied) return;
        // Moved out before destruction: releasing an action may destroy objects that call back in.
        // The list's storage is kept for the next compaction (one that runs meanwhile takes its own).
        std::vector<std::unique_ptr<Entry>> empty;
        empty.swap(emptiedSpare);
        for (auto& e : entries)
            if (e->actions.empty()) {
                unindex(*e);
                empty.push_back(std::move(e));
            }
        entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
        for (auto& e : empty)
            recycle(std::move(e));
        empty.clear();
        if (empty.capacity() > emptiedSpare.capacity()) emptiedSpare.swap(empty);
    }
    std::vector<std::unique_ptr<Entry>> emptiedSpare;

    // Entries dropped with no records left, kept with their storage for new targets (a battle's
    // effects each take a target for a moment).
    static constexpr std::size_t kSpareEntries = 64;
    std::vector<std::unique_ptr<Entry>> spareEntries;

    void recycle(std::unique_ptr<Entry> e) {
        e->actions.clear();
        e->target.reset();
        e->raw = nullptr;
        e->cell = nullptr;
        e->paused = false;
        e->removedCount = 0;
        if (spareEntries.size() < kSpareEntries) spareEntries.push_back(std::move(e));
    }

    std::unique_ptr<Entry> newEntry() {
        if (spareEntries.empty()) {
            auto fresh = std::make_unique<Entry>();
            fresh->actions.reserve(2); // most targets run one or two actions at a time
            return fresh;
        }
        std::unique_ptr<Entry> e = std::move(spareEntries.back());
        spareEntries.pop_back();
        return e;
    }

    // Every entry's part of compact; true when one was emptied.
    bool compactAll() {
        bool emptied = false;
        for (auto& e : entries) {
            if (!e->alive()) {
                // The node is gone: its actions are dropped without being stopped.
                for (Record& r : e->actions)
                    if (!r.removed) running.erase(r.action.get());
                e->actions.clear();
                e->removedCount = 0;
                emptied = true;
                continue;
            }
            if (e->removedCount > 0 && eraseRemoved(*e)) emptied = true;
        }
        return emptied;
    }

    // After a removal between passes: only that entry holds removed records (a pass compacts at its
    // end, and every removal between passes compacts at once), so unless a target went, the whole
    // compaction comes down to this entry's.
    void compactAfterRemovalFrom(Entry& e) {
        if (anyDead()) {
            compact();
            return;
        }
        // A stop's call-backs may have compacted (and dropped) the entry meanwhile.
        auto at = std::find_if(entries.begin(), entries.end(),
                               [&e](const std::unique_ptr<Entry>& p) { return p.get() == &e; });
        if (at == entries.end()) return;
        dirty.erase(std::remove(dirty.begin(), dirty.end(), &e), dirty.end());
        if (!eraseRemoved(e)) return;
        // Moved out before destruction, as in compact.
        unindex(e);
        std::unique_ptr<Entry> emptied = std::move(*at);
        entries.erase(at);
        recycle(std::move(emptied));
    }

    template <typename Pick> void removeWhere(Entry& e, const Pick& pick, bool firstOnly) {
        bool removed = false;
        for (Record& r : e.actions) {
            if (r.removed || !pick(r)) continue;
            retire(e, r);
            removed = true;
            if (firstOnly) break;
        }
        if (inPass) return;
        if (removed)
            compactAfterRemovalFrom(e);
        else
            compact();
    }
};

ActionManager::ActionManager() : m_impl(new Impl()) {}

ActionManager::~ActionManager() {
    std::vector<std::unique_ptr<Entry>> entries;
    entries.swap(m_impl->entries);
    m_impl->byTarget.clear();
    entries.clear();
    delete m_impl;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: addAction without %s", action ? "a target" : "an action");
        return;
    }
    if (m_impl->running.count(action)) {
        log("ActionManager: the action is already running; one instance runs on one node at a time");
        return;
    }
    RefPtr<Action> hold(action);
    Entry* e = m_impl->find(target);
    if (!e) {
        std::unique_ptr<Entry> fresh = m_impl->newEntry();
        fresh->target = WeakPtr<Node>(target);
        fresh->raw = target;
        fresh->cell = target->weakCell().get();
        fresh->paused = paused;
        if (!target->hadActions()) {
            target->noteHeldBy(kHeldByActions);
            target->heldForTheFirstTime();
        }
        e = fresh.get();
        m_impl->byTarget[target] = e;
        m_impl->entries.push_back(std::move(fresh));
    }
    Record r;
    r.action = action;
    r.addedInPass = m_impl->inPass ? m_impl->pass : 0;
    e->actions.push_back(std::move(r));
    m_impl->running.insert(action);
    // The start state is taken now, at run.
    action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
    for (std::size_t i = 0; i < m_impl->entries.size(); ++i) {
        Entry& e = *m_impl->entries[i];
        for (Record& r : e.actions)
            m_impl->retire(e, r);
    }
    if (!m_impl->inPass) m_impl->compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = m_impl->find(target);
    if (!e) return;
    m_impl->removeWhere(
        *e, [](const Record&) { return true; }, false);
}

void ActionManager::removeAction(Action* action) {
    if (!action || !m_impl->running.count(action)) return;
    for (const auto& e : m_impl->entries) {
        for (Record& r : e->actions) {
            if (r.removed || r.action.get() != action) continue;
            m_impl->retire(*e, r);
            if (!m_impl->inPass) m_impl->compactAfterRemovalFrom(*e);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = m_impl->find(target);
    if (!e) return;
    m_impl->removeWhere(
        *e, [tag](const Record& r) { return r.action->getTag() == tag; }, true);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Entry* e = m_impl->find(target);
    if (!e) return nullptr;
    for (const Record& r : e->actions)
        if (!r.removed && r.action->getTag() == tag) return r.action.get();
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Entry* e = m_impl->find(target);
    return e ? static_cast<unsigned int>(e->live()) : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = m_impl->find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = m_impl->find(target)) e->paused = false;
}

std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    for (const auto& e : m_impl->entries) {
        if (e->paused || !e->alive() || e->live() == 0) continue;
        e->paused = true;
        paused.push_back(e->raw);
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* t : targets)
        resumeTarget(t);
}

void ActionManager::update(float dt) {
    if (m_impl->inPass) {
        ENGINE_ASSERT(false, "ActionManager::update during its own pass");
        return;
    }
    m_impl->inPass = true;
    const uint64_t pass = ++m_impl->pass;
    // Entries added during the pass are appended; their actions all carry this pass and wait. Only a
    // step calls out, so the lists are read again only after one.
    std::vector<std::unique_ptr<Entry>>& entries = m_impl->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry* e = entries[i].get();
        if (e->paused) continue;
        // Every target was seen alive at the end of the last pass while no target went since: its cell
        // need not be read (a read that misses the cache at nearly every entry of a busy frame).
        if (actionTargetsCleared() != m_impl->clearedWhenAllAlive && !e->cell->object) continue;
        // Strongly held from its first action's step on: an action may remove its own node. A resting
        // pass calls nothing.
        RefPtr<Node> hold;
        Record* records = e->actions.data();
        std::size_t count = e->actions.size();
        for (std::size_t j = 0; j < count; ++j) {
            Record& record = records[j];
            if (record.removed || record.addedInPass == pass || record.rests(dt)) continue;
            // Its record holds it for the whole pass (a removal during a pass only marks the record).
            Action* action = record.action.get();
            if (!hold) hold = e->raw;
            action->step(dt);
            // The records may have grown meanwhile; index j still names this action.
            records = e->actions.data();
            count = e->actions.size();
            Record& r = records[j];
            if (!r.removed) {
                if (action->isDone())
                    m_impl->retire(*e, r);
                else
                    r.takeRest(action->mayRest() ? action->rest() : Action::Rest());
            }
            if (e->paused) break;
        }
    }
    m_impl->inPass = false;
    m_impl->compact();
}

} // namespace engine
