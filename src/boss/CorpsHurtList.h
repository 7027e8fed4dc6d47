// CorpsHurtList: the boss room's hurt ranking at the left edge ("corps_hurt_list.ccbi"): the first
// kRows members by hurt (rank, name, hurt, in the model's order) and the player's own total below
// ("CorpsMyHurt"). It never scrolls; the room's hurt-ranking button shows and hides it. The model is
// the boss scene's, not held. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class CorpsModel;
class ZZ_TableView;

class CorpsHurtList : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kRows = 10;
    static constexpr int kCellTag = 1;

    static CorpsHurtList* create();
    bool init() override;
    void refreshInfo(CorpsModel* model);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    ZZ_TableView* getTable() const { return m_pTable; }
    engine::LabelTTF* getMyHurtLabel() const { return m_pMyHurt; }

private:
    ZZ_TableView* m_pTable = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::LabelTTF* m_pHeaders[3] = {};
    engine::LabelTTF* m_pMyHurt = nullptr;
    engine::Node* m_pTop = nullptr;
    engine::Node* m_pListBox = nullptr;
    engine::WeakPtr<CorpsModel> m_pModel;
};
