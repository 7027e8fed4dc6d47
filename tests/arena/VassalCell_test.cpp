// A vassal row's collect and release buttons: on the iPhone they stand at 1.3 and come back to 1.3
// after a touch; elsewhere at 1.
#include "arena/VassalCell.h"

#include "core/base/Singleton.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

// One object serves as the target of both buttons, with the same selector for each, so count is
// the sum of the presses and does not tell which button sent them.
class Presses : public Object {
public:
    void onPress(Object*) { ++count; }
    int count = 0;
};

class VassalCellTest : public PanelNetTest {
protected:
    // The target platform and the SystemStyle instance outlive a test, so both are put back here;
    // otherwise a later test would start with the platform of the last case.
    void TearDown() override {
        Application::setTargetPlatform(Application::kTargetPlatformDefault);
        Singleton<SystemStyle>::releaseInstance();
        PanelNetTest::TearDown();
    }
    // Walks the tree depth first, a node before its children, and keeps the buttons in that order.
    // The static_cast relies on children being nodes.
    static std::vector<XCustomButton*> buttonsIn(Node* node) {
        std::vector<XCustomButton*> found;
        std::function<void(Node*)> walk = [&](Node* n) {
            if (auto* b = dynamic_cast<XCustomButton*>(n)) found.push_back(b);
            // A node may have no child array at all, so the pointer is checked before the loop.
            if (n->getChildren())
                for (Object* child : *n->getChildren())
                    walk(static_cast<Node*>(child));
        };
        walk(node);
        return found;
    }
};

} // namespace

TEST_F(VassalCellTest, TheButtonsRestAtTheirPlatformsScaleAfterATouch) {
    const struct {
        int platform;
        float scale;
    } cases[] = {{SystemStyle::kIPhone, 1.3f}, {SystemStyle::kAndroid, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        Application::setTargetPlatform(c.platform);
        // Dropped after the platform is set and before the cell is made, so the cell cannot meet a
        // style instance left from the previous case.
        Singleton<SystemStyle>::releaseInstance();
        RefPtr<Presses> presses = RefPtr<Presses>::adopt(new Presses());
        VassalCell* cell = VassalCell::create(0, 0, presses.get(), callfuncO_selector(Presses::onPress),
                                              callfuncO_selector(Presses::onPress));
        ASSERT_NE(cell, nullptr);
        cell->setPosition(Point(200, 200));
        Director::sharedDirector()->getRunningScene()->addChild(cell);
        stepFrames(1, 0);
        const std::vector<XCustomButton*> buttons = buttonsIn(cell);
        ASSERT_EQ(buttons.size(), 2u);
        // The scale is read at rest and again after 50 frames of 0.02 s, one second in all, which
        // leaves a touch effect time to end.
        for (XCustomButton* button : buttons) {
            EXPECT_FLOAT_EQ(button->getScale(), c.scale);
            const Point at = testsupport::centreOf(button);
            testsupport::touchBegan(1, at);
            EXPECT_TRUE(button->isPressed());
            testsupport::touchEnded(1, at);
            stepFrames(50, 0.02f);
            EXPECT_FLOAT_EQ(button->getScale(), c.scale);
        }
        EXPECT_EQ(presses->count, 2) << "each touch reached its button";
        // The next case puts its cell at the same point, so this one has to go first or the two
        // would overlap under the touches.
        cell->removeFromParentAndCleanup(true);
    }
}
