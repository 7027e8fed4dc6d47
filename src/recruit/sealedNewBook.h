// sealedNewBook: the sealed skill-book panel (view 183, "sealedNewBook.ccbi"): the books in the three
// slots (13070 "Skills"; a book with "PosId" 0 goes to the kept list), the selected slot's book and its
// training for Scoin (13073 {"SID"}).
//
// - Train is off while no slot holds a book. A full book (level above 98) says "sealedBookFullLeve";
//   a cost ("NeedScoin" of commonCfg's "SubTrain" at the book's level) above the Scoin held says
//   "NotEnoughScoin"; neither sends anything.
// - On "flag" 1 the Scoin falls by "TrainCost" and the reply's keys go into the book's record; a
//   refusal shows its message and changes nothing.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

class XButton;
namespace engine {
class LabelTTF;
}

class sealedNewBook : public BaseView {
public:
    static constexpr int kViewId = 183;
    static constexpr int kListType = 13070;
    static constexpr int kTrainType = 13073;
    static constexpr int kFullLevel = 98;

    // The caller holds the one reference.
    sealedNewBook();

    void sendMsgBook();
    void getMsgBook(engine::Object* reply);
    void sealedBookPartice();
    void getMsgSealedBookPartice(engine::Object* reply);
    void onRefused(engine::Object* reply);
    // Selects the book of slot 1-3 (nothing for an empty slot).
    void selectSlot(int slot);
    // The Scoin a training of a book at that level costs (0 without a row).
    int trainCost(int level) const;
    static void UpdataPdic(engine::Dictionary* target, engine::Dictionary* source);

    engine::Dictionary* getSlotBooks() const { return m_pSlots.get(); }
    engine::Dictionary* getSelected() const { return m_pSelected.get(); }
    XButton* getTrainButton() const { return m_pTrain; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getCost() const { return m_pCost; }

private:
    void showSealedBookInfo(engine::Dictionary* book);
    void hideSealedInfo(bool show);

    engine::RefPtr<engine::Dictionary> m_pSlots;
    engine::RefPtr<engine::Dictionary> m_pSelected;
    engine::RefPtr<engine::Dictionary> m_pSubTrain;
    engine::LabelTTF* m_pEmpty = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::Node* m_pButtonHolder = nullptr;
    XButton* m_pTrain = nullptr;
};
