/*
 * Turns a reward card from back to front by orbiting the layout root's camera, with the faces
 * swapped at the moment the card is edge-on. There are two ways in: toTouchCell plays one whole
 * turn and announces its end by an event, while showBox puts the card at any point of a turn whose
 * clock the table row keeps. Both store the reward first and then share turnFrom and
 * onCardTurnBack, which fills the front from it. BoxTurn::step is the row's side: it advances the
 * clocks that are later passed to showBox.
 */
#include "battle/hud/GeneralBattleBonusCell.h"

#include "battle/hud/GeneralBattleRewardCell.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/base/GameEventListener.h"
#include "engine/CallFuncAction.h"
#include "engine/Camera.h"
#include "engine/Create.h"
#include "engine/OrbitCamera.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <string>

namespace {
constexpr int kLabelSize = 18;
} // namespace

GeneralBattleBonusCell* GeneralBattleBonusCell::create() {
    return engine::create<GeneralBattleBonusCell>(&GeneralBattleBonusCell::init);
}

bool GeneralBattleBonusCell::init() {
    if (!BaseCell::init()) return false;
    m_pRoot = buildLayout(this, {"GeneralBattleBonusCell",
                                 "heroTowerBonusCell.ccbi",
                                 {
                                     node(m_pBack, "0"),
                                     node(m_pFront, "1"),
                                     node(m_pFrame, "1/0"),
                                     node(m_pIconArea, "1/1"),
                                     node(m_pIcon, "1/2"),
                                     label(m_pLabel, "1/3"),
                                     node(m_pMarker, "1/4"),
                                 },
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::Fit});
    // Only the root is required, since the turn runs on it; the other parts are tested wherever
    // they are used.
    if (!m_pRoot) return false;
    if (m_pBack) m_pBack->setVisible(true);
    if (m_pFront) m_pFront->setVisible(false);
    if (m_pLabel) m_pLabel->setString("");
    return true;
}

void GeneralBattleBonusCell::toTouchCell(RewardModel* reward) {
    // The flag is set when the turn starts, not when it ends, so a second touch during the turn is
    // ignored as well.
    if (m_open || !reward) return;
    m_open = true;
    m_pReward = reward;
    turnFrom(0);
}

void GeneralBattleBonusCell::showBox(RewardModel* reward, float elapsed) {
    // Never cleared again: once a row has used the card, onCardTurnedBack stays silent for good.
    m_rowAnnounces = true;
    if (!m_pRoot) return;
    // The card may have been turning for another box. Its actions must go, or their callbacks
    // would swap faces for the wrong box, and the camera must be restored because a cut-off orbit
    // leaves it at an angle.
    m_pRoot->stopAllActions();
    if (engine::Camera* camera = m_pRoot->findCamera()) camera->restore();
    if (!reward || elapsed < 0) {
        m_open = false;
        m_pReward = nullptr;
        if (m_pBack) m_pBack->setVisible(true);
        if (m_pFront) m_pFront->setVisible(false);
        if (m_pLabel) m_pLabel->setString("");
        return;
    }
    m_open = true;
    // Set before either path below, as onCardTurnBack reads the reward from here.
    m_pReward = reward;
    if (elapsed >= 2 * kHalfTurn) {
        onCardTurnBack();
        return;
    }
    turnFrom(elapsed);
}

void GeneralBattleBonusCell::turnFrom(float elapsed) {
    // Edge-on in the first half, the faces swapped, flat again in the second.
    const auto second = [this](float done) {
        // Starts at 270, not 90: both are edge-on, but going from 270 to 360 brings the front
        // round unmirrored. Joining 0.1 s into this half gives 270 + 90 * 0.1 / 0.5 = 288, leaving
        // 72 degrees for the remaining 0.4 s.
        const float from = 270 + 90 * done / kHalfTurn;
        return engine::Sequence::create(
            engine::OrbitCamera::create(kHalfTurn - done, 1, 1, from, 360 - from, 0, 0),
            engine::CallFuncAction::create(this, callfunc_selector(GeneralBattleBonusCell::onCardTurnedBack)),
            nullptr);
    };
    if (elapsed >= kHalfTurn) {
        // The edge-on moment has already passed, so the faces are swapped at once and just the
        // rest of the second half is played.
        onCardTurnBack();
        m_pRoot->runAction(second(elapsed - kHalfTurn));
        return;
    }
    // At 0.2 s the card is at 90 * 0.2 / 0.5 = 36 degrees and covers the other 54 in 0.3 s, so a
    // resumed turn keeps its speed.
    const float from = 90 * elapsed / kHalfTurn;
    m_pRoot->runAction(engine::Sequence::create(
        engine::OrbitCamera::create(kHalfTurn - elapsed, 1, 1, from, 90 - from, 0, 0),
        engine::CallFuncAction::create(this, callfunc_selector(GeneralBattleBonusCell::onCardTurnBack)),
        second(0), nullptr));
}

// Runs as the middle step of a turn, or directly when showBox joins past the middle. Without an
// award the frame, icon and colour stay as they were and the label has no name, for example "X3".
void GeneralBattleBonusCell::onCardTurnBack() {
    if (m_pBack) m_pBack->setVisible(false);
    if (m_pFront) m_pFront->setVisible(true);
    if (!m_pReward) return;
    AwardConfig* award =
        goods()->getAwardConfigByClassAndType(m_pReward->getGoodesType(), m_pReward->getGoodesId());
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    // The frame keeps its own size; the icon fills the icon area on each axis.
    GeneralBattleRewardCell::fillFrame(m_pFrame, award);
    GeneralBattleRewardCell::fillIcon(m_pIcon, m_pIconArea, award, true);
    if (m_pLabel) {
        SystemStyle* style = ::style();
        m_pLabel->setFontName(SystemStyle::kDefFontName);
        m_pLabel->setFontSize(static_cast<float>(style->getFontSizeOf(kLabelSize)));
        if (award) style->setColor(m_pLabel, award->getAwardQualityColor());
        const std::string name = award ? award->getAwardName() : std::string();
        m_pLabel->setString((name + "X" + std::to_string(m_pReward->getGoodesNum())).c_str());
    }
    if (m_pMarker) m_pMarker->setVisible(m_pReward->getWillGet() != 0);
}

void GeneralBattleBonusCell::onCardTurnedBack() {
    // The row counts ended turns through BoxTurn::step, so an event from here too would report the
    // same box twice.
    if (m_rowAnnounces) return;
    GameEventListener::shareGameEventListener()->dispatcherEvent("BOX_OPEN_EVENT", nullptr);
}

int BoxTurn::step(std::vector<BoxTurn>& boxes, float dt, bool& running) {
    constexpr float kTurn = 2 * GeneralBattleBonusCell::kHalfTurn;
    int ended = 0;
    running = false;
    for (BoxTurn& box : boxes) {
        // Skips boxes not yet turned and those already open, so an ended turn is counted once.
        // With dt 0.3, a box at 0.9 reaches 1.2, past the full turn of 1.0, and is counted; one at
        // 0.2 moves to 0.5 and sets running.
        if (box.elapsed < 0 || box.elapsed >= kTurn) continue;
        box.elapsed += dt;
        if (box.elapsed >= kTurn)
            ++ended;
        else
            running = true;
    }
    return ended;
}
