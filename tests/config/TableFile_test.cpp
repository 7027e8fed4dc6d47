/*
 * Follows a table file from its bytes on disk to typed rows: the content is read, a body marked
 * ENC is unscrambled with the current table key, and the property list becomes a dictionary whose
 * rows TableRow reads. Tests put their input in place with writeFile, then either call TableFile
 * directly or ask a singleton config model built on the same file. The table key is shared state,
 * so encoding and reading have to run under one key for the rows to come back. A missing file
 * gives null, while a damaged one gives an empty table, and the tests keep those two results
 * apart.
 */
#include "config/BuildCfgListModel.h"
#include "config/BuildingCfgModel.h"
#include "config/ChatCfg.h"
#include "config/ConfigTest.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "core/base/StringUtils.h"
#include "engine/PropertyList.h"
#include "login/GameController.h"
#include "ui/base/ResourcePath.h"

namespace {
// The path carries the resource folder in front, as TableFile::read takes it; readRelativeHeld
// takes the part from "config/" on.
const char* kChat = "1024_768/config/city/tb_cfg_chat.plist";

// Scrambles under the table key set at the moment of the call, so setTableKey has to come first.
// The result is built from a byte range, not a C string, so zero bytes in the scrambled body are
// kept.
std::string encoded(const std::string& plain) {
    std::vector<unsigned char> bytes(plain.begin(), plain.end());
    std::vector<unsigned char> file = TableFile::encodeContent(bytes);
    return std::string(file.begin(), file.end());
}
} // namespace

class TableFileTest : public ConfigTest {};

TEST_F(TableFileTest, ScrambledFileLoadsTheSameRowsAsThePlainOne) {
    ASSERT_TRUE(ScrambleKeys::setTableKey("qwertyui"));
    // This read has to come before the writeFile below, which replaces the file at the same path.
    engine::Dictionary* plain = TableFile::read(kChat);
    ASSERT_NE(plain, nullptr);
    writeFile(kChat, encoded(fixture("1024_768/config/city/tb_cfg_chat.plist")));
    engine::Dictionary* scrambled = TableFile::read(kChat);
    ASSERT_NE(scrambled, nullptr);
    EXPECT_EQ(scrambled->count(), plain->count());
    // The 2 is the row's key "2", not its position in the table.
    EXPECT_EQ(TableRow(TableRow::child(scrambled, 2)).integer("World"), 50);
    // And the table built on it answers as on the plain file.
    EXPECT_EQ(Singleton<ChatCfg>::instance()->getTimeByType(1, 1), 5);
}

TEST_F(TableFileTest, ScrambledFileUnderAnotherKeyGivesNoRowsAndNoCrash) {
    ASSERT_TRUE(ScrambleKeys::setTableKey("qwertyui"));
    writeFile(kChat, encoded(fixture("1024_768/config/city/tb_cfg_chat.plist")));
    // The file on disk stays scrambled under the first key; changing the key afterwards makes the
    // decode yield bytes that are no property list.
    ASSERT_TRUE(ScrambleKeys::setTableKey("zxcvbnmA"));
    engine::LogCapture log;
    engine::Dictionary* dict = TableFile::read(kChat);
    // The file exists, so the result is an empty table and not null; callers can look up rows in
    // it without a special case.
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->count(), 0u);
}

TEST_F(TableFileTest, MarkerOutsideTheConfigFolderIsParsedAsRead) {
    const std::string body = "ENC" + plist("<key>a</key><string>1</string>");
    std::vector<unsigned char> bytes(body.begin(), body.end());
    // The marker counts only under the config folder. Here the path has none, so the bytes come
    // back unchanged, the leading "ENC" included.
    EXPECT_EQ(TableFile::decodeContent("/x/1024_768/language/language.plist", bytes), bytes);
    std::vector<unsigned char> plain{'<', 'd', 'i', 'c', 't', '/', '>'};
    // The reverse case: the path lies in the config folder but the content has no marker, so it
    // passes through untouched.
    EXPECT_EQ(TableFile::decodeContent("/x/config/city/a.plist", plain), plain);
}

TEST_F(TableFileTest, DecodeUndoesTheScrambleOfTheTableKey) {
    ASSERT_TRUE(ScrambleKeys::setTableKey("abcdefgh"));
    const std::string text = plist("<key>k</key><string>v</string>");
    std::vector<unsigned char> file = TableFile::encodeContent({text.begin(), text.end()});
    // An encoded file is the three marker bytes in the clear followed by the scrambled body, which
    // is why the next comparison starts at offset 3.
    ASSERT_EQ(std::string(file.begin(), file.begin() + 3), "ENC");
    EXPECT_NE(std::string(file.begin() + 3, file.end()), text);
    // The decode works on the bytes passed in; the path only decides whether the marker applies,
    // so no file of that name is needed.
    std::vector<unsigned char> back = TableFile::decodeContent("/a/config/b.plist", file);
    EXPECT_EQ(std::string(back.begin(), back.end()), text);
}

TEST_F(TableFileTest, MarkedFileTooShortForTheScrambleReadsEmptyAndIsLogged) {
    // Zero, two and three bytes after the marker: all are too few for the scramble, so
    // decodeContent returns nothing instead of a partial body.
    for (const std::string& body : {std::string("ENC"), std::string("ENCab"), std::string("ENCabc")}) {
        EXPECT_TRUE(TableFile::decodeContent("/a/config/b.plist", {body.begin(), body.end()}).empty())
            << body;
        writeFile(kChat, body);
        // A capture is opened for each body, so every one of the three reads has to log the file
        // name itself.
        engine::LogCapture log;
        engine::Dictionary* dict = TableFile::read(kChat);
        ASSERT_NE(dict, nullptr);
        EXPECT_EQ(dict->count(), 0u);
        EXPECT_TRUE(log.contains("tb_cfg_chat.plist"));
    }
}

TEST_F(TableFileTest, MissingFileReadsNullAndIsLoggedByName) {
    engine::LogCapture log;
    // Null is kept for a file that is not there, so code using the result has to check it before
    // asking for a row.
    EXPECT_EQ(TableFile::read("1024_768/config/city/no_such_table.plist"), nullptr);
    EXPECT_TRUE(log.contains("no_such_table.plist"));
}

// Neither the parser nor TableRow may trim or drop blanks: "  x  " keeps its two spaces on each
// side, and a lone space stays different from an empty string.
TEST_F(TableFileTest, RowTextsOfOnlyWhitespaceAreReadAsWritten) {
    writeFile("1024_768/config/city/blank.plist",
              plist("<key>1</key><dict><key>Name</key><string> </string><key>Tip</key><string>\t</string>"
                    "<key>Pad</key><string>  x  </string><key>None</key><string></string></dict>"));
    engine::Dictionary* table = TableFile::read("1024_768/config/city/blank.plist");
    ASSERT_NE(table, nullptr);
    const TableRow row(TableRow::child(table, 1));
    EXPECT_EQ(row.text("Name"), " ");
    EXPECT_EQ(row.text("Tip"), "\t");
    EXPECT_EQ(row.text("Pad"), "  x  ");
    EXPECT_EQ(row.text("None"), "");
}

TEST_F(TableFileTest, AReadAfterALongerFileSeesOnlyItsOwnBytes) {
    // The second file would still parse, with a row more, if the first one's tail were read with it.
    const std::string rows = "<key>1</key><dict><key>A</key><string>1</string></dict>";
    const std::string longer = plist(rows + "<key>2</key><dict><key>A</key><string>2</string></dict>");
    const std::string shorter = plist(rows);
    writeFile("1024_768/config/city/longer.plist", longer);
    writeFile("1024_768/config/city/shorter.plist", shorter);
    // The second round reads the longer file again after the shorter one, so the shared read
    // buffer is tried both growing and shrinking.
    for (int round = 0; round < 2; ++round) {
        engine::Dictionary* first = TableFile::read("1024_768/config/city/longer.plist");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->count(), 2u);
        engine::Dictionary* second = TableFile::read("1024_768/config/city/shorter.plist");
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->count(), 1u);
        EXPECT_EQ(TableRow(TableRow::child(second, 1)).integer("A"), 1);
        EXPECT_EQ(TableRow::child(second, 2), nullptr);
        // The first table is still whole after the second read took the buffer.
        EXPECT_EQ(TableRow(TableRow::child(first, 2)).integer("A"), 2);
    }
    // A scrambled file after a plain one, and the other way round.
    ASSERT_TRUE(ScrambleKeys::setTableKey("qwertyui"));
    // Only the shorter file is scrambled, so the three reads below run plain, scrambled, plain,
    // and each must still find its own row count: 2, 1, 2.
    writeFile("1024_768/config/city/shorter.plist", encoded(shorter));
    EXPECT_EQ(TableFile::read("1024_768/config/city/longer.plist")->count(), 2u);
    EXPECT_EQ(TableFile::read("1024_768/config/city/shorter.plist")->count(), 1u);
    EXPECT_EQ(TableFile::read("1024_768/config/city/longer.plist")->count(), 2u);
}

TEST_F(TableFileTest, MalformedFileReadsAsAnEmptyTable) {
    // The text breaks off inside row 1, before any dictionary is closed. The half-read row is
    // dropped as a whole, so the count below is 0 and not 1.
    writeFile(kChat, "<plist><dict><key>1</key><dict><key>Level</key>");
    engine::LogCapture log;
    engine::Dictionary* dict = TableFile::read(kChat);
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->count(), 0u);
    // With no rows the model answers 0, where the fixture file gives 5 for the same question.
    EXPECT_EQ(Singleton<ChatCfg>::instance()->getTimeByType(1, 1), 0);
}

TEST_F(TableFileTest, KeptFileIsReadOnceAndRetriedWhileMissing) {
    TableFile kept("1024_768/config/city/later.plist");
    engine::LogCapture log;
    // A failed load is not remembered: isLoaded stays false and the next load goes to the disk
    // again, which is how the file written below is found.
    EXPECT_EQ(kept.load(), nullptr);
    EXPECT_FALSE(kept.isLoaded());
    writeFile("1024_768/config/city/later.plist",
              plist("<key>1</key><dict><key>A</key><string>4</string></dict>"));
    engine::Dictionary* first = kept.load();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(kept.load(), first);
    writeFile("1024_768/config/city/later.plist", plist(""));
    // The file now holds no rows, yet the same pointer comes back, so a successful load is kept
    // until reset.
    EXPECT_EQ(kept.load(), first);
    kept.reset();
    EXPECT_EQ(kept.load()->count(), 0u);
}

TEST_F(TableFileTest, InstalledFilterDecodesPropertyListReadsOfTableFiles) {
    ASSERT_TRUE(ScrambleKeys::setTableKey("qwertyui"));
    writeFile(kChat, encoded(fixture("1024_768/config/city/tb_cfg_chat.plist")));
    TableFile::installContentFilter();
    // This read goes through engine::PropertyList and not TableFile, so the three rows appear only
    // if the filter unscrambles the content before it is parsed.
    engine::Dictionary* dict = engine::PropertyList::dictionaryFromFile(kChat);
    EXPECT_EQ(dict->count(), 3u);
}

TEST_F(TableFileTest, ReleasedLevelTableReadsItsFileAgain) {
    BuildCfgListModel* first = Singleton<BuildCfgListModel>::instance();
    EXPECT_EQ(first->getShugunMaxLevel(), 5);
    writeFile("1024_768/config/city/tb_cfg_build_up.plist",
              plist("<key>1</key><dict><key>SoldierStorage</key><string>7</string></dict>"));
    // Still the table read at construction.
    EXPECT_EQ(Singleton<BuildCfgListModel>::instance()->getShugunMaxLevel(), 5);
    // Going to battle keeps the level table, while releaseMode below destroys it. The pointer in
    // first must not be used after that second call.
    Singleton<GameController>::instance()->releaseModeToBattle();
    EXPECT_TRUE(Singleton<BuildCfgListModel>::hasInstance());
    Singleton<GameController>::instance()->releaseMode();
    // Asked through hasInstance because instance() would build a new table and hide the release.
    EXPECT_FALSE(Singleton<BuildCfgListModel>::hasInstance());
    BuildCfgListModel* second = Singleton<BuildCfgListModel>::instance();
    // The new table holds the single row written above, so the highest level falls from 5 to 1.
    EXPECT_EQ(second->getShugunMaxLevel(), 1);
    EXPECT_EQ(second->getConfigByLevel(1)->getSoldierStorage(), 7);
}

TEST_F(TableFileTest, InstanceTwiceIsOneTableReadOnce) {
    engine::LogCapture log;
    ChatCfg* a = Singleton<ChatCfg>::instance();
    writeFile(kChat, plist(""));
    EXPECT_EQ(Singleton<ChatCfg>::instance(), a);
    // Had the second instance() call read the file again, the empty list now on disk would give 0
    // here.
    EXPECT_EQ(a->getTimeByType(4, 1), 7);
}

// A held read is the caller's alone: the same rows as the auto-released read, nothing in the pool, and
// gone the moment it is dropped, for plain and scrambled files; a file only the tree reader takes reads
// the same rows; a missing file reads null and a damaged one empty, both logged.
TEST_F(TableFileTest, HeldReadIsTheCallersAloneAndGoesWhenDropped) {
    ASSERT_TRUE(ScrambleKeys::setTableKey("qwertyui"));
    const std::string rows = "<key>1</key><dict><key>A</key><string>x</string><key>B</key><string>7</string>"
                             "</dict><key>2</key><dict><key>A</key><string>y</string></dict>";
    writeFile("1024_768/config/city/plain.plist", plist(rows));
    writeFile("1024_768/config/city/marked.plist", encoded(plist(rows)));
    for (const char* path : {"1024_768/config/city/plain.plist", "1024_768/config/city/marked.plist"}) {
        SCOPED_TRACE(path);
        engine::Dictionary* shared = TableFile::read(path);
        ASSERT_NE(shared, nullptr);
        // Measured after the auto-released read, so any growth seen below comes from readHeld.
        const std::size_t pooled = engine::AutoreleasePool::current().size();
        engine::RefPtr<engine::Dictionary> held = TableFile::readHeld(path);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(engine::AutoreleasePool::current().size(), pooled);
        // One reference means the RefPtr is the sole owner, which is what lets the assignment of
        // null below free the document.
        EXPECT_EQ(held->retainCount(), 1u);
        EXPECT_EQ(held->count(), 2u);
        EXPECT_EQ(TableRow(TableRow::child(held, 1)).text("A"), "x");
        EXPECT_EQ(TableRow(TableRow::child(held, 1)).integer("B"), 7);
        EXPECT_EQ(TableRow(TableRow::child(held, 2)).text("A"), "y");
        EXPECT_EQ(TableRow(TableRow::child(shared, 1)).text("A"), "x");
        // Weak pointers watch the document and one of its rows without keeping either alive; a row
        // that outlived the drop would show a reference held elsewhere.
        engine::WeakPtr<engine::Dictionary> row(TableRow::child(held, 1));
        engine::WeakPtr<engine::Dictionary> document(held.get());
        held = nullptr;
        EXPECT_EQ(document.get(), nullptr);
        EXPECT_EQ(row.get(), nullptr);
        // The auto-released read is untouched by the held one's going.
        EXPECT_EQ(TableRow(TableRow::child(shared, 2)).text("A"), "y");
    }
    // A reference in a text: the tree reader's road, the same rows.
    writeFile("1024_768/config/city/entity.plist",
              plist("<key>1</key><dict><key>A</key><string>a&amp;b</string></dict>"));
    engine::RefPtr<engine::Dictionary> tree = TableFile::readRelativeHeld("config/city/entity.plist");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(TableRow(TableRow::child(tree, 1)).text("A"), "a&b");
    engine::LogCapture log;
    EXPECT_EQ(TableFile::readHeld("1024_768/config/city/no_such_table.plist"), nullptr);
    EXPECT_TRUE(log.contains("no_such_table.plist"));
    writeFile("1024_768/config/city/short.plist", "ENCab");
    // "ENCab" has two bytes after the marker, too few to decode, so the held read also gives an
    // empty table and not null.
    engine::RefPtr<engine::Dictionary> damaged = TableFile::readHeld("1024_768/config/city/short.plist");
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->count(), 0u);
    EXPECT_TRUE(log.contains("table file damaged"));
}

// The tables that build their records as they read leave no document in the auto-release pool (only the
// text of the resource path they asked for), and answer from their records once everything pooled is gone.
TEST_F(TableFileTest, ATableBuiltAtOnceKeepsNoDocumentAndAnswersAfterADrain) {
    engine::AutoreleasePool::current().drain();
    // Run once by itself to learn how many pooled objects the path lookup leaves; the drains
    // around it keep other objects out of that number.
    ResourcePath::getResourcePath("config/city/tb_cfg_chat.plist");
    const std::size_t pathOnly = engine::AutoreleasePool::current().size();
    engine::AutoreleasePool::current().drain();
    ChatCfg* chat = Singleton<ChatCfg>::instance();
    EXPECT_EQ(engine::AutoreleasePool::current().size(), pathOnly);
    // Frees whatever is still pooled before the answers are checked, so a record that pointed into
    // the parsed document would fail here.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(chat->getTimeByType(1, 1), 5);
    EXPECT_EQ(chat->getTimeByType(4, 1), 7);
}
