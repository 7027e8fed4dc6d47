/*
 * Builds both parts' lists; frame positions count from the layout's root, so the root's centring
 * offset is added to reach panel coordinates. Neither argument may be null.
 */
#include "rewards/RechargeGiftLayout.h"

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

ZZ_TableView* RechargeGiftLayout::listOver(engine::Node* frame, engine::Node* root) {
    return ZZ_TableView::createTable(engine::Rect(frame->getPosition(), frame->getContentSize()),
                                     panels()->getTargetRelativeViewOffset(root->getContentSize()) +
                                         frame->getPosition(),
                                     engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
}
