/*
 * Turns a battle set-up into a queue of sprite-sheet paths, loads them one per call so that a
 * loading screen can run between steps, and removes them after the battle. preloadBattleResource
 * fills the queue and must come before the loadBattleResource calls that walk it. The releases
 * don't remember what was loaded: they build the paths again from the battle's army models, so the
 * path patterns and the skill and name tests must stay the same on both sides. Sheets live in the
 * shared frame and texture caches, while this object holds just the queue, its index, a pending
 * count and an array of kept frames.
 */
#include "battle/view/BattleResManage.h"

#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BattleSceneModel.h"
#include "config/SkillCfg.h"
#include "config/SkillSpecialEffCfg.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "net/base/ReplyNumber.h"

#include <cstdio>

namespace {

const char* const kFixedSheets[] = {
    "1024_768/battle/attackEffect/addBloodEff.plist", "1024_768/battle/attackEffect/banyue1.plist",
    "1024_768/battle/attackEffect/banyue2.plist",     "1024_768/battle/attackEffect/banyue3.plist",
    "1024_768/battle/attackEffect/handEff1.plist",    "1024_768/battle/attackEffect/handEff2.plist",
    "1024_768/battle/attackEffect/handEff3.plist",    "1024_768/battle/attackEffect/handEff4.plist",
    "1024_768/battle/attackEffect/handEff5.plist",    "1024_768/battle/attackEffect/jianxue.plist",
    "1024_768/battle/attackEffect/jizhongxue.plist",  "1024_768/battle/attackEffect/shitou.plist",
    "1024_768/battle/attackEffect/shizi1.plist",      "1024_768/battle/attackEffect/shizi2.plist",
    "1024_768/battle/attackEffect/shizi3.plist",      "1024_768/battle/attackEffect/skillNameEff.plist",
    "1024_768/battle/attackEffect/zuoShao.plist",     "1024_768/battle/attackEffect/jianEff.plist",
    "1024_768/battle/battleResultBg.plist",           "1024_768/skin1024_768/mainUI_Quan.plist",
    "1024_768/battle/jueji/juejiQiangxi.plist",       "1024_768/battle/jueji/juejiTieBi.plist",
    "1024_768/battle/jueji/caoChuan.plist",
};

// Takes a pattern with one integer. With %03d, 7 becomes 007 and 1234 stays 1234. snprintf cuts a
// result longer than 127 characters instead of overrunning the buffer.
std::string formatted(const char* format, int value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The effect sheets of the fixed list that go after a battle (its first 18), and two more.
constexpr std::size_t kReleasedFixed = 18;
const char* const kReleasedExtra[] = {"1024_768/battle/battleStartEffect.plist",
                                      "1024_768/battle/skillEffectEffect.plist"};

// Two look-ups lead from the skill to its special effect and on to that effect's cartoon number.
// The path carries the cartoon number, not the skill id, so different skills can share one sheet.
std::string skillSheet(int skillId) {
    const int special = SkillCfg::instance()->getSpeciallyEffectId(skillId);
    const int cartoon = SkillSpecialEffCfg::instance()->getSpecialEffInof(special).cartoon;
    return formatted("1024_768/battle/attackEffect/J_%03d_T.plist", cartoon);
}

// Only what was loaded goes, and the look-ups are quiet: a sheet absent from the package never loaded,
// and a texture name may be the sheet's own picture under another name.
void removeSheet(const std::string& sheet, bool texture) {
    // The popup setting belongs to the shared FileUtils, so the earlier value is saved and put
    // back rather than simply switched on.
    engine::FileUtils* files = engine::FileUtils::sharedFileUtils();
    const bool notify = files->isPopupNotify();
    files->setPopupNotify(false);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    if (frames->isSheetLoaded(sheet)) {
        frames->removeSpriteFramesFromFile(sheet);
        // With false the texture stays in the cache, for callers that sweep the unused ones
        // themselves afterwards.
        if (texture)
            engine::TextureCache::sharedTextureCache()->removeTextureForKey(
                BattleResManage::textureOf(sheet));
    }
    files->setPopupNotify(notify);
}

// The result may be null; both releases that receive it test for that.
const BattleSceneModel* controllerModels() {
    return battleController()->getBattleSceneModel();
}

} // namespace

BattleResManage::BattleResManage() : m_pKeepArray(engine::Array::create()) {}

BattleResManage::~BattleResManage() {
    releaseAll();
}

// For example, "a.plist" becomes "a.pvr.ccz"; a name without the ending comes back unchanged. The
// length is tested first because the unsigned subtraction would wrap on a shorter name.
std::string BattleResManage::textureOf(const std::string& sheet) {
    const std::string tail = ".plist";
    if (sheet.size() < tail.size() || sheet.compare(sheet.size() - tail.size(), tail.size(), tail) != 0)
        return sheet;
    return sheet.substr(0, sheet.size() - tail.size()) + ".pvr.ccz";
}

// Slash and dot are outside the accepted set, so "../x" fails at its first character. 32
// characters pass, 33 do not. The explicit ranges keep the result independent of the locale.
bool BattleResManage::isPlainName(const std::string& name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Both the queue and the release come through here, so an id refused at loading is refused at
// release as well.
std::string BattleResManage::generalSheetOf(const std::string& modelId) {
    if (!isPlainName(modelId)) return std::string();
    return "1024_768/battle/army/general/" + modelId + "_ALL.plist";
}

void BattleResManage::preloadBattleResource(engine::Dictionary* setup) {
    m_vecResQueue.clear();
    for (const char* sheet : kFixedSheets)
        m_vecResQueue.emplace_back(sheet);
    // A missing key or an object of another type gives null at either cast, and the queue then
    // holds the fixed sheets alone.
    engine::Dictionary* body =
        setup ? dynamic_cast<engine::Dictionary*>(setup->objectForKey("body")) : nullptr;
    engine::Dictionary* armies =
        body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("armyInfo")) : nullptr;
    if (armies) {
        std::size_t queued = 0;
        for (engine::DictElement* entry : *armies) {
            // Tested before an entry is handled, so exactly 64 armies pass without the log line.
            // Entries that are not dictionaries are skipped and don't count towards the limit.
            if (queued == kMaxArmies) {
                engine::log("BattleResManage: more than %zu armies, the rest load with the battle",
                            kMaxArmies);
                break;
            }
            if (auto* army = dynamic_cast<engine::Dictionary*>(entry->getObject())) {
                queueArmy(army);
                ++queued;
            }
        }
    }
    m_nLoadIndex = 0;
}

// Adds one to three paths. Repeats are not filtered: two armies with the same soldier type queue
// that sheet twice, and each takes its own loading step.
void BattleResManage::queueArmy(engine::Dictionary* army) {
    m_vecResQueue.push_back(
        formatted("1024_768/battle/army/soldier/B_%03d_ALL.plist", ReplyNumber::intOf(army, "soldierType")));
    const std::string sheet = generalSheetOf(army->valueForKey("ModelId")->getCString());
    if (!sheet.empty())
        m_vecResQueue.push_back(sheet);
    else
        engine::log("BattleResManage: an army's model id is not a plain name; no general sheet");
    // Zero or less means no skill, the same test that releaseBattleResource applies to the army
    // model.
    int skillId = ReplyNumber::intOf(army, "SkillId");
    if (skillId > 0) {
        m_vecResQueue.push_back(skillSheet(skillId));
    }
}

bool BattleResManage::loadBattleResource() {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. Once the queue has been cleared its size is 0, so later calls skip this branch whatever
    // the index is.
    if (m_nLoadIndex >= 0 && static_cast<std::size_t>(m_nLoadIndex) < m_vecResQueue.size()) {
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
        // This is a static setting shared by later PVR loads, so it is on just around this one and
        // goes off again below.
        engine::Texture2D::PVRImagesHavePremultipliedAlpha(true);
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            m_vecResQueue[static_cast<std::size_t>(m_nLoadIndex)]);
        ++m_nLoadIndex;
        engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);
        return false;
    }
    m_vecResQueue.clear();
    // With 25 sheets queued, calls 1 to 25 return false and call 26 returns true, unless an
    // asynchronous texture is still pending; the caller then has to keep asking.
    return m_nAsyncCount <= 0;
}

void BattleResManage::releaseBattleResource() {
    releaseBattleResource(controllerModels());
}

void BattleResManage::releaseBattleResource(const BattleSceneModel* battle) {
    // Dropping the queue also ends a load that is still under way: the next loading step finds
    // nothing left to do.
    m_vecResQueue.clear();
    m_nLoadIndex = 0;
    for (std::size_t i = 0; i < kReleasedFixed; ++i)
        removeSheet(kFixedSheets[i], true);
    for (const char* sheet : kReleasedExtra)
        removeSheet(sheet, true);
    // Without a model just the skill sheets are skipped; the sheets named in this file have
    // already been handled.
    if (!battle) return;
    for (const auto& army : battle->getArmyModels())
        if (army && army->getGeneralSkill() > 0) removeSheet(skillSheet(army->getGeneralSkill()), true);
}

void BattleResManage::releaseArmyResource() {
    releaseArmyResource(controllerModels());
}

void BattleResManage::releaseArmyResource(const BattleSceneModel* battle) {
    if (battle)
        for (const auto& army : battle->getArmyModels()) {
            if (!army) continue;
            removeSheet(formatted("1024_768/battle/army/soldier/B_%03d_ALL.plist", army->getSoldierType()),
                        false);
            const std::string general = generalSheetOf(army->getModelID());
            if (!general.empty()) removeSheet(general, false);
        }
    // Runs last, once the frames that refer to these textures have left the cache, and it runs
    // even without a model. This is why the calls above pass false.
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
}

// Also called by the destructor, so it has to cope with an array that is already gone. Emptying
// the array before dropping it lets the frames go even if someone still holds the array from
// getKeepArray.
void BattleResManage::releaseAll() {
    if (!m_pKeepArray) return;
    m_pKeepArray->removeAllObjects();
    m_pKeepArray = nullptr;
}
