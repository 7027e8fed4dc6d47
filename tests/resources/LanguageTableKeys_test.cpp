// The sample language tables hold each key once per dictionary. The file is read as raw text, key by
// key, because the table's map keeps only one value of a repeated key and so cannot show the repeat.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Repeat {
    std::string key;
    int firstLine;
    int line;
};

// Every key that a dictionary of the property-list text holds twice, with the line of its first and
// of its repeated entry. A key is counted in the dictionary that directly holds it.
std::vector<Repeat> repeatedKeys(const std::string& text) {
    std::vector<Repeat> repeats;
    std::vector<std::map<std::string, int>> open; // the keys of each dictionary being read
    int line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t tag = text.find('<', at);
        if (tag == std::string::npos) break;
        for (std::size_t i = at; i < tag; ++i)
            if (text[i] == '\n') ++line;
        const std::size_t end = text.find('>', tag);
        if (end == std::string::npos) break;
        const std::string name = text.substr(tag + 1, end - tag - 1);
        for (std::size_t i = tag; i < end; ++i)
            if (text[i] == '\n') ++line;
        at = end + 1;
        if (name == "dict") {
            open.emplace_back();
        } else if (name == "/dict") {
            if (!open.empty()) open.pop_back();
        } else if (name == "key") {
            const std::size_t close = text.find("</key>", at);
            if (close == std::string::npos) break;
            const std::string key = text.substr(at, close - at);
            if (!open.empty()) {
                auto [it, fresh] = open.back().emplace(key, line);
                if (!fresh) repeats.push_back({key, it->second, line});
            }
            for (std::size_t i = at; i < close; ++i)
                if (text[i] == '\n') ++line;
            at = close + 6;
        }
    }
    return repeats;
}

TEST(LanguageTableKeysTest, TheScanFindsARepeatOnlyWithinOneDictionary) {
    struct Case {
        const char* text;
        std::vector<std::string> repeated;
    } cases[] = {
        {"<dict><key>a</key><string>1</string><key>b</key><string>2</string></dict>", {}},
        {"<dict><key>a</key><string>1</string>\n<key>a</key><string>2</string></dict>", {"a"}},
        // The same key in a nested dictionary and in its holder is no repeat.
        {"<dict><key>a</key><dict><key>a</key><string>1</string></dict></dict>", {}},
        // Two sibling dictionaries may use the same keys.
        {"<dict><key>x</key><dict><key>1</key><string>a</string></dict>"
         "<key>y</key><dict><key>1</key><string>b</string></dict></dict>",
         {}},
        // A repeat after a nested dictionary has closed is still one in the outer dictionary.
        {"<dict><key>k</key><dict><key>z</key><true/></dict><key>m</key><string>1</string>"
         "<key>k</key><string>2</string></dict>",
         {"k"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> found;
        for (const Repeat& r : repeatedKeys(c.text))
            found.push_back(r.key);
        EXPECT_EQ(found, c.repeated);
    }
    const std::vector<Repeat> lines =
        repeatedKeys("<dict>\n<key>a</key>\n<string>1</string>\n<key>a</key>\n</dict>");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].firstLine, 2);
    EXPECT_EQ(lines[0].line, 4);
}

TEST(LanguageTableKeysTest, EverySampleLanguageTableHoldsEachKeyOnce) {
    int tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VELMO_ASSETS)) {
        if (!entry.is_regular_file() || entry.path().filename() != "language.plist") continue;
        ++tables;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (const Repeat& r : repeatedKeys(text.str()))
            ADD_FAILURE() << entry.path().string() << ": \"" << r.key << "\" at line " << r.line
                          << " repeats line " << r.firstLine;
    }
    EXPECT_GE(tables, 1) << "no language table under " << VELMO_ASSETS;
}

} // namespace
