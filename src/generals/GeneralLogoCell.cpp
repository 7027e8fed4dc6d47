/*
 * Builds one general's portrait cell from its layout and refills the same nodes whenever another
 * general has to be shown in it. The static methods run a strip's row of such cells:
 * showInStripCell fills a row as the table shows it, selectInStrip moves the selection after a
 * tap. Both work on two things the caller owns, the list of portraits made so far and the
 * remembered portrait, and these carry the selection from one call to the next.
 */
#include "generals/GeneralLogoCell.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <string>

using namespace engine;

GeneralLogoCell* GeneralLogoCell::create(int type, unsigned short level) {
    return engine::create<GeneralLogoCell>(&GeneralLogoCell::initCell, type, level);
}

// The nodes must be bound before changeGeneralInfo fills them. The cell ends unselected, which
// showInStripCell relies on for a newly made portrait.
bool GeneralLogoCell::initCell(int type, unsigned short level) {
    if (!Layer::init()) return false;
    m_pRoot = buildLayout(this, {"GeneralLogoCell",
                                 "GeneralLogoCell.ccbi",
                                 // The name keeps its own size; the level takes the cell's default (14).
                                 {node(this, &GeneralLogoCell::setgeneralLogo, "0"),
                                  label(this, &GeneralLogoCell::setgeneralName, "1", nullptr, {0, 28}),
                                  label(this, &GeneralLogoCell::setlvLabel, "2", nullptr, {14, 38}),
                                  node(this, &GeneralLogoCell::setselectBg, "3"), node(m_pPortraitBox, "4"),
                                  node(m_pMark, "5")}});
    // Read before the first quality frame goes on, because each later frame change is given this
    // size.
    if (m_pBackground) m_backgroundSize = m_pBackground->getPreferredSize();
    if (m_pMark) m_pMark->setZOrder(100);
    changeGeneralInfo(type, level);
    setSelected(false, 0.91f);
    return true;
}

// Serves both the first fill and the reuse of a cell. The frame is left in its unselected form
// while a selection effect stays untouched, so a caller follows up with setSelected. A type
// without a config row takes the colour of quality 0.
void GeneralLogoCell::changeGeneralInfo(int type, unsigned short level) {
    m_generalType = type;
    if (m_pPortrait) {
        const std::string file = Singleton<PathManager>::instance()->getGeneralLogoFile(type, false);
        // The picture is scaled by width alone: one 200 wide in a box 100 wide gets 0.5, and its
        // height follows. The width test keeps the division from a zero divisor.
        if (!file.empty() && m_pPortrait->initWithFile(file) && m_pPortraitBox &&
            m_pPortrait->getContentSize().width > 0)
            m_pPortrait->setScale(m_pPortraitBox->getContentSize().width /
                                  m_pPortrait->getContentSize().width);
    }
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
    if (m_pName) {
        m_pName->setString((texts()->getGeneralNameByType(type)).c_str());
        SystemStyle* style = ::style();
        style->setColor(m_pName, style->getQualityDefColor(row ? row->getQuality() : 0));
    }
    if (m_pLevel) m_pLevel->setString((std::to_string(level)).c_str());
    updataBackGroundFrame(false);
    updateAssistIcon(type);
}

void GeneralLogoCell::updataBackGroundFrame(bool selected) {
    if (!m_pBackground) return;
    // When the icon frames cannot be loaded, the frame already on the cell stays.
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    TrGeneral::showQualityFrame(m_pBackground, m_generalType, selected, m_backgroundSize);
}

// The frame and the effect are changed together. The caller's scale counts on the iPad alone;
// phones use 1.24 and other platforms 1.
void GeneralLogoCell::setSelected(bool on, float scale) {
    updataBackGroundFrame(on);
    const int platform = Application::getTargetPlatform();
    const float glow = platform == SystemStyle::kIPhone || platform == SystemStyle::kAndroid ? 1.24f
                       : platform == SystemStyle::kIPad                                      ? scale
                                                                                             : 1.0f;
    // The returned node replaces the held one, and isSelected reads it: null means unselected.
    m_pEffect = TrGeneral::reselect(m_pEffect, on, m_pRoot, m_pBackground, glow, 99);
}

// The mark is shown for a general the player holds whose state has a frame name found in the
// cache. In the other cases it is hidden, so a reused cell does not keep the mark of its former
// general.
void GeneralLogoCell::updateAssistIcon(int type) {
    if (!m_pMark) return;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    GeneralModel* held = Singleton<GeneralListModel>::instance()->getGeneralInfoByGeneralType(type);
    const char* name = held ? TrGeneral::markFrameOf(held->getGeneralState()) : "";
    SpriteFrame* frame =
        *name ? SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name) : nullptr;
    if (frame) m_pMark->setDisplayFrame(frame);
    m_pMark->setVisible(frame != nullptr);
}
void GeneralLogoCell::showInStripCell(engine::TableViewCell* cell, int tag, int type, unsigned short level,
                                      bool chosen, bool, engine::Array* cells, GeneralLogoCell*& remembered,
                                      float scale) {
    bool made = false;
    GeneralLogoCell* logo = cellRowMade<GeneralLogoCell>(cell, tag, made, type, level);
    if (!logo) return;
    if (made) {
        if (cells) cells->addObject(logo);
        // A new portrait is already unselected, so just the chosen one needs a call. It replaces
        // whatever was remembered, while a reused cell below fills an empty place alone.
        if (chosen) {
            remembered = logo;
            logo->setSelected(true, scale);
        }
        return;
    }
    logo->changeGeneralInfo(type, level);
    if (chosen && !remembered) remembered = logo;
    logo->setSelected(chosen, scale);
    cell->resumeSchedulerAndActions();
}

void GeneralLogoCell::selectInStrip(engine::TableViewCell* cell, int tag, int type, unsigned short level,
                                    engine::Array* cells, GeneralLogoCell*& remembered, float scale,
                                    bool remembering) {
    if (!cell) {
        if (remembered) remembered->setSelected(remembering, scale);
        return;
    }
    // Unselecting comes first: the tapped portrait is normally in the list too and would lose its
    // selection if the order were turned round.
    unselectAll(cells, scale);
    if (GeneralLogoCell* logo = cellRowTagged<GeneralLogoCell>(cell, tag, type, level)) {
        logo->setSelected(true, scale);
        remembered = logo;
    }
}

void GeneralLogoCell::unselectAll(engine::Array* cells, float scale) {
    if (!cells) return;
    for (engine::Object* o : *cells)
        if (auto* logo = dynamic_cast<GeneralLogoCell*>(o)) logo->setSelected(false, scale);
}
