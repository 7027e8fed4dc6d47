/*
 * Fills a unit row through the soldier row's layout and show helpers, asking for three values
 * instead of four, so the speed label stays null and is skipped.
 */
#include "recruit/UserInstrumentCell.h"

#include "core/SoldierBase.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "resources/PathManager.h"

UserInstrumentCell* UserInstrumentCell::create(int index) {
    return engine::create<UserInstrumentCell>(&UserInstrumentCell::initInstrument, index);
}

bool UserInstrumentCell::initInstrument(int) {
    return initLayout("UserInstrumentCell", "UserInstrumentCell.ccbi", 3);
}

void UserInstrumentCell::UpdateSoldierBase(SoldierBase* record) {
    if (!record) return;
    // The type is kept for getShownType and, with the level, picks the head picture.
    m_type = static_cast<int>(record->getsoldierType());
    const int level = static_cast<int>(record->getsoldierLevel());
    if (m_pName) m_pName->setString(record->getsoldierName().c_str());
    const std::string values[3] = {std::to_string(record->getsoldierLife()),
                                   std::to_string(record->getsoldierAttack()),
                                   std::to_string(record->getsoldierdefense())};
    showValues(values, 3);
    showHead(Singleton<PathManager>::instance()->getSoldierLogoPath(m_type, level, false));
    // The level goes in as it is: level 4 asks for "Level3_4.png", while the soldier row doubles
    // its level first.
    showLevelFrame("Level3_" + std::to_string(level) + ".png");
}
