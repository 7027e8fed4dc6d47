/*
 * Shows a running building upgrade as a countdown and lets the player cancel it, finish it for
 * gold or shorten it with an item. The record in BuildListModel holds the end time and the upgrade
 * flag; the panel keeps just the building's id and looks the record up again when it needs it. A
 * one-second tick redraws time and price, and a request's reply writes its result into the record,
 * the player or the inventory. When an upgrade ends by tick, gold or item, the panel closes and
 * endOfUpgrade settles whether the guide or a further upgrade follows.
 */
#include "buildings/UpGrading.h"

#include "buildings/BuildLayerController.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/InteriorBonusController.h"
#include "buildings/UPLevel.h"
#include "config/AwardConfig.h"
#include "config/BuildCfgListModel.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "guide/NewCityDialog.h"
#include "guide/NewIndexCell.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Shade.h"
#include "ui/Tip.h"
#include "ui/UiViewIds.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr const char* kLayout = "UpGrading.ccbi";
constexpr int kMansionType = 1;
constexpr int kDurationBonusType = 4;
constexpr int kGoldPrompt = 1;
constexpr int kItemsClass = 2;
constexpr int kLevelUpEffect = 2;
constexpr int kGuideTextTag = 113;
constexpr int kShortageFontSize = 15;
constexpr int kShortageColour = 1006;
constexpr int kGoldGuideTip = 34;
constexpr int kGoldGuidePointerZ = 100;

float widthOf(const Node* node) {
    return node ? node->getContentSize().width : 0;
}

// The place node lends its position and nothing else; the button becomes a child of the root. With
// ignoreAnchor the position marks the button's lower left corner instead of its middle, as for the
// cancel button, whose position ShowNewHandIndex later uses as the origin of a rectangle.
XButton* makeButton(UpGrading* panel, Node* root, const std::string& title, SEL_CallFunc handler, Node* place,
                    bool ignoreAnchor) {
    XButton* button = XButton::create(title, panel, handler, 0, 50, 49, 1, 0);
    if (!button) return nullptr;
    button->ignoreAnchorPointForPosition(ignoreAnchor);
    button->setAnchorPoint(Point(0.5f, 0.5f));
    if (place) button->setPosition(place->getPosition());
    root->addChild(button, 1);
    return button;
}

void shortageLook(LabelTTF* label) {
    SystemStyle* style = ::style();
    style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(kShortageFontSize)), kShortageColour,
                          SystemStyle::kDefFontName);
}

void moveX(Node* node, float dx) {
    if (node) node->setPositionX(node->getPositionX() + dx);
}

void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// End times in the record are read and written against this clock; taking the present time from
// another one would shift the countdown.
int serverNow() {
    return Singleton<TimerManager>::instance()->getServerTime();
}

std::string accountKey(const char* name) {
    return texts()->getServerIdAndUserId() + name;
}
} // namespace

UpGrading* UpGrading::create(long buildingId) {
    return engine::create<UpGrading>([](UpGrading* panel, long id) { return panel->init(id); }, buildingId);
}

UpGrading::~UpGrading() {
    unschedule(schedule_selector(UpGrading::updateTime));
    removeAllChildrenWithCleanup(true);
}

bool UpGrading::init(long buildingId) {
    if (!BaseView::init()) return false;
    m_buildingId = buildingId;
    m_cancelling = false;
    m_itemCount = 0;
    initview();
    return true;
}

BuildingModel* UpGrading::getRecord() const {
    return Singleton<BuildListModel>::instance()->getBuildInfoFromID(m_buildingId, false);
}

// Seconds to the end time by the server's clock, 0 without a record and possibly negative once the
// end has passed. The difference is taken in 64 bits: an end of 4,000,000,000 at 1,700,000,000
// gives 2,300,000,000, more than an int can hold, and saturated brings it back into range.
int UpGrading::remaining() const {
    BuildingModel* record = getRecord();
    if (!record) return 0;
    // An end time past the top of int reads as the longest wait, never as a wrapped negative one.
    return ReplyNumber::saturated(static_cast<long long>(record->getUpTime()) - serverNow());
}

int UpGrading::handSetting(const char* name) {
    return UserDefault::sharedUserDefault()->getIntegerForKey(accountKey(name).c_str(), 0);
}

void UpGrading::initview() {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("upgradeinfo.plist"));
    // Picture, levels and price come from the type 1 building, while the countdown, the cancel
    // button and the requests go by m_buildingId. Without a type 1 record the player's own level
    // stands in.
    BuildingModel* mansion = Singleton<BuildListModel>::instance()->getBuildinginfoByType(kMansionType);
    m_mansionType = mansion ? mansion->getBuildType() : kMansionType;
    const int mansionLevel = mansion ? mansion->getBuildLevel() : player()->getShugunLevel();
    const LabelLook value{16, 26};
    const LabelLook caption{16, 28};
    m_pRoot = build({"UpGrading",
                     kLayout,
                     {
                         node(m_pBuildLogo, "0"),
                         label(m_pUpToLevelText, "1", nullptr, {19, 32}),
                         label(m_pConditionText, "2", "upgradCondition", caption),
                         label(m_pGeneralLv, "3", "nothing", value),
                         node(m_pDraw, "4"),
                         label(m_pUpTime, "5", "upgradeNeed", caption),
                         label(m_pTimeLabel, "6", nullptr, value),
                         node(m_pCostIcon, "7"),
                         label(m_pCost, "8", nullptr, value),
                         node(m_pUpLevelNode, "9"),
                         node(m_pTimerSprite, "10"),
                         node(m_pBarNode, "11"),
                         label(m_pCreateLabel, "12", "speedUpCostLabel", value),
                         label(m_pCreateGold, "13", nullptr, value),
                         node(m_pCompletedNode, "14"),
                         node(m_pLevelFont, "21"),
                         node(m_itemPanel, "22"),
                         node(m_itemButtonNode, "23"),
                         node(m_goldCostNode, "24"),
                         node(m_pLogoWidth, "80"),
                         node(m_pHidden, "81"),
                         node(m_pItemBg, "22/1"),
                         node(m_pItemIcon, "22/3"),
                         node(m_pItemIconFrame, "22/4"),
                         label(m_pItemCountLabel, "22/5", nullptr, {15, 41}),
                         label(m_pItemName, "22/6", nullptr, {15, 28}),
                         label(m_pItemUse, "22/7", nullptr, {15, 41}),
                     }});
    // Without the layout the timer isn't started and no button is made, yet init still succeeds;
    // the other methods therefore check these pointers for null.
    if (!m_pRoot) return;
    if (SpriteFrame* timer = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("timer.png"))
        if (m_pTimerSprite) m_pTimerSprite->setDisplayFrame(timer);
    if (SpriteFrame* copper = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("iconCopper.png"))
        if (m_pCostIcon) m_pCostIcon->setDisplayFrame(copper);
    if (m_pDraw && Application::getTargetPlatform() == SystemStyle::kIPad) m_pDraw->setScale(0.85f);
    // fillItemSection loads a new frame into this node and needs the layout's size to restore it.
    if (m_pItemBg) m_itemBgSize = m_pItemBg->getContentSize();
    setShown(m_pHidden, false);

    m_cancelButton = makeButton(this, m_pRoot, text("cancelLabel"),
                                callfunc_selector(UpGrading::toCanceUpgrade), m_pUpLevelNode, true);
    m_goldButton = makeButton(this, m_pRoot, text("immediatelyUp"),
                              callfunc_selector(UpGrading::toCompletedUpgrade), m_pCompletedNode, false);
    m_itemButton = makeButton(this, m_pRoot, text("useLabel"), callfunc_selector(UpGrading::toUseCar),
                              m_itemButtonNode, false);

    UPLevel::showMansion(m_pBuildLogo, m_pLogoWidth, m_pUpToLevelText, m_pLevelFont, m_mansionType,
                         mansionLevel + 1, mansionLevel);
    // For a label centred on its position this is its right edge: at x 200 with a width of 80 the
    // mark goes to 240.
    if (m_pDraw && m_pGeneralLv)
        m_pDraw->setPositionX(m_pGeneralLv->getPositionX() + widthOf(m_pGeneralLv) / 2);

    BuildingModel* record = getRecord();
    if (m_cancelButton) m_cancelButton->setEnabled(record && record->getUpGradeFlag());

    m_copper = player()->getCopper();
    // The range is checked before the cast, since converting a double that doesn't fit an int is
    // undefined. A zero, negative, too large or NaN duration becomes 0.
    const double total = Singleton<InteriorBonusController>::instance()->getBonusValue(kDurationBonusType, 0);
    m_totalTime = total > 0 && total < 2147483647.0 ? static_cast<int>(total) : 0;
    if (m_pTimeLabel) m_pTimeLabel->setString(StringUtils::formatTime(m_totalTime).c_str());
    if (m_pCost) m_pCost->setString(std::to_string(UPLevel::costOfNextLevel(mansionLevel)).c_str());

    const int left = remaining();
    m_goldCost = global()->getQuickenCostGold(static_cast<float>(left), kQuickenBuilding);
    if (m_pCreateGold) {
        if (player()->getGold() < m_goldCost) shortageLook(m_pCreateGold);
        m_pCreateGold->setString(std::to_string(m_goldCost).c_str());
    }
    m_progressBar = KWProgressBar::create(static_cast<float>(left), static_cast<float>(m_totalTime),
                                          widthOf(m_pBarNode), 1, nullptr);
    if (m_progressBar) {
        m_progressBar->setLabel(text("surplusTime1", {StringUtils::formatTime(left)}).c_str());
        SystemStyle* style = ::style();
        m_progressBar->setLabelFontSize(static_cast<float>(style->getFontSizeOf(16)));
        if (m_pBarNode) m_progressBar->setPosition(m_pBarNode->getPosition());
        m_progressBar->showEffect();
        m_pRoot->addChild(m_progressBar, 2);
    }
    schedule(schedule_selector(UpGrading::updateTime), 1.0f);
    // Gold and item controls stay hidden until getPropnNum or toGetCarCallBack supplies the item
    // count.
    showOrhide(false);
}

// Switches the gold and item controls together. Callers that show them run fillItemSection
// afterwards, which hides the item part again if there are no items.
void UpGrading::showOrhide(bool show) {
    setShown(m_pCreateLabel, show);
    setShown(m_goldCostNode, show);
    setShown(m_pCreateGold, show);
    setShown(m_goldButton, show);
    setShown(m_itemPanel, show);
    setShown(m_itemButton, show);
}

void UpGrading::showLeft(int left) {
    if (m_progressBar)
        m_progressBar->setLabelAndProgress(static_cast<float>(left), static_cast<float>(m_totalTime),
                                           (text("surplusTime") + StringUtils::formatTime(left)).c_str());
    m_goldCost = global()->getQuickenCostGold(static_cast<float>(left), kQuickenBuilding);
    if (m_pCreateGold) m_pCreateGold->setString(std::to_string(m_goldCost).c_str());
}

void UpGrading::updateTime(float) {
    // closePanel may drop the last other reference, and endOfUpgrade still runs on this object
    // afterwards.
    RefPtr<UpGrading> hold(this);
    BuildingModel* record = getRecord();
    const int left = remaining();
    if (record && left > 0) {
        showLeft(left);
        // Set again on each tick, so a record whose flag was cleared in between still counts as
        // upgrading, which toCompletedUpgrade checks.
        record->setUpGradeFlag(true);
        return;
    }
    // A cancel, an item's use or the gold still out keeps the panel, its reply being what writes the
    // copper, the worker, the item or the gold back: the clock ticks on and closes at the first tick
    // after the request ends (a reply that finishes the upgrade closes the panel itself).
    if (record && isRequestPending()) return;
    // This path clears the flag and leaves level and worker alone; finishUpgrade writes those when
    // gold or an item ends the upgrade.
    if (record) record->setUpGradeFlag(false);
    unschedule(schedule_selector(UpGrading::updateTime));
    if (!record || record->getBuildLevel() == Singleton<BuildCfgListModel>::instance()->getShugunMaxLevel())
        return;
    // A cancel question still open would call back into a panel that is closing, and so would the
    // gold prompt closed two steps below.
    if (Layer* top = global()->getTopLayer()) top->removeChildByTag(Tip::kTag, true);
    // endOfUpgrade reads this value as the building for the next upgrade panel, so it has to be
    // set first.
    tasks()->setTempValue(static_cast<int>(m_buildingId));
    panels()->close(ViewIds::kGoodsNotEnough);
    closePanel();
    endOfUpgrade(Finish::Timer);
}

// Settles what follows an upgrade. While hand6 is 0, a type 1 building finished by timer or gold
// hands over to the guide and stops there. Otherwise hand6 at 1 opens the next upgrade panel, and
// a finish by gold or item sets the effect as well. An item finish with hand6 at 0 therefore gets
// the effect and no panel.
void UpGrading::endOfUpgrade(Finish how) {
    const int hand6 = handSetting("hand6");
    BuildingModel* record = getRecord();
    if (how != Finish::Item && record && record->getBuildType() == kMansionType && hand6 == 0) {
        // The new-player guide takes over from here.
        if (how == Finish::Timer)
            if (BuildLayerController* hub = BuildLayerController::running()) hub->removeButtomMenuItem();
        NewIndexController* guide = ::guide();
        guide->updateUserDefault(7);
        guide->informServerbyIndex(7);
        if (Layer* layer = global()->getGuideLayer()) layer->removeChildByTag(kGuideTextTag, true);
        NewCityDialog::create(guide, callfuncO_selector(NewIndexController::finishdlgCallBack9),
                              global()->getSkipGuideBuyBag() ? 12 : 10, 4, 0);
        return;
    }
    if (hand6 == 1) {
        panels()->open(ViewIds::kUPLevel, {.first = tasks()->getTempValue(),
                                           .panel = "next upgrade",
                                           .flags = how == Finish::Timer ? PanelEntry::kNoToolBar : 0u});
    }
    if (how != Finish::Timer) Singleton<UpgradeEffectSing>::instance()->setUpgradeEffectType(kLevelUpEffect);
}

// Ends the upgrade in the local models for the gold and item replies. The timer stops first, so
// that a tick can't finish it a second time. The follow-up is skipped when the new level is the
// top one: with a top of 20, going from 19 to 20 closes the panel and leaves.
void UpGrading::finishUpgrade(Finish how) {
    RefPtr<UpGrading> hold(this);
    unschedule(schedule_selector(UpGrading::updateTime));
    BuildingModel* record = getRecord();
    PlayerInfo* player = ::player();
    if (record) {
        record->setUpGradeFlag(false);
        record->setBuildLevel(ReplyNumber::narrow<int16_t>(record->getBuildLevel() + 1));
        player->setFreeWorker(ReplyNumber::narrow<unsigned short>(player->getFreeWorker() + 1));
        if (record->getBuildType() == 3 || record->getBuildType() == 4) player->updateStockLimit();
    }
    tasks()->setTempValue(static_cast<int>(m_buildingId));
    closePanel();
    if (!record || record->getBuildLevel() == Singleton<BuildCfgListModel>::instance()->getShugunMaxLevel())
        return;
    endOfUpgrade(how);
}

// Fallback for a request that ended with neither reply nor refusal: without it the gold button
// would stay disabled and m_cancelling would block further cancels. If a request is still running,
// both are left as they are.
void UpGrading::onRequestGone(float) {
    if (isRequestPending()) return;
    m_cancelling = false;
    if (m_goldButton) m_goldButton->setEnabled(true);
}

void UpGrading::showServerMessage(Object* reply) const {
    // The server's message, held longer than the usual refusal's.
    RequestDesk::showRefusal(reply, 2.0f);
}

// --- gold ----------------------------------------------------------------------------------------------

void UpGrading::toCompletedUpgrade() {
    removeHandUpdate();
    // Disabled before the request goes out so that a second tap can't send another; the exits
    // below that send nothing switch it on again.
    if (m_goldButton) m_goldButton->setEnabled(false);
    // Worked out anew instead of taken from m_goldCost, which is as old as the last tick.
    const int price = global()->getQuickenCostGold(static_cast<float>(remaining()), kQuickenBuilding);
    if (player()->getGold() < price) {
        panels()->showGoodsNotEnough(kGoldPrompt, price, this, nullptr, nullptr, nullptr);
        // The prompt stands over the panel; its answer finds the button back.
        if (m_goldButton) m_goldButton->setEnabled(true);
        return;
    }
    BuildingModel* record = getRecord();
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(static_cast<int>(m_buildingId)), "BuildingId");
    // The flag is tested first, so no request goes out for a building that isn't marked as
    // upgrading. A request that couldn't be sent ends the same way.
    if (!record || !record->getUpGradeFlag() ||
        !request(
            kQuickenType, params, callfuncO_selector(UpGrading::quickenCallBack),
            {.refused = callfuncO_selector(UpGrading::onQuickenRefused), .spinner = true, .quiet = true})) {
        if (m_goldButton) m_goldButton->setEnabled(true);
        return;
    }
    // The extra 0.1 seconds let the request run into its own timeout before onRequestGone asks
    // whether it's still pending.
    scheduleOnce(schedule_selector(UpGrading::onRequestGone), requestTimeout() + 0.1f);
}

void UpGrading::quickenCallBack(Object* reply) {
    RefPtr<UpGrading> hold(this);
    if (m_goldButton) m_goldButton->setEnabled(true);
    Dictionary* body = NetReply::body(reply);
    // Coin1 replaces the gold balance rather than being added to it; if the reply lacks it, the
    // balance stays.
    if (body && body->objectForKey("Coin1")) player()->setGold(ReplyNumber::intOf(body, "Coin1"));
    finishUpgrade(Finish::Gold);
}

void UpGrading::onQuickenRefused(Object* reply) {
    if (m_goldButton) m_goldButton->setEnabled(true);
    showServerMessage(reply);
}

// --- cancel --------------------------------------------------------------------------------------------

void UpGrading::toCanceUpgrade() {
    Tip::showTip(text("canceUpgrade"), this, callfunc_selector(UpGrading::sureMessBox),
                 callfunc_selector(UpGrading::CanceMessBox), nullptr, false);
}

void UpGrading::sureMessBox() {
    // Confirming twice would send two cancels; the flag blocks the second until a reply, a refusal
    // or onRequestGone clears it.
    if (isCancelling()) return;
    m_cancelling = true;
    // The building may have left the list while the question was open; then there's nothing to
    // cancel and the question is taken down.
    if (!getRecord()) {
        m_cancelling = false;
        if (Layer* top = global()->getTopLayer()) top->removeChildByTag(Tip::kTag, true);
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(static_cast<int>(m_buildingId)), "BuildingId");
    if (!request(
            kCancelType, params, callfuncO_selector(UpGrading::SureCallBack),
            {.refused = callfuncO_selector(UpGrading::onCancelRefused), .quiet = true, .stores = true})) {
        m_cancelling = false;
        return;
    }
    scheduleOnce(schedule_selector(UpGrading::onRequestGone), requestTimeout() + 0.1f);
}

void UpGrading::SureCallBack(Object*) {
    RefPtr<UpGrading> hold(this);
    m_cancelling = false;
    BuildingModel* record = getRecord();
    if (!record) return;
    PlayerInfo* player = ::player();
    // The level hasn't risen yet, so the cost of the next level is the price of this upgrade, and
    // refundOf turns it into the copper returned.
    player->setCopperAdd(refundOf(UPLevel::costOfNextLevel(record->getBuildLevel())));
    player->setFreeWorker(ReplyNumber::narrow<unsigned short>(player->getFreeWorker() + 1));
    record->setUpGradeFlag(false);
    record->setUpTime(static_cast<uint32_t>(serverNow()));
    // Without this the next tick would see no time left and treat the cancelled upgrade as a
    // finished one.
    unschedule(schedule_selector(UpGrading::updateTime));
    // The tool bar comes back with this close.
    panels()->removeViewById(ViewIds::kUpGrading, true, true, true);
}

void UpGrading::onCancelRefused(Object* reply) {
    m_cancelling = false;
    showServerMessage(reply);
}

// --- guide hooks ---------------------------------------------------------------------------------------

void UpGrading::removeHandUpdate() {
    // The same two values that make pointToAccelBtn show the hand take it away again once the
    // player uses gold or an item.
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") == 0 && task->getNumbyTag("t_tag") == 2) task->removeAndUpdate();
}

void UpGrading::pointToAccelBtn() {
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") != 0 || task->getNumbyTag("t_tag") != 2) return;
    if (!m_goldButton || !m_goldButton->getParent()) return;
    // The button's position is relative to its parent, so it's turned into a world point first;
    // the hand's point then lies a third of the button's height above it, 20 for a height of 60.
    Point point = m_goldButton->getParent()->convertToWorldSpace(m_goldButton->getPosition());
    point.y += m_goldButton->getContentSize().height / 3;
    task->setButtonPos(point, 0, 5, nullptr);
}

void UpGrading::ShowNewHandIndex() {
    if (m_mansionType != kMansionType) return;
    UserDefault* settings = UserDefault::sharedUserDefault();
    // True between two guide steps: hand4 done and hand6 still open. Outside that span no pointer
    // or shade is shown.
    if (handSetting("hand4") == 1 && handSetting("hand6") == 0) {
        NewIndexController* guide = ::guide();
        guide->removeNewIndex();
        // The pointer stands on the panel, left of the speed-up, and goes with it.
        if (m_goldButton && m_pRoot)
            if (NewIndexCell* pointer = NewIndexCell::create(kGoldGuideTip, 2, 1, 0, 0)) {
                pointer->ignoreAnchorPointForPosition(false);
                pointer->setAnchorPoint(Point(1, 0.5f));
                pointer->setPosition(NewIndexController::getObjPoint(m_goldButton, m_pRoot));
                m_pRoot->addChild(pointer, kGoldGuidePointerZ);
            }
        if (Application::getTargetPlatform() == SystemStyle::kIPad) {
            Shade::showTip(Rect(637, 190, 175, 70), nullptr);
        } else {
            if (m_cancelButton) m_cancelButton->setEnabled(false);
            const Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
            const Point scale = style()->getGlobalScaleSize();
            const Size root = m_pRoot ? m_pRoot->getContentSize() : Size();
            const Point at = offset + (m_cancelButton ? m_cancelButton->getPosition() : Point());
            // The rectangle starts at the cancel button's position and spans the root's width and
            // half its height, both scaled: a root of 400 by 300 at scale 0.5 gives 200 by 75.
            Shade::showTip(Rect(at.x, at.y, root.width * scale.x, root.height / 2 * scale.y), nullptr);
            settings->setIntegerForKey(accountKey("hand6").c_str(), 0);
            settings->flush();
        }
    }
    if (handSetting("hand6") == 0) {
        settings->setIntegerForKey(accountKey("jjf").c_str(), 10);
        settings->flush();
    }
}

// hand5 is recorded the first time the panel closes after hand4, which stops UPLevelDialog from
// pointing at the upgrade button again. After the base close this code touches no member of the
// panel, and should stay that way in case the close gives up the last reference.
void UpGrading::close() {
    BaseView::close();
    if (handSetting("hand4") == 1 && handSetting("hand5") == 0) {
        guide()->removeNewIndex();
        UserDefault* settings = UserDefault::sharedUserDefault();
        settings->setIntegerForKey(accountKey("hand5").c_str(), 1);
        settings->flush();
    }
}

// --- speed-up items ------------------------------------------------------------------------------------

void UpGrading::getPropnNum() {
    // The order matters: showing everything first lets fillItemSection hide the item part, and
    // that may move the gold button, whose place the two pointer steps then read.
    showOrhide(true);
    fillItemSection(kSpeedItemId, goods()->getPropNumByitemId(kSpeedItemId));
    ShowNewHandIndex();
    pointToAccelBtn();
}

void UpGrading::toGetCarCallBack(int itemId, int count) {
    showOrhide(true);
    fillItemSection(itemId, count);
    ShowNewHandIndex();
}

void UpGrading::fillItemSection(int itemId, int count) {
    if (count <= 0) {
        if (m_itemButton) {
            m_itemButton->setEnabled(false);
            m_itemButton->setVisible(false);
        }
        setShown(m_itemPanel, false);
        // Once: the section stays hidden, so the freed space is taken only once.
        if (!m_goldMovedLeft) {
            moveX(m_pCreateLabel, -200);
            moveX(m_goldCostNode, -180);
            moveX(m_pCreateGold, -180);
            moveX(m_goldButton, -20);
            m_goldMovedLeft = true;
        }
    } else {
        setShown(m_itemPanel, true);
    }
    m_itemCount = count > 0 ? count : 0;
    if (m_pItemCountLabel) m_pItemCountLabel->setString(std::to_string(m_itemCount).c_str());
    AwardConfig* award = goods()->getAwardConfigByClassAndType(kItemsClass, itemId);
    if (award && m_pItemIcon) {
        m_pItemIcon->initWithFile(award->getAwardIconPath());
        // Fits the icon to the frame's width: an icon 100 wide in a frame of 80 is scaled to 0.8.
        // A width of 0 is left out, as it would divide by zero.
        const float width = widthOf(m_pItemIcon);
        if (width > 0 && m_pItemIconFrame) m_pItemIcon->setScale(widthOf(m_pItemIconFrame) / width);
    }
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    if (award) {
        if (auto* bg = dynamic_cast<Scale9Sprite*>(m_pItemBg)) {
            bg->initWithSpriteFrameName(award->getAwardBgFrameName(), Rect());
            // Initialising from a frame gives the node the frame's own size, so the layout's size
            // is put back.
            bg->setPreferredSize(m_itemBgSize);
        }
        if (m_pItemName) {
            m_pItemName->setString(award->getAwardName().c_str());
            m_pItemName->setColor(award->getAwardQualityCCColor3B());
        }
    }
    if (m_pItemUse) m_pItemUse->setString("x1");
}

void UpGrading::toUseCar() {
    removeHandUpdate();
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(static_cast<int>(m_buildingId)), "BuildingId");
    params->setObject(Integer::create(1), "GoodsNum");
    // The result isn't checked because no control was disabled and no flag set beforehand that a
    // failed send would have to undo.
    request(kItemType, params, callfuncO_selector(UpGrading::CarCallBack),
            {.refused = callfuncO_selector(UpGrading::onItemRefused), .quiet = true, .stores = true});
}

void UpGrading::CarCallBack(Object*) {
    RefPtr<UpGrading> hold(this);
    // One off the inventory's count as it stands now (a push may have raised it since the panel read it).
    GoodsConfig* inventory = goods();
    m_itemCount = std::max(0, ReplyNumber::subtract(inventory->getPropNumByitemId(kSpeedItemId), 1));
    inventory->setPropNumByitemId(kSpeedItemId, m_itemCount);
    if (m_itemCount == 0 && m_itemButton) m_itemButton->setEnabled(false);
    if (m_pItemCountLabel) m_pItemCountLabel->setString(std::to_string(m_itemCount).c_str());
    BuildingModel* record = getRecord();
    if (!record) return;
    const int now = serverNow();
    // An item takes kItemSeconds off the wait. If time remains, the new end is the present plus
    // the rest and the panel stays open; if the item covers the rest exactly or more, the upgrade
    // is finished.
    const int left = ReplyNumber::subtract(remaining(), kItemSeconds);
    if (left > 0) {
        // 0LL makes the sum 64 bits wide, so a long wait can't overflow int before narrow converts
        // it.
        record->setUpTime(ReplyNumber::narrow<uint32_t>(0LL + now + left));
        showLeft(left);
        return;
    }
    // The old end may still lie ahead, so it's moved to the present and the record shows no wait
    // left.
    record->setUpTime(static_cast<uint32_t>(now));
    finishUpgrade(Finish::Item);
}

void UpGrading::onItemRefused(Object* reply) {
    showServerMessage(reply);
}
