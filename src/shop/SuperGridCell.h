// SuperGridCell: one goods card of the shop grid ("marketcell.ccbi", "mysteryCell.ccbi" for mystery
// slots), made for one sale kind and filled again for a goods index each time its column is shown.
//
// Sale kinds: 1 a recharge product (ProductManager, index + 1), 3 goods (shopSale "Goods" row index + 1),
// 4 a lottery draw ("Lottery" row index + 1), 5 a mystery slot (the server's stock at position index + 1).
//
// Rules:
// - A fill rewrites what its kind shows (price after the VIP discount, name, picture in its quality
//   frame; for mystery slots the full price struck through, the amount and the stock left; for recharge
//   products the money price, the gold with its bonus and the double-first-recharge mark). A missing row
//   leaves the texts and pictures as they were. The click tag becomes the index filled.
// - The look button turns the card (0 to 90 degrees in 0.2 s, the sides swap, 270 to 360 in 0.2 s) to
//   its description side; the back button turns it back, only while the description side shows.
// - Touches: claimed only when they begin on the background (tag 2), the card shrinks to 0.9 while
//   pressed. A touch that ends on the card within 30 points sideways (200 on recharge cards) of where it
//   began and inside the host layer's rectangle reports the click tag (an engine::Integer) to the
//   target, unless the card is set not to take clicks; "BUTTON_TOUCH_EXIT" goes out first.
// - Recharge cards follow "IS_RECHARGE_DOUBLE" for their mark while they live.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "ui/NodeProperty.h"
#include "widgets/BaseButton.h"

#include <string>

namespace engine {
class LabelTTF;
class Node;
class Scale9Sprite;
class Sprite;
class Touch;
class Event;
} // namespace engine
class SellPropEquipcfg;
class XCustomButton;

class SuperGridCell : public BaseButton {
public:
    static constexpr int kRechargeKind = 1;
    static constexpr int kGoodsKind = 3;
    static constexpr int kLotteryKind = 4;
    static constexpr int kMysteryKind = 5;
    static constexpr int kRootTag = 100;
    static constexpr int kPressAction = 1000;
    static constexpr float kTurnHalf = 0.2f;
    static constexpr float kPressed = 0.9f;
    static constexpr int kTapSlack = 30;
    static constexpr int kRechargeTapSlack = 200;
    static constexpr const char* kSheet = "market.plist";
    static constexpr const char* kRechargeDoubleEvent = "IS_RECHARGE_DOUBLE";

    // Null when the card cannot be built.
    static SuperGridCell* create(engine::Object* target, engine::SEL_CallFuncO selector, int btntag, int kind,
                                 engine::Node* layer);
    ~SuperGridCell() override;
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector, int btntag, int kind,
                  engine::Node* layer);

    // The card's named nodes (plain pointers into its tree).
    VELMO_NODE_PROPERTY(engine::Sprite, goldicon, m_pgoldicon)
    VELMO_NODE_PROPERTY(engine::Sprite, Normalbg, m_pNormalbg)
    VELMO_NODE_PROPERTY(engine::Sprite, Normalbg1, m_pNormalbg1)
    VELMO_NODE_PROPERTY(engine::LabelTTF, cMoney, m_pcMoney)
    VELMO_NODE_PROPERTY(engine::Sprite, cgoldSprite, m_pcgoldSprite)
    VELMO_NODE_PROPERTY(engine::Sprite, cgoldicon, m_pcgoldicon)
    VELMO_NODE_PROPERTY(engine::LabelTTF, goldCount, m_pgoldCount)
    VELMO_NODE_PROPERTY(engine::Sprite, Rgoldicon, m_pRgoldicon)
    VELMO_NODE_PROPERTY(engine::LabelTTF, RMoney, m_pRMoney)
    VELMO_NODE_PROPERTY(engine::LabelTTF, RgetCorper, m_pRgetCorper)
    VELMO_NODE_PROPERTY(engine::LabelTTF, propName, m_ppropName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, discribe, m_pdiscribe)
    VELMO_NODE_PROPERTY(engine::LabelTTF, propbg, m_ppropbg)
    VELMO_NODE_PROPERTY(engine::Sprite, propicon, m_ppropicon)
    VELMO_NODE_PROPERTY(engine::Sprite, messnode, m_pmessnode)
    VELMO_NODE_PROPERTY(engine::Sprite, revesnode, m_previsnode)
    VELMO_NODE_PROPERTY(engine::Node, propnode, m_ppropnode)

    // Fills the card for list index index; kind must be the card's own, layer is not used.
    void updataCell(int index, int kind, engine::Node* layer);
    void updateRechargeDoubleIcon(engine::Object* unused = nullptr);
    // True: the look button on, the back button off; false the reverse.
    void setButtonIsVisible(bool look);
    // 1: the card never reports a click.
    void setNoTouch(int n) { m_noTouch = n; }
    int getNoTouch() const { return m_noTouch; }

    void gotoLookMess(engine::Object* sender);
    void gobackRight(engine::Object* sender);
    void onCardTurnBack(engine::Node* node);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    int getKind() const { return m_kind; }
    int getBtnTag() const { return m_btntag; }
    bool isShowingBack() const { return m_showingBack; }
    engine::Node* getLayoutRoot() const { return m_pRoot; }
    engine::Scale9Sprite* getQualityFrame() const { return m_pQualityFrame; }
    engine::Node* getMysteryGroup() const { return m_pMysteryGroup; }
    engine::LabelTTF* getDiscountPriceLabel() const { return m_pDiscountPrice; }
    engine::LabelTTF* getAmountLabel() const { return m_pAmount; }
    engine::LabelTTF* getStockLabel() const { return m_pStock; }
    engine::Sprite* getStrikeLine() const { return m_pStrikeLine; }
    engine::Node* getRechargeDoubleMark() const;
    XCustomButton* getLookButton() const { return m_pLookBtn; }
    XCustomButton* getBackButton() const { return m_pBackBtn; }
    // The coin frame a copper pack shows ("" until one is shown).
    const std::string& getCoinFrame() const { return m_coinFrame; }

    // The name of a copper pack of that many coins: the amount in digits below 10000, else in ten
    // thousands ("howwan"), inside "coindes".
    static std::string copperName(int amount);

private:
    SellPropEquipcfg* rowOf(int index) const;
    void fillRecharge(int index);
    void fillGoods(SellPropEquipcfg* row, bool lottery);
    void fillMystery(SellPropEquipcfg* row);
    void showPicture(const std::string& file);
    void setQualityFrame(const std::string& frame);
    void setCoinFrame(const std::string& frame);
    void runTurn();
    void pressTo(float scale);
    bool onBackground(engine::Touch* touch) const;

    int m_kind = 0;
    int m_btntag = 0;
    int m_noTouch = 0;
    bool m_showingBack = false;
    float m_normalScale = 1.0f;
    float m_pressedScale = kPressed;
    engine::Point m_beganPoint;
    engine::Touch* m_pCurrentTouch = nullptr; // compared only, never read
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::WeakPtr<engine::Node> m_pHostLayer;
    std::string m_coinFrame;

    // Children of the card's tree, not owned.
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pgoldicon = nullptr;
    engine::Sprite* m_pNormalbg = nullptr;
    engine::Sprite* m_pNormalbg1 = nullptr;
    engine::LabelTTF* m_pcMoney = nullptr;
    engine::Sprite* m_pcgoldSprite = nullptr;
    engine::Sprite* m_pcgoldicon = nullptr;
    engine::LabelTTF* m_pgoldCount = nullptr;
    engine::Sprite* m_pRgoldicon = nullptr;
    engine::LabelTTF* m_pRMoney = nullptr;
    engine::LabelTTF* m_pRgetCorper = nullptr;
    engine::LabelTTF* m_ppropName = nullptr;
    engine::LabelTTF* m_pdiscribe = nullptr;
    engine::Sprite* m_pmessnode = nullptr;
    engine::Sprite* m_previsnode = nullptr;
    engine::LabelTTF* m_ppropbg = nullptr;
    engine::Scale9Sprite* m_pQualityFrame = nullptr;
    engine::Sprite* m_ppropicon = nullptr;
    engine::Node* m_ppropnode = nullptr;
    engine::Node* m_pMysteryGroup = nullptr;
    engine::LabelTTF* m_pStockCaption = nullptr;
    engine::LabelTTF* m_pDiscountPrice = nullptr;
    engine::LabelTTF* m_pAmount = nullptr;
    engine::LabelTTF* m_pStock = nullptr;
    engine::Sprite* m_pStrikeLine = nullptr;
    XCustomButton* m_pLookBtn = nullptr;
    XCustomButton* m_pBackBtn = nullptr;

    // Layout geometry taken once at creation.
    engine::Size m_qualityFrameSize;
    engine::Point m_coinSpritePos;
    engine::Point m_goldCountPos;
    engine::Point m_goldIconPos;
    engine::Point m_stockCaptionPos;
    engine::Point m_oriPricePos;
};
