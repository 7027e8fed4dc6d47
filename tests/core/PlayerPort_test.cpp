// The player's values as tables, records and texts read them: the live PlayerInfo's once start-up has
// installed its forwarder, a freshly made PlayerInfo's without one.
#include "core/base/PlayerPort.h"

#include "GameHooks.h"
#include "core/PlayerInfo.h"
#include "resources/LanguageManager.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Common form for a PlayerPort and a PlayerInfo, so that one comparison serves both. The read()
// overloads fill it by position, and six neighbouring ints can be swapped without a compile error,
// so keep their order equal to the fields'.
struct Facts {
    int id, serverId, camp, shugunLevel, copperLimit, jcoinLimit;
    float saleOff;
    std::string nickName;
};

Facts read(const PlayerPort& f) {
    return {f.getID(),          f.getSerVerId(),   f.getUserCamp(),     f.getShugunLevel(),
            f.getCopperLimit(), f.getJCoinLimit(), f.getEquipSaleOff(), f.getNickName()};
}

Facts read(const PlayerInfo& p) {
    return {p.getID(),          p.getSerVerId(),   p.getUserCamp(),     p.getShugunLevel(),
            p.getCopperLimit(), p.getJCoinLimit(), p.getEquipSaleOff(), p.getNickName()};
}

void expectSame(const Facts& got, const Facts& want) {
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.serverId, want.serverId);
    EXPECT_EQ(got.camp, want.camp);
    EXPECT_EQ(got.shugunLevel, want.shugunLevel);
    EXPECT_EQ(got.copperLimit, want.copperLimit);
    EXPECT_EQ(got.jcoinLimit, want.jcoinLimit);
    EXPECT_FLOAT_EQ(got.saleOff, want.saleOff);
    EXPECT_EQ(got.nickName, want.nickName);
}

class PlayerPortTest : public CoreTest {
protected:
    // The installed port is process-wide; without this, the null one from a test below would stay
    // for the tests that follow.
    void TearDown() override {
        installGameHooks();
        CoreTest::TearDown();
    }
};

} // namespace

TEST_F(PlayerPortTest, InstalledPortFollowsThePlayer) {
    // The :: is needed, since the new variable already hides the function in its own initialiser.
    PlayerInfo* player = ::player();
    player->SetID(812);
    player->setSerVerId(7);
    player->setUserCamp(3);
    player->setShugunLevel(4);
    player->setEquipSaleOff(0.8f);
    player->setNickName("Zhang");
    const Facts set = read(*player);
    expectSame(read(playerPort()), set);

    // Changed after the first reading, so a port that kept a copy would still answer 3 and
    // "Zhang".
    player->setUserCamp(1);
    player->setNickName("Liu");
    EXPECT_EQ(playerPort().getUserCamp(), 1);
    EXPECT_EQ(playerPort().getNickName(), "Liu");
}

TEST_F(PlayerPortTest, WithoutThePortAFreshPlayersValuesAndNoPlayerIsMade) {
    installPlayerPort(nullptr);
    // Read before any player() call, because that call makes the instance whose absence is checked
    // below.
    const Facts uninstalled = read(playerPort());
    EXPECT_EQ(texts()->getServerIdAndUserId(), "N0_0_");
    EXPECT_FALSE(Singleton<PlayerInfo>::hasInstance());

    expectSame(uninstalled, read(*player()));
    // A live player is not seen until the forwarder is installed again.
    player()->setUserCamp(2);
    // 0 is the fresh player's camp; the live one already has 2.
    EXPECT_EQ(playerPort().getUserCamp(), 0);
    installGameHooks();
    EXPECT_EQ(playerPort().getUserCamp(), 2);
}
