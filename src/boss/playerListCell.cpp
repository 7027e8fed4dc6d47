/*
 * Shows one player of the list and turns a tap on its button into a challenge. The list sets the
 * own side and the row's data; a touch is then claimed on press and acted on at release. Sending,
 * the reply and the pending state belong to the owning map, held weakly, so with the map gone a
 * tap sends nothing.
 */
#include "boss/playerListCell.h"

#include "boss/LegionFightingFortress.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"

#include <string>

namespace {
constexpr int kRowTouchOffset = -101;
} // namespace

playerListCell* playerListCell::create(int cityId, engine::Object* owner) {
    return engine::create<playerListCell>(&playerListCell::initCell, cityId, owner);
}

bool playerListCell::initCell(int cityId, engine::Object* owner) {
    if (!CellView::init()) return false;
    m_nCityId = cityId;
    m_pOwner = owner;
    if (!build({"playerListCell",
                "playerListCell.ccbi",
                {label(m_pName, "1", nullptr, {16, 28}), label(m_pLevel, "2", nullptr, {16, 45}),
                 label(m_pExploits, "3", nullptr, {16, 26}), node(m_pChallenge, "4")}}))
        return false;
    // The rest scale is taken before any press, so each release returns to it instead of adding
    // up: 1 grows to 1.2 and goes back to 1.
    m_baseScale = m_pChallenge ? m_pChallenge->getScale() : 1;
    PanelTouch::follow(this, kRowTouchOffset, true);
    setTouchEnabled(true);
    return true;
}

void playerListCell::setInfo(int index, engine::Dictionary* rows) {
    // Table rows count from 0 but the keys from "1", so index 0 reads key "1". A missing row
    // leaves the cell's former content in place.
    auto* row =
        rows ? dynamic_cast<engine::Dictionary*>(rows->objectForKey(std::to_string(index + 1))) : nullptr;
    if (!row) return;
    if (m_pName) m_pName->setString(row->valueForKey("NickName")->getCString());
    if (m_pLevel)
        m_pLevel->setString(
            (text("lvranking") + std::to_string(ReplyNumber::intOf(row, "UserLevel"))).c_str());
    if (m_pExploits) m_pExploits->setString(std::to_string(ReplyNumber::intOf(row, "Exploits")).c_str());
    m_pRecord = row;
    m_nUserId = ReplyNumber::intOf(row, "UserId");
    m_nRowSide = ReplyNumber::intOf(row, "SideId");
    m_nRowCd = ReplyNumber::intOf(row, "CdTime");
}

bool playerListCell::onChallenge(engine::Touch* touch) const {
    if (!m_pChallenge || !m_pChallenge->getParent() || !touch) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space, not the button's own.
    return m_pChallenge->boundingBox().containsPoint(
        m_pChallenge->getParent()->convertTouchToNodeSpace(touch));
}

bool playerListCell::isChallengePending() const {
    auto* map = dynamic_cast<LegionFightingFortress*>(m_pOwner.get());
    // The map compares by record, so the row must keep the very dictionary it was given.
    return map && map->isChallengeOut(m_pRecord.get());
}

bool playerListCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Passing this line also proves that the button exists, which the scaling below relies on.
    if (isChallengePending() || !isVisible() || !onChallenge(touch)) return false;
    // An own side of 1 or more means a fortress is held: the player is told to retreat from it
    // first and the touch is not claimed.
    if (m_nOwnSide >= 1) {
        toast("PleaseRetreat", {text("FortressName") + std::to_string(m_nOwnSide)});
        return false;
    }
    m_pChallenge->setScale(m_baseScale + 0.2f);
    return true;
}

void playerListCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // The scale is restored before the hit test, so a finger lifted off the button shrinks it too,
    // without a challenge.
    if (m_pChallenge) m_pChallenge->setScale(m_baseScale);
    if (!onChallenge(touch)) return;
    // The map sends it and takes the reply, with this row's record: the row may go meanwhile.
    if (auto* map = dynamic_cast<LegionFightingFortress*>(m_pOwner.get()))
        map->challengeListPlayer(m_pRecord.get());
}

void playerListCell::ccTouchCancelled(engine::Touch*, engine::Event*) {
    if (m_pChallenge) m_pChallenge->setScale(m_baseScale);
}

void playerListCell::ChallengePlayer(engine::Object* reply) {
    if (auto* map = dynamic_cast<LegionFightingFortress*>(m_pOwner.get())) map->ChallengePlayer(reply);
}
