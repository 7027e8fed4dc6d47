/*
 * Draws one login day from three sprites: the plain day, the claimed day and the selection frame.
 * setInfo picks the pictures for the day's number, while selection, claimed mark and enlargement
 * are switched separately by the caller. No flags are kept for these states: isFramed,
 * isClaimedShown and isEnlarged read them back from the sprites.
 */
#include "rewards/LoginRewardCell_Top.h"

#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "rewards/RewardsLook.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"

#include <string>

namespace {} // namespace

LoginRewardCell_Top* LoginRewardCell_Top::create() {
    return engine::create<LoginRewardCell_Top>(&LoginRewardCell_Top::init);
}

bool LoginRewardCell_Top::init() {
    if (!engine::Layer::init()) return false;
    // The layout's day pictures name frames of this sheet: it is in the cache before they are looked up.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("HonorStore.plist"));
    m_layoutRoot =
        buildLayout(this, {"LoginRewardCell_Top",
                           "LoginRewardCell_Top.ccbi",
                           {node(m_dayNoPic, "1"), node(m_dayYesPic, "2"), node(m_selectFrame, "3")}});
    if (!m_layoutRoot) return false;
    // Remembers the scale set in the layout before any effect changes it. It is read from one
    // sprite, but setScaleAll later gives all three the same value.
    if (m_dayYesPic) m_baseScale = m_dayYesPic->getScale();
    if (m_selectFrame) m_selectFrame->setVisible(false);
    return true;
}

void LoginRewardCell_Top::setInfo(int row, engine::Array* dayNumbers, bool claimed) {
    // Stored before the sheet is loaded, so the row is up to date even when the pictures cannot be
    // changed.
    m_row = row;
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("HonorStore.plist")))
        return;
    // The row is an index into the list of days, and the number found there names the pictures:
    // day 3 uses "theDay_yes_3.png", "theDay_no_3.png" and "Select_3.png".
    m_dayNum = rewards_look::intAt(dayNumbers, row);
    const std::string day = std::to_string(m_dayNum) + ".png";
    showFrame(m_dayYesPic, "theDay_yes_" + day);
    showFrame(m_dayNoPic, "theDay_no_" + day);
    showFrame(m_selectFrame, "Select_" + day);
    setDayYes(claimed);
}

void LoginRewardCell_Top::callFuncSelect(bool selected) {
    if (m_selectFrame) m_selectFrame->setVisible(selected);
}

// Only the claimed picture is switched; the plain one is not hidden when a day is claimed.
void LoginRewardCell_Top::setDayYes(bool claimed) {
    if (m_dayYesPic) m_dayYesPic->setVisible(claimed);
}

void LoginRewardCell_Top::setScaleAll(float scale) {
    for (engine::Sprite* sprite : {m_dayYesPic, m_dayNoPic, m_selectFrame})
        if (sprite) sprite->setScale(scale);
}

// Works from the remembered scale and not from the present one, so repeated calls do not add up:
// with a base of 1.0 the result is 1.1 each time.
void LoginRewardCell_Top::setSelectEffect() {
    setScaleAll(m_baseScale + 0.1f);
}

void LoginRewardCell_Top::setUnSelectEffect() {
    setScaleAll(m_baseScale);
}

bool LoginRewardCell_Top::isFramed() const {
    return m_selectFrame && m_selectFrame->isVisible();
}

bool LoginRewardCell_Top::isClaimedShown() const {
    return m_dayYesPic && m_dayYesPic->isVisible();
}

// Compares the plain day's scale with the base, so it holds after setSelectEffect and stops
// holding after setUnSelectEffect. Without that sprite it is false.
bool LoginRewardCell_Top::isEnlarged() const {
    return m_dayNoPic && m_dayNoPic->getScale() > m_baseScale;
}
