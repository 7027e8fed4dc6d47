// PathManager: animation sheets of generals and soldiers, emoticon and skill-effect numbering, the sheet
// sets chosen by window height and the fragment pictures of a goods item.
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "resources/PathManager.h"
#include "ui/base/ResourcePath.h"

#include <cstdio>
#include <string>

namespace {
std::string dec(int n) {
    return std::to_string(n);
}

std::string padded(const char* format, int n) {
    char digits[32];
    std::snprintf(digits, sizeof digits, format, n);
    return digits;
}

// Skill ids from here on are written with at least five digits.
constexpr int kFirstLongSkillId = 500000;

// The general's model id when the row exists and the name may go into a path; false otherwise.
bool modelId(int generalType, std::string& model) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    if (!row) {
        engine::log("PathManager: no general of type %d", generalType);
        return false;
    }
    model = row->getModelId();
    return PathManager::isSafePathName(model);
}

// The sheet of an action in "army/J_/<model>/", without its extension; "" for an unknown action.
std::string actionSheet(const std::string& model, int action, int facing) {
    const std::string dir = "army/J_/" + model + "/" + model;
    switch (action) {
    case 1:
        return dir + "_S";
    case 2:
        return dir + "_W_" + dec(facing);
    case 3:
        return dir + "_A_" + dec(facing);
    default:
        return std::string();
    }
}

// Prefix + the action's sheet + extension; the bare prefix for an unknown action, "" without a model.
std::string actionPath(int generalType, int action, int facing, const char* extension) {
    std::string model;
    if (!modelId(generalType, model)) return std::string();
    const std::string sheet = actionSheet(model, action, facing);
    return ResourcePath::resourcePath(sheet.empty() ? sheet : sheet + extension);
}

// Which sheet set the window height picks.
std::string sheetSetByHeight(const char* file) {
    const float height = engine::Director::sharedDirector()->getWinSize().height;
    const char* set = "skin1024_768/";
    if (height == 640)
        set = "skin960_640/";
    else if (height > 640 && height < 800)
        set = "skin1024_768/";
    else if (height >= 1280)
        set = "skin/";
    return ResourcePath::resourcePath(std::string(set) + file);
}
} // namespace

std::string PathManager::getGeneralStandPlist(unsigned int generalType) {
    std::string model;
    if (!modelId(static_cast<int>(generalType), model)) return std::string();
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        ResourcePath::resourcePath("army/J_/" + model + "/" + model + "_S.plist"));
    return model + "_S_8.png";
}

std::string PathManager::getGeneralResPlist(int generalType, int action, int facing) {
    return actionPath(generalType, action, facing, ".plist");
}

std::string PathManager::getGeneralResPng(int generalType, int action, int facing) {
    return actionPath(generalType, action, facing, "");
}

std::string PathManager::getGeneralResCcz(int generalType, int action, int facing) {
    return actionPath(generalType, action, facing, ".pvr.ccz");
}

std::string PathManager::getEngineerAllBody(int soldierId) {
    const std::string name = "B_" + padded("%03d", soldierId);
    const std::string sheet = ResourcePath::resourcePath("army/B_/" + name + "/" + name + "_S.plist");
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet))
        return std::string();
    return name + "_S_2.png";
}

std::string PathManager::getExpressionsFile(int n) {
    return (n <= 9 ? "chatExp0" : "chatExp") + dec(n) + ".png";
}

std::string PathManager::getBattleSkillNameEff(int skillId) {
    const char* format = skillId < kFirstLongSkillId ? "Tskill_%03d.png" : "Tskill_%05d.png";
    return ResourcePath::resourcePath("battle/skill_trigger_effect/" + padded(format, skillId));
}

std::string PathManager::getBuildLogoFile() {
    return sheetSetByHeight("buildLogo.plist");
}

std::string PathManager::getSoldierLogoFile() {
    return sheetSetByHeight("soldier.plist");
}

engine::Array* PathManager::getFragmentFilesByPropType(int goodsType) {
    engine::Array* files = engine::Array::create();
    PropConfig* goods = ::goods()->getPropConfigByType(goodsType);
    if (!goods) return files;
    const std::string stem = "logo/fragment/fragment" + dec(goods->getResultValue());
    for (int i = 1; i <= 4; ++i)
        files->addObject(
            engine::String::create(ResourcePath::resourcePath(stem + padded("%02d", i) + ".jpg")));
    return files;
}
