/*
 * Builds the world boss page with its changing parts hidden, then fills it from the server's reply
 * and picks one of three endings: a running countdown, the challenge button or the notice. The
 * timer, the push and a later reply can each change that state afterwards. m_secondsLeft and
 * m_bTicking hold the countdown, and stopCountdown clears both together with the timer entry.
 * Layout nodes may be absent, so the methods test their pointers before use.
 */
#include "boss/WorldBossInfo.h"

#include "boss/WorldBossInfoCell.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"

#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"

#include <algorithm>

namespace {
constexpr int kBloodBar = 5;
constexpr const char* kOpenedPush = "207";

// A "TimeCfg" element (an array of texts) as the open-time line of "toLabel".
std::string openTimeLine(engine::Object* element) {
    auto* texts = dynamic_cast<engine::Array*>(element);
    if (!texts) return "";
    // Elements that are not strings are skipped, so a later text moves up a place among the values
    // put into "toLabel".
    engine::Array* values = engine::Array::create();
    for (engine::Object* o : *texts)
        if (auto* text = dynamic_cast<engine::String*>(o)) values->addObject(text);
    return ::texts()->getLanguageByKeyReplaceArray("toLabel", values);
}
} // namespace

WorldBossInfo* WorldBossInfo::create() {
    return engine::create<WorldBossInfo>(&WorldBossInfo::initView);
}

WorldBossInfo::~WorldBossInfo() {
    // The timer manager is shared and outlives the page; a countdown still running here would
    // leave it an entry for a destroyed object.
    Singleton<TimerManager>::instance()->removeTimerObjectForKey(
        this, callfuncO_selector(WorldBossInfo::updataSurplusTime));
}

bool WorldBossInfo::initView() {
    if (!BaseView::init()) return false;
    on(kOpenedPush, callfuncO_selector(WorldBossInfo::toWorldBossOpen));
    m_pRoot = build({"WorldBossInfo",
                     "WorldBossInfo.ccbi",
                     {node(m_pRewardArea, "1"), node(m_pFrame, "2/1"), node(m_pPicture, "2/2"),
                      label(m_pName, "2/3", nullptr, {16, 45}), node(m_pPictureWidth, "2/4"),
                      node(m_pHpPlace, "3"), label(m_pOpenTimeCaption, "4", "worldBossOpenTime", {16, 45}),
                      label(m_pCountdownCaption, "5", "surplusTime", {16, 26}), label(m_pCountdown, "6"),
                      labels(m_pOpenTimes, "", 7, {16, 28}), node(m_pChallengePlace, "9"),
                      label(m_pNotice, "100", "PINGLUANJJKS", {16, 1014})}});
    if (!m_pRoot) return false;
    if (m_pCountdown) m_pCountdown->setString("");
    for (engine::LabelTTF* line : m_pOpenTimes)
        if (line) line->setString("");
    for (engine::Node* hidden :
         {static_cast<engine::Node*>(m_pNotice), static_cast<engine::Node*>(m_pCountdownCaption)})
        if (hidden) hidden->setVisible(false);
    // The bar takes its width from its place, so without the place there is no bar, and m_pHpBar
    // stays null for the reply to test.
    if (m_pHpPlace &&
        (m_pHpBar = KWProgressBar::create(1, 1, m_pHpPlace->getContentSize().width, kBloodBar, nullptr))) {
        m_pHpBar->setVisible(false);
        m_pHpPlace->addChild(m_pHpBar);
    }
    if ((m_pChallenge =
             XButton::create(text("SJBTiaojian"), this, callfunc_selector(WorldBossInfo::toTouchChallengeBtn),
                             0, 50, 37, 3, 0))) {
        m_pChallenge->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pChallengePlace) placeByCentre(m_pChallenge, m_pChallengePlace->getPosition());
        // Hidden and disabled go together; showChallenge undoes both.
        m_pChallenge->setVisible(false);
        m_pChallenge->setEnabled(false);
        m_pRoot->addChild(m_pChallenge, 1);
    }
    return true;
}

// For example 25000 gives 2 and a remainder of 5000, so 3; 20000 gives 2, 1 gives 1, and zero or a
// negative hp gives 0.
std::string WorldBossInfo::hpText(long long hp) {
    // Rounded up without "hp + 9999", which wraps for an hp near the top of long long.
    const long long tenThousands = hp <= 0 ? 0 : hp / 10000 + (hp % 10000 != 0 ? 1 : 0);
    return std::to_string(tenThousands) + ::texts()->getLanguageByKey("TenThousand", nullptr, nullptr);
}

void WorldBossInfo::toRequestServerInfo(engine::Object*) {
    request(kInfoRequest, nullptr, callfuncO_selector(WorldBossInfo::onRequestServerInfo));
}

void WorldBossInfo::onRequestServerInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // Without a body nothing below runs, so the page and a countdown already running stay as they
    // are.
    if (!body) return;
    // Read as a whole number within long long ("1e300" reads as its top), so both conversions below fit.
    const long long hp = ReplyNumber::int64Of(body, "BossHP", ReplyNumber::kCount);
    if (m_pHpBar) {
        // The same figure goes in for both values, so the bar is given no separate remainder. The
        // label is made from the whole number, as a float keeps only about seven digits.
        m_pHpBar->updataValue(static_cast<float>(hp), static_cast<float>(hp));
        m_pHpBar->setLabel(hpText(hp).c_str());
        m_pHpBar->setVisible(true);
    }
    const int general = ReplyNumber::intOf(body, "NpcId", ReplyNumber::kId);
    if (m_pPicture)
        if (engine::Texture2D* picture = engine::TextureCache::sharedTextureCache()->addImage(
                Singleton<PathManager>::instance()->getGeneralCicleLogoFile(general, 0))) {
            m_pPicture->setTexture(picture);
            // The rectangle is set along with the texture so that the whole new picture shows, not
            // the part measured for the one before. If the image can't be loaded, the former
            // picture stays.
            m_pPicture->setTextureRect(engine::Rect(engine::Point(), picture->getContentSize()));
        }
    if (m_pName) m_pName->setString(::texts()->getGeneralNameByType(general).c_str());
    GeneralConfig* record = Singleton<GeneralConfigList>::instance()->getGeneralFromType(general);
    // A general with no record counts as quality 0, which takes the orange look.
    updateGenerallogobg(record ? record->getQuality() : 0);
    // Comes after the new rectangle, since that changes the picture's size.
    fitWidth(m_pPicture, m_pPictureWidth);
    auto* times = dynamic_cast<engine::Array*>(body->objectForKey("TimeCfg"));
    // Only an element that is there writes its line; a missing one is logged, counted from 1, and
    // its label is not touched.
    for (unsigned int i = 0; i < 2; ++i) {
        if (times && i < times->count()) {
            if (m_pOpenTimes[i]) m_pOpenTimes[i]->setString(openTimeLine(times->objectAtIndex(i)).c_str());
        } else {
            engine::logWarn("WorldBossInfo: no opening time %u in the reply", i + 1);
        }
    }
    // Has to stand before the countdown branch, which returns early and would otherwise leave the
    // rows unbuilt.
    initAwardInfo(body);
    m_secondsLeft = ReplyNumber::intOf(body, "RestTime", ReplyNumber::kTime);
    if (m_secondsLeft >= 1) {
        TimerManager* timer = Singleton<TimerManager>::instance();
        // Removed before it is added, so a reply that arrives during a countdown restarts it with
        // one entry instead of risking two that count the same seconds.
        timer->removeTimerObjectForKey(this, callfuncO_selector(WorldBossInfo::updataSurplusTime));
        timer->addTimerObjectForKey(this, callfuncO_selector(WorldBossInfo::updataSurplusTime));
        m_bTicking = true;
        if (m_pCountdownCaption) m_pCountdownCaption->setVisible(true);
        if (m_pCountdown) m_pCountdown->setString(StringUtils::formatTime(m_secondsLeft).c_str());
        return;
    }
    if (ReplyNumber::intOf(body, "WorldBossOpen") != 0)
        showChallenge();
    else if (m_pNotice)
        m_pNotice->setVisible(true);
}

void WorldBossInfo::updateGenerallogobg(int quality) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The sheet must be in the cache before a frame is looked up by name below.
    cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath("boss.plist"));
    const char* frame = quality == 3   ? "logo_frame_blue.png"
                        : quality == 4 ? "logo_frame_purple.png"
                                       : "logo_frame_orange.png";
    // Keeps the name's colour in step with the frame: 3 and 4 stay as they are, while any other
    // quality, such as 0 or 7, becomes 5 beside the orange frame.
    const int colourQuality = quality == 3 || quality == 4 ? quality : 5;
    if (m_pFrame)
        if (engine::SpriteFrame* look = cache->spriteFrameByName(frame)) m_pFrame->setDisplayFrame(look);
    if (m_pName) m_pName->setColor(style()->getQualityCCColor(colourQuality));
}

void WorldBossInfo::initAwardInfo(engine::Dictionary* body) {
    if (!m_pRewardArea) return;
    // Each row gets a third of the area: at a height of 300 the rows stand 0, 100 and 200 above
    // the area's position, in the order of kLists.
    const float h = m_pRewardArea->getContentSize().height / 3;
    // The same corner is needed twice: here with the panel's view offset added, for the table
    // inside a row, and below without it, for the row as a child of the page.
    const engine::Point start =
        panels()->getTargetRelativeViewOffset(getContentSize()) + m_pRewardArea->getPosition();
    static const char* const kLists[] = {"HurtReward", "FinalReward", "OnceReward"};
    for (int i = 0; i < 3; ++i) {
        // The old row goes before the list is looked up, so a later reply without that list also
        // clears it. The pointer is nulled at once because removal may destroy the row.
        if (m_pRows[i]) {
            m_pRows[i]->removeFromParentAndCleanup(true);
            m_pRows[i] = nullptr;
        }
        auto* rewards = dynamic_cast<engine::Array*>(body->objectForKey(kLists[i]));
        if (!rewards) {
            engine::logWarn("WorldBossInfo: no \"%s\" in the reply, its row is left out", kLists[i]);
            continue;
        }
        const engine::Point step(0, static_cast<float>(i) * h);
        if ((m_pRows[i] = WorldBossInfoCell::create(text(kLists[i]), rewards, start + step))) {
            m_pRows[i]->setPosition(m_pRewardArea->getPosition() + step);
            addChild(m_pRows[i]);
        }
    }
}

void WorldBossInfo::updataSurplusTime(engine::Object*) {
    // A tick that still arrives after stopCountdown must not count or bring the notice back.
    if (!m_bTicking) return;
    // From 2 the tick draws 1 and returns; from 1 it reaches 0 and falls through to the end of the
    // countdown.
    m_secondsLeft = ReplyNumber::subtract(m_secondsLeft, 1);
    if (m_secondsLeft > 0) {
        if (m_pCountdown) m_pCountdown->setString(StringUtils::formatTime(m_secondsLeft).c_str());
        return;
    }
    stopCountdown();
    // When the boss already counts as open, the notice would be untrue; the caption and the last
    // drawn time are left for toWorldBossOpen to clear.
    if (global()->getWorldBossIsOpen()) return;
    if (m_pNotice) m_pNotice->setVisible(true);
    if (m_pCountdownCaption) m_pCountdownCaption->setVisible(true);
    if (m_pCountdown) m_pCountdown->setString("");
}

// Needs no earlier reply and no running countdown, and a repeated push ends in the same page.
void WorldBossInfo::toWorldBossOpen(engine::Object*) {
    stopCountdown();
    if (m_pCountdownCaption) m_pCountdownCaption->setVisible(false);
    if (m_pCountdown) m_pCountdown->setString("");
    if (m_pNotice) m_pNotice->setVisible(false);
    showChallenge();
}

void WorldBossInfo::toTouchChallengeBtn() {
    GameEventListener::shareGameEventListener()->dispatcherEvent("ENTER_WORLD_BOSS_ROOM", nullptr);
}

// Clears the flag as well as the timer entry, because updataSurplusTime relies on the flag alone
// to ignore a late tick.
void WorldBossInfo::stopCountdown() {
    m_secondsLeft = 0;
    m_bTicking = false;
    Singleton<TimerManager>::instance()->removeTimerObjectForKey(
        this, callfuncO_selector(WorldBossInfo::updataSurplusTime));
}

void WorldBossInfo::showChallenge() {
    if (!m_pChallenge) return;
    m_pChallenge->setVisible(true);
    m_pChallenge->setEnabled(true);
}
