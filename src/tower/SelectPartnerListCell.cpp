/*
 * Shows one partner in a selection list and carries its tick mark. The owner fills the cell
 * through the setters and reports a tap through clickCheckBox, which flips the mark and sends the
 * cell's index and new state to the handler given to setClickCB. The check box holds the selected
 * and enabled states; the join sprite only mirrors the selection. The setters tolerate nodes that
 * are not there, so they can be called in any order after create.
 */
#include "tower/SelectPartnerListCell.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "widgets/xCheckBox.h"

#include <cstdio>

SelectPartnerListCell* SelectPartnerListCell::create() {
    return engine::create<SelectPartnerListCell>(&SelectPartnerListCell::init);
}

bool SelectPartnerListCell::init() {
    if (!Layer::init()) return false;
    if (!buildLayout(
            this, {"SelectPartnerListCell",
                   "SelectPartnerListCell.ccbi",
                   {named(node(spriteLogo, "spriteLogo")), named(node(nodeLogo, "nodeLogo")),
                    named(label(labelLevel, "labelLevel", nullptr, {16, 38})),
                    named(node(spriteJoin, "spriteJoin")),
                    named(label(labelPlayerName, "labelPlayerName", nullptr, {16, 26})),
                    named(node(spriteFavorable, "spriteFavorable")),
                    named(label(labelWine, "labelWine", nullptr, {LabelLook::kLabelDefaultSize, 28})),
                    named(label(labelFighting, "labelFighting", nullptr, {LabelLook::kLabelDefaultSize, 28})),
                    named(node(nodeSelectBox, "nodeSelectBox"))},
                   PanelLayout::Load::Owned}))
        return false;
    m_pCheckBox = xCheckBox::create();
    if (m_pCheckBox) {
        m_pCheckBox->setSelected(false);
        m_pCheckBox->setEnable(true);
        // The box does not take touches itself at first; the selection is flipped through
        // clickCheckBox, which also moves the join sprite and informs the handler.
        m_pCheckBox->setIsTouchabled(false);
        if (nodeSelectBox) nodeSelectBox->addChild(m_pCheckBox);
    }
    if (spriteJoin) spriteJoin->setVisible(false);
    // The width every logo is fitted to, measured once from the layout.
    if (nodeLogo) m_logoWidth = nodeLogo->getContentSize().width;
    return true;
}

void SelectPartnerListCell::setLogo(int n) {
    // A number outside 1 to 5, such as 0 or 6, falls back to the first icon.
    if (n < 1 || n > 5) n = 1;
    setLogo(Singleton<PathManager>::instance()->getPlayerIconFile(n));
}

void SelectPartnerListCell::setLogo(const std::string& path) {
    m_logoPath = path;
    if (!spriteLogo) return;
    spriteLogo->setVisible(true);
    showPicture(spriteLogo, path);
    // Measured after the picture is shown, as pictures differ in size: one 120 wide in a 60 wide
    // holder is scaled by 0.5. A zero width on either side leaves the scale alone, which also
    // avoids dividing by zero.
    const float own = spriteLogo->getContentSize().width;
    if (own > 0 && m_logoWidth > 0) spriteLogo->setScale(m_logoWidth / own);
}

void SelectPartnerListCell::setLevel(int level) {
    setLevel(std::to_string(level));
}

void SelectPartnerListCell::setLevel(const std::string& level) {
    if (labelLevel) labelLevel->setString(level.c_str());
}

void SelectPartnerListCell::setPlayerInfo(const std::string& name, int favourability, int wine, int fighting,
                                          bool isPlayer) {
    if (labelPlayerName) labelPlayerName->setString(name.c_str());
    // The temporary string lives until the end of this statement, so its pointer is valid during
    // the call.
    if (labelWine) labelWine->setString(isPlayer ? "---" : std::to_string(wine).c_str());
    if (labelFighting) labelFighting->setString(std::to_string(fighting).c_str());
    // Grades run from 0 to 10. Any other value keeps the present grade picture, while the texts
    // above have already been updated.
    if (!spriteFavorable || favourability < 0 || favourability > 10) return;
    char frameName[32];
    std::snprintf(frameName, sizeof frameName, "favorability_%d.png", favourability);
    // The grades' frames are in the friends' sheet, which nothing may have loaded yet.
    if (engine::SpriteFrame* frame =
            frameWithSheet(frameName, Singleton<PathManager>::instance()->getPListFilePath("icon.plist"))) {
        spriteFavorable->setDisplayFrame(frame);
        // Anchored at the middle of its left edge, so frames of different widths start at the same
        // place.
        spriteFavorable->setAnchorPoint(engine::Point(0, 0.5f));
    }
}

void SelectPartnerListCell::setClickCB(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_click = engine::CallFuncO(target, selector);
}

// Flips the selection and reports it. The box and the join sprite change before the handler runs,
// so the handler sees the new state and can take it back with setSelected, which does not call it
// again.
void SelectPartnerListCell::clickCheckBox() {
    if (!m_pCheckBox) return;
    const bool selected = !m_pCheckBox->isSelected();
    m_pCheckBox->setSelected(selected);
    if (spriteJoin) spriteJoin->setVisible(selected);
    // The index comes from the table cell that directly holds this one; under any other parent, or
    // none, -1 is sent.
    auto* holder = dynamic_cast<engine::TableViewCell*>(getParent());
    engine::Dictionary* choice = engine::Dictionary::create();
    choice->setObject(engine::Integer::create(holder ? static_cast<int>(holder->getIdx()) : -1), "index");
    choice->setObject(engine::Integer::create(selected ? 1 : 0), "isSelected");
    m_click.invoke(choice);
}

// Sets the state without calling the handler, for use when the owner refills a reused cell or
// restores a choice.
void SelectPartnerListCell::setSelected(bool selected) {
    if (spriteJoin) spriteJoin->setVisible(selected);
    if (m_pCheckBox) m_pCheckBox->setSelected(selected);
}

// Changes the box's flag only; clickCheckBox does not read it, so a caller that must respect it
// asks isEnabled first.
void SelectPartnerListCell::setEnabled(bool enabled) {
    if (m_pCheckBox) m_pCheckBox->setEnable(enabled);
}

// Without a check box the cell counts as disabled, and likewise as not selected.
bool SelectPartnerListCell::isEnabled() const {
    return m_pCheckBox && m_pCheckBox->isEnabled();
}

bool SelectPartnerListCell::isSelected() const {
    return m_pCheckBox && m_pCheckBox->isSelected();
}

void SelectPartnerListCell::setIsTouchabled(bool touchable) {
    if (m_pCheckBox) m_pCheckBox->setIsTouchabled(touchable);
}
