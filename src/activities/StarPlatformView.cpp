/*
 * Runs the star panel from server state: openPanel asks for it, applyState checks and stores it,
 * and redraw rebuilds the stars from it. A press on the current star sends a pick, and the
 * accepted reply brings the next full state through the same applyState. Beside this runs a task
 * guide, reached through tasks() and guide(), which points at the current star, moves on when a
 * pick is answered and is cleared when a request is refused. No star is drawn before a first valid
 * state has arrived.
 */
#include "activities/StarPlatformView.h"

#include "activities/ActivitiesViewIds.h"
#include "activities/model/RewardCfgT.h"
#include "core/PlayerInfo.h"
#include "core/views/CommonFunc.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr int kGuideMark = 104;
constexpr int kGuideTag = 8;
constexpr int kGuideStep = 16;
// This table and the colours below are indexed by the status given to initStarBtn, so their order
// has to follow the status values.
constexpr const char* kStarFrames[] = {"starBtnSelectEver.png", "starBtnUnselected.png",
                                       "starBtnSelected.png"};
constexpr int kStarColours[] = {28, 42, 45};

// The guide concerns this panel only when both numbers match; pickGuideStep, PointToSelectedStar
// and close leave it alone otherwise.
bool guidedHere() {
    return tasks()->getNumbyTag("markflag") == kGuideMark && tasks()->getNumbyTag("t_tag") == kGuideTag;
}
void style(engine::LabelTTF* label, float size, int colour) {
    // Inside this namespace the helper hides the global style(), which is why that one is called
    // with "::". A null label is skipped.
    if (label) ::style()->setDefaultFont(label, size, colour, SystemStyle::kDefFontName);
}
} // namespace

StarPlatformView* StarPlatformView::create() {
    return engine::create<StarPlatformView>(&StarPlatformView::init);
}

bool StarPlatformView::init() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    // An empty list rather than null, so that applyState can fall back on it and count it before
    // any rewards have come.
    m_pRewards = engine::Array::create();
    m_pRoot = build({"StarPlatformView",
                     "StarPlatformPanel.ccbi",
                     {nodes(m_stars, "", 0), named(label(m_pLabelScore, "labelScore")),
                      named(label(m_pLabelTimes, "labelTimes")), named(label(m_pLabelCost, "labelCost")),
                      named(label(m_pLabelStaticScore, "labelStaticScore")),
                      named(label(m_pLabelStaticTimes, "labelStaticTimes")),
                      named(label(m_pLabelStaticCost, "labelStaticCost"))},
                     PanelLayout::Load::Owned});
    if (!m_pRoot) return false;
    SystemStyle* sheet = style();
    const struct {
        engine::LabelTTF* caption;
        engine::LabelTTF* value;
        const char* key;
    } rows[] = {{m_pLabelStaticScore.get(), m_pLabelScore.get(), "MyStarScore"},
                {m_pLabelStaticTimes.get(), m_pLabelTimes.get(), "StarTimes"},
                {m_pLabelStaticCost.get(), m_pLabelCost.get(), "StarGoldCost"}};
    for (const auto& row : rows) {
        // The caption gets its font and text first, because the value is placed by the caption's
        // final width: a caption at x 20 that is 90 wide puts its value at x 110.
        if (row.caption) {
            style(row.caption, static_cast<float>(sheet->getFontSize16()), 26);
            row.caption->setString(text(row.key).c_str());
        }
        if (row.value) {
            if (row.caption)
                row.value->setPosition(row.caption->getPositionX() + row.caption->boundingBox().size.width,
                                       row.caption->getPositionY());
            style(row.value, sheet->getLabelDefaultFontSize(), 28);
        }
    }
    // Loaded before any star is drawn, as the glow and the click effect are created by frame name.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("StarPlatform.plist"));
    // With 0 PointToSelectedStar may point at the star; pickGuideStep sets 1 after a guided pick
    // is answered, which stops the pointing.
    tasks()->setTempValue(0);
    return true;
}

void StarPlatformView::openPanel() {
    // init draws no stars; they appear once the reply to this request has passed applyState.
    request(kStateRequest, nullptr, callfuncO_selector(StarPlatformView::onMsgGetInfo),
            {.refused = callfuncO_selector(StarPlatformView::onRefused), .spinner = true, .quiet = true});
}

void StarPlatformView::clearGuide() {
    tasks()->removeAndUpdate();
    guide()->removeClipAndNewindexCell();
}

// Also called by applyState for a reply without a body. The stored state is not touched, so the
// redraw shows the last accepted one again.
void StarPlatformView::onRefused(engine::Object*) {
    engine::logWarn("StarPlatformView: the state or pick was refused");
    clearGuide();
    redraw();
}

// Reads the rewards and the star into locals and stores them only after the checks, so a bad reply
// leaves the previous state whole. Returns whether the state was taken, which onMsgClickStar needs
// to know before it charges the player.
bool StarPlatformView::applyState(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) {
        onRefused(reply);
        return false;
    }
    // A reply without "RewardCfg" keeps the rewards already held; one that has it replaces the
    // whole list.
    engine::RefPtr<engine::Array> rewards = m_pRewards;
    if (auto* cfg = dynamic_cast<engine::Array*>(body->objectForKey("RewardCfg"))) {
        rewards = engine::Array::create();
        for (engine::Object* o : *cfg) {
            auto* entry = dynamic_cast<engine::Dictionary*>(o);
            RewardCfgT* reward = RewardCfgT::create();
            reward->setStarId(ReplyNumber::intOf(entry, "StarId"));
            reward->setRatio(ReplyNumber::intOf(entry, "Ratio"));
            reward->setRewardNum(ReplyNumber::intOf(entry, "RewardNum"));
            // Behind the last entry of a lower or equal star id, so equal ids keep their order.
            unsigned int at = rewards->count();
            // Ids arriving as 2, 1, 3 give the lists 2, then 1 2, then 1 2 3.
            while (at > 0 && static_cast<RewardCfgT*>(rewards->objectAtIndex(at - 1))->getStarId() >
                                 reward->getStarId())
                --at;
            rewards->insertObject(reward, at);
        }
    }
    const int star = ReplyNumber::intOf(body, "StarId");
    // The star id counts from 1, and there must be a number for each star: a list shorter than
    // kStars is refused even when the id is in range.
    if (star < 1 || star > kStars || rewards->count() < kStars) {
        engine::logWarn("StarPlatformView: a state with star %d and %u star numbers is not the platform's",
                        star, rewards->count());
        clearGuide();
        redraw();
        return false;
    }
    m_pRewards = rewards;
    m_score = ReplyNumber::intOf(body, "Scoin");
    // Kept as an index from 0: star id 3 becomes 2, so stars 0 and 1 are drawn as picked, star 2
    // as current and the rest as ahead.
    m_current = star - 1;
    m_picksLeft = ReplyNumber::intOf(body, "UseableNum");
    m_nextCost = ReplyNumber::intOf(body, "NextCost");
    // Has to come before redraw, which does nothing until this is set.
    m_hasState = true;
    redraw();
    if (m_pLabelScore) m_pLabelScore->setString(std::to_string(m_score).c_str());
    if (m_pLabelTimes) m_pLabelTimes->setString(std::to_string(m_picksLeft).c_str());
    if (m_pLabelCost) m_pLabelCost->setString(std::to_string(m_nextCost).c_str());
    // Comes after redraw, because that replaces the buttons and the guide needs the position of
    // the new one.
    PointToSelectedStar();
    return true;
}

void StarPlatformView::onMsgGetInfo(engine::Object* reply) {
    applyState(reply);
}

void StarPlatformView::redraw() {
    if (!m_hasState) return;
    for (int i = 0; i < kStars; ++i)
        initStarBtn(i, i < m_current ? kPicked : i == m_current ? kCurrent : kAhead);
}

void StarPlatformView::initStarBtn(int index, int status) {
    if (index < 0 || index >= kStars || status < kPicked || status > kCurrent) return;
    engine::Node* star = m_stars[index];
    if (!star) return;
    // The star is rebuilt from nothing, so glow, button and number do not pile up over several
    // redraws. A button fetched before a redraw is no longer the one on the panel.
    star->removeAllChildrenWithCleanup(true);
    if (status == kCurrent) {
        if (engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("star_selecting_1.png")) {
            glow->setPositionX(glow->getPositionX() - 1);
            // Order 2 draws the glow over the number at 1 and the button at 0.
            star->addChild(glow, 2);
            if (engine::ActionInterval* loop =
                    CommonFunc::createAnimate("star_selecting_%d.png", 1, 10, 0, 0.1f))
                glow->runAction(loop);
        }
    }
    XCustomButton* button =
        XCustomButton::create(this, callfuncO_selector(StarPlatformView::onBtnClickStar), kStarFrames[status],
                              kStarFrames[status], "", "component.plist", -25);
    if (button) {
        // The tag is the star's index: getStarButton finds the button by it and onBtnClickStar
        // reads the pressed star from it.
        button->setTag(index);
        button->setEnabled(status == kCurrent);
        star->addChild(button, 0);
    }
    engine::LabelTTF* number = engine::LabelTTF::create("", SystemStyle::kDefFontName, 16);
    if (number) {
        style(number, static_cast<float>(style()->getFontSize16()), 28);
        style()->setColor(number, kStarColours[status]);
        // The list is sorted by star id, so with ids running from 1 without gaps the entry at
        // index belongs to star id index + 1. A missing entry is shown as 0.
        auto* reward =
            index < static_cast<int>(m_pRewards->count())
                ? static_cast<RewardCfgT*>(m_pRewards->objectAtIndex(static_cast<unsigned int>(index)))
                : nullptr;
        number->setString(std::to_string(reward ? reward->getRewardNum() : 0).c_str());
        star->addChild(number, 1);
    }
}

XCustomButton* StarPlatformView::getStarButton(int index) const {
    if (index < 0 || index >= kStars || !m_stars[index]) return nullptr;
    return dynamic_cast<XCustomButton*>(m_stars[index]->getChildByTag(index));
}

std::string StarPlatformView::getStarNumber(int index) const {
    if (index < 0 || index >= kStars || !m_stars[index]) return "";
    // initStarBtn gives a star a single label of its own, the number, so the first label found is
    // the right one.
    if (engine::Array* children = m_stars[index]->getChildren())
        for (engine::Object* child : *children)
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) return label->getString();
    return "";
}

XCustomButton* StarPlatformView::getSelectedStar() const {
    return getStarButton(m_current);
}

void StarPlatformView::onBtnClickStar(engine::Object* sender) {
    // Picks and gold are checked before the sender, so their messages appear and the guide is
    // cleared whichever star the call came from.
    if (m_picksLeft <= 0) {
        toast("NotUsabelTime");
        clearGuide();
        return;
    }
    // Gold equal to the cost is enough.
    if (player()->getGold() < m_nextCost) {
        panels()->showGoldNotEnough();
        clearGuide();
        return;
    }
    auto* button = dynamic_cast<XCustomButton*>(sender);
    // While a request is pending the star and cost held here are those from before its reply, so
    // no second pick is sent from them.
    if (!button || button->getTag() != m_current || isRequestPending()) return;
    auto* params = engine::Dictionary::create();
    // Back to the server's count from 1: the button with tag 2 asks for star id 3.
    params->setObject(engine::Integer::create(button->getTag() + 1), "StarId");
    if (!request(kPickRequest, params, callfuncO_selector(StarPlatformView::onMsgClickStar),
                 {.button = button,
                  .refused = callfuncO_selector(StarPlatformView::onPickRefused),
                  .quiet = true,
                  .stores = true}))
        return;
    // Reached only if request reports success, so a pick that did not start shows no effect.
    playClickEffect(button->getTag());
}

void StarPlatformView::playClickEffect(int index) {
    if (index < 0 || index >= kStars || !m_stars[index]) return;
    engine::Sprite* effect = engine::Sprite::createWithSpriteFrameName("star_click_1.png");
    if (!effect) return;
    effect->setPosition(m_stars[index]->getPosition());
    // Added to the panel and not to the star, because a redraw empties the star and would cut the
    // effect short.
    addChild(effect);
    engine::ActionInterval* play = CommonFunc::createAnimate("star_click_%d.png", 1, 8, 1, 0.1f);
    engine::FiniteTimeAction* end =
        engine::CallFuncNAction::create(this, callfuncN_selector(StarPlatformView::onActEndClickEffect));
    // Without an animation the end action runs alone, so the sprite is still removed.
    effect->runAction(play ? static_cast<engine::Action*>(engine::Sequence::createWithTwoActions(play, end))
                           : static_cast<engine::Action*>(end));
}

void StarPlatformView::onActEndClickEffect(engine::Node* sprite) {
    if (sprite) sprite->removeFromParentAndCleanup(true);
}

void StarPlatformView::pickGuideStep() {
    if (!guidedHere()) return;
    // At this step the guide goes on to the close button, and the temp value 1 keeps later redraws
    // from pointing at a star again. At any other step only removeAndUpdate is called.
    if (guide()->getNewTaskProcessid() == kGuideStep) {
        tasks()->removeTaskHand();
        guide()->removeClipAndNewindexCell();
        tasks()->setTempValue(1);
        guide()->PointCloseButton(ViewIds::kStarPlatform, 7, 81);
    } else {
        tasks()->removeAndUpdate();
    }
}

void StarPlatformView::onPickRefused(engine::Object* reply) {
    // The guided pick is over whatever the answer: the star is pointed at no more.
    pickGuideStep();
    onRefused(reply);
}

void StarPlatformView::onMsgClickStar(engine::Object* reply) {
    // Runs before applyState, whose PointToSelectedStar then sees the guide as already moved on.
    pickGuideStep();
    // The server prices each accepted pick by how many it took before, and its reply brings the price of
    // the next one: this pick costs what the panel holds now, before the reply moves it on (a second pick
    // sent after a time-out was shown the same cost but is charged the next).
    const int cost = m_nextCost;
    // Kept to tell the gain: 120 before the reply and 150 after it announces 30.
    const int score = m_score;
    // A reply that fails the checks leaves the player's gold and score as they were.
    if (!applyState(reply)) return;
    toast("ObtainStar", {std::to_string(ReplyNumber::subtract(m_score, score))});
    PlayerInfo* player = ::player();
    player->setGoldSub(cost);
    player->setScoin(m_score);
}

void StarPlatformView::PointToSelectedStar() {
    if (!guidedHere() || tasks()->getTempValue() != 0) return;
    XCustomButton* button = getSelectedStar();
    if (!button || !button->getParent()) return;
    // The button's position is relative to its star, while the guide is given world coordinates.
    const engine::Point at = button->getParent()->convertToWorldSpace(button->getPosition());
    if (guide()->getNewTaskProcessid() == kGuideStep)
        guide()->CreateClipNewindexCell(at, button->getContentSize(), m_current < 3 ? 1 : 2, 83, 0);
    else
        tasks()->setButtonPos(at, 0, 1, nullptr);
}

void StarPlatformView::close() {
    BaseView::close();
    // Closing at the guided step clears the pointer here and passes on to the task icon; at other
    // steps the guide is left as it is.
    if (guidedHere() && guide()->getNewTaskProcessid() == kGuideStep) {
        tasks()->removeAndUpdate();
        guide()->removeClipAndNewindexCell();
        guide()->pointToTaskIcon1();
    }
}
