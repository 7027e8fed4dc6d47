/*
 * Turns the result of a finished fight into a victory or a defeat screen and leads on from there.
 * initView reads the result and collects the rewards, then shows the boxes, the victory screen or
 * the defeat screen; the boxes' close event reaches the victory screen through toCloseBonusPanel.
 * The victory button and an accepted paid continue both end in toTouchConfirmBtn, whose success
 * tells them to remove the panel. Three flags guard repeats: m_busy for opening and continuing,
 * m_successShown for building the victory screen, m_leaving for the way to the city.
 */
#include "tower/HeroTowerResultPanel.h"

#include "battle/hud/GeneralBattleRewardCell.h"
#include "battle/rules/RewardModel.h"
#include "core/base/GameEventListener.h"
#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "tower/HeroTowerBonusPanel.h"
#include "tower/TowerEffects.h"
#include "tower/TowerSheet.h"
#include "tower/TowerViewIds.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
constexpr int kLineSize = 25;
constexpr int kButtonPriority = -65535;

// Null in gives null out, so lookups can be chained without a test between them. A value that is
// not a dictionary counts as missing.
engine::Dictionary* dictOf(engine::Dictionary* d, const char* key) {
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}

// Only x changes: a caption at x 100 with width 60 puts the node at 160. The width is read now, so
// the text of `before` must be set first. Its anchor and scale are not taken into account, so the
// sum is its right edge only for an unscaled, left-anchored node.
void placeAfter(engine::Node* node, engine::Node* before) {
    if (node && before) node->setPositionX(before->getPositionX() + before->getContentSize().width);
}

// One frame serves all three button states. The handler type takes no argument, which is why the
// city button, whose handler takes a sender, is created directly instead.
XCustomButton* resultButton(HeroTowerResultPanel* panel, engine::SEL_CallFunc handler, const char* frame) {
    return XCustomButton::create(panel, handler, frame, frame, frame, TowerSheet::kReward, -25);
}
} // namespace

HeroTowerResultPanel::~HeroTowerResultPanel() {
    // The table may outlast the panel if something else still holds it, so it must not keep
    // pointing at a destroyed delegate.
    if (m_pTable) m_pTable->setDelegate(nullptr);
}

HeroTowerResultPanel* HeroTowerResultPanel::create(engine::Dictionary* result) {
    return engine::create<HeroTowerResultPanel>(&HeroTowerResultPanel::initView, result);
}

// A null or malformed result is not an error: it falls through to the defeat screen with zeros.
// False comes back only when the base view or the outer layout cannot be built.
bool HeroTowerResultPanel::initView(engine::Dictionary* result) {
    if (!BaseView::init()) return false;
    m_pResult = result;
    setPanelTouch(PanelTouchMode::Modal);
    m_pRoot = buildLayout(this, {"HeroTowerResultPanel",
                                 "HeroTowerResultPanel.ccbi",
                                 {node(m_pBackground, "997")},
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::None});
    if (!m_pRoot) return false;
    if (m_pBackground) m_pBackground->setScale(CommonFunc::getFullPicScale(m_pBackground->getContentSize()));
    // Subscribed before the boxes exist, so their close event finds the listener in place.
    on("CLOSE_BONUS_PANEL", callfuncO_selector(HeroTowerResultPanel::toCloseBonusPanel));
    engine::Dictionary* body = dictOf(result, "body");
    engine::Dictionary* first = dictOf(body, "0");
    // Must come before either screen: the centring of the boxes and the offset of the reward strip
    // read the panel's own size.
    setContentSize(m_pRoot->getContentSize());
    m_victory = first && ReplyNumber::intOf(first, "Result") == 1;
    if (m_victory) {
        m_busy = false;
        if (auto* boxes = dynamic_cast<engine::Array*>(first->objectForKey("bReward5"))) {
            m_pBoxRewards = engine::Array::create();
            for (engine::Object* o : *boxes) {
                auto* entry = dynamic_cast<engine::Dictionary*>(o);
                // Entries that are not dictionaries are dropped, so positions in m_pBoxRewards can
                // differ from those in the reply.
                if (!entry) continue;
                RewardModel* reward = RewardModel::create();
                reward->setWillGet(ReplyNumber::intOf(entry, "WillGet"));
                reward->setGoodesNum(ReplyNumber::intOf(entry, "GoodsNum"));
                reward->setGoodesType(ReplyNumber::intOf(entry, "RewardType"));
                reward->setGoodesId(ReplyNumber::intOf(entry, "GoodsId"));
                m_pBoxRewards->addObject(reward);
            }
        }
        // Filled even when the boxes come first, because initSuccessReward later takes its count
        // and cells from here. Keeping dictionaries alone means each counted cell has an entry to
        // show.
        m_pRewards = engine::Array::create();
        if (auto* rewards = dynamic_cast<engine::Array*>(first->objectForKey("bReward")))
            for (engine::Object* o : *rewards)
                if (dynamic_cast<engine::Dictionary*>(o)) m_pRewards->addObject(o);
        if (m_pBoxRewards) {
            if (HeroTowerBonusPanel* boxes = HeroTowerBonusPanel::create(m_pBoxRewards.get())) {
                boxes->setPosition((getContentSize().width - boxes->getContentSize().width) / 2,
                                   (getContentSize().height - boxes->getContentSize().height) / 2);
                // Order 1 keeps the boxes above m_pRoot, which is added afterwards at the default
                // order.
                addChild(boxes, 1);
            } else {
                // Without a box panel there would be no closing of it to wait for, so the victory
                // screen is built at once.
                initSuccessReward();
            }
        } else {
            initSuccessReward();
        }
    } else {
        initFailureInfo(body);
    }
    addChild(m_pRoot);
    return true;
}

void HeroTowerResultPanel::showLiZi() {
    TowerEffects::sparkle(m_pSparkle);
}

// Reached from initView or from the boxes' close event; m_pRewards must be filled by then, as it
// decides the width and scrolling of the strip.
void HeroTowerResultPanel::initSuccessReward() {
    m_busy = false;
    engine::Node* light = nullptr;
    engine::Node* starParent = nullptr;
    engine::Node* area = nullptr;
    engine::Node* nextPlace = nullptr;
    engine::Node* layout = buildLayout(this, {"heroTowerRewardPanel",
                                              "heroTowerRewardPanel.ccbi",
                                              {node(light, "0"), node(starParent, "9"),
                                               node(m_pSparkle, "10"), node(area, "2"), node(nextPlace, "3")},
                                              PanelLayout::Load::Plain,
                                              PanelLayout::Attach::None});
    if (!layout) return;
    // Set only once the layout exists; after a failed build a later close event can still try
    // again.
    m_successShown = true;
    TowerEffects::turnForever(light);
    TowerEffects::popIn("BRXingLi.png", light, starParent);
    showLiZi();
    if (m_pRoot) setContentSize(m_pRoot->getContentSize());
    const int count = m_pRewards ? static_cast<int>(m_pRewards->count()) : 0;
    if (area) {
        const engine::Size win = engine::Director::sharedDirector()->getWinSize();
        const engine::Size size = area->getContentSize();
        // The lower left corner of a panel centred in the window: a window 1136 wide and a panel
        // 960 wide give 88. The table is given its place in window terms, so the area's position
        // is added to this.
        const engine::Point offset((win.width - getContentSize().width) / 2,
                                   (win.height - getContentSize().height) / 2);
        m_pTable = ZZ_TableView::createTableView(
            engine::Rect(engine::Point(0, 0), size), offset + area->getPosition(), 1,
            engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
        if (m_pTable) {
            const float column = size.width / kRewardsInView;
            area->addChild(m_pTable.get());
            m_pTable->setRowHight(column);
            m_pTable->setDelegate(this);
            // The tablet's layout places the strip itself.
            if (!onPad()) area->setPositionX((win.width - size.width) / 2);
            const bool scrolls = count > kRewardsInView;
            m_pTable->setIsScroll(scrolls);
            // A short row is centred by moving the whole area: with a width of 500 a column is
            // 100, so three rewards shift it by (500 - 300) / 2 = 100 and five by 0. From six on
            // the strip scrolls and stays put.
            if (!scrolls) area->setPositionX(area->getPositionX() + (size.width - column * count) / 2);
            m_pTable->setRowNumber(count);
            // Comes last because the cells are built from the delegate, column width and count set
            // above.
            m_pTable->reloadData();
        }
    }
    addChild(layout);
    m_pNext = resultButton(this, callfunc_selector(HeroTowerResultPanel::toTouchNextBtn), "continue.png");
    if (m_pNext) {
        if (nextPlace) m_pNext->setPosition(nextPlace->getPosition());
        addChild(m_pNext);
    }
}

// Cells are reused, so the row is created and raised once per cell and its content is refreshed on
// each call. An index without a reward leaves the row as it was.
void HeroTowerResultPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    bool made = false;
    GeneralBattleRewardCell* row = cellRowMade<GeneralBattleRewardCell>(cell, kCellTag, made);
    if (made) cell->reorderChild(row, 1);
    if (!row || !m_pRewards || index < 0 || static_cast<unsigned>(index) >= m_pRewards->count()) return;
    row->updataCell(
        dynamic_cast<engine::Dictionary*>(m_pRewards->objectAtIndex(static_cast<unsigned>(index))));
}

// Needs m_pRoot, since the layout and both buttons hang under it and not under the panel itself.
// Without "FailDetail" the screen still appears, with level, score and rank at 0.
void HeroTowerResultPanel::initFailureInfo(engine::Dictionary* body) {
    m_busy = false;
    engine::Dictionary* first = dictOf(body, "0");
    engine::Dictionary* fail = dictOf(first, "FailDetail");
    engine::Node* light = nullptr;
    engine::LabelTTF* gainCaption = nullptr;
    engine::Node* hidden[2] = {};
    engine::LabelTTF* rankCaption = nullptr;
    engine::LabelTTF* costCaption = nullptr;
    engine::LabelTTF* cost = nullptr;
    engine::Node* icon = nullptr;
    engine::Node* buttonLine = nullptr;
    engine::Node* starPlace = nullptr;
    engine::Node* layout = buildLayout(
        this,
        {"heroTowerFailure",
         "heroTowerFailure.ccbi",
         {node(light, "10"), label(m_pLevel, "3"), label(gainCaption, "4/0", "thisGain", {kLineSize, 1017}),
          label(m_pScore, "4/1", nullptr, {kLineSize, 45}), nodes(hidden, "5/", 0),
          label(rankCaption, "5/2", "currRanking", {kLineSize, 26}),
          label(m_pRank, "5/3", nullptr, {kLineSize, 1018}),
          label(costCaption, "5/4", nullptr, {kLineSize, 26}), label(cost, "5/5", nullptr, {kLineSize, 1018}),
          node(icon, "5/6"), node(buttonLine, "6"), node(starPlace, "8")},
         PanelLayout::Load::Plain,
         PanelLayout::Attach::None});
    if (!layout || !m_pRoot) return;
    TowerEffects::turnForever(light);
    // A snapshot from the result; toTouchContinueBtn compares it with the price, and nothing in
    // this class refreshes it.
    m_scoin = fail ? ReplyNumber::intOf(fail, "MyScoin") : 0;
    if (m_pLevel)
        m_pLevel->setString(std::to_string(fail ? ReplyNumber::intOf(fail, "ThisRunLevel") : 0).c_str());
    if (m_pScore)
        m_pScore->setString(std::to_string(fail ? ReplyNumber::intOf(fail, "ThisTimesScore") : 0).c_str());
    for (engine::Node* n : hidden)
        if (n) n->setVisible(false);
    const int rank = fail ? ReplyNumber::intOf(fail, "MyRankNum") : 0;
    if (m_pRank) {
        m_pRank->setString(
            (rank > 0 ? text("currRankingTxt", {std::to_string(rank)}) : text("noRanking")).c_str());
        placeAfter(m_pRank, rankCaption);
    }
    engine::Dictionary* price = dictOf(first, "ProceedCost");
    // A missing price and one with fewer than two entries are treated alike, and m_continueCost
    // then keeps its 0. The flag also implies that price is not null on the next line.
    m_continueOffered = price && price->count() >= 2;
    if (m_continueOffered) m_continueCost = ReplyNumber::intOf(price, "GoodsNum");
    m_pRoot->addChild(layout);
    const float width = m_pRoot->getContentSize().width;
    const float y = buttonLine ? buttonLine->getPositionY() : 0;
    if (m_continueOffered) {
        // The order matters, as each piece is placed by the width of the one before. A caption at
        // 50 that becomes 80 wide puts the cost at 130, and a cost 30 wide then puts the icon at
        // 160.
        if (costCaption) costCaption->setString(text("continueCost").c_str());
        if (cost) {
            cost->setString(std::to_string(m_continueCost).c_str());
            placeAfter(cost, costCaption);
        }
        placeAfter(icon, cost);
        m_pContinue = resultButton(this, callfunc_selector(HeroTowerResultPanel::toTouchContinueBtn),
                                   "BRjiXuTiaozhan.png");
        if (m_pContinue) {
            m_pContinue->setPosition(width * 0.65f, y);
            m_pContinue->setButtonPriority(kButtonPriority, false);
            m_pRoot->addChild(m_pContinue);
        }
    } else {
        if (costCaption) costCaption->setString("");
        if (cost) cost->setString("");
        if (icon) icon->setVisible(false);
    }
    m_pCity = XCustomButton::create(this, callfuncO_selector(HeroTowerResultPanel::toTouchGotoCityBtn),
                                    "gotoCity.png", "gotoCity.png", "gotoCity.png", TowerSheet::kReward, -25);
    if (m_pCity) {
        // On a root 1000 wide the city button stands at 350 beside the continue at 650, or alone
        // at 500.
        m_pCity->setPosition(width * (m_continueOffered ? 0.35f : 0.5f), y);
        m_pCity->setButtonPriority(kButtonPriority, false);
        m_pRoot->addChild(m_pCity);
    }
    TowerEffects::popIn("BRShiBai.png", starPlace, m_pRoot);
}

void HeroTowerResultPanel::toCloseBonusPanel(engine::Object*) {
    // The event carries no target, so a defeat panel must ignore it, and a second close must not
    // build a second victory screen.
    if (m_victory && !m_successShown) initSuccessReward();
}

void HeroTowerResultPanel::toTouchNextBtn() {
    // Removal drops the parent's reference, and opening the tower may do so earlier; this one
    // keeps the panel alive until the method has returned.
    engine::RefPtr<HeroTowerResultPanel> keep(this);
    if (toTouchConfirmBtn(0)) removeFromParentAndCleanup(true);
}

// Both callers pass 0, which travels to the tower view as its first argument. The caller, not this
// method, removes the panel, and only on true.
bool HeroTowerResultPanel::toTouchConfirmBtn(int level) {
    if (m_busy) return false;
    m_busy = true;
    // From inside the battle: the tower's close leaves for the city (its row's return does the same).
    if (!panels()->open(ViewIds::kHeroTower, PanelArgs{.first = level})) {
        m_busy = false;
        return false;
    }
    // m_busy stays set on purpose: the panel is about to go, and further presses must not open the
    // tower twice.
    return true;
}

void HeroTowerResultPanel::toTouchContinueBtn() {
    if (m_busy) return;
    // Tested before m_busy is set, so a player who is short of souls only gets the message and the
    // button stays usable.
    if (m_scoin < m_continueCost) return toast("soulNoEnough");
    // Must precede the request: a failure can be reported from within the call, and setting the
    // flag afterwards would undo the clearing in onContinueRefused and leave the panel stuck.
    m_busy = true;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(1), "Proceed");
    // Told at once when nothing leaves.
    request(kProceedRequest, params, callfuncO_selector(HeroTowerResultPanel::onTouchContinue),
            {.button = m_pContinue, .failed = callfuncO_selector(HeroTowerResultPanel::onContinueRefused)});
}

// Refused, unanswered or not sent: the continue button works again.
void HeroTowerResultPanel::onContinueRefused(engine::Object*) {
    m_busy = false;
}

void HeroTowerResultPanel::onTouchContinue(engine::Object*) {
    // Cleared first because toTouchConfirmBtn returns false while the flag is set, and the tower
    // would then not open.
    m_busy = false;
    engine::RefPtr<HeroTowerResultPanel> keep(this);
    if (toTouchConfirmBtn(0)) removeFromParentAndCleanup(true);
}

void HeroTowerResultPanel::toTouchGotoCityBtn(engine::Object*) {
    // Separate from m_busy, so the city can be reached while a continue is still unanswered. It is
    // not reset, so a panel sends the event once.
    if (m_leaving) return;
    m_leaving = true;
    // The scene change may release the panel before the dispatch returns.
    engine::RefPtr<HeroTowerResultPanel> keep(this);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}

void HeroTowerResultPanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
