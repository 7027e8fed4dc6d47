// GoodsConfig: the display description of an award, by award class and type.
//
// Classes: 0 placeholder, 1 equipment, 2 goods, 3 resource, 4 war book, 5 and 10 gem, 6 general fragment
// (general type x 100 + fragment kind), 7 and 8 award kinds, 9 sealed book, 11 buff; any other class gets
// the empty description. An item whose row is missing keeps quality 1 and gets no row-made icon, so a
// panel shows an empty light-framed item instead of failing.
#include "config/AwardConfig.h"
#include "config/BuffConfig.h"
#include "config/EquipConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/ResourcePath.h"

namespace {
// The kind numbers do not rise with quality: kind 1 gives 5, kinds 2 and 3 give 2, kind 7 gives 4.
// An unlisted kind gives 1, the quality an award with a missing row also has.
int resourceQuality(int kind) {
    switch (kind) {
    case 1:
        return 5;
    case 2:
    case 3:
        return 2;
    case 4:
    case 5:
    case 6:
        return 3;
    case 7:
    case 8:
        return 4;
    default:
        return 1;
    }
}

std::string rooted(const std::string& relative) {
    return ResourcePath::getResourcePath(relative.c_str());
}
} // namespace

// The switch only chooses quality and paths; the shared tail turns the quality into the colour and
// the two frame pictures. Class 3 with type 1, for example, gets quality 5, the icon
// "logo/coin/coin1.jpg", the frameless picture "logo/award/res_1.png" and the frames of quality 5.
AwardConfig* GoodsConfig::getAwardConfigByClassAndType(int awardClass, int type) {
    AwardConfig* award = AwardConfig::create();
    if (!award) return nullptr;
    award->setAwardName(texts()->getBlessingNameByClassAndType(awardClass, type));
    std::string unselected, selected;
    // The cast makes a negative class a huge number, so -1 becomes 4294967295 and one comparison
    // rejects both ends of the range. Such an award returns with its name set and empty frame
    // names, before a quality, colour or icon is chosen.
    if (static_cast<unsigned int>(awardClass) > 11) {
        award->setAwardBgFrameName(unselected);
        award->setAwardselectedBg(selected);
        return award;
    }
    PathManager* paths = Singleton<PathManager>::instance();
    int quality = 1;
    std::string icon, noFrame;
    // -1 means that the class sets no frame quality of its own; the tail then uses the award's
    // quality.
    int frameQuality = -1;
    switch (awardClass) {
    case 0:
        quality = 3;
        icon = paths->getGoodsFilePath(0);
        break;
    case 1: {
        EquipConfig* equip = getEquipCfgByType(static_cast<unsigned int>(type));
        quality = equip ? equip->getQuality() : 1;
        // The path is formed from the type alone, so it is set even when the equipment has no row
        // and the quality falls back to 1.
        icon = paths->getEqueipFilePath(type);
        break;
    }
    case 2: {
        PropConfig* prop = getPropConfigByType(type);
        quality = prop ? prop->getQuality() : 1;
        icon = paths->getGoodsFilePath(type);
        break;
    }
    case 3:
        quality = resourceQuality(type);
        icon = rooted("logo/coin/coin" + std::to_string(type) + ".jpg");
        noFrame = rooted("logo/award/res_" + std::to_string(type) + ".png");
        break;
    case 4: {
        WarBookConfig* book = getWarBookConfigByType(type);
        quality = book ? book->getQuality() : 1;
        icon = paths->getWarBookFilePath(type);
        break;
    }
    case 5:
    case 10: {
        TreasureData* gem = getEquipGemCfgBytype(type);
        quality = gem ? gem->getGemQuality() : 1;
        // Unlike equipment, goods and war books, a gem without a row gets an empty icon path.
        icon = gem ? paths->getTreasureFilePath(type) : std::string();
        break;
    }
    case 6: {
        // Integer division drops the fragment kind: type 1203 looks up general 12. The icon below
        // takes the undivided type, since the fragment kind matters there.
        GeneralConfig* general = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type / 100);
        quality = general ? general->getQuality() : 1;
        icon = paths->getFragmentFile(type);
        break;
    }
    // The type plays no part in the pictures of these classes; the class number picks them, so
    // class 7 uses "logo/award/award_7.png".
    case 7:
    case 8:
        quality = 3;
        icon = paths->getAwardTypeFile(awardClass);
        noFrame = rooted("logo/award/award_" + std::to_string(awardClass) + ".png");
        break;
    case 9:
        quality = 1;
        icon = paths->getSealedBookFilePath(type, 0);
        break;
    case 11: {
        quality = 3;
        BuffConfig* buff = getBuffCfgByBuffId(type);
        icon = buff ? paths->getLegionLogoByLegionId(buff->getSaleIcon()) : std::string();
        frameQuality = 3;
        break;
    }
    default:
        break;
    }
    award->setAwardQuality(quality);
    award->setAwardQualityColor(style()->getQualityDefColor(quality));
    award->setAwardIconPath(icon);
    if (frameQuality < 0) frameQuality = quality;
    unselected = PathManager::getPropQualityUnselected(frameQuality);
    selected = PathManager::getPropQualityselected(frameQuality);
    // Only these three classes fill noFrame. For the others the setter is not called, and the
    // record keeps the value it was created with.
    if (awardClass == 3 || awardClass == 7 || awardClass == 8) award->setAwardNoKuanPath(noFrame);
    award->setAwardBgFrameName(unselected);
    award->setAwardselectedBg(selected);
    return award;
}
