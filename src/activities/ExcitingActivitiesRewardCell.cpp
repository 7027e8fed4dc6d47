/*
 * Draws one reward row with up to four items, a condition, progress and a button, and answers
 * touches on the item pictures. initView builds the layout and the button once; setInfo then fills
 * the cell from a record row and may run again for another row, so it rewrites all four slots. The
 * flag and tab index it copies decide the button in updateBtnState, and the item ids and types it
 * copies decide what the touch methods accept and show.
 */
#include "activities/ExcitingActivitiesRewardCell.h"

#include "activities/ActivityRewardInfoCell_New.h"
#include "activities/model/ExcitingActivitiesData.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "gems/GoodsTipInfo.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"
#include "widgets/XButton.h"

ExcitingActivitiesRewardCell::~ExcitingActivitiesRewardCell() = default;

ExcitingActivitiesRewardCell* ExcitingActivitiesRewardCell::create(engine::Object* target,
                                                                   engine::SEL_CallFuncO selector) {
    return engine::create<ExcitingActivitiesRewardCell>(&ExcitingActivitiesRewardCell::initView, target,
                                                        selector);
}

bool ExcitingActivitiesRewardCell::initView(engine::Object* target, engine::SEL_CallFuncO selector) {
    if (!CellView::init()) return false;
    m_callback = engine::CallFuncO(target, selector);
    // One-by-one delivery hands ccTouchBegan a single touch, and its return value decides whether
    // the moved and ended calls follow.
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    const bool tablet = engine::Application::getTargetPlatform() == 5;
    const LabelLook count{14, 41};
    // The slot bindings count from 1 while the arrays count from 0: index 0 takes frame 1/1 and
    // picture 1/2, index 3 takes 4/1 and 4/2.
    if (!build({"ExcitingActivitiesRewardCell",
                "ExcitingActivitiesRewardCell.ccbi",
                {nodes(m_pFrameSprite, "", 1, "/1"), nodes(m_pIconSprite, "", 1, "/2"),
                 labels(m_pNameLabel, "", 1, {}, "/3"), labels(m_pNumLabel, "", 1, count, "/4"),
                 label(m_pTitleLabel, "6/1", nullptr, {tablet ? 19 : 17, 45}), node(m_pBtnHolder, "7"),
                 node(m_pFrameSizeNode, "8"), node(m_pIconSizeNode, "9"),
                 label(m_pProgressLabel, "10", nullptr, {tablet ? 19 : 17, 41})}}))
        return false;
    m_strGetLab = text("getFirstRecharge");
    m_strHaveGetLab = text("haveGetReward");
    m_strGotoLab = text("goto");
    m_pRewardBtn =
        XButton::create(m_strHaveGetLab, this,
                        callfunc_selector(ExcitingActivitiesRewardCell::callFuncReward), 0, 50, 37, 3, 0);
    if (m_pRewardBtn) {
        m_pRewardBtn->setButtonPriority(kTouchPriority);
        // With the anchor in use and set to the middle, the position below is the button's centre:
        // a holder of 120 by 60 puts it at (60, 30).
        m_pRewardBtn->ignoreAnchorPointForPosition(false);
        m_pRewardBtn->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pBtnHolder) {
            const engine::Size holder = m_pBtnHolder->getContentSize();
            m_pRewardBtn->setPosition(engine::Point(holder.width / 2, holder.height / 2));
            m_pBtnHolder->addChild(m_pRewardBtn);
        }
    }
    // Empties the layout's own texts, so none of them shows before setInfo has filled the slots.
    for (int s = 0; s < kSlots; ++s) {
        if (m_pNameLabel[s]) m_pNameLabel[s]->setString("");
        if (m_pNumLabel[s]) m_pNumLabel[s]->setString("");
    }
    return true;
}

void ExcitingActivitiesRewardCell::setInfo(int row, ExcitingActivitiesData* record) {
    // The frame names used below must already be in the sprite frame cache. If the sheet can't be
    // loaded, the method leaves before changing anything and the cell keeps its former row.
    if (!record || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                       Singleton<PathManager>::instance()->getIconsFile()))
        return;
    m_row = row;
    if (m_pTitleLabel) m_pTitleLabel->setString(record->getActivitiesConditions(row).c_str());
    if (m_pProgressLabel) m_pProgressLabel->setString(record->getProgress(row).c_str());
    m_strRLevel = record->getRLevel(row);
    m_strRewardId = record->getRewardId(row);
    m_iFlag = record->isFlag(row);
    m_iTabIndex = record->getTabIndex(row);
    m_iProgressMax = record->getProgressMax(row);
    // Works from the flag, tab index and progress maximum copied just above, so it has to come
    // after them.
    updateBtnState();
    engine::Dictionary* rewards = record->getRewardInfo(row);
    SystemStyle* style = ::style();
    const float nameSize = static_cast<float>(
        engine::Application::getTargetPlatform() == 5 ? style->getFontSize16() : style->getFontSize14());
    for (int s = 0; s < kSlots; ++s) {
        // The reward keys are the texts "1" to "4", so slot 0 reads "1". A missing entry leaves
        // item null, and the slot ends up empty.
        auto* item = rewards ? dynamic_cast<engine::Dictionary*>(rewards->objectForKey(std::to_string(s + 1)))
                             : nullptr;
        m_iGoodsId[s] = ReplyNumber::intOf(item, "GoodsId");
        m_iGoodsType[s] = ReplyNumber::intOf(item, "GoodsType");
        const int count = ReplyNumber::intOf(item, "GoodsNum");
        // A type of 0 or less skips the lookup; an item the config doesn't know takes the same
        // empty branch.
        AwardConfig* award = m_iGoodsType[s] > 0
                                 ? goods()->getAwardConfigByClassAndType(m_iGoodsType[s], m_iGoodsId[s])
                                 : nullptr;
        if (!award) {
            // Clearing the type makes ccTouchBegan turn down touches on this slot, whatever id the
            // reply gave.
            m_iGoodsType[s] = 0;
            if (m_pFrameSprite[s]) m_pFrameSprite[s]->initWithSpriteFrameName("e_BlueUnselected.png");
            if (m_pIconSprite[s]) m_pIconSprite[s]->initWithSpriteFrameName("equip_Placeholder.png");
            if (m_pNameLabel[s]) m_pNameLabel[s]->setString("");
            if (m_pNumLabel[s]) m_pNumLabel[s]->setString("");
        } else {
            if (m_pNameLabel[s]) {
                m_pNameLabel[s]->setString(award->getAwardName().c_str());
                m_pNameLabel[s]->setFontSize(nameSize);
                style->setColor(m_pNameLabel[s], award->getAwardQualityColor());
            }
            if (m_pNumLabel[s])
                m_pNumLabel[s]->setString(ActivityRewardInfoCell_New::countText(count).c_str());
            if (m_pIconSprite[s]) m_pIconSprite[s]->initWithFile(award->getAwardIconPath());
            if (m_pFrameSprite[s]) m_pFrameSprite[s]->initWithSpriteFrameName(award->getAwardBgFrameName());
        }
        // Measured after the sprite got its new frame, since widths differ between frames. A
        // reference 60 wide and a frame 120 wide give a scale of 0.5. The content size leaves
        // scale out, so refilling the cell doesn't shrink it further, and a width of 0 is skipped
        // to avoid dividing by it.
        const float frameWidth = m_pFrameSprite[s] ? m_pFrameSprite[s]->getContentSize().width : 0;
        if (m_pFrameSizeNode && frameWidth > 0)
            m_pFrameSprite[s]->setScale(m_pFrameSizeNode->getContentSize().width / frameWidth);
        const float iconWidth = m_pIconSprite[s] ? m_pIconSprite[s]->getContentSize().width : 0;
        if (m_pIconSizeNode && iconWidth > 0)
            m_pIconSprite[s]->setScale(m_pIconSizeNode->getContentSize().width / iconWidth);
    }
}

// Starts from a visible but disabled claim button, and each state changes only what differs. State
// 0 with tab index 0 changes nothing and so keeps that start.
void ExcitingActivitiesRewardCell::updateBtnState() {
    bool shown = true;
    bool enabled = false;
    std::string caption = m_strGetLab;
    switch (m_iFlag) {
    case 1:
        enabled = true;
        break;
    case 2:
        caption = m_strHaveGetLab;
        break;
    case -1:
        shown = false;
        caption.clear();
        break;
    case 0:
        if (m_iTabIndex > 0) {
            caption = m_strGotoLab;
            enabled = true;
        }
        break;
    default:
        caption = m_strGotoLab;
        enabled = true;
        break;
    }
    if (m_pRewardBtn) m_pRewardBtn->setVisible(shown);
    // Both conditions count: state -1 hides the progress even with a maximum of 5, and state 1
    // hides it with a maximum of 0.
    if (m_pProgressLabel) m_pProgressLabel->setVisible(shown && m_iProgressMax >= 1);
    setBtnEnabled(enabled);
    setBtnLab(caption);
}

// The list also calls this directly after a claim. It leaves m_iFlag alone, so a later
// updateBtnState goes by the stored flag again.
void ExcitingActivitiesRewardCell::setBtnEnabled(bool enabled) {
    if (m_pRewardBtn) m_pRewardBtn->setEnabled(enabled);
}

void ExcitingActivitiesRewardCell::setBtnLab(const std::string& caption) {
    if (m_pRewardBtn) m_pRewardBtn->setLabelText(caption);
}

void ExcitingActivitiesRewardCell::callFuncReward() {
    // Passes the cell itself, from which the list reads the row, flag, level and reward id.
    m_callback.invoke(this);
}

void ExcitingActivitiesRewardCell::showRewardInfo(int goodsId, int goodsType) {
    m_bMoved = false;
    // The order turns round here: this method takes the id first, the tip takes the type first.
    GoodsTipInfo::show(goodsType, goodsId, global()->getScreenCenter(), 0);
}

void ExcitingActivitiesRewardCell::registerWithTouchDispatcher() {
    CellView::registerWithTouchDispatcher();
}

// Finds the slot under the finger and accepts the touch only if that slot holds an item. A touch
// on the second picture with type 3 and id 20 sets the index to 1 and returns true; on an empty
// slot the index is set too, but the result is false.
bool ExcitingActivitiesRewardCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    m_iTouchIndex = -1;
    m_bMoved = false;
    for (int s = 0; s < kSlots; ++s) {
        engine::Sprite* icon = m_pIconSprite[s];
        if (!icon || !icon->getParent()) continue;
        const engine::Size size = icon->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;
        // boundingBox is in the parent's coordinates, so the touch is converted to the parent's
        // space and not the icon's.
        if (icon->boundingBox().containsPoint(icon->getParent()->convertTouchToNodeSpace(touch))) {
            m_iTouchIndex = s;
            break;
        }
    }
    return m_iTouchIndex >= 0 && m_iGoodsType[m_iTouchIndex] >= 1 && m_iGoodsId[m_iTouchIndex] >= 1;
}

void ExcitingActivitiesRewardCell::ccTouchMoved(engine::Touch*, engine::Event*) {
    // A single move call is enough, whatever its distance, to keep ccTouchEnded from showing the
    // tip.
    m_bMoved = true;
}

void ExcitingActivitiesRewardCell::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (m_bMoved) {
        m_bMoved = false;
        return;
    }
    if (m_iTouchIndex >= 0) showRewardInfo(m_iGoodsId[m_iTouchIndex], m_iGoodsType[m_iTouchIndex]);
}
