/*
 * Checks how the default data folder is chosen from two candidate locations, and how a folder is
 * prepared on the real file system under a temporary root. The choice is tested as a table that
 * passes both values as arguments instead of changing the environment. Preparation reports failure
 * through its result and a reason text, which is matched by part.
 */
#include "app/DataFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DataFolderTest, TheDefaultComesFromXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An XDG value that is null, empty or relative falls through to the home folder, a trailing
    // slash is not doubled, and with neither value the result is empty.
    const Case cases[] = {
        {"/x/share", "/home/u", "/x/share/velmo-headless"},
        {"/x/share/", "/home/u", "/x/share/velmo-headless"},
        {"", "/home/u", "/home/u/.local/share/velmo-headless"},
        {nullptr, "/home/u", "/home/u/.local/share/velmo-headless"},
        {"relative/share", "/home/u", "/home/u/.local/share/velmo-headless"},
        {"/x/share", nullptr, "/x/share/velmo-headless"},
        {nullptr, nullptr, ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // A null pointer must not reach std::string, so unset values get a printable name.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(DataFolder::defaultPath(c.xdg, c.home), c.expected);
    }
}

TEST(DataFolderTest, PrepareMakesTheFolderWithItsParentsAndLeavesNoProbe) {
    testsupport::TempDir root;
    ASSERT_TRUE(root.ok());
    const std::string dir = root.file("a/b/c");
    std::string reason;
    ASSERT_TRUE(DataFolder::prepare(dir, reason)) << reason;
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    // A folder that exists already is fine too, and keeps what it holds.
    root.write("a/b/c/UserDefault.xml", "kept");
    ASSERT_TRUE(DataFolder::prepare(dir, reason)) << reason;
    EXPECT_TRUE(std::filesystem::exists(dir + "/UserDefault.xml"));
}

TEST(DataFolderTest, PrepareRefusesWhatCannotBeAFolderWithTheReason) {
    // Paths through a regular file fail for root as well, unlike folder modes.
    testsupport::TempDir root;
    ASSERT_TRUE(root.ok());
    const std::string file = root.write("plain", "x");
    struct Case {
        std::string dir;
        const char* reasonPart;
    };
    const Case cases[] = {
        {file + "/data", "cannot create it: Not a directory"},
        {file + "/deeper/data", "cannot create it: Not a directory"},
        {file, "not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        // Fresh for each case, so that an earlier message cannot satisfy the check.
        std::string reason;
        EXPECT_FALSE(DataFolder::prepare(c.dir, reason));
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
    }
}

} // namespace
