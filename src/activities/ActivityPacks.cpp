/*
 * Builds the panel, asks the server for the day's data and rebuilds everything that depends on the
 * reply. Control runs from initView to callServer, and on a reply to getServerInfo, which stores
 * the score and hands the body on to showDate. The body is not kept in a member; both halves
 * receive it while they are being created. showDate works on nodes that initView has bound, so it
 * has to come after it.
 */
#include "activities/ActivityPacks.h"

#include "activities/ActivityPacksLeft.h"
#include "activities/ActivityPacksRight.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"

#include <string>

ActivityPacks* ActivityPacks::create() {
    return engine::create<ActivityPacks>(&ActivityPacks::initView);
}

bool ActivityPacks::initView() {
    if (!BaseView::init()) return false;
    m_pRoot = build({"ActivityPacks",
                     "ActivityPacks.ccbi",
                     {
                         node(m_pScore, "2"),
                         node(m_pStarHolder, "3"),
                         node(m_pRewardArea, "4"),
                         node(m_pActionArea, "1"),
                         label(m_pTitle, "5", "ActivityPacksTopTTF", {17, 1005}),
                         label(m_pCaption, "6", "TodayCompleteSituation", {15, 28}),
                     }});
    if (!m_pRoot) return false;
    // Sent last, because the reply handler writes into the nodes that build has just bound;
    // without a root no request goes out.
    callServer();
    return true;
}

void ActivityPacks::callServer() {
    request(kDataType, nullptr, callfuncO_selector(ActivityPacks::getServerInfo), {.refusalFade = 2.0f});
}

int ActivityPacks::starOf(int score) {
    // Division alone would not be enough here: -25 / 10 is -2, which would end up in a frame name.
    if (score < 0) return 0;
    // Integer division drops the last digit: 57 gives 5, 99 gives 9, and 100 or more gives 10.
    return score / 10 >= 10 ? 10 : score / 10;
}

void ActivityPacks::getServerInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    m_score = ReplyNumber::intOf(body, "Score");
    showDate(body);
}

void ActivityPacks::showDate(engine::Dictionary* body) {
    if (m_pScore) m_pScore->setString(std::to_string(m_score).c_str());
    const std::string sheet = Singleton<PathManager>::instance()->getActivityPacksStarFile();
    // The sheet goes into the cache before the star is created, since createWithSpriteFrameName
    // looks its frame up there.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    if (m_pStarHolder) {
        // The former star goes first, so a repeated call leaves one star under the tag instead of
        // stacking them.
        m_pStarHolder->removeChildByTag(kStarTag, true);
        const std::string frame = "ActivitStar_" + std::to_string(starOf(m_score)) + ".png";
        if (engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(frame))
            m_pStarHolder->addChild(star, 100, kStarTag);
        else
            engine::log("ActivityPacks: no frame %s", frame.c_str());
    }
    // Halves from an earlier call are detached while the pointers still refer to them; both are
    // overwritten just below.
    if (m_pLeft) m_pLeft->removeFromParentAndCleanup(true);
    if (m_pRight) m_pRight->removeFromParentAndCleanup(true);
    m_pLeft = ActivityPacksLeft::create(m_pActionArea, m_pRoot, body);
    if (m_pLeft && m_pActionArea) m_pActionArea->addChild(m_pLeft);
    m_pRight = ActivityPacksRight::create(m_pRewardArea, m_pRoot, body);
    if (m_pRight && m_pRewardArea) m_pRewardArea->addChild(m_pRight);
}
