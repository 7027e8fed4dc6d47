/*
 * Asks for the login-day data as soon as the layout stands and builds the button and both lists
 * only when the reply comes. Until then their pointers are null, which is why the methods test
 * them. A claim goes from callReward to getReward, which updates m_rewardStat, applies the rewards
 * and then tells the day list.
 */
#include "rewards/LoginReward.h"

#include "core/views/updateRewardPlayInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "rewards/LoginReward_Bottom.h"
#include "rewards/LoginReward_Top.h"
#include "rewards/RewardsLook.h"
#include "ui/PanelLayout.h"
#include "widgets/XButton.h"

#include <algorithm>

using rewards_look::dictOf;

LoginReward* LoginReward::create() {
    return engine::create<LoginReward>(&LoginReward::init);
}

bool LoginReward::init() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    m_layoutRoot = build({"LoginReward",
                          "LoginReward.ccbi",
                          {node(m_topHolder, "2"), node(m_bottomHolder, "3"),
                           label(m_tipLabel, "4", nullptr, {16, 1002}), node(m_btnHolder, "5")}});
    if (!m_layoutRoot) return false;
    // Comes after the layout check because the reply fills the holders that the layout provides.
    callServer();
    return true;
}

void LoginReward::callServer() {
    request(kDataRequest, nullptr, callfuncO_selector(LoginReward::getServerInfo), {.refusalFade = 2.0f});
}

void LoginReward::getServerInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_rewardInfo = dictOf(body, "RewardInfo");
    m_rewardStat = dictOf(body, "RewardStat");
    // Missing parts become empty dictionaries, so the lists get an object to read. From here on a
    // non-null m_rewardStat also means that the data has come in, which getReward relies on.
    if (!m_rewardInfo) m_rewardInfo = engine::Dictionary::create();
    if (!m_rewardStat) m_rewardStat = engine::Dictionary::create();
    showAnel();
    // Has to follow showAnel, which makes the button; before that setButtonEnd would do nothing.
    if (ReplyNumber::intOf(m_rewardStat, "RecordLock") != 0) setButtonEnd(false);
}

void LoginReward::showAnel() {
    m_rewardBtn = XButton::create(text("taskgetaward"), this, callfunc_selector(LoginReward::callReward), 0,
                                  50, 37, 3, 0);
    if (m_rewardBtn && m_btnHolder) m_btnHolder->addChild(m_rewardBtn);
    rewards_look::show(m_tipLabel, text("LoginRewardTip"));
    // A negative count is raised to 0 before it reaches the reward list.
    const int recordNum = std::max(0, ReplyNumber::intOf(m_rewardStat, "RecordNum"));
    // The reward list is made before the day list because the day list is given a pointer to it.
    // In the other order that pointer would still be null.
    m_dayRewardList = LoginReward_Bottom::create(m_bottomHolder, m_layoutRoot, m_rewardInfo.get(), recordNum);
    if (m_dayRewardList && m_bottomHolder) m_bottomHolder->addChild(m_dayRewardList);
    m_dayList = LoginReward_Top::create(m_topHolder, m_layoutRoot, m_rewardStat.get(), m_dayRewardList, this);
    if (m_dayList && m_topHolder) m_topHolder->addChild(m_dayList);
}

void LoginReward::setButtonEnd(bool enabled) {
    if (m_rewardBtn) m_rewardBtn->setEnabled(enabled);
}

// The request has no parameters, so the claim does not name a day.
void LoginReward::callReward() {
    request(kClaimRequest, nullptr, callfuncO_selector(LoginReward::getReward),
            {.textButton = m_rewardBtn, .refusalFade = 2.0f, .stores = true});
}

void LoginReward::getReward(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // A claim answered before the days came in has no day to move on.
    if (!body || !m_rewardStat) return;
    // Set before the day list is told of the claim, so a reader of m_rewardStat finds it locked
    // from then on. It is stored as text, and getServerInfo reads the same key as a number.
    m_rewardStat->setObject(engine::String::create("1"), "RecordLock");
    auto* rewards = dynamic_cast<engine::Array*>(body->objectForKey("Result"));
    if (updateRewardPlayInfo* applier = updateRewardPlayInfo::create())
        applier->setUpdateRewardPlayInfo(rewards, true);
    if (m_dayList) m_dayList->callFuncGetReward();
    setButtonEnd(false);
}
