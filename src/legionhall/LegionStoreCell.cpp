/*
 * Builds one grid row from its layout, then refills it with goods. initView must run first: it
 * creates the row dictionary and binds the parts of both slots. setInfo picks two goods out of the
 * store's position-keyed dictionary, keeps them under keys 1 and 2 and draws each through
 * showSlot. A touch goes the other way, from slot to kept row to the target's selector. The legion
 * level is read at each fill, so a changed level shows only after another setInfo.
 */
#include "legionhall/LegionStoreCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/LegionStoreConfig.h"
#include "core/Global.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

#include <string>

using namespace engine;

namespace {
void loadSheet() {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("legionInfo.plist"));
    // The award frames.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
}
// Stretches the picture to the given size, each axis on its own: a frame 80 wide shown at width
// 100 gets scale 1.25. An axis whose wanted or own size is 0 keeps its scale, which also avoids a
// division by zero.
void showFrame(Sprite* sprite, const std::string& name, const Size& size) {
    if (!sprite) return;
    ::showFrame(sprite, name);
    if (size.width > 0 && sprite->getContentSize().width > 0)
        sprite->setScaleX(size.width / sprite->getContentSize().width);
    if (size.height > 0 && sprite->getContentSize().height > 0)
        sprite->setScaleY(size.height / sprite->getContentSize().height);
}
} // namespace

LegionStoreCell* LegionStoreCell::create(int index, Object* target, SEL_CallFuncO selector, Node* listArea,
                                         int kind) {
    return engine::create<LegionStoreCell>(
        [&](LegionStoreCell* c) { return c->initView(index, target, selector, listArea, kind); });
}

bool LegionStoreCell::initView(int, Object* target, SEL_CallFuncO selector, Node*, int kind) {
    if (!BaseButton::init()) return false;
    // Held weakly, so the cell doesn't keep the store alive; ccTouchBegan tests the pointer before
    // calling.
    m_pTarget = target;
    m_selector = selector;
    m_pRows = Dictionary::create();
    setTouchMode(kTouchesOneByOne);
    setTouchPriorityFrom(
        [] { return static_cast<int>(global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel)); });
    // A touch claimed by a slot still goes on to later handlers, so a drag that starts on an item
    // can scroll as well.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    std::vector<PanelRow> rows;
    // Slot 0 binds the layout nodes under "1" and slot 1 those under "2": the second slot's name
    // is "2/5".
    for (int i = 0; i < 2; ++i) {
        Slot& s = m_slots[i];
        const std::string at = std::to_string(i + 1);
        rows.push_back(node(s.layer, at));
        rows.push_back(node(s.selection, at + "/0"));
        rows.push_back(node(s.frame, at + "/1"));
        rows.push_back(node(s.iconBox, at + "/3"));
        rows.push_back(node(s.icon, at + "/4"));
        rows.push_back(label(s.name, at + "/5", nullptr, {15, 28}));
        rows.push_back(label(s.price, at + "/6", nullptr, {15, 41}));
        rows.push_back(node(s.priceMark, at + "/7"));
        rows.push_back(node(s.overlayMark, at + "/8"));
        rows.push_back(label(s.overlayText, at + "/9", nullptr, {15, 41}));
    }
    loadSheet();
    Node* root = buildLayout(this, {"LegionStoreCell", "LegionStoreCell.ccbi", rows});
    if (!root) return false;
    setContentSize(root->getContentSize());
    for (Slot& s : m_slots) {
        // Taken before showSlot swaps any picture, because later quality frames are scaled to this
        // size. Both slots share it.
        if (s.frame) m_frameSize = s.frame->getContentSize();
        if (s.overlayText) s.overlayText->setVisible(kind != 1);
        if (s.overlayMark) s.overlayMark->setVisible(kind != 1);
    }
    return true;
}

LegionStoreConfig* LegionStoreCell::rowOf(int i) const {
    return dynamic_cast<LegionStoreConfig*>(m_pRows->objectForKey(i + 1));
}

void LegionStoreCell::setInfo(int index, Dictionary* rows, Object* target, SEL_CallFuncO selector, Node*,
                              int kind) {
    loadSheet();
    m_pTarget = target;
    m_selector = selector;
    // Emptied first, or a slot without goods this time would answer touches with the row of the
    // fill before.
    m_pRows->removeAllObjects();
    for (int i = 0; i < 2; ++i) {
        // Positions count from 1, two to a grid row: index 0 reads 1 and 2, index 3 reads 7 and 8.
        auto* row = rows ? dynamic_cast<LegionStoreConfig*>(rows->objectForKey(2 * index + 1 + i)) : nullptr;
        if (row) m_pRows->setObject(row, i + 1);
        showSlot(m_slots[i], row, kind);
    }
}

void LegionStoreCell::showSlot(Slot& s, LegionStoreConfig* row, int kind) {
    Node* parts[] = {s.name, s.icon, s.price, s.priceMark, s.overlayText, s.overlayMark};
    // An absent row and a filler look alike: the parts are hidden and the plain frame stays. A
    // filler also drops its link to a selection node.
    if (!row || row->getPosition() < 1) {
        if (row) row->setCurObject(nullptr);
        for (Node* part : parts)
            if (part) part->setVisible(false);
        showFrame(s.frame, "equip_Unselected.png", m_frameSize);
        return;
    }
    row->setCurObject(s.selection);
    for (Node* part : parts)
        if (part) part->setVisible(true);
    SystemStyle* style = ::style();
    const int level = global()->getNewLegionLevel();
    bool overlay = false;
    if (kind == 1) {
        // Sold out from 0 purchases left downwards.
        overlay = row->getLimitNum() < 1;
        if (overlay && s.overlayText) s.overlayText->setString(panelText("haveSaleOut").c_str());
    } else {
        // A level equal to the need is enough: need 5 locks at level 4 and opens at 5. The price
        // gets its open setting back too, since the cell may have shown a locked item before.
        overlay = level < row->getNeedClubLevel();
        if (s.price)
            style->setDefaultFont(s.price, style->getFontSize15(), overlay ? 1006 : 41, "FZZhunYuan-M02S");
    }
    // Has to follow the loop that shows all parts, which turned the overlay on for open goods too.
    if (s.overlayText) s.overlayText->setVisible(overlay);
    if (s.overlayMark) s.overlayMark->setVisible(overlay);
    int sub = row->getGoodsId();
    // For goods type 1 the id names an equip model, while the award is looked up by that model's
    // equip type. If no model is found, the id itself is used.
    if (row->getGoodsType() == 1)
        if (EquipModel* equip = Singleton<EquipListModel>::instance()->getEquipModelById(sub))
            sub = equip->getEquipType();
    AwardConfig* award = goods()->getAwardConfigByClassAndType(row->getGoodsType(), sub);
    if (award) {
        if (s.icon) {
            // For type 11 the icon path is used as a sprite frame name; for other types it is an
            // image file. fitWidth comes after either, as the new picture brings its own size.
            if (row->getGoodsType() == 11) {
                showFrame(s.icon, award->getAwardIconPath());
            } else {
                s.icon->initWithFile(award->getAwardIconPath());
            }
            fitWidth(s.icon, s.iconBox);
        }
        showFrame(s.frame, award->getAwardBgFrameName(), m_frameSize);
        row->setAwardName(award->getAwardName());
        if (s.name) {
            std::string name = award->getAwardName();
            if (row->getGoodsNum() >= 2) name += " x" + std::to_string(row->getGoodsNum());
            s.name->setString(name.c_str());
            style->setColor(s.name, award->getAwardQualityColor());
        }
    }
    if (s.price) s.price->setString(std::to_string(row->getPrice()).c_str());
    if (kind != 1 && s.overlayText)
        s.overlayText->setString(("lv" + std::to_string(row->getNeedClubLevel())).c_str());
}

void LegionStoreCell::SelectCell(int slot) {
    // Clearing first keeps at most one slot marked; a slot number outside 0 and 1 leaves none
    // marked.
    unSelectAllcell();
    if (slot >= 0 && slot < 2 && m_slots[slot].selection) m_slots[slot].selection->setVisible(true);
}

void LegionStoreCell::unSelectAllcell() {
    for (Slot& s : m_slots)
        if (s.selection) s.selection->setVisible(false);
}

void LegionStoreCell::registerWithTouchDispatcher() {
    BaseButton::registerWithTouchDispatcher();
}

bool LegionStoreCell::ccTouchBegan(Touch* touch, Event*) {
    if (!touch || !takesTouches()) return false;
    for (int i = 0; i < 2; ++i) {
        Node* selection = m_slots[i].selection;
        if (!selection || !selection->getParent()) continue;
        // The bounding box is in the parent's coordinates, so the touch is converted to the
        // parent's space. The selection node serves as the hit area even while it is hidden.
        if (!selection->boundingBox().containsPoint(selection->getParent()->convertTouchToNodeSpace(touch)))
            continue;
        LegionStoreConfig* row = rowOf(i);
        Object* target = m_pTarget.get();
        // A filler or empty slot reports null, and the touch is claimed even when the target is
        // gone.
        if (target && m_selector) (target->*m_selector)(row && row->getPosition() >= 1 ? row : nullptr);
        return true;
    }
    return false;
}
