// InteractionCell: a row of two friends of the interactions window ("InteractionCell": the places tag
// 1 and 2); the right one is hidden when the row has one friend. Main thread only.
#pragma once

#include "engine/Layer.h"

class InteractionInfoModel;
class InteractionInsideCell;

class InteractionCell : public engine::Layer {
public:
    static InteractionCell* create(InteractionInfoModel* first, InteractionInfoModel* second);
    bool initCell(InteractionInfoModel* first, InteractionInfoModel* second);
    void updataCell(InteractionInfoModel* first, InteractionInfoModel* second);
    InteractionInsideCell* getLeft() const { return m_pLeft; }
    InteractionInsideCell* getRight() const { return m_pRight; }

private:
    engine::Node* m_pLeftPlace = nullptr;
    engine::Node* m_pRightPlace = nullptr;
    InteractionInsideCell* m_pLeft = nullptr;
    InteractionInsideCell* m_pRight = nullptr;
};
