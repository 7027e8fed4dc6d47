// SkillSpecialEffInfo: how a skill's animation plays (sheet, path, spread, zoom, reaction to a hit);
// handed out by value, all zero when no row was found.
#pragma once

#include "engine/Object.h"

class SkillSpecialEffInfo : public engine::Object {
public:
    int attack = 0;
    int cartoon = 0;
    int hit = 0;
    int locus = 0;
    float locusSpace = 0;
    int spreadNum = 0;
    float spreadRadius = 0;
    float spreadAddRadius = 0;
    int radius = 0;
    int specialId = 0;
    int start = 0;
    int zoom = 0;
    int spreadAddInterval = 0;
    int crashResponse = 0;
};
