// The horn and announcement banners on the sample assets, on the virtual clock: a wide text scrolls at 25
// pixels a second (25 points at content scale 1, 12.5 at 2), a short one stays its least time and then
// fades, and the announcement's font size on tablets and elsewhere.
#include "GameHooks.h"
#include "chat/ChatAnnouncement.h"
#include "chat/ChatHorn.h"
#include "chat/ChatItem.h"
#include "chat/model/ChatModel.h"
#include "chat/model/ChatText.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/PanelNetTest.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// The platform and the content scale are process-wide, so each test may change them freely and
// TearDown puts them back. GoogleTest runs TearDown even after a failed ASSERT has left the test
// body early, so a scale of 2 or a tablet platform can't leak into later tests.
class ChatBannersTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        installGameHooks();
        m_platform = Application::getTargetPlatform();
        store = ChatModel::create();
    }
    void TearDown() override {
        Application::setTargetPlatform(m_platform);
        Director::sharedDirector()->setContentScaleFactor(1);
        PanelNetTest::TearDown();
    }
    // One label of repeated 'w', so the count alone sets the width: 300 gives a text over 1000
    // wide that must scroll, 2 a short one that stays put. The count must not be negative, as the
    // cast would turn it into a huge length.
    static ChatText* text(int chars) {
        ChatText* t = ChatText::create(std::string());
        t->addChatLabel(std::string(static_cast<std::size_t>(chars), 'w'), "");
        return t;
    }
    int m_platform = 0;
    // The banners are handed the raw pointer; this reference holds the model until the fixture is
    // destroyed, after TearDown.
    RefPtr<ChatModel> store;
};

TEST_F(ChatBannersTest, AWideTextScrollsTwentyFivePixelsASecondAtEveryScale) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        Director::sharedDirector()->setContentScaleFactor(scale);
        ChatHorn* horn = ChatHorn::create(store.get());
        ChatAnnouncement* announcement = ChatAnnouncement::create(store.get());
        Node* scene = Director::sharedDirector()->getRunningScene();
        scene->addChild(horn);
        scene->addChild(announcement);
        ChatText* wide = text(300);
        store->addHonorRecord(wide);
        store->addAnnoRecord(wide);
        horn->showHorn(wide);
        announcement->showAnnouncement(wide);
        ASSERT_NE(horn->getItem(), nullptr);
        ASSERT_NE(announcement->getItem(), nullptr);
        ASSERT_GT(horn->getItem()->getWidth(), 1000);
        // Past the slide and the light (0.4 s) and the announcement's entry (0.2 s): both scroll.
        stepSeconds(0.5, 0.05f);
        const float horn0 = horn->getItem()->getPositionX();
        const float anno0 = announcement->getItem()->getPositionX();
        stepSeconds(2, 0.05f);
        // The text moves left, so start minus end is positive: 2 s * 25 / 1 = 50 points at scale
        // 1, and 50 / 2 = 25 at scale 2.
        EXPECT_NEAR(horn0 - horn->getItem()->getPositionX(), 2 * 25 / scale, 0.5);
        EXPECT_NEAR(anno0 - announcement->getItem()->getPositionX(), 2 * 25 / scale, 0.5);
        horn->removeAllActionBeforeClose();
        horn->removeFromParentAndCleanup(true);
        announcement->removeFromParentAndCleanup(true);
        // Both queues are emptied so that the second scale starts with only its own text.
        while (store->getFirstHonor())
            store->delFirstHonor();
        while (store->getFristAnno())
            store->delFirstAnno();
    }
}

TEST_F(ChatBannersTest, AShortHornStaysTenSecondsAndFadesForSevenTenths) {
    ChatHorn* horn = ChatHorn::create(store.get());
    Director::sharedDirector()->getRunningScene()->addChild(horn);
    ChatText* hi = text(2);
    store->addHonorRecord(hi);
    horn->showHorn(hi);
    // The checks fall on either side of each limit: 9.9 s is still within the stay, 10.4 s is
    // inside the fade that runs from 10 to 10.7 s, and 10.9 s is past it.
    stepSeconds(9.9, 0.05f);
    EXPECT_TRUE(horn->isShowing());
    stepSeconds(0.5, 0.05f); // fading
    EXPECT_TRUE(horn->isShowing());
    stepSeconds(0.5, 0.05f);
    EXPECT_FALSE(horn->isShowing());
    EXPECT_EQ(store->getFirstHonor(), nullptr); // its text left the queue
}

TEST_F(ChatBannersTest, AnAnnouncementUsesTheDefaultSizeOnATabletAndNineteenElsewhere) {
    for (int platform : {SystemStyle::kIPad, 3}) {
        SCOPED_TRACE(platform);
        // Set before the announcement is created and shown, so its label is built under the
        // platform being tested.
        Application::setTargetPlatform(platform);
        ChatAnnouncement* announcement = ChatAnnouncement::create(store.get());
        Director::sharedDirector()->getRunningScene()->addChild(announcement);
        ChatText* hi = text(2);
        store->addAnnoRecord(hi);
        announcement->showAnnouncement(hi);
        ASSERT_NE(announcement->getItem(), nullptr);
        SystemStyle* style = ::style();
        EXPECT_EQ(announcement->getItem()->getFontSize(),
                  platform == SystemStyle::kIPad ? style->getFontSize20() : style->getFontSize19());
        announcement->removeFromParentAndCleanup(true);
        // The announcement is removed while its text is still on show, so the record is taken off
        // by hand before the next platform's turn.
        store->delFirstAnno();
    }
}

} // namespace
