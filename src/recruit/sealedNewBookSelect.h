// sealedNewBookSelect: the book choice for one slot (view 187, "sealedNewBookSelect.ccbi"): the kept
// books (those in no slot) as a grid of three a row ("sealedBookStuntCell.ccbi"), the chosen book's
// detail, change (13071 {"From", "To"}) and sale (13072 {"SID"} after a confirmation with the table's
// "SalePrice").
//
// - The first kept book is chosen at once; a touch on a place of the grid chooses its book (a record of
//   "SkillType" 0 shows as an empty place and can still be chosen); a touch on no book changes nothing.
// - More than 11 books scroll (rows = count / 3 + 1); 11 or fewer show 4 rows without scrolling.
// - Change and sale without a chosen book say "sealedNoBook" and send nothing. An accepted change closes
//   the panel; an accepted sale adds the reply's "GC" to the Scoin, drops the book it was for (which
//   travels with it) from the kept list and chooses the first one left. A refusal shows the server's
//   message once; a refused change also ends the guide step (its mask and pointer go), a refused sale
//   changes nothing else.
// - Every way out reopens the book panel (183) exactly once: the return button with "sealedPanelTile",
//   the close button or an accepted change with "sealedBookPopviewTile1".
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "recruit/SealedBookDetail.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class XButton;
class XItemIcon;
class ZZ_TableView;
class sealedBookScrollDsc;
namespace engine {
class Array;
class LabelTTF;
class Sprite;
} // namespace engine

class sealedNewBookSelect : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kChangeType = 13071;
    static constexpr int kSaleType = 13072;
    static constexpr int kPerRow = 3;
    static constexpr int kCellTag = 1;
    static constexpr int kGuideStep = 14;
    static constexpr int kTouchPriorityOffset = -1000;

    // The caller holds the one reference.
    explicit sealedNewBookSelect(int slot);
    ~sealedNewBookSelect() override;

    // Opens a choice for the slot as view 187, its return button leading back to the book panel.
    static void open(int slot);

    void initView();
    void refresh();
    void hideSealedInfo(bool show);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    // Chooses the book under a world point in a row, as a touch there does.
    void chooseAt(int row, const engine::Point& world);
    void changeSealedBook();
    void sellSealedBook();
    void sendSellsealedBook();
    void getChangeSealedBook(engine::Object* reply);
    void getSellSealedBook(engine::Object* reply);
    void onChangeRefused(engine::Object* reply);
    void close() override;
    void closeSelectWindow(engine::Object* data);
    // The return button: back to the book panel, titled "sealedPanelTile".
    void toOpenSealedBook();
    void newTaskindex();
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getSlot() const { return m_slot; }
    engine::Dictionary* getChosen() const { return m_pChosen.get(); }
    engine::Array* getKept() const { return m_pKept.get(); }
    ZZ_TableView* getGrid() const { return m_pGrid; }
    engine::LabelTTF* getEmptyLabel() const { return m_pEmpty; }
    engine::LabelTTF* getName() const { return m_detail.name; }
    XButton* getSellButton() const { return m_pSell; }
    XButton* getChangeButton() const { return m_pChange; }
    sealedBookScrollDsc* getDescList() const { return m_pDescList; }
    // The item icon of a place (0-2) of a created row node, in creation order.
    XItemIcon* placeIcon(int rowNode, int place) const;

private:
    class BookRow;
    void showSealedBookInfo(engine::Dictionary* book);
    // The book detail's quality style (SealedBookDetail::SealedBookQualityColor).
    static void SealedBookQualityColor(engine::LabelTTF* label, int quality);
    void choose(engine::Dictionary* book);

    int m_slot = 0;
    engine::RefPtr<engine::Array> m_pKept;
    engine::RefPtr<engine::Dictionary> m_pChosen;
    engine::RefPtr<engine::Dictionary> m_pBookSkills;
    std::vector<engine::RefPtr<BookRow>> m_rows;
    engine::Point m_touch;
    engine::LabelTTF* m_pEmpty = nullptr;
    engine::Node* m_pGridArea = nullptr;
    engine::Node* m_pSellHolder = nullptr;
    engine::Node* m_pChangeHolder = nullptr;
    SealedBookDetail::Nodes m_detail;
    std::vector<engine::Node*> m_detailNodes;
    XButton* m_pSell = nullptr;
    XButton* m_pChange = nullptr;
    ZZ_TableView* m_pGrid = nullptr;
    sealedBookScrollDsc* m_pDescList = nullptr;
};
