/*
 * Builds the dialog from its layout, slides its parts in, and only then adds the buttons and
 * starts the count. Control runs initView, refreshAction, callback1, then updateTime each second
 * until the arena time is reached or a button ends it. The count lives in PlayerInfo's arena time,
 * compared with the server clock, so the dialog keeps no counter of its own. Each way out removes
 * the dialog before it calls the city hub.
 */
#include "arena/ArenaDialog.h"

#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/MoveTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "widgets/XButton.h"

#include <limits>
#include <string>

using namespace engine;

namespace {
// The smallest int, so no priority can be lower than the buttons'. The dialog takes this plus one;
// minus one would overflow.
constexpr int kLowest = std::numeric_limits<int>::min();
constexpr float kEntrance = 0.3f;
} // namespace

ArenaDialog* ArenaDialog::create(Object*, SEL_CallFunc) {
    Layer* top = global()->getTopLayer();
    if (top && top->getChildByTag(kTag)) top->removeChildByTag(kTag, true);
    ArenaDialog* dialog = engine::create<ArenaDialog>(&ArenaDialog::initView);
    if (dialog && top) top->addChild(dialog, kTag, kTag);
    return dialog;
}

// The body's entrance ends in a call on this dialog, so the entrances are stopped with it. The
// parts are null if the layout was never built.
ArenaDialog::~ArenaDialog() {
    unschedule(schedule_selector(ArenaDialog::updateTime));
    for (Node* n : {static_cast<Node*>(m_pTitle), static_cast<Node*>(m_pPortrait), m_pBody})
        if (n) n->stopAllActions();
    stopAllActions();
}

bool ArenaDialog::initView() {
    if (!BaseView::init()) return false;
    m_pRoot =
        build({"ArenaDialog",
               "arenaDialog.ccbi",
               {node(m_pPortrait, "0"), label(m_pTitle, "1", nullptr, {18, 1006}), node(m_pCountdown, "2"),
                node(m_pLaterPlace, "3"), node(m_pNowPlace, "4"), node(m_pBody, "5")}});
    if (!m_pRoot) return false;
    // Centred in the window.
    const Size win = Director::sharedDirector()->getWinSize();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point(win.width / 2, win.height / 2));
    setPanelTouch(PanelTouchMode::Modal);
    // Must stay above the priority that buttonselectCallBack gives the buttons.
    setTouchPriorityFrom([] { return kLowest + 1; });
    if (m_pPortrait)
        m_pPortrait->initWithFile(ResourcePath::resourcePath("logo/player/playerPic" +
                                                             std::to_string(player()->getHeadID()) + ".png"));
    refreshAction();
    return true;
}

// Each part's present position is taken as its goal, so this must run while the parts stand at
// their layout places.
void ArenaDialog::refreshAction() {
    if (m_pCountdown) m_pCountdown->setVisible(false);
    Node* body = m_pBody;
    for (Node* n : {body, static_cast<Node*>(m_pTitle), static_cast<Node*>(m_pPortrait)}) {
        if (!n) continue;
        const Point home = n->getPosition();
        // The body starts at twice its x and the others left of the window: a body at 300 slides
        // from 600 to 300, a title at 200 from -150 to 200.
        n->setPosition(n == body ? Point(home.x * 2, home.y) : Point(-150, home.y));
        n->setVisible(true);
        if (n == body)
            n->runAction(Sequence::create(
                MoveTo::create(kEntrance, home),
                CallFuncAction::create(this, callfunc_selector(ArenaDialog::callback1)), nullptr));
        else
            n->runAction(MoveTo::create(kEntrance, home));
    }
    // Only the body's move carries the callback, so without a body the buttons and the count start
    // at once.
    if (!body) callback1();
}

// The place's position is used unchanged under the root, so the place must be in the root's own
// frame.
XButton* ArenaDialog::buttonselectCallBack(Node* place, SEL_CallFunc selector, const char* key) {
    if (!place || !m_pRoot) return nullptr;
    XButton* button = XButton::create(panelText(key), this, selector, 0, 50, 49, 1, 0);
    if (!button) return nullptr;
    button->setTouchPriority(kLowest);
    button->ignoreAnchorPointForPosition(false);
    button->setAnchorPoint(Point(0.5f, 0.5f));
    button->setPosition(place->getPosition());
    m_pRoot->addChild(button);
    return button;
}

void ArenaDialog::callback1() {
    // Once the later button exists, a second call adds no buttons and does not restart the count.
    if (m_pLater) return;
    m_pLater = buttonselectCallBack(m_pLaterPlace, callfunc_selector(ArenaDialog::laterEntry), "laterEntry");
    m_pNow = buttonselectCallBack(m_pNowPlace, callfunc_selector(ArenaDialog::nowEntry), "nowEntry");
    if (m_pCountdown) m_pCountdown->setVisible(true);
    // Set before the timer starts, because updateTime reads it: at server time 1000 it becomes
    // 1010, so a tick at 1001 shows 9 and one at 1010 ends the count.
    player()->setArenaTime(Singleton<TimerManager>::instance()->getServerTime() + kCountSeconds);
    schedule(schedule_selector(ArenaDialog::updateTime), 1.0f);
}

void ArenaDialog::updateTime(float) {
    const int left =
        ReplyNumber::subtract(player()->getArenaTime(), Singleton<TimerManager>::instance()->getServerTime());
    if (left > 0) {
        if (m_pCountdown) {
            m_pCountdown->setString(std::to_string(left).c_str());
            // The new number jumps to double size and shrinks back in half a second, finished
            // before the next tick.
            m_pCountdown->setScale(2.0f);
            m_pCountdown->runAction(ScaleTo::create(0.5f, 1.0f));
        }
        return;
    }
    unschedule(schedule_selector(ArenaDialog::updateTime));
    // Removal may drop the last reference, so this one holds the dialog until the method returns.
    RefPtr<ArenaDialog> keep(this);
    removeFromParentAndCleanup(true);
    cityPort().enterPvp();
}

void ArenaDialog::laterEntry() {
    RefPtr<ArenaDialog> keep(this);
    removeFromParentAndCleanup(true);
    cityPort().addArenaTime();
}

void ArenaDialog::nowEntry() {
    RefPtr<ArenaDialog> keep(this);
    removeFromParentAndCleanup(true);
    cityPort().enterPvp();
}

void ArenaDialog::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
