/*
 * Builds the city's status bar from a layout and keeps its labels, pictures and two buttons up to
 * date. init finds the nodes by tag, sums the block widths, scales and places the blocks, styles
 * the labels and then adds the buttons and the mail badge. A node that was not found stays null,
 * and the setters test for that, so they can be called on a partly built bar. Clicks are passed on
 * to the main interface, which is looked up at the time of the click. The fight-power label
 * doubles as the store of the current value: updataFightPower reads its text back to work out the
 * rise.
 */
#include "city/TopUI.h"

#include "city/CityContext.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "engine/Application.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/JumpBy.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/ExclamationBadge.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/ParticleController.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

using namespace engine;

// Shared by all bars because the static setGlobalScaleByCCNode needs it without an instance; the
// constructor and init both reset it to 0.
int TopUI::m_nTotalModuleWidth = 0;

namespace {
constexpr const char* kLayout = "topUI.ccbi";
constexpr const char* kSheet = "MainUI.plist";
constexpr const char* kRiseFont = "fnt/fntIconEffect.fnt";
constexpr int kCopperPlainBelow = 100000;

// Left block tags.
constexpr int kNameTag = 1, kCampTag = 3, kVipTag = 5, kJianHunTag = 6, kLevelTag = 8, kHiddenTag = 9,
              kFightTag = 10, kHeadFrameTag = 11, kBuffAnchorTag = 12, kFightGlowTag = 21;
// Right block tags.
constexpr int kCopperTag = 1, kGoldTag = 2, kProtectTag = 4, kChargeAnchorTag = 5, kProtectBgTag = 6;

bool isTablet() {
    return Application::getTargetPlatform() == kTargetIpad;
}

bool loadSheet() {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(kSheet));
}

// One template serves both label classes, and its null test is what turns a setter into a no-op
// when the layout lacks the label.
template <class Label> void setText(Label* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

// The value must not be null; the setters check it before they call this.
std::string decimal(Integer* value) {
    return StringUtils::intToString(value->getValue());
}

// Fetched afresh for a click instead of being stored, so the bar keeps no pointer to a main
// interface that may have been replaced.
MainUI* mainUI() {
    return Singleton<CityContext>::instance()->getMainUI();
}
} // namespace

TopUI* TopUI::create(bool enabled) {
    return engine::create<TopUI>([enabled](TopUI* bar) { return bar->init(enabled); });
}

TopUI::TopUI() {
    m_nTotalModuleWidth = 0;
}

TopUI::~TopUI() = default;

bool TopUI::init(bool enabled) {
    if (!Layer::init()) return false;
    m_nTotalModuleWidth = 0;
    m_nFightIncrease = 0;
    const Size win = Director::sharedDirector()->getWinSize();

    loadSheet(); // the layout names frames of the sheet
    // Kept in a named string because the layout call receives a pointer into it, which must stay
    // valid until that call returns.
    const std::string tabletDir = isTablet() ? ResourcePath::resourcePath("CCB1024_768/") : std::string();
    m_pRoot = buildLayout(this, {.panel = "TopUI",
                                 .file = kLayout,
                                 .attach = PanelLayout::Attach::None,
                                 .directory = tabletDir.empty() ? nullptr : tabletDir.c_str()});
    // A missing layout still counts as success: the caller gets a bar without blocks or buttons,
    // and setters find null nodes and do nothing.
    if (!m_pRoot) {
        engine::log("TopUI: %s cannot be read; the bar stays empty", kLayout);
        return true;
    }
    m_pRoot->setAnchorPoint(Point(0, 0));
    m_pRoot->setPosition(Point(0, 0));
    addChild(m_pRoot);

    m_pLeft = layoutChild<Node>(m_pRoot, kLeftTag, "TopUI left block");
    m_pRight = layoutChild<Node>(m_pRoot, kRightTag, "TopUI right block");
    // Both widths must be summed before either block is scaled below, since the scaling compares
    // this total with the window. Blocks of 500 and 460 give 960, which triggers scaling in a
    // window 960 wide but not in one 1024 wide.
    for (Node* block : {m_pLeft, m_pRight})
        if (block)
            m_nTotalModuleWidth = static_cast<int>(m_nTotalModuleWidth + block->getContentSize().width);

    if (m_pLeft) {
        setGlobalScaleByCCNode(m_pLeft);
        m_pNameLabel = layoutChild<LabelTTF>(m_pLeft, kNameTag, "TopUI name label");
        m_pCampSprite = layoutChild<Sprite>(m_pLeft, kCampTag, "TopUI camp picture");
        m_pVipLabel = layoutChild<LabelBMFont>(m_pLeft, kVipTag, "TopUI VIP label");
        m_pJianHunLabel = layoutChild<LabelTTF>(m_pLeft, kJianHunTag, "TopUI general-soul label");
        m_pLevelLabel = layoutChild<LabelBMFont>(m_pLeft, kLevelTag, "TopUI level label");
        m_pHeadFrame = layoutChild<Node>(m_pLeft, kHeadFrameTag, "TopUI head frame");
        // The anchor is the block's top left corner, so scaling leaves it fixed to that corner of
        // the window; the right block does the same with its top right corner.
        m_pLeft->setAnchorPoint(Point(0, 1));
        m_pLeft->setPosition(Point(0, win.height));
        m_pFightLabel = layoutChild<LabelBMFont>(m_pLeft, kFightTag, "TopUI fight-power label");
        m_pFightGlow = layoutChild<Sprite>(m_pLeft, kFightGlowTag, "TopUI fight-power glow");
    }
    if (m_pRight) {
        setGlobalScaleByCCNode(m_pRight);
        m_pCopperLabel = layoutChild<LabelTTF>(m_pRight, kCopperTag, "TopUI copper label");
        m_pGoldLabel = layoutChild<LabelTTF>(m_pRight, kGoldTag, "TopUI gold label");
        m_pProtectLabel = layoutChild<LabelBMFont>(m_pRight, kProtectTag, "TopUI protection countdown");
        m_pChargePos = layoutChild<Node>(m_pRight, kChargeAnchorTag, "TopUI recharge-button anchor");
        m_pProtectBg = layoutChild<Node>(m_pRight, kProtectBgTag, "TopUI protection background");
        m_pRight->setAnchorPoint(Point(1, 1));
        m_pRight->setPosition(Point(win.width, win.height));
    }
    if (Node* hidden = layoutChild<Node>(m_pLeft, kHiddenTag, "TopUI hidden node")) hidden->setVisible(false);

    SystemStyle* style = ::style();
    // The cast through int drops any fraction of the font size, so 22.5 becomes 22.
    const float size = static_cast<float>(static_cast<int>(style->getLabelDefaultFontSize()));
    for (LabelTTF* label : {m_pGoldLabel, m_pCopperLabel, m_pJianHunLabel})
        if (label)
            style->setDefaultFontEx(label, size, Color3B(123, 255, 253), Color3B(0, 34, 32), 3.0f, 2.0f,
                                    style->getDefFontName().c_str());
    if (m_pNameLabel) {
        const float nameSize =
            static_cast<float>(isTablet() ? style->getFontSize17() : style->getFontSize16());
        style->setDefaultFontEx(m_pNameLabel, nameSize, Color3B(255, 243, 140), Color3B(56, 22, 0), 3.0f,
                                2.0f, style->getDefFontName().c_str());
    }
    for (LabelTTF* label : {m_pNameLabel, m_pGoldLabel})
        if (label) label->enableShadow(Size(0, -3), 1.0f, 1.0f);

    // The order matters: initButtons needs the head frame, right block and recharge anchor found
    // above, and refreshGantanhao places its badge from the size of the head button made here.
    initButtons(enabled);
    refreshGantanhao();
    if (!enabled) hideProtectTime();
    m_pBuffBtnPos = layoutChild<Node>(m_pLeft, kBuffAnchorTag, "TopUI buff-button anchor");
    return true;
}

void TopUI::initButtons(bool enabled) {
    const int priority = std::abs(global()->getMainUIPriority());
    const std::string head = player()->getHeadPicUrl();
    m_pHeadBtn =
        XCustomButton::createWithFilePath(this, callfuncO_selector(TopUI::clickHeadHD), head, head, head, 10);
    // The button is a child of the head frame, so it is kept only when both exist. Otherwise the
    // member is cleared, and later code and getHeadButton see no button instead of one that was
    // never attached.
    if (m_pHeadBtn && m_pHeadFrame) {
        const float scale = isTablet() ? 0.7f : 0.78f;
        m_pHeadBtn->setScale(scale);
        m_pHeadBtn->setDefaultScale(scale);
        m_pHeadBtn->setZoomOutScale(0.95f);
        m_pHeadBtn->setButtonPriority(priority, false);
        m_pHeadFrame->addChild(m_pHeadBtn);
    } else {
        engine::log("TopUI: no head button (picture %s)", head.c_str());
        m_pHeadBtn = nullptr;
    }

    m_pChargeBtn = XCustomButton::create(this, callfuncO_selector(TopUI::clickChargeHD), "recharge_icon.png",
                                         "recharge_icon.png", "recharge_icon.png", kSheet, 10);
    if (m_pChargeBtn && m_pRight) {
        if (isTablet()) {
            m_pChargeBtn->setScale(0.98f);
            m_pChargeBtn->setDefaultScale(0.98f);
        }
        m_pChargeBtn->setZoomOutScale(0.95f);
        m_pChargeBtn->setButtonPriority(priority, false);
        // Without the anchor node the button is still added and keeps the position it was created
        // with.
        if (m_pChargePos) m_pChargeBtn->setPosition(m_pChargePos->getPosition());
        m_pRight->addChild(m_pChargeBtn);
    } else {
        engine::log("TopUI: no recharge button");
        m_pChargeBtn = nullptr;
    }
    if (!enabled) {
        if (m_pHeadBtn) m_pHeadBtn->setEnabled(false);
        if (m_pChargeBtn) m_pChargeBtn->setEnabled(false);
    }
}

void TopUI::refreshGantanhao() {
    Node* frame = m_pLeft ? m_pLeft->getChildByTag(kHeadFrameTag) : nullptr;
    if (!frame) return;
    // The bounding box includes the button's scale, so a picture 100 points wide at 0.78 gives a
    // box of 78 and a badge at x = 31.2. Without a button a default Size is used in its place.
    const Size box = m_pHeadBtn ? m_pHeadBtn->boundingBox().size : Size();
    showGantanhao(frame, Point(box.width * 0.4f, box.height * 0.4f), global()->getUnReadMailNum() > 0);
}

void TopUI::hideProtectTime() {
    if (m_pProtectLabel) m_pProtectLabel->setVisible(false);
    if (m_pProtectBg) m_pProtectBg->setVisible(false);
}

void TopUI::setGlobalScaleByCCNode(Node* node) {
    if (!node) return;
    const float width = Director::sharedDirector()->getWinSize().width;
    // Reaching the window width exactly already scales. The total is the unscaled width, so
    // scaling one block does not change the decision for the next.
    if (static_cast<float>(m_nTotalModuleWidth) < width) return;
    const Point scale = style()->getGlobalScaleSize();
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
}

std::string TopUI::copperText(int value) {
    if (value < kCopperPlainBelow) return StringUtils::intToString(value);
    // 99999 is still written in full, 100000 becomes 10 and 123456 becomes 12 before the language
    // text is applied. Negative amounts fall below the limit and stay plain.
    const int tenThousands = static_cast<int>(static_cast<double>(value) / 10000.0);
    return texts()->getOnespellStringByLanguage(StringUtils::floatToString(static_cast<float>(tenThousands)),
                                                "howwan");
}

void TopUI::setName(const char* name) {
    // A null name clears the label, whereas the setters that take an Integer ignore null and keep
    // the old text.
    if (m_pNameLabel) m_pNameLabel->setString(name ? name : "");
}

void TopUI::setLevel(Integer* level) {
    if (level) setText(m_pLevelLabel, decimal(level));
}

void TopUI::setGold(Integer* gold) {
    if (gold) setText(m_pGoldLabel, decimal(gold));
}

void TopUI::setJianHun(Integer* scoin) {
    if (scoin) setText(m_pJianHunLabel, decimal(scoin));
}

void TopUI::setVip(Integer* vip) {
    if (vip) setText(m_pVipLabel, "V" + decimal(vip));
}

void TopUI::setCamp(Integer* camp) {
    if (!camp || !m_pCampSprite) return;
    // The sheet is loaded again here so that the frame lookup does not depend on the cache still
    // holding what init loaded.
    loadSheet();
    const std::string name = "MainUI_Camp_" + decimal(camp) + ".png";
    showFrame(m_pCampSprite, name);
}

void TopUI::setCopper(Integer* copper) {
    if (copper) setText(m_pCopperLabel, copperText(copper->getValue()));
}

void TopUI::updataFightPower(int value, bool animate) {
    if (!m_pFightLabel) return;
    // The previous value comes from the label's own text, so that text must stay a plain number;
    // atoi reads text that does not start with one as 0.
    const int current = std::atoi(m_pFightLabel->getString());
    // An equal or lower value, or a call without animate, replaces the text and leaves
    // m_nFightIncrease at the last animated rise.
    if (current >= value || !animate) {
        setText(m_pFightLabel, StringUtils::intToString(value));
        return;
    }
    // From 1200 to 1500 the rise is 300. The subtraction runs in 64 bits because a negative label
    // value and a large new one can differ by more than an int holds; such a rise is capped at
    // INT_MAX.
    m_nFightIncrease = static_cast<int>(std::min<int64_t>(int64_t{value} - current, INT_MAX));
    setText(m_pFightLabel, std::to_string(value));
    // The new text is already in place but invisible; it fades in from 0.45 s to 0.95 s, shortly
    // after the glow, which runs from 0.35 s to 0.85 s.
    m_pFightLabel->setOpacity(0);
    m_pFightLabel->runAction(
        Sequence::createWithTwoActions(DelayTime::create(0.45f), FadeTo::create(0.5f, 255)));
    if (m_pFightGlow) {
        m_pFightGlow->setOpacity(0);
        m_pFightGlow->runAction(
            Sequence::createWithTwoActions(DelayTime::create(0.35f), FadeTo::create(0.5f, 255)));
    }

    LabelBMFont* rise =
        LabelBMFont::create("+" + std::to_string(m_nFightIncrease), ResourcePath::resourcePath(kRiseFont));
    if (rise) {
        // The label lives inside the left block, which may be scaled, while the rise number is a
        // child of the bar; the world position bridges the two and fits as long as the bar itself
        // sits unscaled at the world origin.
        const Point at = m_pFightLabel->getParent()->convertToWorldSpace(m_pFightLabel->getPosition());
        rise->setPosition(
            Point(at.x + m_pFightLabel->getContentSize().width + 10, at.y - (isTablet() ? 30 : 22)));
        rise->setScale(isTablet() ? 0.5f : 0.6f);
        rise->setOpacity(0);
        // Anchored at its left middle, the number grows to the right, away from the label, however
        // many digits it has.
        rise->setAnchorPoint(Point(0, 0.5f));
        addChild(rise);
        // The number appears at about 0.6 s, climbs 30 points, rests, climbs 15 more and is
        // removed at about 1.41 s. The callback must come last, because it takes the node out of
        // the bar.
        rise->runAction(Sequence::create(std::vector<FiniteTimeAction*>{
            DelayTime::create(0.6f), FadeTo::create(0.01f, 255), JumpBy::create(0.4f, Point(0, 30), 20, 1),
            DelayTime::create(0.3f), JumpBy::create(0.1f, Point(0, 15), 15, 1),
            CallFuncNAction::create(this, callfuncN_selector(TopUI::finishFightCallBack))}));
    } else {
        engine::log("TopUI: no rise number font %s", kRiseFont);
    }
    // The particle effect starts even when the rise number could not be created.
    Singleton<ParticleController>::instance()->showFightPowerEffect(
        this, callfunc_selector(TopUI::fightPowerCallBack), m_pFightLabel, value);
}

void TopUI::finishFightCallBack(Node* node) {
    if (!node) return;
    // Runs as the last action of the rise number and receives that label as node; removing it here
    // keeps repeated rises from piling up children in the bar.
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

void TopUI::updataProtectTime(int seconds) {
    if (seconds < 1) {
        hideProtectTime();
        return;
    }
    // A positive time also undoes hideProtectTime, so a bar built with enabled false shows the
    // countdown from the first such call. 3661 seconds reads 01:01:01, and 0 hides it.
    setText(m_pProtectLabel, StringUtils::formatTime(seconds));
    if (m_pProtectLabel) m_pProtectLabel->setVisible(true);
    if (m_pProtectBg) m_pProtectBg->setVisible(true);
}

void TopUI::clickHeadHD(Object* sender) {
    if (MainUI* ui = mainUI()) ui->clickHeadHD(sender);
}

void TopUI::clickChargeHD(Object* sender) {
    if (MainUI* ui = mainUI()) ui->clickChargeHD(sender);
}
