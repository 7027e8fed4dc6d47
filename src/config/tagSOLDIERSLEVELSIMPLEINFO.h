// tagSOLDIERSLEVELSIMPLEINFO: one level of one soldier type ("config/city/tb_cfg_soldier_up.plist").
#pragma once

struct tagSOLDIERSLEVELSIMPLEINFO {
    int level = 0;
    int life = 0;
    int attack = 0;
    int defense = 0;
    float makeCost = 0;
    int makeCostType = 0;
    float attackReverse = 0;
    float attackDiscount = 0;
};
