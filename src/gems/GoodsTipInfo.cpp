/*
 * Records each request for an item's tip, has the popup manager lay the tip, and pins it to the
 * given point by the anchor that anchorOf picks.
 */
#include "gems/GoodsTipInfo.h"

#include "engine/Application.h"
#include "gems/GemsViewIds.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

Point GoodsTipInfo::anchorOf(int goodsKind, int placement, bool tablet) {
    if (goodsKind == 2) {
        if (placement == 0) return Point(0.5f, 0.5f);
        if (placement == -1) return Point(1, 0);
        return Point(0, 0);
    }
    if (goodsKind == 1) {
        // Tested before the next rule, or placement 2 on a tablet would get (0, 0.5).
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
    const bool item = goodsKind == 1 || goodsKind == 4 || goodsKind == 5 || goodsKind == 10;
    // An unsupported kind is already counted and recorded by now, and it leaves an open tip in
    // place.
    if (goodsKind != 2 && !item) return;
    // One tip at a time under the tag.
    Node* tip = panels()->lay(
        goodsKind == 2 ? ViewIds::kZoomTip : ViewIds::kAttributesTip,
        {.operation = goodsKind, .first = goodsId, .tag = kTipTag, .under = LayerUnder::Replaced});
    if (!tip) return;
    // Without this a layer would ignore the anchor and put its lower left corner at the point.
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(
        anchorOf(goodsKind, placement, Application::getTargetPlatform() == SystemStyle::kIPad));
    tip->setPosition(at);
}
