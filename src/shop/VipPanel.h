// VipPanel: the VIP panel ("VipPanel.ccbi"; view 234, and the recharge window's second tab): the
// player's VIP level, the recharge so far against the next level's threshold with a bar and a note of
// what is still needed, the list of VIP levels (VipPanelLeft), the privileges of the level chosen there
// (VipPanelRight) and a gift box that opens the level's gifts (VipPanelTip).
//
// Rules:
// - The info request (13052, through the request helper, so that closing the panel drops it): one ask
//   at a time, the next allowed once any reply came or after the helper's time-out (kAskTimeout unless
//   the setting says otherwise) without one; a refusal changes nothing.
// - Thresholds: "TotalPay" of "config/city/tb_cfg_vip.plist", one row a level from "0"; the top level
//   is the row count less one. The next threshold is the next level's, or the top's at the top; the
//   recharge is cut to the top's threshold. A level at or above the top shows the top with "MaxVip" and
//   no next-level figure.
// - Gifts: "tb_cfg_gift_vip.plist" by level, ordered by level; the box shows for a chosen level with
//   gifts and hides (off) for one without. The box opens the tip on the pop-up layer and closes it
//   again; a touch outside the tip, leaving the tab or closing the panel closes it too.
// - Level 1 is chosen first.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/KWProgressBar.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelBMFont;
} // namespace engine
class HTMLLabelTTF;
class VipPanelLeft;
class VipPanelRight;
class VipPanelTip;
class XCustomButton;

class VipPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kVipInfoType = 13052;
    static constexpr float kAskTimeout = 30; // the request helper's time-out (BaseView::requestTimeout)
    static constexpr int kFigureTag = 99;

    static VipPanel* create();
    ~VipPanel() override;
    bool init() override;
    // Asks the game server for the VIP information. Also the tab panel's callback.
    void sendVipInfo(engine::Object* sender = nullptr);
    void getVipInfo(engine::Object* reply);
    void initViewCell();
    void callVipGift(engine::Object* sender = nullptr);
    void setBoxVipLv(int row);
    // Dismisses the gift tip (nothing when none is shown).
    void closeView(engine::Object* sender = nullptr);
    // The frame's close: the tip goes, then the base's close.
    void close() override;
    void tableListCellWithShowed(engine::TableViewCell*, int, bool) override {}

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Replies with flag 1 taken so far.
    int getInfoReplies() const { return m_infoReplies; }
    bool isAsking() const { return isRequestPending(); }
    int getVipLevel() const { return m_vipLevel; }
    int getTotalPay() const { return m_totalPay; }
    int getTopLevel() const;
    // "TotalPay" of the level's row, truncated; -1 without the row.
    int thresholdOf(int level) const;
    const std::vector<int>& getGiftLevels() const { return m_giftLevels; }
    engine::Dictionary* getGifts() const { return m_pGifts.get(); }
    int getBoxLevel() const { return m_boxLevel; }
    XCustomButton* getGiftBox() const { return m_pGiftBox; }
    VipPanelTip* getTip() const { return m_pTip.get(); }
    VipPanelLeft* getLevelList() const { return m_pLeft.get(); }
    VipPanelRight* getPrivilegeList() const { return m_pRight.get(); }
    // The panel's held nodes: the content node (tag 2), the current level (2/6), the progress background
    // (2/7), the note (2/8) and the progress bar; the recharge button and its text hold nothing here.
    VELMO_NODE_PROPERTY(engine::Node, ContentLayer, m_pContent)
    VELMO_NODE_PROPERTY(engine::MenuItemImage, RechargeBtn, m_pRechargeBtn)
    VELMO_NODE_PROPERTY(engine::LabelTTF, CurVipLv, m_pCurVipLv)
    VELMO_NODE_PROPERTY(engine::Node, NextVipProgressBG, m_pProgressBg)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Note, m_pNote)
    VELMO_NODE_PROPERTY(engine::LabelTTF, RechargeBtnTxt, m_pRechargeBtnTxt)
    VELMO_NODE_PROPERTY(KWProgressBar, NextPriPB, m_pBar)
    KWProgressBar* getProgressBar() const { return m_pBar.get(); }
    engine::LabelTTF* getProgressText() const { return m_pProgressText; }
    engine::LabelTTF* getGiftTitle() const { return m_pGiftTitle; }
    HTMLLabelTTF* getRichNote() const;
    engine::LabelBMFont* getNextLevelFigure() const { return m_pNextFigure; }
    engine::LabelBMFont* getLevelFigure() const;

private:
    void intiView();
    void setVipGiftDic();
    void updateCell();

    int m_infoReplies = 0;
    int m_vipLevel = 0;
    int m_totalPay = 0;
    engine::RefPtr<engine::Node> m_pContent;
    engine::RefPtr<engine::LabelTTF> m_pCurVipLv;
    engine::RefPtr<engine::Node> m_pProgressBg;
    engine::RefPtr<engine::LabelTTF> m_pNote;
    engine::RefPtr<engine::MenuItemImage> m_pRechargeBtn;
    engine::RefPtr<engine::LabelTTF> m_pRechargeBtnTxt;
    engine::LabelTTF* m_pProgressText = nullptr;
    engine::Node* m_pLeftHolder = nullptr;
    engine::Node* m_pRightHolder = nullptr;
    engine::Node* m_pBoxMarker = nullptr;
    engine::LabelTTF* m_pGiftTitle = nullptr;
    engine::Node* m_pHidden = nullptr;
    engine::RefPtr<KWProgressBar> m_pBar;         // a child of the panel
    engine::LabelBMFont* m_pNextFigure = nullptr; // a child of the rich note
    engine::RefPtr<VipPanelRight> m_pRight;
    engine::RefPtr<VipPanelLeft> m_pLeft;
    engine::RefPtr<engine::Dictionary> m_pPrivileges;
    engine::RefPtr<engine::Dictionary> m_pVipTable;
    XCustomButton* m_pGiftBox = nullptr;
    std::vector<int> m_giftLevels;
    engine::RefPtr<engine::Dictionary> m_pGifts;
    int m_boxLevel = 1;
    engine::RefPtr<VipPanelTip> m_pTip;
};
