// AssistChange: the assist general choice (view 111): the generals outside the formation in a strip, the
// chosen candidate's picture, stars, name, level, advancement, position icon, four attribute bars and
// the two bonuses the column would give with him; one button: choose (15144) or, for an assisting
// general, cancel (15145). After a choice, and on the frame's return button, the roster is fetched
// (15100) and the formation window rebuilt on its assist tab, from the roster held when that read is
// refused or unanswered.
//
// Rules:
// - Candidates: every general not in the formation, quality 2 and above first, each group in roster
//   order. The panel opens on the column's general, else on the first candidate; with no candidate
//   nothing is read and no button shows.
// - A bonus is ceil(attribute x AddPercent) in single precision; its percentage "%0.01f％".
// - The wit bar is drawn against the force limit (the limit table has no wit), clamped at 100 %.
// - States change only on an accepted reply, on the general the request was for (he travels with it,
//   whoever is picked meanwhile); a refused one says nothing and changes nothing.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <array>

class AssistInfo;
class GeneralModel;
class TrGeneral;
class XButton;
class ZZ_TableView;

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine

class AssistChange : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kChooseType = 15144;
    static constexpr int kCancelType = 15145;
    static constexpr int kRosterType = 15100;
    static constexpr int kButtonTag = 201;
    static constexpr int kVisibleCells = 4;

    // The caller holds the one reference.
    AssistChange(int openingValue, AssistInfo* column);
    ~AssistChange() override;
    // Closes the formation window and shows the choice for the column.
    static void showPanel(int openingValue, AssistInfo* column);

    // The strip width for n candidates in an area of width: (4 - n) cell widths (truncated) less.
    static float stripWidthFor(float width, int candidates);

    engine::Array* candidates() const;
    int getCurGeneralId() const;
    // The stars of the general type's configured quality and his position icon.
    void setStar(int generalType);
    void updateNameAndLevel(int row);
    void updatePorpValue(int terseId, engine::LabelTTF* label);
    void assistFight();
    void CanceassistFight();
    void onChangeGeneralAssistCallBack(engine::Object* reply);
    void onCanceGeneralCallBack(engine::Object* reply);
    void onChangeRefused(engine::Object* reply);
    void onCancelRefused(engine::Object* reply);
    void callBackFun();
    void GetOwnUserGeneralMessByEmbattle(engine::Object* reply);

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void setIsunselect(int row);

    int getCurrentIndex() const { return m_current; }
    XButton* getChooseButton() const { return m_pChoose; }
    XButton* getCancelButton() const { return m_pCancel; }
    ZZ_TableView* getTable() const { return m_pTable; }
    // The layout's nodes, plain: each getter returns its member, each setter replaces it.
    VELMO_NODE_PROPERTY(engine::Sprite, MingSprite, m_pMing)
    VELMO_NODE_PROPERTY(engine::LabelTTF, NameLevel, m_pName)
    VELMO_NODE_PROPERTY(engine::Sprite, GeneralSprite, m_pWhole)
    VELMO_NODE_PROPERTY(engine::Node, dismissNode, m_pChoosePlace)
    VELMO_NODE_PROPERTY(engine::LabelTTF, GeneralProp, m_pProp)
    VELMO_NODE_PROPERTY(engine::Node, propLayer, m_pPropLayer)
    VELMO_NODE_PROPERTY(engine::Node, generalLayer, m_pStripArea)
    VELMO_NODE_PROPERTY(engine::LabelTTF, ForceLabel, m_pBarLabels[0])
    VELMO_NODE_PROPERTY(engine::LabelTTF, WitLabel, m_pBarLabels[1])
    VELMO_NODE_PROPERTY(engine::LabelTTF, LeaderLabel, m_pBarLabels[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, SpeedLabel, m_pBarLabels[3])
    VELMO_NODE_PROPERTY(engine::Node, progressNode1, m_pBarPlaces[0])
    VELMO_NODE_PROPERTY(engine::Node, progressNode2, m_pBarPlaces[1])
    VELMO_NODE_PROPERTY(engine::Node, progressNode3, m_pBarPlaces[2])
    VELMO_NODE_PROPERTY(engine::Node, progressNode4, m_pBarPlaces[3])
    VELMO_NODE_PROPERTY(engine::LabelTTF, skillLabel, m_pSkillLabel)
    VELMO_NODE_PROPERTY(engine::Node, Skillcoutainer, m_pSkillContainer)
    VELMO_NODE_PROPERTY(engine::Node, skillNormalLayer, m_pSkillNormalLayer) // never bound
    VELMO_NODE_PROPERTY(engine::Sprite, star, m_pStar)
    VELMO_NODE_PROPERTY(engine::LabelBMFont, _leverFont, m_pLevel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, addforce, m_pAddForce)
    VELMO_NODE_PROPERTY(engine::LabelTTF, addwit, m_pAddWit)
    VELMO_NODE_PROPERTY(engine::Node, CanceNode, m_pCancelPlace)

private:
    bool initView();
    void initTableView();
    void updateGeneralBase(float value, float maximum, engine::Node* place, engine::LabelTTF* label,
                           const char* key, int n);
    void updateButton(int kind, engine::Node* place, const char* key, engine::SEL_CallFunc selector);
    GeneralModel* candidate(int row) const;
    // The general's row among the candidates; -1 when he is not one.
    int rowOf(const GeneralModel* general) const;

    int m_openingValue;
    int m_terse1 = 0;
    int m_terse2 = 0;
    int m_columnGeneral = 0;
    int m_columnId = 0;
    int m_current = 0;
    int m_force = 0, m_leader = 0, m_wit = 0, m_speed = 0;
    engine::RefPtr<engine::Dictionary> m_pCells;
    ZZ_TableView* m_pTable = nullptr;
    XButton* m_pChoose = nullptr;
    XButton* m_pCancel = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pMing = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pWhole = nullptr;
    engine::Node* m_pChoosePlace = nullptr;
    engine::LabelTTF* m_pProp = nullptr;
    engine::Node* m_pPropLayer = nullptr;
    engine::Node* m_pStripArea = nullptr;
    engine::LabelTTF* m_pSkillLabel = nullptr;
    engine::Node* m_pSkillContainer = nullptr;
    std::array<engine::LabelTTF*, 4> m_pBarLabels{};
    std::array<engine::Node*, 4> m_pBarPlaces{};
    engine::Sprite* m_pStar = nullptr;
    engine::LabelBMFont* m_pLevel = nullptr;
    engine::LabelTTF* m_pAddForce = nullptr;
    engine::LabelTTF* m_pAddWit = nullptr;
    engine::Node* m_pCancelPlace = nullptr;
    engine::Sprite* m_pAdvance = nullptr;
    engine::Node* m_pSpare = nullptr;
    engine::Node* m_pSkillNormalLayer = nullptr;
    engine::Sprite* m_pPosition = nullptr;
    engine::Point m_namePosition;
    engine::Point m_advancePosition;
};
