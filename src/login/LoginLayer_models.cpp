// The login-reply reader, second half: the feature models, from the soldiers to the welfare data, and
// the city's buildings and generals.
#include "academy/AcademyController.h"
#include "activities/UpdatePacksTime.h"
#include "barracks/BarracksController.h"
#include "buildings/InteriorBonusController.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "core/model/EquipListModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "generals/model/GeneralListModel.h"
#include "legion/LegionController.h"
#include "login/LoginLayer.h"
#include "login/LoginReplyReader.h"

#include <cmath>

namespace {
using R = LoginReplyReader;
using engine::Array;
using engine::Dictionary;

// Relies on the clock of this same login: saveLoginInfo runs setClock before the feature models,
// so the "now" added to a cool-down is the time just received. At server time 1000, a CdSiege of
// 60 ends at 1060. The RestTimes values are handed over as they are read.
void readWarInfo(Dictionary* war) {
    // The cool-downs arrive as remaining seconds; Global keeps them as server times (now + remaining).
    Global* global = ::global();
    global->setCastleCdValue(ReplyNumber::intOf(war, "CdSiege"));
    global->setCastleTimesValue(ReplyNumber::intOf(war, "RestTimesSiege"));
    global->setArmsCdValue(ReplyNumber::intOf(war, "CdRank"));
    global->setArmsTimesValue(ReplyNumber::intOf(war, "RestTimesRank"));
}

void readActivity(Dictionary* activity) {
    Global* global = ::global();
    PlayerInfo* player = ::player();
    player->setRechargeTimes(ReplyNumber::intOf(activity, "RechargeNum"));
    // The cast turns an entry that is not a dictionary into null, and the setter is called
    // regardless; WealOpen below is treated the same way. ActLink differs: without it neither of
    // its setters runs, so Global keeps the earlier link and status.
    global->setSigninInfo(dynamic_cast<Dictionary*>(R::objectOf(activity, "SignInfo")));
    if (Dictionary* link = R::dictOf(activity, "ActLink")) {
        global->setActLink(R::textOf(link, "ActLink"));
        global->setOpenStatus(ReplyNumber::intOf(link, "OpenStatus"));
    }
    player->setFuliCfg(dynamic_cast<Dictionary*>(R::objectOf(activity, "WealOpen")));
}

void readCounters(Dictionary* body) {
    Global* global = ::global();
    if (Dictionary* friends = R::dictOf(body, "Friend")) {
        const int apply = ReplyNumber::intOf(friends, "ApplyNum");
        const int interact = ReplyNumber::intOf(friends, "InteractNum");
        // One ApplyNum feeds both friend counters, so an ApplyNum of 3 starts both at 3. UnReadNum
        // is likewise written to both mail counters below.
        global->setUnReadFriendNum(apply);
        global->setUnRFriendNum(apply);
        global->setUnGetInteractionNum(interact);
    }
    const int unread = ReplyNumber::intOf(body, "UnReadNum");
    // A gift count below 0 is none, as push 109 stores it.
    const int gifts = ReplyNumber::intOf(body, "GiftNum", ReplyNumber::kCount);
    const int chest = ReplyNumber::intOf(body, "isChestMark");
    // Rounds up to two decimals: 0.853 is scaled to 85.3, raised to 86 and stored as 0.86.
    const float discount = std::ceil(R::floatOf(body, "HallDiscounts") * 100.0f) / 100.0f;
    const float skillRatio = R::floatOf(body, "SKillCRatio");
    // The packs go in before setUnGetGiftNum writes the count, so a listener that reacts to the
    // count at once comes after the packs were handed over.
    if (Array* packs = R::arrayOf(body, "GiftInfo"))
        Singleton<UpdatePacksTime>::instance()->AddData(packs, false);
    global->setUnReadMailNum(unread);
    global->setUnRMailNum(unread);
    global->setUnGetGiftNum(gifts);
    global->setChestMark(chest);
    global->setJobsMuseumDiscount(discount);
    global->setSkillUpProbability(skillRatio);
}

void readSwitches(Dictionary* body) {
    Global* global = ::global();
    PlayerInfo* player = ::player();
    if (Dictionary* verify = R::dictOf(body, "VerifyInfo")) player->setVerifyInfo(verify);
    // Runs even when the reply has no UnReadMsg, so chats left from an earlier login do not
    // linger. It has to stay ahead of setUnReadFriChat, or it would drop the new ones.
    global->removeAllUnReadFriChat();
    if (Dictionary* unreadChats = R::dictOf(body, "UnReadMsg")) global->setUnReadFriChat(unreadChats);
    Dictionary* treasure = R::dictOf(body, "ColTreaInfo");
    // Written on every login: without ColTreaInfo the end time becomes 0 instead of keeping the
    // one from an earlier reply.
    Singleton<BuildListModel>::instance()->setJubaoTime(treasure ? ReplyNumber::intOf(treasure, "EndTime")
                                                                 : 0);
    // GeneralListModel gets this array for the second time in one login, since initCityGeneralInfo
    // has already passed it on. BuildListModel gets it only here.
    if (Array* generals = R::arrayOf(body, "Generals")) {
        Singleton<BuildListModel>::instance()->setGeneralsInfo(generals);
        Singleton<GeneralListModel>::instance()->setGeneralListInfo(generals);
    }
    global->setWorldBossIsOpen(ReplyNumber::intOf(body, "WorldBossOpen"), true);
    global->setWorldBossEndTime(ReplyNumber::intOf(body, "WorldBossEndTime"));
    global->setTargetSystemUnNum(ReplyNumber::intOf(body, "UnTargetNum"));
    global->setLegionOpen(ReplyNumber::intOf(body, "ClubWarOpen"));
    global->setOpenBuilds(dynamic_cast<Array*>(R::objectOf(R::dictOf(body, "BaseInfo"), "OpenBuilds")));
    global->setGrowUpAward(dynamic_cast<Dictionary*>(R::objectOf(body, "GroupUpInfo")));
    // Tests whether the entry is there, not its value: a reward sent as 0 is stored, while a
    // missing one leaves the earlier value alone.
    if (R::objectOf(body, "RankFightReward"))
        global->setYWCAward(ReplyNumber::intOf(body, "RankFightReward"));
    global->setTodyTarget(dynamic_cast<Dictionary*>(R::objectOf(body, "TargetVal")));
}

void readGifts(Dictionary* body) {
    Array* gifts = R::arrayOf(body, "SendInfo");
    // The fallback to the scene's list depends on a null pointer, not on the count. An empty list
    // is not stored, so the earlier gift info stays.
    if (!gifts) gifts = R::arrayOf(R::dictOf(body, "Scene"), "SendInfo");
    if (gifts && gifts->count() > 0) Singleton<BuildListModel>::instance()->setGiveInfo(gifts);
    if (Dictionary* welfare = R::dictOf(body, "WelFareInfo")) player()->setFuliInfo(welfare);
}
} // namespace

// Called by saveLoginInfo after the base info, the config and the clock, which parts of it build
// on: the war cool-downs need the server time and the scene needs the worker total. WarInfo and
// Scene were checked there, so they are read here without a test; the optional sections are tested
// first.
void LoginLayer::readFeatureModels(Dictionary* body) {
    Global* global = ::global();
    PlayerInfo* player = ::player();
    if (auto* soldier = dynamic_cast<Dictionary*>(R::objectOf(body, "Soldier")))
        Singleton<BarracksController>::instance()->setSoldiersInfo(soldier);
    readWarInfo(R::dictOf(body, "WarInfo"));
    global->setIsOpenShop(ReplyNumber::intOf(body, "IsOpenShop"));
    if (Array* equipments = R::arrayOf(body, "Equipments"))
        Singleton<EquipListModel>::instance()->initByBackgroundData(equipments);
    player->setPvpOpenTime(body);
    global->setOpenTime(true);
    Dictionary* tech = R::dictOf(body, "TechInfo");
    // An empty TechInfo counts as a missing one, and so does an empty Inters below; in both cases
    // the controller is not called.
    if (tech && tech->count() > 0) Singleton<AcademyController>::instance()->setInitInfo(tech);
    initCitySceneInfo(R::dictOf(body, "Scene"));
    player->setAchieveSum(ReplyNumber::intOf(body, "AchieveFinish"));
    if (Dictionary* club = R::dictOf(body, "Club")) {
        LegionController* legion = Singleton<LegionController>::instance();
        legion->setLegionID(ReplyNumber::intOf(club, "ClubId", R::kUnsigned));
        legion->setCurContribution(ReplyNumber::intOf(club, "DevoteCurrent", R::kUnsigned));
        legion->setClubBossOpen(ReplyNumber::intOf(club, "ClubBossOpen") != 0, true);
    }
    Dictionary* inters = R::dictOf(body, "Inters");
    if (inters && inters->count() > 0)
        Singleton<InteriorBonusController>::instance()->setInteriorInfo(inters);
    initCityGeneralInfo(body);
    if (Dictionary* activity = R::dictOf(body, "Activity")) readActivity(activity);
    readCounters(body);
    readSwitches(body);
    readGifts(body);
}

// PlayerInfo must already hold the worker total, which readBaseInfo sets during a login; a caller
// from elsewhere has to see to that itself.
void LoginLayer::initCitySceneInfo(Dictionary* scene) {
    PlayerInfo* player = ::player();
    BuildListModel* buildings = Singleton<BuildListModel>::instance();
    if (Array* info = R::arrayOf(scene, "BuildingInfo")) {
        const int busy = buildings->setBuildListInfo(info);
        // With 5 workers and 2 busy buildings 3 are free. With 2 workers and 3 busy buildings the
        // difference is -1, which the unsigned cast alone would turn into 65535.
        const int free = player->getWorkerTotal() - busy;
        // More busy buildings than workers leaves none free, never a wrapped count.
        player->setFreeWorker(static_cast<unsigned short>(free > 0 ? free : 0));
        player->setJCoinAdd(0);
        player->setCopperAdd(0);
    }
    // Independent of BuildingInfo: a scene may carry either list without the other, and a missing
    // one leaves its data untouched.
    if (Array* gids = R::arrayOf(scene, "InteractGids")) buildings->setInteractGids(gids);
}

// Without a Generals array the list model is not touched, so the generals already loaded remain.
void LoginLayer::initCityGeneralInfo(Dictionary* body) {
    if (Array* generals = R::arrayOf(body, "Generals"))
        Singleton<GeneralListModel>::instance()->setGeneralListInfo(generals);
}
