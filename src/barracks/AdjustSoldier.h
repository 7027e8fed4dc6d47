// AdjustSoldier: the soldier assignment panel (view 110): one formation general's card, as many free
// soldiers as he can lead, the soldier types of his troop part to choose from (15103 tells the server
// his type and number) and the life, attack, defence and attack frequency of the army that results.
//
// Rules:
// - On opening the general takes min(capacity, his soldiers + the free soldiers); the rest stays free
//   and is the type's count. Capacity = "LeaderValue" x the player's general factor.
// - Part 1 (sorts 1, 3) or part 2 (sorts 2, 4) follows his current type's sort; the best sort of the part
//   is the one of higher aptitude (the lower sort on a tie); opening moves him onto the first listed type
//   of that sort.
// - A change of type is applied at once and sent. A 15103 that ends without a success (refused,
//   unanswered or not sent) puts back the general's type and number, the free soldiers and the soldier
//   counts the server last agreed to (before the first agreement: what they were before the panel
//   opened and filled him), and shows zeros. A success that comes after the time-out is applied again
//   (unless another 15103 is out) and becomes what the server agreed to.
// - Going back (the return button) rebuilds the formation window from the loaded roster, asking
//   nothing; closing by id does the same through the city hub's openSelectSoilder; closing every panel
//   at once (removeAllView: a jump that clears the screen, leaving the legion) does not.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <array>

class AdjustSoldierCell;
class SoldierBase;
class GeneralModel;
class SoldierInfoTip;
class ZZ_TableView;

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine

class AdjustSoldier : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kSoldierType = 15103;

    // The caller holds the one reference.
    AdjustSoldier(int generalType, int buildId);
    ~AdjustSoldier() override;
    // Closes the formation window and shows this panel for the general type.
    static void showPanel(int generalType, int buildId);

    // The part (1 or 2) of a soldier sort.
    static int partOfSort(int sort);
    // The best sort of the part from the general's four aptitudes (1-4).
    static int bestSortOf(int part, int sort1, int sort2, int sort3, int sort4);
    // Given the general's soldiers, the free ones and his capacity: what he leads and what stays free.
    static std::pair<int, int> share(int taken, int free, int capacity);

    GeneralModel* general() const;
    SoldierBase* getSoldierInfo(int soldierType) const;
    int getIndexbySoldierType(int soldierType);
    void informServer();
    void onChangeSoldierTypeCallBack(engine::Object* reply);
    // A 15103 that ended without a success (refused, its time-out, or not sent).
    void onTroopFailed(engine::Object* reply);
    void updatesoldierProp(int life, int attack, int defence, float frequency);
    // One army value on its label: number 4 (attack frequency) with two decimals, the others whole.
    void showProgress(float value, engine::LabelTTF* label, int number);
    // What the general leads and his capacity, as the opening worked them out.
    void updateLeaderSoldierNum(int leading, int capacity);
    int getLeading() const { return m_leading; }
    int getCapacity() const { return m_capacity; }
    void checkSoldierInfoBack(engine::Object* info);
    void backtoembattleView();
    void close() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void unselectAllSoldierCell();

    int getSelectedIndex() const { return m_selected; }
    int getPart() const { return m_part; }
    int getBestSort() const { return m_bestSort; }
    engine::Array* getSoldiers() const { return m_pSoldiers.get(); }
    ZZ_TableView* getTable() const { return m_pTable; }
    VELMO_NODE_PROPERTY(engine::Node, listArea, m_pListArea)
    SoldierInfoTip* getInfoTip() const { return m_pTip; }
    const std::array<std::string, 4>& getPropTexts() const { return m_props; }
    AdjustSoldierCell* cellOfRow(int row) const;
    // The card's stars: the configured quality's star frame.
    void setgStar(int generalType);

private:
    bool initView();
    void fillCard();
    void fillSoldierNumber();
    void initTableView();
    void closeTip();
    void reopenWindow(engine::Object*);

    // The general's type and number, the free soldiers and every soldier type's count, as the local
    // records hold them; it rides with a 15103 as the state the request told the server.
    class Troop;
    engine::RefPtr<Troop> troopNow() const;
    void restore(const Troop& troop);

    int m_generalType;
    int m_buildId;
    int m_selected = 0;
    int m_part = 1;
    int m_bestSort = 1;
    int m_leading = 0;
    int m_capacity = 0;
    bool m_returning = false;
    // What the server last agreed to; before the first agreement, the records before the panel's moves.
    engine::RefPtr<Troop> m_pAgreed;
    engine::RefPtr<engine::Dictionary> m_pCells;
    engine::RefPtr<engine::Array> m_pSoldiers;
    ZZ_TableView* m_pTable = nullptr;
    SoldierInfoTip* m_pTip = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Scale9Sprite* m_pQuality = nullptr;
    engine::Node* m_pPortraitFrame = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::Sprite* m_pAdvance = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pPosition = nullptr;
    engine::Sprite* m_pStar = nullptr;
    std::array<engine::Sprite*, 4> m_pAptitudes{};
    std::array<engine::LabelTTF*, 4> m_pProps{};
    std::array<std::string, 4> m_props;
};
