// GeneralTrain: training a general's four stats ("generaltrain.ccbi"), in one of three modes fixed at
// construction: 1 paid in military resource (train, keep, options), 2 in gold (once, ten times),
// 3 with the general's card. The window (view 153) shows a mode-1 and a mode-3 panel as two tabs.
//
// Rules:
// - The current general is shared by every training panel (a choice on one tab is the other's next
//   time); it is clamped to the roster, and an empty roster shows an empty panel.
// - Mode-1 cost: the training cost row of the general's trained sum (30000 without a row) times the
//   stored training count (0 counts as 1, and 1 is stored). Too little military resource opens the
//   shortage prompt and sends nothing.
// - Only a reply with "flag" 1 changes anything. A result is the trained general's (the general
//   travels with 15010, the result with 15011), whoever is chosen when a reply comes, a late one too.
// - A mode-1 result is shown and applied only when a keep (15011) is accepted; a mode-1 reply whose cost
//   exceeds the military resource changes nothing, leaves keep disabled and train enabled again.
//   Choosing another general drops an unkept mode-1 result, and a result for a general no longer shown
//   is not offered.
// - Modes 2 and 3 apply their result half a second after the reply (or at once, to the general it
//   belongs to, when another one is chosen first or was by the reply, or while the page is not shown),
//   never twice. A result still waiting when the page leaves the stage (a close, a tab switch, a scene
//   change) is applied then.
// - The page keeps its replies when the window shows its other tab: a late training still charges and
//   applies its result, a late keep still applies what it kept; a hidden page offers no result to keep
//   and points the guide at nothing.
// - Applying a change: the trained value moves by the change within 0 and the stat's training limit;
//   the stat itself moves by the whole change.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"

#include <array>
#include <string>

namespace engine {
class TableViewCell;
class LabelBMFont;
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class GeneralModel;
class GeneralStrip;
class TrainSelect;
class XButton;

class GeneralTrain : public BaseView {
public:
    static constexpr int kTrainType = 15010;
    static constexpr int kKeepType = 15011;
    static constexpr float kApplyDelay = 0.5f;

    // The caller holds the one reference.
    GeneralTrain(long buildingId, int mode);
    ~GeneralTrain() override;

    void refresh(engine::Object* = nullptr);
    // The tab window's leave: the page keeps its replies.
    void close() override {}
    // A result still waiting for its delay is applied now.
    void onExit() override;
    // The trainings left are the player's counters (shown by the panel), so there is nothing to count.
    void countCanTrainSum() {}
    void updateGeneralProp(int index);
    void onChosen(engine::Object* general);
    // The general strip over its layer.
    void initTableView();
    // The strip's cells, shown and chosen by the shared strip.
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew);
    void TableListCellWithSelected(engine::TableViewCell* cell, int index);
    // Only the cell of index highlighted.
    void setIsunselect(int index);
    // The level of the current general (0 without one).
    int fromcurIndexGetGeneralLevel() const;
    void toTrainClick();
    void toTrainTenClick();
    void toSaveClick();
    void TrainSet();
    void resetTrainNum();
    void clickJunziOK() { toTrainClick(); }
    void clickJunziCance() {}
    void autoreSave(float dt);
    void showGeneralTip(int stat);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void onConsumejunziCallBack(engine::Object* reply);
    void onConsumeGoldCallBack(engine::Object* reply);
    void onConsumeGeneralCarCallBack(engine::Object* reply);
    void onSaveCallBack(engine::Object* reply);
    // A training or keep that ended without a success (refused, unanswered or not sent): its buttons back.
    void onRefused(engine::Object* reply);

    // The stored per-account setting; 0 when missing.
    static int getTrainSetbyStr(const std::string& name);
    static void setTrainSet(const std::string& name, int value);
    // The stored count, 1 for 0 (and 1 is stored then).
    static int trainCount();
    // "TrainOpt1" to "TrainOpt5" one after another ("10100").
    static std::string trainOptions();
    int getCommonConsume(int index) const;
    // A change applied to a trained value within [0, limit]: (new trained value, new stat value).
    static std::pair<int, int> applyChange(int trained, int value, int change, int limit);
    // Builds and sends a request for the general at index: kinds 22 and 23 the keep form (of the result
    // shown, which must be that general's), 24 (mode 1) and 25 (modes 2 and 3) the training form with
    // coinType; any other kind sends nothing. False when nothing went.
    bool setPythtion(int kind, int type, int index, engine::SEL_CallFuncO selector, int coinType);
    // One stat's change applied to a general: the trained value held in 0..limit, the stat moved by the
    // whole change, stored, and the bar redrawn when the general is the one shown.
    void changeGeneralProgress(GeneralModel* general, int limit, int trained, int change, int stat);
    // The training limit of a stat (1 force, 2 wit, 3 leader, 4 speed) for a general.
    static int limitOf(const GeneralModel* general, int stat);

    static int getCurrentIndex() { return s_currentIndex; }
    static bool isResultPending() { return s_pendingResult; }
    int getMode() const { return m_mode; }
    long getBuildingId() const { return m_buildingId; }
    GeneralModel* currentGeneral() const;
    GeneralStrip* getStrip() const { return m_pStrip; }
    // Guide: the training step's hand on the train button ("tabtag" 1) or the options button (20), on
    // the keep button after a training, and the step cleared after a keep.
    void PointToTrainBtnOrSetBtn();
    void PointToSaveBtn();
    void removeHandAndUpdate();

    static constexpr int kOnceButtonTag = 99;
    static constexpr int kTenButtonTag = 100;
    static constexpr int kTrainButtonTag = 101;
    static constexpr int kKeepButtonTag = 102;
    XButton* getTrainButton() const { return m_pTrainBtn; }
    XButton* getKeepButton() const { return m_pKeepBtn; }
    XButton* getCardButton() const { return m_pCardBtn; }
    XButton* getSetButton() const { return m_pSetBtn; }
    engine::Sprite* getArrow(int stat) const { return m_arrows[static_cast<std::size_t>(stat - 1)]; }
    engine::LabelTTF* getArrowLabel(int stat) const {
        return m_arrowLabels[static_cast<std::size_t>(stat - 1)];
    }
    bool arrowsShown() const;
    // The last result: force, wit, leader, speed.
    const std::array<int, 4>& getResult() const { return m_result; }
    int getCardsHeld() const { return m_cardsHeld; }
    engine::Sprite* getAdvanceIcon() const { return m_pAdvanceIcon; }
    engine::Sprite* getWorkIcon() const { return m_pWorkIcon; }
    // The layout's nodes and the objects the panel holds.
    VELMO_NODE_PROPERTY(engine::LabelTTF, ForceLabel, m_statLabels[0])
    VELMO_NODE_PROPERTY(engine::LabelTTF, nameAndLevel, m_pNameAndLevel)
    VELMO_NODE_PROPERTY(engine::Sprite, GeneralSprite, m_pGeneralSprite)
    VELMO_NODE_PROPERTY(engine::Node, generalLayer, m_pGeneralLayer)
    VELMO_NODE_PROPERTY(engine::Node, propLayer, m_pPropLayer)
    VELMO_NODE_PROPERTY(engine::LabelTTF, WitLabel, m_statLabels[1])
    VELMO_NODE_PROPERTY(engine::LabelTTF, LeaderLabel, m_statLabels[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, SpeedLabel, m_statLabels[3])
    VELMO_NODE_PROPERTY(engine::Node, ForceNode, m_statNodes[0])
    VELMO_NODE_PROPERTY(engine::Node, WitNode, m_statNodes[1])
    VELMO_NODE_PROPERTY(engine::Node, LeaderNode, m_statNodes[2])
    VELMO_NODE_PROPERTY(engine::Node, SpeedNode, m_statNodes[3])
    VELMO_NODE_PROPERTY(engine::Sprite, Forcearrows, m_arrows[0])
    VELMO_NODE_PROPERTY(engine::Sprite, Witarrows, m_arrows[1])
    VELMO_NODE_PROPERTY(engine::Sprite, Leaderarrows, m_arrows[2])
    VELMO_NODE_PROPERTY(engine::Sprite, Speedarrows, m_arrows[3])
    VELMO_NODE_PROPERTY(engine::LabelTTF, ForcearrowsLabel, m_arrowLabels[0])
    VELMO_NODE_PROPERTY(engine::LabelTTF, WitarrowsLabel, m_arrowLabels[1])
    VELMO_NODE_PROPERTY(engine::LabelTTF, LeaderarrowsLabel, m_arrowLabels[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, SpeedarrowsLabel, m_arrowLabels[3])
    VELMO_NODE_PROPERTY(engine::Node, SaveNode, m_pSaveNode)
    VELMO_NODE_PROPERTY(engine::Node, _comsumeLayer, m_pConsumeLayer)
    VELMO_NODE_PROPERTY(engine::LabelTTF, ConsumeLabel, m_pConsumeLabel)
    VELMO_NODE_PROPERTY(engine::Sprite, ConsumeSprite, m_pConsumeSprite)
    VELMO_NODE_PROPERTY(engine::LabelTTF, ConsumeCount, m_pConsumeCount)
    VELMO_NODE_PROPERTY(engine::Node, Trainbutton, m_pTrainPlace)
    VELMO_NODE_PROPERTY(engine::Node, goldTrainNode, m_pGoldTrainNode)
    VELMO_NODE_PROPERTY(engine::Sprite, _starSprite, m_pStar)
    VELMO_NODE_PROPERTY(engine::Array, GeneralArr, m_pGeneralArr)
    VELMO_NODE_PROPERTY(engine::Node, _CarLayer, m_pCarLayer)
    VELMO_NODE_PROPERTY(engine::Scale9Sprite, carSpritebg, m_pCarFrame)
    VELMO_NODE_PROPERTY(engine::Sprite, _carSprite, m_pCarSprite)
    VELMO_NODE_PROPERTY(engine::Node, _carNode, m_pCarNode)
    VELMO_NODE_PROPERTY(engine::LabelTTF, _carCount, m_pCarCount)
    VELMO_NODE_PROPERTY(engine::LabelTTF, _carName, m_pCarName)
    VELMO_NODE_PROPERTY(engine::Node, carTrainNode, m_pCarTrainNode)
    VELMO_NODE_PROPERTY(engine::LabelTTF, nostarLabel, m_pNoStar)
    VELMO_NODE_PROPERTY(engine::LabelBMFont, level, m_pLevel)
    VELMO_NODE_PROPERTY(engine::Node, TrainTenNode, m_pTrainTenNode)

    // Where the name label stood in the layout: every name line is laid out from there.
    const engine::Point& getNamePosition() const { return m_namePosition; }

private:
    void buildView();
    void setvisArrows(bool visible);
    // The general's name (the level label takes its level).
    // The name of the general at index; the level label takes its level.
    std::string updateNameAndLevel(int index);
    // The quality star, the name's colour and the work-position icon.
    void setStar(int generalType);
    void updateNamelv(int level, int advanceCount);
    void setJcopperAndColor();
    // The value's decimal text; the cost caption then names the stored training count ("trainNum").
    std::string intFormateString(int value);
    void updatesword(engine::Dictionary* body);
    // Applies a result to the general it is for, once: false when it has none or was applied before.
    bool updateCurNature(engine::Dictionary* result);
    // A gold or card result of the trained general: pending on him while he is shown, else applied.
    void takeResult(GeneralModel* trained, engine::Dictionary* body);
    // setPythtion's sending for a general, data travelling with the request.
    bool ask(int kind, int type, GeneralModel* general, engine::SEL_CallFuncO selector, int coinType,
             engine::Object* data);
    XButton* buttonOf(int kind, int coinType) const;
    void getGeneralCarId(int index);
    void ChangeProgress(int trained, int value, int limit, int stat);
    engine::Array* roster() const;

    static inline int s_currentIndex = 0;
    static inline bool s_pendingResult = false;

    long m_buildingId = 0;
    int m_mode = 1;
    int m_previousIndex = 0;
    // The result shown (mode 1) or waiting to be applied (modes 2 and 3), with the general it is for.
    engine::RefPtr<engine::Dictionary> m_pResult;
    std::array<int, 4> m_result{};
    int m_cardsHeld = 0;
    int m_goldCost = 0;
    engine::Point m_touchPoint;
    GeneralStrip* m_pStrip = nullptr;
    engine::Node* m_pGeneralLayer = nullptr;
    engine::Node* m_pPropLayer = nullptr;
    engine::LabelTTF* m_pNameAndLevel = nullptr;
    engine::LabelBMFont* m_pLevel = nullptr;
    engine::Sprite* m_pAdvanceIcon = nullptr;
    engine::Sprite* m_pOtherSprite = nullptr;
    engine::Sprite* m_pWorkIcon = nullptr;
    engine::Point m_namePosition;
    engine::Sprite* m_pGeneralSprite = nullptr;
    engine::Sprite* m_pStar = nullptr;
    std::array<engine::LabelTTF*, 4> m_statLabels{};
    std::array<engine::Node*, 4> m_statNodes{};
    std::array<engine::Sprite*, 4> m_arrows{};
    std::array<engine::LabelTTF*, 4> m_arrowLabels{};
    engine::Node* m_pConsumeLayer = nullptr;
    engine::LabelTTF* m_pConsumeLabel = nullptr;
    engine::Sprite* m_pConsumeSprite = nullptr;
    engine::LabelTTF* m_pConsumeCount = nullptr;
    engine::Node* m_pSaveNode = nullptr;
    engine::Node* m_pTrainPlace = nullptr;
    engine::Node* m_pGoldTrainNode = nullptr;
    engine::Node* m_pTrainTenNode = nullptr;
    engine::RefPtr<engine::Array> m_pGeneralArr;
    engine::Node* m_pCarLayer = nullptr;
    engine::Scale9Sprite* m_pCarFrame = nullptr;
    engine::Sprite* m_pCarSprite = nullptr;
    engine::Node* m_pCarNode = nullptr;
    engine::Node* m_pCarTrainNode = nullptr;
    engine::Size m_carFrameSize;
    engine::LabelTTF* m_pCarCount = nullptr;
    engine::LabelTTF* m_pCarName = nullptr;
    engine::LabelTTF* m_pNoStar = nullptr;
    XButton* m_pTrainBtn = nullptr;
    XButton* m_pKeepBtn = nullptr;
    XButton* m_pSetBtn = nullptr;
    XButton* m_pOnceBtn = nullptr;
    XButton* m_pTenBtn = nullptr;
    XButton* m_pCardBtn = nullptr;
    engine::WeakPtr<TrainSelect> m_pSelect;
};
