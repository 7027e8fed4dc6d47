// AchievementCell: one achievement row ("AchievementCell"): the kind's picture fitted to the frame
// (tag 7), name and description ("achievementName" / "achievementExplain" + kind, "{S0}" the
// requirement), a bar and the counts "current/required" (above 100000 in ten thousands with
// "TenThousand"), the reward (gold icon and amount, tag 10), the finished stamp, or the glowing claim
// button when the level is reached.
//
// A claim sends 15112 {"AchieveType"} once, through the achievements panel (the reply comes to the panel):
// the latch holds until the row is shown again, or clears on a refusal or the request's time-out. A flag-1
// reply asks the list again ("UPDATE_ACHIEVEMENT"), adds a gold reward to the player's gold and toasts
// "achievementTip"; a refusal toasts the server's text. A row without a configuration row shows nothing new.
// Main thread only.
#pragma once

#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "ui/CellView.h"
#include "ui/NodeProperty.h"
#include "widgets/KWProgressBar.h"

#include <string>

class AchievementModel;
class BaseView;
class XCustomButton;

class AchievementCell : public CellView {
public:
    static constexpr int kClaimType = 15112;

    // The claim goes through owner, the achievements panel.
    static AchievementCell* create(BaseView* owner);
    ~AchievementCell() override;

    void setInfo(int row);
    void buttonCallBack();
    // The claim's reply, answered by the panel (AchievementPanel::getRewaInfo).
    void getRewaInfo(engine::Object* reply);
    // A claim of kind refused: a row showing that kind may be claimed again.
    void onClaimRefused(int kind);

    // A count as the row writes it.
    static std::string countText(int count);
    // The row's nodes; each setter keeps the new node and lets go of the old.
    VELMO_NODE_PROPERTY(engine::Sprite, typeIcon, m_pTypeIcon)
    VELMO_NODE_PROPERTY(engine::Sprite, statusIcon, m_pStatusIcon)
    VELMO_NODE_PROPERTY(engine::Sprite, goldIcon, m_pGoldIcon)
    VELMO_NODE_PROPERTY(engine::LabelTTF, typeName, m_pTypeName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, typeExplain, m_pTypeExplain)
    VELMO_NODE_PROPERTY(engine::LabelTTF, typeBar, m_pTypeBar)
    VELMO_NODE_PROPERTY(engine::LabelBMFont, rewardNum, m_pRewardNum)
    VELMO_NODE_PROPERTY(KWProgressBar, progressBar, m_pProgressBar)
    VELMO_NODE_PROPERTY(engine::Node, barNode, m_pBarNode)
    VELMO_NODE_PROPERTY(engine::Node, node, m_pFrame)
    VELMO_NODE_PROPERTY(engine::Node, buttonNode, m_pButtonNode)
    VELMO_NODE_PROPERTY(engine::Node, otherNode, m_pOtherNode)
    XCustomButton* getButton() const { return m_pButton; }
    engine::Node* getEffect() const { return m_pEffect; }
    bool isLatched() const { return m_bLatched; }

private:
    bool initView(BaseView* owner);
    void onLatchTimeout(float dt);

    engine::Node* m_pRoot = nullptr;
    engine::RefPtr<engine::Sprite> m_pTypeIcon;
    engine::RefPtr<engine::Sprite> m_pStatusIcon;
    engine::RefPtr<engine::Sprite> m_pGoldIcon;
    engine::RefPtr<engine::LabelTTF> m_pTypeName;
    engine::RefPtr<engine::LabelTTF> m_pTypeExplain;
    engine::RefPtr<engine::LabelTTF> m_pTypeBar;
    engine::RefPtr<engine::LabelBMFont> m_pRewardNum;
    engine::RefPtr<KWProgressBar> m_pProgressBar;
    engine::RefPtr<engine::Node> m_pBarNode;
    engine::RefPtr<engine::Node> m_pFrame;
    engine::RefPtr<engine::Node> m_pButtonNode;
    engine::RefPtr<engine::Node> m_pOtherNode;
    XCustomButton* m_pButton = nullptr;
    engine::Node* m_pEffect = nullptr;
    engine::RefPtr<AchievementModel> m_pModel;
    engine::WeakPtr<BaseView> m_pOwner;
    bool m_bLatched = false;
};
