/*
 * Binds the nodes of one equipment slot's layout and then changes their pictures, text and scale
 * on request. build must succeed first, since it fills the node pointers and records the frame
 * size that showFrame reuses. Background and icon share one scaling rule, scaleToBox, while the
 * light is created on demand and hung on the root. The show and clear methods skip a part whose
 * pointer is null, so a layout lacking one still works.
 */
#include "inventory/views/EquipCellLook.h"

#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "engine/Application.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/ParticleController.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

bool EquipCellLook::build(Node* owner, int part, int colourId) {
    loadSheet(); // the layout's frame comes from the sheet
    m_pRoot = buildLayout(owner, {"EquipCell",
                                  "equipCell.ccbi",
                                  {node(m_pBackground, "0"), node(m_pIcon, "1"), node(m_pLevel, "2"),
                                   node(m_pFrame, "3"), node(m_pBox, "4")}});
    if (!m_pRoot) return false;
    // Taken before a picture is swapped in, because showFrame passes this size to reframe to hold
    // the frame at its laid-out size.
    if (m_pFrame) m_frameSize = m_pFrame->getPreferredSize();
    if (m_pBackground) {
        const std::string file =
            ResourcePath::getResourcePath(("logo/equip/equipBg" + std::to_string(part) + ".jpg").c_str());
        if (m_pBackground->initWithFile(file)) scaleToBox(m_pBackground);
    }
    if (m_pLevel) {
        SystemStyle* style = ::style();
        style->setDefaultFont(m_pLevel, std::floor(style->getCellDefaultFontSize()), colourId,
                              SystemStyle::kDefFontName);
        m_pLevel->setString("");
    }
    return true;
}

void EquipCellLook::scaleToBox(Sprite* sprite) const {
    if (!sprite || !m_pBox) return;
    const float width = sprite->getTextureRect().size.width;
    // An emptied sprite has a zero-width rect, which would otherwise be the divisor below.
    if (width <= 0) return;
    // Only widths are compared, and the height follows in proportion: a box 80 wide and a texture
    // 160 wide give 0.5.
    const float scale = m_pBox->getContentSize().width / width;
    if (sprite->getScale() != scale) sprite->setScale(scale);
}

void EquipCellLook::showIcon(int equipType) {
    if (!m_pIcon) return;
    if (m_pIcon->initWithFile(Singleton<PathManager>::instance()->getEqueipFilePath(equipType)))
        scaleToBox(m_pIcon);
}

void EquipCellLook::clearIcon() {
    // The node stays in the layout with an empty rect, so the next showIcon can fill it again.
    if (m_pIcon) m_pIcon->initWithTexture(nullptr, Rect());
}

void EquipCellLook::showLevel(int level, int quality) {
    if (m_pLevel) texts()->ShowStrengSection(m_pLevel, shownLevel(level), quality);
}

void EquipCellLook::clearLevel() {
    if (m_pLevel) m_pLevel->setString("");
}

bool EquipCellLook::loadSheet() {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
}

bool EquipCellLook::showFrame(const std::string& frameName, bool* found) {
    // Cleared first, so a caller reads false on the early return below as well.
    if (found) *found = false;
    if (!loadSheet()) return false;
    if (reframe(m_pFrame, frameName, m_frameSize) && found) *found = true;
    return true;
}

void EquipCellLook::setLight(bool on, int tag) {
    if (!on) {
        if (m_pLight && m_pLight->getParent()) {
            m_pLight->removeFromParentAndCleanup(true);
            m_pLight = nullptr;
        }
        return;
    }
    // The old light goes before the checks below, so a call that finds no root or gets no effect
    // leaves the cell unlit.
    if (m_pLight) {
        m_pLight->removeFromParentAndCleanup(true);
        m_pLight = nullptr;
    }
    if (!m_pRoot) return;
    Sprite* light = Singleton<ParticleController>::instance()->createCellSelectedEffect();
    if (!light) return;
    if (m_pFrame) {
        const Size size = m_pFrame->getContentSize();
        // Half the size is added to reach the middle, treating the position as the lower-left
        // corner: a frame 80 by 80 at (10, 10) puts the light at (50, 50).
        light->setPosition(m_pFrame->getPosition() + Point(size.width / 2, size.height / 2));
    }
    // The platform factors multiply this base: 0.85 becomes 0.935 on kIPhone and 1.02 on kAndroid.
    float scale = 0.85f;
    const int platform = Application::getTargetPlatform();
    if (platform == SystemStyle::kIPhone) scale *= 1.1f;
    if (platform == SystemStyle::kAndroid) scale *= 1.2f;
    light->setScale(scale);
    m_pRoot->addChild(light, 100);
    if (tag >= 0) light->setTag(tag);
    m_pLight = light;
}

int EquipCellLook::shownLevel(int level) {
    // -1 means no usable row was found, and then a level of 0 or more passes unchanged. With a
    // highest key of 40, 45 shows as 40, 12 as 12 and -3 as 0.
    int highest = -1;
    if (Dictionary* table = goods()->getEquipStrengthen())
        for (DictElement* e : *table)
            if (TableRow::asDictionary(e->getObject()))
                highest = std::max(highest, TableRow::toInt(e->getStrKey()));
    if (level < 0) return 0;
    return highest >= 0 ? std::min(level, highest) : level;
}
