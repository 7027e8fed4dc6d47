// VipPanelRight: the VIP panel's privilege lines of one level ("vip_dialog_cn" by level, lines "1" to
// "n"; "VipPanelRightCell.ccbi" rows, six in view); a level without lines shows none.
// Its rows are VipPanelRightCell. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "shop/VipPanelRightCell.h"
#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class ZZ_TableView;
class ZZ_TableViewDelegate;

class VipPanelRight : public CellView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListTag = 1000;

    // The holder is not owned. The caller holds the one reference.
    VipPanelRight(engine::Node* holder, engine::Dictionary* section);
    void initView() {}
    void updateCell(int level);
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    ZZ_TableView* getTable() const;
    int getLineCount() const;
    // The VIP panel's lists: over the holder's rectangle, at its position plus the panel manager's offset
    // for the layout root (the holder's grandparent), vertical from the top, scrolling, inView rows of
    // the holder's height; rows built. Null without a holder.
    static ZZ_TableView* listOver(engine::Node* holder, ZZ_TableViewDelegate* delegate, int rows, int inView);

private:
    engine::Node* m_pHolder;
    engine::RefPtr<engine::Dictionary> m_pSection;
    engine::RefPtr<engine::Dictionary> m_pLines;
};
