// The quantity input: the field holds the maximum when shown, its buttons keep the count within 1 and
// the maximum, and hiding takes the field away.
#include "engine/MenuItem.h"
#include "smithy/PropsInputPanel.h"
#include "ui/xTextField.h"

#include "support/PanelNetTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PropsInputPanelTest : public PanelNetTest {};

engine::MenuItem* item(PropsInputPanel* panel, int tag) {
    return panel->getmenu() ? dynamic_cast<engine::MenuItem*>(panel->getmenu()->getChildByTag(tag)) : nullptr;
}

TEST_F(PropsInputPanelTest, TheButtonsKeepTheCountWithinOneAndTheMaximum) {
    PropsInputPanel* panel = PropsInputPanel::create();
    ASSERT_NE(panel, nullptr);
    popup->addChild(panel);
    EXPECT_EQ(panel->getNum(), 0);
    panel->setNum(3);
    panel->showPanel();
    ASSERT_NE(panel->getTextField(), nullptr);
    EXPECT_EQ(std::string(panel->getTextField()->getContentText()), "3");
    EXPECT_EQ(panel->getTextField()->getInputType(), 4);
    engine::MenuItem* plus = item(panel, 4);
    engine::MenuItem* minus = item(panel, 3);
    ASSERT_NE(plus, nullptr);
    ASSERT_NE(minus, nullptr);
    plus->activate(); // at the maximum
    EXPECT_EQ(panel->getCount(), 3);
    struct Step {
        engine::MenuItem* button;
        int after;
    };
    for (const Step s :
         {Step{minus, 2}, Step{minus, 1}, Step{minus, 1}, Step{plus, 2}, Step{plus, 3}, Step{plus, 3}}) {
        s.button->activate();
        EXPECT_EQ(panel->getCount(), s.after);
    }
    panel->hidePanel();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getTextField(), nullptr);
    plus->activate(); // nothing to change without a field
    EXPECT_EQ(panel->getCount(), 0);
}

TEST_F(PropsInputPanelTest, TheFieldTakesTwoDigitsAtMost) {
    PropsInputPanel* panel = PropsInputPanel::create();
    popup->addChild(panel);
    panel->setNum(99);
    panel->showPanel();
    ASSERT_NE(panel->getTextField(), nullptr);
    xTextInput* input = panel->getTextField()->getTextInput();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getMaxChar(), 2);
    // A third typed digit is refused.
    EXPECT_TRUE(input->onTextFieldInsertText(nullptr, "7", 1));
    EXPECT_EQ(std::string(panel->getTextField()->getContentText()), "99");
}

} // namespace
