/*
 * Draws one treasure box of type 1 to 3 and reports clicks on it to the target registered with
 * setClickCBFun. setDisable redraws what depends on the state and rereads the cost from the
 * player. Two touch paths run side by side: the control button m_pFace raises the click, while the
 * layer's own touch methods scale the box as feedback. A disabled box still takes clicks and
 * answers them with a toast.
 */
#include "legion/legionTrasureItem.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/ControlButton.h"
#include "engine/ControlEvent.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "gems/BigTipPanel.h"
#include "gems/GemsViewIds.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
constexpr int kTipTag = 79798;

// The order is the type order: kindOf and costOf must agree on which type is which, so a row moved
// here needs the same move in costOf.
const legionTrasureItem::Kind kKinds[] = {
    {"legionBronze", "legionCopper.png", "legionCopperDisable.png", 3},
    {"legionSilver", "legionsilver.png", "legionsilverDisable.png", 4},
    {"legionGold", "legionGold.png", "legionGoldDisable.png", 5},
};

// An unknown type costs 0, which looks like a free box; callers ask isCostKnown before they show
// or compare the figure.
int costOf(int type) {
    PlayerInfo* player = ::player();
    switch (type) {
    case 1:
        return player->getPopulaceBlessingCost();
    case 2:
        return player->getBrocadeBlessingCost();
    case 3:
        return player->getSpunGoldBlessingCost();
    default:
        return 0;
    }
}
} // namespace

// Type 1 is entry 0 and type 3 entry 2; 0 or 4 gives null, which callers check before using a
// picture or name.
const legionTrasureItem::Kind* legionTrasureItem::kindOf(int type) {
    return type >= 1 && type <= 3 ? &kKinds[type - 1] : nullptr;
}

legionTrasureItem* legionTrasureItem::create(int type) {
    return engine::create<legionTrasureItem>(&legionTrasureItem::initialization, type);
}

legionTrasureItem::~legionTrasureItem() {
    stopAllActions();
}

bool legionTrasureItem::isCostKnown() const {
    return player()->hasBlessingCost(m_type);
}

std::string legionTrasureItem::boxName() const {
    const Kind* kind = kindOf(m_type);
    return kind ? panelText(kind->nameKey) : std::string();
}

bool legionTrasureItem::initialization(int type) {
    if (!Layer::init()) return false;
    m_type = type;
    buildLayout(this,
                {"legionTrasureItem",
                 "LegionTrasureItem.ccbi",
                 {node(m_pHolder, "1"), node(m_pHidden[0], "2"), node(m_pHidden[1], "3"), node(m_pBox, "5"),
                  label(m_pName, "6"), label(m_pCost, "8"), node(m_pInfoAnchor, "10")}});
    for (Node* hidden : m_pHidden)
        if (hidden) hidden->setVisible(false);
    PathManager* paths = Singleton<PathManager>::instance();
    // Sprite frames are looked up by name in the shared cache further down, so the sheets are
    // loaded first.
    for (const char* sheet : {"component.plist", "legionBlessing.plist", "icon.plist", "legionTrasure.plist"})
        if (const char* path = paths->getPListFilePath(sheet))
            SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
    const bool tablet = style()->getTagPlatform() == 1;
    m_pInfoBtn = XCustomButton::create(this, callfunc_selector(legionTrasureItem::showTip),
                                       tablet ? "info.png" : "info_iphone.png",
                                       tablet ? "info.png" : "info_iphone.png", "", "component.plist", -25);
    if (m_pInfoBtn) {
        if (m_pInfoAnchor) m_pInfoBtn->setPosition(m_pInfoAnchor->getPosition());
        addChild(m_pInfoBtn);
    }
    Scale9Sprite* face = Scale9Sprite::createWithSpriteFrameName("listButtonPanel.png");
    LabelTTF* caption = LabelTTF::create("", "FZZhunYuan-M02S", 10);
    // m_pFace is assigned inside the condition. If any piece is missing the box is still drawn,
    // but it has no button to raise a click.
    if (face && caption && (m_pFace = ControlButton::create(caption, face))) {
        if (Scale9Sprite* off = Scale9Sprite::createWithSpriteFrameName("listButtonPanelDisable.png"))
            m_pFace->setBackgroundSpriteForState(off, Control::kStateDisabled);
        // The whole item shrinks and grows in the touch methods, so the button's own zoom stays
        // off; with both, the face would scale twice.
        m_pFace->setZoomOnTouchDown(false);
        m_pFace->setPreferredSize(getContentSize());
        m_pFace->setAnchorPoint(Point(0, 0));
        m_pFace->addTargetWithActionForControlEvents(this, control_selector(legionTrasureItem::clickHandler),
                                                     kControlEventTouchUpInside);
        (m_pHolder ? m_pHolder : this)->addChild(m_pFace);
    }
    // A layer ignores its anchor by default. With this off and the anchor in the middle, the
    // position given by the panel is the centre of the box, and the press scales around that
    // centre.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    // The press feedback lets every touch on, ahead of the panel's buttons.
    setTouchMode(kTouchesOneByOne);
    setTouchPriorityFrom([] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 100; });
    setSwallowsTouches(false);
    setTouchEnabled(true);
    // Not just a default state: this first call also fills in the name, the cost and the picture.
    setDisable(false);
    return true;
}

// The face button is left enabled on purpose of the click path: clickHandler must still run on a
// disabled box to show its toast.
void legionTrasureItem::setDisable(bool disabled) {
    m_isEnabled = !disabled;
    SystemStyle* style = ::style();
    const float size = static_cast<float>(style->getFontSize15());
    if (m_pName) style->setDefaultFont(m_pName, size, disabled ? 42 : 26, "FZZhunYuan-M02S");
    if (m_pCost) style->setDefaultFont(m_pCost, size, disabled ? 42 : 28, "FZZhunYuan-M02S");
    if (const Kind* kind = kindOf(m_type); kind && m_pBox)
        showFrame(m_pBox, disabled ? kind->pictureDisabled : kind->picture);
    if (m_pName) m_pName->setString(boxName().c_str());
    // Read again on each call, so repeating the call with an unchanged state still picks up a new
    // cost.
    m_cost = costOf(m_type);
    if (m_pCost) m_pCost->setString(isCostKnown() ? std::to_string(m_cost).c_str() : "?");
}

void legionTrasureItem::setClickCBFun(Object* target, SEL_CallFuncO selector) {
    // Held weakly because the target may be the panel that owns this box; a strong reference would
    // make the two keep each other alive.
    m_pClickTarget = WeakPtr<Object>(target);
    m_clickSelector = selector;
}

void legionTrasureItem::clickHandler(Object*, unsigned int) {
    Object* target = m_pClickTarget.get();
    if (m_isEnabled && target && m_clickSelector) {
        // The callback may lead to the target being released, so it is held until the call
        // returns. The box passes itself as the sender, from which the receiver reads the type.
        RefPtr<Object> hold(target);
        (target->*m_clickSelector)(this);
        return;
    }
    // Reached for a disabled box, and also when no target is set or the target is gone.
    panelToast("legionluckytipgongxianbuzhu");
}

void legionTrasureItem::showTip() {
    const Kind* kind = kindOf(m_type);
    if (!kind) return;
    auto* tip = panels()->lay<BigTipPanel>(ViewIds::kBigTip, {.operation = kind->tipType, .tag = kTipTag});
    if (!tip) return;
    tip->setTitle(boxName(), 44);
    tip->setIconByCacah(kind->picture, 0.5f);
    // The cost is taken from the player at this moment, not from m_cost, so the tip is current
    // even if the box has not been redrawn.
    tip->setDesc(panelText("legionluckytipdes", {isCostKnown() ? std::to_string(costOf(m_type)) : "?"}));
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(Point(0.5f, 0.5f));
    const Size win = Director::sharedDirector()->getWinSize();
    const Size size = tip->getCurPanelContentSize();
    tip->setPosition(Point(static_cast<float>(static_cast<int>(win.width / 2 - size.width / 2)),
                           static_cast<float>(static_cast<int>(win.height / 2 - size.height / 2))));
}

// The bounding box is in the parent's coordinates, so the touch is converted to the parent's space
// and not to the box's own. Without a parent nothing counts as inside.
bool legionTrasureItem::inside(Touch* touch) const {
    if (!touch || !getParent()) return false;
    return boundingBox().containsPoint(getParent()->convertTouchToNodeSpace(touch));
}

void legionTrasureItem::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

void legionTrasureItem::scaleBy(Action* action) {
    // The earlier scaling is stopped before the new one starts, so a quick tap does not leave two
    // actions pulling at the scale. The order matters because both carry the same tag.
    stopActionByTag(kScaleTag);
    action->setTag(kScaleTag);
    runAction(action);
}

bool legionTrasureItem::ccTouchBegan(Touch* touch, Event*) {
    if (inside(touch)) scaleBy(ScaleTo::create(0.1f, 0.9f));
    // Touches outside are claimed too, so their end also arrives; ccTouchEnded then merely returns
    // the box to scale 1.
    return true;
}

void legionTrasureItem::ccTouchEnded(Touch* touch, Event*) {
    // Released inside, the box overshoots to 1.1 and settles at 1.0, 0.2 seconds in all; released
    // outside, it goes straight back in 0.1.
    scaleBy(inside(touch) ? static_cast<Action*>(Sequence::createWithTwoActions(ScaleTo::create(0.1f, 1.1f),
                                                                                ScaleTo::create(0.1f, 1.0f)))
                          : ScaleTo::create(0.1f, 1.0f));
}

void legionTrasureItem::ccTouchCancelled(Touch*, Event*) {
    // A touch taken away (a scroll, a panel over it) puts the box back at rest.
    scaleBy(ScaleTo::create(0.1f, 1.0f));
}
