/*
 * Keeps one prompt that appears when an award can be claimed and leads to the place for it.
 * chackCanGet picks the kind from shared player data, setType dresses the prompt for that kind and
 * setShow reveals or hides it; a press of the button later acts on the stored kind. A push starts
 * a second path: a random wait, a quiet request and a reply that updates the shared data and runs
 * the same check again. The timer and the reply come late, so both handlers first make sure that
 * the shared prompt still exists.
 */
#include "city/GetAwardPrompt.h"

#include "activities/ActivitiesViewIds.h"
#include "arena/ArenaViewIds.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/RankFightModel.h"
#include "core/views/CommonFunc.h"
#include "engine/Application.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "legion/LegionController.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "rewards/RewardsViewIds.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <cstdlib>

using namespace engine;

namespace {
constexpr const char* kLayout = "GetAwardPrompt.ccbi";
constexpr DEFCOLOR kTextColour = 32;
constexpr int kButtonPriority = 10;
constexpr int kEffectFrames = 11;
constexpr float kEffectDelay = 0.1f;
constexpr float kEffectScale = 1.2f;
constexpr float kMaxPushDelay = 3.0f;

// False when the sheet has no path or cannot be loaded. The callers here go on regardless; in
// showLogoFrame a frame missing as a result is logged.
bool addSheet(const char* name) {
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(name);
    return path && SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
}
} // namespace

// instance() already creates the object, so a failed initPrompt has to release it again. Otherwise
// the next call would find an instance and return it uninitialised.
GetAwardPrompt* GetAwardPrompt::shareGetAwardPrompt() {
    if (hasInstance()) return instance();
    GetAwardPrompt* prompt = instance();
    if (!prompt->initPrompt()) {
        releaseInstance();
        return nullptr;
    }
    return prompt;
}

void GetAwardPrompt::unShareGetAwardPrompt() {
    if (!hasInstance()) return;
    GetAwardPrompt* prompt = instance();
    // The prompt loses its parent and then its shared owner, so this reference keeps it valid
    // until the function returns.
    RefPtr<GetAwardPrompt> hold(prompt);
    prompt->removeFromParentAndCleanup(false);
    releaseInstance();
}

GetAwardPrompt::GetAwardPrompt() : m_pDesk(RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(GetAwardPrompt::haveYWCAward), kPush, nullptr);
}

GetAwardPrompt::~GetAwardPrompt() {
    m_pExtra = nullptr;
}

bool GetAwardPrompt::initPrompt() {
    if (!Layer::init()) return false;
    buildLayout(this, {"GetAwardPrompt",
                       kLayout,
                       {named(label(m_pText, "lblText")), named(node(m_pLogo, "sprLogo")),
                        named(node(m_pButtonNode, "nodeBtn")), named(node(m_pEffect, "nodeEff"))},
                       PanelLayout::Load::Owned});
    addSheet("ActivitiesEntrance.plist");
    if (m_pLogo) {
        showLogoFrame("ActivitiesEntrance.plist", "Activities_3.png");
        // This is the height from which setType works out every shift. Because it is stored once
        // and not read back later, repeated changes of kind do not add up.
        m_logoY = m_pLogo->getPositionY();
    }
    if (m_pText) {
        SystemStyle* style = ::style();
        style->setDefaultFont(m_pText, m_pText->getFontSize(), kTextColour, style->getDefFontName().c_str());
        setText(panelText("yanwuchangAward"));
    }
    if (m_pButtonNode) {
        m_pButton =
            XCustomButton::create(this, callfunc_selector(GetAwardPrompt::callbackBtn), "awardPrompt_btn.png",
                                  "awardPrompt_btn.png", "awardPrompt_btn.png", "MainUI.plist", -25);
        if (m_pButton) {
            m_pButton->setButtonPriority(kButtonPriority, true);
            m_pButton->setAnchorPoint(Point(0.5f, 0.19f));
            m_pButtonNode->addChild(m_pButton);
        }
    }
    return true;
}

void GetAwardPrompt::setText(const std::string& text) {
    if (m_pText) m_pText->setString(text.c_str());
}

void GetAwardPrompt::showLogoFrame(const char* sheet, const char* frame) {
    if (!m_pLogo) return;
    addSheet(sheet);
    if (SpriteFrame* f = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame))
        m_pLogo->setDisplayFrame(f);
    else
        engine::log("GetAwardPrompt: frame %s is not loaded", frame);
}

// The first match wins, and later sources are not looked at. Reaching the value exactly is enough:
// a level target of 30 is met at level 30. A target type other than the two known ones never
// counts as reached. When nothing matches, the prompt is hidden and disabled but keeps its former
// kind.
bool GetAwardPrompt::chackCanGet() {
    ++m_checkCount;
    Global* global = ::global();
    PlayerInfo* player = ::player();
    const int targetType = global->getTodyTargetType();
    const int targetValue = global->getTodyTargetValue();
    bool reached = false;
    if (targetType == kTargetLevel)
        reached = player->getLevel() >= targetValue;
    else if (targetType == kTargetFightPower)
        reached = player->getFightPower() >= targetValue;
    bool answer = false;
    if (reached) {
        setType(kAwardTodayTarget);
        answer = true;
    } else if (global->getYWCAward() == 1) {
        setType(kAwardYanWuChang);
        answer = true;
    } else if (Dictionary* awards = global->getGrowUpAward()) {
        for (DictElement* e : *awards) {
            if (ReplyNumber::intOf(e->getObject()) != 1) continue;
            // The dictionary's key is the level and its value the state: key "20" with value 1
            // gives level 20. The first such entry ends the search. The level has to be stored
            // before setType, which puts it into the text.
            m_growLevel = ReplyNumber::intOf(engine::String::create(e->getStrKey()));
            setType(kAwardGrowUp);
            answer = true;
            break;
        }
    }
    setShow(answer);
    return answer;
}

// Changes the stored kind and the look only; whether the prompt is visible is up to setShow.
// kAwardNone leaves picture and text as they are.
void GetAwardPrompt::setType(TYPE_AWARD kind) {
    m_type = kind;
    switch (kind) {
    case kAwardYanWuChang:
        // The extra picture belongs to the target kind alone. The pointer is cleared with the
        // removal because the parent's reference may have been the last one, and a null pointer
        // lets the target kind create the picture again.
        if (m_pExtra) m_pExtra->removeFromParentAndCleanup(true);
        m_pExtra = nullptr;
        showLogoFrame("fightPanel.plist", "fighticon3.png");
        if (m_pLogo) m_pLogo->setPositionY(m_logoY);
        setText(panelText("yanwuchangAward"));
        break;
    case kAwardGrowUp:
        if (m_pExtra) m_pExtra->removeFromParentAndCleanup(true);
        m_pExtra = nullptr;
        showLogoFrame("ActivitiesEntrance.plist", "Activities_3.png");
        if (m_pLogo) m_pLogo->setPositionY(m_logoY);
        setText(texts()->getOnespellLanguage(m_growLevel, "levelAward"));
        break;
    case kAwardTodayTarget:
        addSheet("MainUI.plist");
        // Repeated checks reach this case again, so the picture is created only while there is
        // none. Both heights start from m_logoY: with 100, the extra picture stands at 110 and the
        // logo at 85.
        if (!m_pExtra && m_pLogo && m_pLogo->getParent()) {
            m_pExtra = Sprite::createWithSpriteFrameName("mainAbilityUpgrade2.png");
            if (m_pExtra) {
                m_pExtra->setPosition(Point(m_pLogo->getPositionX(), m_logoY + 10));
                m_pLogo->getParent()->addChild(m_pExtra);
                m_pLogo->setPositionY(m_logoY - 15);
            }
        }
        showLogoFrame("MainUI.plist", "mainAbilityUpgrade1.png");
        setText(texts()->getOnespellLanguage(m_growLevel, "Tip_Mubiaodacheng"));
        break;
    case kAwardNone:
        break;
    }
}

// Visibility and the button change together, so a hidden prompt cannot be pressed. Hiding also
// removes the glow, and the next show builds a new one.
void GetAwardPrompt::setShow(bool show) {
    setVisible(show);
    if (m_pButton) m_pButton->setEnabled(show);
    if (!show) {
        if (m_pEffect) m_pEffect->removeAllChildrenWithCleanup(true);
        return;
    }
    if (m_pEffect) {
        // The prompt may be shown while it is already visible, so the old glow goes first;
        // otherwise the sprites would pile up.
        m_pEffect->removeAllChildrenWithCleanup(true);
        addSheet("LotteryOL.plist");
        if (Sprite* glow = Sprite::createWithSpriteFrameName("LotteryOLEffect_1.png")) {
            glow->setScale(kEffectScale);
            m_pEffect->addChild(glow);
            if (ActionInterval* animate =
                    CommonFunc::createAnimate("LotteryOLEffect_%d.png", 1, kEffectFrames, 0, kEffectDelay))
                glow->runAction(animate);
        }
    }
    // The legion boss may have opened or closed since the last show, so the position is chosen
    // anew each time.
    changePointX(Singleton<LegionController>::instance()->getClubBossOpen());
}

// On an iPad the prompt stays where it was put, and the two x positions have no effect.
void GetAwardPrompt::changePointX(bool legionBossOpen) {
    if (Application::getTargetPlatform() == SystemStyle::kIPad) return;
    setPositionX(legionBossOpen ? m_firstX : m_secondX);
}

// Only stores the values, which are 0 until then. The prompt moves at the next changePointX, so
// call this before the first show.
void GetAwardPrompt::setTwoPointX(float first, float second) {
    m_firstX = first;
    m_secondX = second;
}

void GetAwardPrompt::setButtonPriority(int priority, bool flag) {
    if (m_pButton) m_pButton->setButtonPriority(priority, flag);
}

// Acts on the kind set by the last setType and does not check again whether the award is still
// there.
void GetAwardPrompt::callbackBtn() {
    switch (m_type) {
    case kAwardGrowUp:
        panels()->close(ViewIds::kActivities);
        panels()->open(ViewIds::kGrowUpReward);
        break;
    case kAwardYanWuChang:
        // One claim at a time, until its reply or the time-out.
        m_pDesk->request(kYWCOpenType, nullptr, callfuncO_selector(GetAwardPrompt::openYanWuChang),
                         {.spinner = true});
        break;
    case kAwardTodayTarget:
        // Clears all open views first, so the target window does not open on top of them.
        panels()->removeAllView();
        panels()->open(ViewIds::kTargetSystem);
        break;
    case kAwardNone:
        break;
    }
}

bool GetAwardPrompt::isClaimPending() const {
    return m_pDesk->isPending();
}

void GetAwardPrompt::openYanWuChang(Object* reply) {
    showDrillGround(reply);
}

// Uses no member, so it also works without a prompt. A reply that is not a dictionary changes
// nothing. The model is filled before the window opens, so the window can find the new data there.
void GetAwardPrompt::showDrillGround(Object* reply) {
    auto* accepted = dynamic_cast<Dictionary*>(reply);
    if (!accepted) return;
    Singleton<RankFightModel>::instance()->getModelInfo(accepted);
    panels()->removeAllView();
    panels()->open(ViewIds::kPlayPorce, {.first = kDrillGroundRewardsPage});
}

void GetAwardPrompt::haveYWCAward(Object*) {
    // The divisor is 2 to the power of 31, which scales the draw to a fraction: 1073741824 gives
    // 0.5 and so a wait of 1.5 seconds. The wait spreads the requests of clients that receive the
    // push together.
    const double delay = static_cast<double>(Random::shared().nextLong()) / 2147483648.0 * kMaxPushDelay;
    engine::log("Random:%f", delay);
    scheduleOnce(schedule_selector(GetAwardPrompt::sendAward), static_cast<float>(delay));
}

void GetAwardPrompt::sendAward(float) {
    // hasInstance comes first because instance() would create a new prompt. The comparison stops a
    // prompt that is no longer the shared one from sending the request.
    if (!hasInstance() || instance() != this) return;
    // The check goes beside the drill ground's request and says nothing of a refusal.
    m_pDesk->request(kYWCCheckType, nullptr, callfuncO_selector(GetAwardPrompt::callbackYWCAward),
                     {.quiet = true, .alongside = true});
}

void GetAwardPrompt::callbackYWCAward(Object* object) {
    auto* reply = dynamic_cast<Dictionary*>(object);
    if (!hasInstance() || !reply) return;
    auto* body = dynamic_cast<Dictionary*>(reply->objectForKey("body"));
    if (!body) return;
    // The state has to be stored before the check, which reads it from there. With 1 and no target
    // reached, the prompt shows the drill-ground award; with another value the growth awards
    // decide, and the prompt hides if there is none.
    global()->setYWCAward(ReplyNumber::intOf(body, "CheckState"));
    chackCanGet();
}
