#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/KeptPngChecks.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "support/EngineTest.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace testsupport;

namespace {

int64_t wallNowNs() {
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

constexpr int64_t kSecond = 1'000'000'000;

// Written in place, with a modification time of its own: a write within the clock tick of the first
// could otherwise leave every part of the stamp as it was, which only a read two seconds on rules out
// (and these reads are judged as if made later than they are).
void rewrite(const std::string& path, const Bytes& bytes) {
    ASSERT_TRUE(writeBytes(path, bytes));
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = 1'000'000'000;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

class KeptPngChecksTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_data = tempPath("data/");
        writeTempFile("data/.keep", "");
        m_picture = tempPath("pictures/city.png");
        writeTempFile("pictures/.keep", "");
        ASSERT_TRUE(writeBytes(m_picture, encodePng(patternRgba(37, 21), 37, 21)));
        startRun();
    }
    FileUtils* files() { return FileUtils::sharedFileUtils(); }
    // Reads judged as if made `ahead` after now: a file written now lies settled that far before them.
    void readLater(int64_t ahead) {
        files()->setStampClock([ahead] { return wallNowNs() + ahead; });
    }
    // A process's start on the data folder: its verdicts as the folder holds them.
    void startRun() { KeptPngChecks::shared().useFolder(m_data); }
    // A process's end: what it learnt goes to the folder.
    void endRun() { KeptPngChecks::closeShared(); }
    std::string keptFile() const { return m_data + KeptPngChecks::kFileName; }
    uint64_t vouched() { return KeptPngChecks::shared().vouchedCount(); }

    // The picture as the texture cache loads it: checked, its pixels made only when read.
    RefPtr<Image> load(const std::string& path) {
        auto image = RefPtr<Image>::adopt(new Image());
        if (!image->initWithImageFileDeferred(path)) return nullptr;
        return image;
    }

    std::string m_data;
    std::string m_picture;
};

std::string textOf(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A kept file in the form the store writes, made here from its parts.
std::string keptFileOf(const std::string& body, std::size_t count) {
    char heading[64];
    std::snprintf(heading, sizeof heading, "velmo png checks 1 %zu %08lx\n", count,
                  crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    return heading + body;
}

std::string lineOf(const FileUtils::FileStamp& s, int width, int height, int alpha, const std::string& path) {
    char numbers[200];
    std::snprintf(numbers, sizeof numbers, "%llu %llu %lld %lld %lld %d %d %d ",
                  static_cast<unsigned long long>(s.device), static_cast<unsigned long long>(s.inode),
                  static_cast<long long>(s.size), static_cast<long long>(s.modifiedNs),
                  static_cast<long long>(s.changedNs), width, height, alpha);
    return numbers + path + "\n";
}

// A stamp of no file on disk, told apart by n.
FileUtils::FileStamp madeUpStamp(int n) {
    FileUtils::FileStamp s;
    s.device = 64769;
    s.inode = 1000 + static_cast<uint64_t>(n);
    s.size = 500 + n;
    s.modifiedNs = 1'600'000'000'000'000'000 + n;
    s.changedNs = 1'600'000'000'000'000'000 + 2 * n;
    return s;
}

// The header's check sum made right again after its fields were changed.
void resumHeader(Bytes& png) {
    const uLong sum = crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        png[29 + i] = static_cast<unsigned char>(sum >> (24 - 8 * i));
}

// A change of one byte of the header's fields (the last byte of the width at 19, of the height at 23,
// the depth 24, colour type 25, filter method 27, interlace 28), its check sum made right again.
std::function<void(Bytes&)> headerField(std::size_t at, unsigned char value) {
    return [at, value](Bytes& b) {
        b[at] = value;
        resumHeader(b);
    };
}

// Collects the texture cache's completions.
struct Completions : Object {
    std::vector<Texture2D*> textures;
    void done(Object* texture) { textures.push_back(dynamic_cast<Texture2D*>(texture)); }
};

} // namespace

// A picture read long after it was written is checked once: the next run takes the kept verdict, with
// the same size and pixels, and writes nothing.
TEST_F(KeptPngChecksTest, APictureSettledBeforeItsReadIsCheckedOnceAcrossRuns) {
    readLater(10 * kSecond);
    RefPtr<Image> first = load(m_picture);
    ASSERT_TRUE(first);
    EXPECT_EQ(vouched(), 0u);
    EXPECT_FALSE(fileExists(keptFile()));
    endRun();
    ASSERT_TRUE(fileExists(keptFile()));
    const Bytes written = readBytes(keptFile());

    startRun();
    RefPtr<Image> again = load(m_picture);
    ASSERT_TRUE(again);
    EXPECT_EQ(vouched(), 1u);
    EXPECT_EQ(again->getWidth(), 37);
    EXPECT_EQ(again->getHeight(), 21);
    EXPECT_TRUE(again->hasAlpha());
    EXPECT_EQ(again->getSourceFormat(), Image::Format::PNG);
    EXPECT_EQ(again->getData(), patternRgba(37, 21));
    FileUtils::FileStamp before = *files()->fileStamp(keptFile());
    endRun();
    // Nothing new learnt: the file is the one the first run wrote, not written again.
    EXPECT_EQ(*files()->fileStamp(keptFile()), before);
    EXPECT_EQ(readBytes(keptFile()), written);
}

// A picture whose times lie within two seconds of its read may still be changing under the same stamp:
// no verdict is kept for it, and a store with no folder keeps none at all.
TEST_F(KeptPngChecksTest, NoVerdictIsKeptForAPictureReadSoonAfterItsWriteOrWithoutAFolder) {
    struct Case {
        const char* name;
        int64_t ahead;
        bool folder;
    };
    const Case cases[] = {{"read at once", 0, true},
                          {"read a second later", kSecond, true},
                          {"no folder named", 10 * kSecond, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(keptFile().c_str());
        KeptPngChecks::shared().useFolder(c.folder ? m_data : std::string());
        readLater(c.ahead);
        ASSERT_TRUE(load(m_picture));
        endRun();
        EXPECT_FALSE(fileExists(keptFile()));
        startRun();
        ASSERT_TRUE(load(m_picture));
        EXPECT_EQ(vouched(), 0u);
        endRun();
    }
}

// A picture changed under its name after its verdict was kept is checked again: another picture gives
// its own size, a broken one fails exactly as it would with no kept verdict (no image, the same log
// line, a null texture), and one renamed over the old gets no verdict from it.
TEST_F(KeptPngChecksTest, APictureChangedUnderItsNameIsCheckedAgain) {
    Bytes broken = encodePng(patternRgba(37, 21), 37, 21);
    broken[broken.size() - 20] ^= 0x5a; // inside the last IDAT: its check sum no longer holds
    struct Case {
        const char* name;
        std::function<void(const std::string&)> change;
        bool loads;
        int width;
    };
    const Case cases[] = {
        {"another picture", [](const std::string& p) { rewrite(p, encodePng(patternRgba(9, 5), 9, 5)); },
         true, 9},
        {"the same size, broken", [&broken](const std::string& p) { rewrite(p, broken); }, false, 0},
        {"the same bytes renamed over it",
         [](const std::string& p) {
             writeBytes(p + ".new", readBytes(p));
             std::rename((p + ".new").c_str(), p.c_str());
         },
         true, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeBytes(m_picture, encodePng(patternRgba(37, 21), 37, 21)));
        std::remove(keptFile().c_str());
        readLater(10 * kSecond);
        startRun();
        ASSERT_TRUE(load(m_picture));
        endRun();
        ASSERT_TRUE(fileExists(keptFile()));

        c.change(m_picture);
        // Judged as a read right after the change: nothing new may be kept, the old verdict must not stand.
        readLater(0);
        startRun();
        LogCapture log;
        RefPtr<Image> image = load(m_picture);
        EXPECT_EQ(vouched(), 0u);
        ASSERT_EQ(image != nullptr, c.loads);
        if (image) {
            EXPECT_EQ(image->getWidth(), c.width);
            EXPECT_EQ(image->getData().size(), static_cast<std::size_t>(c.width) * image->getHeight() * 4);
        } else {
            EXPECT_EQ(log.count("Image: cannot decode " + m_picture), 1);
            EXPECT_EQ(TextureCache::sharedTextureCache()->addImage(m_picture), nullptr);
            EXPECT_EQ(log.count("TextureCache: cannot load " + m_picture), 1);
        }
        endRun();
        // The old verdict is gone from the folder too: a later run checks the file again.
        startRun();
        EXPECT_EQ(load(m_picture) != nullptr, c.loads);
        EXPECT_EQ(vouched(), 0u);
        endRun();
    }
}

// A kept file that is not whole and right is ignored as a whole (every picture checked, with the
// picture's own verdict) and written anew, so that the run after vouches again.
TEST_F(KeptPngChecksTest, ACorruptKeptFileIsIgnoredAndWrittenAnew) {
    readLater(10 * kSecond);
    ASSERT_TRUE(load(m_picture));
    endRun();
    const std::string good = textOf(readBytes(keptFile()));
    const FileUtils::FileStamp stamp = *files()->fileStamp(m_picture);
    const std::string line = lineOf(stamp, 37, 21, 1, m_picture);
    ASSERT_EQ(good, keptFileOf(line, 1)); // the form the cases below take apart

    std::string flipped = good;
    flipped[flipped.size() - 3] ^= 1;
    const std::string cases[][2] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 5)},
        {"a byte changed", flipped},
        {"another heading", "velmo png checks 2" + good.substr(good.find(' ', 18))},
        {"the count wrong", keptFileOf(line, 2)},
        {"the same name twice", keptFileOf(line + line, 2)},
        {"a size the header does not name", keptFileOf(lineOf(stamp, 38, 21, 1, m_picture), 1)},
        {"no alpha where the header has it", keptFileOf(lineOf(stamp, 37, 21, 0, m_picture), 1)},
        {"an alpha flag of 2", keptFileOf(lineOf(stamp, 37, 21, 2, m_picture), 1)},
        {"a size refused", keptFileOf(lineOf(stamp, 0, 21, 1, m_picture), 1)},
        {"a relative name", keptFileOf(lineOf(stamp, 37, 21, 1, "pictures/city.png"), 1)},
        {"a number cut", keptFileOf(line.substr(0, 5) + " " + m_picture + "\n", 1)},
        {"no end of line", keptFileOf(line.substr(0, line.size() - 1), 1)},
        {"text", "not a kept file at all\n"},
        {"a line break in the heading's sum", "velmo png checks 1 1\n" + good.substr(good.find('\n') - 8)},
        {"a name past the limit",
         keptFileOf(line + lineOf(stamp, 37, 21, 1, "/" + std::string(KeptPngChecks::kMaxPathBytes, 'p')),
                    2)},
        {"larger than any file written", good + std::string(KeptPngChecks::kMaxFileBytes, '\n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        ASSERT_TRUE(writeBytes(keptFile(), Bytes(c[1].begin(), c[1].end())));
        startRun();
        RefPtr<Image> image = load(m_picture);
        ASSERT_TRUE(image);
        EXPECT_EQ(vouched(), 0u);
        EXPECT_EQ(image->getWidth(), 37);
        EXPECT_TRUE(image->hasAlpha());
        EXPECT_EQ(image->getData(), patternRgba(37, 21));
        endRun();
        EXPECT_EQ(textOf(readBytes(keptFile())), good);
        startRun();
        ASSERT_TRUE(load(m_picture));
        EXPECT_EQ(vouched(), 1u);
        endRun();
    }
}

// A picture that fails the plain check never gets a verdict, on any run: one that libpng reads still
// loads through it every time, and a broken one fails, and is logged, every time.
TEST_F(KeptPngChecksTest, APictureThatFailsTheCheckIsNeverKept) {
    const Bytes png = encodePng(patternRgba(37, 21), 37, 21);
    Bytes noEnd = png;
    noEnd.resize(noEnd.size() - 12);
    Bytes withText = png;
    const Bytes text = {0, 0, 0, 3, 't', 'E', 'X', 't', 'a', 0, 'b'};
    withText.insert(withText.begin() + 33, text.begin(), text.end());
    const uLong sum = crc32(0, withText.data() + 37, 7);
    for (int i = 0; i < 4; ++i)
        withText.insert(withText.begin() + 44 + i, static_cast<unsigned char>(sum >> (24 - 8 * i)));
    Bytes broken = png;
    broken[broken.size() - 20] ^= 0x5a; // inside the last IDAT: its check sum no longer holds
    struct Case {
        const char* name;
        const Bytes& bytes;
        bool loads;
    };
    const Case cases[] = {
        {"no end chunk", noEnd, true},
        {"a text chunk", withText, true},
        {"a pixel chunk's check sum wrong", broken, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeBytes(m_picture, c.bytes));
        readLater(10 * kSecond);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            startRun();
            LogCapture log;
            RefPtr<Image> image = load(m_picture);
            ASSERT_EQ(image != nullptr, c.loads);
            if (image) {
                EXPECT_EQ(image->getWidth(), 37);
                EXPECT_EQ(image->getData(), patternRgba(37, 21));
            }
            EXPECT_EQ(log.count("Image: cannot decode " + m_picture), c.loads ? 0 : 1);
            EXPECT_EQ(vouched(), 0u);
            endRun();
            EXPECT_FALSE(fileExists(keptFile()));
        }
    }
}

// A kept verdict answers only for the very stamp it was kept with: a change of any part of it (another
// device, inode, size, either time) takes the check again and drops the verdict.
TEST_F(KeptPngChecksTest, AVerdictAnswersOnlyForTheSameStamp) {
    const Bytes png = encodePng(patternRgba(37, 21), 37, 21);
    struct Case {
        const char* name;
        std::function<void(FileUtils::FileStamp&)> change;
    };
    const Case cases[] = {
        {"the same stamp", [](FileUtils::FileStamp&) {}},
        {"another device", [](FileUtils::FileStamp& s) { s.device += 1; }},
        {"another inode", [](FileUtils::FileStamp& s) { s.inode += 1; }},
        {"another size", [](FileUtils::FileStamp& s) { s.size -= 1; }},
        {"modified a nanosecond later", [](FileUtils::FileStamp& s) { s.modifiedNs += 1; }},
        {"changed a nanosecond later", [](FileUtils::FileStamp& s) { s.changedNs += 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeptPngChecks& kept = KeptPngChecks::shared();
        kept.keep("/pictures/a.png", madeUpStamp(1), 37, 21, true);
        FileUtils::FileStamp asked = madeUpStamp(1);
        c.change(asked);
        const bool same = asked == madeUpStamp(1);
        int width = -1, height = -1;
        bool alpha = false;
        EXPECT_EQ(kept.vouch("/pictures/a.png", asked, png, width, height, alpha), same);
        if (same) {
            EXPECT_EQ(width, 37);
            EXPECT_EQ(height, 21);
            EXPECT_TRUE(alpha);
        } else {
            EXPECT_EQ(width, -1) << "a refused look-up sets nothing";
        }
        // Another name never answers; a refused verdict is gone, even for its own stamp.
        EXPECT_FALSE(kept.vouch("/pictures/b.png", madeUpStamp(1), png, width, height, alpha));
        EXPECT_EQ(kept.vouch("/pictures/a.png", madeUpStamp(1), png, width, height, alpha), same);
        endRun();
        startRun();
    }
}

// With the stamp unchanged, a kept verdict still stands only for bytes whose header names its size and
// colour type in the plain form, with the header's check sum right.
TEST_F(KeptPngChecksTest, AVerdictAnswersOnlyForTheSameHeader) {
    const Bytes png = encodePng(patternRgba(37, 21), 37, 21);
    struct Case {
        const char* name;
        std::function<void(Bytes&)> change;
        bool stands;
    };
    const Case cases[] = {
        {"unchanged", [](Bytes&) {}, true},
        {"one pixel wider", headerField(19, 38), false},
        {"one pixel higher", headerField(23, 22), false},
        {"no alpha", headerField(25, 2), false},
        {"a palette", headerField(25, 3), false},
        {"16 bits", headerField(24, 16), false},
        {"interlaced", headerField(28, 1), false},
        {"another filter method", headerField(27, 1), false},
        {"the header's check sum wrong", [](Bytes& b) { b[32] ^= 1; }, false},
        {"a longer header", [](Bytes& b) { b[11] = 14; }, false},
        {"another first chunk", [](Bytes& b) { b[12] = 'i'; }, false},
        {"no PNG signature", [](Bytes& b) { b[1] = 'Q'; }, false},
        {"cut inside the header", [](Bytes& b) { b.resize(30); }, false},
        {"empty", [](Bytes& b) { b.clear(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeptPngChecks& kept = KeptPngChecks::shared();
        kept.keep("/pictures/a.png", madeUpStamp(1), 37, 21, true);
        Bytes bytes = png;
        c.change(bytes);
        int width = -1, height = -1;
        bool alpha = false;
        EXPECT_EQ(kept.vouch("/pictures/a.png", madeUpStamp(1), bytes, width, height, alpha), c.stands);
        EXPECT_EQ(kept.vouch("/pictures/a.png", madeUpStamp(1), png, width, height, alpha), c.stands)
            << "a verdict refused for its header is dropped";
        endRun();
        startRun();
    }
    // A verdict kept without alpha stands for an RGB header, not for the RGBA one.
    Bytes rgb = encodePng(patternRgba(37, 21), 37, 21);
    rgb[25] = 2;
    resumHeader(rgb);
    int width = 0, height = 0;
    bool alpha = true;
    KeptPngChecks::shared().keep("/pictures/rgb.png", madeUpStamp(2), 37, 21, false);
    EXPECT_TRUE(
        KeptPngChecks::shared().vouch("/pictures/rgb.png", madeUpStamp(2), rgb, width, height, alpha));
    EXPECT_FALSE(alpha);
    KeptPngChecks::shared().keep("/pictures/rgb.png", madeUpStamp(2), 37, 21, false);
    EXPECT_FALSE(
        KeptPngChecks::shared().vouch("/pictures/rgb.png", madeUpStamp(2), png, width, height, alpha));
}

// The file is written at the end of a run only when the verdicts changed: none learnt, none dropped, and
// nothing to write after a flush wrote them.
TEST_F(KeptPngChecksTest, TheFileIsWrittenOnlyWhenTheVerdictsChanged) {
    const std::string other = tempPath("pictures/other.png");
    struct Case {
        const char* name;
        std::function<void()> run;
        bool written;
        std::size_t lines;
    };
    const Case cases[] = {
        {"no picture read", [] {}, false, 1},
        {"the kept verdict used", [this] { ASSERT_TRUE(load(m_picture)); }, false, 1},
        {"the kept verdict used twice, another look-up refused",
         [this] {
             ASSERT_TRUE(load(m_picture));
             ASSERT_TRUE(load(m_picture));
             int w = 0, h = 0;
             bool a = false;
             EXPECT_FALSE(KeptPngChecks::shared().vouch("/nowhere.png", madeUpStamp(3), {}, w, h, a));
         },
         false, 1},
        {"a picture read too soon after its write",
         [this, &other] {
             rewrite(other, encodePng(patternRgba(4, 4), 4, 4));
             readLater(0);
             ASSERT_TRUE(load(other));
         },
         false, 1},
        {"another picture kept",
         [this, &other] {
             rewrite(other, encodePng(patternRgba(4, 4), 4, 4));
             ASSERT_TRUE(load(other));
         },
         true, 2},
        {"the picture changed",
         [this] {
             rewrite(m_picture, encodePng(patternRgba(4, 4), 4, 4));
             readLater(0);
             ASSERT_TRUE(load(m_picture));
         },
         true, 0},
        {"flushed during the run",
         [this, &other] {
             rewrite(other, encodePng(patternRgba(4, 4), 4, 4));
             ASSERT_TRUE(load(other));
             const FileUtils::FileStamp before = *files()->fileStamp(keptFile());
             EXPECT_TRUE(KeptPngChecks::shared().flush());
             EXPECT_NE(*files()->fileStamp(keptFile()), before);
             ASSERT_TRUE(load(other));
             EXPECT_EQ(vouched(), 1u);
         },
         false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(keptFile().c_str());
        std::remove(other.c_str());
        ASSERT_TRUE(writeBytes(m_picture, encodePng(patternRgba(37, 21), 37, 21)));
        readLater(10 * kSecond);
        startRun();
        ASSERT_TRUE(load(m_picture));
        endRun();

        startRun();
        c.run();
        const FileUtils::FileStamp before = *files()->fileStamp(keptFile());
        endRun();
        // Every write is a new file renamed into place: a new inode.
        EXPECT_EQ(*files()->fileStamp(keptFile()) != before, c.written);
        const std::string text = textOf(readBytes(keptFile()));
        EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), c.lines + 1) << text;
    }
}

// The file never holds more than kMaxKept verdicts: a new one takes the place of one not used this run,
// and when every one was used this run, it is not kept. A file claiming more is not read.
TEST_F(KeptPngChecksTest, BeyondTheLimitTheVerdictsNotUsedThisRunGoFirst) {
    const Bytes png = encodePng(patternRgba(37, 21), 37, 21);
    const int max = static_cast<int>(KeptPngChecks::kMaxKept);
    auto name = [](const char* folder, int n) { return std::string("/") + folder + "/" + std::to_string(n); };
    auto vouch = [&png](const std::string& path, int n) {
        int w = 0, h = 0;
        bool a = false;
        return KeptPngChecks::shared().vouch(path, madeUpStamp(n), png, w, h, a);
    };
    for (int n = 0; n < max; ++n)
        KeptPngChecks::shared().keep(name("old", n), madeUpStamp(n), 37, 21, true);
    endRun();

    // The next run uses the first half, then keeps as many new ones, and one more.
    startRun();
    for (int n = 0; n < max / 2; ++n)
        ASSERT_TRUE(vouch(name("old", n), n)) << n;
    for (int n = 0; n < max / 2; ++n)
        KeptPngChecks::shared().keep(name("new", n), madeUpStamp(max + n), 37, 21, true);
    KeptPngChecks::shared().keep("/extra", madeUpStamp(3 * max), 37, 21, true);
    // A verdict kept anew for a name it holds takes no other's place.
    KeptPngChecks::shared().keep(name("old", 0), madeUpStamp(0), 37, 21, true);
    endRun();

    const std::string text = textOf(readBytes(keptFile()));
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
              KeptPngChecks::kMaxKept + 1);
    startRun();
    int oldKept = 0, oldGone = 0, newKept = 0;
    for (int n = 0; n < max; ++n)
        (n < max / 2 ? oldKept : oldGone) += vouch(name("old", n), n) ? 1 : 0;
    for (int n = 0; n < max / 2; ++n)
        newKept += vouch(name("new", n), max + n) ? 1 : 0;
    EXPECT_EQ(oldKept, max / 2);
    EXPECT_EQ(oldGone, 0);
    EXPECT_EQ(newKept, max / 2);
    EXPECT_FALSE(vouch("/extra", 3 * max));
    endRun();

    // One verdict more than the limit, in the form flush() writes: not read, and written anew empty.
    std::string body;
    for (int n = 0; n <= max; ++n)
        body += lineOf(madeUpStamp(n), 37, 21, 1, name("old", n));
    ASSERT_TRUE(writeBytes(keptFile(), [&] {
        const std::string all = keptFileOf(body, KeptPngChecks::kMaxKept + 1);
        return Bytes(all.begin(), all.end());
    }()));
    startRun();
    EXPECT_FALSE(vouch(name("old", 0), 0));
    endRun();
    EXPECT_EQ(textOf(readBytes(keptFile())), keptFileOf("", 0));
}

// A name that cannot stand on one line of the file, or that is longer than a read of it takes, and a
// size no picture has, are not kept.
TEST_F(KeptPngChecksTest, WhatTheFileCannotHoldIsNotKept) {
    const std::string longName = "/" + std::string(KeptPngChecks::kMaxPathBytes, 'p');
    struct Case {
        const char* name;
        std::string path;
        int width;
    };
    const Case cases[] = {
        {"a line break in the name", "/pictures/a\nb.png", 37},
        {"a relative name", "pictures/a.png", 37},
        {"an empty name", "", 37},
        {"a name past the limit", longName, 37},
        {"no width", "/pictures/a.png", 0},
        {"a negative width", "/pictures/a.png", -37},
    };
    const Bytes png = encodePng(patternRgba(37, 21), 37, 21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeptPngChecks::shared().keep(c.path, madeUpStamp(1), c.width, 21, true);
        int w = 0, h = 0;
        bool a = false;
        EXPECT_FALSE(KeptPngChecks::shared().vouch(c.path, madeUpStamp(1), png, w, h, a));
        endRun();
        EXPECT_FALSE(fileExists(keptFile()));
        startRun();
    }
    // The longest name kept is read back.
    const std::string longest = longName.substr(0, KeptPngChecks::kMaxPathBytes);
    KeptPngChecks::shared().keep(longest, madeUpStamp(1), 37, 21, true);
    endRun();
    startRun();
    int w = 0, h = 0;
    bool a = false;
    EXPECT_TRUE(KeptPngChecks::shared().vouch(longest, madeUpStamp(1), png, w, h, a));
}

// The texture cache's loader thread and the main thread take and keep verdicts at once: every picture
// loads with its own size on both runs, and the second run takes every verdict the first kept.
TEST_F(KeptPngChecksTest, ThreadsTheLoaderAndTheMainThreadShareTheVerdicts) {
    runEmptyScene();
    constexpr int kPictures = 12;
    std::vector<std::string> paths;
    for (int n = 0; n < kPictures; ++n) {
        paths.push_back(tempPath("pictures/p" + std::to_string(n) + ".png"));
        ASSERT_TRUE(writeBytes(paths.back(), encodePng(patternRgba(5 + n, 3, n), 5 + n, 3)));
    }
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        readLater(10 * kSecond);
        startRun();
        TextureCache* cache = TextureCache::sharedTextureCache();
        auto completions = RefPtr<Completions>::adopt(new Completions());
        for (int n = 0; n < kPictures; n += 2)
            cache->addImageAsync(paths[n], completions.get(), callfuncO_selector(Completions::done));
        for (int n = 1; n < kPictures; n += 2) {
            Texture2D* texture = cache->addImage(paths[n]);
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->getPixelsWide(), 5 + n);
        }
        cache->waitForLoader();
        stepFrames(kPictures, 1.0f / 60);
        ASSERT_EQ(completions->textures.size(), static_cast<std::size_t>(kPictures / 2));
        for (int n = 0; n < kPictures; n += 2) {
            ASSERT_NE(completions->textures[n / 2], nullptr);
            EXPECT_EQ(completions->textures[n / 2]->getPixelsWide(), 5 + n);
            EXPECT_EQ(completions->textures[n / 2]->getPixelData(), patternRgba(5 + n, 3, n));
        }
        EXPECT_EQ(vouched(), run == 0 ? 0u : static_cast<uint64_t>(kPictures));
        TextureCache::purgeSharedTextureCache();
        endRun();
    }
}

// A picture reader that puts the bytes together itself has them kept only when they are exactly one disk
// file's, whole, as its read found it; the verdict is then the file's that was read, under its name.
TEST_F(KeptPngChecksTest, AReaderHookHasItsBytesKeptOnlyWhenTheyAreOneWholeFile) {
    const std::string other = tempPath("pictures/other.png");
    const std::string wrapped = tempPath("pictures/wrapped.bin");
    const Bytes otherPng = encodePng(patternRgba(6, 4), 6, 4);
    ASSERT_TRUE(writeBytes(other, otherPng));
    Bytes wrapping = {'V', 'E', 'L', 'M'};
    wrapping.insert(wrapping.end(), otherPng.begin(), otherPng.end());
    ASSERT_TRUE(writeBytes(wrapped, wrapping));
    using Reader = std::function<bool(FileUtils*, const std::string&, Bytes&)>;
    struct Case {
        const char* name;
        Reader read;
        const std::string* keptUnder; // null: nothing kept
    };
    const Case cases[] = {
        {"the file itself",
         [](FileUtils* f, const std::string& p, Bytes& out) { return f->getFileData(p, out); }, &m_picture},
        {"another file in its place",
         [&other](FileUtils* f, const std::string&, Bytes& out) { return f->getFileData(other, out); },
         &other},
        {"another file read first",
         [&other](FileUtils* f, const std::string& p, Bytes& out) {
             return f->getFileData(other, out) && f->getFileData(p, out);
         },
         nullptr},
        {"a part of a file",
         [&wrapped](FileUtils* f, const std::string&, Bytes& out) {
             if (!f->getFileData(wrapped, out)) return false;
             out.erase(out.begin(), out.begin() + 4);
             return true;
         },
         nullptr},
        {"made in memory",
         [&otherPng](FileUtils*, const std::string&, Bytes& out) {
             out = otherPng;
             return true;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(keptFile().c_str());
        files()->setExtendedReader([&c](const std::string& path, Bytes& out, int&, int&, bool&) {
            return c.read(FileUtils::sharedFileUtils(), path, out);
        });
        readLater(10 * kSecond);
        for (int run = 0; run < 2; ++run) {
            startRun();
            ASSERT_TRUE(load(m_picture));
            EXPECT_EQ(vouched(), run == 1 && c.keptUnder ? 1u : 0u) << run;
            endRun();
        }
        ASSERT_EQ(fileExists(keptFile()), c.keptUnder != nullptr);
        if (c.keptUnder) {
            const std::string text = textOf(readBytes(keptFile()));
            EXPECT_NE(text.find(" " + *c.keptUnder + "\n"), std::string::npos) << text;
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
        }
    }
}
