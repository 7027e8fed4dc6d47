// The label rows of the recruitment and altar panels drawn at the style's label default size (and the
// altar tip's count at the cell size) in the styled face, on a phone and on the tablet, whatever size
// and face their layouts give.
#include "academy/AltarTipCell.h"
#include "academy/GroundAltar.h"
#include "academy/SkyAltar.h"
#include "engine/Application.h"
#include "engine/LabelTTF.h"
#include "recruit/GeneralsRecruitedTip.h"
#include "recruit/UserInstrumentCell.h"
#include "recruit/UserSoldierCell.h"
#include "support/PanelNetTest.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
class LabelRowsTest : public PanelNetTest {
protected:
    void TearDown() override {
        // The sheet's sizes are fixed when it is built: the next test builds its own.
        SystemStyle::releaseInstance();
        Application::setTargetPlatform(m_platform);
        PanelNetTest::TearDown();
    }
    // A sheet built for the platform.
    static void on(int platform) {
        SystemStyle::releaseInstance();
        Application::setTargetPlatform(platform);
    }

    int m_platform = Application::getTargetPlatform();
};

struct Shown {
    std::string name;
    LabelTTF* label;
    bool cellSize; // the cell size (nominal 14) instead of the label default size
};
} // namespace

TEST_F(LabelRowsTest, DefaultSizeRowsTakeTheLabelDefaultSizeInTheStyledFace) {
    const struct {
        const char* name;
        int platform;
        float labelSize; // the style's label default size on that device
        float cellSize;  // nominal 14 on that device
    } devices[] = {{"phone", SystemStyle::kAndroid, 23, 21}, {"tablet", SystemStyle::kIPad, 18, 16}};
    for (const auto& device : devices) {
        SCOPED_TRACE(device.name);
        on(device.platform);
        auto tip = RefPtr<GeneralsRecruitedTip>::adopt(new GeneralsRecruitedTip(nullptr, nullptr));
        RefPtr<UserSoldierCell> soldier = UserSoldierCell::create(0);
        RefPtr<UserInstrumentCell> unit = UserInstrumentCell::create(0);
        RefPtr<AltarTipCell> award = AltarTipCell::create(0);
        auto heaven = RefPtr<SkyAltar>::adopt(new SkyAltar(7));
        auto earth = RefPtr<GroundAltar>::adopt(new GroundAltar(7));
        ASSERT_NE(soldier, nullptr);
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(award, nullptr);
        const std::vector<Shown> rows = {
            {"recruit tip name", tip->getName(), false},
            {"recruit tip value 1", tip->getValue(0), false},
            {"recruit tip value 4", tip->getValue(3), false},
            {"recruit tip career", tip->getCareer(), false},
            {"recruit tip skill", tip->getSkillName(), false},
            {"recruit tip skill text", tip->getSkillDesc(), false},
            {"soldier name", soldier->getName(), false},
            {"soldier life", soldier->getHp(), false},
            {"soldier speed", soldier->getspeed(), false},
            {"unit name", unit->getName(), false},
            {"unit defence", unit->getdefense(), false},
            {"altar tip count", award->getCount(), true},
            {"heaven price caption", heaven->getPrayCost(), false},
            {"heaven cost", heaven->getCost(), false},
            {"earth price caption", earth->getPrayCost(), false},
            {"earth cost", earth->getCost(), false},
            {"earth draws left", earth->getPrayNum(), false},
        };
        for (const Shown& row : rows) {
            SCOPED_TRACE(row.name);
            ASSERT_NE(row.label, nullptr);
            EXPECT_FLOAT_EQ(row.label->getFontSize(), row.cellSize ? device.cellSize : device.labelSize);
            EXPECT_EQ(row.label->getFontName(), "FZZhunYuan-M02S");
        }
        heaven->forgetRequests();
        earth->forgetRequests();
    }
}
