// LegionAudience: the legion hall (view 217, "LegionAudience.ccbi") on the player's legion record: badge,
// name, leader, members, level and experience, the two welfare cards of the legion's level
// (LegionAudienceCell, from "commonCfg.plist" "ClubBuff") and the copper and gold donation entries,
// which open the donation panel (LegionContributionGold) inside the hall. When that panel goes, the hall
// asks for the legion information again (15062) and redraws.
//
// Rules:
// - Only a flag-1 reply with "HasClub" 1 changes the record; "HasClub" otherwise only clears the
//   has-legion flags.
// - A badge id of 0 or 7 and above shows badge 1; the record's id is read, never rewritten.
// - Level 30 and above shows "LegionMaxLevelTille" instead of the next-level caption.
// - The hall never claims a touch: what it does not open goes on below.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class KWProgressBar;
class LegionModel;
class ZZ_TableView;

class LegionAudience : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kInfoType = 15062;
    static constexpr int kCellTag = 1;
    static constexpr int kDonationTag = 4217;

    static LegionAudience* create(LegionModel* model);
    bool initWithModel(LegionModel* model);

    void refresh();
    void refreshLegionInfo();
    void showLegionAudienceInfo();
    void pointToDonationRes();
    // Opens the donation panel of a kind (1 gold, 3 copper) as a touch on its entry does.
    void openDonation(int kind);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The welfare value of the legion's level ("GAddPerc"; 0 without a row).
    float welfareValue() const;
    engine::LabelTTF* label(int tag) const;
    engine::Sprite* getBadge() const { return m_pBadge; }
    KWProgressBar* getExpBar() const { return m_pExpBar; }
    ZZ_TableView* getTable() const { return m_pTable; }
    const std::string& getBadgeFrame() const { return m_badgeFrame; }

private:
    void onLegionInfoBack(engine::Object* reply);

    engine::RefPtr<LegionModel> m_pModel;
    engine::Sprite* m_pBadge = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCaption = nullptr;
    engine::LabelTTF* m_pLeaderCaption = nullptr;
    engine::LabelTTF* m_pLeader = nullptr;
    engine::LabelTTF* m_pMembersCaption = nullptr;
    engine::LabelTTF* m_pMembers = nullptr;
    engine::LabelTTF* m_pNextLevel = nullptr;
    engine::Node* m_pExpHolder = nullptr;
    engine::Node* m_pWelfareArea = nullptr;
    engine::Node* m_pCopperEntry = nullptr;
    engine::LabelTTF* m_pCopperCaption = nullptr;
    engine::Node* m_pGoldEntry = nullptr;
    engine::LabelTTF* m_pGoldCaption = nullptr;
    engine::LabelTTF* m_pWelfareCaption = nullptr;
    engine::LabelTTF* m_pDonationCaption = nullptr;
    engine::Node* m_pBadgeArea = nullptr;
    engine::LabelTTF* m_pExpText = nullptr;
    KWProgressBar* m_pExpBar = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<engine::Dictionary> m_pConfig;
    engine::RefPtr<engine::Dictionary> m_pWelfare;
    std::string m_badgeFrame;
};
