#include "boss/WorldBossInfo.h"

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
#include "resources/LanguageManager.h"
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
    Singleton<TimerManager>::instance()->removeTimerObjectForKey(
        this, callfuncO_selector(WorldBossInfo::updataSurplusTime));
}

bool WorldBossInfo::initView() {
    if (!BaseView::init()) return false;
    on(kOpenedPush, callfuncO_selector(WorldBossInfo::toWorldBossOpen));
    m_pRoot = build({"WorldBossInfo",
                     "WorldBossInfo.ccbi",
                     {label(m_pName, "2/3", nullptr, {16, 45}), node(m_pHpPlace, "3"),
                      label(m_pOpenTimeCaption, "4", "worldBossOpenTime", {16, 45}),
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
    if (m_pHpPlace &&
        (m_pHpBar = KWProgressBar::create(1, 1, m_pHpPlace->getContentSize().width, kBloodBar, nullptr))) {
        m_pHpBar->setVisible(false);
        m_pHpPlace->addChild(m_pHpBar);
    }
    if ((m_pChallenge =
             XButton::create(text("SJBTiaojian"), this, callfunc_selector(WorldBossInfo::toTouchChallengeBtn),
                             0, 50, 37, 3, 0))) {
        m_pChallenge->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pChallengePlace) m_pChallenge->setPosition(m_pChallengePlace->getPosition());
        m_pChallenge->setVisible(false);
        m_pChallenge->setEnabled(false);
        m_pRoot->addChild(m_pChallenge, 1);
    }
    return true;
}

std::string WorldBossInfo::hpText(long long hp) {
    const long long tenThousands = hp <= 0 ? 0 : (hp + 9999) / 10000;
    return std::to_string(tenThousands) + ::texts()->getLanguageByKey("TenThousand", nullptr, nullptr);
}

void WorldBossInfo::toRequestServerInfo(engine::Object*) {
    request(kInfoRequest, nullptr, callfuncO_selector(WorldBossInfo::onRequestServerInfo));
}

void WorldBossInfo::onRequestServerInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    const double hp = std::max(0.0, body->valueForKey("BossHP")->doubleValue());
    if (m_pHpBar) {
        m_pHpBar->updataValue(static_cast<float>(hp), static_cast<float>(hp));
        m_pHpBar->setLabel(hpText(static_cast<long long>(hp)).c_str());
        m_pHpBar->setVisible(true);
    }
    if (m_pName)
        m_pName->setString(::texts()->getGeneralNameByType(body->valueForKey("NpcId")->intValue()).c_str());
    if (auto* times = dynamic_cast<engine::Array*>(body->objectForKey("TimeCfg")))
        for (unsigned int i = 0; i < 2 && i < times->count(); ++i)
            if (m_pOpenTimes[i]) m_pOpenTimes[i]->setString(openTimeLine(times->objectAtIndex(i)).c_str());
    m_secondsLeft = body->valueForKey("RestTime")->intValue();
    if (m_secondsLeft >= 1) {
        TimerManager* timer = Singleton<TimerManager>::instance();
        timer->removeTimerObjectForKey(this, callfuncO_selector(WorldBossInfo::updataSurplusTime));
        timer->addTimerObjectForKey(this, callfuncO_selector(WorldBossInfo::updataSurplusTime));
        m_bTicking = true;
        if (m_pCountdownCaption) m_pCountdownCaption->setVisible(true);
        if (m_pCountdown) m_pCountdown->setString(StringUtils::formatTime(m_secondsLeft).c_str());
        return;
    }
    if (body->valueForKey("WorldBossOpen")->intValue() != 0)
        showChallenge();
    else if (m_pNotice)
        m_pNotice->setVisible(true);
}

void WorldBossInfo::updataSurplusTime(engine::Object*) {
    if (!m_bTicking) return;
    --m_secondsLeft;
    if (m_secondsLeft > 0) {
        if (m_pCountdown) m_pCountdown->setString(StringUtils::formatTime(m_secondsLeft).c_str());
        return;
    }
    stopCountdown();
    if (global()->getWorldBossIsOpen()) return;
    if (m_pNotice) m_pNotice->setVisible(true);
    if (m_pCountdownCaption) m_pCountdownCaption->setVisible(true);
    if (m_pCountdown) m_pCountdown->setString("");
}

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
