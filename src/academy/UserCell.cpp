/*
 * Lays a win record out as one running line of three labels. initView saves where the time label
 * starts, and refreshTimeAndAward fills the labels from left to right, since each one's place
 * depends on the width of the text before it.
 */
#include "academy/UserCell.h"

#include "academy/AltarAwardLook.h"
#include "academy/model/RankModel.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"

using namespace engine;

UserCell* UserCell::create(int index) {
    return engine::create<UserCell>(&UserCell::initView, index);
}

bool UserCell::initView(int) {
    if (!Layer::init()) return false;
    if (!buildLayout(this, {"UserCell",
                            "usercell.ccbi",
                            {label(m_pTime, "1", nullptr, {16, 26}), label(m_pDesc, "2", nullptr, {16, 26}),
                             label(m_pAward, "3", nullptr, {16, 41})}}))
        return false;
    if (m_pTime) m_timePosition = m_pTime->getPosition();
    return true;
}

void UserCell::refreshTimeAndAward(RankModel* record, int altarType) {
    if (!record) return;
    if (m_pTime) m_pTime->setString(StringUtils::SecondToToday(record->getAwardTime()).c_str());
    // An altar type other than 1 is looked up as kind 2.
    const AltarAwardLook look =
        AltarAwardLook::of(altarType == 1 ? 1 : 2, record->getAwardType(), record->getAwardId());
    if (m_pDesc) {
        m_pDesc->setString(
            texts()->getOnespellStringByLanguage(record->getNickName(), "LegionLuckyDes").c_str());
        // Read after the time's setString, so it is the new text's width. With the time at x 10
        // and 60 wide, the line starts at 70; if that is 100 wide, the award starts at 170.
        const float after = m_pTime ? m_pTime->getContentSize().width : 0;
        m_pDesc->setPosition(m_timePosition + Point(after, 0));
    }
    look.showName(m_pAward);
    if (m_pAward && m_pDesc)
        m_pAward->setPosition(m_pDesc->getPosition() + Point(m_pDesc->getContentSize().width, 0));
}
