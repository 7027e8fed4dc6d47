// GeneralConfigList: the generals' game data, five files each read at the first look-up that needs it.
//
// - "config/city/tb_cfg_general.plist": GeneralConfig records filed by "GeneralType" (a later row of the
//   same type replaces the earlier); "config/city/tb_cfg_general_up.plist": GeneralUpConfig by level
//   1..n (the file's "1".."n"); "config/city/general_Limit.plist": GeneralLimitConfig by the file key.
//   While one of these is still empty (file missing or without rows) every look-up reads it again.
// - "config/city/commonCfg.plist" and "config/city/skill_att.plist" are kept whole once read.
// Records stay owned by the table. Main thread only.
#pragma once

#include "config/base/TableFile.h"
#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"

class CommonTraincfg;
class GeneralConfig;
class GeneralLimitConfig;
class GeneralUpConfig;

class GeneralConfigList : public Singleton<GeneralConfigList> {
public:
    GeneralConfigList();
    ~GeneralConfigList();

    void setGeneralListInfo();
    void setGeneralupListInfo();
    void setGeneralLimitListInfo();
    void setComonTrainDic();
    void setGeneralTrainInfo();
    void insertGeneralInfo(GeneralConfig* general);
    void insertGeneralupInfo(GeneralUpConfig* level, int levelNumber);

    GeneralConfig* getGeneralFromType(int type);
    GeneralUpConfig* getGeneralFromLevel(int level);
    // Experience of level + 1, clamped to the last level; 0 without such a level.
    int getNextGeneralLevelExp(int level);
    GeneralLimitConfig* getGeneralLimitInfo(int level);
    // The cost of the first "NormalTrainCost" row whose range holds the sum; 30000 when none does.
    int getConsumeBysum(int sum);
    engine::Dictionary* getTrainTipDataByTag(int tag);

    // Formation helpers over six slots (engine integers: the slot's own index while free, -1 while
    // taken; 0-2 side 1, 3-5 side 2). A random free slot of the side, the middle one (1 or 4) whenever it
    // is free; -1 when the side has none free.
    int getRandPos(int side, engine::Array* slots);
    // 1 when all three slots of the side are taken.
    int judgeisFull(int side, engine::Array* slots);
    static int JudgeSort(int sort);

    engine::Dictionary* getGeneralListInfo();
    engine::Dictionary* getGeneralUpListInfo();
    GeneralConfig* getGeneralInfoFromHeadId(int headId);
    // The smallest level whose experience equals exp exactly, else 0.
    int getGeneralLevel(int exp);
    int getGeneralFromGeneralIDandLevelId(int type, int level);
    int getIsCanAdvance(int level);
    CommonTraincfg* getGeneralAdvanceByLevel(int level);
    CommonTraincfg* getGeneralAdvanceByForward(int forward);
    int infectbyGeneraltype(int, int) { return 0; }
    void getAdvanceLevelByLevel(int) {}

private:
    engine::Dictionary* advanceSection();

    engine::RefPtr<engine::Dictionary> m_pGenerals;
    engine::RefPtr<engine::Dictionary> m_pLevels;
    engine::RefPtr<engine::Dictionary> m_pLimits;
    TableFile m_commonTrain;
    TableFile m_trainTips;
};
