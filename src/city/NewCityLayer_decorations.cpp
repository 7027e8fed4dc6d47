// The city map's decorations: fountains and waterfalls, the generals on the platforms, gift boxes, the
// map icons, flowers received, the treasure-gathering countdown and a visited city's treasure box.
#include "buildings/CdBuilding.h"
#include "buildings/DianJiangTai.h"
#include "city/CityContext.h"
#include "city/CityScene.h"
#include "city/NewCityLayer.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/VisitPort.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/model/VisitsModel.h"
#include "core/views/CommonFunc.h"
#include "engine/Array.h"
#include "engine/CallFuncAction.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "friends/FriendsViewIds.h"
#include "guide/TaskIndexController.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelText.h"
#include "ui/ParticleController.h"
#include "ui/RequestDesk.h"
#include "widgets/XAnimationButton.h"
#include "widgets/XSpriteButton.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {
// Shared by fountains and waterfalls: each loop runs frames 1 to 12 of its pattern, so a sheet has
// to supply all twelve under one name scheme.
constexpr int kFramesPerLoop = 12;
constexpr float kDecorationDelay = 0.1f;
// A friend's follow stays up longer than the usual toast.
constexpr float kFollowToastSeconds = 2.0f;
// Compared with the reply's GoodsId only inside the prop branch of onOpenBox; the same number
// under another RewardType is not treated as flowers.
constexpr int kFlowerGoodsId = 1501;
constexpr int kRewardEquip = 1;
constexpr int kRewardProp = 2;
constexpr int kRewardCoin = 3;
constexpr int kRewardContribution = 999999999;

// Fills a pattern that takes exactly one int: "penquan_%d_" with 3 gives "penquan_3_". snprintf
// cuts the result at 63 characters, so longer frame names would silently fail to match.
std::string formatted(const char* pattern, int a) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a);
    return text;
}

// Divisor for pixel offsets. A factor of zero or below falls back to 1, so callers can divide
// without a check.
float contentScale() {
    const float f = engine::Director::sharedDirector()->getContentScaleFactor();
    return f > 0 ? f : 1;
}

// The callers here ignore the result and test for the frames they need instead, which also covers
// a sheet that loaded but lacks a frame.
bool loadSheet(const char* name) {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath(name));
}

// Asked before creating a sprite by frame name, so that a missing frame leads to a skipped
// decoration and not to a failed creation.
bool hasFrame(const std::string& name) {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name) != nullptr;
}

// A sprite of the first frame looping the pattern's frames 1 to last for ever; null without the frame.
engine::Sprite* loopingSprite(const std::string& pattern, int last) {
    // The pattern must still hold its own %d: "penquan_3_%d.png" is tested as "penquan_3_1.png".
    // Only this first frame is checked.
    const std::string first = formatted(pattern.c_str(), 1);
    if (!hasFrame(first)) {
        engine::log("NewCityLayer: no frame %s", first.c_str());
        return nullptr;
    }
    // The sprite is returned even when no animation could be built; it then stands still on its
    // first frame.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(first);
    if (engine::ActionInterval* loop =
            CommonFunc::createAnimate(pattern.c_str(), 1, last, 0, kDecorationDelay))
        sprite->runAction(loop);
    return sprite;
}

// Every dictionary of a list (null: none).
void forEachRecord(engine::Array* list, const std::function<void(engine::Dictionary*)>& visit) {
    // Entries that are not dictionaries are passed over, so one ill-typed record does not stop the
    // rest of the list.
    if (!list) return;
    for (engine::Object* o : *list)
        if (auto* record = dynamic_cast<engine::Dictionary*>(o)) visit(record);
}

std::string intText(int n) {
    return std::to_string(n);
}
} // namespace

// --- fountains and waterfalls ------------------------------------------------------------------------

void NewCityLayer::initPengquan() {
    // This frame is fetched for its texture, which the batch node needs at creation. A batch draws
    // children of one texture only, so the fountain and waterfall frames placed in it must share
    // this sheet's texture.
    loadSheet("build_Movie.plist");
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("penquan_2_1.png");
    // Leaving here also skips initPubu at the end, so without this frame or the background this
    // call sets up no waterfalls either.
    if (!frame || !m_pLayerBg) {
        engine::log("NewCityLayer: no fountains (frame penquan_2_1.png or background missing)");
        return;
    }
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::createWithTexture(frame->getTexture());
    m_pLayerBg->addChild(batch, 0, kFountainBatchTag);
    for (int i = 1; i <= kFountainCount; ++i) {
        // Places 1 to 4 show picture kind 3, places 5 to 7 kind 1 and place 8 kind 2.
        const int kind = i <= 4 ? 3 : (i <= 7 ? 1 : 2);
        engine::Node* place = m_pFountains[i - 1].get();
        if (!place) continue;
        // Only the kind is filled in here; the frame's %d is appended afterwards so that it
        // survives for the animation. Place 6 gives "penquan_1_" and then "penquan_1_%d.png".
        engine::Sprite* fountain = loopingSprite(formatted("penquan_%d_", kind) + "%d.png", kFramesPerLoop);
        if (!fountain) continue;
        // The fountain becomes a child of the batch, not of its place, so the place's position is
        // copied over. This fits as long as the places are laid out in the background's
        // coordinates.
        fountain->setPosition(place->getPosition());
        batch->addChild(fountain);
    }
    // Comes last because the waterfalls look up the batch created above by its tag.
    initPubu();
}

void NewCityLayer::initPubu() {
    // Loaded again so that the method does not depend on initPengquan for its frames. It does
    // depend on it for the batch: without one, only the first waterfall can appear.
    loadSheet("build_Movie.plist");
    engine::Node* batch = m_pLayerBg ? m_pLayerBg->getChildByTag(kFountainBatchTag) : nullptr;
    for (int n = 1; n <= kWaterfallCount; ++n) {
        engine::Node* place = m_pWaterfalls[n - 1].get();
        if (!place) continue;
        engine::Sprite* fall = loopingSprite(formatted("pubu_%d_", n) + "%d.png", kFramesPerLoop);
        if (!fall) continue;
        // The first waterfall hangs on its own place node, hence the zero position; the others go
        // into the batch and take over their place's position.
        if (n == 1) {
            fall->setPosition(engine::Point(0, 0));
            place->addChild(fall);
        } else if (batch) {
            fall->setPosition(place->getPosition());
            // The tag equals the batch's own, but these are children of the batch, so looking the
            // tag up among the background's children still finds the batch.
            batch->addChild(fall, 0, kFountainBatchTag);
        }
    }
}

// --- generals on the platforms -----------------------------------------------------------------------

void NewCityLayer::initGenerals() {
    // A visit reads the friend's generals from the visit model, one's own city from the building
    // list. Without a visit model the list is null and nothing is placed.
    VisitsModel* visit = m_bMainCity ? nullptr : visitPort().visitsModel();
    engine::Array* list = m_bMainCity ? Singleton<BuildListModel>::instance()->getGeneralsInfo()
                                      : (visit ? visit->getGeneralList() : nullptr);
    forEachRecord(list, [this](engine::Dictionary* info) {
        const int position = ReplyNumber::intOf(info, "PosId");
        // Positions below 1 name no platform. Positions above 6 are let through, because
        // showGeneralLogo takes them as "any free platform".
        if (position < 1) return;
        showGeneralLogo(ReplyNumber::intOf(info, "GeneralType"), ReplyNumber::intOf(info, "GeneralId"),
                        position, true);
    });
}

// Platforms are numbered from 1. The result is null when the building is absent or is not a
// DianJiangTai, so callers check it.
DianJiangTai* NewCityLayer::getPlatform(int platform) const {
    return dynamic_cast<DianJiangTai*>(getBuildingByType(kPlatformType, platform));
}

// Changes only the record of who stands where, not the picture. An id of 0 marks the platform as
// free; numbers outside 1 to 6 are ignored.
void NewCityLayer::setGeneralId(int platform, int generalId) {
    if (platform >= 1 && platform <= kPlatformCount) m_platformGenerals[platform - 1] = generalId;
}

// 0 is returned both for a free platform and for a number out of range.
int NewCityLayer::getGeneralId(int platform) const {
    return platform >= 1 && platform <= kPlatformCount ? m_platformGenerals[platform - 1] : 0;
}

DianJiangTai* NewCityLayer::getDianJiangTai(int generalId) const {
    // Free platforms hold 0, so without this check a search for id 0 would return an empty
    // platform as if the general stood there.
    if (generalId <= 0) return nullptr;
    for (int p = 1; p <= kPlatformCount; ++p)
        if (m_platformGenerals[p - 1] == generalId) return getPlatform(p);
    return nullptr;
}

// Good wine buttons carry the general's id as their tag, so the id alone finds the button.
void NewCityLayer::removeGoodWineBtn(int generalId) {
    if (m_pIconLayer) m_pIconLayer->removeChildByTag(generalId, true);
}

// Shows or hides a general. Positions 1 to 6 name a platform; anything larger means any free one
// when showing and the automatically placed one when hiding. Returns false only when no platform
// building is found for the request.
bool NewCityLayer::showGeneralLogo(int generalType, int generalId, int position, bool show) {
    const bool anyPlatform = position > kPlatformCount;
    // Hiding without a platform number can only mean the general placed automatically; with none
    // remembered, just the button goes and the call still counts as done.
    if (!show && anyPlatform) {
        removeGoodWineBtn(generalId);
        if (DianJiangTai* placed = m_pAutoPlaced.get()) placed->showGeneral(generalType, generalId, false);
        return true;
    }
    int p = position;
    if (show && anyPlatform) {
        p = 0;
        // Searches downwards, so the highest free platform wins: with 6 and 5 taken, p becomes 4.
        // With all six taken p stays 0, which is no platform's number.
        for (int k = kPlatformCount; k >= 1 && p == 0; --k)
            if (m_platformGenerals[k - 1] == 0) p = k;
    }
    DianJiangTai* building = getPlatform(p);
    if (!building) return false;
    int keptType = 0, keptId = 0;
    if (show) {
        // A general stands on one platform at a time, so he is first taken off the one recorded
        // for him. This has to precede the drawing below: if old and new platform are the same,
        // hiding afterwards would wipe him out.
        for (int k = 1; k <= kPlatformCount && generalId > 0; ++k) {
            if (m_platformGenerals[k - 1] != generalId) continue;
            removeGoodWineBtn(generalId);
            DianJiangTai* old = getPlatform(k);
            if (old) old->showGeneral(generalType, generalId, false);
            // Forgotten here so that the general who moves off it himself is not taken below for
            // one who was pushed away.
            if (old && old == m_pAutoPlaced.get()) m_pAutoPlaced = nullptr;
            break;
        }
        if (anyPlatform) {
            m_pAutoPlaced = building;
        } else if (building == m_pAutoPlaced.get()) {
            // A named platform outranks an automatic placement. The occupant's type and id are
            // saved now, because showing the newcomer overwrites both.
            keptType = building->getGeneralType();
            keptId = m_platformGenerals[p - 1];
            m_pAutoPlaced = nullptr;
        }
    } else {
        removeGoodWineBtn(generalId);
    }
    building->showGeneral(generalType, generalId, show);
    if (show) {
        // Must come before the button: addGoodWineBtn finds the platform through this record and
        // would otherwise add nothing.
        setGeneralId(p, generalId);
        if (Singleton<BuildListModel>::instance()->haveInteractGids(generalId)) addGoodWineBtn(generalId);
    }
    // The pushed-out general looks for another free platform. If 7 was placed automatically on
    // platform 6 and 9 is then sent there, 7 goes to platform 5 if that is free. The nested call
    // uses an "any" position and so pushes nobody out itself. If all are taken he stays off the
    // map, and the result still tells of the newcomer.
    if (keptType > 0 && keptId != generalId) showGeneralLogo(keptType, keptId, kPlatformCount + 1, true);
    return true;
}

// --- gift boxes --------------------------------------------------------------------------------------

void NewCityLayer::initGive() {
    // Adds boxes without clearing old ones; resetAllGiveBox empties the positions first for that
    // reason.
    VisitsModel* visit = m_bMainCity ? nullptr : visitPort().visitsModel();
    engine::Array* list = m_bMainCity ? Singleton<BuildListModel>::instance()->getGiveInfo()
                                      : (visit ? visit->getGiveInfo() : nullptr);
    forEachRecord(list, [this](engine::Dictionary* info) {
        const engine::String* nick = dynamic_cast<const engine::String*>(info->objectForKey("NickName"));
        // The list gives a SendType, which is moved into the gift-box range: 3 becomes building
        // type 503. The overload taking a dictionary expects a finished BuildType instead.
        addGiveBox(
            ReplyNumber::intOf(info, "PosId"),
            static_cast<BuildType>(ReplyNumber::add(ReplyNumber::intOf(info, "SendType"), kGiftBoxTypeBase)),
            ReplyNumber::intOf(info, "EndTime"), nick ? nick->getCString() : nullptr,
            ReplyNumber::intOf(info, "UserId"));
    });
}

void NewCityLayer::addGiveBox(int position, BuildType type, int endTime, const char* nickName, int userId) {
    // Does not remove a box already at the position, so the caller has to clear it or two would
    // lie on top of each other.
    engine::Node* holder = getGiveNode(position);
    if (!holder) {
        // Only a valid position without a node points to a broken layout and is logged; a number
        // out of range is dropped silently.
        if (position >= 1 && position <= kGiveCount)
            engine::log("NewCityLayer: no gift-box position %d in the layout", position);
        return;
    }
    // The box is built from a record of strings. "isTiming" is "1" only for an end time above 0,
    // and the position travels as "BuildId".
    engine::Dictionary* info = engine::Dictionary::create();
    info->setObject(engine::String::create(intText(type)), "BuildType");
    info->setObject(engine::String::create(endTime > 0 ? "1" : "0"), "isTiming");
    info->setObject(engine::String::create(intText(endTime)), "EndTime");
    // An unknown sender leaves the key out altogether, so that no string is made from a null
    // pointer.
    if (nickName) info->setObject(engine::String::create(nickName), "NickName");
    info->setObject(engine::String::create(intText(userId)), "UserId");
    info->setObject(engine::String::create(intText(position)), "BuildId");
    if (CdBuilding* box = CdBuilding::create(info, m_bMainCity)) holder->addChild(box, 0, kBuildingTag);
}

void NewCityLayer::addGiveBox(engine::Dictionary* info) {
    if (!info) return;
    const int position = ReplyNumber::intOf(info, "PosId");
    // Checked before the removal, so a record with a bad position changes nothing. A valid one
    // replaces the box that lies there.
    if (position < 1 || position > kGiveCount) return;
    removeGiveBox(position);
    const engine::String* nick = dynamic_cast<const engine::String*>(info->objectForKey("NickName"));
    addGiveBox(position, static_cast<BuildType>(ReplyNumber::intOf(info, "BuildType")),
               ReplyNumber::intOf(info, "EndTime"), nick ? nick->getCString() : nullptr,
               ReplyNumber::intOf(info, "UserId"));
}

void NewCityLayer::removeGiveBox(int position) {
    if (engine::Node* holder = getGiveNode(position)) holder->removeChildByTag(kBuildingTag, true);
}

void NewCityLayer::resetAllGiveBox() {
    // Removes every child of the positions, not just those tagged as boxes, and then rebuilds from
    // the current model.
    for (int p = 1; p <= kGiveCount; ++p)
        if (engine::Node* holder = getGiveNode(p)) holder->removeAllChildrenWithCleanup(true);
    initGive();
}

// --- map icons -----------------------------------------------------------------------------------------

void NewCityLayer::placeIcon(engine::Node* icon, engine::Node* slot, const engine::Point& offset) {
    // Offsets are given in pixels and turned into points: 30 at a scale factor of 2 moves the icon
    // by 15. The slot's position is used as it is.
    const float f = contentScale();
    icon->setAnchorPoint(engine::Point(0.5f, 0));
    // Needed for the bottom-centre anchor to count: a node that ignores its anchor would be placed
    // by its bottom-left corner.
    icon->ignoreAnchorPointForPosition(false);
    const engine::Point at = slot ? slot->getPosition() : engine::Point(0, 0);
    icon->setPosition(engine::Point(at.x + offset.x / f, at.y + offset.y / f));
}

void NewCityLayer::initIconLayer() {
    // Walks over a copy of the ids, so the loop does not depend on the model's list staying
    // unchanged. Generals must already be on their platforms, since an id without one gets no
    // button.
    for (int id : std::vector<int>(Singleton<BuildListModel>::instance()->getInteractGids()))
        addGoodWineBtn(id);
}

void NewCityLayer::addGoodWineBtn(int generalId) {
    // The tag check keeps it to one button per general, so repeated calls are harmless.
    if (!m_bMainCity || !m_pIconLayer || m_pIconLayer->getChildByTag(generalId)) return;
    DianJiangTai* platform = getDianJiangTai(generalId);
    if (!platform) return;
    XSpriteButton* button =
        XSpriteButton::create("goodWineIcon.png", 1, "MainUI.plist", this,
                              callfuncO_selector(NewCityLayer::clickGoodWineBtn), false, 0.2f);
    if (!button) return;
    const engine::Rect rect = platform->getBuildRect();
    placeIcon(button, platform->getParent(), engine::Point(0, rect.size.height * 0.5f));
    m_pIconLayer->addChild(button, 0, generalId);
}

void NewCityLayer::clickGoodWineBtn(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // Keeps the layer alive to the end of the method: the calls below hand control to other parts
    // of the game, and members are used after them.
    engine::RefPtr<NewCityLayer> hold(this);
    const int generalId = button->getTag();
    tasks()->removeAndUpdate();
    Singleton<CityContext>::instance()->closeFriendList(true);
    cityPort().openViewByViewId(0, ViewIds::kGeneralTalkLog, 0, generalId, nullptr);
    // One click settles all waiting talks: the buttons of every placed general go, not only the
    // one tapped. The ids are cleared too, or showGeneralLogo would put a button back at the next
    // placement.
    for (int p = 1; p <= kPlatformCount; ++p)
        if (m_platformGenerals[p - 1] > 0) removeGoodWineBtn(m_platformGenerals[p - 1]);
    Singleton<BuildListModel>::instance()->clearInteractGids();
}

void NewCityLayer::initTalkBtn() {
    if (!m_pIconLayer || m_pIconLayer->getChildByTag(kTalkButtonTag)) return;
    VisitsModel* visit = visitPort().visitsModel();
    // The general has to be on a platform first, so this has an effect only once initGenerals has
    // run.
    DianJiangTai* platform = visit ? getDianJiangTai(visit->getTalkGeneralId()) : nullptr;
    if (!platform) return;
    engine::Node* talk = visitPort().makeTalkButton(visit->getTalkGeneralType());
    if (!talk) return;
    placeIcon(talk, platform->getParent(), engine::Point(0, platform->getBuildRect().size.height * 0.5f));
    talk->setScale(1.0f);
    m_pIconLayer->addChild(talk, 0, kTalkButtonTag);
}

void NewCityLayer::showAchieveIcon(engine::Object*) {
    if (!m_bMainCity || !m_pIconLayer || m_pIconLayer->getChildByTag(kAchieveIconTag)) return;
    XSpriteButton* icon =
        XSpriteButton::create("achieveIcon.png", 1, "MainUI.plist", this,
                              callfuncO_selector(NewCityLayer::toClickAchieveIcon), false, 0.2f);
    if (!icon) return;
    NewBuilding* mansion = getBuildingByType(1, 1);
    // Without the building the offset is zero and the icon still appears at the first slot. A
    // rectangle of 200 by 100 gives an offset of 6 to the right and 6 down.
    const engine::Rect rect = mansion ? mansion->getBuildRect() : engine::Rect(0, 0, 0, 0);
    placeIcon(icon, m_pSlots[0].get(), engine::Point(rect.size.width * 0.03f, rect.size.height * -0.06f));
    m_pIconLayer->addChild(icon, 0, kAchieveIconTag);
}

void NewCityLayer::removeAchieveIcon(engine::Object*) {
    if (m_pIconLayer) m_pIconLayer->removeChildByTag(kAchieveIconTag, true);
}

void NewCityLayer::toClickAchieveIcon(engine::Object*) {
    engine::RefPtr<NewCityLayer> hold(this);
    Singleton<CityContext>::instance()->closeFriendList(true);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(0), "buildingId");
    params->setObject(engine::String::create("1"), "buildingType");
    params->setObject(engine::Integer::create(4), "operateType");
    params->setObject(engine::Integer::create(1), "viewindex");
    cityPort().openView(params);
}

void NewCityLayer::onShowClubBossFlag(engine::Object*) {
    if (!m_bMainCity || !m_pIconLayer || m_pIconLayer->getChildByTag(kBossEntryTag)) return;
    NewBuilding* hall = getBuildingByType(15, 1);
    // Unlike the achievement icon, this one is not shown at all without its building.
    if (!hall) return;
    XSpriteButton* entry =
        XSpriteButton::create("bossEntry.png", 1, "MainUI.plist", this,
                              callfuncO_selector(NewCityLayer::toClickArmyGroupLogo), false, 0.2f);
    if (!entry) return;
    placeIcon(entry, hall->getParent(), engine::Point(0, hall->getContentSize().height * 0.5f));
    m_pIconLayer->addChild(entry, 0, kBossEntryTag);
}

void NewCityLayer::hideArmyGroupLogo() {
    if (m_pIconLayer) m_pIconLayer->removeChildByTag(kBossEntryTag, true);
}

// --- flowers, treasure gathering -----------------------------------------------------------------------

void NewCityLayer::showFollow(engine::Object* push) {
    if (!m_bMainCity) return;
    auto* message = dynamic_cast<engine::Dictionary*>(push);
    auto* body = message ? dynamic_cast<engine::Dictionary*>(message->objectForKey("body")) : nullptr;
    // Stored before the effect starts, because showFollowCallBack reads it later to build the
    // toast. A push without a body leaves the name empty.
    m_followNickName = body ? body->valueForKey("NickName")->getCString() : "";
    Singleton<ParticleController>::instance()->showFollow(
        this, callfunc_selector(NewCityLayer::showFollowCallBack));
}

void NewCityLayer::showFollowCallBack() {
    toastText(panelText("frendGiveFollow", {m_followNickName}), kFollowToastSeconds);
}

void NewCityLayer::toOpenJubaoCountDown() {
    Singleton<TimerManager>::instance()->addTimerObjectForKey(
        this, callfuncO_selector(NewCityLayer::jubaoCountDown));
    m_bJubaoTimer = true;
}

void NewCityLayer::onOpenJubaoCountDown(engine::Object*) {
    toOpenJubaoCountDown();
}

void NewCityLayer::jubaoCountDown(engine::Object*) {
    const long time = Singleton<BuildListModel>::instance()->getJubaoTime();
    // Runs on each timer call until the server time reaches the stored time: with 1000 it waits at
    // 999 and finishes at 1000. A stored 0 finishes at the first call.
    if (time != 0 && Singleton<TimerManager>::instance()->getServerTime() < time) return;
    // The flag is written after the timer has been given up, so the layer must outlive the removal
    // even if that drops a reference to it.
    engine::RefPtr<NewCityLayer> hold(this);
    // Unregistered before the event goes out, so that a listener may start a new countdown without
    // its timer being removed here afterwards.
    Singleton<TimerManager>::instance()->removeTimerObjectForKey(
        this, callfuncO_selector(NewCityLayer::jubaoCountDown));
    m_bJubaoTimer = false;
    GameEventListener::shareGameEventListener()->dispatcherEvent("ISCHESTMARK", nullptr);
}

// --- a visited city's treasure box -----------------------------------------------------------------------

void NewCityLayer::initBox() {
    if (!m_pGiveBX) {
        engine::log("NewCityLayer: no box holder m_pGiveBX in the layout");
        return;
    }
    XAnimationButton* button = XAnimationButton::create();
    // Lower numbers receive touches earlier, so the box's button comes 150 ahead of the panel
    // priority.
    const int priority = global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 150;
    button->setAnimationButton("baoxingLightEffect.plist", "baoxiangEffect_", 10, 0.08f, priority,
                               callfuncO_selector(NewCityLayer::toOpenBox), this, nullptr);
    if (!hasFrame("openBaoxiang_1.png")) {
        engine::log("NewCityLayer: no frame openBaoxiang_1.png; the visit box is not shown");
        return;
    }
    button->setPosition(
        engine::Point(button->getPosition().x, button->getPosition().y + 30 / contentScale()));
    // Picture and button share the same z-order, so the order of adding decides: the button is
    // drawn over the picture.
    m_pGiveBX->addChild(engine::Sprite::createWithSpriteFrameName("openBaoxiang_1.png"), 100, kBoxPictureTag);
    m_pGiveBX->addChild(button, 100, kBoxButtonTag);
    VisitsModel* visit = visitPort().visitsModel();
    m_boxShowTime = visit ? visit->getBoxShowTime() : 0;
    schedule(schedule_selector(NewCityLayer::updateSchedule), 1.0f);
    m_bBoxScheduled = true;
}

void NewCityLayer::updateSchedule(float) {
    // Counts down once a second and clears the box on reaching 1: a start of 5 lasts four ticks, a
    // start of 0 or 1 only one.
    --m_boxShowTime;
    if (m_boxShowTime > 1) return;
    unschedule(schedule_selector(NewCityLayer::updateSchedule));
    m_bBoxScheduled = false;
    if (m_pGiveBX) m_pGiveBX->removeAllChildrenWithCleanup(true);
}

bool NewCityLayer::isOpeningBox() const {
    return m_pDesk->isPending();
}

void NewCityLayer::toOpenBox(engine::Object*) {
    // Taps made while a request is pending are dropped, so one box is not asked for twice at once.
    if (isOpeningBox()) return;
    VisitsModel* visit = visitPort().visitsModel();
    if (!visit) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(visit->getUserId()), "FriendUserId");
    // A refusal only lets the box be tapped again.
    m_pDesk->request(kOpenBoxType, params, callfuncO_selector(NewCityLayer::onOpenBox), {.quiet = true});
}

void NewCityLayer::onOpenBox(engine::Object* reply) {
    auto* message = dynamic_cast<engine::Dictionary*>(reply);
    // A reply without a usable body, or one arriving with no visit model, returns before anything
    // is changed: no toast, and the box stays.
    if (!message) return;
    auto* body = dynamic_cast<engine::Dictionary*>(message->objectForKey("body"));
    if (!body) return;
    LanguageManager* texts = ::texts();
    VisitsModel* visit = visitPort().visitsModel();
    if (!visit) return;
    const int rewardType = ReplyNumber::intOf(body, "RewardType");
    const int goodsId = ReplyNumber::intOf(body, "GoodsId");
    const int goodsNum = ReplyNumber::intOf(body, "GoodsNum");
    std::string name;
    if (rewardType == kRewardEquip) {
        name = texts->getEquipNameByType(goodsId);
    } else if (rewardType == kRewardProp) {
        name = texts->getPropNameByType(goodsId);
        // Flowers that were not mailed are added to the visit's count directly: 3 held and 2 won
        // make 5. The event then tells listeners that the count has changed.
        if (goodsId == kFlowerGoodsId && ReplyNumber::intOf(body, "Mailed") == 0) {
            visit->setFlowerNum(ReplyNumber::add(visit->getFlowerNum(), goodsNum));
            GameEventListener::shareGameEventListener()->dispatcherEvent("UPDATA_UPDATA_FOLLOW", nullptr);
        }
    } else if (rewardType == kRewardCoin) {
        name = texts->getCoinNameByType(goodsId);
    } else if (rewardType == kRewardContribution) {
        name = texts->getLanguageByKey("giftTypeCon", nullptr, nullptr);
    } else if (AwardConfig* award = goods()->getAwardConfigByClassAndType(rewardType, goodsId)) {
        name = award->getAwardName();
    }
    panelToast("boxWardTip", {visit->getNickName(), name, intText(goodsNum)});

    if (!m_pGiveBX) return;
    m_pGiveBX->removeAllChildrenWithCleanup(true);
    // Without this the countdown could run out during the opening animation and clear the holder
    // in the middle of it.
    if (m_bBoxScheduled) unschedule(schedule_selector(NewCityLayer::updateSchedule));
    m_bBoxScheduled = false;
    loadSheet("baoxingLightEffect.plist");
    const engine::Point at = m_pGiveBX->getPosition();
    if (hasFrame("openBaoxiang_1.png")) {
        engine::Sprite* open = engine::Sprite::createWithSpriteFrameName("openBaoxiang_1.png");
        open->setPosition(at);
        if (engine::ActionInterval* play = CommonFunc::createAnimate("openBaoxiang_%d.png", 1, 6, 1, 0.1f))
            open->runAction(play);
        m_pGiveBX->addChild(open, 100, kBoxOpenTag);
    }
    engine::ActionInterval* light = hasFrame("LigthEffect_1.png")
                                        ? CommonFunc::createAnimate("LigthEffect_%d.png", 1, 15, 1, 0.1f)
                                        : nullptr;
    // The end of the glow is what empties the holder. With no glow to wait for, it is emptied at
    // once, or the opened box would stay.
    if (!light) {
        closeBox();
        return;
    }
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("LigthEffect_1.png");
    glow->setPosition(engine::Point(at.x, at.y + 60 / contentScale()));
    // The callback runs after the last glow frame and removes both the glow and the opened box.
    glow->runAction(engine::Sequence::createWithTwoActions(
        light, engine::CallFuncAction::create(this, callfunc_selector(NewCityLayer::closeBox))));
    m_pGiveBX->addChild(glow, 100, kBoxLightTag);
}

void NewCityLayer::closeBox() {
    if (m_pGiveBX) m_pGiveBX->removeAllChildrenWithCleanup(true);
}

void NewCityLayer::toClickArmyGroupLogo(engine::Object*) {
    Singleton<CityContext>::instance()->closeFriendList(true);
    // The spinner turns over the battle login, then over the city's boss-room request, each until its
    // reply or its time-out; without a city or a battle server in reach nothing is asked.
    CityScene* city = Singleton<CityContext>::instance()->getCityScene();
    // The friend list has been closed by now even if there is no scene to go on with.
    if (!city) return;
    // Both selectors belong to CityScene, so the target must be the scene; on this layer they
    // would call a method of the wrong class. Reply and refusal lead to the same method.
    m_pDesk->battleLogin(
        callfuncO_selector(CityScene::enterBattleCorpsScene),
        {.refused = callfuncO_selector(CityScene::enterBattleCorpsScene), .spinner = true, .target = city});
}
