/*
 * Builds and fills one row of the task window, whose kind decides both layout and button. initView
 * runs once and remembers the layout's frame size; setInfo may then run many times on the same
 * cell as the list reuses it, fitting new art to that size and replacing the stored record. A
 * click hands that stored record to the target and selector given last, so the owner learns the
 * row from the record and not from an index.
 */
#include "legionhall/LegionRewardCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/LegionStoreConfig.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

using namespace engine;

LegionRewardCell* LegionRewardCell::create(int index, int kind) {
    return engine::create<LegionRewardCell>(&LegionRewardCell::initView, index, kind);
}

bool LegionRewardCell::initView(int index, int kind) {
    if (!BaseButton::init()) return false;
    m_pRow = Dictionary::create();
    m_kind = kind;
    Node* root =
        buildLayout(this, {"LegionRewardCell",
                           "LegionRewardCell.ccbi",
                           {node(m_pFrame, "1"), node(m_pIconWidth, "3"), node(m_pIcon, "4"),
                            label(m_pCount, "5", nullptr, {13, 41}), label(m_pName, "6", nullptr, {15, 28}),
                            node(m_pButtonPlace, "7"), label(m_pAmount, "8", nullptr, {13, 41})}});
    if (!root) return false;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    setContentSize(root->getContentSize());
    // Taken before setInfo swaps the picture, as this is the size the later backgrounds are scaled
    // to.
    if (m_pFrame) m_frameSize = m_pFrame->getContentSize();
    const char* key = kind == 1 ? "submit" : "giveAward";
    // Patrol rows have no handed-in count, so this label carries the target's number instead:
    // index 0 reads as target 1.
    if (kind != 1 && m_pCount) m_pCount->setString((panelText("target") + std::to_string(index + 1)).c_str());
    if ((m_pButton = XButton::create(panelText(key), this, callfunc_selector(LegionRewardCell::ClickBtn), 0,
                                     50, 37, 3, 0))) {
        m_pButton->ignoreAnchorPointForPosition(false);
        m_pButton->setAnchorPoint(Point(0.5f, 0.5f));
        if (m_pButtonPlace) m_pButton->setPosition(m_pButtonPlace->getPosition());
        root->addChild(m_pButton, 1);
    }
    return true;
}

std::string LegionRewardCell::goodsCountText(int count) {
    if (count < 10000) return std::to_string(count);
    return texts()->getOnespellStringByLanguage(StringUtils::floatToString(count / 10000.0f), "howwan");
}

// The cast cuts instead of rounding, so a count is not shown as higher than it is: 29999 gives
// 29.999, then 29, then 2.9. From 100000 integer division does the same: 123456 gives 12.
std::string LegionRewardCell::handedInText(int count) {
    if (count < 10000) return std::to_string(count);
    if (count < 100000)
        return texts()->getOnespellStringByLanguage(
            StringUtils::floatToString(static_cast<int>(count / 10000.0f * 10) / 10.0f), "howwan");
    return texts()->getOnespellStringByLanguage(std::to_string(count / 10000), "howwan");
}

void LegionRewardCell::setInfo(int index, LegionStoreConfig* row, Object* target, SEL_CallFuncO selector,
                               int kind) {
    m_pTarget = target;
    m_selector = selector;
    m_kind = kind;
    m_index = index;
    if (!row) return;
    if (AwardConfig* award = goods()->getAwardConfigByClassAndType(row->getGoodsType(), row->getGoodsId())) {
        if (m_pIcon) {
            m_pIcon->initWithFile(award->getAwardIconPath());
            fitWidth(m_pIcon, m_pIconWidth);
        }
        if (m_pFrame) {
            showFrame(m_pFrame, award->getAwardBgFrameName());
            // The size check keeps the divisions below from dividing by zero. A background 100
            // wide in a place 80 wide gets scale 0.8.
            if (m_pFrame->getContentSize().width > 0 && m_pFrame->getContentSize().height > 0) {
                m_pFrame->setScaleX(m_frameSize.width / m_pFrame->getContentSize().width);
                m_pFrame->setScaleY(m_frameSize.height / m_pFrame->getContentSize().height);
            }
        }
        // The name is kept on the record, so code that holds only the row can still name the
        // goods.
        row->setAwardName(award->getAwardName());
        if (m_pName) {
            m_pName->setString(award->getAwardName().c_str());
            style()->setColor(m_pName, award->getAwardQualityColor());
        }
    }
    if (kind == 1) {
        if (m_pCount)
            m_pCount->setString(
                (handedInText(row->getLimitNum()) + "/" + goodsCountText(row->getGoodsNum())).c_str());
        if (m_pButton) m_pButton->setEnabled(row->getStare() == 0);
    } else {
        if (m_pAmount) m_pAmount->setString(("x" + goodsCountText(row->getGoodsNum())).c_str());
        if (m_pButton) {
            // For patrol the limit number holds the row's state, not a count: 1 (taken) and 2
            // (target ahead) turn the button off, and other values leave it on.
            const int state = row->getLimitNum();
            m_pButton->setLabel(panelText(state == 1 ? "haveGetReward" : "giveAward"));
            m_pButton->setEnabled(state != 1 && state != 2);
        }
    }
    // The dictionary keeps a reference to the record, which ClickBtn looks up under the same key.
    m_pRow->setObject(row, "rewardCell");
}

void LegionRewardCell::ClickBtn() {
    // The target is held weakly, so a click after its owner is gone does nothing.
    Object* target = m_pTarget.get();
    Object* row = m_pRow->objectForKey("rewardCell");
    if (target && m_selector) (target->*m_selector)(row);
}
