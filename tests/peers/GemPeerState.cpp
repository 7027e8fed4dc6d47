/*
 * Answers the gem requests 16012 to 16017 out of two in-memory lists, gems and generals. answer()
 * takes the mutex, picks the operation by optId and wraps its text into a reply; merge(), wear()
 * and the sale change the lists, the rest just read them. A gem is in the bag when its general is
 * 0 and worn otherwise, so moving a gem means changing that one number. The private helpers take
 * no lock themselves and rely on answer() holding it.
 */
#include "peers/GemPeerState.h"

#include <algorithm>

namespace {
std::string num(long long v) {
    return std::to_string(v);
}

// Tells whether a material's grade is enough for a main gem: 1 for main grades 2 and 3, 2 for 4 to
// 6, and 3 from 7 up. A main gem of grade 5 thus accepts a grade 2 material but not a grade 1.
// Main grades below 2 match no band and give false.
bool bandMeets(int mainGrade, int materialGrade) {
    if (mainGrade >= 2 && mainGrade <= 3) return materialGrade >= 1;
    if (mainGrade >= 4 && mainGrade <= 6) return materialGrade >= 2;
    return mainGrade >= 7 && materialGrade >= 3;
}

// Builds the price object for grades 1 to 10, rising linearly with the grade. With kind 8 and unit
// 100, grade 3 becomes "3":["8","300"].
std::string costTable(int kind, int unit) {
    std::string out = "{";
    for (int grade = 1; grade <= 10; ++grade) {
        if (grade > 1) out += ",";
        out += "\"" + num(grade) + "\":[\"" + num(kind) + "\",\"" + num(unit * grade) + "\"]";
    }
    return out + "}";
}
} // namespace

// GemQuality repeats the grade, as Gem has no field of its own for it.
std::string GemPeerState::gemJson(const Gem& g) {
    std::string out =
        "{\"GemId\":" + num(g.id) + ",\"GemType\":" + num(g.type) + ",\"GemGrade\":" + num(g.grade) +
        ",\"GemSort\":" + num(g.sort) + ",\"ProNum\":" + num(g.stars) + ",\"AdvanceNum\":" + num(g.advance) +
        ",\"RefineGrade\":" + num(g.refine) + ",\"GeneralId\":" + num(g.general) +
        ",\"AddForce\":" + num(g.force) + ",\"AddWit\":" + num(g.wit) + ",\"AddLeader\":" + num(g.leader) +
        ",\"AddSpeed\":" + num(g.speed) + ",\"GemQuality\":" + num(g.grade);
    // Properties are numbered from 1, so props[0] becomes ProId1. At most nine are written, and
    // absent ones get no key.
    for (std::size_t i = 0; i < g.props.size() && i < 9; ++i)
        out += ",\"ProId" + num(static_cast<long long>(i + 1)) + "\":" + num(g.props[i]);
    return out + "}";
}

// Replaces the whole list but leaves m_nextId alone. Merged gems get ids from 9001 up, so ids
// passed in here should stay clear of that range to remain unique.
void GemPeerState::setGems(std::vector<Gem> gems) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_gems = std::move(gems);
}

void GemPeerState::setGenerals(std::vector<General> generals) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_generals = std::move(generals);
}

std::vector<GemPeerState::Gem> GemPeerState::gems() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_gems;
}

// Returns a copy, so the caller can keep it after the lock is released and the list changes.
std::optional<GemPeerState::Gem> GemPeerState::gem(int id) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Gem& g : m_gems)
        if (g.id == id) return g;
    return std::nullopt;
}

// The pointer goes straight into m_gems: it needs the lock held, and any erase or push_back may
// leave it pointing at another gem or at nothing.
GemPeerState::Gem* GemPeerState::find(int id) {
    for (Gem& g : m_gems)
        if (g.id == id) return &g;
    return nullptr;
}

std::string GemPeerState::slotsBody() const {
    std::string info = "[";
    for (std::size_t i = 0; i < m_generals.size(); ++i) {
        const General& general = m_generals[i];
        if (i > 0) info += ",";
        std::string worn = "{}";
        // The loop runs to the end, so if setGems() gave one general several gems, the last one is
        // shown.
        for (const Gem& g : m_gems)
            if (g.general == general.id) worn = gemJson(g);
        info += "{\"GeneralType\":" + num(general.type) + ",\"GeneralLevel\":" + num(general.level) +
                ",\"GeneralId\":" + num(general.id) + ",\"Gem\":" + worn + "}";
    }
    info += "]";
    return "{\"RefinedCost\":" + costTable(8, 100) + ",\"SaleCost\":" + costTable(3, 50) +
           ",\"GemInfo\":" + info + "}";
}

// Handles three operations, tried in order: refining, merging a whole grade, merging one pair. The
// flag starts at 2 and becomes 1 on success, so an early return is a refusal, and each one comes
// before the first change to the lists.
std::string GemPeerState::merge(const WirePeer::Message& m, int* flag) {
    const int id1 = static_cast<int>(m.paraNumber("GemId1"));
    const int id2 = static_cast<int>(m.paraNumber("GemId2"));
    const int grade = static_cast<int>(m.paraNumber("MerageGrade"));
    *flag = 2;
    if (m.paraNumber("IsRefine") == 1) {
        Gem* main = find(id1);
        Gem* material = find(id2);
        if (!main || !material || main == material || material->general != 0 || main->grade < 2 ||
            !bandMeets(main->grade, material->grade))
            return "{\"-16013001\":\"These gems cannot be refined\"}";
        // Two properties are of one kind when they agree after dropping the last two digits: 305
        // and 312 both give 3, so the main gem's 305 becomes 312. Only the first match in the
        // material counts, and properties without a match stay as they are.
        for (int& a : main->props)
            for (int b : material->props)
                if (a / 100 == b / 100) {
                    a = std::max(a, b);
                    break;
                }
        ++main->refine;
        // The text is made before the erase, because removing a material that stands earlier in
        // the list shifts the gems and main would then point at the next one.
        const std::string out = "{\"newGem\":" + gemJson(*main) + "}";
        // The search cannot fail, since find(id2) succeeded above under the same lock.
        m_gems.erase(std::find_if(m_gems.begin(), m_gems.end(), [&](const Gem& g) { return g.id == id2; }));
        *flag = 1;
        return out;
    }
    if (grade > 0) {
        int merges = 0;
        // Each merge shortens the list, so the scan starts again from the front until it finds no
        // pair. With grade 3 and five bag gems of grade 2 and one type, two merges happen and one
        // gem is left over; the new grade 3 gems no longer match grade - 1.
        for (bool found = true; found;) {
            found = false;
            for (std::size_t i = 0; i < m_gems.size() && !found; ++i) {
                for (std::size_t j = i + 1; j < m_gems.size() && !found; ++j) {
                    Gem& a = m_gems[i];
                    const Gem& b = m_gems[j];
                    if (a.general || b.general || a.grade != grade - 1 || b.grade != a.grade ||
                        a.type != b.type)
                        continue;
                    ++a.type;
                    ++a.grade;
                    a.id = ++m_nextId;
                    // Since j is greater than i, the erase leaves the merged gem at index i in
                    // place.
                    m_gems.erase(m_gems.begin() + static_cast<long>(j));
                    ++merges;
                    found = true;
                }
            }
        }
        *flag = 1;
        return "{\"AffectNum\":" + num(merges) + "}";
    }
    Gem* a = find(id1);
    Gem* b = find(id2);
    if (!a || !b || a == b || a->general || b->general || a->type != b->type || a->sort != b->sort ||
        a->grade != b->grade || a->grade > 9)
        return "{\"-16013002\":\"These gems cannot be merged\"}";
    // A copy is needed here, as the erase below invalidates both pointers.
    Gem merged = *a;
    merged.id = ++m_nextId;
    ++merged.type;
    ++merged.grade;
    m_gems.erase(std::remove_if(m_gems.begin(), m_gems.end(),
                                [&](const Gem& g) { return g.id == id1 || g.id == id2; }),
                 m_gems.end());
    m_gems.push_back(merged);
    *flag = 1;
    return "{\"newGem\":" + gemJson(merged) + "}";
}

// Puts a gem on a general, or takes the worn one off when GemId is 0. As in merge(), the flag
// stays 2 until the change is made.
std::string GemPeerState::wear(const WirePeer::Message& m, int* flag) {
    const int generalId = static_cast<int>(m.paraNumber("GeneralId"));
    const int gemId = static_cast<int>(m.paraNumber("GemId"));
    *flag = 2;
    auto general = std::find_if(m_generals.begin(), m_generals.end(),
                                [&](const General& g) { return g.id == generalId; });
    if (general == m_generals.end()) return "{\"-16014001\":\"No such general\"}";
    if (gemId == 0) {
        Gem* worn = nullptr;
        for (Gem& g : m_gems)
            if (g.general == generalId) worn = &g;
        if (!worn) return "{\"-16014002\":\"The general wears no gem\"}";
        worn->general = 0;
        *flag = 1;
        return "{}";
    }
    Gem* gem = find(gemId);
    if (!gem || gem->general != 0) return "{\"-16014003\":\"No such gem in the bag\"}";
    if (gem->advance > general->advance) return "{\"-16014004\":\"The general has not advanced enough\"}";
    // The old gem goes back to the bag only after every check has passed, so a refusal leaves it
    // worn. This also keeps a general to one gem.
    for (Gem& g : m_gems)
        if (g.general == generalId) g.general = 0;
    gem->general = generalId;
    *flag = 1;
    return "{}";
}

std::optional<std::vector<std::string>> GemPeerState::answer(const WirePeer::Message& m,
                                                             const std::string& extra) {
    // On success the text goes into the data argument of the reply, otherwise into the error
    // argument; the other one gets an empty object.
    auto reply = [&](int flag, const std::string& text) {
        const bool ok = flag == 1;
        return std::vector<std::string>{
            WirePeer::replyJson(m, flag, ok ? text : "{}", ok ? "{}" : text, extra)};
    };
    // Held for the whole request, so the test thread never sees a half-made merge. The mutex is
    // not recursive, so nothing called from here may use gems(), gem() or the setters.
    std::lock_guard<std::mutex> lock(m_mutex);
    int flag = 1;
    switch (m.optId) {
    case 16012:
        if (m.para("EId")) return std::nullopt;
        return reply(1, slotsBody());
    case 16013: {
        // merge() runs in its own statement because the order of argument evaluation is
        // unspecified: inside the reply() call, flag could be copied before merge() sets it.
        const std::string text = merge(m, &flag);
        return reply(flag, text);
    }
    case 16014: {
        const std::string text = wear(m, &flag);
        return reply(flag, text);
    }
    case 16015: {
        std::string bag = "[";
        for (const Gem& g : m_gems) {
            if (g.general != 0) continue;
            // A size above 1 means that something follows the opening bracket, so skipped worn
            // gems leave no stray comma.
            if (bag.size() > 1) bag += ",";
            bag += gemJson(g);
        }
        return reply(1, "{\"GemBag\":" + bag + "]}");
    }
    case 16016: {
        const int id = static_cast<int>(m.paraNumber("GemId"));
        auto it = std::find_if(m_gems.begin(), m_gems.end(), [&](const Gem& g) { return g.id == id; });
        if (it == m_gems.end() || it->general != 0)
            return reply(2, "{\"-16016001\":\"No such gem in the bag\"}");
        m_gems.erase(it);
        return reply(1, "{}");
    }
    case 16017: {
        // The main gem may be worn or in the bag; only the materials listed must be in the bag.
        const Gem* main = find(static_cast<int>(m.paraNumber("GemId")));
        if (!main) return reply(2, "{\"-16017001\":\"No such gem\"}");
        std::string list = "{";
        for (const Gem& g : m_gems) {
            if (g.id == main->id || g.general != 0 || !bandMeets(main->grade, g.grade)) continue;
            if (list.size() > 1) list += ",";
            list += "\"" + num(g.id) + "\":" + gemJson(g);
        }
        return reply(1, "{\"GemList\":" + list + "}}");
    }
    default:
        return std::nullopt;
    }
}
