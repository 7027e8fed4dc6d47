// Layout files read again: the same bytes build from the kept document, other bytes are parsed anew, and
// what cannot be kept logs as a fresh read does every time.
#include "engine/AssetMisses.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutCache.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeLoaderLibrary.h"

#include "support/LayoutLoaderTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

class LayoutCacheTest : public LayoutLoaderTest {
protected:
    // Writes a root of 100 by 100 with one label under tag 1. Calling it again with the same name
    // replaces the file at the same path, which is how the tests change a layout.
    std::string labelLayout(const std::string& name, const std::string& text) {
        return layout(name, key("size", "{100,100}"),
                      "<dict>" + key("class", "LabelTTF") + key("tag", "1") + key("text", text) + "</dict>");
    }
    // A null root, a missing tag 1 and a child that is no label all give "(none)", so a failed
    // read ends in a plain mismatch and not in a crash.
    static std::string labelText(Node* root) {
        auto* label = root ? dynamic_cast<LabelTTF*>(root->getChildByTag(1)) : nullptr;
        return label ? label->getString() : "(none)";
    }
};

TEST_F(LayoutCacheTest, TheSameBytesShareOneDocumentAndChangedBytesAreParsedAgain) {
    const std::string path = labelLayout("a.ccbi", "first");
    LayoutCache* cache = LayoutCache::shared();
    // Holding the pointer keeps this document alive after the cache has dropped it, so the later
    // check for a different document cannot be misled by a reused address.
    const std::shared_ptr<const LayoutDocument> document = cache->documentFromFile(path);
    EXPECT_TRUE(document->bySlots) << "a plain file is read as slots";
    EXPECT_EQ(cache->documentFromFile(path), document) << "kept with its bytes";
    EXPECT_EQ(cache->keptCount(), 1u);

    Node* first = LayoutReader::readNodeGraphFromFile(path);
    Node* again = LayoutReader::readNodeGraphFromFile(path);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    // Only the parsed document is shared. Nodes are made for each read, so changing one tree
    // leaves the other alone.
    EXPECT_NE(first, again) << "each read builds its own tree";
    EXPECT_EQ(labelText(first), "first");
    EXPECT_EQ(labelText(again), "first");

    labelLayout("a.ccbi", "second");
    EXPECT_EQ(labelText(LayoutReader::readNodeGraphFromFile(path)), "second")
        << "a replaced file is read anew";
    EXPECT_NE(cache->documentFromFile(path), document);
    // The new document took the place of the old one for this path instead of standing beside it.
    EXPECT_EQ(cache->keptCount(), 1u) << "one kept read per file";

    // The director's purge reaches the layout cache too; the read after it has to parse the file
    // again.
    Director::sharedDirector()->purgeCachedData();
    EXPECT_EQ(cache->keptCount(), 0u);
    EXPECT_EQ(labelText(LayoutReader::readNodeGraphFromFile(path)), "second");
}

// A file whose times lay long before its read builds again from the kept document without being read
// (one status query: a battle builds each of its army views from one layout), until its file changes.
// A file changed close to its read is read again every time, as the test above has it.
TEST_F(LayoutCacheTest, ASettledFileIsNotReadAgainUntilItChanges) {
    FileUtils* files = FileUtils::sharedFileUtils();
    // The clock runs ten seconds ahead (10,000,000,000 nanoseconds), so a file written just now
    // already counts as settled when it is read, and the test need not wait.
    files->setStampClock([] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) +
               int64_t{10'000'000'000};
    });
    const std::string path = labelLayout("s.ccbi", "first");
    LayoutCache* cache = LayoutCache::shared();
    const std::shared_ptr<const LayoutDocument> document = cache->documentFromFile(path);
    // Taken after the first read, so whatever is added from here on is a fresh read of a file.
    const uint64_t reads = files->diskReadCount();
    EXPECT_EQ(cache->documentFromFile(path), document);
    EXPECT_EQ(labelText(LayoutReader::readNodeGraphFromFile(path)), "first");
    EXPECT_EQ(files->diskReadCount(), reads) << "the kept document came back unread";

    labelLayout("s.ccbi", "second"); // written again in place, another size
    EXPECT_EQ(labelText(LayoutReader::readNodeGraphFromFile(path)), "second");
    // One read more, not two: the change is noticed and the file is fetched once.
    EXPECT_EQ(files->diskReadCount(), reads + 1);
    EXPECT_EQ(labelText(LayoutReader::readNodeGraphFromFile(path)), "second");
    EXPECT_EQ(files->diskReadCount(), reads + 1) << "and the new read stands in turn";
    std::filesystem::remove(path);
    bool missing = false;
    // The result is an empty document and not a null pointer, so count() can be called on it; the
    // flag is what tells a missing file from an empty one.
    EXPECT_EQ(cache->documentFromFile(path, &missing)->count(), 0u);
    EXPECT_TRUE(missing) << "a removed file is missing, not its kept read";
    // FileUtils is shared, so the test's clock must not stay behind for other tests.
    files->setStampClock(nullptr);
}

TEST_F(LayoutCacheTest, TheContentFilterRunsOnEveryReadAndItsResultIsWhatIsCompared) {
    const std::string path = labelLayout("f.ccbi", "plain");
    std::string replacement = "filtered";
    int calls = 0;
    // The filter captures calls and replacement by reference, so replacement can be altered
    // between reads, and the filter has to be taken out before the two go out of scope.
    FileUtils::sharedFileUtils()->setContentFilter([&](const std::string&, std::vector<unsigned char> bytes) {
        ++calls;
        std::string text(bytes.begin(), bytes.end());
        const std::size_t at = text.find("plain");
        // Swaps the five letters of "plain" in the bytes handed over; the file on disk is never
        // touched.
        if (at != std::string::npos) text.replace(at, 5, replacement);
        return std::vector<unsigned char>(text.begin(), text.end());
    });
    EXPECT_EQ(labelText(LayoutReader::readNodeGraphFromFile(path)), "filtered");
    // The file stays the same and only the filter's output differs. A comparison of the bytes on
    // disk would bring back "filtered".
    replacement = "changed";
    EXPECT_EQ(labelText(LayoutReader::readNodeGraphFromFile(path)), "changed");
    EXPECT_EQ(labelText(LayoutReader::readNodeGraphFromFile(path)), "changed");
    // Three reads make three calls: the last one runs the filter as well, although its result
    // equals the one before.
    EXPECT_EQ(calls, 3);
    FileUtils::sharedFileUtils()->setContentFilter(nullptr);
}

TEST_F(LayoutCacheTest, BrokenOrUntidyFilesAreNotKeptAndLogEachRead) {
    const std::string broken = writeTempFile("broken.ccbi", "<plist><dict><key>");
    // The stray element is skipped and the rest still builds a tree, unlike the other two files,
    // which give null.
    const std::string stray = writeTempFile(
        "stray.ccbi", "<plist><dict><key>class</key><string>Node</string><bogus/></dict></plist>");
    const std::string empty = writeTempFile("empty.ccbi", "<plist><dict></dict></plist>");
    LogCapture capture;
    // The second round is the point: had a document been kept, its complaint would be logged once
    // and not twice.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(LayoutReader::readNodeGraphFromFile(broken), nullptr);
        EXPECT_NE(LayoutReader::readNodeGraphFromFile(stray), nullptr);
        EXPECT_EQ(LayoutReader::readNodeGraphFromFile(empty), nullptr);
    }
    EXPECT_EQ(capture.count("broken.ccbi is malformed"), 2);
    EXPECT_EQ(capture.count("stray.ccbi: skipped 1 stray elements"), 2);
    EXPECT_EQ(capture.count("empty.ccbi is empty or unreadable"), 2);
    EXPECT_EQ(LayoutCache::shared()->keptCount(), 0u);
}

TEST_F(LayoutCacheTest, OnlyTheLastReadFilesAreKept) {
    std::vector<std::string> paths;
    // The bound is inclusive, so there is one file more than the cache keeps.
    for (std::size_t i = 0; i <= LayoutCache::kKept; ++i)
        paths.push_back(labelLayout("n" + std::to_string(i) + ".ccbi", "n" + std::to_string(i)));
    LayoutCache* cache = LayoutCache::shared();
    // Both documents are held here, so a document parsed anew cannot have the same address as a
    // dropped one.
    const std::shared_ptr<const LayoutDocument> oldest = cache->documentFromFile(paths[0]);
    const std::shared_ptr<const LayoutDocument> second = cache->documentFromFile(paths[1]);
    for (std::size_t i = 2; i < paths.size(); ++i)
        cache->documentFromFile(paths[i]);
    EXPECT_EQ(cache->keptCount(), LayoutCache::kKept);
    // The order of these two checks matters. Reading the first file again needs a place, which
    // pushes out the second file, and that is what the next line finds.
    EXPECT_NE(cache->documentFromFile(paths[0]), oldest) << "the oldest was dropped";
    EXPECT_NE(cache->documentFromFile(paths[1]), second) << "and then the next oldest";
    EXPECT_EQ(labelText(LayoutReader::readNodeGraphFromFile(paths[5])), "n5");
}

// A key given twice in a file keeps its last value, as a fresh parse gives it, on every read.
TEST_F(LayoutCacheTest, ARepeatedKeyKeepsItsLastValueOnEveryRead) {
    // Tag is given as 1, x and 2, and text as old and new. The last of each must win, so the label
    // sits under tag 2 and tag 1 finds nothing.
    const std::string path =
        layout("twice.ccbi", key("size", "{100,100}"),
               "<dict>" + key("class", "LabelTTF") + key("tag", "1") + key("text", "old") + key("tag", "x") +
                   key("tag", "2") + key("text", "new") + "</dict>");
    // The first round parses the file and the second can build from the kept document; both must
    // treat the repeats alike.
    for (int i = 0; i < 2; ++i) {
        Node* root = LayoutReader::readNodeGraphFromFile(path);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getChildByTag(1), nullptr);
        auto* label = dynamic_cast<LabelTTF*>(root->getChildByTag(2));
        ASSERT_NE(label, nullptr) << i;
        EXPECT_STREQ(label->getString(), "new");
    }
}

// A loader may drop the kept documents (a purge of cached data) in the middle of a read: the read goes on
// from the document it holds, and the next read parses the file again.
TEST_F(LayoutCacheTest, AReadOutlivesAPurgeOfItsDocumentOnTheWay) {
    int purges = 0;
    NodeLoaderLibrary* library = NodeLoaderLibrary::sharedNodeLoaderLibrary();
    // Empties the cache while the reader is still walking the document that the cache had kept,
    // then returns an ordinary node so that the read goes on.
    library->registerNodeLoader("Purging", [&purges] {
        ++purges;
        Director::sharedDirector()->purgeCachedData();
        return Node::create();
    });
    std::string later;
    // Forty labels follow the purging entry, under tags 10 to 49, so most of the document is still
    // to be read after the cache has let go of it.
    for (int i = 0; i < 40; ++i)
        later += "<dict>" + key("class", "LabelTTF") + key("tag", std::to_string(10 + i)) +
                 key("text", "label " + std::to_string(i)) + "</dict>";
    const std::string path = layout("purging.ccbi", key("size", "{100,100}"),
                                    "<dict>" + key("class", "Purging") + "</dict>" + later);
    for (int read = 0; read < 2; ++read) {
        Node* root = LayoutReader::readNodeGraphFromFile(path);
        ASSERT_NE(root, nullptr);
        // One purging node and forty labels.
        ASSERT_EQ(root->getChildrenCount(), 41u);
        for (int i = 0; i < 40; ++i) {
            auto* label = dynamic_cast<LabelTTF*>(root->getChildByTag(10 + i));
            ASSERT_NE(label, nullptr) << i;
            EXPECT_EQ(std::string(label->getString()), "label " + std::to_string(i));
        }
        // The document was dropped on the way and is not put back when the read ends.
        EXPECT_EQ(LayoutCache::shared()->keptCount(), 0u) << "dropped during the read";
    }
    // One purge for each read shows that the second read ran the loader again.
    EXPECT_EQ(purges, 2);
    // The factory refers to the local counter, so it must leave the shared library before the test
    // returns.
    library->unregisterNodeLoader("Purging");
}

} // namespace

// A layout that is not there, or a folder under a layout's name, is a miss each time it is asked for,
// with no read failure logged: whether the file is there is asked only once its read fails.
TEST_F(LayoutCacheTest, AMissingLayoutIsAMissAndNoFailedRead) {
    // Writing a file inside folder.ccbi makes a directory of that name, which is then asked for as
    // if it were a layout.
    const std::string inside = writeTempFile("folder.ccbi/inside", "x");
    const std::string folder = inside.substr(0, inside.size() - std::string("/inside").size());
    // Cuts the folder's name off its path and puts another in its place: a path in the same
    // directory at which no file was written.
    const std::string missing =
        folder.substr(0, folder.size() - std::string("folder.ccbi").size()) + "none.ccbi";
    // A layout that does exist is read in between, to show that misses around it neither disturb
    // it nor count against it.
    const std::string present = labelLayout("present.ccbi", "here");
    AssetMisses misses;
    LogCapture capture;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(LayoutReader::readNodeGraphFromFile(missing), nullptr);
        EXPECT_EQ(LayoutReader::readNodeGraphFromFile(folder), nullptr);
        EXPECT_EQ(labelText(LayoutReader::readNodeGraphFromFile(present)), "here");
    }
    for (const std::string& path : {missing, folder}) {
        // Two for each path: a miss is not remembered, so the second request is logged and counted
        // like the first.
        EXPECT_EQ(capture.count("no layout file " + path), 2) << path;
        EXPECT_EQ(misses.count(AssetKind::Layout, path), 2) << path;
        EXPECT_EQ(capture.count("cannot read " + path), 0) << path;
    }
    // A missing file must be told apart from one that is there but holds nothing, which has a
    // message of its own.
    EXPECT_EQ(capture.count("empty or unreadable"), 0);
    EXPECT_EQ(misses.count(AssetKind::Layout, present), 0);
}
