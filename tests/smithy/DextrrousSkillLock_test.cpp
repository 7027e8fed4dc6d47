// The lock picker: which boxes an item's properties and the locks passed in allow, the boxes tapped
// through the touch dispatcher, what OK and cancel hand back, and that nothing under it is touched.
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"
#include "smithy/DextrrousSkillLock.h"
#include "support/TouchCounter.h"
#include "support/Touches.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/xCheckBox.h"

#include "inventory/EquipNetTest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Receives what the picker hands back.
class LockReceiver : public engine::Object {
public:
    void onLocks(engine::Object* locks) {
        ++calls;
        for (int k = 1; k <= 3; ++k) {
            auto* value = dynamic_cast<engine::String*>(
                static_cast<engine::Dictionary*>(locks)->objectForKey("index" + std::to_string(k)));
            got[static_cast<size_t>(k - 1)] = value ? value->getString() : "?";
        }
    }
    int calls = 0;
    std::array<std::string, 3> got;
};

class DextrrousSkillLockTest : public EquipNetTest {
protected:
    DextrrousSkillLock* open(std::array<int, 3> props, const char* locks) {
        own({piece(41, 1007, 0, props)});
        auto* dict = static_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(locks));
        DextrrousSkillLock* picker = DextrrousSkillLock::create(41, dict);
        if (picker) popup->addChild(picker, 0, DextrrousSkillLock::kTag);
        return picker;
    }
    static void tapBox(xCheckBox* box) { testsupport::tap(1, box->convertToWorldSpace(engine::Point(0, 0))); }
};

struct BoxCase {
    std::array<int, 3> props;
    const char* locks;
    const char* keep;    // the locks the picker holds
    const char* visible; // boxes shown
    const char* enabled; // boxes that can change now
};

TEST_F(DextrrousSkillLockTest, BoxesFollowThePropertiesAndTheLimit) {
    const BoxCase cases[] = {
        {{3, 5, 7}, R"({"index1":"1","index2":"1","index3":"0"})", "110", "111", "110"},
        {{3, 5, 7}, R"({"index1":"0","index2":"0","index3":"0"})", "000", "111", "111"},
        {{3, 5, 0}, R"({"index1":"0","index2":"1","index3":"0"})", "010", "110", "010"},
        {{3, 0, 0}, R"({"index1":"1","index2":"0","index3":"0"})", "000", "100", "000"},
        // Locks on missing properties, and more than the limit, do not count.
        {{3, 5, 7}, R"({"index1":"1","index2":"1","index3":"1"})", "110", "111", "110"},
        {{0, 5, 7}, R"({"index1":"1","index2":"0","index3":"1"})", "001", "011", "001"},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.locks);
        DextrrousSkillLock* picker = open(c.props, c.locks);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->getLocks().keepText(), c.keep);
        for (int k = 1; k <= 3; ++k) {
            xCheckBox* box = picker->getBox(k);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isVisible(), c.visible[k - 1] == '1') << k;
            EXPECT_EQ(box->isEnabled(), c.enabled[k - 1] == '1') << k;
            EXPECT_EQ(box->isSelected(), c.keep[k - 1] == '1') << k;
        }
        picker->removeFromParent();
    }
}

TEST_F(DextrrousSkillLockTest, AMissingPropertyShowsItsEmptyTextInTheFirstQualityColour) {
    DextrrousSkillLock* picker = open({3, 5, 0}, "{}");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(std::string(picker->getPropertyLabel(3)->getString()), panelText("EquipForgeTipDesc3"));
    EXPECT_EQ(picker->getPropertyLabel(3)->getFontFillColor(), style()->getColorValue(1001));
    // Property effect 3 is of quality 4.
    EXPECT_EQ(picker->getPropertyLabel(1)->getFontFillColor(), style()->getColorValue(1004));
    EXPECT_NE(std::string(picker->getPropertyLabel(1)->getString()), panelText("EquipForgeTipDesc1"));
}

TEST_F(DextrrousSkillLockTest, TappedBoxesLockTwoOfThreeAndGiveTheThirdBackWhenOneGoes) {
    DextrrousSkillLock* picker = open({3, 5, 7}, "{}");
    ASSERT_NE(picker, nullptr);
    tapBox(picker->getBox(1));
    tapBox(picker->getBox(3));
    EXPECT_EQ(picker->getLocks().keepText(), "101");
    EXPECT_FALSE(picker->getBox(2)->isEnabled());
    tapBox(picker->getBox(2)); // greyed: nothing changes
    EXPECT_EQ(picker->getLocks().keepText(), "101");
    EXPECT_FALSE(picker->getBox(2)->isSelected());
    tapBox(picker->getBox(1));
    EXPECT_EQ(picker->getLocks().keepText(), "001");
    EXPECT_TRUE(picker->getBox(2)->isEnabled());
    EXPECT_FALSE(picker->getBox(1)->isSelected());
}

TEST_F(DextrrousSkillLockTest, OkHandsBackTheLocksCancelHandsBackNoneAndNeitherCloses) {
    DextrrousSkillLock* picker = open({3, 5, 7}, R"({"index1":"1","index2":"0","index3":"1"})");
    ASSERT_NE(picker, nullptr);
    picker->OkLockSkill(); // no callback yet: nothing happens
    engine::RefPtr<LockReceiver> receiver = engine::RefPtr<LockReceiver>::adopt(new LockReceiver());
    picker->addLockSkillState(receiver.get(), callfuncO_selector(LockReceiver::onLocks));
    picker->OkLockSkill();
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->got, (std::array<std::string, 3>{"1", "0", "1"}));
    picker->closeWindow();
    EXPECT_EQ(receiver->calls, 2);
    EXPECT_EQ(receiver->got, (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(popup->getChildByTag(DextrrousSkillLock::kTag), picker);
}

TEST_F(DextrrousSkillLockTest, NothingUnderThePickerIsTouchedWhileItIsOpen) {
    testsupport::TouchCounter* below = testsupport::TouchCounter::make(PanelTouch::priority(50));
    popup->addChild(below);
    DextrrousSkillLock* picker = open({3, 5, 7}, "{}");
    ASSERT_NE(picker, nullptr);
    testsupport::tap(2, {5, 5});
    EXPECT_EQ(below->began, 0);
    picker->removeFromParent();
    testsupport::tap(3, {5, 5});
    EXPECT_EQ(below->began, 1);
}

} // namespace
