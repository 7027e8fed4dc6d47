/*
 * Shows one player's record in a table row and passes its challenge button's press on to the page.
 * init builds the nodes and the button once, then initView copies a record into them; a reused
 * cell runs initView again without being rebuilt. setSelected works out what is visible from the
 * selection and the m_bCanFight that initView stored, so it has to run after initView. The cell
 * keeps the record's index, not the record.
 */
#include "arena/PlayPorceCell.h"

#include "arena/PlayPorceView.h"
#include "core/model/RankFightModel.h"
#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "widgets/XButton.h"

#include <cstdio>

namespace {
// The same index means a different player in each list, so callers must pass the mode together
// with the index.
OpponentModel* recordOf(int index, bool lookMode) {
    RankFightModel* model = Singleton<RankFightModel>::instance();
    return lookMode ? model->getLookModelByIndex(index) : model->getOpponentModelByIndex(index);
}
} // namespace

PlayPorceCell::~PlayPorceCell() {
    m_page.reset();
    m_pEffect = nullptr;
    removeAllChildrenWithCleanup(true);
}

PlayPorceCell* PlayPorceCell::create(int index, bool lookMode) {
    return engine::create<PlayPorceCell>([=](PlayPorceCell* c) { return c->init(index, lookMode); });
}

bool PlayPorceCell::init(int index, bool lookMode) {
    if (!Layer::init()) return false;
    if (!buildLayout(this, {"PlayPorceCell",
                            "playPorceCell.ccbi",
                            {node(m_pPicture, "1"), label(m_pName, "2", nullptr, {LabelLook::kLayoutSize, 0}),
                             label(m_pLevel, "3", nullptr, {LabelLook::kLayoutSize, 0}), node(m_pPower, "4"),
                             label(m_pPowerCaption, "4/7", "RankingPanel_4", {LabelLook::kLayoutSize, 28}),
                             label(m_pPowerValue, "4/8", nullptr, {LabelLook::kLayoutSize, 28}),
                             node(m_pRank, "6"), node(m_pButtonPlace, "9"), node(m_pEffect, "10")}}))
        return false;
    m_pButton = XButton::create(panelText("challenge"), this, callfunc_selector(PlayPorceCell::onChallenge),
                                0, 50, 49, 3, 0);
    if (m_pButton && m_pButtonPlace) {
        const engine::Size size = m_pButton->getContentSize();
        // Half the size is taken off to centre the button on its place: one of 120 by 50 goes to
        // (-60, -25).
        m_pButton->setPosition(-size.width / 2, -size.height / 2);
        m_pButtonPlace->addChild(m_pButton);
    }
    // The record comes first because setSelected reads the m_bCanFight it sets.
    initView(index, lookMode);
    setSelected(false);
    return true;
}

void PlayPorceCell::initView(int index, bool lookMode) {
    OpponentModel* record = recordOf(index, lookMode);
    if (!record) return;
    m_index = index;
    m_bCanFight = record->getCanFight();
    if (m_pPicture) {
        char path[48];
        std::snprintf(path, sizeof path, "logo/player/playerPic%d.png", record->getUserIcon());
        showPicture(m_pPicture, ResourcePath::resourcePath(path));
    }
    if (m_pLevel) m_pLevel->setString(("Lv." + std::to_string(record->getUserLevel())).c_str());
    if (m_pName) m_pName->setString(record->getNickName().c_str());
    if (m_pRank) m_pRank->setString(std::to_string(record->getRankId()).c_str());
    if (m_pPowerValue) m_pPowerValue->setString(std::to_string(record->getAttack()).c_str());
    // Placed once the name is set, since its width follows the text: a name at x 40 that is 90
    // wide puts the level at 130.
    if (m_pLevel && m_pName)
        m_pLevel->setPositionX(m_pName->getPositionX() + m_pName->boundingBox().size.width);
    if (!m_pEffect) return;
    // Without this a reused cell would stack a new animation on the old one.
    m_pEffect->removeAllChildrenWithCleanup(true);
    m_pEffect->setVisible(!m_bCanFight);
    char pattern[40];
    char first[40];
    if (m_bCanFight) {
        // The doubled percent sign leaves a plain %d in the pattern for the frame number, while
        // first spells out frame 1.
        std::snprintf(pattern, sizeof pattern, "PlayPorceEff_Choose%%d.png");
        std::snprintf(first, sizeof first, "PlayPorceEff_Choose1.png");
    } else {
        // Rank 2 takes set 2; rank 7, or a rank below 1, takes set 4.
        const int set = record->getRankId() >= 1 && record->getRankId() <= 3 ? record->getRankId() : 4;
        std::snprintf(pattern, sizeof pattern, "PlayPorceEff_Top%d_%%d.png", set);
        std::snprintf(first, sizeof first, "PlayPorceEff_Top%d_1.png", set);
    }
    m_effectFrame = first;
    engine::Sprite* effect = engine::Sprite::createWithSpriteFrameName(first);
    if (!effect) return;
    // If no animation can be made, the sprite is still added and stands on its first frame.
    if (engine::ActionInterval* play = CommonFunc::createAnimate(pattern, 1, 12, -1, 0.1f))
        effect->runAction(engine::RepeatForever::create(play));
    m_pEffect->addChild(effect, 0, 1);
}

void PlayPorceCell::setSelected(bool selected) {
    if (m_pButton) {
        m_pButton->setEnabled(selected && m_bCanFight);
        m_pButton->setVisible(selected && m_bCanFight);
    }
    // This is the exact opposite of the button's condition, so the button and the power never show
    // together.
    if (m_pPower) m_pPower->setVisible(!selected || !m_bCanFight);
    if (m_pEffect) m_pEffect->setVisible(selected || !m_bCanFight);
}

void PlayPorceCell::setViewObj(PlayPorceView* page) {
    m_page = page;
}

void PlayPorceCell::onChallenge() {
    // Once the page is gone the weak link gives null and the press does nothing.
    if (PlayPorceView* page = m_page.get()) page->onChallenge();
}
