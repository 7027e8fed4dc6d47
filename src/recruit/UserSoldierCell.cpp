/*
 * Lays out a list row and fills it from a soldier record, with the layout and the show helpers
 * kept apart so that a derived row can use them with another file and fewer values. initLayout
 * binds the nodes first; the show helpers then skip those the layout did not bind. Selection is
 * not stored separately: the background's visibility is the state.
 */
#include "recruit/UserSoldierCell.h"

#include "academy/TechEffectLines.h"
#include "core/SoldierBase.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"

#include <algorithm>
#include <vector>

using namespace engine;

UserSoldierCell* UserSoldierCell::create(int index) {
    return engine::create<UserSoldierCell>(&UserSoldierCell::initView, index);
}

bool UserSoldierCell::initView(int) {
    return initLayout("UserSoldierCell", "UserSoldierCell.ccbi", 4);
}

bool UserSoldierCell::initLayout(const char* name, const char* file, int values) {
    if (!Layer::init()) return false;
    const LabelLook look{LabelLook::kLabelDefaultSize, 28};
    std::vector<PanelRow> rows = {node(m_pBg, "0"), node(m_pHead, "1"), label(m_pName, "2", nullptr, look),
                                  node(m_pHeadRef, "7"), node(m_pLevel, "8")};
    // Value i has tag 3 + i, so four values take tags 3 to 6 and a fifth would meet tag 7, the
    // head's reference. With three values tag 6 is not asked for and the last label stays null.
    for (int i = 0; i < values && i < 4; ++i)
        rows.push_back(label(m_pValues[i], std::to_string(3 + i), nullptr, look));
    if (!buildLayout(this, {name, file, std::move(rows)})) return false;
    // A new row starts unselected, whatever visibility the layout gave the background.
    setIsSelected(false);
    return true;
}

void UserSoldierCell::showValues(const std::string* values, int count) {
    for (int i = 0; i < count && i < 4; ++i)
        if (m_pValues[i]) m_pValues[i]->setString(values[i].c_str());
}

void UserSoldierCell::showHead(const std::string& path) {
    if (!m_pHead) return;
    showPicture(m_pHead, path);
    fitWidth(m_pHead, m_pHeadRef);
}

void UserSoldierCell::showLevelFrame(const std::string& frame) {
    if (!m_pLevel) return;
    // The sheets come first because the frame is looked up by its name.
    TechEffectLines::loadSheets(); // the level marks are the icon sheet's
    m_levelFrame = frame;
    showFrame(m_pLevel, m_levelFrame);
}

void UserSoldierCell::UpdateSoldierBase(SoldierBase* record) {
    if (!record) return;
    m_type = static_cast<int>(record->getsoldierType());
    // The name is one common text followed by the type number, not the record's own name.
    if (m_pName) m_pName->setString((panelText("BarrackNewScienceName") + std::to_string(m_type)).c_str());
    const std::string values[4] = {std::to_string(record->getsoldierLife()),
                                   std::to_string(record->getsoldierAttack()),
                                   std::to_string(record->getsoldierdefense()),
                                   StringUtils::floatToString(record->getsoldierMoveSpeed())};
    showValues(values, 4);
    showHead(Singleton<PathManager>::instance()->getBarrcksSciencePath(m_type, 1));
    // The cap applies before doubling: level 3 asks for "Level3_6.png", and level 10 or more for
    // "Level3_20.png".
    showLevelFrame("Level3_" + std::to_string(2 * std::min(record->getsoldierLevel(), 10u)) + ".png");
}

void UserSoldierCell::setIsSelected(bool selected) {
    if (m_pBg) m_pBg->setVisible(selected);
}

// Without a bound background the answer is false, even after setIsSelected(true).
bool UserSoldierCell::isSelected() const {
    return m_pBg && m_pBg->isVisible();
}
