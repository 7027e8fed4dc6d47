// sealedNewBook: the sealed skill-book panel (view 183, "sealedNewBook.ccbi"): the three book slots in a
// list (13070 "Skills"; a book with "PosId" 0 goes to the kept list), the chosen slot's book detail and
// its training for Scoin (13073 {"SID"}).
//
// - After the list the first slot (1, 2, 3) holding a book is chosen; train is off while no slot holds
//   one. A full book (level above 98) says "sealedBookFullLeve"; a cost ("NeedScoin" of commonCfg's
//   "SubTrain" at the book's level) above the Scoin held says "NotEnoughScoin"; neither sends anything.
// - Training scrolls the chosen slot into view and shields the panel; the book travels with the request.
//   On "flag" 1 (late ones too) the Scoin falls by "TrainCost", the reply's keys go into that book, the
//   result is toasted by "Multiple" (1, 2, 3, 5) and the slot's bar moves through the levels gained (a
//   training that added a skill shows the smithy's result popup in place of the toast); the panel unblocks
//   when the bar ends (at once when no cell shows the book). A refusal shows its message, unblocks and
//   changes nothing.
// - A slot's choice button closes this panel and opens the book choice (187) for that slot; open() is
//   every road back.
// - Guide (the new-player guide's step 14 is the book step; "markflag" 100 with "t_tag" 1 the task
//   guide's): after the list the hand is on the train button, the first slot's choice button or the
//   close button; after a training on the close button; closing hands over to the task icon.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "recruit/SealedBookDetail.h"
#include "recruit/sealedNewBookCell.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class ShieldingLayer;
class XButton;
class XItemIcon;
class ZZ_TableView;
class sealedBookScrollDsc;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class sealedNewBook : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 13070;
    static constexpr int kTrainType = 13073;
    static constexpr int kFullLevel = 98;
    static constexpr int kSlots = 3;
    static constexpr int kCellTag = 1;
    static constexpr int kTrainPriorityOffset = -174;

    // The caller holds the one reference.
    sealedNewBook();
    ~sealedNewBook() override;

    // Opens a new book panel as view 183 titled with the key's text.
    static void open(const char* titleKey);

    void sendMsgBook();
    void getMsgBook(engine::Object* reply);
    void onListRefused(engine::Object* reply);
    void sealedBookPartice();
    void getMsgSealedBookPartice(engine::Object* reply);
    // The training ended without a success (refused, unanswered or not sent).
    void onTrainRefused(engine::Object* reply);
    void showProgExp(int slot, engine::Dictionary* book);
    void particBtnState();
    // The result popup's finish: it goes from the guide layer.
    void removeSealedDescAnima();
    void selectSealedBook1(engine::Object* choice);
    void refresh();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    // Selects the book of slot 1-3 (nothing for a slot without a record).
    void selectSlot(int slot);
    // The Scoin a training of a book at that level costs (0 without a row or for a full book).
    int trainCost(int level) const;
    static void UpdataPdic(engine::Dictionary* target, engine::Dictionary* source);
    void close() override;

    // Guide hooks; the first acts only for true.
    static constexpr int kGuideStep = 14;
    static constexpr int kTaskMark = 100;
    void PointsealedNewBookBtn(bool flag);
    void newTaskindex();
    void PointCloseBtn();

    engine::Dictionary* getSlotBooks() const { return m_pSlots.get(); }
    engine::Dictionary* getSelected() const { return m_pSelected.get(); }
    int getSelectedRow() const { return m_selectedRow; }
    XButton* getTrainButton() const { return m_pTrain; }
    engine::LabelTTF* getName() const { return m_detail.name; }
    engine::LabelTTF* getCost() const { return m_detail.cost; }
    engine::LabelTTF* getDesc() const { return m_detail.desc; }
    engine::LabelTTF* getRage() const { return m_detail.rage; }
    engine::LabelTTF* getEmptyLabel() const { return m_pEmpty; }
    sealedBookScrollDsc* getDescList() const { return m_pDescList; }
    const std::vector<engine::RefPtr<sealedNewBookCell>>& getCells() const { return m_cells; }
    sealedNewBookCell* cellOfSlot(int slot) const;
    bool isBlocked() const;
    int getLevelsGained() const { return m_levelsGained; }

private:
    void showSealedBookInfo(engine::Dictionary* book);
    // The book detail's quality style (SealedBookDetail::SealedBookQualityColor).
    static void SealedBookQualityColor(engine::LabelTTF* label, int quality);
    void hideSealedInfo(bool show);

    engine::RefPtr<engine::Dictionary> m_pSlots;
    engine::RefPtr<engine::Dictionary> m_pSelected;
    engine::RefPtr<engine::Dictionary> m_pSubTrain;
    engine::RefPtr<engine::Dictionary> m_pBookSkills;
    int m_selectedRow = 0;
    int m_levelsGained = 0;
    bool m_bAnimating = false;
    engine::LabelTTF* m_pEmpty = nullptr;
    engine::Node* m_pCostIcon = nullptr;
    engine::Node* m_pButtonHolder = nullptr;
    engine::Node* m_pListArea = nullptr;
    SealedBookDetail::Nodes m_detail;
    std::vector<engine::Node*> m_detailNodes;
    XButton* m_pTrain = nullptr;
    ZZ_TableView* m_pList = nullptr;
    ShieldingLayer* m_pShield = nullptr;
    sealedBookScrollDsc* m_pDescList = nullptr;
    std::vector<engine::RefPtr<sealedNewBookCell>> m_cells;
    engine::WeakPtr<sealedNewBookCell> m_pFirstCell;
};
