// MessagePrompt: the one dialog through which the game asks the player to confirm a cost, says that gold,
// JCoin, copper or a free worker is missing, offers to buy the missing amount with gold, or shows a plain
// message with OK and cancel. Built from "MessageBox.ccbi"; the panel manager shows it framed under a
// title (PopUpViewManager::show*), feature panels never build it themselves.
//
// Types (message): 1 gold shortage (OK opens the shop), 2 / 3 JCoin / copper shortage (buy the
// shortfall, rounded up to a hundred, with gold: request 20001), 100 no free worker (pay gold to finish
// the building that ends first: 15004), 101 hire a worker (13001), 102 / 103 confirm paying gold /
// copper for the caller's action, 9999 a plain message. Any other value composes "useLabel", a price of
// 0 and "coin1".
//
// Rules:
// - Everything the player sees, the gold price (m_nGoldCost) and whether OK may go ahead (m_bGoldEnough)
//   is fixed while the prompt is built; a type without a price of its own costs 0, and a type 100 with
//   nothing being built costs 0 and may go ahead (OK then runs the OK selector and closes).
// - OK without enough gold runs the shortage selector, closes every panel and opens the shop. A request
//   goes through the request helper and disables OK until its reply or the time-out, the screen taking
//   no touch meanwhile (cancel included: the reply writes what the server charged): a refusal shows
//   the server's message and enables OK again; a success updates the player's state, runs the OK
//   selector and closes. The cancel selector runs on cancel
//   whenever the caller gave one.
// - The prompt closes under the view id it was shown with, so every wrapper's id closes its own prompt.
// - Shortfalls are worked out in 64 bits: one above 2147483647 shows "buyGoodsError" and sends nothing;
//   one of 0 or less sends nothing, runs the OK selector and closes.
// - A missing layout, tagged node or button is logged and left out; the prompt is still built.
// - The target and the titled buttons' target are held weakly: a selector on a gone target is not run.
// Every button and the prompt's own touch handling sit at P - 65535 (P the menu priority of grade 1),
// below every menu, so the prompt gets touches first. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/BaseView.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <cstdint>
#include <string>

class MessagePrompt : public BaseView {
public:
    // The prompt types; any other value is allowed and behaves as "other".
    enum message : int32_t {
        kGoldShortage = 1,
        kJCoinShortage = 2,
        kCopperShortage = 3,
        kNoFreeWorker = 100,
        kBuyWorker = 101,
        kPayGold = 102,
        kPayCopper = 103,
        kPlainMessage = 9999,
    };
    static constexpr int kPriorityOffset = -65535;
    static constexpr const char* kLayoutFile = "MessageBox.ccbi";
    static constexpr const char* kFace = SystemStyle::kDefFontName;

    static MessagePrompt* create(message type, int value, engine::Object* target,
                                 engine::SEL_CallFunc okSelector, engine::SEL_CallFunc cancelSelector,
                                 const std::string& text, engine::SEL_CallFunc shortageSelector);

    // Builds nothing.
    MessagePrompt();
    // Builds the view at once, without target, selectors or text; the caller holds the one reference.
    MessagePrompt(int type, int value, int buildingId);
    ~MessagePrompt() override;

    bool init(message type, int value, engine::Object* target, engine::SEL_CallFunc okSelector,
              engine::SEL_CallFunc cancelSelector, const std::string& text,
              engine::SEL_CallFunc shortageSelector);
    using BaseView::init;

    // The two-titled-button variant: OK and cancel hidden, a button per given title (either may be null).
    void showTipBtnMessage(const char* title1, const char* title2, const char* text, engine::Object* target,
                           engine::SEL_CallFunc selector1, engine::SEL_CallFunc selector2);
    // The resource-shortage variant (2 JCoin, 3 copper): a use-prop button instead of OK and cancel, and a
    // touch outside the dialog's frame closes it.
    void notResourcesShowInfo(int coinType);

    // --- buttons, requests and closing (MessagePrompt_actions.cpp) ------------------------------------
    void toClickOk();
    void toClickCancel();
    void closePanel() override;
    void tipBtn1Callback();
    void tipBtn2Callback();
    // The accepted reply of 20001, 15004 or 13001 (a refusal shows the server's message, OK comes back).
    void onRequest(engine::Object* reply);
    // Closes every panel and asks the inventory to open the backpack on the coin type's goods.
    void useProp();
    // Opens the resource purchase tabs (view 161, their catalog row closes every panel first): the props
    // of the super shop and the resource purchase page, the second shown first.
    void purchaseRes();
    // The gold price of hiring the next worker when the player has total workers ("HireWorkerPrice" of
    // the common configuration); 0 without a price.
    int getBuyWorkerCost(int total) const;

    // --- the layout's nodes ---------------------------------------------------------------------------
    virtual engine::Node* getcontainer() const { return container.get(); }
    virtual void setcontainer(engine::Node* node) { container = node; }
    virtual engine::Node* getokNode() const { return okNode.get(); }
    virtual void setokNode(engine::Node* node) { okNode = node; }
    virtual engine::Node* getcancelNode() const { return cancelNode.get(); }
    virtual void setcancelNode(engine::Node* node) { cancelNode = node; }
    virtual engine::LabelTTF* getuseText() const { return useText.get(); }
    virtual void setuseText(engine::LabelTTF* label) { useText = label; }
    virtual engine::LabelTTF* getgoldText() const { return goldText.get(); }
    virtual void setgoldText(engine::LabelTTF* label) { goldText = label; }
    virtual engine::LabelTTF* getbuyText() const { return buyText.get(); }
    virtual void setbuyText(engine::LabelTTF* label) { buyText = label; }
    virtual engine::LabelTTF* getcopperText() const { return copperText.get(); }
    virtual void setcopperText(engine::LabelTTF* label) { copperText = label; }
    virtual engine::Sprite* getGoldSprite() const { return GoldSprite.get(); }
    virtual void setGoldSprite(engine::Sprite* sprite) { GoldSprite = sprite; }
    virtual engine::Sprite* getcopperSprite() const { return copperSprite.get(); }
    virtual void setcopperSprite(engine::Sprite* sprite) { copperSprite = sprite; }
    virtual engine::Sprite* getJconSprite() const { return JconSprite.get(); }
    virtual void setJconSprite(engine::Sprite* sprite) { JconSprite = sprite; }
    virtual engine::Node* getOkUseProp() const { return OkUseProp.get(); }
    virtual void setOkUseProp(engine::Node* node) { OkUseProp = node; }
    virtual engine::Node* getOkPurchase() const { return OkPurchase.get(); }
    virtual void setOkPurchase(engine::Node* node) { OkPurchase = node; }
    virtual engine::Node* getNodeGiveOk() const { return NodeGiveOk.get(); }
    virtual void setNodeGiveOk(engine::Node* node) { NodeGiveOk = node; }
    virtual engine::Node* getNodeGiveCancel() const { return NodeGiveCancel.get(); }
    virtual void setNodeGiveCancel(engine::Node* node) { NodeGiveCancel = node; }

    // --- read-outs ------------------------------------------------------------------------------------
    int getPromptType() const { return m_nType; }
    int getValue() const { return m_nValue; }
    int getBuildingId() const { return m_nBuildingId; }
    int getGoldCost() const { return m_nGoldCost; }
    bool isGoldEnough() const { return m_bGoldEnough; }
    int getLineWidth() const { return m_nLineWidth; }
    int getCoinType() const { return m_nCoinType; }
    const std::string& getText() const { return m_strText; }
    engine::Node* getRootNode() const { return m_pRootNode.get(); }
    // Root child tag 6, looked up each time.
    engine::LabelTTF* getMessageLabel() const;
    XCustomButton* getOkButton() const { return m_pOkButton.get(); }
    XCustomButton* getCancelButton() const { return m_pCancelButton.get(); }
    XButton* getTipButton1() const { return m_pTipButton1.get(); }
    XButton* getTipButton2() const { return m_pTipButton2.get(); }
    // Rounded up to a whole hundred (towards plus infinity).
    static int64_t roundUpToHundred(int64_t amount);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void initView();
    void bindNodes();
    void addButtons();
    void initLogo();
    void initPromptText();
    void composeShortage(int64_t held, int coinType, std::string& part1, std::string& part2,
                         std::string& part3);
    // The id this prompt was shown under, else the given one.
    long shownViewId(long fallback) const;
    // Runs sel on the target (when both are there).
    void run(engine::SEL_CallFunc sel) const;
    void restoreRoleMenu() const;
    // 20001 for the shortfall of types 2 and 3 (see the rules above).
    void buyShortfall(int64_t held);
    // Sends the OK button's request (type, params and the data it rides with).
    void sendOk(int type, engine::Dictionary* params, engine::Object* data);
    void applyCoinPurchase(engine::Dictionary* body);
    void applyWorkerHire(engine::Dictionary* body);

    engine::RefPtr<XButton> m_pTipButton1;
    engine::RefPtr<XButton> m_pTipButton2;
    int m_nCoinType = 0;
    engine::RefPtr<engine::Node> m_pRootNode;
    // The layout tree owns these too; the prompt's references keep each setter's road one and the same.
    engine::RefPtr<engine::Node> container;
    engine::RefPtr<engine::Node> okNode;
    engine::RefPtr<engine::Node> cancelNode;
    engine::RefPtr<engine::LabelTTF> useText;
    engine::RefPtr<engine::LabelTTF> goldText;
    engine::RefPtr<engine::LabelTTF> buyText;
    engine::RefPtr<engine::LabelTTF> copperText;
    engine::RefPtr<engine::Sprite> GoldSprite;
    engine::RefPtr<engine::Sprite> copperSprite;
    engine::RefPtr<engine::Sprite> JconSprite;
    engine::RefPtr<engine::Node> OkUseProp;
    engine::RefPtr<engine::Node> OkPurchase;
    engine::RefPtr<engine::Node> NodeGiveOk;
    engine::RefPtr<engine::Node> NodeGiveCancel;
    engine::RefPtr<XCustomButton> m_pOkButton;
    engine::RefPtr<XCustomButton> m_pCancelButton;
    engine::WeakPtr<engine::Object> m_pTarget;
    int m_nType = 0;
    int m_nValue = 0;
    int m_nBuildingId = 0;
    bool m_bGoldEnough = false;
    int m_nGoldCost = 0;
    std::string m_strText;
    int m_nLineWidth = 0;
    engine::SEL_CallFunc m_cancelSelector = nullptr;
    engine::SEL_CallFunc m_okSelector = nullptr;
    engine::SEL_CallFunc m_shortageSelector = nullptr;
    engine::RefPtr<engine::Node> m_pFrameNode;
    engine::WeakPtr<engine::Object> m_pTipTarget;
    engine::SEL_CallFunc m_tipSelector1 = nullptr;
    engine::SEL_CallFunc m_tipSelector2 = nullptr;
};
