#include "gems/GoodsTipInfo.h"

#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "gems/views/showTipWithAttributes.h"
#include "ui/ZoomTip.h"
#include "ui/base/SystemStyle.h"

#include <climits>

using namespace engine;

Point GoodsTipInfo::anchorOf(int goodsKind, int placement, bool tablet) {
    if (goodsKind == 2) {
        if (placement == 0) return Point(0.5f, 0.5f);
        if (placement == -1) return Point(1, 0);
        return Point(0, 0);
    }
    if (goodsKind == 1) {
        if (tablet && (placement == 1 || placement == 2)) return Point(0, 0);
        if (placement == 2) return Point(0, 0.5f);
    }
    return Point(0.5f, 0.5f);
}

void GoodsTipInfo::show(int goodsKind, int goodsId, const Point& at, int placement) {
    GoodsTipInfo* info = instance();
    ++info->m_shown;
    info->m_lastGoodsId = goodsId;
    info->m_lastRewardType = goodsKind;
    Layer* popup = global()->getPopupLayer();
    if (!popup) return;
    Layer* tip = nullptr;
    int z = INT_MAX;
    if (goodsKind == 2) {
        ZoomTip* zoom = ZoomTip::create();
        if (zoom) zoom->setPropInfo(goodsId);
        tip = zoom;
        z = ZoomTip::kGoodsTipZOrder;
    } else if (goodsKind == 1 || goodsKind == 4 || goodsKind == 5 || goodsKind == 10) {
        showTipWithAttributes* attributes = showTipWithAttributes::create(0);
        if (attributes) {
            if (goodsKind == 1) attributes->showEquipment(goodsId, 0, 0, true);
            if (goodsKind == 4) attributes->showBingshu(goodsId, 0);
            if (goodsKind == 5) attributes->showTreasure(goodsId, 0);
            if (goodsKind == 10) {
                attributes->showTreasureByNew(goodsId, 1, true);
                engine::log("%s", "新宝物");
            }
        }
        tip = attributes;
    }
    if (!tip) return;
    // One tip at a time under the tag.
    popup->removeChildByTag(kTipTag, true);
    popup->addChild(tip, z, kTipTag);
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(
        anchorOf(goodsKind, placement, Application::getTargetPlatform() == SystemStyle::kIPad));
    tip->setPosition(at);
}
