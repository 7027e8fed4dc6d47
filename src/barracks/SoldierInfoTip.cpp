/*
 * Shows the figures of a soldier type as four labelled bars. initView binds the layout once, and
 * setInfo can then be called for any type and level. It gathers values and maxima from the config
 * rows or the property record, then passes each row to ChangeProgress, which replaces that row's
 * bar and text.
 */
#include "barracks/SoldierInfoTip.h"

#include "barracks/BarracksController.h"
#include "config/SoldierBaseCfg.h"
#include "core/SoldierBase.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "widgets/smallProgressBar.h"

#include <string>

using namespace engine;

SoldierInfoTip* SoldierInfoTip::create() {
    return engine::create<SoldierInfoTip>(&SoldierInfoTip::initView);
}

bool SoldierInfoTip::initView() {
    if (!BaseView::init()) return false;
    static const char* const kCaptions[] = {"BarrackLifeNum", "BarrackAttackNum", "BarrackDefenseNum",
                                            "BarrackSpeedNum"};
    std::vector<PanelRow> rows = {label(m_pName, "1", nullptr, {18, 45}),
                                  label(m_pLevel, "2", nullptr, {18, 41})};
    for (std::size_t i = 0; i < 4; ++i) {
        // Each row takes three consecutive layout names: caption, value, place. For i = 2 the base
        // is 9, so the caption is "9", the value "10" and the place "11".
        const int base = 3 + 3 * static_cast<int>(i);
        rows.push_back(label(m_captions[i], std::to_string(base), kCaptions[i], {15, 26}));
        rows.push_back(label(m_values[i], std::to_string(base + 1), nullptr, {15, 26}));
        rows.push_back(node(m_places[i], std::to_string(base + 2)));
    }
    m_pRoot = build({"SoldierInfoTip", "SoldierInfoTip.ccbi", rows});
    return true;
}

// Written as a negated test so that a NaN ratio also returns the value itself. With value 100 and
// ratio 0.3 the quotient is 333.33 and the maximum 333.
float SoldierInfoTip::maximumOf(double value, double ratio) {
    if (!(ratio > 0)) return static_cast<float>(value);
    // A tiny ratio from the server gives a quotient past any integer: held at the int range.
    return static_cast<float>(ReplyNumber::toInt(value / ratio));
}

// A missing config row counts as zeros, so the tip still fills in.
void SoldierInfoTip::setInfo(int soldierType, int level) {
    BarracksController* hub = Singleton<BarracksController>::instance();
    SoldierBaseCfg* base = hub->getCfgBySoldiertype(soldierType);
    SoldierBaseCfg* levelRow = hub->getCfgBySoldiertypeLvel(soldierType, level);
    if (m_pName) m_pName->setString(texts()->getSoldiersNameByType(soldierType).c_str());
    if (m_pLevel) m_pLevel->setString((" Lv." + std::to_string(level)).c_str());
    // The frequency comes from the type's base row, not the level row, and the property record
    // does not replace it.
    const float frequency = base ? base->getAttackFre() : 0;
    double life = levelRow ? levelRow->getLife() : 0;
    double attack = levelRow ? levelRow->getAttack() : 0;
    double defence = levelRow ? levelRow->getDefense() : 0;
    // These maxima hold only when there is no property record; each equals its value.
    float lifeMax = static_cast<float>(life);
    float attackMax = static_cast<float>(attack);
    float defenceMax = static_cast<float>(defence);
    // The record is looked up by type alone, so its values win whatever level was passed. The
    // values must be replaced before the maxima, which are computed from them.
    if (SoldierBase* pro = hub->getSoldierNewpro(soldierType)) {
        life = pro->getsoldierLife();
        attack = pro->getsoldierAttack();
        defence = pro->getsoldierdefense();
        lifeMax = maximumOf(life, pro->getLifeRatio());
        attackMax = maximumOf(attack, pro->getAttackRatio());
        defenceMax = maximumOf(defence, pro->getDefenseRatio());
    }
    ChangeProgress(static_cast<float>(life), 0, lifeMax, m_places[0], 1, m_values[0]);
    ChangeProgress(static_cast<float>(attack), 0, attackMax, m_places[1], 2, m_values[1]);
    ChangeProgress(static_cast<float>(defence), 0, defenceMax, m_places[2], 3, m_values[2]);
    ChangeProgress(frequency, 0, 2, m_places[3], 4, m_values[3]);
}

// Rows count from 1, and the row number picks both the bar's tag and its kind: row 2 has tag 102
// and kind 4. Without a layout root the method returns at once and leaves the value label
// untouched.
void SoldierInfoTip::ChangeProgress(float value, float minimum, float maximum, Node* place, int row,
                                    LabelTTF* valueLabel) {
    if (!m_pRoot) return;
    // The old bar must go before the new one takes the same tag, or bars would pile up on each
    // refill.
    if (m_pRoot->getChildByTag(kBarTag + row)) m_pRoot->removeChildByTag(kBarTag + row, true);
    static const int kKinds[] = {2, 4, 3, 5};
    // A row outside 1 to 4 falls back to kind 2 instead of reading past the table.
    const int kind = row >= 1 && row <= 4 ? kKinds[row - 1] : 2;
    // Without a place node the bar is 100 wide and keeps its default position.
    const float width = place ? place->getContentSize().width : 100;
    if (smallProgressBar* bar = smallProgressBar::create(value, minimum, maximum, width, kind)) {
        if (place) bar->setPosition(place->getPosition());
        bar->setTag(kBarTag + row);
        m_pRoot->addChild(bar);
        bar->updataValue(value, minimum, maximum);
    }
    if (valueLabel) valueLabel->setString(StringUtils::floatToString(value).c_str());
}
