// EffectAttrInfo: one row of the effect attribute table: how a buff of an effect type computes its value
// and which attribute it changes. Every number 0 for a missing row.
#pragma once

struct EffectAttrInfo {
    int objA = 0;
    float paramA = 0;
    int objB = 0;
    float paramB = 0;
    int effectFun = 0;
    int effectAttr = 0;
    int ml = 0;
    int overlay = 0;
    int statuIcon = 0;
    int wordTips = 0;
    int specialEffect = 0;
};
