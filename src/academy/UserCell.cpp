#include "academy/UserCell.h"

#include "academy/AltarAwardLook.h"
#include "academy/model/RankModel.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"

using namespace engine;

UserCell* UserCell::create(int index) {
    return engine::create<UserCell>(&UserCell::initView, index);
}

bool UserCell::initView(int) {
    if (!Layer::init()) return false;
    return buildLayout(this, {"UserCell",
                              "usercell.ccbi",
                              {label(m_pTime, "1", nullptr, {16, 26}), label(m_pDesc, "2", nullptr, {16, 26}),
                               label(m_pAward, "3", nullptr, {16, 41})}}) != nullptr;
}

void UserCell::refreshTimeAndAward(RankModel* record, int altarType) {
    if (!record) return;
    if (m_pTime) m_pTime->setString(StringUtils::SecondToDAndH(record->getAwardTime()).c_str());
    if (m_pDesc) m_pDesc->setString(panelText("luckyWinner", {record->getNickName()}).c_str());
    const AltarAwardLook look =
        AltarAwardLook::of(altarType == 1 ? 1 : 2, record->getAwardType(), record->getAwardId());
    look.showName(m_pAward);
}
