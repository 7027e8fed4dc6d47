/*
 * Shows one chapter's rewards in a horizontal list and lets the player claim them. setData comes
 * first, since the list, the claim request and the payout all depend on the chapter it stores. A
 * claim goes from clickGetHandler to the server and returns in onGetHandler, which credits the
 * rewards, marks the chapter as claimed, notifies listeners and closes the panel.
 */
#include "campaign/PassReward.h"

#include "battle/scenes/BattleGlobal.h"
#include "campaign/PassRewardCell.h"
#include "config/base/TableFile.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
constexpr int kCellTag = 1;
constexpr int kCellsPerWidth = 4;
} // namespace

PassReward* PassReward::create() {
    return engine::create<PassReward>(&PassReward::init);
}

bool PassReward::init() {
    if (!BaseView::init()) return false;
    const bool pad = engine::Application::getTargetPlatform() == SystemStyle::kIPad;
    m_pLayout = build({"PassReward",
                       "PassReward.ccbi",
                       {label(m_pTitle, "1", "zhanyibaoxianBX", {pad ? 25 : 21, 1013}), node(m_pArea, "2"),
                        node(m_pClaimPlace, "3"), label(m_pTip, "4", nullptr, {15, 1006})}});
    if (!m_pLayout) return false;
    m_pTable = TableFile::readRelative("config/city/StoryPassReward.plist");
    setPanelTouch(PanelTouchMode::ModalCloseOutside);
    return true;
}

// The key is the chapter in decimal, so chapter 3 reads "3". The result is null when the table is
// missing, or when the key is absent or holds something other than an array, so callers test it.
engine::Array* PassReward::getRewards() const {
    return m_pTable ? dynamic_cast<engine::Array*>(m_pTable->objectForKey(std::to_string(m_chapter)))
                    : nullptr;
}

void PassReward::setData(int chapter) {
    m_chapter = chapter;
    const int state = Singleton<BattleGlobal>::instance()->canGetStoryPassReward(chapter);
    // Hidden before the state is examined, so a tip from an earlier chapter does not linger.
    if (m_pTip) m_pTip->setVisible(false);
    if (state == BattleGlobal::kPassTooFewStars) {
        if (m_pTip) {
            m_pTip->setVisible(true);
            m_pTip->setString(text("zhanyiBXTS", {text("StoryName1_" + std::to_string(chapter))}).c_str());
        }
    } else if (!m_pClaim) {
        m_pClaim = XButton::create(text("zhanyiLQJL"), this, callfunc_selector(PassReward::clickGetHandler),
                                   0, 50, 49, 2, 0);
        if (m_pClaim) {
            if (m_pClaimPlace) m_pClaim->setPosition(m_pClaimPlace->getPosition());
            addChild(m_pClaim);
        }
    }
    initTabelView();
}

void PassReward::initTabelView() {
    // The old list goes before the early returns below, so a chapter without rewards shows none,
    // and the pointer is cleared so that it never refers to a removed node.
    if (m_pList) {
        m_pList->removeFromParentAndCleanup(true);
        m_pList = nullptr;
    }
    engine::Array* rewards = getRewards();
    if (!rewards || !m_pArea) return;
    // Four rewards fill the width and stay fixed; a fifth turns scrolling on.
    m_pList = makeAreaList(m_pArea, getContentSize(), this,
                           {.rows = static_cast<int>(rewards->count()),
                            .scrolls = rewards->count() > kCellsPerWidth,
                            .rowsInView = kCellsPerWidth,
                            .direction = engine::kScrollViewDirectionHorizontal});
    if (!m_pList) return;
    addChild(m_pList);
}

void PassReward::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    engine::Array* rewards = getRewards();
    // The negative test precedes the cast, because -1 as unsigned would become a huge index.
    if (!cell || !rewards || index < 0 || static_cast<unsigned int>(index) >= rewards->count()) return;
    auto* reward =
        dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(static_cast<unsigned int>(index)));
    if (PassRewardCell* content = cellRowTagged<PassRewardCell>(cell, kCellTag)) content->setData(reward);
}

void PassReward::clickGetHandler() {
    // The chapter is the request's only parameter; the reward amounts are not sent.
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_chapter), "StoryId");
    request(kClaimType, params, callfuncO_selector(PassReward::onGetHandler),
            {.textButton = m_pClaim, .spinner = true});
}

void PassReward::onGetHandler(engine::Object* reply) {
    // Keeps the panel alive until this function returns, even if a listener or closePanel drops
    // the last other reference.
    engine::RefPtr<PassReward> hold(this);
    // The credited amounts come from the local table, not from the reply, so the table has to
    // match what the server grants.
    if (engine::Array* rewards = getRewards())
        for (engine::Object* o : *rewards)
            if (auto* r = dynamic_cast<engine::Dictionary*>(o))
                player()->updateRes(ReplyNumber::intOf(r, "RewardType"), ReplyNumber::intOf(r, "GoodsId"),
                                    ReplyNumber::intOf(r, "GoodsNum"), true);
    // BagFull only chooses the toast; the loop above has already credited the rewards.
    engine::Dictionary* body = NetReply::body(reply);
    toast(body && ReplyNumber::intOf(body, "BagFull") >= 1 ? "bagfull" : "ReceiveSuccess");
    // Marked before the event goes out, so that a listener reading the dictionary already finds
    // this chapter claimed.
    Singleton<BattleGlobal>::instance()->getStoryPassDic()->setObject(engine::String::create("1"),
                                                                      std::to_string(m_chapter));
    GameEventListener::shareGameEventListener()->dispatcherEvent("REFRECH_LIGNQUBAOXIANG", nullptr);
    closePanel();
}

void PassReward::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
