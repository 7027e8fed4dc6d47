/*
 * Lays out the visit interface, fills it from the visit controller's model and turns button
 * presses into requests, windows and events. init builds the whole panel in one pass, and the
 * friend strip then asks back through the table delegate methods for its cells and selections.
 * Replies and bus events change the model or the labels, and the strip's logos are told through an
 * event of their own. Two ways out share switchOff: going home also releases the controller, while
 * an accepted visit to another friend keeps it. After switchOff the panel ignores strip selections
 * and its follow animation is gone.
 */
#include "friends/VisitPanel.h"

#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/FriendModel.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Hide.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sequence.h"
#include "engine/Show.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "friends/FriendsViewIds.h"
#include "friends/VisitFriendLogo.h"
#include "friends/VisitsController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {
constexpr int kButtonPriority = -25;
constexpr int kFollowFrames = 15;
constexpr DEFCOLOR kInfoColour = 36;
constexpr DEFCOLOR kBadgeColour = 1005;

VisitsModel* visitData() {
    return Singleton<VisitsController>::instance()->getVisitsModel();
}

void setText(LabelTTF* label, int value) {
    if (label) label->setString(std::to_string(value).c_str());
}
} // namespace

VisitPanel* VisitPanel::create() {
    return engine::create<VisitPanel>(&VisitPanel::init);
}

// adopt takes over the reference that new hands out, so the desk is not counted twice. The gift
// listener is registered here for the panel's whole life; registeredEvent and removeEvent handle
// the other three and do not touch it.
VisitPanel::VisitPanel() : m_pDesk(RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(VisitPanel::minusCanGiveCount), "MINUS_GIVECOUNT", nullptr);
}

VisitPanel::~VisitPanel() {
    GameEventListener::shareGameEventListener()->removeEventListener(this, "MINUS_GIVECOUNT");
    // Does nothing if switchOff has already removed these listeners, because m_bEvents is then
    // false.
    removeEvent();
    // The desk was built with a pointer to this panel, so its pending requests are dropped before
    // the panel goes.
    m_pDesk->forget();
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
    if (m_pFollowSprite) m_pFollowSprite->stopAllActions();
}

void VisitPanel::registeredEvent() {
    // The flag makes a second call harmless: without it each listener could be registered twice
    // and its handler run twice for one event.
    if (m_bEvents) return;
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(this, callfuncO_selector(VisitPanel::updataInfo), "VISIT_UPDATA_PLAYER_INFO",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(VisitPanel::updataFollow), "UPDATA_UPDATA_FOLLOW",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(VisitPanel::onOneKeyVisitBack),
                          VisitsController::kOneKeyBackEvent, nullptr);
    m_bEvents = true;
}

// Names the same three events as registeredEvent; an event added there needs its removal here.
void VisitPanel::removeEvent() {
    if (!m_bEvents) return;
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->removeEventListener(this, "VISIT_UPDATA_PLAYER_INFO");
    bus->removeEventListener(this, "UPDATA_UPDATA_FOLLOW");
    bus->removeEventListener(this, VisitsController::kOneKeyBackEvent);
    m_bEvents = false;
}

bool VisitPanel::init() {
    if (!Layer::init()) return false;
    registeredEvent();
    m_pRoot = buildLayout(this, {"VisitPanel",
                                 "VisitPanel.ccbi",
                                 {node(m_pPlayerGroup, "1"), node(m_pLevel, "1/1"),
                                  label(m_pName, "1/2", nullptr, {LabelLook::kNameLabelSize, kInfoColour}),
                                  node(m_pHead, "1/4"),
                                  label(m_pCoins, "1/5", nullptr, {LabelLook::kNameLabelSize, kInfoColour}),
                                  label(m_pFavour, "1/6", nullptr, {LabelLook::kNameLabelSize, kInfoColour}),
                                  node(m_pStripFrame, "4"), node(m_pStripArea, "0"), node(m_pLeftGroup, "3"),
                                  node(m_pBackPlace, "3/1"), node(m_pRightGroup, "5"),
                                  node(m_pFlowerPlace, "5/1"), node(m_pFlowers, "5/2")},
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::Add});
    const Size win = Director::sharedDirector()->getWinSize();
    const Point scale = style()->getGlobalScaleSize();
    // Converts the window size to the layout's unscaled units: a window 960 wide at scale 1.5
    // gives 640. A scale of zero or less would make the division meaningless, so the window size
    // is then used as it is.
    const Size design(scale.x > 0 ? win.width / scale.x : win.width,
                      scale.y > 0 ? win.height / scale.y : win.height);
    if (m_pRoot) m_pRoot->setPosition(Point(0, 0));
    if (m_pPlayerGroup) m_pPlayerGroup->setPosition(Point(0, design.height));
    if (m_pStripFrame) m_pStripFrame->setPositionX(design.width / 2);
    if (m_pLeftGroup) m_pLeftGroup->setPosition(Point(0, 0));
    // The right group is anchored to the right edge in design units, so it follows the edge on
    // wider windows.
    if (m_pRightGroup) m_pRightGroup->setPosition(Point(design.width, 0));
    VisitsModel* data = visitData();
    // The gift button exists only when the visited player is a friend; otherwise m_pGiveButton and
    // m_pGiveBadge stay null, which is why later uses test them.
    if (data->isFriend() && m_pRoot) {
        m_pGiveButton =
            XCustomButton::create(this, callfunc_selector(VisitPanel::callbackBtnBx), "giveBtnLogo.png",
                                  "giveBtnLogo.png", "giveBtnLogo.png", "giveBtnLogo.plist", kButtonPriority);
        if (m_pGiveButton) {
            const Size b = m_pGiveButton->getContentSize();
            const Point at = m_pLeftGroup ? m_pLeftGroup->getPosition() : Point();
            const float h = m_pLeftGroup ? m_pLeftGroup->getContentSize().height : 0;
            // Places the button's centre just above the left group, flush with its left edge: a
            // group at (0, 0) 100 high and a button of 80 by 60 give (40, 130).
            m_pGiveButton->setPosition(Point(at.x + b.width / 2, at.y + h + b.height / 2));
            m_pGiveButton->setEnabled(data->getCanGiveCount() >= 1);
            m_pRoot->addChild(m_pGiveButton);
            // The badge's frame comes from this sheet, so the sheet is loaded before the sprite is
            // created by frame name.
            SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                Singleton<PathManager>::instance()->getPListFilePath("MainUI.plist"));
            if (Sprite* badge = Sprite::createWithSpriteFrameName("mainRoundPromptBox.png")) {
                // The badge is a child of the button, so this is measured inside the button: 80
                // percent across and up puts it near the top right corner.
                badge->setPosition(Point(b.width * 0.8f, b.height * 0.8f));
                m_pGiveButton->addChild(badge);
                m_pGiveBadge = LabelTTF::create(std::to_string(data->getCanGiveCount()).c_str(),
                                                SystemStyle::kDefFontName, 20);
                if (m_pGiveBadge) {
                    style()->setDefaultFont(m_pGiveBadge, -1, kBadgeColour, SystemStyle::kDefFontName);
                    m_pGiveBadge->setAnchorPoint(Point(0.5f, 0.5f));
                    const Size s = badge->getContentSize();
                    m_pGiveBadge->setPosition(Point(s.width / 2, s.height / 2));
                    badge->addChild(m_pGiveBadge);
                }
            }
        }
    }
    // Decided once, while the panel is built: without the one-key flag no button is made, and
    // showOneKey then has nothing to show.
    if (player()->getCanOneKeyVisit() > 0 && m_pRoot) {
        m_pOneKeyButton = XCustomButton::create(this, callfunc_selector(VisitPanel::btnOneKeyVisit),
                                                "friendList_visits.png", "friendList_visits.png",
                                                "friendList_visits.png", "FriendsNew.plist", kButtonPriority);
        if (m_pOneKeyButton) {
            const Size b = m_pOneKeyButton->getContentSize();
            const Point at = m_pRightGroup ? m_pRightGroup->getPosition() : Point();
            const Size g = m_pRightGroup ? m_pRightGroup->getContentSize() : Size();
            // Centres the button over the right group and rests it on the group's top: a group at
            // x 640, 100 wide and 120 high, with a button 60 high, gives (590, 150).
            m_pOneKeyButton->setPosition(Point(at.x - g.width / 2, at.y + g.height + b.height / 2));
            m_pRoot->addChild(m_pOneKeyButton);
        }
    }
    if (m_pHead) {
        // The layout's scale is kept before the sprite is initialised again with the player's
        // picture, and put back afterwards so the head keeps its intended scale.
        m_headScale = m_pHead->getScale();
        const std::string logo = "logo/player/playerLogo_" + std::to_string(data->getHeadId()) + ".png";
        if (m_pHead->initWithFile(ResourcePath::getResourcePath(logo.c_str())))
            m_pHead->setScale(m_headScale);
    }
    if (m_pName) m_pName->setString(data->getNickName().c_str());
    updataInfo();
    if (m_pLevel) m_pLevel->setString(std::to_string(data->getUserLv()).c_str());
    updataFollow();
    m_pFlowerButton =
        XCustomButton::create(this, callfunc_selector(VisitPanel::sendFlowers), "followLogo.png",
                              "followLogo.png", "followLogoG.png", "visits.plist", kButtonPriority);
    if (m_pFlowerButton) {
        m_pFlowerButton->setAnchorPoint(Point(0.5f, 0.5f));
        if (m_pFlowerPlace) m_pFlowerPlace->addChild(m_pFlowerButton);
    }
    m_pBackButton =
        XCustomButton::create(this, callfunc_selector(VisitPanel::backCity), "bockToLogo.png",
                              "bockToLogo.png", "bockToLogo.png", "visits.plist", kButtonPriority);
    if (m_pBackButton) {
        m_pBackButton->setAnchorPoint(Point(0.5f, 0.5f));
        // The button joins the left group, which is also the place node's parent, so the place's
        // position can be used without conversion.
        if (m_pBackPlace) m_pBackButton->setPosition(m_pBackPlace->getPosition());
        if (m_pLeftGroup) m_pLeftGroup->addChild(m_pBackButton);
    }
    initFollow();
    if (m_pStripArea) m_pStripArea->setPositionX((win.width - m_pStripArea->getContentSize().width) / 2);
    // Comes after the strip area is positioned, because the table copies that position, and after
    // the flower button is created, because an empty strip disables that button.
    initTabelView();
    Dictionary* friends = data->getFriendList();
    if (friends && friends->count() > 0) {
        for (int i = 0; i < static_cast<int>(friends->count()); ++i) {
            FriendModel* f = data->getFriendInfo(i);
            // Finds the visited player in the visitor's own list and scrolls the strip there. If
            // he is not in it, m_visitedIndex stays -1 and getSendFlowers updates no strip friend.
            if (f && f->getUserId() == data->getIntervieweeId()) {
                m_visitedIndex = i;
                if (m_pTable) m_pTable->offsetByIndex(i, true);
                break;
            }
        }
    }
    PanelTouch::follow(this, 0, true);
    setTouchEnabled(true);
    return true;
}

bool VisitPanel::isRequestPending() const {
    return m_pDesk->isPending();
}

void VisitPanel::updataInfo(Object*) {
    setText(m_pCoins, visitData()->getMcoinNum());
    setText(m_pFavour, visitData()->getFavor());
}

void VisitPanel::updataFollow(Object*) {
    if (m_pFlowers) m_pFlowers->setString(std::to_string(shownFlowers(visitData()->getFlowerNum())).c_str());
}

// Subtracts the event's number from the model's count and writes only the label, so the next event
// starts from the model again and not from the figure on the badge. With 5 gifts, a String of "2"
// shows 3 and one of "9" shows 0; an object of another type counts as 0. The button is switched
// off below 1 but is not switched on again here.
void VisitPanel::minusCanGiveCount(Object* given) {
    auto* text = dynamic_cast<String*>(given);
    const int n = text ? ReplyNumber::intOf(text) : 0;
    const int left = std::max(0, ReplyNumber::subtract(visitData()->getCanGiveCount(), n));
    setText(m_pGiveBadge, left);
    if (m_pGiveButton && left < 1) m_pGiveButton->setEnabled(false);
}

void VisitPanel::callbackBtnBx() {
    panels()->open(ViewIds::kFriendGive);
}

// Only asks for confirmation: the cost and the kind of payment come from the player data, coin
// type 3 meaning copper and other types gold. The visit itself starts in sendOneKeyVisit, which
// the prompt is given as its callback.
void VisitPanel::btnOneKeyVisit() {
    PlayerInfo* player = ::player();
    panels()->showPayGoldMsg(
        player->getOneKeyVisitCost(), this, callfunc_selector(VisitPanel::sendOneKeyVisit), nullptr,
        panelText("tipOneKeyVisite"),
        player->getOneKeyVisitCoinType() == 3 ? MessagePrompt::kPayCopper : MessagePrompt::kPayGold);
}

void VisitPanel::sendOneKeyVisit() {
    showOneKey(false);
    // Closes the open windows first; done after the results panel is opened, it would close that
    // one too.
    panels()->removeAllView();
    // The strip's friends not visited yet are marked now, and unmarked if the visit does not go
    // through: marked before the results panel asks, since a visit that cannot leave says so at once.
    VisitsModel* data = visitData();
    // Ids left from an earlier visit would otherwise be unmarked along with this one's if it
    // fails.
    m_oneKeyMarked.clear();
    if (Dictionary* friends = data->getFriendList())
        for (int i = 0; i < static_cast<int>(friends->count()); ++i)
            if (FriendModel* f = data->getFriendInfo(i); f && !f->getVisited())
                m_oneKeyMarked.push_back(f->getUserId());
    data->refreshOneKeyVisit();
    if (m_pTable) m_pTable->reloadData();
    // The results panel asks the visit: it clears the one-key flag, and gives it back (kOneKeyBackEvent)
    // if the visit does not go through.
    panels()->open(ViewIds::kFriendOneKeyVisit);
}

void VisitPanel::showOneKey(bool shown) {
    if (!m_pOneKeyButton) return;
    m_pOneKeyButton->setEnabled(shown);
    m_pOneKeyButton->setVisible(shown);
}

void VisitPanel::onOneKeyVisitBack(Object*) {
    // The flag is read again, so the button returns only if the player data still grants the
    // one-key visit.
    if (player()->getCanOneKeyVisit() > 0) showOneKey(true);
    VisitsModel* data = visitData();
    if (Dictionary* friends = data->getFriendList())
        for (int i = 0; i < static_cast<int>(friends->count()); ++i)
            if (FriendModel* f = data->getFriendInfo(i);
                f && std::find(m_oneKeyMarked.begin(), m_oneKeyMarked.end(), f->getUserId()) !=
                         m_oneKeyMarked.end())
                f->setVisited(false);
    m_oneKeyMarked.clear();
    // Refills the visible cells from the records, which were changed without an event.
    if (m_pTable) m_pTable->reloadData();
}

void VisitPanel::openOneKey() {
    // Opens the window with results the model already holds; without them nothing opens.
    if (Array* results = visitData()->getOneKeyInfo())
        panels()->open(ViewIds::kFriendOneKeyVisit, {.obj = results});
}

void VisitPanel::sendFlowers() {
    // Stops before a request is built, so an empty stock costs no round trip to the server.
    if (visitData()->getFlowerNum() < 1) {
        panelToast("noFlowersTip");
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(visitData()->getIntervieweeId()), "FriendUserId");
    // The flower button goes along with the request, and the two handlers split the outcome:
    // getSendFlowers for an accepted reply, onFlowersRefused for a refusal.
    m_pDesk->request(
        kFlowerType, params, callfuncO_selector(VisitPanel::getSendFlowers),
        {.button = m_pFlowerButton, .refused = callfuncO_selector(VisitPanel::onFlowersRefused)});
}

// Nothing to undo: flowers and favour are changed only in getSendFlowers, after the server has
// accepted.
void VisitPanel::onFlowersRefused(Object*) {}

void VisitPanel::getSendFlowers(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // A reply without a body counts as a gain of 0, but still goes through the steps below and
    // takes a flower.
    const int gained = body ? ReplyNumber::intOf(body, "GainFavor") : 0;
    VisitsModel* data = visitData();
    // The gain goes into the model before the label is set from getFavor further down; the other
    // order would show the old favour.
    data->setFavorAdd(gained);
    if (m_visitedIndex >= 0) {
        if (FriendModel* f = data->getFriendInfo(m_visitedIndex)) {
            // The strip's record holds its own favour figure, so it is raised too: 40 with a gain
            // of 5 becomes 45. The event then lets the logo showing this friend redraw its grade.
            f->setFavor(ReplyNumber::add(f->getFavor(), gained));
            GameEventListener::shareGameEventListener()->dispatcherEvent("UPDATA_FRIEND_INFO",
                                                                         Integer::create(m_visitedIndex));
        }
    }
    setText(m_pFavour, data->getFavor());
    data->setFlowerNum(ReplyNumber::subtract(data->getFlowerNum(), 1));
    updataFollow();
    if (m_pFollowSprite && m_pFollowSequence) {
        // One sequence object serves all sendings, so it is taken off the sprite before it runs
        // again; flowers sent during the animation restart it from the first frame.
        m_pFollowSprite->stopAllActions();
        m_pFollowSprite->runAction(m_pFollowSequence.get());
    }
    panelToast("sendFlowersTip", {data->getNickName(), std::to_string(gained)});
}

void VisitPanel::backCity() {
    // Leaving may drop the last outside reference to the panel, so this one keeps it alive until
    // the event has been dispatched.
    RefPtr<VisitPanel> hold(this);
    clearData();
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE", nullptr);
}

// Prepares the flower animation once, for getSendFlowers to run on demand. If the sheet or the
// sprite is not available it returns early with the members null, and the code that plays or stops
// the animation tests for that.
void VisitPanel::initFollow() {
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("flower.plist")))
        return;
    Sprite* sprite = Sprite::create();
    if (!sprite) return;
    const Size win = Director::sharedDirector()->getWinSize();
    sprite->setPosition(Point(win.width / 2, win.height / 2));
    sprite->setScale(2.0f);
    // Hidden until the sequence's Show step, and hidden again by its Hide step.
    sprite->setVisible(false);
    addChild(sprite);
    m_pFollowSprite = sprite;
    m_pFollowFrames = Array::create();
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    // Frames are numbered from 1, follow_1.png to follow_15.png; one that is missing is skipped
    // and the animation is shorter by it.
    for (int n = 1; n <= kFollowFrames; ++n)
        if (SpriteFrame* f = cache->spriteFrameByName("follow_" + std::to_string(n) + ".png"))
            m_pFollowFrames->addObject(f);
    // At 0.1 seconds a frame, the full 15 frames play for 1.5 seconds.
    m_pFollowAnimation = Animation::createWithSpriteFrames(m_pFollowFrames.get(), 0.1f);
    // The final nullptr ends the variable argument list and must stay last.
    m_pFollowSequence =
        Sequence::create(Show::create(), Animate::create(m_pFollowAnimation.get()), Hide::create(),
                         CallFuncAction::create(this, callfunc_selector(VisitPanel::cleanAction)), nullptr);
}

void VisitPanel::cleanAction() {
    if (m_pFollowSprite && m_pFollowSequence) m_pFollowSprite->stopAction(m_pFollowSequence.get());
}

void VisitPanel::initTabelView() {
    // Rebuilding starts by taking out the old table, so two strips never lie over each other.
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    Dictionary* friends = visitData()->getFriendList();
    const int n = friends ? static_cast<int>(friends->count()) : 0;
    if (n > 0 && m_pStripArea) {
        if (m_pStripFrame) m_pStripFrame->setVisible(true);
        if (m_pFlowerButton) m_pFlowerButton->setEnabled(true);
        const Point at = m_pStripArea->getPosition();
        const Size area = m_pStripArea->getContentSize();
        m_pTable = ZZ_TableView::createTable(Rect(at.x, at.y, area.width, area.height), at,
                                             kScrollViewDirectionHorizontal, kTableViewFillTopDown);
        if (!m_pTable) return;
        m_pTable->setRowNumber(n);
        // In this horizontal strip the row size is a width: an area 400 wide gives four columns of
        // 100. Up to four friends fit, so scrolling is enabled from the fifth.
        m_pTable->setRowHight(area.width / kStripColumns);
        m_pTable->setIsScroll(n > kStripColumns);
        // Set before reloadData, so that the reload can fill its cells through
        // tableListCellWithShowed.
        m_pTable->setDelegate(this);
        m_pTable->reloadData();
        addChild(m_pTable);
    } else {
        // With no friends, or no strip area, the frame is hidden and flowers cannot be sent.
        if (m_pStripFrame) m_pStripFrame->setVisible(false);
        if (m_pFlowerButton) m_pFlowerButton->setEnabled(false);
    }
}

void VisitPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    FriendModel* f = visitData()->getFriendInfo(index);
    if (!f) return;
    if (VisitFriendLogo* logo = cellRow<VisitFriendLogo>(cell, 0, true)) logo->setInfo(f);
    // Keeps the visited index in step with the list as cells are shown, since both selecting a
    // cell and sending flowers rely on it.
    if (f->getUserId() == visitData()->getIntervieweeId()) m_visitedIndex = index;
}

// The visit goes on to another friend only once the server accepts: until then this city stays as it
// is, and a refused, unanswered or unsent visit leaves the panel working.
void VisitPanel::TableListCellWithSelected(TableViewCell*, int index) {
    // Ignores the friend whose city is already shown, and selections that arrive after the panel
    // was switched off.
    if (index == m_visitedIndex || m_bCleared) return;
    FriendModel* f = visitData()->getFriendInfo(index);
    if (!f) return;
    const unsigned int userId = static_cast<unsigned int>(f->getUserId());
    // Nothing is switched off here: that waits for onVisitAccepted, which the controller is given
    // as the callback.
    Singleton<VisitsController>::instance()->VisitsPlayer(
        userId, false, CallFunc(this, callfunc_selector(VisitPanel::onVisitAccepted)));
}

void VisitPanel::onVisitAccepted() {
    // The controller holds the next city's data now: it stays.
    switchOff();
}

void VisitPanel::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool VisitPanel::ccTouchBegan(Touch* touch, Event*) {
    if (!m_pRoot) return false;
    // Both strip nodes are direct children of the root and their bounding boxes are in its space,
    // so the touch is converted to that space before the test.
    const Point at = m_pRoot->convertToNodeSpace(touch->getLocation());
    return (m_pStripFrame && m_pStripFrame->boundingBox().containsPoint(at)) ||
           (m_pStripArea && m_pStripArea->boundingBox().containsPoint(at));
}

void VisitPanel::clearData() {
    // The listeners removed here read the visit data, so they go before the controller that owns
    // it is released.
    switchOff();
    Singleton<VisitsController>::releaseInstance();
}

// Can be run more than once: the listeners are guarded by their flag and the animation members are
// null after the first time.
void VisitPanel::switchOff() {
    m_bCleared = true;
    if (m_pBackButton) m_pBackButton->setEnabled(false);
    // The sprite's running action is stopped before the sequence, animation and frames behind it
    // are let go.
    if (m_pFollowSprite) m_pFollowSprite->stopAllActions();
    m_pFollowSequence = nullptr;
    m_pFollowAnimation = nullptr;
    m_pFollowFrames = nullptr;
    m_pFollowSprite = nullptr;
    removeEvent();
    if (m_pFlowerButton) m_pFlowerButton->setEnabled(false);
    setTouchEnabled(false);
    // A flower reply still on its way no longer reaches this panel, whose visit may be over by
    // then.
    m_pDesk->forget();
}
