/*
 * Draws one assist column from the sprites that the layout binds. setIsOpened chooses the closed
 * picture or the background, then hands the general type to updateGenerallogo, which fills in
 * portrait and name. Both selection methods go through runSelection, which hangs a star on the
 * picture it is given under a fixed tag, and that tag is how the star is found and removed later.
 * A part the layout does not bind stays null, so the methods test the parts before using them.
 */
#include "barracks/AssistFightCell.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/views/CommonFunc.h"
#include "engine/ActionInterval.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

AssistFightCell* AssistFightCell::create(int index) {
    // The index is passed on but initView ignores it; a cell does not know which column it stands
    // for.
    return engine::create<AssistFightCell>(&AssistFightCell::initView, index);
}

AssistFightCell::~AssistFightCell() {
    stopAllActions();
}

bool AssistFightCell::initView(int) {
    if (!Layer::init()) return false;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("assistfight.plist"));
    m_pRoot = buildLayout(this, {"AssistFightCell",
                                 "assistgcell.ccbi",
                                 {node(m_pClosed, "1"), node(m_pBackground, "2"), node(m_pPortrait, "3"),
                                  label(m_pName, "4", nullptr, {16, 41}), node(m_pFrame, "5")}});
    // A new cell starts in its closed look until setIsOpened is called.
    if (m_pBackground) m_pBackground->setVisible(false);
    if (m_pPortrait) m_pPortrait->setVisible(false);
    return true;
}

std::string AssistFightCell::backgroundOf(int quality) {
    static const char* const kFrames[] = {"light_bg.png", "green_bg.png", "blue_bg.png", "purple_bg.png",
                                          "orange_bg.png"};
    // Quality 3 reads entry 2, the blue frame. The range test guards the table, and the empty
    // string tells setIsOpened to keep the present background.
    return quality >= 1 && quality <= 5 ? kFrames[quality - 1] : std::string();
}

void AssistFightCell::getColorValue(LabelTTF* label, int quality) {
    if (!label || quality < 1 || quality > 5) return;
    // The leading colons reach the global function, which the local variable of the same name
    // hides. Quality 4 asks for colour 1004.
    SystemStyle* style = ::style();
    label->setFontFillColor(style->getColorValue(quality == 1 ? 28 : 1000 + quality));
}

void AssistFightCell::setIsOpened(bool opened, int quality, int generalType) {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("assistfight.plist"));
    if (m_pClosed) m_pClosed->setVisible(!opened);
    if (m_pBackground) m_pBackground->setVisible(opened);
    const std::string frame = backgroundOf(quality);
    // The name is kept only after the sprite has taken the frame, so getBackgroundFrame reports
    // the last frame applied and not one that failed.
    if (opened && !frame.empty() && m_pBackground && m_pBackground->initWithSpriteFrameName(frame))
        m_backgroundFrame = frame;
    updateGenerallogo(generalType);
}

void AssistFightCell::updateGenerallogo(int generalType) {
    // Types below 1 mean no general, so there is no name to show and no logo file to look up.
    if (generalType < 1) {
        if (m_pName) m_pName->setVisible(false);
        return;
    }
    if (m_pName) m_pName->setVisible(true);
    if (m_pBackground) m_pBackground->setVisible(true);
    if (m_pPortrait) {
        m_pPortrait->setVisible(true);
        const std::string file = Singleton<PathManager>::instance()->getGeneralCicleLogoFile(generalType, 0);
        if (!file.empty() && m_pPortrait->initWithFile(file) && m_pFrame &&
            m_pPortrait->getContentSize().width > 0) {
            // Fits the portrait to the frame's width: a frame 90 wide and a picture 120 wide give
            // 0.75.
            const float scale = m_pFrame->getContentSize().width / m_pPortrait->getContentSize().width;
            if (m_pPortrait->getScale() != scale) m_pPortrait->setScale(scale);
        }
    }
    if (!m_pName) return;
    GeneralConfig* cfg = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    SystemStyle* style = ::style();
    // A type without a config row takes the colour of quality 0, and its name is still set.
    style->setColor(m_pName, style->getQualityDefColor(cfg ? cfg->getQuality() : 0));
    m_pName->setString(texts()->getGeneralNameByType(generalType).c_str());
}

void AssistFightCell::SelectedEffect() {
    runSelection(m_pBackground);
}

void AssistFightCell::SelectedDefautEffect() {
    runSelection(m_pClosed);
}

void AssistFightCell::runSelection(Sprite* holder) {
    if (!holder) return;
    // Takes away the star of an earlier selection first, so selecting the same cell again does not
    // stack stars.
    holder->removeChildByTag(kEffectTag, true);
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        ResourcePath::getResourcePath("skin1024_768/StarPlatform.plist"));
    Sprite* star = Sprite::createWithSpriteFrameName("star_selecting_1.png");
    if (!star) return;
    // If no animation can be made, the star is still added and stands still on its first frame.
    if (ActionInterval* loop = CommonFunc::createAnimate("star_selecting_%d.png", 1, 10, 0, 0.1f))
        star->runAction(loop);
    star->setAnchorPoint(Point(0.5f, 0.5f));
    star->setScale(1.2f);
    const Size size = holder->getContentSize();
    // Dividing by 2.05 puts the star slightly left of the centre: a holder 205 wide places it at
    // 100, not 102.5.
    star->setPosition(Point(size.width / 2.05f, size.height / 2));
    holder->addChild(star, 101, kEffectTag);
}

void AssistFightCell::removeEffects() {
    // The star may hang on either picture, depending on which selection method ran, so both are
    // cleared.
    if (m_pBackground) m_pBackground->removeChildByTag(kEffectTag, true);
    if (m_pClosed) m_pClosed->removeChildByTag(kEffectTag, true);
}

bool AssistFightCell::hasEffect() const {
    // Looks at the background alone; a star on the closed picture is not reported.
    return m_pBackground && m_pBackground->getChildByTag(kEffectTag);
}
