/*
 * Draws one row of the level reward list and turns a press on its button into row information for
 * the panel. initViewCell binds the layout and makes the button once; setInfo can then run many
 * times with different rows, so it clears the slots without a reward as well as filling the
 * others. The index and level that setInfo stores are what callFuncReward later sends, so a press
 * means something only after a row has been set.
 */
#include "rewards/GrowUpRewardCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/base/StringUtils.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "widgets/XButton.h"

namespace {
// Adds the icon sheet's frames to the shared cache and reports whether that worked. setInfo needs
// them because it picks frames by name, and stops after storing the index when they fail to load.
bool loadIcons() {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
}
} // namespace

GrowUpRewardCell* GrowUpRewardCell::create(engine::Object* target, engine::SEL_CallFuncO selector) {
    return engine::create<GrowUpRewardCell>(&GrowUpRewardCell::initViewCell, selector, target);
}

bool GrowUpRewardCell::initViewCell(engine::SEL_CallFuncO selector, engine::Object* target) {
    if (!engine::Node::init()) return false;
    m_callback = engine::CallFuncO(target, selector);
    loadIcons();
    const LabelLook reward{15, 1002};
    // The tablet's grade text is the size-20 role.
    const int gradeSize = engine::Application::getTargetPlatform() == engine::kTargetIpad ? 20 : 16;
    m_pRoot = buildLayout(
        this,
        {"GrowUpRewardCell",
         "GrowUpRewardCell.ccbi",
         {node(m_pLevel, "1"), label(m_pGrade, "15", "GradeTTF", {gradeSize, 26}), nodes(m_pIcons, "", 12),
          label(m_pNames[0], "3", nullptr, reward), label(m_pNames[1], "7", nullptr, reward),
          label(m_pNames[2], "10", nullptr, reward), label(m_pCounts[0], "4", nullptr, reward),
          label(m_pCounts[1], "8", nullptr, reward), label(m_pCounts[2], "11", nullptr, reward),
          node(m_pButtonHolder, "9"), node(m_pFrames[0], "2"), node(m_pFrames[1], "5"),
          node(m_pFrames[2], "6"), node(m_pFrameSize, "16"), node(m_pIconSize, "17")}});
    if (!m_pRoot) return false;
    // Both captions are read once and kept, as setInfo chooses between them at each filling. The
    // button starts with the claimed one until a row sets its own.
    m_claimText = panelText("getFirstRecharge");
    m_claimedText = panelText("haveGetReward");
    m_pButton = XButton::create(m_claimedText, this, callfunc_selector(GrowUpRewardCell::callFuncReward), 0,
                                50, 49, 2, 0);
    if (m_pButton) {
        m_pButton->setButtonPriority(-450);
        // With the anchor honoured and set to the middle, the position below is the button's
        // centre: a holder of 100 by 40 puts it at (50, 20).
        m_pButton->ignoreAnchorPointForPosition(false);
        m_pButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pButtonHolder) {
            const engine::Size holder = m_pButtonHolder->getContentSize();
            m_pButton->setPosition(engine::Point(holder.width / 2, holder.height / 2));
            m_pButtonHolder->addChild(m_pButton);
        }
    }
    return true;
}

std::string GrowUpRewardCell::countText(int count) {
    const float n = static_cast<float>(count);
    // The division is done in float, so a fraction survives: 99999 stays whole, 100000 becomes 10
    // and 125000 becomes 12.5 before the text is added.
    if (n >= 100000.0f) return "x" + StringUtils::floatToString(n / 10000.0f) + panelText("TenThousand");
    return "x" + StringUtils::floatToString(n);
}

// Shows the row keyed index + 1. The index is stored before any early return, so getRowIndex tells
// which row was last asked for, which the panel compares before it changes the button. With no
// table or no such row, the rest of the cell keeps what it showed.
void GrowUpRewardCell::setInfo(int index, engine::Dictionary* table) {
    m_rowIndex = index;
    if (!loadIcons()) return;
    auto* row =
        table ? dynamic_cast<engine::Dictionary*>(table->objectForKey(std::to_string(index + 1))) : nullptr;
    if (!row) return;
    m_level = row->valueForKey("PlayerLevel")->intValue();
    if (m_pLevel) m_pLevel->setString(std::to_string(m_level).c_str());
    // The value is the one GrowUpReward::initView worked out, or the 2 that an accepted claim
    // wrote. Any other number leaves the button as it was.
    switch (row->valueForKey("openState")->intValue()) {
    case 0:
        setBtnEnabled(false);
        setBtnLab(m_claimText);
        break;
    case 1:
        setBtnEnabled(true);
        setBtnLab(m_claimText);
        break;
    case 2:
        setBtnEnabled(false);
        setBtnLab(m_claimedText);
        break;
    default:
        break;
    }
    for (int s = 0; s < kSlots; ++s) {
        const std::string n = std::to_string(s + 1);
        // The keys of a slot end in its number from 1: slot 0 reads "RewardType1", "GoodsId1" and
        // "GoodsNum1". A kind below 1 skips the lookup, and a lookup that finds nothing ends in
        // the same placeholder.
        const int kind = row->valueForKey("RewardType" + n)->intValue();
        AwardConfig* award =
            kind >= 1
                ? goods()->getAwardConfigByClassAndType(kind, row->valueForKey("GoodsId" + n)->intValue())
                : nullptr;
        if (!award) {
            // The cell may still hold another row's reward here, so pictures and texts are both
            // overwritten.
            if (m_pIcons[s]) m_pIcons[s]->initWithSpriteFrameName("e_perchicon.png");
            if (m_pFrames[s]) m_pFrames[s]->initWithSpriteFrameName("e_BlueUnselected.png");
            if (m_pNames[s]) m_pNames[s]->setString("");
            if (m_pCounts[s]) m_pCounts[s]->setString("");
            continue;
        }
        if (m_pIcons[s]) m_pIcons[s]->initWithFile(award->getAwardIconPath());
        if (m_pFrames[s]) m_pFrames[s]->initWithSpriteFrameName(award->getAwardBgFrameName());
        if (m_pNames[s]) {
            m_pNames[s]->setFontFillColor(award->getAwardQualityCCColor3B(), true);
            m_pNames[s]->setString(award->getAwardName().c_str());
        }
        if (m_pCounts[s])
            m_pCounts[s]->setString(countText(row->valueForKey("GoodsNum" + n)->intValue()).c_str());
    }
    // Measured after the loop, once the new pictures are in place. Slot 0 gives the width for all
    // three slots.
    const float frameWidth = m_pFrames[0] ? m_pFrames[0]->getContentSize().width : 0;
    const float iconWidth = m_pIcons[0] ? m_pIcons[0]->getContentSize().width : 0;
    for (int s = 0; s < kSlots; ++s) {
        // The marker's width over the picture's gives the scale: a marker of 60 and a frame of 120
        // give 0.5. The test for a width above 0 keeps the division from a zero divisor.
        if (m_pFrames[s] && m_pFrameSize && frameWidth > 0)
            m_pFrames[s]->setScale(m_pFrameSize->getContentSize().width / frameWidth);
        if (m_pIcons[s] && m_pIconSize && iconWidth > 0)
            m_pIcons[s]->setScale(m_pIconSize->getContentSize().width / iconWidth);
    }
}

// Index and level go out as decimal strings, which the panel reads back with intValue: row 4 of
// level 30 sends "4" and "30". Without a callback nothing is built.
void GrowUpRewardCell::callFuncReward() {
    if (!m_callback.isSet()) return;
    engine::Dictionary* info = engine::Dictionary::create();
    info->setObject(engine::String::create(std::to_string(m_rowIndex)), "Click");
    info->setObject(engine::String::create(std::to_string(m_level)), "RewardLevel");
    m_callback.invoke(info);
}

// Called by setInfo and also by the panel after an accepted claim; does nothing when the button
// could not be made.
void GrowUpRewardCell::setBtnEnabled(bool enabled) {
    if (m_pButton) m_pButton->setEnabled(enabled);
}

void GrowUpRewardCell::setBtnLab(const std::string& caption) {
    if (m_pButton) m_pButton->setLabelText(caption);
}
