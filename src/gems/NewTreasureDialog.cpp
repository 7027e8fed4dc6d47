/*
 * Shows a treasure record as a dialog on the guide layer, with its parts sliding into place and
 * the star appearing last. create replaces an open dialog, initView fills the parts and starts
 * refreshAction, and callback1 reveals the star that showStar had hidden. A touch on the dialog's
 * layout removes it.
 */
#include "gems/NewTreasureDialog.h"

#include "core/Global.h"
#include "core/model/NewTreasureModel.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MoveTo.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "gems/TreasureBase.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"

namespace {
constexpr float kEnterX = -150;
} // namespace

NewTreasureDialog* NewTreasureDialog::create(const NewTreasureModel* record) {
    engine::Layer* layer = global()->getGuideLayer();
    if (!layer || !record) return nullptr;
    // Removed before the new dialog is built, so two never share the tag; if the build then fails,
    // none is left on the layer.
    if (engine::Node* previous = layer->getChildByTag(kTag)) previous->removeFromParentAndCleanup(true);
    NewTreasureDialog* dialog = engine::create<NewTreasureDialog>(&NewTreasureDialog::initView, record);
    if (!dialog) return nullptr;
    layer->addChild(dialog, 0, kTag);
    return dialog;
}

NewTreasureDialog::~NewTreasureDialog() {
    // The parts are used before the children are removed, since that can free them. Stopping the
    // slide also drops its pending call to callback1.
    for (engine::Node* moving : {static_cast<engine::Node*>(m_pName), static_cast<engine::Node*>(m_pPicture),
                                 static_cast<engine::Node*>(m_pFrame), m_pSlide})
        if (moving) moving->stopAllActions();
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}

bool NewTreasureDialog::initView(const NewTreasureModel* record) {
    // The values are copied and the record is not kept, so it needs to live only as long as this
    // call.
    m_stars = record->getProNum();
    m_grade = record->getGemGrade();
    m_gemType = record->getGemType();
    if (!BaseView::init()) return false;
    PanelTouch::follow(this, -150, true);
    setTouchEnabled(true);
    // Both sheets are loaded before the pictures are set, because showStar looks its frame up by
    // name in the shared cache.
    TreasureBase::loadSheet();
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getActivityPacksStarFile());
    m_pRoot = build({"NewTreasureDialog",
                     "NewTrDialog.ccbi",
                     {node(m_pSlide, "0"), label(m_pName, "1", nullptr, {18, 32}), node(m_pStar, "2"),
                      node(m_pFrame, "3"), node(m_pBox, "4"), node(m_pPicture, "5")}});
    if (!m_pRoot) return false;
    const engine::Size window = engine::Director::sharedDirector()->getWinSize();
    // Read while the frame still has its layout size, before showFrame is given the sprite to work
    // on.
    const engine::Size frameSize = m_pFrame ? m_pFrame->getContentSize() : engine::Size();
    m_pRoot->ignoreAnchorPointForPosition(false);
    m_pRoot->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pRoot->setPosition(engine::Point(window.width / 2, window.height / 2));
    showStar(m_stars);
    TreasureBase::showPicture(m_gemType, m_pPicture, m_pBox);
    TreasureBase::showFrame(10, m_gemType, m_pFrame, frameSize);
    if (m_pName)
        m_pName->setString(
            text("propNamejie", {texts()->getTreasureNameByType(m_gemType), std::to_string(m_grade)})
                .c_str());
    refreshAction();
    return true;
}

void NewTreasureDialog::showStar(int stars) {
    if (!m_pStar) return;
    m_pStar->initWithSpriteFrameName("ActivitStar_" + std::to_string(stars) + ".png");
    // Stays hidden during the slide; callback1 shows it.
    m_pStar->setVisible(false);
}

void NewTreasureDialog::refreshAction() {
    auto slideIn = [](engine::Node* node, const engine::Point& from, engine::FiniteTimeAction* then) {
        if (!node) return;
        // The current position is taken as the place to end at, so a node must be at rest in its
        // layout place when this runs. A second run in the middle of a slide would make the
        // halfway point the new end.
        const engine::Point at = node->getPosition();
        node->setPosition(from);
        engine::FiniteTimeAction* move = engine::MoveTo::create(kMoveTime, at);
        node->runAction(then ? engine::Sequence::createWithTwoActions(move, then) : move);
    };
    // These parts keep their height and enter from x -150. The casts give the braced list a single
    // element type.
    for (engine::Node* part : {static_cast<engine::Node*>(m_pName), static_cast<engine::Node*>(m_pPicture),
                               static_cast<engine::Node*>(m_pFrame)})
        if (part) slideIn(part, engine::Point(kEnterX, part->getPositionY()), nullptr);
    // Starts at twice its own x, so a node laid out at 200 moves from 400 back to 200. Its move
    // lasts as long as the others, so the star appears when the parts have arrived. Without this
    // node the star is shown at once, or it would stay hidden.
    if (m_pSlide)
        slideIn(m_pSlide, engine::Point(m_pSlide->getPositionX() * 2, m_pSlide->getPositionY()),
                engine::CallFuncAction::create(this, callfunc_selector(NewTreasureDialog::callback1)));
    else
        callback1();
}

void NewTreasureDialog::callback1() {
    if (m_pStar) m_pStar->setVisible(true);
}

void NewTreasureDialog::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool NewTreasureDialog::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !m_pRoot || !m_pRoot->getParent()) return true;
    // The box is in the coordinates of the layout's parent, so the touch is converted there. A
    // touch outside it is still claimed but leaves the dialog open.
    const engine::Point at = m_pRoot->getParent()->convertTouchToNodeSpace(touch);
    if (m_pRoot->boundingBox().containsPoint(at)) {
        // Keeps the dialog alive while it removes itself from the layer, which may hold the last
        // reference.
        engine::RefPtr<NewTreasureDialog> hold(this);
        removeFromParentAndCleanup(true);
    }
    return true;
}
