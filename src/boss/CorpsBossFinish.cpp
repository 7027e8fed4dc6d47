/*
 * Puts the outcome of one fight on a layer and lets the room move on, either by a press or by a
 * timer. The working order is init, show, then refreshInfo: show decides whether the button is
 * visible, and refreshInfo enables it only when it is. refreshInfo reads the model's last result
 * and passes it on to the setters for the hurt, the killed mark and the reward slots.
 * m_rewardCount is the next free slot, and m_killedShown remembers which mark is on screen.
 */
#include "boss/CorpsBossFinish.h"

#include "battle/model/CorpsModel.h"
#include "battle/model/HurtRewardInfo.h"
#include "battle/rules/BattleControllerEx.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

namespace {
constexpr int kCurrency = 3;
constexpr int kCaptionColour = 26;
constexpr int kValueColour = 28;
constexpr int kFontSize = 16;
constexpr const char* kFont = "FZZhunYuan-M02S";
} // namespace

CorpsBossFinish* CorpsBossFinish::create() {
    return engine::create<CorpsBossFinish>(&CorpsBossFinish::init);
}

bool CorpsBossFinish::init() {
    if (!engine::Layer::init()) return false;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("boss.plist"));
    if (!buildLayout(
            this,
            {"CorpsBossFinish",
             "corps_boss_finish.ccbi",
             {named(node(m_pLabelStaticHurt, "labelStaticHurt")), named(node(m_pLabelHurt, "labelHurt")),
              named(node(m_pLabelStaticReward, "labelStaticReward")),
              named(node(m_pButtonHolder, "nodeReferBtnEnter")),
              named(node(m_pKilledIcon, "spriteKilledIcon")), named(nodes(m_pCounts, "labelCount", 1)),
              named(nodes(m_pIcons, "spriteIcon", 1))},
             PanelLayout::Load::Owned}))
        return false;
    const char* sheet = ResourcePath::getResourcePath("skin1024_768/battle_ui.plist");
    m_pButton = XButton::create(panelText("rewardbtn"), this, callfunc_selector(CorpsBossFinish::onBtnEnter),
                                "battle_btnbg2UnSelect.png", "battle_btnbg2Select.png",
                                "battle_btnbg2Disable.png", sheet, 0, 110, 49);
    if (m_pButton) {
        m_pButton->setTag(kEnterTag);
        m_pButton->setLabelColor(style()->getColorValue(35));
        const engine::Size size = m_pButton->getContentSize();
        m_pButton->setPosition(engine::Point(-size.width / 2, -size.height / 2));
        // Stays disabled until refreshInfo has a result to show; onBtnEnter ignores presses while
        // it is.
        m_pButton->setEnabled(false);
        if (m_pButtonHolder) m_pButtonHolder->addChild(m_pButton);
    }
    // The local variable hides the function of the same name from its own initializer onwards, so
    // the leading :: is needed here.
    SystemStyle* style = ::style();
    const float size = static_cast<float>(style->getFontSizeOf(kFontSize));
    style->setDefaultFont(m_pLabelStaticHurt, size, kCaptionColour, kFont);
    style->setDefaultFont(m_pLabelStaticReward, size, kCaptionColour, kFont);
    style->setDefaultFont(m_pLabelHurt, size, kValueColour, kFont);
    for (engine::LabelTTF* count : m_pCounts)
        style->setDefaultFont(count, size, kValueColour, kFont);
    if (m_pLabelStaticHurt) m_pLabelStaticHurt->setString(panelText("CauseHurt").c_str());
    if (m_pLabelStaticReward) m_pLabelStaticReward->setString(panelText("GainReward").c_str());
    // m_killedShown starts as true, so this call counts as a change and puts the first frame on
    // the mark. It has to follow buildLayout, which binds the nodes it writes to.
    cleanInfo();
    return true;
}

void CorpsBossFinish::show(bool withButton) {
    setVisible(true);
    if (m_pButton) {
        m_pButton->setVisible(withButton);
        if (!withButton) m_pButton->setEnabled(false);
    }
    // A close still pending from an earlier showing would otherwise fire into this one. When the
    // layer is shown without its button again, this also restarts the full second.
    unschedule(schedule_selector(CorpsBossFinish::onScheduleClose));
    if (!withButton) scheduleOnce(schedule_selector(CorpsBossFinish::onScheduleClose), kCloseSeconds);
}

void CorpsBossFinish::onScheduleClose(float) {
    // A listener may drop this layer while handling the event, so the reference keeps it alive
    // until the dispatch returns.
    engine::RefPtr<CorpsBossFinish> keep(this);
    GameEventListener::shareGameEventListener()->dispatcherEvent("ENTER_BOSS_CHALLENGE_SUMMARY", nullptr);
}

// Without a model or a result everything stays as it was, the button included. Otherwise the old
// rewards are cleared before the new ones are added, so the slots fill from 0 again. List entries
// that are not a HurtRewardInfo are skipped.
void CorpsBossFinish::refreshInfo(CorpsModel* model) {
    PerHurtRewardInfo* result = model ? model->getLastHurtReward() : nullptr;
    if (!result) return;
    setHurt(result->getHurt());
    setIsKilled(result->getIsBossDie());
    if (m_pButton && m_pButton->isVisible()) m_pButton->setEnabled(true);
    cleanReward();
    if (engine::Array* rewards = result->getRewardList())
        for (engine::Object* o : *rewards)
            if (auto* reward = dynamic_cast<HurtRewardInfo*>(o))
                addReward(reward->getRewardType(), reward->getGoodsId(), reward->getGoodsNum());
}

void CorpsBossFinish::cleanInfo() {
    setHurt(0);
    setIsKilled(false);
    cleanReward();
}

void CorpsBossFinish::setHurt(long long hurt) {
    if (m_pLabelHurt) m_pLabelHurt->setString(std::to_string(hurt).c_str());
}

// m_killedChanges counts real frame changes: it is 1 after init, and a kill followed by cleanInfo
// brings it to 3.
void CorpsBossFinish::setIsKilled(bool killed) {
    if (killed == m_killedShown) return;
    showFrame(m_pKilledIcon, killed ? "icon_killed.png" : "icon_not_kill.png");
    m_killedShown = killed;
    ++m_killedChanges;
}

// Hides the slots and forgets their frame names. The old text stays on the hidden labels until
// addReward writes the slot again.
void CorpsBossFinish::cleanReward() {
    m_rewardCount = 0;
    for (int i = 0; i < kSlots; ++i) {
        if (m_pCounts[i]) m_pCounts[i]->setVisible(false);
        if (m_pIcons[i]) m_pIcons[i]->setVisible(false);
        m_iconFrames[i].clear();
    }
}

const char* CorpsBossFinish::currencyFrame(int goodsId) {
    switch (goodsId) {
    case 2:
        return "top_jcoin.png";
    case 8:
        return "top_soul.png";
    case 6:
        return "top_contribution.png";
    default:
        return "top_copper.png";
    }
}

// m_rewardCount moves on only for an accepted reward, so the filled slots have no gaps: reward
// types 3, 1, 3 fill slots 0 and 1 and leave slot 2 hidden. Rewards after the third are dropped.
void CorpsBossFinish::addReward(int rewardType, int goodsId, int goodsNum) {
    if (m_rewardCount >= kSlots || rewardType != kCurrency) return;
    const int slot = m_rewardCount;
    if (m_pCounts[slot]) {
        m_pCounts[slot]->setVisible(true);
        m_pCounts[slot]->setString(("X" + std::to_string(goodsNum)).c_str());
    }
    if (m_pIcons[slot]) m_pIcons[slot]->setVisible(true);
    m_iconFrames[slot] = currencyFrame(goodsId);
    showFrame(m_pIcons[slot], m_iconFrames[slot]);
    ++m_rewardCount;
}

void CorpsBossFinish::onBtnEnter() {
    if (!m_pButton || !m_pButton->getEnabled()) return;
    // Disabled before the controller runs, so another press returns above until refreshInfo
    // enables the button again.
    m_pButton->setEnabled(false);
    battleController()->handleBtn(m_pButton);
}
