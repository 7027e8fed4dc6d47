// Every configuration table of the game, made from cold: each singleton built and each per-use table
// created once, with one look-up each so that the tables that read on first use read their files too.
// Shared by the asset test and the load benchmark.
#pragma once

#include "config/AcademyTable.h"
#include "config/AchievementConfigList.h"
#include "config/AltarConfigList.h"
#include "config/ArmyMemberTypeConfig.h"
#include "config/AssistConfig.h"
#include "config/BarracksTable.h"
#include "config/BastionPointsCfg.h"
#include "config/BattleMapCfg.h"
#include "config/BuildCfgListModel.h"
#include "config/ChatCfg.h"
#include "config/ExpLevelConfigList.h"
#include "config/FriendConfigList.h"
#include "config/GeneralConfigList.h"
#include "config/GongShiConfig.h"
#include "config/GoodsConfig.h"
#include "config/GroundConfigList.h"
#include "config/InternalAffairsConfigList.h"
#include "config/MakeLimitListModel.h"
#include "config/NewIndexCfg.h"
#include "config/ProductionLimitTable.h"
#include "config/PveNPCCfg.h"
#include "config/PveRewardCfg.h"
#include "config/RegistrationConfigList.h"
#include "config/SkillCfg.h"
#include "config/SkillEffectCfg.h"
#include "config/SkillOptCfg.h"
#include "config/SkillSpecialEffCfg.h"
#include "config/SoldierLevelTable.h"
#include "config/SpikeSkillCfg.h"
#include "config/TaskListCfg.h"
#include "config/TheAresListConfig.h"
#include "engine/Object.h"

// Returns a sum of answers, so that nothing is optimised away.
inline long long loadAllTables() {
    // A pointer look-up adds 1 when it finds something, and a numeric one adds its answer. The
    // total therefore changes with the data and with every table added here, and callers should
    // rely only on its being positive. A look-up that finds nothing adds 0 and goes unnoticed in
    // the sum.
    long long sum = 0;
    // The leading :: is needed because the local variable hides the function of the same name from
    // its own declaration on; a plain goods() would try to call the pointer.
    GoodsConfig* goods = ::goods();
    // One singleton is asked many questions because each kind of item has its own look-up. Leaving
    // one out could leave the file behind it unread.
    sum += goods->getPropConfigByType(1710) != nullptr;
    sum += goods->getGoldByType(1) != nullptr;
    sum += goods->getTreasureConfigByType(1) != nullptr;
    sum += goods->getEquipGemCfgBytype(1) != nullptr;
    sum += goods->getBuffCfgByBuffId(1) != nullptr;
    sum += goods->getPatchCfgByType(1) != nullptr;
    // The same id is asked for twice, with 0 and with 1 as the second argument, so that both
    // variants are covered.
    sum += goods->getStoreConfigByClubId(1, 0) != nullptr;
    sum += goods->getStoreConfigByClubId(1, 1) != nullptr;
    sum += goods->getEquipStrengthenQ(1) != nullptr;
    sum += Singleton<AltarConfigList>::instance()->getAltarList(1, 2, 1) != nullptr;
    sum += Singleton<AssistConfig>::instance()->getAssistCfgByType(0) != nullptr;
    sum += Singleton<AssistConfig>::instance()->getAssistTerseCfgByType(1) != nullptr;
    GeneralConfigList* generals = Singleton<GeneralConfigList>::instance();
    sum += generals->getGeneralFromType(101) != nullptr;
    sum += generals->getGeneralFromLevel(1) != nullptr;
    sum += generals->getGeneralLimitInfo(1) != nullptr;
    sum += generals->getConsumeBysum(50);
    sum += generals->getTrainTipDataByTag(1) != nullptr;
    sum += Singleton<SkillCfg>::instance()->getSkillQuality(1001);
    sum += Singleton<SkillEffectCfg>::instance()->getEffectR(5001);
    sum += Singleton<SkillOptCfg>::instance()->getChangeCost();
    sum += Singleton<SkillSpecialEffCfg>::instance()->getSpecialEffInof(1).cartoon;
    sum += Singleton<SpikeSkillCfg>::instance()->getEffectShowType(5001);
    sum += Singleton<AcademyTable>::instance()->getMaxLevel(1, 0);
    sum += Singleton<BarracksTable>::instance()->getOpenLevelByID(1);
    {
        // This table is not a singleton, so each run builds it anew. adopt() takes over the
        // reference that `new` created without adding another, and the table is released when the
        // block ends.
        engine::RefPtr<SoldierLevelTable> levels =
            engine::RefPtr<SoldierLevelTable>::adopt(new SoldierLevelTable());
        sum += levels->getMaxLevel(1);
    }
    sum += Singleton<BuildCfgListModel>::instance()->getShugunMaxLevel();
    sum += Singleton<ProductionLimitTable>::instance()->getBarracksLimitByLevel(1);
    sum += Singleton<PveNPCCfg>::instance()->getPveNpcInfo(101).generalLevel;
    {
        // A plain local object, whose block ends its life before the next table is made.
        PveRewardCfg rewards;
        sum += rewards.getRewardsNum(1);
    }
    // create() can return null, in which case the table adds nothing to the sum and the run goes
    // on. The maps and the army types below are handled in the same way.
    if (GongShiConfig* wall = GongShiConfig::create()) sum += wall->getFtNum(1);
    if (BattleMapCfg* map = BattleMapCfg::create(1)) sum += map->getMapType();
    // The answer is optional: without a row there is no value, and value_or() puts an empty list
    // in its place, which counts as 0.
    sum += BastionPointsCfg::getBastionPointsByType(1, 1).value_or(std::vector<engine::Point>{}).size();
    if (ArmyMemberTypeConfig* army = ArmyMemberTypeConfig::create()) sum += army->getJiangResourceType(101);
    sum += Singleton<TaskListCfg>::instance()->getTasksListcfg(1) != nullptr;
    sum += Singleton<TheAresListConfig>::instance()->getRewardDataCount();
    // This table and the next are looked up by text keys, here two numbers joined by an
    // underscore, and not by an int.
    sum += Singleton<AchievementConfigList>::instance()->getAchievementConfig("1_1") != nullptr;
    sum += Singleton<InternalAffairsConfigList>::instance()->getInternalAffairsTypeName("1") != nullptr;
    sum += Singleton<RegistrationConfigList>::instance()->getFee(1);
    sum += Singleton<NewIndexCfg>::instance()->getContentTextByindex(1).size();
    sum += Singleton<ChatCfg>::instance()->getTimeByType(1, 1);
    sum += Singleton<ExpLevelConfigList>::instance()->getExp(1);
    sum += Singleton<FriendConfigList>::instance()->getMaxGrade();
    sum += Singleton<GroundConfigList>::instance()->getGroundMax();
    // Has no single row to ask for, so the number of entries in the whole list is added.
    sum += Singleton<MakeLimitListModel>::instance()->getMakeLimitListInfo()->count();
    return sum;
}
