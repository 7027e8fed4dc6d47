/*
 * Builds a list row once and refills it for whichever index it is shown at. The refill looks up
 * the model, resets what an earlier showing left and then picks one of three states: finished,
 * below the requirement, or claimable. A tap goes out through the panel, which also takes the
 * reply and passes a refusal on to its rows. The latch and its timer tie these steps together, so
 * code that clears the latch early stops the timer too.
 */
#include "buildings/AchievementCell.h"

#include "buildings/AchievementPanel.h"
#include "buildings/model/AchievementModel.h"
#include "buildings/model/AchievementModelList.h"
#include "config/AchievementConfig.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/BaseView.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/ParticleController.h"
#include "ui/base/ResourcePath.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {
float boxWidth(const Node* node) {
    return node ? node->boundingBox().size.width : 0;
}
} // namespace

AchievementCell* AchievementCell::create(BaseView* owner) {
    return engine::create<AchievementCell>(&AchievementCell::initView, owner);
}

AchievementCell::~AchievementCell() {
    removeAllChildrenWithCleanup(true);
}

std::string AchievementCell::countText(int count) {
    if (count < 100001) return std::to_string(count);
    char buffer[64];
    // The tenth is rounded first and then cut off by atoi: 123456 gives "12.3" and so 12, while
    // 199999 gives "20.0" and so 20.
    std::snprintf(buffer, sizeof buffer, "%0.1f", static_cast<double>(count) / 10000.0);
    return std::to_string(std::atoi(buffer)) + panelText("TenThousand");
}

bool AchievementCell::initView(BaseView* owner) {
    if (!CellView::init()) return false;
    m_pOwner = owner;
    // The panel passes refusals on to the rows entered here. Another kind of owner is accepted,
    // but a row under it sends no claim.
    if (auto* panel = dynamic_cast<AchievementPanel*>(owner)) panel->addRow(this);
    m_pRoot = build({"AchievementCell",
                     "AchievementCell.ccbi",
                     {
                         node(m_pTypeIcon, "0"),
                         label(m_pTypeName, "1", nullptr, {16, 26}),
                         label(m_pTypeExplain, "2", nullptr, {16, 28}),
                         label(m_pTypeBar, "3", nullptr, {16, 41}),
                         node(m_pBarNode, "6"),
                         node(m_pFrame, "7"),
                         node(m_pStatusIcon, "8"),
                         node(m_pButtonNode, "9"),
                         node(m_pOtherNode, "10"),
                         node(m_pGoldIcon, "10/4"),
                         node(m_pRewardNum, "10/5"),
                     }});
    if (!m_pRoot) return false;
    if (m_pBarNode) {
        m_pProgressBar = KWProgressBar::createProgressBar(50, 100, m_pBarNode->getContentSize().width, "0", 4,
                                                          nullptr, 0, 0);
        if (m_pProgressBar) m_pBarNode->addChild(m_pProgressBar);
    }
    if (m_pButtonNode) {
        m_pButton =
            XCustomButton::create(this, callfunc_selector(AchievementCell::buttonCallBack), "buttonUp3.png",
                                  "buttonOver3.png", "buttonOver3.png", "component.plist", -25);
        if (m_pButton) {
            m_pButton->ignoreAnchorPointForPosition(false);
            m_pButton->setAnchorPoint(Point(0.5f, 0.5f));
            m_pButtonNode->addChild(m_pButton);
        }
    }
    return true;
}

void AchievementCell::setInfo(int row) {
    AchievementModel* model = Singleton<AchievementModelList>::instance()->getAchievementInfo(row);
    AchievementConfig* config = model ? model->config() : nullptr;
    // Without a configuration the row is left untouched, m_pModel included, so the picture and the
    // claim's target still belong together.
    if (!config) return;
    m_pModel = model;
    const int type = model->getAchieveType();
    const int required = config->getAchieveRequire();
    const int current = model->getCurrentAchieve();
    // The same sprite is loaded anew in place, then fitted by pixel width: a frame 80 wide and a
    // picture 160 pixels wide give a scale of 0.5.
    if (m_pTypeIcon && m_pTypeIcon->initWithFile(
                           Singleton<PathManager>::instance()->getAchievementFile(std::to_string(type)))) {
        const Texture2D* texture = m_pTypeIcon->getTexture();
        if (texture && texture->getPixelsWide() > 0 && m_pFrame)
            m_pTypeIcon->setScale(m_pFrame->getContentSize().width /
                                  static_cast<float>(texture->getPixelsWide()));
    }
    const std::string need = std::to_string(required);
    if (m_pTypeName) m_pTypeName->setString(kindText("achievementName", type, {need}).c_str());
    if (m_pTypeExplain) m_pTypeExplain->setString(kindText("achievementExplain", type, {need}).c_str());
    if (m_pProgressBar) {
        // The count is capped at the requirement so that the bar stops at 100: 20 of 50 gives 2 *
        // 20 = 40. A requirement of zero cannot be divided by, so it counts as full.
        const float value = required > 0 ? 100.0f / static_cast<float>(required) *
                                               static_cast<float>(std::min(current, required))
                                         : 100.0f;
        m_pProgressBar->setLabelAndProgress(value, 100, "");
    }
    if (m_pTypeBar) m_pTypeBar->setString((countText(current) + "/" + countText(required)).c_str());

    // A row can be shown again for another index, so stamp, button and reward start hidden and the
    // branches below turn on only what applies.
    if (m_pStatusIcon) m_pStatusIcon->setVisible(false);
    if (m_pButton) {
        m_pButton->setVisible(false);
        m_pButton->setEnabled(false);
    }
    if (m_pOtherNode) m_pOtherNode->setVisible(false);
    // A latch or timer from an earlier showing must not carry over: the old time-out could
    // otherwise end the latch of a claim sent later from this row.
    m_bLatched = false;
    unschedule(schedule_selector(AchievementCell::onLatchTimeout));

    // The finished flag is tested first, since a finished achievement can also meet its
    // requirement and would otherwise show the button again.
    if (model->getFinished() == 1) {
        if (m_pStatusIcon && m_pStatusIcon->initWithFile(
                                 ResourcePath::resourcePath("logo/achievement/achievement_finish.png")))
            m_pStatusIcon->setVisible(true);
    } else if (current < required) {
        if (m_pOtherNode) m_pOtherNode->setVisible(true);
    } else {
        if (m_pOtherNode) m_pOtherNode->setVisible(true);
        if (m_pButton) {
            m_pButton->setVisible(true);
            m_pButton->setEnabled(true);
            // The glow is a child of the button and m_pEffect a plain pointer, so the old one is
            // removed before the pointer is overwritten; otherwise glows would pile up on a row
            // shown again.
            if (m_pEffect) m_pEffect->removeFromParentAndCleanup(true);
            m_pEffect = Singleton<ParticleController>::instance()->createAchieveEffect();
            if (m_pEffect) {
                const Size effect = m_pEffect->getContentSize();
                const Size button = m_pButton->getContentSize();
                m_pEffect->setAnchorPoint(Point(0, 0));
                m_pEffect->setPosition(Point(0, 0));
                // An effect without a size would divide by zero. A button 200 wide with an effect
                // 100 wide gives a horizontal scale of 1.98.
                if (effect.width > 0 && effect.height > 0) {
                    m_pEffect->setScaleX(button.width / effect.width - 0.02f);
                    m_pEffect->setScaleY(button.height / effect.height);
                }
                m_pButton->addChild(m_pEffect);
            }
        }
    }
    if (m_pRewardNum) m_pRewardNum->setString(std::to_string(config->getAchieveReward()).c_str());
    if (m_pGoldIcon) m_pGoldIcon->setPositionX(0);
    if (m_pRewardNum && m_pGoldIcon)
        m_pRewardNum->setPositionX(m_pGoldIcon->getPositionX() + boxWidth(m_pGoldIcon));
    if (m_pOtherNode) {
        const float width = (m_pGoldIcon ? m_pGoldIcon->getContentSize().width : 0) + boxWidth(m_pRewardNum);
        m_pOtherNode->setContentSize(Size(width, m_pOtherNode->getContentSize().height));
        // The width is read after the resize: with the button holder at 300 and this node 80 wide,
        // x becomes 300 - 40 + 5 = 265.
        if (m_pButtonNode)
            m_pOtherNode->setPositionX(m_pButtonNode->getPositionX() - boxWidth(m_pOtherNode) / 2 + 5);
    }
}

void AchievementCell::buttonCallBack() {
    if (!m_pButton || !m_pButton->isVisible() || m_bLatched || !m_pModel) return;
    auto* panel = dynamic_cast<AchievementPanel*>(m_pOwner.get());
    if (!panel) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_pModel->getAchieveType()), "AchieveType");
    // The kind and its level's reward ride with the claim: the row may show another kind, or go, before
    // the reply, which the panel takes.
    Dictionary* claim = Dictionary::create();
    claim->setObject(Integer::create(m_pModel->getAchieveType()), "AchieveType");
    if (AchievementConfig* config = m_pModel->config()) claim->setObject(config, "Config");
    // params goes out with the request, while claim stays with it and comes back with the reply. A
    // request that is not taken leaves the latch open, so the next tap can try again.
    if (!panel->request(
            kClaimType, params, callfuncO_selector(AchievementPanel::getRewaInfo),
            {.refused = callfuncO_selector(AchievementPanel::onClaimRefused), .data = claim, .stores = true}))
        return;
    m_bLatched = true;
    // The latch never outlives the request: a silent server lets the row be claimed again.
    scheduleOnce(schedule_selector(AchievementCell::onLatchTimeout), BaseView::requestTimeout());
}

void AchievementCell::onLatchTimeout(float) {
    m_bLatched = false;
}

void AchievementCell::getRewaInfo(Object* reply) {
    if (auto* panel = dynamic_cast<AchievementPanel*>(m_pOwner.get())) panel->getRewaInfo(reply);
}

void AchievementCell::onClaimRefused(int kind) {
    // The row may have been given another kind since the claim, and that kind's own latch must
    // stay.
    if (!m_pModel || m_pModel->getAchieveType() != kind) return;
    m_bLatched = false;
    // Left running, the refused claim's timer could open the latch of the next claim too early.
    unschedule(schedule_selector(AchievementCell::onLatchTimeout));
}
