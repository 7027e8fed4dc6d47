// The catalogue of resource paths: configuration tables, the language table, sprite sheets, the layout
// directory, picture families named by id, and a few sprite-frame names.
//
// Paths carry the resource prefix "1024_768/" (ResourcePath); frame names do not. Getters marked
// "C string" return characters of an auto-released engine string, valid until the end of the frame.
// Nothing is cached and nothing checks that a file exists (but getEngineerAllBody, which loads its sheet).
// A name from data goes into a path only when isSafePathName accepts it. Main thread only.
#pragma once

#include "core/base/Singleton.h"

#include <string>

namespace engine {
class Array;
}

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
    // These three take an id that may come from the server: "" unless isSafePathName(name).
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

    // ---- Pictures found through a configuration row (PathManager_config.cpp). "" when the table has no
    // row for the id, or when the row's name fails isSafePathName.
    // C string; "" when the gem has no equipment gem row.
    const char* getTreasureFilePath(int gemType);
    std::string getGeneralTalkLogo(int generalType);
    std::string getGeneralEmbattlebodyName(int generalType);
    std::string getNPCHeadURL(int generalType);
    std::string getGeneralRecruitFile(int generalType);
    std::string getGeneralWholeImageName(int generalType);
    std::string getSkillIconUrl(int skillId);
    // Frame name: getGeneralBigQualityLogo of the quality of the general's row.
    std::string getGeneralBigQualityLogoByType(int generalType);

    // A name from data (a model id, an icon id, a name) may go into a path only when it is an integer
    // or 1 to 32 of [A-Za-z0-9_]; anything else is refused with a log line.
    static bool isSafePathName(const std::string& name);

    // ---- Level bands (PathManager_bands.cpp).
    // Building image band: 1 for types 501 to 516 at every level, else 1 up to level 10, 2 for 11 to 20,
    // 3 from 21.
    int calculateBuildLv(int level, int buildingType);
    std::string getBuildPlistByLvAndType(int buildingType, int level);
    // Frame name of the sheet above.
    std::string getBuildingFile(int buildingType, short level);
    std::string getBuildingLogoFile(int buildingType, short level);
    // Creation pictures have no band; types 2 and 8 have their own "Cbuilding" files.
    std::string getCreateBuildPlistByLvAndType(int buildingType);
    std::string getCreateBuildFile(int buildingType);
    // Sheets in the sheet directory; the wall is building type 19 for the band.
    std::string getWallFile(short level);
    std::string getWallFile1(short n);
    std::string getWallFile2(short n);
    // Soldier image band: 2 for levels 3-4, 3 for 5-6, 4 for 7-8, 5 for 9-10, else 1.
    int getFtResourcesLevel(int level);
    // C string: "soldier/soldier<id>[_<band>](_gray).jpg", the band for ids from 201 only.
    const char* getSoldierIconPath(int soldierId, int level, bool grey);
    std::string getSoldierLogoPath(int soldierId, int level, bool grey);
    // C string: "soldier/inter<id>[_<band>](_gray).png", the band for ids from 201 only.
    const char* getInterIconPath(int id, int level, bool grey);
    // C string: ids below 300 "soldier/soldier<id>_<band>(_gray).jpg" (band at every id), from 300
    // "soldier/trap<id>_1(_gray).jpg".
    const char* getTrapIconPath(int id, int level, bool grey);
    std::string getGeneralLogoFile(short generalType, bool grey);
    // The same for a type as a server or a table gives it: a type outside 16 bits names no picture
    // (never the general its low bits would name).
    std::string getGeneralLogoFile(int generalType, bool grey);
    std::string getGeneralCicleLogoFile(int generalType, int grey);

    // ---- Animation sheets and other computed names (PathManager_sheets.cpp).
    // Loads the general's standing sheet; the frame name "<model>_S_8.png".
    std::string getGeneralStandPlist(unsigned int generalType);
    // Action 1 standing, 2 walking, 3 attacking, with the facing's number; any other action gives the bare
    // prefix.
    std::string getGeneralResPlist(int generalType, int action, int facing);
    std::string getGeneralResPng(int generalType, int action, int facing);
    std::string getGeneralResCcz(int generalType, int action, int facing);
    // Loads the soldier's full-body sheet; its frame "B_<id>_S_2.png", "" when the sheet does not load.
    std::string getEngineerAllBody(int soldierId);
    std::string getExpressionsFile(int n);
    std::string getBattleSkillNameEff(int skillId);
    // By the window height in design units: 640 the 960x640 set, 1280 and above the large set, else the
    // 1024x768 set.
    std::string getBuildLogoFile();
    std::string getSoldierLogoFile();
    // The four fragment pictures of a goods item (auto-released); empty without a goods row.
    engine::Array* getFragmentFilesByPropType(int goodsType);

    // ---- Sealed book growth description (PathManager_books.cpp): the language text of the skill type's
    // form filled from the book-skill row of the level; "" for other types or a missing row.
    std::string getSealedNewBookDescByLevelType(int level, int skillType);

    // Sprite-frame names (no prefix).
    std::string getCoinSpriteFrameName();
    std::string getJunZiSpriteFrameName();
    std::string getGoldSpriteFrameName();
    const char* getBlockFile(bool flag);
    std::string getAdvanceIcon(int n);
    std::string getLegionLogoByLegionId(int n);
    std::string getGeneralSmallQualityLogo(int quality);
    std::string getGeneralBigQualityLogo(int quality);
    // Item frames by quality, 1 light to 6 red; "" for any other quality. The names are the package's,
    // spelling included.
    static std::string getPropQualityUnselected(int quality);
    static std::string getPropQualityselected(int quality);
    // Also loads the icon sheet into the sprite-frame cache.
    std::string getSoldierLevelImageName(int n);
};
