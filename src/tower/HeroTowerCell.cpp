/*
 * Fills one opponent's card and ties it to the tower window by events alone. initCell reads the
 * layout, fits the picture, colours the name, picks the badge and adds the button, and only then
 * starts listening. A press goes out as an event carrying the difficulty, and the continue event
 * comes back in to turn the button on.
 */
#include "tower/HeroTowerCell.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "tower/TowerSheet.h"
#include "ui/NodeFit.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

namespace {
constexpr const char* kContinued = "CONTINUE_TO_PASS_EVENT";
constexpr int kNameSize = 18;
} // namespace

// The flag is set as the last step of initCell, so a cell whose layout failed does not remove a
// listener it never added.
HeroTowerCell::~HeroTowerCell() {
    if (m_listening) GameEventListener::shareGameEventListener()->removeEventListener(this, kContinued);
}

HeroTowerCell* HeroTowerCell::create(int npcId, int index, bool canFight) {
    return engine::create<HeroTowerCell>(&HeroTowerCell::initCell, npcId, index, canFight);
}

// The layout is the only thing that can fail past the layer's own init; every node in it may be
// missing and is tested before use.
bool HeroTowerCell::initCell(int npcId, int index, bool canFight) {
    if (!Layer::init()) return false;
    m_difficulty = index;
    m_npcId = npcId;
    engine::Node* root = buildLayout(
        this, {"HeroTowerCell",
               "HeroTowerCell.ccbi",
               {node(m_pFrame, "0"), node(m_pPicture, "1"), node(m_pHidden, "2"), node(m_pButtonPlace, "3"),
                node(m_pBadge, "4"), label(m_pName, "5", nullptr, {kNameSize, 0})}});
    if (!root) return false;
    if (m_pPicture) {
        showPicture(m_pPicture, Singleton<PathManager>::instance()->getGeneralRecruitFile(npcId));
        // Each axis is scaled by itself, so the picture fills the frame even when its proportions
        // differ: a 240 by 200 picture in a 120 by 150 frame gets 0.5 and 0.75. A zero size would
        // divide by zero and is left unscaled.
        const engine::Size own = m_pPicture->getContentSize();
        if (m_pFrame && own.width > 0 && own.height > 0) {
            m_pPicture->setScaleX(m_pFrame->getContentSize().width / own.width);
            m_pPicture->setScaleY(m_pFrame->getContentSize().height / own.height);
        }
    }
    if (m_pName) {
        m_pName->setString(texts()->getGeneralNameByType(npcId).c_str());
        // A general without a config row keeps its name in the colour the layout look gave it.
        if (GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(npcId)) {
            SystemStyle* style = ::style();
            style->setColor(m_pName, style->getQualityDefColor(row->getQuality()));
        }
    }
    if (m_pHidden) m_pHidden->setVisible(false);
    // Only the badge and the text fall back to 1; m_difficulty keeps the index as it was given,
    // and that is what a press sends.
    const int shown = index == 2 || index == 3 ? index : 1;
    TowerSheet::load(TowerSheet::kHeroTower);
    TowerSheet::show(m_pBadge, "difficulty_" + std::to_string(shown) + ".png");
    m_pButton = XButton::create(panelText("challengeBtn" + std::to_string(shown)), this,
                                callfunc_selector(HeroTowerCell::toTouchButton), 0, 0, 0, 3, 0);
    if (m_pButton) {
        m_pButton->setEnabled(canFight);
        m_pButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pButtonPlace) placeByCentre(m_pButton, m_pButtonPlace->getPosition());
        root->addChild(m_pButton);
    }
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(HeroTowerCell::updataCell), kContinued, nullptr);
    m_listening = true;
    return true;
}

void HeroTowerCell::toTouchButton() {
    // A handler may rebuild the window's opponents and so remove this cell; the reference keeps it
    // alive until the dispatch returns.
    engine::RefPtr<HeroTowerCell> keep(this);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHALLENGE_HERO_TOWER",
                                                                 engine::Integer::create(m_difficulty));
}

void HeroTowerCell::updataCell(engine::Object*) {
    if (m_pButton) m_pButton->setEnabled(true);
}
