// The volume panel: its sliders from the stored volumes, slider moves that apply and store the volume,
// and its close, which reopens the game menu.
#include "GameHooks.h"
#include "city/CityViewIds.h"
#include "city/GameMainMenuPanel.h"
#include "core/CityPort.h"
#include "core/views/CoreViewIds.h"
#include "core/views/MusicVolumeControl.h"
#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "support/CoreTest.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xSlider.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::AudioEngine;
using engine::RefPtr;

namespace {
// An empty scene runs before each test, and the closing tests expect an opened panel to have a
// parent. Tests that only need the sliders build the panel directly, without the manager.
class MusicVolumeControlTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        runEmptyScene();
    }
    engine::UserDefault* settings() { return engine::UserDefault::sharedUserDefault(); }
    // Empty text parses as 0 too, so this can't tell an unset volume from a stored zero. Tests
    // that care compare the text itself.
    double stored(const char* key) { return std::strtod(settings()->getStringForKey(key).c_str(), nullptr); }
    PopUpViewManager* manager() { return panels(); }
    // The panel opened as the game menu opens it, closing through callBackFun.
    MusicVolumeControl* popUpPanel() {
        auto* panel = new MusicVolumeControl();
        // Gives up the reference that new created, so callers get a borrowed pointer and must not
        // release it.
        panel->autorelease();
        // The callback registered here is what runCallBack later runs for this panel id. Without
        // it the closing tests would have nothing to trigger.
        manager()->PopUpView(
            panel, ViewIds::kMusicVolumeControl,
            {.title = "音量设置", .openCallback = callfunc_selector(MusicVolumeControl::callBackFun)});
        return panel;
    }
};
} // namespace

TEST_F(MusicVolumeControlTest, SlidersShowTheStoredVolumesAndApplyThem) {
    settings()->setStringForKey("volume", "0.3");
    settings()->setStringForKey("musicVolume", "0");
    // Takes over the reference from new without adding one, so the panel is freed when the test
    // ends.
    RefPtr<MusicVolumeControl> panel = RefPtr<MusicVolumeControl>::adopt(new MusicVolumeControl());
    xSlider* effects = panel->getEffectSlider();
    xSlider* music = panel->getMusicSlider();
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(music, nullptr);
    // Sliders run from 0 to 100 while volumes are stored as fractions: 0.3 x 100 = 30.
    EXPECT_DOUBLE_EQ(effects->getCurValue(), 30);
    EXPECT_DOUBLE_EQ(effects->getMaxValue(), 100);
    EXPECT_DOUBLE_EQ(effects->getRealMaxValue(), 100);
    EXPECT_DOUBLE_EQ(music->getCurValue(), 0);
    EXPECT_DOUBLE_EQ(music->getMaxValue(), 100);
    // Building the panel also hands the stored volumes to the engine, before any slider has moved.
    EXPECT_FLOAT_EQ(AudioEngine::sharedEngine()->getEffectsVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioEngine::sharedEngine()->getBackgroundMusicVolume(), 0);
    // Placed where the layout marks them, sized 420 by 55.
    EXPECT_EQ(effects->getPosition(), effects->getParent()->getChildByTag(1)->getPosition());
    // The markers with tags 1 and 2 share a parent with the sliders, so their positions can be
    // compared without conversion.
    EXPECT_EQ(music->getPosition(), music->getParent()->getChildByTag(2)->getPosition());
    EXPECT_EQ(effects->getContentSize(), engine::Size(420, 55));
    EXPECT_EQ(panel->getContentSize(), effects->getParent()->getContentSize());
}

// Opening the panel doesn't bring in the 0.5 default. That is stored by the first sound
// MusicController plays, so until then the sliders stand at 0.
TEST_F(MusicVolumeControlTest, AnUnsetVolumeShowsZero) {
    RefPtr<MusicVolumeControl> panel = RefPtr<MusicVolumeControl>::adopt(new MusicVolumeControl());
    EXPECT_DOUBLE_EQ(panel->getEffectSlider()->getCurValue(), 0);
    EXPECT_DOUBLE_EQ(panel->getMusicSlider()->getCurValue(), 0);
    EXPECT_EQ(settings()->getStringForKey("volume"), ""); // the panel stores nothing by itself
}

TEST_F(MusicVolumeControlTest, AMoveAppliesAndStoresTheFraction) {
    RefPtr<MusicVolumeControl> panel = RefPtr<MusicVolumeControl>::adopt(new MusicVolumeControl());
    int handled = 0;
    // The payload carries the slider's value as its width and the range as its height: 30 / 100 =
    // 0.3. The handler writes 1 through the second argument.
    panel->updateMusicConValue(engine::SizeValue::create(engine::Size(30, 100)), &handled);
    EXPECT_EQ(handled, 1);
    EXPECT_FLOAT_EQ(AudioEngine::sharedEngine()->getBackgroundMusicVolume(), 0.3f);
    EXPECT_DOUBLE_EQ(stored("musicVolume"), 0.3);
    EXPECT_DOUBLE_EQ(panel->getMusicSlider()->getRealMaxValue(), 30);

    // The effects slider keeps fractions of its value too.
    handled = 0;
    // A range other than 100 shows that the fraction comes from the height sent and not from a
    // fixed maximum: 12.5 / 50 = 0.25.
    panel->updateEffectConValue(engine::SizeValue::create(engine::Size(12.5f, 50)), &handled);
    EXPECT_EQ(handled, 1);
    EXPECT_FLOAT_EQ(AudioEngine::sharedEngine()->getEffectsVolume(), 0.25f);
    EXPECT_DOUBLE_EQ(stored("volume"), 0.25);

    // Persisted: flushed to the settings file.
    engine::UserDefault::resetShared();
    EXPECT_DOUBLE_EQ(stored("musicVolume"), 0.3);
    EXPECT_DOUBLE_EQ(stored("volume"), 0.25);
}

TEST_F(MusicVolumeControlTest, AMoveWithoutARangeStoresNothing) {
    RefPtr<MusicVolumeControl> panel = RefPtr<MusicVolumeControl>::adopt(new MusicVolumeControl());
    settings()->setStringForKey("volume", "0.6");
    int handled = 0;
    // A zero range gives no fraction to compute, so the stored 0.6 stays, yet the move is still
    // reported as handled.
    panel->updateEffectConValue(engine::SizeValue::create(engine::Size(10, 0)), &handled);
    // Both arguments may be null. With no counter to write to, handled keeps the 1 from the call
    // before.
    panel->updateEffectConValue(nullptr, nullptr);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(settings()->getStringForKey("volume"), "0.6");
}

TEST_F(MusicVolumeControlTest, ClosingReopensTheGameMenu) {
    PopUpViewManager* manager = this->manager();
    MusicVolumeControl* panel = popUpPanel();
    ASSERT_EQ(manager->getPanelById(ViewIds::kMusicVolumeControl), panel);
    ASSERT_NE(panel->getParent(), nullptr);

    // Runs callBackFun, which closes this panel and opens the game menu. The panel pointer isn't
    // used after this, as closing may have freed it.
    manager->runCallBack(ViewIds::kMusicVolumeControl); // the frame's return road
    EXPECT_EQ(manager->getPanelById(ViewIds::kMusicVolumeControl), nullptr);
    auto* menu = dynamic_cast<GameMainMenuPanel*>(manager->getPanelById(ViewIds::kGameMainMenu));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(manager->getTitleById(ViewIds::kGameMainMenu), "游戏菜单");
    EXPECT_NE(menu->getParent(), nullptr);
    // One view means the menu took the panel's place instead of being stacked on it.
    EXPECT_EQ(manager->getViewCount(), 1u);
}

TEST_F(MusicVolumeControlTest, WithoutTheGameMenuClosingOnlyCloses) {
    // Puts the hooks back in its destructor, so they return even when an ASSERT leaves the test
    // early. Otherwise later tests in the same process would run without the city port.
    struct Reinstall {
        ~Reinstall() { installGameHooks(); }
    } reinstall;
    // The panel reaches the game menu through this port. With none installed, closing has to cope
    // with finding no menu to open.
    installCityPort(nullptr);
    PopUpViewManager* manager = this->manager();
    ASSERT_NE(popUpPanel()->getParent(), nullptr);
    ASSERT_EQ(manager->getViewCount(), 1u);

    manager->runCallBack(ViewIds::kMusicVolumeControl);
    EXPECT_EQ(manager->getPanelById(ViewIds::kMusicVolumeControl), nullptr);
    EXPECT_EQ(manager->getPanelById(ViewIds::kGameMainMenu), nullptr);
    EXPECT_EQ(manager->getViewCount(), 0u);
}

TEST_F(MusicVolumeControlTest, TheOneArgumentFormBuildsNothing) {
    // The int argument selects a constructor that creates no children, so code holding such a
    // panel must expect null sliders.
    RefPtr<MusicVolumeControl> panel = RefPtr<MusicVolumeControl>::adopt(new MusicVolumeControl(0));
    EXPECT_EQ(panel->getEffectSlider(), nullptr);
    EXPECT_EQ(panel->getChildrenCount(), 0u);
}
