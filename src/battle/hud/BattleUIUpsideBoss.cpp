/*
 * Shows the top bar of a boss fight: the own player with a power bar on the left, the boss with a
 * blood bar on the right, the clock between them and a strip for buying inspiration. init builds
 * the widgets; initWithCorpsModel then fills both sides from the room and creates the inspire
 * button, and updateInfo later refreshes the strip alone. Both reach fillInspire, which sets the
 * button, the percentage and the price. Power, blood and time come in through setters, and the
 * clock's setter also refreshes the left power.
 */
#include "battle/hud/BattleUIUpsideBoss.h"

#include "battle/hud/BattleHudLook.h"
#include "battle/hud/KWProgressBarEx.h"
#include "battle/hud/OwnPlayerSide.h"
#include "battle/model/CorpsModel.h"
#include "battle/model/InspireInfoModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/PlayerController.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/XScale9Sprite.h"

#include <cstdio>
#include <string>

namespace {
constexpr int kTouchPriority = -25;
// Taken off the font sizes on an iPhone: 17 becomes 13 and 16 becomes 12 before
// BattleHudLook::sizeOf.
constexpr float kIPhoneSmaller = 4;
constexpr DEFCOLOR kRightNameColour = 28;
constexpr DEFCOLOR kPowerColour = 1023;
constexpr int kCostTag = 1;

void outlined(engine::LabelTTF* label, float size, const engine::Color3B& fill,
              const engine::Color3B& outline) {
    style()->setDefaultFontEx(label, BattleHudLook::sizeOf(size), fill, outline, 3, 2,
                              SystemStyle::kDefFontName);
}
} // namespace

BattleUIUpsideBoss* BattleUIUpsideBoss::create() {
    return engine::create<BattleUIUpsideBoss>(&BattleUIUpsideBoss::init);
}

bool BattleUIUpsideBoss::init() {
    if (!engine::Layer::init()) return false;
    BattleHudLook::loadBattleSheet();
    // The result is not tested, so members can stay null; setLeftPw, setBossHP and setBattleTime
    // therefore test what they use.
    buildLayout(this, {"BattleUIUpsideBoss",
                       "battle/battle_ui_upside_boss.ccbi",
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
                           label(m_pLabelBattleTime, "20"),
                           label(m_pLabelRightBlood, "26"),
                           node(m_pNodeBarBossBlood, "28"),
                           node(m_pSpriteInspireBG, "29"),
                           label(m_pLabelCurInspire, "29/24"),
                           label(m_pLabelInspireCost, "29/25"),
                           node(m_pNodeBtnInspire, "29/27"),
                       },
                       PanelLayout::Load::Plain,
                       PanelLayout::Attach::Fit});
    if (m_pNodeBarBossBlood) {
        const engine::Size size = m_pNodeBarBossBlood->getContentSize();
        if (XScale9Sprite* frame = XScale9Sprite::createWithSpriteFrameName("bar_boss_bg.png")) {
            // The insets keep the frame's ends (40 wide) and its edges (2 high) unstretched at
            // whatever width the node has.
            frame->setInsetTop(2);
            frame->setInsetBottom(2);
            frame->setInsetLeft(40);
            frame->setInsetRight(40);
            // Two larger than the bar and centred on it, the frame shows a border of 1 on each
            // side: a 300 by 20 bar gets a 302 by 22 frame at (150, 10).
            frame->setPreferredSize(engine::Size(size.width + 2, size.height + 2));
            frame->setPosition(engine::Point(size.width / 2, size.height / 2));
            // Half a turn about the vertical axis mirrors the frame left to right.
            frame->setRotationY(180);
            m_pNodeBarBossBlood->addChild(frame, 0);
        }
        m_pBossBar = KWProgressBarEx::create();
        // The bar goes over the frame (z 1 over 0). If its style does not load, the pointer is
        // cleared, so setBossHP updates the text only.
        if (m_pBossBar->initWithStyleAndSize("bar_boss_hp.png", size, true))
            m_pNodeBarBossBlood->addChild(m_pBossBar, 1);
        else
            m_pBossBar = nullptr;
    }
    m_pRightLogo = BattleHudLook::makeLogo(m_pNodeRightIcon);
    m_pLeftLogo = BattleHudLook::makeLogo(m_pNodeLeftIcon);
    m_pLeftBar = BattleHudLook::powerBar(m_pNodePwBarLeft, "bar_pw_left.png", "bar_pw_bg_left.png", false);
    if (m_pLabelInspireCost) {
        // The new tag may be set only after buildLayout, which finds this label by its layout tag
        // 25.
        m_pLabelInspireCost->setTag(kCostTag);
        m_pLabelInspireCost->setZOrder(1);
    }
    // Kept in a member because fillInspire styles the cost label again later and must arrive at
    // the same size.
    m_smaller = engine::Application::getTargetPlatform() == SystemStyle::kIPhone ? kIPhoneSmaller : 0;
    const float r = m_smaller;
    SystemStyle* style = ::style();
    BattleHudLook::nameStyle(m_pLabelLeftName, 17 - r);
    // This label keeps the size given by the layout, so the iPhone reduction does not apply to it.
    if (m_pLabelRightName)
        style->setDefaultFont(m_pLabelRightName, m_pLabelRightName->getFontSize(), kRightNameColour,
                              SystemStyle::kDefFontName);
    BattleHudLook::greenStyle(m_pLabelBattleTime, 17 - r);
    BattleHudLook::nameStyle(m_pLabelCurInspire, 17 - r);
    outlined(m_pLabelRightBlood, 16 - r, engine::Color3B(255, 243, 140), engine::Color3B(39, 28, 0));
    BattleHudLook::greenStyle(m_pLabelInspireCost, 16 - r);
    style->setDefaultFont(m_pLabelPwLeft, BattleHudLook::sizeOf(16 - r), kPowerColour,
                          SystemStyle::kDefFontName);
    return true;
}

void BattleUIUpsideBoss::setLeftPlayer(const char* name, int level, int camp) {
    BattleHudLook::fillPlayer(m_pLabelLeftName, m_pLabelLeftLevel, m_pSpriteLeftCountry, name, level, camp,
                              true, false);
}

void BattleUIUpsideBoss::setRightPlayer(const char* name, int level, int camp) {
    BattleHudLook::fillPlayer(m_pLabelRightName, m_pLabelRightLevel, m_pSpriteRightCountry, name, level, camp,
                              false, false);
}

void BattleUIUpsideBoss::setLeftLogo(const char* file) {
    BattleHudLook::setLogo(m_pLeftLogo, file);
}

void BattleUIUpsideBoss::setRightLogo(const char* file) {
    BattleHudLook::setLogo(m_pRightLogo, file);
}

// The label shows the current value alone; the maximum only scales the bar.
void BattleUIUpsideBoss::setLeftPw(int current, int maximum) {
    if (m_pLabelPwLeft) m_pLabelPwLeft->setString(std::to_string(current).c_str());
    if (m_pLeftBar) m_pLeftBar->setValue(static_cast<float>(current), static_cast<float>(maximum));
}

void BattleUIUpsideBoss::setBossHP(int current, int maximum) {
    if (m_pLabelRightBlood)
        m_pLabelRightBlood->setString((std::to_string(current) + "/" + std::to_string(maximum)).c_str());
    if (m_pBossBar) m_pBossBar->setValue(static_cast<float>(current), static_cast<float>(maximum));
}

// Splits seconds into a clock: 3725 gives h = 1, m = 125 / 60 = 2, s = 5, shown as "01:02:05".
// Hours are not wrapped at 24.
void BattleUIUpsideBoss::setBattleTime(int t) {
    int h = t / 3600;
    int m = (t - 3600 * h) / 60;
    int s = t % 60;
    // Division and remainder keep the sign of a negative time (-5 gives s = -5), so each part is
    // raised to 0 and the clock stays at "00:00:00".
    if (h < 0) h = 0;
    if (m < 0) m = 0;
    if (s < 0) s = 0;
    if (m_pLabelBattleTime) {
        char clock[32];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", h, m, s);
        m_pLabelBattleTime->setString((panelText("surplusTime") + " " + clock).c_str());
    }
    // The left power is read again with every clock update, even when the clock label is missing;
    // a caller that stops the clock stops this refresh too.
    if (PlayerController* left = battleController()->getLeftPlayer())
        setLeftPw(left->getCurPw(), left->getMaxPw());
}

// Only the text is emptied; the next setBattleTime writes it again.
void BattleUIUpsideBoss::hideBattleTime() {
    if (m_pLabelBattleTime) m_pLabelBattleTime->setString("");
}

void BattleUIUpsideBoss::showInspireInfo(bool show) {
    // The percentage, the cost and the button's node are children of this strip, so they appear
    // and disappear with it.
    if (m_pSpriteInspireBG) m_pSpriteInspireBG->setVisible(show);
}

// Takes the left side from the own player and the right side from the room's boss. Without boss
// information the name is empty and the logo is that of general type 0. A null room changes
// nothing.
void BattleUIUpsideBoss::initWithCorpsModel(CorpsModel* room) {
    if (!room) return;
    showOwnPlayer(this);
    BossInfo* boss = room->getBossInfo();
    setRightPlayer(boss ? boss->getBossName().c_str() : "", 0, 1);
    const int general = boss ? boss->getBossGeneralType() : 0;
    setRightLogo(Singleton<PathManager>::instance()->getGeneralCicleLogoFile(general, 0).c_str());
    const bool inspire = room->getHasInspire();
    showInspireInfo(inspire);
    // A room without inspiration gets no button; updateInfo does not create one either.
    if (!inspire) return;
    // Created once; a second call with another room reuses the button and only refills the strip.
    if (!m_pInspire) {
        m_pInspire = XCustomButton::create(
            battleController(), callfuncO_selector(BattleControllerEx::handleBtn), "icon_inspire.png",
            "icon_inspire.png", "icon_inspire.png", "battle_ui.plist", kTouchPriority);
        if (m_pInspire) {
            // Over the menu priority of grade 1, as the widget takes it, so the HUD comes before the map.
            m_pInspire->setButtonPriority(kTouchPriority, true);
            m_pInspire->setTag(kInspireTag);
            if (m_pNodeBtnInspire) {
                const engine::Size size = m_pNodeBtnInspire->getContentSize();
                m_pInspire->setPosition(engine::Point(size.width / 2, size.height / 2));
                m_pNodeBtnInspire->addChild(m_pInspire);
            } else {
                addChild(m_pInspire);
            }
        }
    }
    fillInspire(room);
}

void BattleUIUpsideBoss::updateInfo(CorpsModel* room) {
    if (!room) return;
    const bool inspire = room->getHasInspire();
    showInspireInfo(inspire);
    if (inspire) fillInspire(room);
}

// The percentage is written whether or not a further purchase is possible; the price is worked out
// only when it is. Without inspire information the strip keeps what it showed before.
void BattleUIUpsideBoss::fillInspire(CorpsModel* room) {
    InspireInfoModel* info = room->getInspireInfo();
    if (!info) return;
    const bool can = info->getCanEmbrave() != 0;
    if (m_pInspire) {
        // When no purchase is possible, the button is disabled and, below, the cost label is
        // hidden with it.
        m_pInspire->setEnabled(can);
        m_pInspire->closeButtonMovie(!can);
    }
    if (m_pLabelInspireCost) m_pLabelInspireCost->setVisible(can);
    if (m_pLabelCurInspire)
        m_pLabelCurInspire->setString(
            panelText("curInspire", {std::to_string(info->getAddPercent())}).c_str());
    if (!can || !m_pLabelInspireCost) return;
    const unsigned int price = global()->getGoldDiscount(static_cast<float>(info->getNextEmbraveFee()));
    // Both sides are widened, so that a signed gold value is not turned into a huge unsigned one
    // by the comparison. The test is strict: at a price of 100, gold of 99 is short and 100 is
    // enough.
    const bool shortOfGold = static_cast<long long>(player()->getGold()) < static_cast<long long>(price);
    // Styled anew on every fill, so the price returns from red to green once the gold suffices.
    outlined(m_pLabelInspireCost, 16 - m_smaller,
             shortOfGold ? engine::Color3B(255, 0, 0) : engine::Color3B(118, 253, 119),
             engine::Color3B(0, 34, 32));
    m_pLabelInspireCost->setString(panelText("inspireCost", {std::to_string(price)}).c_str());
}

// If the layout has no right name label, one is made the first time and reused afterwards. With
// the clock label missing too, the call does nothing. A null name clears the text.
void BattleUIUpsideBoss::setRightName(const char* name) {
    if (!m_pLabelRightName && m_pLabelBattleTime && m_pLabelBattleTime->getParent()) {
        m_pLabelRightName = engine::LabelTTF::create("", SystemStyle::kDefFontName, 16);
        // Placed one clock width to the right of the clock's position: x = 200 and a width of 80
        // give 280. The width is the one the clock has at this moment; later changes of its text
        // do not move the name.
        m_pLabelRightName->setPosition(
            engine::Point(m_pLabelBattleTime->getPositionX() + m_pLabelBattleTime->getContentSize().width,
                          m_pLabelBattleTime->getPositionY()));
        style()->setDefaultFont(m_pLabelRightName, m_pLabelRightName->getFontSize(), kRightNameColour,
                                SystemStyle::kDefFontName);
        // Added to the clock's own parent, because the position above is in that parent's
        // coordinates.
        m_pLabelBattleTime->getParent()->addChild(m_pLabelRightName);
    }
    if (m_pLabelRightName) m_pLabelRightName->setString(name ? name : "");
}
