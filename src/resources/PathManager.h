// The catalogue of resource paths: configuration tables, the language table, sprite sheets, the layout
// directory, picture families named by id, and a few sprite-frame names.
//
// Paths carry the resource prefix "1024_768/" (ResourcePath); frame names do not. Getters marked
// "C string" return characters of an auto-released engine string, valid until the end of the frame.
// Nothing is cached and nothing checks that a file exists. Main thread only.
#pragma once

#include "core/Singleton.h"

#include <string>

class PathManager : public Singleton<PathManager> {
public:
    // Configuration tables and directories.
    std::string getCostSkillPoint();
    std::string getGoodLuckCfg();
    std::string getVipPrivilegeConfig();
    std::string getBuildingDecorationArrange();
    std::string getLanguageFile();
    std::string getPlayerExpFile();
    std::string getCommonCfgFile();
    std::string getCommonTrainCfgFile();
    std::string getGeneralTrainCfgFile();
    std::string getGoodsCfgFile();
    std::string getGuideFile();
    std::string getPatchCfgFile();
    std::string getNewTreasureCfgFile();
    std::string getTasksCfgFile();
    std::string getvipPopERCfgFile();
    std::string getgeneralMusic();
    std::string getAssistCfgFile();
    std::string getAssistTerseCfgFile();
    std::string getUserSkillCfgFile();
    std::string getWallPositionCfg();
    std::string getBookSkillFile();
    std::string getclubcommonshop();
    std::string getclubtreasureshop();
    std::string getbuffFile();
    std::string getTreasureConfigFile();
    std::string getGeneralsRecruitedCfg();
    std::string getConfigFilePath();
    std::string getCCBIFilePath();
    std::string getCreateBuildImgPath();

    // Sprite sheets and fixed pictures.
    std::string getFamousGeneralSquareFragment();
    std::string getOLIconFile();
    std::string getBaoxiangFile();
    std::string getActivityPacksStarFile();
    std::string getGoodLuckFile();
    std::string getUpgradeOrBuild();
    std::string getBuildingDecoration(int n);
    // Also loads the sheet into the sprite-frame cache.
    std::string getComponentSkinFile();
    std::string getIconsFile();
    std::string getAnimationFile();
    std::string getGoodLuck();
    std::string getUpgradeOrBuildEffect();

    // Paths from a name (inserted unchanged).
    const char* getPListFilePath(const char* name);
    const char* getNewIndexFilePath(const char* name);
    const char* getBarracksFilePath(const char* name);
    const char* getAcademyFilePath(const char* name);
    std::string getBattleFile(const std::string& name);
    std::string getBattleAttackEff(const std::string& name);
    std::string getBattleResPonse(const std::string& name);
    std::string getAchievementFile(const std::string& name);
    std::string getInternalAffairsFile(const std::string& name);
    std::string getPropertyLogo(const std::string& name);

    // Pictures by number.
    const char* getGoodsFilePath(int id);
    const char* getGoodsFilePathT(int id);
    const char* getWarBookFilePath(int id);
    const char* getEqueipFilePath(int id);
    std::string getAwardTypeFile(int id);
    std::string getBarrcksSciencePath(int id, int unused);
    std::string getSealedBookSkillFilePath(int n);
    std::string getSealedBookFilePath(int bookType, int variant);
    std::string getSoldiersLogoFile(int soldierId);
    std::string getBuildingListLogoFile(int buildingType);
    std::string getCreatingFile(short n);
    std::string getUpgradingFile(int n);
    std::string getInstrumentFile(short n);
    std::string getTrapIconPath(int n);
    std::string getInterIconUrl(int n);
    std::string getFragmentFile(int n);
    std::string getPlayerIconFile(int n);
    std::string getPlayerCircleIconFile(int n);
    std::string getTransparentCoin(int n);
    std::string getEmbattleSoldierPng(int n);
    std::string getSoldiersPlist(int soldierId);
    std::string getSoldiersImage(int soldierId);

    // Pictures found through a configuration row. C string; "" when the gem has no equipment gem row.
    const char* getTreasureFilePath(int gemType);

    // Level bands and computed paths.
    // Soldier image band: 2 for levels 3-4, 3 for 5-6, 4 for 7-8, 5 for 9-10, else 1.
    int getFtResourcesLevel(int level);
    // C string: "soldier/soldier<id>[_<band>](_gray).jpg", the band for ids from 201 only.
    const char* getSoldierIconPath(int soldierId, int level, bool grey);
    // C string: "soldier/inter<id>[_<band>](_gray).png", the band for ids from 201 only.
    const char* getInterIconPath(int id, int level, bool grey);

    // Sprite-frame names (no prefix).
    std::string getCoinSpriteFrameName();
    std::string getJunZiSpriteFrameName();
    std::string getGoldSpriteFrameName();
    const char* getBlockFile(bool flag);
    std::string getAdvanceIcon(int n);
    std::string getLegionLogoByLegionId(int n);
    std::string getGeneralSmallQualityLogo(int quality);
    std::string getGeneralBigQualityLogo(int quality);
    // Also loads the icon sheet into the sprite-frame cache.
    std::string getSoldierLevelImageName(int n);
};
