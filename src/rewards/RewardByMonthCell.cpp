/*
 * Turns one entry of the shared card dictionary into a row of labels, reward slots and a button.
 * The layout and button are built once, and each later fill overwrites every part, since the table
 * may reuse the cell for another card. The fill also stores the card's type, level, flag and
 * index, and a press packs these into a claim dictionary for the callback. The owner may then
 * change the button's caption and state directly, without a new fill.
 */
#include "rewards/RewardByMonthCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

namespace {
// The labels' outlines and shadows: the title's brown outline, the others' dark green one.
constexpr engine::Color3B kTitleOutline(44, 20, 0);
constexpr engine::Color3B kOutline(0, 32, 1);
const engine::Size kShadow(0, -1);
const engine::Size kNameShadow(0, -2);
} // namespace

RewardByMonthCell* RewardByMonthCell::create(engine::Object* target, engine::SEL_CallFuncND selector) {
    return engine::create<RewardByMonthCell>(&RewardByMonthCell::initView, target, selector);
}

bool RewardByMonthCell::initView(engine::Object* target, engine::SEL_CallFuncND selector) {
    if (!engine::Layer::init()) return false;
    m_callback = engine::CallFuncND(target, selector);
    // One dictionary serves all presses of this cell, so a receiver must read what it needs during
    // the callback and not keep the pointer for later.
    m_pClaim = engine::Dictionary::create();
    m_pRoot = buildLayout(
        this, {"RewardByMonthCell",
               "RewardByMonthCell.ccbi",
               {label(m_pTitle, "5", nullptr, {20, 45, kTitleOutline, 1, kShadow, 1}),
                label(m_pDesc, "6", nullptr, {20, 41, kOutline, 1, kShadow, 1}), node(m_pButtonHolder, "7"),
                label(m_pDays, "10", nullptr, {18, 41, kOutline, 1, kShadow, 1}), node(m_pFrameSize, "8"),
                node(m_pIconSize, "9"), nodes(m_pFrames, "", 1, "/1"), nodes(m_pIcons, "", 1, "/2"),
                labels(m_pNames, "", 1, {16, 41, kOutline, 1, kNameShadow, 2}, "/3"),
                labels(m_pCounts, "", 1, {14, 41, kOutline, 1, kShadow, 1}, "/4")}});
    if (!m_pRoot) return false;
    // The captions are read once here and reused by each fill, so a cell keeps the wording it was
    // created with.
    m_claimText = panelText("getFirstRecharge");
    m_takenText = panelText("haveGetReward");
    m_buyText = panelText("buyText");
    m_pButton = XButton::create(m_takenText, this, callfunc_selector(RewardByMonthCell::callFuncReward), 0,
                                50, 37, 3, 0);
    if (m_pButton) {
        m_pButton->setTouchPriorityFrom(
            [] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 200; });
        // Makes the anchor count for positioning, so the centre point set below lands on the
        // holder's centre instead of the button's lower left corner.
        m_pButton->ignoreAnchorPointForPosition(false);
        m_pButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Hidden until setInfo() has filled the row, so a row without card data offers nothing to
        // press.
        m_pButton->setVisible(false);
        if (m_pButtonHolder) {
            const engine::Size holder = m_pButtonHolder->getContentSize();
            m_pButton->setPosition(engine::Point(holder.width / 2, holder.height / 2));
            m_pButtonHolder->addChild(m_pButton);
        }
    }
    for (int s = 0; s < kSlots; ++s) {
        // A missing sprite counts as width 0, which guards both the null pointer and the division.
        // With a marker 60 wide and a frame 120 wide the scale is 0.5. It is set only here;
        // setInfo() changes the frame image without recomputing it.
        const float width = m_pFrames[s] ? m_pFrames[s]->getContentSize().width : 0;
        if (m_pFrameSize && width > 0) m_pFrames[s]->setScale(m_pFrameSize->getContentSize().width / width);
    }
    m_pDaysLine = HTMLLabelTTF::create();
    if (m_pDaysLine && m_pDays) {
        m_pDays->ignoreAnchorPointForPosition(false);
        m_pDaysLine->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pDaysLine->enableStroke(engine::Color3B(0, 34, 48), 1.0f);
        m_pDaysLine->enableShadow(engine::Size(0, -1), 1.0f, 1.0f);
        m_pDays->addChild(m_pDaysLine);
    }
    return true;
}

void RewardByMonthCell::setInfo(int index, engine::Dictionary* cards) {
    // A failed load leaves before m_index changes, so the cell keeps its former content together
    // with the matching index, and a claim reply for the new row does not touch it.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    m_index = index;
    auto* card =
        cards ? dynamic_cast<engine::Dictionary*>(cards->objectForKey(std::to_string(index + 1))) : nullptr;
    const int current = ReplyNumber::intOf(card, "CurCash");
    const int most = ReplyNumber::intOf(card, "MaxCash");
    const int months = ReplyNumber::intOf(card, "Month");
    m_flag = ReplyNumber::intOf(card, "Flag");
    m_cardType = ReplyNumber::intOf(card, "CardType");
    m_cardLevel = ReplyNumber::intOf(card, "CardLevel");
    LanguageManager* language = texts();
    SystemStyle* style = ::style();
    if (m_cardType == 1 && current >= 1) {
        // Emptied rather than hidden, because the rich-text line is a child of this label and
        // would vanish with it. Each branch writes both, so a reused cell never shows two day
        // texts at once.
        if (m_pDays) m_pDays->setString("");
        if (m_pDaysLine) {
            engine::Array* values = engine::Array::create();
            values->addObject(engine::String::create(std::to_string(current)));
            m_pDaysLine->setString(language
                                       ->getHTMLText(panelText("SurplusDay"), 1015, style->getFontSize18(),
                                                     values, 1018, style->getFontSize18(), ",")
                                       .c_str());
        }
    } else if (m_cardType == 1 && current == 0) {
        if (m_pDaysLine) m_pDaysLine->setString("");
        if (m_pDays) m_pDays->setString(panelText("lastDay").c_str());
    } else {
        // Reached by the other card types and also by type 1 with a negative "CurCash".
        if (m_pDaysLine) m_pDaysLine->setString("");
        if (m_pDays) m_pDays->setString("");
    }
    // The type number completes the text keys: type 1 with "Month" 3 gives "3" followed by the
    // text of "eMonthCardType1", while "Month" 0 leaves the number out.
    const std::string type = std::to_string(m_cardType);
    if (m_pTitle)
        m_pTitle->setString(
            ((months >= 1 ? std::to_string(months) : std::string()) + panelText("eMonthCardType" + type))
                .c_str());
    if (m_pDesc)
        m_pDesc->setString(panelText("eMonthCardDesc" + type,
                                     {std::to_string(most), std::to_string(current), std::to_string(most)})
                               .c_str());
    if (m_flag == 0 || m_flag == 1) {
        setEnabled(m_flag == 1);
        setLabelText(m_claimText);
    } else if (m_flag == 2) {
        setEnabled(false);
        setLabelText(m_takenText);
    } else {
        // Flag -1 ends here, and RewardByMonth::callFuncGetReward() turns its press into opening
        // the recharge entrance. Another value, such as 3, shows the same caption but goes on to
        // send a claim.
        setEnabled(true);
        setLabelText(m_buyText);
    }
    auto* rewards = card ? dynamic_cast<engine::Dictionary*>(card->objectForKey("Reward")) : nullptr;
    // No reward dictionary means a count of 0, so the loop never reads through the null pointer.
    // With two rewards, slots 0 and 1 read keys "1" and "2" and the other two get no item; rewards
    // past the fourth are not shown.
    const int count = rewards ? static_cast<int>(rewards->count()) : 0;
    for (int s = 0; s < kSlots; ++s) {
        auto* item = s < count
                         ? dynamic_cast<engine::Dictionary*>(rewards->objectForKey(std::to_string(s + 1)))
                         : nullptr;
        const int kind = ReplyNumber::intOf(item, "RewardType");
        const int amount = ReplyNumber::intOf(item, "GoodsNum");
        // The goods are looked up only for a kind of 1 or more. A lookup that finds nothing leaves
        // award null, and the slot is cleared like an empty one.
        AwardConfig* award =
            kind >= 1 ? goods()->getAwardConfigByClassAndType(kind, ReplyNumber::intOf(item, "GoodsId"))
                      : nullptr;
        if (award) {
            // The joined string is a temporary that lives until the end of this statement, so its
            // c_str() must not be stored for later. An amount below 1 shows no count.
            if (m_pCounts[s])
                m_pCounts[s]->setString(amount >= 1 ? ("x" + std::to_string(amount)).c_str() : "");
            if (m_pNames[s]) {
                m_pNames[s]->setFontFillColor(style->getColorValue(award->getAwardQualityColor()), true);
                m_pNames[s]->setString(award->getAwardName().c_str());
            }
            if (m_pIcons[s]) m_pIcons[s]->initWithFile(award->getAwardIconPath());
            if (m_pFrames[s]) m_pFrames[s]->initWithSpriteFrameName(award->getAwardBgFrameName());
        } else {
            // An empty slot, and the slots past the card's rewards: nothing of a former card stays.
            if (m_pFrames[s]) m_pFrames[s]->initWithSpriteFrameName("e_BlueUnselected.png");
            if (m_pIcons[s]) m_pIcons[s]->initWithSpriteFrameName("equip_Placeholder.png");
            if (m_pNames[s]) m_pNames[s]->setString("");
            if (m_pCounts[s]) m_pCounts[s]->setString("");
        }
        // Measured on every fill, as the image was just replaced and icons may differ in size: a
        // marker 48 wide and an icon 96 wide give 0.5. The content size excludes the scale, so
        // repeated fills do not shrink it further.
        const float width = m_pIcons[s] ? m_pIcons[s]->getContentSize().width : 0;
        if (m_pIconSize && width > 0) m_pIcons[s]->setScale(m_pIconSize->getContentSize().width / width);
    }
    // Comes last, when the caption, the enabled state and the stored claim fields already belong
    // to this card.
    if (m_pButton) m_pButton->setVisible(true);
}

// Packs the values stored by the last setInfo() as text; the receiver reads them back as integers.
// Index 0 becomes "idx" 1, the key of its card.
void RewardByMonthCell::callFuncReward() {
    if (!m_callback.isSet()) return;
    m_pClaim->setObject(engine::String::create(std::to_string(m_cardType)), "type");
    m_pClaim->setObject(engine::String::create(std::to_string(m_cardLevel)), "CardLevel");
    m_pClaim->setObject(engine::String::create(std::to_string(m_index + 1)), "idx");
    m_pClaim->setObject(engine::String::create(std::to_string(m_flag)), "Flag");
    // Holds an extra reference through the call, because the callback can close panels and destroy
    // this cell along with its own reference.
    engine::RefPtr<engine::Dictionary> claim(m_pClaim.get());
    m_callback.invoke(static_cast<engine::Node*>(this), static_cast<void*>(claim.get()));
}

// Also called by RewardByMonth::getRewardMonth() once a claim is accepted, to change the caption
// without refilling the row.
void RewardByMonthCell::setLabelText(const std::string& caption) {
    if (m_pButton) m_pButton->setLabelText(caption);
}

// Changes the button only: m_flag keeps its value from the last fill, and the new one arrives when
// setInfo() next reads the card.
void RewardByMonthCell::setEnabled(bool enabled) {
    if (m_pButton) m_pButton->setEnabled(enabled);
}
