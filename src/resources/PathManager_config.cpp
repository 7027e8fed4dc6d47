// PathManager: pictures whose name comes from a configuration row, and the check of names from data.
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "config/SkillCfg.h"
#include "config/TreasureData.h"
#include "engine/Log.h"
#include "resources/PathManager.h"
#include "ui/base/ResourcePath.h"

#include <cstdio>
#include <string>

namespace {
const char* rooted(const std::string& relative) {
    return ResourcePath::getResourcePath(relative.c_str());
}

// Logs a missing row itself, so callers only test for null and return an empty string.
GeneralConfig* generalRow(int generalType) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    if (!row) engine::log("PathManager: no general of type %d", generalType);
    return row;
}

// Head + the general's portrait id (written with format) + tail, under the resource prefix; "" without
// the general's row.
std::string portraitPicture(int generalType, const std::string& head, const char* format,
                            const std::string& tail) {
    // The file is named after the row's portrait id, not the type passed in. The format must take
    // exactly one int; with "%03d" the id 7 becomes "007", with "%d" it stays "7".
    GeneralConfig* row = generalRow(generalType);
    if (!row) return std::string();
    char id[32];
    std::snprintf(id, sizeof id, format, row->getHeadId());
    return ResourcePath::resourcePath(head + id + tail);
}
} // namespace

// Accepts a name as an integer or as a word of letters, digits and underscores. Neither form lets
// a dot or a slash through, so an accepted name cannot lead into another folder.
bool PathManager::isSafePathName(const std::string& name) {
    bool ok = !name.empty();
    // An integer: digits with an optional minus sign, at most the digits of a 64-bit number.
    const std::size_t start = !name.empty() && name[0] == '-' ? 1 : 0;
    // A lone "-" fails, since at least one character must follow the sign. The sign does not count
    // towards the 19 digits.
    bool integer = ok && name.size() > start && name.size() - start <= 19;
    for (std::size_t i = start; integer && i < name.size(); ++i)
        integer = name[i] >= '0' && name[i] <= '9';
    // A word has no minus sign, so "-12" passes only as an integer, while a run of 25 digits
    // passes only as a word.
    bool word = ok && name.size() <= 32;
    for (std::size_t i = 0; word && i < name.size(); ++i) {
        const char c = name[i];
        word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    }
    if (integer || word) return true;
    // Only the length is logged; the refused text itself stays out of the log.
    engine::log("PathManager: refused a name of %zu bytes for a path", name.size());
    return false;
}

// A type without a row gives an empty string and, unlike the general lookups here, no log line.
const char* PathManager::getTreasureFilePath(int gemType) {
    TreasureData* row = goods()->getEquipGemCfgBytype(gemType);
    if (!row) return "";
    return rooted("logo/goods/treasure_" + std::to_string(row->getIcon()) + ".jpg");
}

std::string PathManager::getGeneralTalkLogo(int generalType) {
    return portraitPicture(generalType, "logo/generalTalkLogo/J_", "%03d", ".png");
}

std::string PathManager::getGeneralEmbattlebodyName(int generalType) {
    return portraitPicture(generalType, "logo/embattlegeneral/N_", "%d", ".png");
}

std::string PathManager::getNPCHeadURL(int generalType) {
    return portraitPicture(generalType, "npcHead/npc_", "%d", "_icon.png");
}

std::string PathManager::getGeneralRecruitFile(int generalType) {
    return portraitPicture(generalType, "generalrecruit/recruit_", "%d", ".jpg");
}

// The model id is text from the row, so it must pass isSafePathName before it joins a path; the
// portrait methods insert a formatted number and need no such check.
std::string PathManager::getGeneralWholeImageName(int generalType) {
    GeneralConfig* row = generalRow(generalType);
    if (!row) return std::string();
    const std::string model = row->getModelId();
    if (!isSafePathName(model)) return std::string();
    return ResourcePath::resourcePath("generalwhole/" + model + ".png");
}

// Checks only the part between head and tail, because the dot of ".jpg" would fail the name check.
// "skill_12.jpg" has 12 characters; less 6 and 4, the 2 left are "12".
std::string PathManager::getSkillIconUrl(int skillId) {
    static const std::string kHead = "skill_";
    static const std::string kTail = ".jpg";
    // The length test must come before substr: the sizes are unsigned, so a shorter name would
    // make the subtraction wrap. "skill_.jpg" passes the length test but leaves an empty middle,
    // which isSafePathName refuses.
    const std::string icon = Singleton<SkillCfg>::instance()->getSkillIcon(skillId, kTail);
    // The icon entry of the row sits between the head and the tail.
    if (icon.size() < kHead.size() + kTail.size() ||
        !isSafePathName(icon.substr(kHead.size(), icon.size() - kHead.size() - kTail.size())))
        return std::string();
    return ResourcePath::resourcePath("skill/" + icon);
}

// Goes from type to quality through the row, then leaves the naming to getGeneralBigQualityLogo.
std::string PathManager::getGeneralBigQualityLogoByType(int generalType) {
    GeneralConfig* row = generalRow(generalType);
    if (!row) return std::string();
    return getGeneralBigQualityLogo(row->getQuality());
}
