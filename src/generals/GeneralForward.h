// GeneralForward: advancing a general (view 179, "advance.ccbi"): the candidates (15097) in a strip and,
// for the chosen one, its advance badges, four stats and level value with the next advance's increases
// and the material it costs; the button sends 15098.
//
// Rules:
// - Candidates are the advancement-form records of quality 3 or more, ready ones first; the 15097 reply
//   also rebuilds the roster. The chosen index is clamped to the list; an empty list shows an empty panel.
// - A fully advanced general (9) or too little material (owned - needed < 0) is stopped on the client.
// - Only a reply with "flag" 1 changes anything, on the candidate the request was sent for (whoever is
//   chosen by then, a late reply too): the stats grow by the advance's increase, the record takes the
//   reply's values, every candidate of the same material owns the remainder, and the roster's record
//   follows.
// - The guide's step ends alike on a refusal and at a time-out: after the candidates' request the hand
//   over the advance button and the step cleared, after an advance the hands removed.
// - Going, it asks the city hub for the player's fighting power again.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <array>

namespace engine {
class TableViewCell;
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class GeneralModel;
class GeneralStrip;
class XButton;

class GeneralForward : public BaseView {
public:
    static constexpr int kDataType = 15097;
    static constexpr int kAdvanceType = 15098;
    static constexpr int kMaxAdvance = 9;

    ~GeneralForward() override;
    static GeneralForward* create();
    bool initView();
    // Asks for the candidates (its catalog row does once it is framed).
    void refresh(engine::Object* = nullptr);
    void getGeneralInfoCallBack(engine::Object* reply);
    void onGeneralInfoRefused(engine::Object* reply);
    void updateprop(int index);
    void onChosen(engine::Object* general);
    // The candidate strip over its area.
    void initGeneralTableView();
    // The strip's cells, shown and chosen by the shared strip.
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew);
    void TableListCellWithSelected(engine::TableViewCell* cell, int index);
    // Only the cell of index highlighted.
    void setIsunselect(int index);
    // The quality star, the three names in the quality colour and the troop-role icon of a type.
    void setStar(int generalType);
    void advancBtn();
    // Guide: with the advancement step under way, the hand over the advance button, then the state
    // cleared.
    void pointAdvanceBtn();
    void GeneralAdvanceCallBack(engine::Object* reply);
    void onAdvanceRefused(engine::Object* reply);
    void refreshAllGoodsNum(int goodsId, int count);

    GeneralModel* selected() const;
    GeneralStrip* getStrip() const { return m_pStrip; }
    engine::Array* getCandidates() const;
    XButton* getButton() const { return m_pButton; }
    engine::LabelTTF* getMaxNote() const { return m_pMaxNote; }
    engine::LabelTTF* getValue(int row) const { return m_values[static_cast<std::size_t>(row - 1)]; }
    engine::LabelTTF* getIncrease(int row) const { return m_increases[static_cast<std::size_t>(row - 1)]; }

private:
    GeneralStrip* m_pStrip = nullptr;
    engine::Node* m_pStripArea = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    engine::Sprite* m_pWhole = nullptr;
    engine::Sprite* m_pStar = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pConnect = nullptr;
    engine::Sprite* m_pNextBadge = nullptr;
    engine::Node* m_pMaterial = nullptr;
    engine::LabelTTF* m_pMaterialName = nullptr;
    engine::LabelTTF* m_pNeeded = nullptr;
    engine::LabelTTF* m_pOwned = nullptr;
    engine::LabelTTF* m_pMaxNote = nullptr;
    engine::Node* m_pLevelBg = nullptr;
    engine::Sprite* m_pRoleIcon = nullptr;
    engine::Sprite* m_pSmallBadge = nullptr;
    engine::LabelTTF* m_pFirstName = nullptr;
    engine::LabelTTF* m_pSecondName = nullptr;
    engine::LabelTTF* m_pCostHeading = nullptr;
    engine::Scale9Sprite* m_pMaterialFrame = nullptr;
    engine::Node* m_pIconPlace = nullptr;
    engine::Sprite* m_pMaterialIcon = nullptr;
    engine::Point m_namePosition;
    engine::Point m_firstNamePosition;
    engine::Point m_materialNamePosition;
    engine::Size m_materialFrameSize;
    std::array<engine::LabelTTF*, 5> m_rowNames{};
    std::array<engine::LabelTTF*, 5> m_values{};
    std::array<engine::LabelTTF*, 5> m_increases{};
    XButton* m_pButton = nullptr;
};
