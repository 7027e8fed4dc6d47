/*
 * Lets one bag piece be tapped or dragged onto either side of the inheritance panel. setMyBut
 * binds the piece, its icon and the click target; a touch then runs from began through moved to
 * ended or cancelled, and a drop is judged by the last stored point. The two drop methods write
 * the choice into the BuildListModel and UniversalBackpackModel singletons and refresh the views.
 * The touch state in UniversalBackpackModel is shared by these buttons and keeps a second drag
 * from starting while one is under way.
 */
#include "smithy/UniversalBackpackButton.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/model/BuildListModel.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"
#include "smithy/EquipCellbyInheritance.h"
#include "smithy/Inheritance.h"
#include "smithy/UniversalBackpack.h"
#include "smithy/UniversalBackpackModel.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"
#include "widgets/XCustomButton.h"

#include <climits>

using namespace engine;

namespace {
UniversalBackpackModel* model() {
    return Singleton<UniversalBackpackModel>::instance();
}

BuildListModel* choice() {
    return Singleton<BuildListModel>::instance();
}

// Treats the node's position as its lower corner and ignores the anchor point. Edges count as
// inside: a node at (100, 50) sized 80 by 40 takes x 100 to 180 and y 50 to 90. The point must be
// in the space the node's position is given in.
bool inside(const Node* node, const Point& p) {
    if (!node) return false;
    const Point o = node->getPosition();
    const Size s = node->getContentSize();
    return p.x >= o.x && p.x <= o.x + s.width && p.y >= o.y && p.y <= o.y + s.height;
}

void setLevelText(LabelTTF* label, int level) {
    if (label) label->setString(("+" + std::to_string(level)).c_str());
}

// The six slot cells of the panel put back the worn piece a side held before a bag piece took it:
// the piece the side kept goes back to the cell of its part for the general who gave it.
void putBackWorn(int generalId, int part, int equipId) {
    // Part 0 means nothing has to be put back; the callers below write it after their call so a
    // repeat does no work. Parts count from 1 and the cells from 0, so part 3 uses cell 2.
    if (part < 1 || part > 6) return;
    Array* generals = choice()->getGeneralByArr();
    const std::vector<Node*> cells = model()->getEquipCellBySex();
    if (!generals || static_cast<int>(cells.size()) < part) return;
    for (Object* o : *generals) {
        auto* general = dynamic_cast<GeneralModel*>(o);
        if (!general || general->getGeneralId() != generalId) continue;
        if (auto* cell = dynamic_cast<EquipCellbyInheritance*>(cells[static_cast<unsigned>(part - 1)]))
            cell->updataCell(equipId);
    }
}

void refreshPanel() {
    if (Inheritance* panel = model()->getInheritancePoint())
        panel->callUpdataEquipInfoByGeneralModel(choice()->getGeneral());
}
} // namespace

UniversalBackpackButton* UniversalBackpackButton::create() {
    return engine::create<UniversalBackpackButton>(&UniversalBackpackButton::init);
}

bool UniversalBackpackButton::init() {
    if (!Layer::init()) return false;
    setTouchMode(kTouchesOneByOne);
    // The function reads m_priorityOffset when it is called, so an offset given later by setMyBut
    // still counts. The sum is made in 64 bits and then narrowed: offset 3 gives -2147483645.
    setTouchPriorityFrom(
        [this] { return static_cast<int>(static_cast<long long>(INT_MIN) + m_priorityOffset); });
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

UniversalBackpackButton::~UniversalBackpackButton() {
    // The drag picture is a child of the shared layer, not of this button, so it would stay on
    // screen if it were not removed here.
    if (m_pDrag) m_pDrag->removeFromParentAndCleanup(true);
    // The check avoids creating the model anew just to clear a flag during shutdown.
    if (Singleton<UniversalBackpackModel>::hasInstance()) model()->setTouchState(false);
}

EquipModel* UniversalBackpackButton::item() const {
    return Singleton<EquipListModel>::instance()->getEquipModelById(m_equipId);
}

// Binds the button to a piece and can be called again, as the earlier icon is removed first. An id
// with no piece gives an empty icon path and level +0.
void UniversalBackpackButton::setMyBut(int equipId, Node* widthReference, SEL_CallFuncN clickSelector,
                                       Object* clickTarget, Node* clickNode, int priorityOffset) {
    EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    AwardConfig* award = piece ? goods()->getAwardConfigByClassAndType(1, piece->getEquipType()) : nullptr;
    m_equipId = equipId;
    m_click = CallFuncN(clickTarget, clickSelector);
    m_clickNode = clickNode;
    m_priorityOffset = priorityOffset;
    m_iconPath = award ? award->getAwardIconPath() : "";
    if (m_pIcon) m_pIcon->removeFromParentAndCleanup(true);
    m_pIcon = Sprite::create(m_iconPath);
    if (m_pIcon) {
        addChild(m_pIcon, 100, kIconTag);
        // Scales the icon to the reference width: an icon 100 wide against a reference of 80 gets
        // 0.8. The width check prevents a division by zero, and without a reference the earlier
        // scale is kept.
        if (widthReference && m_pIcon->getContentSize().width > 0)
            m_iconScale = widthReference->getContentSize().width / m_pIcon->getContentSize().width;
        m_pIcon->setScale(m_iconScale);
    }
    setLevelText(m_pLevel, piece ? piece->getStrengthenLv() : 0);
}

Size UniversalBackpackButton::getButCCsize() const {
    return m_pIcon ? m_pIcon->getContentSize() : Size();
}

void UniversalBackpackButton::updateCell() {
    if (UniversalBackpack* picker = model()->getBackPackPoint()) picker->UpdateCell();
}

void UniversalBackpackButton::setisScroll(bool on) {
    if (UniversalBackpack* picker = model()->getBackPackPoint()) picker->setisScroll(on);
}

void UniversalBackpackButton::setUpdateDate1(int id) {
    model()->setUpdateDate1(id);
}

void UniversalBackpackButton::setUpdateDate2(int id) {
    model()->setUpdateDate2(id);
}

void UniversalBackpackButton::setUpdateEquipInfoChuan() {
    // The worn piece goes back before the part is cleared, because putBackWorn needs that part to
    // find the cell. The panel is refreshed last so that it shows the result.
    putBackWorn(choice()->getGeneralIDChuan(), choice()->getEquipPartChuan(), choice()->getChuanEquipID());
    choice()->setEquipPartChuan(0);
    refreshPanel();
}

void UniversalBackpackButton::setUpdateEquipInfoCheng() {
    putBackWorn(choice()->getGeneralIDCheng(), choice()->getEquipPartCheng(), choice()->getChengEquipID());
    choice()->setEquipPartCheng(0);
    refreshPanel();
}

bool UniversalBackpackButton::onIcon(Touch* touch) const {
    return m_pIcon && touch && m_pIcon->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

Point UniversalBackpackButton::inDragLayer(Touch* touch) const {
    Node* layer = model()->getShowApanl();
    return layer && touch ? layer->convertTouchToNodeSpace(touch) : Point();
}

void UniversalBackpackButton::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

// Claims the touch when the button is shown, the finger is on the icon and within the show node,
// and no other drag holds the touch state. A refused touch leaves the list free to scroll.
bool UniversalBackpackButton::ccTouchBegan(Touch* touch, Event* event) {
    if (!BaseButton::shownForTouch(this)) return false;
    const bool on = onIcon(touch);
    m_touchPoint = inDragLayer(touch);
    if (!on) {
        m_bPressed = false;
        return false;
    }
    m_bPressed = true;
    if (!inside(model()->getShowNode(), m_touchPoint) || model()->getTouchState()) return false;
    return BeganInheritance(touch, event);
}

// Starts the drag: the exchange button and list scrolling are turned off so neither reacts
// meanwhile. The icon and level are blanked to make the piece look lifted, and m_iconPath is what
// later restores the picture.
bool UniversalBackpackButton::BeganInheritance(Touch*, Event*) {
    if (XCustomButton* exchange = model()->getExchangeBut()) exchange->setEnabled(false);
    model()->setTouchState(true);
    setisScroll(false);
    if (m_pIcon) m_pIcon->init();
    if (m_pLevel) m_pLevel->setString("");
    m_pDrag = Sprite::create(m_iconPath);
    Node* layer = model()->getShowApanl();
    if (m_pDrag && layer) {
        const int platform = Application::getTargetPlatform();
        if (platform == SystemStyle::kIPad)
            m_pDrag->setScale(0.5f);
        else if (platform == 3 || platform == 4)
            m_pDrag->setScale(0.66f);
        layer->addChild(m_pDrag);
        // m_touchPoint was converted into this layer's space, so it fits the picture as the
        // layer's child.
        m_pDrag->setPosition(m_touchPoint);
    }
    return true;
}

void UniversalBackpackButton::ccTouchMoved(Touch* touch, Event* event) {
    MovedInheritance(touch, event);
}

void UniversalBackpackButton::MovedInheritance(Touch* touch, Event*) {
    if (!m_bPressed) return;
    m_touchPoint = inDragLayer(touch);
    if (m_pDrag) m_pDrag->setPosition(m_touchPoint);
}

void UniversalBackpackButton::ccTouchEnded(Touch* touch, Event* event) {
    // The click or drop may reload the list and release this button, so a reference is held until
    // the method returns.
    RefPtr<UniversalBackpackButton> hold(this);
    // Letting go over the icon counts as a tap, not a drop. The click is skipped when its node is
    // gone.
    if (m_bPressed && onIcon(touch)) {
        if (Node* node = m_clickNode.get()) m_click.invoke(node);
        if (m_pDrag) m_pDrag->removeFromParentAndCleanup(true);
        return;
    }
    EndedInheritance(touch, event, m_pIcon);
}

void UniversalBackpackButton::ccTouchCancelled(Touch*, Event*) {
    RefPtr<UniversalBackpackButton> hold(this);
    // A cancelled drag leaves nothing behind: the piece shows again and the next drag may start.
    if (XCustomButton* exchange = model()->getExchangeBut()) exchange->setEnabled(true);
    if (m_pIcon && !m_iconPath.empty()) m_pIcon->initWithFile(m_iconPath);
    if (EquipModel* piece = item()) setLevelText(m_pLevel, piece->getStrengthenLv());
    endDrag();
}

// Common end of a dropped or cancelled drag. Scrolling and the shared touch state must both be
// given back here, or the list would stay fixed and no further drag could start.
void UniversalBackpackButton::endDrag() {
    if (m_pDrag) m_pDrag->removeFromParentAndCleanup(true);
    m_pDrag = nullptr;
    m_bPressed = false;
    setisScroll(true);
    model()->setTouchState(false);
}

void UniversalBackpackButton::dropPassOn(EquipModel* piece) {
    UniversalBackpackModel* m = model();
    // A piece at level 0 has nothing to pass on. Reloading the picker draws its row again, since
    // the icon was blanked when the drag began.
    if (piece->getStrengthenLv() < 1) {
        panelToast("notChuanCheng");
        updateCell();
        return;
    }
    choice()->setSource(m_equipId);
    choice()->setChuan(true);
    m->setEquipTypeByChuan(piece->getEquipType());
    m->setcost(piece);
    auto* receiving = dynamic_cast<EquipModel*>(choice()->getObj());
    // The receiving side may not be chosen yet; then its level is not set and showResult below is
    // given null.
    if (choice()->getCheng() && receiving) m->setStrengtheningLV(receiving);
    if (Sprite* picture = m->getSourceSpr(); picture && !m_iconPath.empty())
        picture->initWithFile(m_iconPath);
    setLevelText(m->getSourceEquipQiangHuaLvTTF(), piece->getStrengthenLv());
    setUpdateEquipInfoChuan();
    setUpdateDate1(m_equipId);
    // The reload comes after the id has been handed to the model, so the rows are drawn from the
    // updated choice.
    updateCell();
    m->showResult(receiving);
}

void UniversalBackpackButton::dropReceiving(EquipModel* piece) {
    UniversalBackpackModel* m = model();
    // The receiving piece must be strictly below the current strengthening level: with 20, a piece
    // at 19 is taken and one at 20 is refused with a toast.
    if (m->getCurrentStrengtheningLV() <= piece->getStrengthenLv()) {
        panelToast("ChuanChengMax");
        if (m_pIcon)
            m_pIcon->initWithFile(
                Singleton<PathManager>::instance()->getEqueipFilePath(piece->getEquipType()));
        updateCell();
        return;
    }
    m->setIsBackPack(false);
    UniversalBackpackModel::showName(m->getEquipName(), piece->getEquipType());
    m->setStrengtheningLV(piece);
    m->setEquipTypeByCheng(piece->getEquipType());
    choice()->setCheng(true);
    choice()->setObj(piece);
    choice()->setTar(m_equipId);
    choice()->setEquipPartCheng(0);
    if (Sprite* picture = m->getTarSpr(); picture && !m_iconPath.empty()) picture->initWithFile(m_iconPath);
    if (LabelTTF* tip = m->getTip()) tip->setString("");
    setLevelText(m->getTarEquipQiangHuaLvTTF(), piece->getStrengthenLv());
    setUpdateEquipInfoCheng();
    setUpdateDate2(m_equipId);
    updateCell();
    m->showResult(piece);
}

// Decides the drop from m_touchPoint, not from the touch passed in. The source area is tested
// first and wins if the two overlap. endDrag runs after the drop methods, whichever way they
// return.
void UniversalBackpackButton::EndedInheritance(Touch*, Event*, Sprite*) {
    RefPtr<UniversalBackpackButton> hold(this);
    UniversalBackpackModel* m = model();
    if (XCustomButton* exchange = m->getExchangeBut()) exchange->setEnabled(true);
    EquipModel* piece = item();
    const bool onSource = inside(m->getSourceSize(), m_touchPoint);
    const bool onTarget = !onSource && inside(m->getTarSize(), m_touchPoint);
    if (m_pDrag && (onSource || onTarget)) m_pDrag->removeFromParentAndCleanup(true);
    if (piece && onSource) {
        dropPassOn(piece);
    } else if (piece && onTarget) {
        dropReceiving(piece);
    } else {
        // Dropped elsewhere, or the piece is no longer in the list: the icon is restored from its
        // path, and the level too if the piece still exists.
        if (piece) setLevelText(m_pLevel, piece->getStrengthenLv());
        if (m_pIcon && !m_iconPath.empty()) m_pIcon->initWithFile(m_iconPath);
    }
    endDrag();
}
