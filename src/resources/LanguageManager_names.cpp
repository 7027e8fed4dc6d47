// Names and texts by type and id: the key is built from the number with a fixed pattern and read through
// the general lookup or from one section.
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "core/base/StringUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"

using engine::Array;
using engine::String;

namespace {
std::string dec(int n) {
    return StringUtils::intToString(n);
}
} // namespace

// A type without a text comes back as its own key, so type 12 would show "g_12", and the miss is
// logged. The C string is copied into the returned std::string here, so the result does not depend
// on the buffer.
std::string LanguageManager::getGeneralNameByType(int type) {
    return getgeneralNameLanguageByKey("g_" + dec(type), nullptr, nullptr);
}

std::string LanguageManager::getAssistNameByType(int type) {
    return getLanguageByKey("assist_" + dec(type), nullptr, nullptr);
}

std::string LanguageManager::getSoldiersNameByType(int type) {
    return getLanguageByKey("soldiersName" + dec(type), nullptr, nullptr);
}

std::string LanguageManager::getSealedBookNameByType(int type) {
    return getLanguageByKey("sealedBookName" + dec(type), nullptr, nullptr);
}

std::string LanguageManager::getCoinNameByType(int type) {
    return getKindText("coin", type);
}

std::string LanguageManager::getBuildingNameByType(int type) {
    return getLanguageByKey("buildName" + dec(type), nullptr, nullptr);
}

// Reads only the "equipName" section, and a missing name gives an empty string, where a missing
// goods name gives its key.
std::string LanguageManager::getEquipNameByType(int type) {
    return getCommonLanguageByKeyFromTag("equipName" + dec(type), "equipName", nullptr);
}

// The key is passed twice, as what to look up and as the text to use in its place, so a missing
// name shows up as "goodsName7".
std::string LanguageManager::getPropNameByType(int type) {
    const std::string key = "goodsName" + dec(type);
    return sectionTextOr("GoodsNameDes", key, key);
}

// The pointer goes into what buffer returns, not into the local key, which is gone once this
// returns.
const char* LanguageManager::getGoodsDesByGoodsType(int type) {
    const std::string key = "goodsDes" + dec(type);
    return buffer(sectionTextOr("GoodsNameDes", key, key)).c_str();
}

const char* LanguageManager::getGoodsLackTipByGoodsType(int type) {
    const std::string key = "goodsLackTip" + dec(type);
    return buffer(sectionTextOr("GoodsNameDes", key, key)).c_str();
}

const char* LanguageManager::getGoodsTipByGoodsType(int type) {
    return getGoodsTipByGoodsType(type, nullptr, nullptr);
}

const char* LanguageManager::getGoodsTipByGoodsType(int type, Array* placeholders, Array* values) {
    const std::string key = "goodsTip" + dec(type);
    // Null means there is no text, so an entry that exists but is empty stays empty; only a
    // missing one falls back to the bare key, with nothing filled in.
    const String* text = sectionText("GoodsNameDes", key);
    return buffer(text ? replaceNamed(text->getString(), placeholders, values) : key).c_str();
}

std::string LanguageManager::getNewIndexLanguageByKey(int step) {
    const std::string key = "newindex" + dec(step);
    return sectionTextOr("newIndex", key, key);
}

std::string LanguageManager::getNewcityLanguageByKey(int n) {
    const std::string key = "Newcity" + dec(n);
    return sectionTextOr("NewNpc", key, key);
}

// The dialogue belongs to the head id, not to the type: a general of type 5 with head id 12 reads
// "generalDialog12", and types that share a head share the dialogue. An unknown type is logged and
// gives an empty string.
std::string LanguageManager::getGeneralDialogByKey(int generalType) {
    GeneralConfig* general = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    if (!general) {
        engine::log("LanguageManager: no general of type %d for a dialogue", generalType);
        return std::string();
    }
    const std::string key = "generalDialog" + dec(general->getHeadId());
    return sectionTextOr("general_dialog_cn", key, key);
}

std::string LanguageManager::createQuoteByTypeAndId(int generalType) {
    GeneralConfig* general = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    if (!general) {
        engine::log("LanguageManager: no general of type %d for a quote", generalType);
        return std::string();
    }
    // Sex 1 keeps the profession number and sex 2 adds 2, so profession 1 with sex 2 reads set 3.
    const int set = general->getProfessionI() + 2 * (general->getGeneralSex() - 1);
    const int line = static_cast<int>(10 * engine::Random::shared().nextDouble()) + 1;
    // The substitute is empty here, so a missing quote does not show its key to the player.
    return sectionTextOr("quote", "quote" + dec(set) + "_" + dec(line), std::string());
}

// The first argument is ignored; descriptions share the "MidName" section with the names below and
// differ by the "des_" prefix.
std::string LanguageManager::getMiddesBytagOrType(int, int type) {
    const std::string key = "des_" + dec(type);
    return sectionTextOr("MidName", key, key);
}

std::string LanguageManager::getMidNameBytagOrType(int tag, int type) {
    static const char* const kPrefixes[] = {"gift_", "impact_", "honour_", "general_"};
    // Must stay ahead of the lookup and match the length of kPrefixes: tag 2 with type 7 gives
    // "honour_7", while tag 4 would read past the array.
    if (tag < 0 || tag > 3) return std::string();
    const std::string key = kPrefixes[tag] + dec(type);
    return sectionTextOr("MidName", key, key);
}

// Gives a key rather than a text for equipment, goods and fragments; the caller still has to look
// it up.
std::string LanguageManager::getRewardLanguageKeyByTypeAndId(int awardType, int id) {
    switch (awardType) {
    case 1:
        return "equipName" + dec(id);
    case 2:
        return "goodsName" + dec(id);
    case 3:
        return goods()->getResConfigById(id);
    // These two types have no key and return empty quietly, while an unknown type also writes a
    // log line.
    case 4:
    case 5:
        return std::string();
    case 6:
        // Integer division drops the last two digits, so ids 1200 to 1299 share
        // "generalsFragment_12".
        return "generalsFragment_" + dec(id / 100);
    default:
        engine::log("------------error---------------");
        return std::string();
    }
}
