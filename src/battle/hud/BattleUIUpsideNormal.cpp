/*
 * Binds the layout's tagged nodes to members, builds portraits and progress bars inside them, and
 * then passes each caller's values straight to those widgets. init has to finish first, because
 * until then the member pointers are null. The setters keep no copy of what they are given, so the
 * widgets hold the only state. Setters that write to a label or bar directly test it for null, so
 * a missing one skips just its own part of the update.
 */
#include "battle/hud/BattleUIUpsideNormal.h"

#include "battle/hud/BattleHudLook.h"
#include "battle/hud/KWProgressBarEx.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

#include <cmath>
#include <string>

namespace {
constexpr float kNameSize = 17;
// This size goes through BattleHudLook::sizeOf before use, while kNameSize is handed to nameStyle
// as it stands.
constexpr float kPowerSize = 14;
constexpr DEFCOLOR kPowerColour = 1023;
constexpr DEFCOLOR kProcessColour = 41;
constexpr float kTimeScale = 0.7f;
} // namespace

BattleUIUpsideNormal* BattleUIUpsideNormal::create() {
    return engine::create<BattleUIUpsideNormal>(&BattleUIUpsideNormal::init);
}

// Fails only when the base layer fails. The result of building the layout is not tested here, so a
// later step may meet a null node.
bool BattleUIUpsideNormal::init() {
    if (!engine::Layer::init()) return false;
    BattleHudLook::loadBattleSheet();
    // This call fills the node pointers from their tags. Everything below it depends on them, so
    // the logos, bars and styles cannot move above it.
    buildLayout(this, {"BattleUIUpsideNormal",
                       "battle/battle_ui_upside_normal.ccbi",
                       {
                           node(m_pNodeLeftIcon, "1"),
                           node(m_pLabelLeftLevel, "2"),
                           label(m_pLabelLeftName, "3"),
                           node(m_pSpriteLeftCountry, "4"),
                           node(m_pNodePwBarLeft, "5"),
                           label(m_pLabelPwLeft, "6"),
                           node(m_pNodeRightIcon, "11"),
                           node(m_pLabelRightLevel, "12"),
                           label(m_pLabelRightName, "13"),
                           node(m_pSpriteRightCountry, "14"),
                           node(m_pNodePwBarRight, "15"),
                           label(m_pLabelPwRight, "16"),
                           node(m_pLabelBattleTime, "20"),
                           node(m_pSpriteFightProcess, "21"),
                           label(m_pLabelFightProcess, "21/1"),
                           node(m_pNodeFightProcess, "21/2"),
                       },
                       PanelLayout::Load::Plain,
                       PanelLayout::Attach::Fit});
    m_pRightLogo = BattleHudLook::makeLogo(m_pNodeRightIcon);
    m_pLeftLogo = BattleHudLook::makeLogo(m_pNodeLeftIcon);
    m_pLeftBar = BattleHudLook::powerBar(m_pNodePwBarLeft, "bar_pw_left.png", "bar_pw_bg_left.png", false);
    m_pRightBar = BattleHudLook::powerBar(m_pNodePwBarRight, "bar_pw_right.png", "bar_pw_bg_right.png", true);
    m_pProcessBar = BattleHudLook::plainBar(m_pNodeFightProcess, "bar_fight_process.png", false);
    if (m_pProcessBar) m_pProcessBar->setValue(0, 3);
    BattleHudLook::nameStyle(m_pLabelLeftName, kNameSize);
    BattleHudLook::nameStyle(m_pLabelRightName, kNameSize);
    SystemStyle* style = ::style();
    style->setDefaultFont(m_pLabelPwLeft, BattleHudLook::sizeOf(kPowerSize), kPowerColour,
                          SystemStyle::kDefFontName);
    style->setDefaultFont(m_pLabelPwRight, BattleHudLook::sizeOf(kPowerSize), kPowerColour,
                          SystemStyle::kDefFontName);
    style->setDefaultFont(m_pLabelFightProcess, BattleHudLook::sizeOf(kPowerSize), kProcessColour,
                          SystemStyle::kDefFontName);
    // Order matters here: setRunWarFightProcess fills the text and bar but also makes the strip
    // visible, so the hiding line has to come after it. Swapped, every fight would open with the
    // strip showing 3 of 3.
    setRunWarFightProcess(3, 3);
    if (m_pSpriteFightProcess) m_pSpriteFightProcess->setVisible(false);
    // Scaling once is enough, since setTime replaces only the string.
    if (m_pLabelBattleTime) m_pLabelBattleTime->setScale(kTimeScale);
    return true;
}

void BattleUIUpsideNormal::setLeftPlayer(const char* name, int level, int camp) {
    BattleHudLook::fillPlayer(m_pLabelLeftName, m_pLabelLeftLevel, m_pSpriteLeftCountry, name, level, camp,
                              false, true);
}

void BattleUIUpsideNormal::setRightPlayer(const char* name, int level, int camp) {
    BattleHudLook::fillPlayer(m_pLabelRightName, m_pLabelRightLevel, m_pSpriteRightCountry, name, level, camp,
                              false, true);
}

void BattleUIUpsideNormal::setLeftLogo(const char* file) {
    BattleHudLook::setLogo(m_pLeftLogo, file);
}

void BattleUIUpsideNormal::setRightLogo(const char* file) {
    BattleHudLook::setLogo(m_pRightLogo, file);
}

// Rounds up, so a started second still counts: 2.1 shows 3 and 0.2 shows 1, and 0 appears only
// once no time is left.
void BattleUIUpsideNormal::setTime(float seconds) {
    if (!m_pLabelBattleTime) return;
    const float up = std::ceil(seconds);
    // Converting NaN or infinity to int is undefined, so the finite test has to come before the
    // cast. Those values and negative ones show 0.
    const int shown = std::isfinite(up) && up > 0 ? static_cast<int>(up) : 0;
    m_pLabelBattleTime->setString(std::to_string(shown).c_str());
}

// The text shows the current value alone; the maximum only sets the bar's range. With 300 and 400
// the label reads 300 and the bar gets 300 of 400. Neither value is clamped here.
void BattleUIUpsideNormal::setLeftPw(int current, int maximum) {
    if (m_pLabelPwLeft) m_pLabelPwLeft->setString(std::to_string(current).c_str());
    if (m_pLeftBar) m_pLeftBar->setValue(static_cast<float>(current), static_cast<float>(maximum));
}

void BattleUIUpsideNormal::setRightPw(int current, int maximum) {
    if (m_pLabelPwRight) m_pLabelPwRight->setString(std::to_string(current).c_str());
    if (m_pRightBar) m_pRightBar->setValue(static_cast<float>(current), static_cast<float>(maximum));
}

// Changes the level text only; name, flag, portrait and power bar keep what they last showed.
void BattleUIUpsideNormal::hideRightPlayer() {
    if (m_pLabelRightLevel) m_pLabelRightLevel->setString("0");
}

// Each call also reveals the strip that init left hidden, so a fight without progress must not
// call this. For 2 and 5 the text template receives "2" and "5" and the bar is set to 2 of 5.
void BattleUIUpsideNormal::setRunWarFightProcess(int current, int total) {
    if (m_pSpriteFightProcess) m_pSpriteFightProcess->setVisible(true);
    if (m_pLabelFightProcess)
        m_pLabelFightProcess->setString(
            panelText("RunWarFightProcess", {std::to_string(current), std::to_string(total)}).c_str());
    if (m_pProcessBar) m_pProcessBar->setValue(static_cast<float>(current), static_cast<float>(total));
}
