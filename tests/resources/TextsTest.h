// Fixture for the text getters and the computed paths: the core fixture (engine reset, no live
// singleton) with the file utilities searching only the test's own folder, where each test writes the
// language table and the few table rows it needs under "1024_768/".
#pragma once

#include "engine/Array.h"
#include "engine/FileUtils.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"
#include "support/CoreTest.h"

#include <initializer_list>
#include <string>
#include <utility>

class TextsTest : public CoreTest {
protected:
    using Entries = std::initializer_list<std::pair<std::string, std::string>>;

    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::resetShared();
        engine::FileUtils::sharedFileUtils()->setSearchPaths({tempDir()});
    }
    void TearDown() override {
        CoreTest::TearDown();
        engine::FileUtils::resetShared();
    }

    // The small test package (its skin sheets, which toasts need) behind the test's own folder, so the
    // language table a test writes still wins.
    void useTestSheets() {
        engine::FileUtils::sharedFileUtils()->setSearchPaths(
            {tempDir(), std::string(VELMO_TEST_DATA) + "/package/"});
    }
    // Writes "1024_768/" + relative under the test's folder.
    void writeResource(const std::string& relative, const std::string& content) {
        writeTempFile("1024_768/" + relative, content);
        // Resolved names are cached: setting the same paths again drops the cache.
        engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
        files->setSearchPaths(files->getSearchPaths());
    }
    // The language table from sections built with section(); the manager reads it when first used.
    void writeLanguage(const std::string& sections) {
        writeResource("language/language.plist", plist(sections));
    }
    LanguageManager* lang() { return ::texts(); }

    static std::string escaped(const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else if (c == '&')
                out += "&amp;";
            else
                out += c;
        }
        return out;
    }
    static std::string plist(const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
               "</dict></plist>\n";
    }
    // "<key>name</key><dict>...</dict>" with string entries.
    static std::string section(const std::string& name, Entries entries) {
        std::string body;
        for (const auto& [key, text] : entries)
            body += "<key>" + escaped(key) + "</key><string>" + escaped(text) + "</string>";
        return dict(name, body);
    }
    // "<key>name</key><dict>body</dict>".
    static std::string dict(const std::string& name, const std::string& body) {
        return "<key>" + escaped(name) + "</key><dict>" + body + "</dict>";
    }

    static engine::Array* texts(std::initializer_list<std::string> values) {
        engine::Array* list = engine::Array::create();
        for (const std::string& v : values)
            list->addObject(engine::String::create(v));
        return list;
    }

    // One row of the general table: type, portrait id, model id, quality, profession, sex, working position.
    struct GeneralRow {
        int type;
        int head;
        std::string model;
        int quality;
        int job;
        int sex;
        int position;
    };
    void writeGenerals(std::initializer_list<GeneralRow> rows) {
        std::string body;
        for (const GeneralRow& r : rows) {
            body += dict(std::to_string(r.type), field("GeneralType", r.type) + field("IconId", r.head) +
                                                     text("ModelId", r.model) + field("Quality", r.quality) +
                                                     field("Job", r.job) + field("Sex", r.sex) +
                                                     field("Position", r.position));
        }
        writeResource("config/city/tb_cfg_general.plist", plist(body));
    }
    static std::string field(const std::string& key, int value) {
        return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
    }
    static std::string text(const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><string>" + escaped(value) + "</string>";
    }
};
