/*
 * Runs the reward screen from its entry animation to the guide step that follows it. After create,
 * the caller has to run the setter matching the kind, because the setters start the chain of timed
 * callbacks that ends in setTouchEnable. Until that chain has ended, a claimed tap changes nothing
 * here; afterwards it starts the exit, which fades the decorations, flies the picture and removes
 * the layer on arrival. For a city function, m_funcId picks a table row that decides what is
 * written before the flight and what opens after the layer is gone.
 */
#include "guide/GetFunctionLayer.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/FadeOut.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "guide/GuideSheet.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/Shade.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

#include <string>

namespace {
constexpr const char* kSheet = "getGeneralPar.plist";
constexpr unsigned char kShadeAlpha = 110;
// Times the icon's scale-in, each star and the wait that replaces an absent star, so a change here
// shifts the whole entry chain.
constexpr float kPopSeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;

// What follows the dismissal of a new function: the flight, the progress written at once, whether the
// guide tip goes, the building the map opens, the step reported (when it is the one running) and the
// progress then written, the task-guide state, the spotlight and what else.
enum class Then { Nothing, HandOnBuilding, RoleMenu, NextDialogue, TaskIcon };
enum class Spot { None, TaskRight, Chest, TaskLeft };
using HudSpot = CityPort::MainUISpot;
// A guide step and the state to write for it. Step 0 is a real value (row 20 writes 0, 0), so
// readers test step >= 0, and an empty {} in a row keeps -1 and writes nothing.
struct Progress {
    int step = -1; // -1: nothing
    int state = 0;
};
// One row of the dismissal table, filled by position, so the field order must match the rows
// below. stopAllActionsCallBack uses anchor and atOnce before the flight; runOpener uses the other
// fields once the layer has been removed.
struct FunctionRow {
    int funcId;
    // Goes only to the log; no lookup here depends on it.
    const char* opener;
    int anchor; // 0: no flight
    Progress atOnce;
    bool removesTip;
    // 0 leaves the map alone; a positive type is moved to and then opened.
    int buildType;
    int reportStep;
    Progress onReport; // written after the report, only when it was sent
    Progress after;    // written whatever the step
    // Passed to updateTaskData in this order, and only when setsTask is true; the array's contents
    // alone trigger nothing.
    int taskState[7];
    bool setsTask;
    Spot spot;
    Then then;
};
// Row 1001, traced: step 15 with state 1 is written, the icon flies to anchor 2, the tip goes,
// step 15 is reported if it is the running one, the task state is set and the spotlight lands on
// the task button. Ids have to stay unique, since the lookup returns the first match.
const FunctionRow kFunctions[] = {
    {8,
     "opnenNewFunc",
     0,
     {},
     true,
     6,
     8,
     {8, 1},
     {},
     {1, 6, 2, 0, 0, 0, 0},
     true,
     Spot::None,
     Then::HandOnBuilding},
    {1004, "opneBoss", 1, {}, true, 0, 9, {}, {}, {}, false, Spot::None, Then::Nothing},
    {20,
     "opneXunLian",
     0,
     {},
     false,
     14,
     12,
     {0, 0},
     {},
     {1, 0, 1, 2, 101, 0, 0},
     true,
     Spot::None,
     Then::RoleMenu},
    {40, "openJueJi", 2, {13, 1}, true, 0, 13, {}, {14, 0}, {}, false, Spot::None, Then::NextDialogue},
    {114, "openLianDeng", 3, {}, true, 0, 13, {114, 1}, {}, {}, false, Spot::None, Then::Nothing},
    {1001,
     "openeZhuanjing",
     2,
     {15, 1},
     true,
     0,
     15,
     {},
     {},
     {1, 0, 11, 0, 100, 0, 0},
     true,
     Spot::TaskRight,
     Then::Nothing},
    {1,
     "openObservatory",
     4,
     {16, 1},
     true,
     0,
     16,
     {},
     {},
     {1, 0, 8, 1, 104, 0, 0},
     true,
     Spot::Chest,
     Then::Nothing},
    {4, "openManmake", 2, {}, true, 0, 17, {}, {}, {}, false, Spot::None, Then::Nothing},
    {105, "openGongCheng", 1, {}, true, 0, 18, {}, {}, {}, false, Spot::None, Then::Nothing},
    {10, "openVassal", 1, {}, true, 0, 19, {}, {}, {}, false, Spot::None, Then::Nothing},
    {110,
     "openGeneralField",
     1,
     {17, 1},
     true,
     0,
     17,
     {},
     {},
     {1, 0, 3, 0, 102, 0, 0},
     true,
     Spot::TaskLeft,
     Then::Nothing},
    {14, "openWaiShiyuan", 0, {}, true, 15, 18, {18, 1}, {}, {}, false, Spot::None, Then::TaskIcon},
};

// Null means the function has no row; stopAllActionsCallBack then removes the layer without a
// flight.
const FunctionRow* functionRow(int funcId) {
    for (const FunctionRow& row : kFunctions)
        if (row.funcId == funcId) return &row;
    return nullptr;
}

// Accepts null so that the exit can pass layout nodes without checking each one.
void fade(engine::Node* node) {
    if (node) node->runAction(engine::FadeOut::create(kFadeSeconds));
}

void removeGuideTip() {
    engine::Layer* guide = global()->getGuideLayer();
    if (guide && guide->getChildByTag(NewIndexController::kGuidePointerTextTag))
        guide->removeChildByTag(NewIndexController::kGuidePointerTextTag, true);
}

// Both name labels share the font; only the general's name goes on to get the stroke and shadow.
void styleName(engine::LabelTTF* label, bool outlined) {
    if (!label) return;
    SystemStyle* style = ::style();
    style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(34)), 26, SystemStyle::kDefFontName);
    if (!outlined) return;
    label->enableStroke(engine::Color3B(56, 22, 0), 3);
    label->enableShadow(engine::Size(0, -2), 255, 3);
}

} // namespace

// Lets a caller find out beforehand whether dismissing this function will lead on to anything.
bool GetFunctionLayer::hasFunctionRow(int funcId) {
    return functionRow(funcId) != nullptr;
}

// The earlier layer and the bottom menu are cleared before the new layer is built, so they are
// gone even when null comes back. The layer is attached only after initView has succeeded.
GetFunctionLayer* GetFunctionLayer::create(int kind) {
    engine::Layer* guide = global()->getGuideLayer();
    if (guide && guide->getChildByTag(kTag)) guide->removeChildByTag(kTag, true);
    cityPort().removeBuildButtomMenuItem();
    if (!guide) return nullptr;
    GetFunctionLayer* layer = engine::create<GetFunctionLayer>(&GetFunctionLayer::initView, kind);
    if (layer) guide->addChild(layer, 0, kTag);
    return layer;
}

bool GetFunctionLayer::initView(int kind) {
    if (!engine::Layer::init()) return false;
    m_kind = kind;
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kShadeAlpha), win.width, win.height));
    GuideSheet::load(kSheet);
    m_pRoot =
        buildLayout(this, {"GetFunctionLayer",
                           "GetFuncLayer.ccbi",
                           {node(m_pLight, "1"), node(m_pIcon, "2"), node(m_pBanner, "3"),
                            node(m_pBannerPicture, "3/1"), node(m_pSparkle, "4"), node(m_pStarGroup, "5"),
                            node(m_pTapHint, "5/1"), node(m_pStarRow, "5/2"), nodes(m_pStars, "5/2/", 1),
                            node(m_pName, "6"), node(m_pFuncName, "7"), node(m_pOpenHint, "8"),
                            node(m_pRising, "9"), node(m_pRisingTen, "9/10"), nodes(m_pOldStars, "9/", 1),
                            nodes(m_pNewStars, "9/", 11), node(m_pRisingZero, "9/0")}});
    if (!m_pRoot) return false;
    m_pRoot->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pRoot->ignoreAnchorPointForPosition(false);
    m_pRoot->setPosition(engine::Point(win.width / 2, win.height / 2));
    // The width left over on one side of the centred layout. Flight targets subtract it to get
    // from screen x to layout x: with a window of 1136 and a layout of 960 it is 88, so a spot at
    // 600 becomes 512.
    m_margin = (win.width - m_pRoot->getContentSize().width) / 2;
    setContentSize(m_pRoot->getContentSize());
    if (m_pIcon) m_iconHome = m_pIcon->getPosition();
    if (m_pTapHint) m_pTapHint->setVisible(false);
    // The stars start hidden because showStar reveals them one at a time; the risen-star set gets
    // the same treatment below for kind 3.
    for (engine::Node* star : m_pStars)
        if (star) star->setVisible(false);
    styleName(m_pName, true);
    styleName(m_pFuncName, false);
    if (m_pOpenHint) showFrame(m_pOpenHint, "clickOpen.png");
    if (kind == 3)
        for (engine::Node* star : m_pNewStars)
            if (star) star->setVisible(false);
    auto show = [](engine::Node* n, bool on) {
        if (n) n->setVisible(on);
    };
    // Each kind shows only its own groups. The open hint stays hidden for kind 2 as well, until
    // pulse reveals it.
    if (kind == 1) {
        if (m_pIcon) m_pIcon->setPosition(engine::Point(m_iconHome.x, m_iconHome.y - 20));
        show(m_pRising, false);
        show(m_pOpenHint, false);
        show(m_pTapHint, true);
        show(m_pName, true);
        show(m_pStarGroup, true);
    } else if (kind == 2) {
        show(m_pRising, false);
        show(m_pTapHint, false);
        show(m_pOpenHint, false);
        show(m_pStarGroup, false);
        show(m_pFuncName, true);
    } else if (kind == 3) {
        show(m_pRising, true);
        show(m_pRisingTen, true);
        if (m_pBannerPicture) showFrame(m_pBannerPicture, "t_rising.png");
        show(m_pStarGroup, false);
    }
    if (m_pLight)
        m_pLight->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::RotateBy::create(30, 360), engine::RotateBy::create(30, 360), nullptr)));
    if (m_pBanner)
        m_pBanner->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveBy::create(2, engine::Point(0, 15)),
                                     engine::MoveBy::create(2, engine::Point(0, -15)), nullptr)));
    if (m_pSparkle)
        if (engine::ActionInterval* sparkle =
                GuideSheet::animation(kSheet, "getGeneral_%d.png", 1, 12, 0.07f))
            m_pSparkle->runAction(sparkle);
    setTouchEnabled(true);
    return true;
}

// Hides the stars above the quality and moves the row right by half the width of the hidden ones.
// For quality 3, stars 4 and 5 go, two widths are empty and the shift is one width. The shift adds
// to the current position, so a second call would move the row again.
void GetFunctionLayer::setStarVisible(int quality) {
    if (quality <= 4)
        for (int n = quality + 1; n <= 5; ++n)
            if (m_pStars[n - 1]) m_pStars[n - 1]->setVisible(false);
    if (!m_pStarRow || !m_pStars[0]) return;
    const float w = m_pStars[0]->getContentSize().width;
    float shift = 0;
    switch (quality) {
    case 2:
        shift = 1.5f * w;
        break;
    case 3:
        shift = w;
        break;
    case 4:
        shift = w / 2;
        break;
    default:
        return;
    }
    m_pStarRow->setPosition(engine::Point(m_pStarRow->getPosition().x + shift, m_pStarRow->getPosition().y));
}

void GetFunctionLayer::restoreRoleMenu() {
    cityPort().restoreRoleMenu();
}

// Shrinks the icon to 0.1 at once, grows it to full size, then runs the given action. The
// zero-length first step also replaces the scale of 0 left by showGeneralFace.
void GetFunctionLayer::popIcon(engine::FiniteTimeAction* after) {
    if (!m_pIcon) return;
    m_pIcon->runAction(engine::Sequence::create(engine::ScaleTo::create(0, 0.1f),
                                                engine::ScaleTo::create(kPopSeconds, 1), after, nullptr));
}

// Needs m_starCount to be set already, because the name's colour is taken from it. Resetting
// m_starIndex makes the next showStar begin with the first star.
void GetFunctionLayer::showGeneralFace(int generalType) {
    SystemStyle* style = ::style();
    if (m_pName) {
        m_pName->setString(texts()->getGeneralNameByType(generalType).c_str());
        style->setColor(m_pName, style->getQualityDefColor(m_starCount));
    }
    showPicture(m_pIcon, Singleton<PathManager>::instance()->getGeneralTalkLogo(generalType));
    if (m_pIcon) m_pIcon->setScale(0);
    m_starIndex = 0;
}

// An unknown type counts as quality 0 and plays effect 18, so no star pops and showStar enables
// dismissal directly. The star count is stored before showGeneralFace reads it.
void GetFunctionLayer::setGeneralinfo(int generalType) {
    m_generalType = generalType;
    GeneralConfig* general = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    Singleton<MusicController>::instance()->playEffect(general && general->getGeneralSex() == 1 ? 17 : 18);
    m_starCount = general ? general->getQuality() : 0;
    setStarVisible(m_starCount);
    showGeneralFace(generalType);
    restoreRoleMenu();
    popIcon(engine::CallFuncAction::create(this, callfunc_selector(GetFunctionLayer::showStar)));
}

// The configured quality is taken as the count after the rise, so one fewer old star is shown. At
// quality 4, old stars 1 to 3 are visible, new star 5 stays hidden and showStar pops new stars 1
// to 4.
void GetFunctionLayer::setRisingStar(int generalType) {
    m_generalType = generalType;
    if (m_pStarGroup) m_pStarGroup->setVisible(false);
    GeneralConfig* general = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    m_starCount = general ? general->getQuality() : 0;
    for (int n = 1; n <= 5; ++n) {
        if (m_pOldStars[n - 1]) m_pOldStars[n - 1]->setVisible(n <= m_starCount - 1);
        if (m_pNewStars[n - 1] && n > m_starCount) m_pNewStars[n - 1]->setVisible(false);
    }
    showGeneralFace(generalType);
    popIcon(engine::CallFuncAction::create(this, callfunc_selector(GetFunctionLayer::showStar)));
}

// The hint's pulse starts together with the icon's animation instead of after it, so a tap can
// dismiss after 0.6 s while the icon is still bobbing. The label moves down from its current
// position, so this is meant to run once per layer.
void GetFunctionLayer::setGetFunc(int funcId, const std::string& functionName) {
    m_funcId = funcId;
    const std::string file = "buildfunction/newFunc_" + std::to_string(funcId) + ".png";
    showPicture(m_pIcon, ResourcePath::getResourcePath(file.c_str()));
    if (m_pIcon)
        m_pIcon->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0, 0.1f), engine::ScaleTo::create(kPopSeconds, 1.3f),
            engine::MoveBy::create(2, engine::Point(0, 15)), engine::MoveBy::create(2, engine::Point(0, -15)),
            nullptr));
    showTohelp1();
    if (m_pFuncName) {
        m_pFuncName->setString(functionName.c_str());
        m_pFuncName->setPosition(
            engine::Point(m_pFuncName->getPosition().x, m_pFuncName->getPosition().y - 20));
    }
    Singleton<MusicController>::instance()->playEffect(77);
}

// Pops one star and schedules itself for the next. With a count of 3 it runs at index 0, 1 and 2;
// the third run picks the closing callback instead, which is the hint for a new general and
// setTouchEnable for risen stars.
void GetFunctionLayer::showStar() {
    if (m_starIndex >= m_starCount) {
        // No star to pop: nothing would enable dismissal otherwise.
        if (m_starCount == 0) setTouchEnable();
        return;
    }
    engine::Node* star = nullptr;
    if (m_kind == 1) star = m_pStars[m_starIndex];
    if (m_kind == 3) star = m_pNewStars[m_starIndex];
    engine::FiniteTimeAction* next = nullptr;
    if (m_starIndex + 1 < m_starCount)
        next = engine::CallFuncAction::create(this, callfunc_selector(GetFunctionLayer::showStar));
    else if (m_kind == 1)
        next = engine::CallFuncAction::create(this, callfunc_selector(GetFunctionLayer::showTohelp));
    else
        next = engine::CallFuncAction::create(this, callfunc_selector(GetFunctionLayer::setTouchEnable));
    // Advanced before the action starts, so the callback finds the next star; next was chosen
    // above from the old index.
    ++m_starIndex;
    if (!star) {
        // With no star node, the layer scales to the scale it already has. Nothing moves, but the
        // chain keeps its pace and still reaches next.
        runAction(engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, getScale()), next, nullptr));
        return;
    }
    star->setVisible(true);
    star->runAction(engine::Sequence::create(engine::ScaleTo::create(0, 2),
                                             engine::ScaleTo::create(kPopSeconds, 1), next, nullptr));
}

// Enables dismissal at the end of its 0.6 s, four steps of 0.15 s. Without a hint node the layer
// itself waits the same time, so the screen can still be closed.
void GetFunctionLayer::pulse(engine::Node* hint) {
    engine::FiniteTimeAction* enable =
        engine::CallFuncAction::create(this, callfunc_selector(GetFunctionLayer::setTouchEnable));
    if (!hint) {
        runAction(engine::Sequence::create(engine::ScaleTo::create(0.6f, getScale()), enable, nullptr));
        return;
    }
    hint->setVisible(true);
    hint->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0, 2), engine::ScaleTo::create(0.15f, 1.5f),
                                 engine::ScaleTo::create(0.15f, 1), engine::ScaleTo::create(0.15f, 1.3f),
                                 engine::ScaleTo::create(0.15f, 1), enable, nullptr));
}

void GetFunctionLayer::showTohelp() {
    pulse(m_pTapHint);
}

void GetFunctionLayer::showTohelp1() {
    pulse(m_pOpenHint);
}

void GetFunctionLayer::setTouchEnable() {
    m_canDismiss = true;
}

bool GetFunctionLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // The touch is converted to this layer's space, which is also the space of the root's bounding
    // box, as the root is its direct child.
    if (!m_pRoot || !m_pRoot->boundingBox().containsPoint(convertTouchToNodeSpace(touch))) return false;
    if (m_kind == 1) restoreRoleMenu();
    return true;
}

void GetFunctionLayer::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (!m_canDismiss) return;
    // The exit can remove the layer before it returns, for instance when there is no flight; this
    // reference keeps the object alive for the calls that follow.
    engine::RefPtr<GetFunctionLayer> hold(this);
    Shade::showTip(engine::Rect(), nullptr);
    stopAllActionsCallBack();
    Singleton<MusicController>::instance()->playEffect(78);
    // A second tap during the flight would otherwise start the exit again.
    setTouchEnabled(false);
}

// Only x is shifted; y is used as given. Anchor 3 reads no spot and so ends at the default point
// moved by the margin.
engine::Point GetFunctionLayer::anchorPoint(int anchor) const {
    engine::Point p;
    if (anchor == 1) p = cityPort().mainUISpot(HudSpot::TaskBottomLeftAR);
    if (anchor == 2) p = cityPort().mainUISpot(HudSpot::TaskBottomRight);
    if (anchor == 4) p = cityPort().mainUISpot(HudSpot::Chest);
    return engine::Point(p.x - m_margin, p.y);
}

void GetFunctionLayer::stopAllActionsCallBack() {
    // Stops only the actions run on the layer itself, such as the waits for absent nodes; the
    // children's actions are separate.
    stopAllActions();
    for (engine::Node* n : {m_pTapHint, m_pLight, m_pBanner, static_cast<engine::Node*>(m_pBannerPicture),
                            static_cast<engine::Node*>(m_pSparkle), m_pStarGroup, m_pStarRow,
                            static_cast<engine::Node*>(m_pName), m_pRisingTen, m_pRisingZero})
        fade(n);
    if (m_kind == 1 || m_kind == 3)
        for (int i = 0; i < m_starCount && i < 5; ++i) {
            fade(m_pStars[i]);
            fade(m_pOldStars[i]);
            fade(m_pNewStars[i]);
        }
    if (m_kind == 2) {
        fade(m_pFuncName);
        fade(m_pOpenHint);
    }
    NewIndexController* guide = ::guide();
    // The guide is given the kind and general before any path below can remove the layer.
    guide->setTempType(m_kind);
    guide->setGeneralType(m_generalType);
    const engine::Point from = m_pIcon ? m_pIcon->getPosition() : engine::Point();
    if (m_kind == 1 || m_kind == 3) {
        // Used when the city cannot give the general's place in the lord's menu.
        engine::Point to(350, 60);
        engine::Point at;
        if (cityPort().roleGeneralPos(at)) to = engine::Point(at.x - m_margin, at.y);
        // Raised by 40 so the path bends upwards: from (480, 320) to (350, 60) the midpoint is
        // (415, 230).
        const engine::Point mid((from.x + to.x) / 2, (from.y + to.y) / 2 + 40);
        if (!m_pIcon) {
            generalArrived();
            return;
        }
        // The steps run one after another, so the portrait stops at the midpoint while it changes
        // scale. The whole flight takes 1 s.
        m_pIcon->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0, 0.55f), engine::MoveTo::create(0.3f, mid),
            engine::ScaleTo::create(0.3f, 0.65f), engine::ScaleTo::create(0.2f, 0.2f),
            engine::MoveTo::create(0.2f, to),
            engine::CallFuncAction::create(this, callfunc_selector(GetFunctionLayer::generalArrived)),
            nullptr));
        return;
    }
    const FunctionRow* row = functionRow(m_funcId);
    if (!row) {
        engine::log("GetFunctionLayer: no road for function %d, dismissed", m_funcId);
        removeGuideTip();
        removeFromParentAndCleanup(true);
        return;
    }
    // Written before the flight, whereas runOpener compares the running step only after it.
    if (row->atOnce.step >= 0) guide->updateNewTask(row->atOnce.step, row->atOnce.state);
    // With no flight to wait for, the arrival runs at once, inside the touch handler.
    if (row->anchor == 0 || !m_pIcon) {
        functionArrived();
        return;
    }
    jumpToLeftOrRightBottom(row->anchor, callfunc_selector(GetFunctionLayer::functionArrived));
}

// Without an icon the opener runs immediately, so the guide still moves on. Otherwise it is called
// after about 1 s, once the icon has reached the anchor and faded.
void GetFunctionLayer::jumpToLeftOrRightBottom(int anchor, engine::SEL_CallFunc opener) {
    if (!m_pIcon) {
        if (opener) (this->*opener)();
        return;
    }
    const engine::Point from = m_pIcon->getPosition();
    const engine::Point to = anchorPoint(anchor);
    const engine::Point mid((from.x + to.x) / 2, (from.y + to.y) / 2);
    m_pIcon->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0, 1.2f), engine::MoveTo::create(0.3f, mid),
                                 engine::ScaleTo::create(0.3f, 1.35f), engine::ScaleTo::create(0.2f, 1),
                                 engine::MoveTo::create(0.2f, to), engine::FadeOut::create(0.01f),
                                 engine::CallFuncAction::create(this, opener), nullptr));
}

void GetFunctionLayer::generalArrived() {
    // Removal may drop the last other reference, so the layer holds itself until the method
    // returns.
    engine::RefPtr<GetFunctionLayer> hold(this);
    cityPort().playRoleGeneralAction();
    removeFromParentAndCleanup(true);
}

// The layer leaves the guide layer before the opener puts up its spotlight or dialogue. The held
// reference is needed because runOpener still reads m_funcId afterwards.
void GetFunctionLayer::functionArrived() {
    engine::RefPtr<GetFunctionLayer> hold(this);
    stopAllActions();
    removeFromParentAndCleanup(true);
    runOpener();
}

// Carries out the row in a fixed order: tip, building, report, progress, task state, spotlight,
// follow-up. For row 8 that means opening building 6, reporting step 8 if it is running and then
// writing 8 with state 1, setting the task state, and placing the hand.
void GetFunctionLayer::runOpener() {
    const FunctionRow* row = functionRow(m_funcId);
    if (!row) return;
    engine::log("GetFunctionLayer: %s", row->opener);
    NewIndexController* guide = ::guide();
    TaskIndexController* tasks = ::tasks();
    if (row->removesTip) removeGuideTip();
    if (row->buildType > 0) {
        cityPort().moveToCityBuilding(row->buildType);
        cityPort().openCityBuilding(row->buildType);
    }
    // Reports only when the guide is at this row's step, so gaining a function at another point
    // does not report that step. The progress in onReport depends on the same test.
    if (guide->getNewTaskProcessid() == row->reportStep) {
        guide->informServerbyIndex(row->reportStep);
        if (row->onReport.step >= 0) guide->updateNewTask(row->onReport.step, row->onReport.state);
    }
    // Independent of the report. Row 40 moves to step 14, state 0 here, before its next dialogue
    // is requested below.
    if (row->after.step >= 0) guide->updateNewTask(row->after.step, row->after.state);
    if (row->setsTask) {
        const int* t = row->taskState;
        tasks->updateTaskData(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
    }
    switch (row->spot) {
    case Spot::TaskRight:
        guide->CreateClipNewindexCell(cityPort().mainUISpot(HudSpot::TaskBottomRight), engine::Size(80, 80),
                                      4, 80, 0);
        break;
    case Spot::Chest: {
        // The spotlight is sized from the chest itself, 30 wider and 30 higher, while the two task
        // spots use a fixed 80 by 80.
        const engine::Size box = cityPort().mainUIChestSize();
        guide->CreateClipNewindexCell(cityPort().mainUISpot(HudSpot::Chest),
                                      engine::Size(box.width + 30, box.height + 30), 1, 80, 0);
        break;
    }
    case Spot::TaskLeft:
        guide->CreateClipNewindexCell(cityPort().mainUISpot(HudSpot::TaskBottomLeftAR), engine::Size(80, 80),
                                      3, 80, 0);
        break;
    case Spot::None:
        break;
    }
    switch (row->then) {
    case Then::HandOnBuilding:
        // The building type is fixed at 6, matching row 8, the only row with this follow-up; a row
        // for another building would need its own type passed here.
        tasks->setHandInBuildingbyBuildtype(6, 5);
        break;
    case Then::RoleMenu:
        cityPort().restoreRoleMenu();
        break;
    case Then::NextDialogue:
        guide->showNewTaskDlgBack(nullptr);
        break;
    case Then::TaskIcon:
        guide->pointToTaskIcon(false);
        break;
    case Then::Nothing:
        break;
    }
}
