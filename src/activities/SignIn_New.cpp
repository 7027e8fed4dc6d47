/*
 * Shows a week of sign-in rewards from the dictionary the login left in Global and claims the
 * current day's. init builds the layout and fills it in one pass. A claim goes through callReward,
 * a server request and getReward, which writes the result back into the same stored dictionary, so
 * a page opened later shows the day as taken. Touches are a separate path: the day found when one
 * begins is kept until it ends, when that day's tip is shown. Days count from 1, the member arrays
 * from 0.
 */
#include "activities/SignIn_New.h"

#include "city/CityViewIds.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/views/CommonFunc.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "gems/GoodsTipInfo.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <utility>

namespace {
constexpr const char* kSheet = "SignIn_New.plist";
constexpr int kTakenColour = 1006;
constexpr int kSentenceColour = 1005;

engine::Dictionary* dictOf(engine::Dictionary* d, const std::string& key) {
    // Null for a null dictionary, an absent key or a value of another type, so that lookups can be
    // chained without a check at each step.
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}

engine::Dictionary* storedSignIn() {
    return dictOf(global()->getSigninInfo(), "signin");
}

// The width of a text in the style sheet's measuring face.
float measured(const std::string& text, float size) {
    // This label exists only to be measured and is not added to any node. The size is cut to a
    // whole number first: 20.6 is measured as 20.
    engine::LabelTTF* probe = engine::LabelTTF::create(text.c_str(), style()->getDefaultFont(),
                                                       static_cast<float>(static_cast<int>(size)));
    return probe ? probe->getContentSize().width : 0;
}
} // namespace

SignIn_New* SignIn_New::create() {
    return engine::create<SignIn_New>(&SignIn_New::init);
}

bool SignIn_New::init() {
    if (!BaseView::init()) return false;
    intiView();
    // Only a missing layout fails the page; without the sheet or the sign-in data it still opens.
    return m_root != nullptr;
}

void SignIn_New::intiView() {
    setTouchMode(engine::kTouchesOneByOne);
    // In cocos2d touch handling the lower number is asked first, so 100 below the panel menu
    // priority puts this page ahead of menus at that priority.
    setTouchPriorityFrom([] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 100; });
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // The nodes of a day share its number, counted from 1, and the suffix tells the part: "3/2" is
    // the third day's frame, "3/3" its icon.
    m_root =
        build({"SignIn_New",
               "SignIn_New.ccbi",
               {node(m_background, "100"), nodes(m_titles, "", 1, "/0"), nodes(m_markers, "", 1, "/1"),
                nodes(m_frames, "", 1, "/2"), nodes(m_icons, "", 1, "/3"), nodes(m_rewardLabels, "", 1, "/4"),
                label(m_lab1, "8"), label(m_countLabel, "9"), label(m_lab2, "10"), node(m_btnHolder, "11"),
                node(m_iconSize, "12"), node(m_frameSize, "13")}});
    if (!m_root) return;
    if (m_background) m_background->setScale(CommonFunc::getFullPicScale(m_background->getContentSize()));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // Leaving here also skips initPanelInfo, so no claim button is made.
    if (!cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath(kSheet))) return;
    for (int i = 0; i < kDays; ++i) {
        if (!m_titles[i]) continue;
        // The frame names count from 1 as well: m_titles[0] gets "SignInDay1.png".
        if (engine::SpriteFrame* f = cache->spriteFrameByName("SignInDay" + std::to_string(i + 1) + ".png"))
            m_titles[i]->setDisplayFrame(f);
    }
    initPanelInfo();
}

void SignIn_New::initPanelInfo() {
    const std::pair<engine::LabelTTF*, const char*> sentence[] = {{m_lab1, "SignInLab1"},
                                                                  {m_lab2, "SignInLab2"}};
    for (const auto& [label, key] : sentence) {
        if (!label) continue;
        style()->setColor(label, kSentenceColour);
        label->setString(text(key).c_str());
    }
    m_takeBtn = XCustomButton::create(this, callfunc_selector(SignIn_New::callReward), "GetRewardBtn.png",
                                      "GetRewardBtn.png", "GetRewardBtn.png", kSheet, -25);
    if (m_takeBtn && m_btnHolder) m_btnHolder->addChild(m_takeBtn);
    engine::Dictionary* stored = storedSignIn();
    // By now the sentence texts and the button are in place; without stored data the rewards and
    // the count are not filled in.
    if (!stored) {
        toastText("数据错误");
        return;
    }
    engine::Dictionary* info = dictOf(stored, "SignInfo");
    m_signInCount = ReplyNumber::intOf(info, "SignInCount");
    m_isGet = ReplyNumber::intOf(info, "IsGet");
    if (m_isGet != 0 && m_takeBtn) {
        m_takeBtn->setVisible(false);
        m_takeBtn->setEnabled(false);
    }
    engine::Dictionary* rewards = dictOf(stored, "SignReward");
    // A variable is already in scope in its own initializer, so the function of the same name has
    // to be reached with "::".
    SystemStyle* style = ::style();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    for (int i = 1; i <= kDays; ++i) {
        // The rewards are keyed by the day as text, "1" to "7", while the arrays below take i - 1.
        engine::Dictionary* reward = dictOf(rewards, std::to_string(i));
        m_goodsIds[i - 1] = ReplyNumber::intOf(reward, "GoodsId");
        m_rewardTypes[i - 1] = ReplyNumber::intOf(reward, "RewardType");
        const int count = ReplyNumber::intOf(reward, "GoodsNum");
        AwardConfig* award = goods()->getAwardConfigByClassAndType(m_rewardTypes[i - 1], m_goodsIds[i - 1]);
        // A failed load of the icon sheet ends the whole method, so the count and the sentence
        // layout after the loop are skipped too.
        if (!cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getIconsFile())) return;
        engine::Sprite* frame = m_frames[i - 1];
        engine::Sprite* icon = m_icons[i - 1];
        engine::LabelTTF* text = m_rewardLabels[i - 1];
        if (award) {
            if (frame) {
                if (engine::SpriteFrame* f = cache->spriteFrameByName(award->getAwardBgFrameName()))
                    frame->setDisplayFrame(f);
            }
            if (icon) icon->initWithFile(award->getAwardIconPath());
            if (text) {
                style->setDefaultFont(text, static_cast<float>(style->getFontSizeOf(16)),
                                      award->getAwardQualityColor(), SystemStyle::kDefFontName);
                text->setString((award->getAwardName() + "x" + std::to_string(count)).c_str());
            }
        }
        fitWidth(icon, m_iconSize);
        fitWidth(frame, m_frameSize);
        // These tests come after the reward text is set, because showTaken writes over the same
        // label. With a count of 3, days 1 and 2 turn to taken and day 3 loses its marker; day 3
        // turns to taken only if m_isGet is 1, otherwise it keeps its reward name.
        if (i == m_signInCount && m_markers[i - 1]) m_markers[i - 1]->setVisible(false);
        if (i < m_signInCount) showTaken(i);
        if (m_isGet == 1 && i == m_signInCount) showTaken(i);
    }
    if (m_countLabel) {
        m_countLabel->setString(std::to_string(m_signInCount).c_str());
        m_countLabel->setScale(0.8f);
    }
    // Runs once all three texts are final, since their widths decide the positions.
    layOutSentence();
}

void SignIn_New::layOutSentence() {
    if (!m_lab1 || !m_lab2 || !m_countLabel) return;
    // The width of one Chinese character is the unit for the gaps; half of it goes on each side of
    // the count.
    const float c = measured("一", m_lab1->getFontSize());
    const float w8 = measured(m_lab1->getString(), m_lab1->getFontSize());
    const float w10 = measured(m_lab2->getString(), m_lab2->getFontSize());
    const float w9 = m_countLabel->getContentSize().width;
    // Steps from centre to centre by half of each width plus half of c. With m_lab1 at 100 and 80
    // wide, a count 20 wide and c at 16, the count goes to 100 + 40 + 10 + 8 = 158; an m_lab2 60
    // wide then goes to 158 + 30 + 10 + 8 = 206.
    m_countLabel->setPositionX(m_lab1->getPositionX() + w8 / 2 + w9 / 2 + c / 2);
    m_lab2->setPositionX(m_countLabel->getPositionX() + w10 / 2 + w9 / 2 + c / 2);
}

void SignIn_New::showTaken(int day) {
    engine::LabelTTF* text = getDayLabel(day);
    // A day outside 1 to 7, such as a count of 0, has no label and changes nothing.
    if (!text) return;
    style()->setColor(text, kTakenColour);
    // The local label hides the member function text, hence "this->".
    text->setString(this->text("haveGetReward").c_str());
}

void SignIn_New::callReward() {
    if (m_isGet == 1) {
        toast("haveGetReward");
        return;
    }
    request(kClaimRequest, nullptr, callfuncO_selector(SignIn_New::getReward),
            {.button = m_takeBtn, .spinner = true});
}

void SignIn_New::getReward(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    showTaken(m_signInCount);
    m_isGet = 1;
    auto* rewards = dynamic_cast<engine::Array*>(body->objectForKey("Rewards"));
    // A reply without a reward list counts as an empty one, so the applier is given an array
    // either way.
    if (!rewards) rewards = engine::Array::create();
    if (updateRewardPlayInfo* applier = updateRewardPlayInfo::create())
        applier->setUpdateRewardPlayInfo(rewards, true);
    // initPanelInfo reads this stored value, so without the update a page opened again would offer
    // the claim once more.
    if (engine::Dictionary* info = dictOf(storedSignIn(), "SignInfo"))
        info->setObject(engine::String::create("1"), "IsGet");
    // Keep this panel alive through its own close.
    engine::RefPtr<SignIn_New> hold(this);
    panels()->close(ViewIds::kSignInTabs);
    PlayerInfo::announceFuliIcon(PlayerInfo::kFuliSignIn, false);
}

int SignIn_New::dayAt(engine::Touch* touch) const {
    for (int i = 0; i < kDays; ++i) {
        engine::Sprite* icon = m_icons[i];
        // An icon without a parent is skipped, because the touch has to be converted into the
        // parent's space, the one boundingBox is given in.
        if (!icon || !icon->getParent()) continue;
        if (icon->boundingBox().containsPoint(icon->getParent()->convertTouchToNodeSpace(touch)))
            return i + 1;
    }
    return 0;
}

bool SignIn_New::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_touchActive || !touch) return false;
    m_touchActive = true;
    m_selected = dayAt(touch);
    m_hit = m_selected != 0;
    // A refused touch brings no end or cancel, so the flag has to be dropped here; left set, it
    // would make this method refuse the touches that follow.
    if (!m_hit) m_touchActive = false;
    return m_hit;
}

void SignIn_New::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    m_touchActive = false;
    if (!touch || !m_hit || m_selected == 0) return;
    m_hit = false;
    // Which icon the touch ends on does not matter, only that it is on one: down on day 2 and up
    // on day 5 shows day 2's tip.
    if (dayAt(touch) == 0) return;
    GoodsTipInfo::show(m_rewardTypes[m_selected - 1], m_goodsIds[m_selected - 1], touch->getLocation(), 0);
}

void SignIn_New::ccTouchCancelled(engine::Touch*, engine::Event*) {
    endTouch();
}

void SignIn_New::endTouch() {
    // Shared by cancelling and leaving the scene. Without this reset ccTouchBegan would take the
    // old touch as still active and refuse new ones.
    m_touchActive = false;
    m_hit = false;
    m_selected = 0;
}

// Off the scene the dispatcher drops the page without cancelling its touch (a tab window taking it
// away): the touch it held is over all the same.
void SignIn_New::onExit() {
    endTouch();
    BaseView::onExit();
}
