// Award names by class and type, inventory item names, and the texts read by a number from one section
// each: buffs, war books and gems, battles, equipment effects, missions, stages, talents, the pub's
// unlock descriptions, careers and the task guide's dialogues.
#include "core/base/PlayerPort.h"
#include "core/base/StringUtils.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"

#include <algorithm>

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {
std::string dec(int n) {
    return StringUtils::intToString(n);
}

// The last guide with texts of its own; later guides share its texts.
constexpr int kLastGuide = 18;
} // namespace

// Award classes and goods kinds are separate numberings: class 3 is a coin here, while
// getGoodsName has no case for 3. The type goes straight to the name lookup of the chosen class,
// so this needs no inventory. An unlisted class gives an empty string, not a key or an error.
std::string LanguageManager::getBlessingNameByClassAndType(int awardClass, int type) {
    switch (awardClass) {
    case 1:
        return getEquipNameByType(type);
    case 2:
        return getPropNameByType(type);
    case 3:
        return getCoinNameByType(type);
    case 4:
        return getWarBookNameByType(type);
    case 5:
    case 10:
        return getTreasureNameByType(type);
    case 6: {
        // Type = general type x 100 + fragment kind; the last digit picks the fragment text.
        std::string name = getGeneralNameByType(type / 100);
        // For type 1203 the general is 1203 / 100 = 12 and the fragment kind 1203 % 10 = 3. The
        // tens digit takes no part, so 1213 yields the same name.
        return name + getKindText("generalsFragment_", type % 10);
    }
    // These two classes have one text each: the class number itself is the index into "awardType",
    // and type is ignored.
    case 7:
    case 8:
        return getKindText("awardType", awardClass);
    case 9:
        return getKindText("sealedBookName", type);
    case 11:
        return getLegionNameByLegionId(type);
    default:
        return std::string();
    }
}

// Takes the same combined number as class 6 above, general type times 100 plus kind, and not a
// bare general type.
std::string LanguageManager::getFragmentNameById(int type) {
    return getBlessingNameByClassAndType(6, type);
}

// For kinds 1, 4 and 5 the id names an owned item, so the model is fetched first and its type
// gives the name. For kind 2 the id already is the type. An item that isn't found, or an unlisted
// kind, gives an empty string, so callers can't tell the two apart.
std::string LanguageManager::getGoodsName(int kind, int id) {
    switch (kind) {
    case 1: {
        EquipModel* equip = Singleton<EquipListModel>::instance()->getEquipModelById(id);
        return equip ? getEquipNameByType(equip->getEquipType()) : std::string();
    }
    case 2:
        return getPropNameByType(id);
    case 4: {
        WarbookModel* book = bag()->getWarBooKModelByGoodsId(id);
        return book ? getWarBookNameByType(book->getEquipType()) : std::string();
    }
    case 5: {
        TreasureModel* gem = bag()->getTreasuremodelByGoodsId(id);
        return gem ? getTreasureNameByType(gem->getEquipType()) : std::string();
    }
    default:
        return std::string();
    }
}

// The four buff getters read one section and differ only in the key prefix: type 12 reads
// "BuffName_12", "BuffDesc_12" and so on. A missing entry gives an empty string, which for the
// icon means an empty path.
std::string LanguageManager::getBuffNameByType(int type) {
    return buffer(sectionTextOr("buff_cn", "BuffName_" + dec(type), std::string()));
}

std::string LanguageManager::getBuffDescByType(int type) {
    return buffer(sectionTextOr("buff_cn", "BuffDesc_" + dec(type), std::string()));
}

std::string LanguageManager::getBuffTitleByType(int type) {
    return buffer(sectionTextOr("buff_cn", "BuffTitle_" + dec(type), std::string()));
}

std::string LanguageManager::getBuffIconPathByType(int type) {
    return buffer(sectionTextOr("buff_cn", "BuffIcon_" + dec(type), std::string()));
}

// Legions have no section of their own: a legion id is looked up among the buffs, so legion 7 and
// buff 7 share "BuffName_7". Changing that entry renames both. Unlike getBuffNameByType, the text
// is returned without going through buffer().
std::string LanguageManager::getLegionNameByLegionId(int id) {
    return sectionTextOr("buff_cn", "BuffName_" + dec(id), std::string());
}

std::string LanguageManager::getLegionDescByLegionId(int id, int) {
    return sectionTextOr("buff_cn", "BuffDesc_" + dec(id), std::string());
}

std::string LanguageManager::getWarBookNameByType(int type) {
    return getWarTreasureLanguageByKey("WarBookName_" + dec(type), nullptr, nullptr);
}

std::string LanguageManager::getTreasureNameByType(int type) {
    return getWarTreasureLanguageByKey("GemName_" + dec(type), nullptr, nullptr);
}

std::string LanguageManager::getTreasureGemEffectByType(int type) {
    return getWarTreasureLanguageByKey("GemEffect_" + dec(type), nullptr, nullptr);
}

std::string LanguageManager::getSoldierTypeDisByType(int type) {
    return getKindText("soldierTypeDes", type);
}

std::string LanguageManager::getMulBattleName(int number) {
    return sectionTextOr("BattleName", dec(number), std::string());
}

// The fallback is the id in digits, so a missing entry 17 shows "17" instead of a blank.
std::string LanguageManager::getEquipPropertDes(int id) {
    return buffer(sectionTextOr("equip_pro_effect_cn", dec(id), dec(id)));
}

std::string LanguageManager::getMissonNameById(int id) {
    return sectionTextOr("task", "MIssionName_" + dec(id), std::string());
}

std::string LanguageManager::getMissonDescById(int id) {
    return sectionTextOr("task", "MissionDesc_" + dec(id), std::string());
}

std::string LanguageManager::getPveNamebyWardId(int id) {
    return sectionTextOr("PveName_cn", "PveName_" + dec(id), std::string());
}

// Without values the text comes back as stored, with its placeholders still in it and without
// going through buffer(). A missing key gives an empty string before values is looked at.
std::string LanguageManager::getRoleTalentDesc(const std::string& key, Array* values) {
    const String* text = sectionText("RoleDescription", key);
    if (!text) return std::string();
    if (!values) return text->getString();
    return buffer(replaceIndexed(text->getString(), values));
}

// The placeholders are named by the caller here, where getRoleTalentDesc relies on replaceIndexed,
// so the two arrays must match position by position.
std::string LanguageManager::getclubTechByReplaceArray(const char* key, Array* placeholders, Array* values) {
    // A std::string can't be built from a null pointer, so a null key is turned into an empty one
    // before the lookup.
    const String* text = sectionText("clubTech_cn", key ? key : "");
    return buffer(text ? replaceNamed(text->getString(), placeholders, values) : std::string());
}

// Walks four levels: section, the player's camp, the number, then "UnlockDesc". For camp 2 and
// number 5 that is pub_desc_cn, "2", "5", "UnlockDesc". The camp is read on each call, so the same
// number can give another text for another player. dynamic_cast gives null for a null pointer as
// well as for a wrong type, so one check per level covers both, and a gap at any level gives an
// empty string.
std::string LanguageManager::getJobsMuseumDesc(int number) {
    auto* pub = dynamic_cast<Dictionary*>(m_pLanguage->objectForKey("pub_desc_cn"));
    if (!pub) return std::string();
    auto* camp = dynamic_cast<Dictionary*>(pub->objectForKey(dec(playerPort().getUserCamp())));
    if (!camp) return std::string();
    auto* entry = dynamic_cast<Dictionary*>(camp->objectForKey(dec(number)));
    if (!entry) return std::string();
    auto* text = dynamic_cast<String*>(entry->objectForKey("UnlockDesc"));
    return text ? text->getString() : std::string();
}

std::string LanguageManager::getGeneralCareer(int number) {
    const std::string key = "GeneralCareer_" + dec(number);
    bool found = false;
    std::string text = generalText(key, found);
    // The flag and not the text decides, so an entry that is found but empty is returned as it is.
    // Only a failed lookup logs a warning and shows the key in place of the text.
    if (!found) {
        engine::logOnce(engine::LogLevel::Warn, "没有发现语言包");
        return key;
    }
    return text;
}

std::string LanguageManager::getGuideDlgById(int guide, int step) {
    // Guides above 18 reuse the texts of guide 18: guide 20, step 3 reads "Guide18_Dialog3". Only
    // the upper end is limited, and the step not at all. When nothing is found the key itself is
    // returned, so a caller can't take a non-empty result as proof that the step exists.
    const std::string key = "Guide" + dec(std::min(guide, kLastGuide)) + "_Dialog" + dec(step);
    const String* text = optionalSectionText("guide_cn", key);
    return text ? text->getString() : key;
}

std::string LanguageManager::getGuideDlgTitleById(int guide) {
    // Must apply the same limit as getGuideDlgById, or a late guide would show a title that
    // doesn't belong to its dialogues.
    const std::string key = "Guide" + dec(std::min(guide, kLastGuide)) + "_Title";
    return sectionTextOr("guide_cn", key, key);
}
