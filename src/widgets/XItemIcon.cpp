#include "widgets/XItemIcon.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/SkillCfg.h"
#include "core/model/BackPackModelList.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"
#include "widgets/XScale9Sprite.h"

#include <cstdio>

namespace {
constexpr const char* kFace = SystemStyle::kDefFontName;
constexpr int kPlainColour = 1001;
constexpr int kNumberColour = 41;
constexpr int kPriorityOffset = 25;

PathManager& paths() {
    return *Singleton<PathManager>::instance();
}
int quality16(int quality) {
    return quality >= 1 && quality <= 6 ? quality : 1;
}
} // namespace

XItemIcon* XItemIcon::create() {
    return engine::create<XItemIcon>(&XItemIcon::init);
}

bool XItemIcon::loadSheet() {
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("icon.plist");
    return sheet && engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
}

bool XItemIcon::init() {
    if (!Layer::init()) return false;
    PanelTouch::follow(this, -kPriorityOffset);
    loadSheet();
    const bool tablet = engine::Application::getTargetPlatform() == SystemStyle::kIPad;
    const engine::Size cellSize = tablet ? engine::Size(153, 120) : engine::Size(270, 210);
    const float cellDrop = tablet ? 16.0f : 40.0f;
    m_pCellSelectBg = XScale9Sprite::createWithSpriteFrameName("listButtonPanelSelect.png");
    m_pCellBg = XScale9Sprite::createWithSpriteFrameName("listButtonPanel.png");
    for (XScale9Sprite* bg : {m_pCellSelectBg, m_pCellBg}) {
        if (!bg) continue;
        addChild(bg, -1);
        bg->setPreferredSize(cellSize);
        bg->setPosition(engine::Point(0, -cellDrop));
        bg->setVisible(false);
    }
    m_pSelectedFrame = engine::Sprite::createWithSpriteFrameName("e_GreeenSelected.png");
    m_pUnselectedFrame = engine::Sprite::createWithSpriteFrameName("e_GreenUnselected.png");
    // Without the sheet the frames are empty sprites: the icon still works, with no area.
    if (!m_pSelectedFrame) m_pSelectedFrame = engine::Sprite::create();
    if (!m_pUnselectedFrame) m_pUnselectedFrame = engine::Sprite::create();
    if (!m_pSelectedFrame || !m_pUnselectedFrame) return false;
    addChild(m_pSelectedFrame, 0);
    m_pSelectedFrame->setVisible(false);
    addChild(m_pUnselectedFrame, 0);
    const engine::Size size = m_pUnselectedFrame->getContentSize();
    m_fLogoSize = 0.8f * size.width;
    setContentSize(size);
    m_pLogo = engine::Sprite::create();
    if (!m_pLogo) return false;
    addChild(m_pLogo, 1);
    const float fontSize = static_cast<float>(style()->getFontSize16());
    m_pNumberLabel = engine::LabelTTF::create("", kFace, fontSize);
    m_pNameLabel = engine::LabelTTF::create("", kFace, fontSize);
    if (!m_pNumberLabel || !m_pNameLabel) return false;
    m_pNumberLabel->setAnchorPoint(engine::Point(1, 0));
    m_pNumberLabel->setPosition(engine::Point(0.4f * size.width, -0.45f * size.height));
    addChild(m_pNumberLabel, 2);
    style()->setDefaultFont(m_pNumberLabel, fontSize, kNumberColour, kFace);
    m_pNameLabel->setPositionY(0.65f * size.height);
    m_pNameLabel->setVisible(false);
    addChild(m_pNameLabel, 2);
    return true;
}

// ---- Content.

void XItemIcon::showFrames(const std::string& selected, const std::string& unselected) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    if (cache->spriteFrameByName(selected)) m_pSelectedFrame->initWithSpriteFrameName(selected);
    if (cache->spriteFrameByName(unselected)) m_pUnselectedFrame->initWithSpriteFrameName(unselected);
}

void XItemIcon::showAward(int awardClass, int type) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, type);
    if (!award) return;
    showFrames(award->getAwardselectedBg(), award->getAwardBgFrameName());
    m_strName = award->getAwardName();
    m_nQualityColor = award->getAwardQualityColor();
    m_strIconBgPath = award->getAwardselectedBg();
}

void XItemIcon::setGoods(int kind, int id) {
    m_nStatus = 2;
    m_pLogo->setVisible(true); // the count is left as it was
    int awardType = id;
    std::string logo;
    BackPackModelList* inventory = bag();
    switch (kind) {
    case 1:
        logo = paths().getEqueipFilePath(id);
        m_strEquipIconPath = logo;
        break;
    case 2:
        logo = paths().getGoodsFilePath(id);
        break;
    case 3: {
        AwardConfig* award = goods()->getAwardConfigByClassAndType(3, id);
        logo = award ? award->getAwardIconPath() : std::string();
        break;
    }
    case 4: {
        WarbookModel* book = inventory->getWarBooKModelByGoodsId(id);
        if (!book) return setEmpty();
        awardType = book->getEquipType();
        logo = paths().getWarBookFilePath(awardType);
        break;
    }
    case 10: {
        TreasureModel* gem = inventory->getTreasuremodelByGoodsId(id);
        if (!gem) return setEmpty();
        awardType = gem->getEquipType();
        logo = paths().getTreasureFilePath(awardType);
        break;
    }
    default:
        return setEmpty();
    }
    if (kind != 3) m_strIconPath = logo;
    setLogo(logo.c_str());
    showAward(kind, awardType);
}

void XItemIcon::setReward(int awardClass, int type) {
    m_nStatus = 3;
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, type);
    if (award) setLogo(award->getAwardIconPath().c_str());
    showAward(awardClass, type);
}

void XItemIcon::setSkill(int skillId, bool selected) {
    m_nStatus = 4;
    if (skillId > 0) {
        setLogo(paths().getSkillIconUrl(skillId).c_str());
        const int quality = Singleton<SkillCfg>::instance()->getSkillQuality(skillId);
        showFrames(PathManager::getPropQualityselected(quality),
                   PathManager::getPropQualityUnselected(quality));
    } else {
        setEmpty();
    }
    setSelected(selected);
    m_strName.clear();
    m_nQualityColor = kPlainColour;
}

void XItemIcon::plainLook() {
    m_pNumberLabel->setVisible(false);
    setSelected(false);
    m_strName.clear();
    m_nQualityColor = kPlainColour;
}

void XItemIcon::showLogoFrame(const char* frame) {
    if (engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame))
        m_pLogo->initWithSpriteFrameName(frame);
    adaptLogoSize();
}

void XItemIcon::setEmpty() {
    m_nStatus = 0;
    if (!loadSheet()) return;
    showLogoFrame("equip_Placeholder.png");
    showFrames("e_LightSelected.png", "e_LightUnselected.png");
    plainLook();
}

void XItemIcon::setEmptyBlackBg() {
    m_nStatus = 0;
    adaptLogoSize();
    showFrames("e_BlueSelected.png", "e_BlueUnselected.png");
    plainLook();
}

void XItemIcon::setLock() {
    m_nStatus = 1;
    showLogoFrame("Locking.png");
    showFrames("e_LightSelected.png", "e_LightUnselected.png");
    plainLook();
}

void XItemIcon::setLogo(const char* path) {
    if (path && *path) m_pLogo->initWithFile(path);
    adaptLogoSize();
}

void XItemIcon::setSelectBoxColor(int quality) {
    if (!loadSheet()) return;
    const int q = quality16(quality);
    showFrames(PathManager::getPropQualityselected(q), PathManager::getPropQualityUnselected(q));
}

// ---- Texts.

void XItemIcon::setNumber(int count, const char* prefix) {
    const std::string unit = texts()->getLanguageByKey("TenThousand", nullptr, nullptr);
    const char* p = prefix ? prefix : "";
    const int tens = count / 10000;
    char buf[128];
    if (tens < 1)
        std::snprintf(buf, sizeof buf, "%s%d", p, count);
    else
        std::snprintf(buf, sizeof buf, "%s%d%s", p, tens, unit.c_str());
    m_pNumberLabel->setVisible(true);
    m_pNumberLabel->setString(buf);
}

void XItemIcon::setNumberLevel(int current, int maximum, int state, const char* separator) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%d%s%d", current, separator ? separator : "", maximum);
    m_pNumberLabel->setVisible(true);
    style()->setDefaultFont(m_pNumberLabel, static_cast<float>(style()->getFontSize16()),
                            state == 1 ? 41 : 42, kFace);
    m_pNumberLabel->updateTexture();
    m_pNumberLabel->setString(buf);
}

void XItemIcon::setNumberColor(int level, int quality) {
    m_pNumberLabel->setVisible(true);
    texts()->ShowStrengSection(m_pNumberLabel, level, quality);
}

void XItemIcon::setNumbeiColorWhite() {
    style()->setColor(m_pNumberLabel, kNumberColour);
}

void XItemIcon::setNumberDisable() {
    m_pNumberLabel->setVisible(false);
}

void XItemIcon::setBarrackName(int id) {
    const std::string key = "BarrackNewScienceName" + std::to_string(id);
    m_pNameLabel->setString(texts()->getLanguageByKey(key, nullptr, nullptr).c_str());
    m_pNameLabel->setVisible(true);
    m_pNameLabel->setPositionY(-m_pUnselectedFrame->getContentSize().height / 1.5f);
    style()->setDefaultFont(m_pNameLabel, static_cast<float>(style()->getFontSize16()), 28, kFace);
    m_pNameLabel->updateTexture();
}

void XItemIcon::setShowNameForClicking() {
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

// ---- Look.

void XItemIcon::setSelected(bool selected) {
    m_pSelectedFrame->setVisible(selected);
    m_pUnselectedFrame->setVisible(!selected);
}

void XItemIcon::setSelectBg(bool selected) {
    if (m_pCellSelectBg) m_pCellSelectBg->setVisible(selected);
    if (m_pCellBg) m_pCellBg->setVisible(!selected);
}

void XItemIcon::setGreyable(bool grey) {
    const uint8_t opacity = grey ? 100 : 255;
    m_pNumberLabel->setOpacity(opacity);
    m_pLogo->setOpacity(opacity);
}

void XItemIcon::setGreySp(int value) {
    m_pLogo->setGrey(value != 1);
}

void XItemIcon::showLogoIcon() {
    m_pNumberLabel->setVisible(true);
    m_pLogo->setVisible(true);
}

void XItemIcon::hideLogoIcon() {
    m_pLogo->setVisible(false);
}

float XItemIcon::getLogoScale() const {
    return m_pLogo->getScale();
}

void XItemIcon::adaptLogoSize() {
    const float r = m_pLogo->getTextureRect().size.width;
    if (!(r > 0)) return;
    switch (engine::Application::getTargetPlatform()) {
    case SystemStyle::kAndroid:
    case SystemStyle::kIPhone:
        m_pLogo->setScale(m_fLogoSize / r);
        break;
    case SystemStyle::kIPad:
        m_pLogo->setScale(m_fLogoSize / r * 0.95f);
        break;
    default:
        break;
    }
}

// ---- Hits and touches.

bool XItemIcon::isClickInCell(const engine::Point& point) const {
    return m_pUnselectedFrame->boundingBox().containsPoint(convertToNodeSpace(point));
}

bool XItemIcon::isClickCellBg(const engine::Point& point) const {
    return m_pCellSelectBg && m_pCellSelectBg->boundingBox().containsPoint(convertToNodeSpace(point));
}

void XItemIcon::setTouchCallBack(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_touchCallback = engine::CallFuncO(target, selector);
    setSwallowsTouches(true);
}

void XItemIcon::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool XItemIcon::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const bool hit = BaseButton::shownForTouch(this) && isClickInCell(touch->getLocation());
    if (!getSwallowsTouches() && hit) {
        m_pNameLabel->setString(m_strName.c_str());
        style()->setColor(m_pNameLabel, m_nQualityColor);
        m_pNameLabel->setVisible(true);
    }
    return hit;
}

void XItemIcon::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::RefPtr<XItemIcon> hold(this);
    m_pNameLabel->setVisible(false);
    if (isClickInCell(touch->getLocation())) m_touchCallback.invoke(this);
}

void XItemIcon::ccTouchCancelled(engine::Touch*, engine::Event*) {
    m_pNameLabel->setVisible(false);
}
