#include "guide/NewIndexController.h"

#include "support/StateTest.h"

class NewIndexControllerTest : public StateTest {};

// The fixture's guide file: step 4 opens function 6, steps 7 and 9 open function 7 (7 comes first).
TEST_F(NewIndexControllerTest, FightModeOpensAtTheStepOfItsFunction) {
    NewIndexController* guide = Singleton<NewIndexController>::instance();
    EXPECT_EQ(guide->getFrighGuideProcessID(2), 4);
    EXPECT_EQ(guide->getFrighGuideProcessID(3), 7); // the first row in file order
    EXPECT_EQ(guide->getFrighGuideProcessID(4), 0); // function 8 has no row
    EXPECT_EQ(guide->getFrighGuideProcessID(5), 0); // no function for mode 5
    EXPECT_EQ(guide->getFrighGuideProcessID(101), 0);
}

TEST_F(NewIndexControllerTest, WithoutTheGuideFileNoStepIsKnown) {
    hideTable("config/city/tb_cfg_guide.plist");
    EXPECT_EQ(Singleton<NewIndexController>::instance()->getFrighGuideProcessID(2), 0);
}
