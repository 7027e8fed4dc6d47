// Nodes let go while the process exits: after the engine's own statics have gone, as a node held by an
// object made before them (a game singleton, a fuzz target's kept page) is.
#include "engine/Node.h"
#include "engine/Object.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

// Kinds no other code asks about, so that the first question about them comes only at exit.
struct KindAskedAtExit : Node {};
struct OtherKindAskedAtExit : Node {};

constexpr int kLetGoExitCode = 7;

// Made before every static of default priority, so destroyed after all of them. Armed, it lets a
// tree go the way a page held until exit does (a child with children of kinds not asked about yet),
// then ends the process with its own code to show it got that far.
struct HeldUntilExit {
    bool armed = false;
    ~HeldUntilExit() {
        if (!armed) return;
        {
            auto parent = RefPtr<Node>::adopt(new Node());
            auto row = RefPtr<Node>::adopt(new Node());
            row->addChild(RefPtr<Node>::adopt(new KindAskedAtExit()).get());
            row->addChild(RefPtr<Node>::adopt(new OtherKindAskedAtExit()).get());
            parent->addChild(row.get());
            parent->removeChild(row.get(), true);
            parent->removeAllChildrenWithCleanup(true);
        }
        std::_Exit(kLetGoExitCode);
    }
};
__attribute__((init_priority(101))) HeldUntilExit g_heldUntilExit;

} // namespace

TEST(NodeAtExitDeathTest, ATreeLetGoAfterTheEngineStaticsWentIsCleanedUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // A tree let go now puts the engine's kind lists to use (if nothing had yet): made after
            // the held object, they go before it.
            auto row = RefPtr<Node>::adopt(new Node());
            row->addChild(RefPtr<Node>::adopt(new Node()).get());
            auto parent = RefPtr<Node>::adopt(new Node());
            parent->addChild(row.get());
            parent->removeChild(row.get(), true);
            g_heldUntilExit.armed = true;
            std::exit(0);
        },
        testing::ExitedWithCode(kLetGoExitCode), "");
}
