/*
 * Shows a chest's threshold, its two rewards and the reached mark, and opens an item's tip when an
 * icon is touched. initView builds the layout and loads the icon sheet; setInfo can then run any
 * number of times, emptying each slot before filling it. m_class and m_goods connect display and
 * touch: setInfo records there what a slot holds, and ccTouchEnded reads them to choose the tip.
 * Zeros in them stand for an empty slot.
 */
#include "activities/ActivityPacksRightCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "gems/GoodsTipInfo.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"

#include <string>

ActivityPacksRightCell* ActivityPacksRightCell::create(int index) {
    return engine::create<ActivityPacksRightCell>(&ActivityPacksRightCell::initView, index);
}

bool ActivityPacksRightCell::initView(int) {
    if (!CellView::init()) return false;
    PanelTouch::follow(this, -100);
    setTouchEnabled(true);
    // The name and count sizes by device: Android, iPhone, iPad; another keeps the layout's.
    LabelLook name{}, count{};
    switch (engine::Application::getTargetPlatform()) {
    case 3:
        name = {14, 36};
        count = {14, 1002};
        break;
    case 4:
        name = {12, 36};
        count = {12, 1002};
        break;
    case 5:
        name = {16, 36};
        count = {14, 1002};
        break;
    default:
        break;
    }
    m_pRoot = build({"ActivityPacksRightCell",
                     "ActivityPacksRightCell.ccbi",
                     {
                         node(m_pScore, "1"),
                         node(m_pIcons[0], "9"),
                         label(m_pNames[0], "3", nullptr, name),
                         label(m_pCounts[0], "4", nullptr, count),
                         node(m_pIcons[1], "10"),
                         label(m_pNames[1], "6", nullptr, name),
                         label(m_pCounts[1], "7", nullptr, count),
                         node(m_pMark, "8"),
                         node(m_pFrames[0], "2"),
                         node(m_pFrames[1], "5"),
                         node(m_pFrameSize, "11"),
                         node(m_pIconSize, "12"),
                     }});
    if (!m_pRoot) return false;
    // The sheet is put into the shared cache here, ahead of setInfo, which sets the reward frames
    // by frame name.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    return true;
}

// Empties a slot for both the eye and the touch. The sprites are initialised again in place, so
// the layout's nodes and the pointers to them remain. The recorded class and goods have to go too,
// or an emptied slot would still open the tip of its former item.
void ActivityPacksRightCell::clearSlot(int i) {
    m_class[i] = 0;
    m_goods[i] = 0;
    if (m_pIcons[i]) m_pIcons[i]->init();
    if (m_pFrames[i]) m_pFrames[i]->init();
    if (m_pNames[i]) m_pNames[i]->setString("");
    if (m_pCounts[i]) m_pCounts[i]->setString("");
}

void ActivityPacksRightCell::setInfo(const ActivityPacksRight::Chest& chest, int score) {
    // Reaching the threshold exactly is enough: a score of 60 marks a chest of 60, a score of 59
    // does not.
    if (m_pMark) m_pMark->setVisible(score >= chest.score);
    if (m_pScore) m_pScore->setString(std::to_string(chest.score).c_str());
    SystemStyle* style = ::style();
    for (int i = 0; i < 2; ++i) {
        clearSlot(i);
        // Skipping from here on leaves the slot as clearSlot made it. The class and goods are
        // recorded only once a config entry is found, so a reward unknown to the config has no tip
        // either.
        if (chest.awardType[i] <= 0) continue;
        AwardConfig* award = goods()->getAwardConfigByClassAndType(chest.awardType[i], chest.goodsId[i]);
        if (!award) continue;
        m_class[i] = chest.awardType[i];
        m_goods[i] = chest.goodsId[i];
        if (m_pFrames[i]) m_pFrames[i]->initWithSpriteFrameName(award->getAwardBgFrameName());
        if (m_pIcons[i]) m_pIcons[i]->initWithFile(award->getAwardIconPath());
        if (m_pCounts[i]) m_pCounts[i]->setString(("x" + std::to_string(chest.goodsNum[i])).c_str());
        if (m_pNames[i]) {
            m_pNames[i]->setString(award->getAwardName().c_str());
            // Reward 1 takes the quality colour's whole look, reward 2 only its fill.
            if (i == 0)
                style->setColor(m_pNames[i], award->getAwardQualityColor());
            else
                m_pNames[i]->setFontFillColor(style->getColorValue(award->getAwardQualityColor()));
        }
    }
    // Both frames and both icons take the templates' widths, measured on reward 1's pictures.
    const float frameWidth = m_pFrames[0] ? m_pFrames[0]->getContentSize().width : 0;
    // Measured after the loop above, once the new pictures are set. A width of 0, as with a
    // missing node, makes the tests below skip the scaling instead of dividing by zero. With a
    // template 60 wide and a picture 120 wide, both rewards are scaled by 0.5.
    const float iconWidth = m_pIcons[0] ? m_pIcons[0]->getContentSize().width : 0;
    for (int i = 0; i < 2; ++i) {
        if (m_pFrames[i] && m_pFrameSize && frameWidth > 0)
            m_pFrames[i]->setScale(m_pFrameSize->getContentSize().width / frameWidth);
        if (m_pIcons[i] && m_pIconSize && iconWidth > 0)
            m_pIcons[i]->setScale(m_pIconSize->getContentSize().width / iconWidth);
    }
}

bool ActivityPacksRightCell::onIcon(engine::Touch* touch, int i) const {
    engine::Sprite* icon = m_pIcons[i];
    // The bounding box is given in the parent's coordinates, so the touch has to be converted into
    // the parent's space, and without a parent there is nothing to compare.
    if (!icon || !icon->getParent()) return false;
    return icon->boundingBox().containsPoint(icon->getParent()->convertTouchToNodeSpace(touch));
}

void ActivityPacksRightCell::registerWithTouchDispatcher() {
    CellView::registerWithTouchDispatcher();
}

bool ActivityPacksRightCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    // Only the position decides whether the touch is claimed; whether the slot holds a reward is
    // checked when the touch ends.
    m_bOnIcon = onIcon(touch, 0) || onIcon(touch, 1);
    return m_bOnIcon;
}

void ActivityPacksRightCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!m_bOnIcon) return;
    // Reset at once, so the flag never outlasts the touch that set it.
    m_bOnIcon = false;
    const engine::Point centre = global()->getScreenCenter();
    // The position is tested again at the end of the touch. The flag remembers that an icon was
    // touched but not which one, so a touch that starts on the first icon and ends on the second
    // shows the tip of the second.
    for (int i = 0; i < 2; ++i)
        if (onIcon(touch, i) && m_class[i] >= 1 && m_goods[i] >= 1)
            GoodsTipInfo::show(m_class[i], m_goods[i], centre, 0);
}
