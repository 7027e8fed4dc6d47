// LegionOverall: the legion hub, full screen as view 215 on the player's legion record
// ("LegionOverall.ccbi"). It asks for the whole legion state (15062), spreads the reply over the record,
// the legion controller and the player, and leads on by view id: four tabs (members 218, chat 219,
// legion war: the fortress map or the city list 510, management 206 or leaving) and five entries drawn as
// buildings (hall 217, procurement 167, store 166, boss 216, workshop 168). Marks tell where something
// waits: a war under way, applicants, a legion chat message from someone else, a task reward to
// collect, the workshop's productions left and its harvest.
//
// Rules:
// - Only a flag-1 reply with "HasClub" 1 changes the record and the controller; the entries' titles
//   are written whatever the reply.
// - The open-hall flag (setOpenAudience) opens the hall once the next reply arrives, then clears, so a
//   later refresh does not open it again.
// - An entry opens on the touch's end only while a touch that began on the hub is pending; opening
//   takes it. A touch's end or cancel puts every entry back at its rest scale.
// - A war counts as under way strictly between its start and its end.
// - Leaving sends 15072; only an accepted reply counts the player as without legion and closes every
//   panel.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class LegionModel;
class XCustomButton;

class LegionOverall : public BaseView {
public:
    static constexpr int kInfoType = 15062;
    static constexpr int kLeaveType = 15072;
    static constexpr int kTipTag = 999;
    enum Tab { kTabMembers = 1, kTabChat = 2, kTabWar = 3, kTabManage = 4 };
    enum Entry { kHall = 0, kProcurement, kStore, kBoss, kWorkshop, kEntryCount };

    static LegionOverall* create(LegionModel* model);
    bool initWithModel(LegionModel* model);

    void refreshData(engine::Object* = nullptr);
    void showLegionInfo(engine::Object* reply);
    void setOpenAudience(int flag) { m_openAudience = flag; }
    int getOpenAudience() const { return m_openAudience; }
    void pointToDadian();
    void clickSelctBtn(engine::Object* sender);
    void cancelSelectBtn(engine::Object* = nullptr);
    void cancelTab() { cancelSelectBtn(); }
    void showReward(engine::Object* = nullptr);
    void showProduction(engine::Object* = nullptr);
    void refreshLegionLevel(engine::Object* = nullptr);
    void showChatFadein(engine::Object* push);
    void sureExitLegion();
    // Opens an entry as its touch does.
    void openEntry(int entry);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The entries back at their rest scale; nothing opens.
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    LegionModel* getModel() const { return m_pModel.get(); }
    int getMemberType() const { return m_memberType; }
    engine::Node* getEntry(int entry) const { return m_pEntries[entry]; }
    engine::LabelTTF* getEntryTitle(int entry) const { return m_pEntryTitles[entry]; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::LabelTTF* getTabCaption(int tab) const { return m_pTabCaptions[tab - 1]; }
    engine::LabelTTF* getNoticeLabel() const { return m_pNotice; }
    engine::Sprite* getTabIcon(int tab) const { return m_pTabIcons[tab - 1]; }
    engine::Sprite* getChatMarker() const { return m_pChatMarker; }
    engine::Sprite* getRewardPrompt() const { return m_pRewardPrompt; }
    engine::Sprite* getRewardTaskPrompt() const { return m_pRewardTask; }
    engine::LabelTTF* getWorkshopCount() const { return m_pWorkshopCount; }
    engine::Sprite* getTreasureMark() const { return m_pTreasure; }
    bool isBlinking(engine::Node* node) const;
    int getPendingTouches() const { return m_pendingTouches; }

    // Whether a war of this city and times is under way at the server time now.
    static bool warUnderWay(int cityId, int start, int end, long long now);

private:
    // Every entry at its rest scale (1.0 on a tablet, 0.85 else).
    void restEntries();
    void buildTabs();
    void buildMarks();
    void setNotice();
    void writeTitles();
    // The hall's title and its level caption: the prefix, then the legion's level.
    void writeHallCaption(const char* levelPrefix);
    void showFadein(int cityId);
    void showMembersFadein();
    // The members window (218) and the chat window (219), each clearing the tabs when it closes.
    void showMembers();
    void showChatWindow();
    // Opens the hall once when the flag is set (the flag is then cleared).
    void openLegionAudience(int flag);
    // The task prompt back to its still frame.
    void removeReward();
    void blink(engine::Node* node);
    void still(engine::Node* node);
    void styleCaptions();
    void openLegionFight();
    void clickManageHander();
    void showRewardAni();
    void onExitLegionBack(engine::Object* reply);
    void applyInfo(engine::Dictionary* body);

    engine::RefPtr<LegionModel> m_pModel;
    int m_memberType = 0;
    int m_pendingTouches = 0;
    int m_openAudience = 0;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pEntries[kEntryCount] = {};
    engine::LabelTTF* m_pEntryTitles[kEntryCount] = {};
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pStatic = nullptr;
    engine::LabelTTF* m_pNotice = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pSpare = nullptr;
    engine::LabelTTF* m_pTabCaptions[4] = {};
    engine::Node* m_pNoticeCaption = nullptr;
    engine::Node* m_pTabHolders[4] = {};
    XCustomButton* m_pTabs[4] = {};
    engine::Sprite* m_pTabIcons[4] = {};
    engine::Sprite* m_pTabChosen[4] = {};
    engine::Sprite* m_pChatMarker = nullptr;
    engine::Sprite* m_pRewardPrompt = nullptr;
    engine::Sprite* m_pRewardTask = nullptr;
    engine::Sprite* m_pWorkshopPrompt = nullptr;
    engine::LabelTTF* m_pWorkshopCount = nullptr;
    engine::Sprite* m_pTreasure = nullptr;
};
