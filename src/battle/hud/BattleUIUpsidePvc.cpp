/*
 * Shows two players and the stakes of a fight as plain texts, with no bars or clock. init binds
 * the tagged nodes, then adds the portraits and styles that need them, and the setters write to
 * those nodes afterwards. Nothing is calculated here except the shortened form of large coin
 * amounts in coinText, which setResultInfo uses for both coins.
 */
#include "battle/hud/BattleUIUpsidePvc.h"

#include "battle/hud/BattleHudLook.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr float kNameSize = 16;
constexpr int kTenThousandsFrom = 100000;
} // namespace

BattleUIUpsidePvc* BattleUIUpsidePvc::create() {
    return engine::create<BattleUIUpsidePvc>(&BattleUIUpsidePvc::init);
}

bool BattleUIUpsidePvc::init() {
    if (!engine::Layer::init()) return false;
    BattleHudLook::loadBattleSheet();
    buildLayout(this, {"BattleUIUpsidePvc",
                       "battle/battle_ui_upside_pvc.ccbi",
                       {
                           node(m_pNodeLeftIcon, "1"),
                           node(m_pLabelLeftLevel, "2"),
                           label(m_pLabelLeftName, "3"),
                           node(m_pSpriteLeftCountry, "4"),
                           node(m_pNodeRightIcon, "11"),
                           node(m_pLabelRightLevel, "12"),
                           label(m_pLabelRightName, "13"),
                           node(m_pSpriteRightCountry, "14"),
                           label(m_pLabelAddHonour, "31"),
                           label(m_pLabelSubHonour, "32"),
                           label(m_pLabelCopper, "33"),
                           label(m_pLabelJCoin, "34"),
                       },
                       PanelLayout::Load::Plain,
                       PanelLayout::Attach::Fit});
    // Needs the portrait nodes that buildLayout has just bound, so it cannot come earlier.
    m_pLeftLogo = BattleHudLook::makeLogo(m_pNodeLeftIcon);
    m_pRightLogo = BattleHudLook::makeLogo(m_pNodeRightIcon);
    BattleHudLook::nameStyle(m_pLabelLeftName, kNameSize);
    BattleHudLook::nameStyle(m_pLabelRightName, kNameSize);
    SystemStyle* style = ::style();
    // Pairs each result text with its colour index; both coins share 28.
    const std::pair<engine::LabelTTF*, DEFCOLOR> colours[] = {
        {m_pLabelAddHonour, 41}, {m_pLabelSubHonour, 1006}, {m_pLabelCopper, 28}, {m_pLabelJCoin, 28}};
    // Only colour and font change, as the size is read back from the label itself and so stays as
    // the layout set it. That read is why a null label has to be skipped.
    for (const auto& [label, colour] : colours)
        if (label) style->setDefaultFont(label, label->getFontSize(), colour, SystemStyle::kDefFontName);
    return true;
}

void BattleUIUpsidePvc::setLeftPlayer(const char* name, int level, int camp) {
    BattleHudLook::fillPlayer(m_pLabelLeftName, m_pLabelLeftLevel, m_pSpriteLeftCountry, name, level, camp,
                              true, false);
}

void BattleUIUpsidePvc::setRightPlayer(const char* name, int level, int camp) {
    BattleHudLook::fillPlayer(m_pLabelRightName, m_pLabelRightLevel, m_pSpriteRightCountry, name, level, camp,
                              false, false);
}

void BattleUIUpsidePvc::setLeftLogo(const char* file) {
    BattleHudLook::setLogo(m_pLeftLogo, file);
}

void BattleUIUpsidePvc::setRightLogo(const char* file) {
    BattleHudLook::setLogo(m_pRightLogo, file);
}

// Static and free of widget state, so it can be called without a bar. Amounts under the limit,
// including zero and negative ones, are written out in full.
std::string BattleUIUpsidePvc::coinText(int amount) {
    if (amount < kTenThousandsFrom) return std::to_string(amount);
    // The integer division comes first and drops the remainder, so the number moves in steps of
    // ten: 100000 and 199999 both give 10, and 250000 gives 2 x 10 = 20. Multiplying first would
    // change the result and could overflow.
    return std::to_string(amount / kTenThousandsFrom * 10) + panelText("TenThousand");
}

// Both honour values are expected as plain amounts, since the signs are added here: a loss of 5 is
// passed as 5 and shown as "-5".
void BattleUIUpsidePvc::setResultInfo(int honourWin, int honourLost, int copper, int otherCoin) {
    if (m_pLabelAddHonour) m_pLabelAddHonour->setString(("+" + std::to_string(honourWin)).c_str());
    if (m_pLabelSubHonour) m_pLabelSubHonour->setString(("-" + std::to_string(honourLost)).c_str());
    if (m_pLabelCopper) m_pLabelCopper->setString(coinText(copper).c_str());
    if (m_pLabelJCoin) m_pLabelJCoin->setString(coinText(otherCoin).c_str());
}
