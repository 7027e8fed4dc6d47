/*
 * Builds one row from a layout and a dictionary, then lets the owner refill it with other
 * dictionaries. The first row passes through init, which sets icon, bar and title; later rows pass
 * through updataCell, which touches the icon and the bar only. Both paths share makeBar, and
 * m_pBar being null is what tells updataCell to build a bar instead of updating one.
 */
#include "buildings/UpgradeCell.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "widgets/XCustomProgressBar.h"

using namespace engine;

namespace {
constexpr const char* kLayout = "UpgradeCell.ccbi";

// Goes through an integer, so a text such as "12.7" reaches the bar as 12.
float valueOf(Dictionary* row, const char* key) {
    return static_cast<float>(row->valueForKey(key)->intValue());
}
} // namespace

UpgradeCell* UpgradeCell::create(Dictionary* row) {
    return engine::create<UpgradeCell>([](UpgradeCell* cell, Dictionary* r) { return cell->init(r); }, row);
}

bool UpgradeCell::init(Dictionary* row) {
    if (!Layer::init()) return false;
    m_pPanel = buildLayout(
        this, {.panel = "UpgradeCell",
               .file = kLayout,
               .rows = {node(m_pIcon, "0"), node(m_pPlace, "1"), label(m_pTitle, "2", nullptr, {16, 26})},
               .attach = PanelLayout::Attach::None});
    if (!m_pPanel) return false;
    // Taken before the first showFrame and put back after each one, so the icon keeps the layout's
    // scale whatever the frame.
    if (m_pIcon) m_iconScale = m_pIcon->getScale();
    if (row) {
        if (m_pIcon) {
            showFrame(m_pIcon, row->valueForKey("frameName")->getString());
            m_pIcon->setScale(m_iconScale);
        }
        makeBar(row, 2);
        if (m_pTitle) m_pTitle->setString(panelText(row->valueForKey("title")->getString()).c_str());
    }
    setContentSize(m_pPanel->getContentSize());
    addChild(m_pPanel);
    return true;
}

void UpgradeCell::makeBar(Dictionary* row, int style) {
    // Without the place node the bar gets width 0 and keeps its default position.
    const float width = m_pPlace ? m_pPlace->getContentSize().width : 0;
    const std::string key = row->valueForKey("lable")->getString();
    m_pBar = XCustomProgressBar::create(valueOf(row, "curValue"), valueOf(row, "nextValue"),
                                        valueOf(row, "maxValue"), width, style, key.c_str());
    // m_pBar stays null here, so the next updataCell with a row tries again.
    if (!m_pBar) return;
    if (m_pPlace) m_pBar->setPosition(m_pPlace->getPosition());
    m_pPanel->addChild(m_pBar);
}

void UpgradeCell::updataCell(Dictionary* row) {
    if (!row) {
        if (m_pIcon) m_pIcon->setVisible(false);
        if (m_pBar) m_pBar->setVisible(false);
        return;
    }
    if (m_pIcon) {
        m_pIcon->setVisible(true);
        showFrame(m_pIcon, row->valueForKey("frameName")->getString());
        m_pIcon->setScale(m_iconScale);
    }
    if (m_pBar) {
        m_pBar->setVisible(true);
        // Only the three numbers change; style, width and text key stay as makeBar set them.
        m_pBar->updataValue(valueOf(row, "curValue"), valueOf(row, "nextValue"), valueOf(row, "maxValue"));
        return;
    }
    makeBar(row, 1);
}
