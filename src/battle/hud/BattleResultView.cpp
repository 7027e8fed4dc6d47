/*
 * Shows the outcome of a battle and leads on from it. initData takes the flags and records out of
 * the reply and calls initView, which builds the layout and chooses showVictory or showFailure.
 * The battle type and the two flags then decide where the buttons stand, whether there is a
 * continue button at all, and whether rewards come as boxes or as a grid. On a victory the banner
 * and the stars pop in a chain, each starting the next from its own action. The panel is left
 * through toTouchGotoCity, which changes the scene, or toBeContinue, which opens the next battle.
 */
#include "battle/hud/BattleResultView.h"

#include "arena/ArenaViewIds.h"
#include "battle/BattleViewIds.h"
#include "battle/hud/BRRewardItem.h"
#include "battle/hud/BattleResultBox.h"
#include "battle/rules/BattleResultModel.h"
#include "battle/scenes/BattleGlobal.h"
#include "campaign/CampaignViewIds.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/CommonFunc.h"
#include "engine/CallFuncAction.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "guide/TaskIndexController.h"
#include "net/CAsyncSocket.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "tower/TowerViewIds.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <string>

namespace {
constexpr float kStripGap = 35;
constexpr int kGridCountSize = 16;
constexpr int kGridNameSize = 20;
constexpr float kParticleScale = 1.3f;
constexpr float kParticleDelay = 0.05f;

// Null when the reply, its "body" or the entry "0" is missing or is not a dictionary; initView
// then treats the battle as lost.
engine::Dictionary* entryZero(engine::Dictionary* result) {
    auto* body = result ? dynamic_cast<engine::Dictionary*>(result->objectForKey("body")) : nullptr;
    return body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("0")) : nullptr;
}

// The pop of a banner or a star: from 1.87 down past its size and back.
engine::ActionInterval* pop(engine::FiniteTimeAction* between = nullptr) {
    // between runs after 0.2 + 0.125 = 0.325 s, before the last 0.08 s of settling, so whatever it
    // starts overlaps the end of this pop. The starting scale of 1.87 is not part of the action:
    // callers set it first.
    if (between)
        return engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.87f),
                                        engine::ScaleTo::create(0.125f, 0.82f), between,
                                        engine::ScaleTo::create(0.08f, 1.0f), nullptr);
    return engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.87f),
                                    engine::ScaleTo::create(0.125f, 0.82f),
                                    engine::ScaleTo::create(0.08f, 1.0f), nullptr);
}

void turnForever(engine::Node* node) {
    if (node) node->runAction(engine::RepeatForever::create(engine::RotateBy::create(10.0f, 360)));
}
} // namespace

BattleResultView* BattleResultView::create() {
    return engine::create<BattleResultView>(&BattleResultView::init);
}

bool BattleResultView::init() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    return true;
}

// Counts outside 0 to 3 are clamped: 5 lights all three stars, -1 lights none.
std::array<int, 3> BattleResultView::starFlagsOf(int stars) {
    if (stars >= 3) return {1, 1, 1};
    if (stars == 2) return {1, 1, 0};
    if (stars == 1) return {1, 0, 0};
    return {0, 0, 0};
}

// The type, the flags and the records must all be set before the closing initView call, which
// already picks the outcome, the buttons and the rewards from them.
void BattleResultView::initData(engine::Dictionary* result, int battleType) {
    m_battleType = battleType;
    engine::Dictionary* zero = entryZero(result);
    m_showWarMap = zero && ReplyNumber::intOf(zero, "ShowWarMap") == 1;
    m_canProceed = ReplyNumber::intOf(zero, "CanProceed");
    auto* body = result ? dynamic_cast<engine::Dictionary*>(result->objectForKey("body")) : nullptr;
    m_pResults = body ? BattleResultModel::getBattleResults(body) : engine::Array::create();
    m_hasEntry = zero != nullptr;
    initView();
}

void BattleResultView::initView() {
    // Nodes the layout lacks leave their members null, hence the tests before use. The grid's
    // arrays share the prefix "12/1/" and the start 21 and differ in the suffix, so one index
    // means the same cell in the icons, counts, frames and names.
    m_pRoot = buildLayout(this, {"BattleResultView",
                                 "BattleResultView.ccbi",
                                 {
                                     node(m_pRowAnchor, "0"),
                                     node(m_pVictory, "9"),
                                     node(m_pStarBanner, "9/2"),
                                     node(m_pLight, "9/3"),
                                     node(m_pStrip, "10"),
                                     node(m_pVictory6, "11"),
                                     node(m_pGrid, "12"),
                                     node(m_pAloneVictory, "13"),
                                     node(m_pDefeat, "14"),
                                     node(m_pParticles, "15"),
                                     node(m_pAloneDefeat, "16"),
                                     node(m_pBoxTip, "20"),
                                     node(m_pBoxStrip, "4"),
                                     node(m_pBackground, "100"),
                                     node(m_pDefeatLight, "14/1"),
                                     node(m_pDefeatBanner, "14/2"),
                                     nodes(m_pStars, "9/2/", 0),
                                     nodes(m_pGridCells, "12/1/", 21),
                                     nodes(m_pGridIcons, "12/1/", 21, "/1"),
                                     nodes(m_pGridCounts, "12/1/", 21, "/2"),
                                     nodes(m_pGridFrames, "12/1/", 21, "/3"),
                                     nodes(m_pGridNames, "12/1/", 21, "/4"),
                                 },
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::Fit});
    if (!m_pRoot) return;
    // All outcome parts start hidden; showVictory and showFailure make visible only what their
    // case needs.
    for (engine::Node* n : {m_pVictory, m_pDefeat, m_pVictory6, m_pGrid, m_pBoxTip})
        if (n) n->setVisible(false);
    if (m_pBackground) {
        const engine::Size size = m_pBackground->getContentSize();
        if (size.width > 0 && size.height > 0) m_pBackground->setScale(CommonFunc::getFullPicScale(size));
    }
    // Loaded before the buttons are made, as gotoCity.png here and continue.png in placeRow are
    // taken from this sheet.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(kSheet));
    // This button is made for each outcome, while the continue button is made only in placeRow. A
    // null m_pContinue therefore means that no next battle is offered, and code using it has to
    // test for that.
    m_pGotoCity =
        XCustomButton::create(this, callfunc_selector(BattleResultView::toTouchGotoCity), "gotoCity.png",
                              "gotoCity.png", "gotoCity.png", kSheet, kButtonPriority);
    if (m_pGotoCity) m_pRoot->addChild(m_pGotoCity, 0, kGotoCityTag);
    auto* first =
        records()->count() > 0 ? dynamic_cast<BattleResultModel*>(records()->objectAtIndex(0)) : nullptr;
    // A missing entry or an empty record list counts as a defeat. showVictory relies on this: it
    // uses the first record without testing it.
    m_victory = m_hasEntry && first && first->getBattleResult() != 0;
    if (m_victory)
        showVictory();
    else
        showFailure();
}

// Makes the continue button on first use and sets both buttons at one height. In a window 960 wide
// they stand at 336 and 624; without the anchor node a height of 640 gives y = 160. Needs m_pRoot.
void BattleResultView::placeRow() {
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const float y = m_pRowAnchor ? m_pRowAnchor->getPositionY() : win.height / 4;
    if (!m_pContinue) {
        m_pContinue =
            XCustomButton::create(this, callfunc_selector(BattleResultView::toBeContinue), "continue.png",
                                  "continue.png", "continue.png", kSheet, kButtonPriority);
        if (m_pContinue) m_pRoot->addChild(m_pContinue, 0, kContinueTag);
    }
    if (m_pGotoCity) m_pGotoCity->setPosition(engine::Point(win.width * 0.35f, y));
    if (m_pContinue) m_pContinue->setPosition(engine::Point(win.width * 0.65f, y));
}

// Used when going back is the only choice; with no place node the button stays where it is.
void BattleResultView::placeAlone(engine::Node* place) {
    if (m_pGotoCity && place) m_pGotoCity->setPosition(place->getPosition());
}

void BattleResultView::showVictory() {
    if (m_battleType == 1 && m_pBoxTip) m_pBoxTip->setVisible(true);
    if (m_pVictory) m_pVictory->setVisible(true);
    BattleResultModel* first = dynamic_cast<BattleResultModel*>(records()->objectAtIndex(0));
    m_starCount = first->getStar();
    turnForever(m_pLight);
    showLiZi();
    if (m_pStarBanner) {
        m_pStarBanner->setScale(1.87f);
        // The stars wait for the whole banner pop, 0.405 s, before showStar starts the first one.
        m_pStarBanner->runAction(engine::Sequence::create(
            pop(), engine::CallFuncAction::create(this, callfunc_selector(BattleResultView::showStar)),
            nullptr));
    }
    if (m_battleType == 1 || m_battleType == 3) {
        // The next battle is offered for type 1 only with ShowWarMap 1 and for type 3 only with a
        // non-zero CanProceed. Placing must come before showBox, which hands over m_pContinue as
        // it is at that moment: a button made later would be unknown to the box panel.
        if ((m_showWarMap && m_battleType == 1) || (m_canProceed != 0 && m_battleType == 3))
            placeRow();
        else
            placeAlone(m_pRowAnchor);
        // Hidden and disabled until the boxes are open; BattleResultBox::showButtons brings them
        // back.
        for (XCustomButton* b : {m_pGotoCity, m_pContinue})
            if (b) {
                b->setVisible(false);
                b->setEnabled(false);
            }
        showZhanYiReward();
        showBox();
    } else if (m_battleType == 6) {
        if (m_pVictory6) m_pVictory6->setVisible(true);
        placeAlone(m_pAloneVictory);
        showBox();
    } else if (m_battleType == 4 || m_battleType == 2) {
        if (m_pGrid) m_pGrid->setVisible(true);
        placeRow();
        showReward();
    } else {
        if (m_pGrid) m_pGrid->setVisible(true);
        placeAlone(m_pAloneVictory);
        showReward();
    }
}

void BattleResultView::showFailure() {
    if (m_pDefeat) m_pDefeat->setVisible(true);
    // A lost type 2 battle can be followed by another at once, type 3 only when CanProceed allows
    // it; the other types only lead back.
    if (m_battleType == 2 || (m_canProceed != 0 && m_battleType == 3))
        placeRow();
    else
        placeAlone(m_pAloneDefeat);
    if (m_pDefeat) {
        turnForever(m_pDefeatLight);
        if (m_pDefeatBanner) {
            m_pDefeatBanner->setScale(1.87f);
            m_pDefeatBanner->runAction(pop());
        }
    }
}

void BattleResultView::showLiZi() {
    // The sheet has to be in the cache before createAnimate looks up its frames by name.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(kParticleSheet));
    if (!m_pParticles) return;
    m_pParticles->setScale(kParticleScale);
    m_pParticles->runAction(CommonFunc::createAnimate("BR_lizi_%d.png", 1, 12, 0, kParticleDelay));
}

void BattleResultView::showStar() {
    m_starFlags = starFlagsOf(m_starCount);
    if (!m_pStarBanner) return;
    startStar(0);
}

// Called from within a star's own pop, with that star as node, so the chain needs no counter.
// Stars start 0.325 s apart.
void BattleResultView::showOtherStar(engine::Node* node) {
    // The star that was started starts the next one; the last starts none.
    for (int i = 0; i < 2; ++i)
        if (node && m_pStars[i] == node) return startStar(i + 1);
}

void BattleResultView::startStar(int i) {
    engine::Sprite* star = m_pStars[i];
    // A star missing from the layout ends the chain, and those after it are not popped. With a
    // count of 2 the frames are xing_n, xing_n and xing_d.
    if (!star) return;
    showFrame(star, m_starFlags[static_cast<std::size_t>(i)] == 1 ? "xing_n.png" : "xing_d.png");
    star->setScale(1.87f);
    star->runAction(
        pop(engine::CallFuncNAction::create(this, callfuncN_selector(BattleResultView::showOtherStar))));
}

void BattleResultView::showZhanYiReward() {
    auto* first = dynamic_cast<BattleResultModel*>(records()->objectAtIndex(0));
    engine::Array* rewards = first ? first->getBReward() : nullptr;
    if (!m_pStrip || !rewards) return;
    float x = 0;
    for (engine::Object* o : *rewards) {
        auto* reward = dynamic_cast<engine::Dictionary*>(o);
        if (!reward) continue;
        BRRewardItem* item = BRRewardItem::create();
        if (!item) continue;
        item->setData(reward);
        item->setPositionX(x);
        m_pStrip->addChild(item);
        // Only items really added move x on, so a skipped entry leaves no hole.
        x += item->getWidth() + kStripGap;
    }
    // The gap after the last item is taken off again. Items 100 and 80 wide stand at 0 and 135, x
    // ends at 250 and the width is 215; in a window of 960 the strip starts at 372.5.
    const float width = x > 0 ? x - kStripGap : 0;
    m_pStrip->setContentSize(engine::Size(width, m_pStrip->getContentSize().height));
    m_pStrip->setPositionX((engine::Director::sharedDirector()->getWinSize().width - width) / 2);
}

void BattleResultView::showBox() {
    auto* first = dynamic_cast<BattleResultModel*>(records()->objectAtIndex(0));
    m_pBox = BattleResultBox::create();
    if (!m_pBox) return;
    addChild(m_pBox);
    // Without a first record the rewards are null, which initView takes as an empty row.
    m_pBox->initView(first ? first->getRewards() : nullptr, m_pGotoCity, m_pContinue, m_pRoot, m_battleType,
                     m_pBoxTip, m_pBoxStrip);
}

void BattleResultView::showReward() {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    auto* first = dynamic_cast<BattleResultModel*>(records()->objectAtIndex(0));
    engine::Array* rewards = first ? first->getBReward() : nullptr;
    if (!rewards || !m_pGrid) return;
    int index = 0;
    for (engine::Object* o : *rewards) {
        if (index >= kGridCells) break;
        auto* reward = dynamic_cast<engine::Dictionary*>(o);
        if (!reward) continue;
        // The cell is used up here, before the award is looked up: if the second award is unknown,
        // cell 1 gets no content and the third still goes to cell 2. Entries that are not
        // dictionaries use no cell, and rewards beyond kGridCells are dropped.
        const int at = index++;
        if (!m_pGridCells[at]) continue;
        AwardConfig* award = goods()->getAwardConfigByClassAndType(ReplyNumber::intOf(reward, "RewardType"),
                                                                   ReplyNumber::intOf(reward, "GoodsId"));
        if (!award) continue;
        // The icon stands on its frame's origin at the frame's width.
        engine::Node* frame = m_pGridFrames[at];
        // The fit follows the loading because it depends on the new picture's width. If the file
        // does not load, the count and name are still filled in.
        if (engine::Sprite* icon = m_pGridIcons[at]; icon && icon->initWithFile(award->getAwardIconPath())) {
            fitWidth(icon, frame);
            icon->setAnchorPoint(engine::Point(0, 0));
            if (frame) icon->setPosition(frame->getPosition());
        }
        SystemStyle* style = ::style();
        const DEFCOLOR colour = award->getAwardQualityColor();
        if (engine::LabelTTF* count = m_pGridCounts[at]) {
            style->setDefaultFont(count, static_cast<float>(style->getFontSizeOf(kGridCountSize)), colour,
                                  SystemStyle::kDefFontName);
            count->setString(engine::String::createWithFormat("X%d", ReplyNumber::intOf(reward, "GoodsNum"))
                                 ->getCString());
        }
        if (engine::LabelTTF* name = m_pGridNames[at]) {
            style->setDefaultFont(name, static_cast<float>(style->getFontSizeOf(kGridNameSize)), colour,
                                  SystemStyle::kDefFontName);
            name->setString(award->getAwardName().c_str());
        }
    }
}

void BattleResultView::restoreMusic() {
    BattleGlobal::restoreMusic();
}

void BattleResultView::toTouchGotoCity() {
    engine::log("toTouchGotoCity");
    if (m_pContinue) m_pContinue->setEnabled(false);
    // The same limit as kTaskHandLevel in the box panel, so any mark NewindexTask may have set is
    // cleared here. The key starts with server and user id, which keeps accounts on one device
    // apart.
    if (player()->getLevel() <= 10) {
        const std::string key = texts()->getServerIdAndUserId() + "newTask3";
        engine::UserDefault::sharedUserDefault()->setStringForKey(key.c_str(), "0");
        engine::UserDefault::sharedUserDefault()->flush();
        BattleResultBox::removeGuideMarks(m_pRoot, m_pGotoCity, m_pContinue);
    }
    PopUpViewManager* panels = ::panels();
    panels->removeCloseViewCallBack(ViewIds::kReturnWorldMap);
    panels->removeCloseViewCallBack(ViewIds::kZhanYi);
    restoreMusic();
    unscheduleAllSelectors();
    // The scene change may drop the last reference to this panel while the method is still
    // running; keep holds it until the end.
    engine::RefPtr<BattleResultView> keep(this);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
    CAsyncSocket::GetInstance()->Disconnect();
}

void BattleResultView::toBeContinue() {
    // Needed because the panel takes itself off its parent at the end, which could otherwise
    // destroy it inside its own method.
    engine::RefPtr<BattleResultView> keep(this);
    tasks()->removeAndUpdate();
    // The battle's pictures go before the next one is set up.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    // Comes after the frames, because a cached frame holds on to its texture and would keep it in
    // use.
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
    restoreMusic();
    // Stops a second tap from opening another battle while this one is being set up.
    if (m_pContinue) m_pContinue->setEnabled(false);
    BattleGlobal* battle = Singleton<BattleGlobal>::instance();
    PopUpViewManager* panels = ::panels();
    // Only types 1 to 4 can get a continue button through placeRow. Type 1 leaves no close record;
    // closing the views of types 2 and 3 leads to gotoCity, and those of type 4 to
    // toCheckGotoCity, which may decline.
    switch (m_battleType) {
    case 1:
        battle->openPveBattle();
        break;
    case 4:
        battle->openMengJianZhuan();
        panels->addCloseViewCallBack(ViewIds::kTeamInstanceFirst, this,
                                     callfuncO_selector(BattleResultView::toCheckGotoCity), nullptr);
        panels->addCloseViewCallBack(ViewIds::kTeamInstanceSecond, this,
                                     callfuncO_selector(BattleResultView::toCheckGotoCity), nullptr);
        break;
    case 2:
        battle->openSiegeAttack();
        panels->addCloseViewCallBack(ViewIds::kSiegeAttack, this,
                                     callfuncO_selector(BattleResultView::gotoCity), nullptr);
        break;
    case 3: // the close record first: a 24001 that does not go takes it away at once
        panels->addCloseViewCallBack(ViewIds::kPlayPorce, this,
                                     callfuncO_selector(BattleResultView::gotoCity), nullptr);
        battle->openFieldOrLeave();
        break;
    default:
        break;
    }
    removeFromParentAndCleanup(true);
}

void BattleResultView::toCheckGotoCity(engine::Object*) {
    // While an operation is running the close is ignored and both records stay, so a later close
    // can still lead to the city.
    if (Singleton<BattleGlobal>::instance()->getIsOperationing()) return;
    PopUpViewManager* panels = ::panels();
    // Either view may be the one that closed, so both records go; otherwise closing the other
    // would start the scene change a second time.
    panels->removeCloseViewCallBack(ViewIds::kTeamInstanceFirst);
    panels->removeCloseViewCallBack(ViewIds::kTeamInstanceSecond);
    restoreMusic();
    unscheduleAllSelectors();
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}

// Has the signature a close record needs and passes the call on; BattleGlobal does the leaving for
// types 2 and 3.
void BattleResultView::gotoCity(engine::Object*) {
    Singleton<BattleGlobal>::instance()->gotoCity(nullptr);
}
