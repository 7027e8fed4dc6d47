/*
 * Builds one row of the legion list from its layout and fills it from a tagLEGIONINFO entry that
 * the caller owns. setData stores the entry's address, turns the selected look off and then has
 * setIcon and setLevel read the entry back through m_pRow. A widget is tested for null before it
 * is called, so one the layout did not supply is skipped.
 */
#include "legion/LegionItem.h"

#include "core/model/LegionModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"

#include <string>

namespace {
bool addSheet(const char* name) {
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(name);
    return path && engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
}
} // namespace

LegionItem* LegionItem::create() {
    return engine::create<LegionItem>(&LegionItem::init);
}

bool LegionItem::init() {
    if (!engine::Layer::init()) return false;
    buildLayout(
        this, {"LegionItem",
               "LegionItem.ccbi",
               {node(m_pNormal, "1"), node(m_pSelected, "2"), node(m_pBadge, "3"),
                label(m_pLevel, "4", nullptr, {15, 32}), label(m_pName, "5", nullptr, {15, 26}),
                label(m_pMembers, "6", nullptr, {15, 26}), node(m_pApplied, "7"), node(m_pBadgeBox, "10")}});
    return true;
}

void LegionItem::setData(const tagLEGIONINFO* row) {
    // Only the address is kept, so the entry must stay in place until the next setData.
    m_pRow = row;
    // A reused row may still look chosen; the caller selects it again afterwards when its index is
    // the chosen one.
    setSelect(false);
    if (!row) return;
    setIcon();
    setLevel();
    if (m_pName) m_pName->setString(row->name.c_str());
    if (m_pMembers)
        m_pMembers->setString(
            (std::to_string(row->curMember) + "/" + std::to_string(row->maxMember)).c_str());
    if (m_pApplied) m_pApplied->setVisible(row->applied);
}

void LegionItem::setSelect(bool selected) {
    if (m_pSelected) m_pSelected->setVisible(selected);
    if (m_pNormal) m_pNormal->setVisible(!selected);
}

void LegionItem::setIcon() {
    if (!m_pRow || !m_pBadge || !addSheet("legionInfo.plist")) return;
    // logoId 7 asks for "badge7.png"; when no such frame exists, the badge keeps its present
    // picture.
    const std::string frame = "badge" + std::to_string(m_pRow->logoId) + ".png";
    engine::SpriteFrame* f = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
    if (!f) return;
    m_pBadge->setDisplayFrame(f);
    fitWidth(m_pBadge, m_pBadgeBox);
}

void LegionItem::setLevel() {
    if (m_pLevel && m_pRow) m_pLevel->setString(std::to_string(m_pRow->level).c_str());
}

void LegionItem::setApply() {
    if (m_pApplied) m_pApplied->setVisible(true);
}
