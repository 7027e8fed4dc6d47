/*
 * Builds resource paths and sprite-frame names from fixed patterns, numbers and names. A path
 * getter completes a relative path through res, which gives the caller its own string, or resC,
 * which gives short-lived characters; frame-name getters skip both and return the bare name. The
 * class keeps no state here, so the getters can be called in any order. Two of them also load
 * their sheet through loadSheet, which changes the shared sprite-frame cache.
 */
#include "resources/PathManager.h"

#include "engine/SpriteFrameCache.h"
#include "ui/base/ResourcePath.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Declared apart from the definition to carry the attribute, which lets the compiler check the
// arguments from the second on against the format string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    char buf[512];
    va_list args;
    va_start(args, fmt);
    // The result is the full length the text needs, without the terminator, even when the buffer
    // was too small.
    int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    // A negative length reports a formatting error, and the caller gets an empty string.
    if (n < 0) return std::string();
    // Strictly less, because the terminator needs a byte too: 511 characters fit, while at 512 the
    // last one was cut off and the text must be formatted again.
    if (static_cast<std::size_t>(n) < sizeof buf) return std::string(buf, static_cast<std::size_t>(n));
    std::string big(static_cast<std::size_t>(n), '\0');
    // The first pass used up the argument list, so it has to be started again before a second
    // read.
    va_start(args, fmt);
    // The extra byte is for the terminator, which lands on the one the string already keeps behind
    // its characters.
    std::vsnprintf(big.data(), big.size() + 1, fmt, args);
    va_end(args);
    return big;
}

std::string res(const std::string& relative) {
    return ResourcePath::resourcePath(relative);
}

// A prefixed path as the characters of a frame-lived engine string.
const char* resC(const std::string& relative) {
    // The argument is often a temporary that dies with the caller's return statement; the result
    // points into the engine string instead.
    return ResourcePath::getResourcePath(relative.c_str());
}

std::string dec(int n) {
    return std::to_string(n);
}

// Declared early because getters above its definition call it. Unnamed namespaces in one source
// file are the same namespace, so the body at the end belongs to this declaration.
void loadSheet(const std::string& plist);

} // namespace

std::string PathManager::getCostSkillPoint() {
    return res("config/battle/tb_cfg_skill_opt.plist");
}
std::string PathManager::getGoodLuckCfg() {
    return res("config/city/GoodLuck.plist");
}
std::string PathManager::getVipPrivilegeConfig() {
    return res("config/city/vipPrivilege.plist");
}
std::string PathManager::getBuildingDecorationArrange() {
    return res("config/city/BuildingDecorationArrange.plist");
}
std::string PathManager::getLanguageFile() {
    return res("language/language.plist");
}
std::string PathManager::getPlayerExpFile() {
    return res("config/city/tb_cfg_exp_level.plist");
}
std::string PathManager::getCommonCfgFile() {
    return res("config/city/commonCfg.plist");
}
// The training values sit in the common table, so a change of that path moves both.
std::string PathManager::getCommonTrainCfgFile() {
    return getCommonCfgFile();
}
std::string PathManager::getGeneralTrainCfgFile() {
    return res("config/city/skill_att.plist");
}
std::string PathManager::getGoodsCfgFile() {
    return res("config/city/goods.plist");
}
std::string PathManager::getGuideFile() {
    return res("config/city/tb_cfg_guide.plist");
}
std::string PathManager::getPatchCfgFile() {
    return res("config/city/tb_cfg_general_patch.plist");
}
std::string PathManager::getNewTreasureCfgFile() {
    return res("config/city/tb_cfg_gem.plist");
}
std::string PathManager::getTasksCfgFile() {
    return res("config/city/tb_cfg_mission.plist");
}
std::string PathManager::getvipPopERCfgFile() {
    return res("config/city/shopSale.plist");
}
std::string PathManager::getgeneralMusic() {
    return res("config/city/general_sound_cn.plist");
}
std::string PathManager::getAssistCfgFile() {
    return res("config/city/tb_cfg_assist.plist");
}
std::string PathManager::getAssistTerseCfgFile() {
    return res("config/city/tb_cfg_assist_terse.plist");
}
std::string PathManager::getUserSkillCfgFile() {
    return res("config/city/skill_intro.plist");
}
std::string PathManager::getWallPositionCfg() {
    return res("config/city/wallPos.plist");
}
std::string PathManager::getBookSkillFile() {
    return res("config/city/tb_cfg_bookskill.plist");
}
std::string PathManager::getclubcommonshop() {
    return res("config/city/tb_cfg_club_common_shop.plist");
}
std::string PathManager::getclubtreasureshop() {
    return res("config/city/tb_cfg_club_treasure_shop.plist");
}
std::string PathManager::getbuffFile() {
    return res("config/city/tb_cfg_buff.plist");
}
std::string PathManager::getTreasureConfigFile() {
    return res("config/city/tb_cfg_equip_gem.plist");
}
std::string PathManager::getGeneralsRecruitedCfg() {
    return res("config/city/tb_cfg_build_pub.plist");
}
// The directory getters end in a slash, so a file name can be appended directly.
std::string PathManager::getConfigFilePath() {
    return res("config/city/");
}
std::string PathManager::getCCBIFilePath() {
    return res("CCB960_640/");
}
std::string PathManager::getCreateBuildImgPath() {
    return res("build/createBuilding/");
}

std::string PathManager::getFamousGeneralSquareFragment() {
    return res("skin1024_768/FamousGeneralSquare.plist");
}
std::string PathManager::getOLIconFile() {
    return res("skin1024_768/LotteryOL.plist");
}
std::string PathManager::getBaoxiangFile() {
    return res("skin1024_768/MainUI.plist");
}
std::string PathManager::getActivityPacksStarFile() {
    return res("skin1024_768/ActivityPacks.plist");
}
std::string PathManager::getGoodLuckFile() {
    return res("skin1024_768/GoodLuck.plist");
}
std::string PathManager::getUpgradeOrBuild() {
    return res("skin1024_768/buildUpgradeEffect.plist");
}
// The number is ignored: each decoration uses the same sheet.
std::string PathManager::getBuildingDecoration(int) {
    return res("skin1024_768/build_Movie.plist");
}

std::string PathManager::getComponentSkinFile() {
    std::string path = res("skin1024_768/component.plist");
    // Loaded under the same prefixed path that is returned, so the frames are requested before the
    // caller uses the path.
    loadSheet(path);
    return path;
}

std::string PathManager::getIconsFile() {
    return res("skin1024_768/icon.plist");
}
std::string PathManager::getAnimationFile() {
    return res("skin1024_768/OtherEffect.plist");
}
// A single picture; getGoodLuckFile names the sheet and getGoodLuckCfg the table.
std::string PathManager::getGoodLuck() {
    return res("common/RollNum.png");
}
std::string PathManager::getUpgradeOrBuildEffect() {
    return res("build/UpgradeOrBuildEffect.png");
}

// A null name is read as empty, since printing null with %s is undefined, and the result is then
// the directory "skin1024_768/".
const char* PathManager::getPListFilePath(const char* name) {
    return resC(format("skin1024_768/%s", name ? name : ""));
}
const char* PathManager::getNewIndexFilePath(const char* name) {
    return getPListFilePath(name);
}
const char* PathManager::getBarracksFilePath(const char* name) {
    return resC(format("build/barracks/%s", name ? name : ""));
}
const char* PathManager::getAcademyFilePath(const char* name) {
    return resC(format("build/academy/%s", name ? name : ""));
}
std::string PathManager::getBattleFile(const std::string& name) {
    return res("battle/" + name);
}
std::string PathManager::getBattleAttackEff(const std::string& name) {
    return res("battle/attackEffect/" + name);
}
std::string PathManager::getBattleResPonse(const std::string& name) {
    return res("battle/skill_bomb/" + name);
}
std::string PathManager::getAchievementFile(const std::string& name) {
    // Refused before anything is joined, so the caller gets an empty string and not a path with a
    // piece missing. The name "12" gives "logo/achievement/achievement_12.jpg" behind the prefix.
    if (!isSafePathName(name)) return std::string();
    return res("logo/achievement/achievement_" + name + ".jpg");
}
std::string PathManager::getInternalAffairsFile(const std::string& name) {
    if (!isSafePathName(name)) return std::string();
    return res("logo/internalAffairs/internalAffairs_" + name + ".jpg");
}
std::string PathManager::getPropertyLogo(const std::string& name) {
    if (!isSafePathName(name)) return std::string();
    return res("logo/property/" + name + ".jpg");
}

const char* PathManager::getGoodsFilePath(int id) {
    return resC("logo/goods/props_" + dec(id) + ".jpg");
}
// Differs from getGoodsFilePath in both the "T_" and the extension, png against jpg, so one cannot
// be made from the other by swapping the ending.
const char* PathManager::getGoodsFilePathT(int id) {
    return resC("logo/goods/props_T_" + dec(id) + ".png");
}
const char* PathManager::getWarBookFilePath(int id) {
    return resC("logo/goods/warbook_" + dec(id) + ".jpg");
}
const char* PathManager::getEqueipFilePath(int id) {
    return resC("logo/equip/equip_" + dec(id) + ".jpg");
}
std::string PathManager::getAwardTypeFile(int id) {
    return res("logo/awardIcon/award_" + dec(id) + ".png");
}
// Only the id counts; the second argument has no effect.
std::string PathManager::getBarrcksSciencePath(int id, int) {
    return res("BarracksScience/BarracksNewScience_" + dec(id) + ".jpg");
}
std::string PathManager::getSealedBookSkillFilePath(int n) {
    // The digits are joined, not added: 5 gives "s-1005.jpg" and 12 gives "s-10012.jpg".
    return res("skill/s-100" + dec(n) + ".jpg");
}
std::string PathManager::getSealedBookFilePath(int bookType, int variant) {
    // Variant 0 stands for picture 4, so book 2 with variant 0 and with variant 4 both give
    // "sealedBook2_4.jpg".
    return res(format("logo/goods/sealedBook%d_%d.jpg", bookType, variant == 0 ? 4 : variant));
}
std::string PathManager::getSoldiersLogoFile(int soldierId) {
    return res("soldier/soldier" + dec(soldierId) + ".jpg");
}
std::string PathManager::getBuildingListLogoFile(int buildingType) {
    return res("logo/buildListLogo/buildLogo" + dec(buildingType) + ".jpg");
}
std::string PathManager::getCreatingFile(short n) {
    return res("build/createBuilding/creating" + dec(n) + ".png");
}
std::string PathManager::getUpgradingFile(int n) {
    return res("build/building/upgrading" + dec(n) + ".png");
}
std::string PathManager::getInstrumentFile(short n) {
    return res("build/wario/instrument" + dec(n) + ".png");
}
std::string PathManager::getTrapIconPath(int n) {
    return res("soldier/trap_icon_" + dec(n) + ".png");
}
std::string PathManager::getInterIconUrl(int n) {
    return res(format("soldier/inter%d.jpg", n));
}
std::string PathManager::getFragmentFile(int n) {
    return res(format("logo/fragment/fragment%d.jpg", n));
}
std::string PathManager::getPlayerIconFile(int n) {
    return res(format("logo/player/playerLogo_%d.jpg", n));
}
std::string PathManager::getPlayerCircleIconFile(int n) {
    return res(format("logo/player/playerLogo_%d.png", n));
}
std::string PathManager::getTransparentCoin(int n) {
    return res(format("logo/coin/coin%d_T.png", n));
}
std::string PathManager::getEmbattleSoldierPng(int n) {
    return res(format("logo/embattlesoldier/B_%d.png", n));
}
// The id is padded to three digits: 7 gives "B_007_ALL.plist", while 1234 keeps all four.
// getSoldiersImage uses the same stem for the texture, so the two patterns must change together.
std::string PathManager::getSoldiersPlist(int soldierId) {
    return res(format("battle/army/soldier/B_%03d_ALL.plist", soldierId));
}
std::string PathManager::getSoldiersImage(int soldierId) {
    return res(format("battle/army/soldier/B_%03d_ALL.pvr.ccz", soldierId));
}

// Frame names go without res, because a frame is looked up by its name inside a loaded sheet and a
// prefix would make that fail.
std::string PathManager::getCoinSpriteFrameName() {
    return "Reward_Coins.png";
}
std::string PathManager::getJunZiSpriteFrameName() {
    return "Reward_Forage.png";
}
std::string PathManager::getGoldSpriteFrameName() {
    return "Reward_Ingot.png";
}
// Returns string literals, so unlike the C strings from resC these stay valid for the whole run.
const char* PathManager::getBlockFile(bool flag) {
    return flag ? "block1.png" : "block0.png";
}
std::string PathManager::getAdvanceIcon(int n) {
    return "advance" + dec(n) + ".png";
}
std::string PathManager::getLegionLogoByLegionId(int n) {
    return "legionTech_" + dec(n) + ".png";
}
std::string PathManager::getGeneralSmallQualityLogo(int quality) {
    return format("fiveLvSmall%d.png", quality);
}
std::string PathManager::getGeneralBigQualityLogo(int quality) {
    return format("star_%d.png", quality);
}

namespace {
// Position 0 holds quality 1. The selected list below must keep the same order, as both are
// indexed the same way.
constexpr const char* kPropQualityUnselected[] = {"e_LightUnselected.png",  "e_GreenUnselected.png",
                                                  "e_BlueUnselected.png",   "e_PurpleUnselected.png",
                                                  "e_OrangeUnselected.png", "e_RedUnSelected.png"};
constexpr const char* kPropQualitySelected[] = {"e_LightSelected.png",  "e_GreeenSelected.png",
                                                "e_BlueSelected.png",   "e_PurpleSelected.png",
                                                "e_OrangeSelected.png", "e_RedSelected.png"};

// Taking exactly six entries by reference makes a list of another length fail to compile, which
// keeps the bound of 6 true. Quality 3 reads entry 2, the blue frame; 0 and 7 give an empty
// string.
std::string qualityFrame(const char* const (&frames)[6], int quality) {
    return quality >= 1 && quality <= 6 ? frames[quality - 1] : std::string();
}
} // namespace

std::string PathManager::getPropQualityUnselected(int quality) {
    return qualityFrame(kPropQualityUnselected, quality);
}
std::string PathManager::getPropQualityselected(int quality) {
    return qualityFrame(kPropQualitySelected, quality);
}

std::string PathManager::getSoldierLevelImageName(int n) {
    // Loaded before the name is handed out, so the caller can ask the cache for the frame at once.
    // This is the sheet that getIconsFile names without loading it.
    loadSheet(getPListFilePath("icon.plist"));
    return "Level3_" + dec(n) + ".png";
}

namespace {
// The result is not looked at: a missing sheet shows when its frames are asked for.
void loadSheet(const std::string& plist) {
    // Nothing here remembers which sheets were loaded, so each call goes to the cache again.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plist);
}
} // namespace
