// Fixture for the global and player state: the core fixture with the file utilities reset to two search
// directories, the test's own folder first (tables a test writes there shadow the fixtures) and
// tests/data/state, which holds small tables and a language table under "1024_768/". EventLog records,
// in order of arrival, what the bus carries under the names it watches.
#pragma once

#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "support/CoreTest.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

class EventLog {
public:
    struct Entry {
        std::string name;
        engine::RefPtr<engine::Object> payload;
    };

    EventLog(std::initializer_list<const char*> names) {
        for (const char* name : names)
            m_watchers.push_back(engine::RefPtr<Watcher>::adopt(new Watcher(this, name)));
    }

    int count(const std::string& name) const {
        int n = 0;
        for (const Entry& e : m_entries)
            if (e.name == name) ++n;
        return n;
    }
    int total() const { return static_cast<int>(m_entries.size()); }
    const std::vector<Entry>& entries() const { return m_entries; }
    engine::Object* lastPayload(const std::string& name) const {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
            if (it->name == name) return it->payload.get();
        return nullptr;
    }
    // The engine integer of the last event of that name; INT_MIN when none or not an integer.
    int lastInt(const std::string& name) const {
        auto* i = dynamic_cast<engine::Integer*>(lastPayload(name));
        return i ? i->getValue() : INT_MIN;
    }
    // The text of the last event of that name ("" when none or not a text).
    std::string lastText(const std::string& name) const {
        auto* s = dynamic_cast<engine::String*>(lastPayload(name));
        return s ? s->getString() : std::string();
    }
    void clear() { m_entries.clear(); }

private:
    // One subscriber per name: the bus does not pass the name to the callback.
    class Watcher : public engine::Object {
    public:
        Watcher(EventLog* log, std::string name) : m_log(log), m_name(std::move(name)) {
            GameEventListener::shareGameEventListener()->addEventListener(
                this, callfuncO_selector(Watcher::onEvent), m_name.c_str(), nullptr);
        }
        ~Watcher() override {
            GameEventListener::shareGameEventListener()->removeEventListener(this, m_name.c_str());
        }
        void onEvent(engine::Object* payload) { m_log->m_entries.push_back({m_name, payload}); }

    private:
        EventLog* m_log;
        std::string m_name;
    };

    std::vector<engine::RefPtr<Watcher>> m_watchers;
    std::vector<Entry> m_entries;
};

class StateTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::resetShared();
        engine::FileUtils::sharedFileUtils()->setWritablePath(tempDir());
        engine::FileUtils::sharedFileUtils()->setSearchPaths(
            {tempDir(), std::string(VELMO_TEST_DATA) + "/state/"});
        // Last, for what the state data does not hold: the skin sheet that toasts need.
        engine::FileUtils::sharedFileUtils()->addSearchPath(std::string(VELMO_TEST_DATA) + "/package/",
                                                            false);
    }
    void TearDown() override {
        CoreTest::TearDown();
        engine::FileUtils::resetShared();
    }

    // Writes a table under the test's folder, shadowing the fixture of the same name; call it before
    // the first use of Global, which reads its tables once.
    void writeTable(const std::string& relative, const std::string& body) {
        writeTempFile("1024_768/" + relative, plist(body));
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        files->setSearchPaths(files->getSearchPaths());
    }
    // Hides a fixture table: an empty dictionary under the test's folder reads as no table.
    void hideTable(const std::string& relative) { writeTable(relative, "<dict/>"); }
    static std::string plist(const std::string& root) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + root + "</plist>\n";
    }
    // A reply {"body": body} as pushes carry it.
    static engine::Dictionary* reply(engine::Dictionary* body) {
        engine::Dictionary* r = engine::Dictionary::create();
        r->setObject(body, "body");
        return r;
    }
    // A dictionary of texts from key/value pairs.
    static engine::Dictionary* texts(std::initializer_list<std::pair<const char*, const char*>> pairs) {
        engine::Dictionary* d = engine::Dictionary::create();
        for (auto& [k, v] : pairs)
            d->setObject(engine::String::create(v), k);
        return d;
    }
};
