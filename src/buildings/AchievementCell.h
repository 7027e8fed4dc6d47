// AchievementCell: one achievement row ("AchievementCell"): the kind's picture fitted to the frame
// (tag 7), name and description ("achievementName" / "achievementExplain" + kind, "{S0}" the
// requirement), a bar and the counts "current/required" (above 100000 in ten thousands with
// "TenThousand"), the reward (gold icon and amount, tag 10), the finished stamp, or the glowing claim
// button when the level is reached.
//
// A claim sends 15112 {"AchieveType"} once, through the achievements panel (the reply comes to the row): the
// latch holds until the row is shown again, or clears on a refusal or the request's time-out. A flag-1 reply
// asks the list again ("UPDATE_ACHIEVEMENT"), adds a gold reward to the player's gold and toasts
// "achievementTip"; a refusal toasts the server's text. A row without a configuration row shows nothing new.
// Main thread only.
#pragma once

#include "engine/Object.h"
#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class AchievementModel;
class BaseView;
class KWProgressBar;
class XCustomButton;

class AchievementCell : public CellView {
public:
    static constexpr int kClaimType = 15112;

    // The claim goes through owner, the achievements panel.
    static AchievementCell* create(BaseView* owner);
    ~AchievementCell() override;

    void setInfo(int row);
    void buttonCallBack();
    void getRewaInfo(engine::Object* reply);
    void onClaimRefused(engine::Object* reply);

    // A count as the row writes it.
    static std::string countText(int count);

    engine::Sprite* getstatusIcon() const { return m_pStatusIcon; }
    engine::LabelTTF* gettypeName() const { return m_pTypeName; }
    engine::LabelTTF* gettypeExplain() const { return m_pTypeExplain; }
    engine::LabelTTF* gettypeBar() const { return m_pTypeBar; }
    engine::LabelBMFont* getrewardNum() const { return m_pRewardNum; }
    KWProgressBar* getprogressBar() const { return m_pProgressBar; }
    engine::Node* getotherNode() const { return m_pOtherNode; }
    XCustomButton* getButton() const { return m_pButton; }
    engine::Node* getEffect() const { return m_pEffect; }
    bool isLatched() const { return m_bLatched; }

private:
    bool initView(BaseView* owner);
    void onLatchTimeout(float dt);

    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pTypeIcon = nullptr;
    engine::Sprite* m_pStatusIcon = nullptr;
    engine::Sprite* m_pGoldIcon = nullptr;
    engine::LabelTTF* m_pTypeName = nullptr;
    engine::LabelTTF* m_pTypeExplain = nullptr;
    engine::LabelTTF* m_pTypeBar = nullptr;
    engine::LabelBMFont* m_pRewardNum = nullptr;
    KWProgressBar* m_pProgressBar = nullptr;
    engine::Node* m_pBarNode = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::Node* m_pButtonNode = nullptr;
    engine::Node* m_pOtherNode = nullptr;
    XCustomButton* m_pButton = nullptr;
    engine::Node* m_pEffect = nullptr;
    engine::RefPtr<AchievementModel> m_pModel;
    engine::WeakPtr<BaseView> m_pOwner;
    bool m_bLatched = false;
};
