// GoodsTipInfo: opens the tip of one item on the popup layer under tag 79800 at a point: a prop's
// zoomed card (ZoomTip, z 100), the attribute tip (showTipWithAttributes, z INT_MAX) of equipment (an
// equipment type), a war book, a treasure or a gem. Other goods kinds open nothing.
//
// Rules:
// - Anchors by kind and placement: a prop (0.5, 0.5) for placement 0, (1, 0) for -1, else (0, 0);
//   equipment (0, 0.5) for placement 2, else the centre, and (0, 0) on the tablet for placements 1
//   and 2; the others the centre. No clamping to the window.
// - A new tip replaces the one under 79800. Ids are 32-bit.
// - It records what it was last asked for. Reached as Singleton<GoodsTipInfo>::instance(); released
//   when the city scene ends. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

class GoodsTipInfo : public Singleton<GoodsTipInfo>, public engine::Object {
public:
    static constexpr int kTipTag = 79800;

    static void show(int goodsKind, int goodsId, const engine::Point& at, int placement);
    // The anchor of a kind's tip at a placement.
    static engine::Point anchorOf(int goodsKind, int placement, bool tablet);

    int getShownCount() const { return m_shown; }
    int getLastGoodsId() const { return m_lastGoodsId; }

private:
    int m_shown = 0;
    int m_lastGoodsId = 0;
    int m_lastRewardType = 0;
};
