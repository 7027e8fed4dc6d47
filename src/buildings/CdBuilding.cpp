/*
 * Runs a map node that counts down to an end time and, for a gift box, sends the opening and
 * applies its reply. Both ways of making the node set m_endTime and may call countDown, which
 * registers showCdTime as the tick that lowers m_remaining and redraws the time. openGiveBox leads
 * through openBoxFree or chackEnoughGoldOpen to sendOpen, and an accepted or refused reply comes
 * back to callbackOpenGive. The pending state of m_pDesk joins the two halves: it blocks a second
 * opening and keeps a box whose time is up on the map.
 */
#include "buildings/CdBuilding.h"

#include "buildings/BlinkMark.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/model/EquipListModel.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Animate.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
// Children stack by these values: the nickname (101) lies under the upgrade effect (102), then
// comes the time's background (150), with the time itself on top (1000).
constexpr int kLabelZ = 1000;
constexpr int kLabelBgZ = 150;
constexpr int kUpgradeZ = 102;
constexpr int kNicknameZ = 101; // the node's own name plate is at NewBuilding::kNameZ

} // namespace

CdBuilding::CdBuilding() : m_pDesk(RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

CdBuilding* CdBuilding::create(Dictionary* info, bool open) {
    return engine::create<CdBuilding>(&CdBuilding::initCdBuilding, info, open);
}

CdBuilding* CdBuilding::create(BuildingModel* record, bool open) {
    return engine::create<CdBuilding>(&CdBuilding::initCdBuildingWithModel, record, open);
}

// The tick is registered under this object's pointer, so it must be taken off before the object
// goes. The hasInstance test covers a node that is destroyed when there is no timer manager.
CdBuilding::~CdBuilding() {
    if (Singleton<TimerManager>::hasInstance())
        Singleton<TimerManager>::instance()->removeTimerObjectForKey(
            this, callfuncO_selector(CdBuilding::showCdTime));
}

bool CdBuilding::initCdBuilding(Dictionary* info, bool open) {
    if (!info) return false;
    if (!initBuilding(static_cast<BuildType>(ReplyNumber::intOf(info, "BuildType")), open)) return false;
    // A giver's box shows the nickname at once; the type's plate comes only from the city's naming.
    if (auto* nick = dynamic_cast<String*>(info->objectForKey("NickName"))) {
        m_nickName = nick->getCString();
        m_bHasNick = true;
        // Must follow m_bHasNick: without the flag setBuildName would hand the null name to
        // NewBuilding and the nickname would not be drawn.
        setBuildName(nullptr);
    }
    m_bTiming = ReplyNumber::intOf(info, "isTiming") > 0;
    if (m_bTiming) {
        m_endTime = ReplyNumber::intOf(info, "EndTime");
        // A box whose end has already passed gets no tick, so m_remaining stays 0 and the timer
        // never takes the box off the map.
        if (Singleton<TimerManager>::instance()->getServerTime() < m_endTime) countDown();
    }
    m_userId = ReplyNumber::intOf(info, "UserId");
    m_position = ReplyNumber::intOf(info, "BuildId");
    return true;
}

bool CdBuilding::initCdBuildingWithModel(BuildingModel* record, bool open) {
    if (!record || !initBuilding(record->getBuildType(), open)) return false;
    m_pRecord = record;
    m_endTime = ReplyNumber::saturated(static_cast<long long>(record->getUpTime()));
    // An upgrade already over ends its count at the first tick.
    if (record->getUpGradeFlag() && global()->getOpenTime()) countDown();
    return true;
}

void CdBuilding::countDown() {
    TimerManager* timers = Singleton<TimerManager>::instance();
    // The difference is taken in long long because subtracting two ints could overflow. An end of
    // 1000 at server time 990 gives 10; a past end gives a negative number, which the first tick
    // treats as finished.
    m_remaining = ReplyNumber::saturated(static_cast<long long>(m_endTime) - timers->getServerTime());
    timers->addTimerObjectForKey(this, callfuncO_selector(CdBuilding::showCdTime));
}

// With a nickname the text passed in is not shown: null only adds a call to nameAfterType, and the
// label under kNameTag gets the nickname either way. Later calls find that label by its tag and
// reuse it.
void CdBuilding::setBuildName(const char* name) {
    if (!m_bHasNick) {
        NewBuilding::setBuildName(name);
        return;
    }
    if (!name) nameAfterType();
    auto* label = dynamic_cast<LabelTTF*>(getChildByTag(kNameTag));
    if (!label) {
        label = LabelTTF::create("", "Arial", 12);
        if (!label) return;
        SystemStyle* style = ::style();
        style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(22)), 36,
                              SystemStyle::kDefFontName);
        const float pictureY = getPicture() ? getPicture()->getPositionY() : 0;
        label->setPositionY(pictureY + getBuildRect().size.height / 3);
        addChild(label, kNicknameZ, kNameTag);
    }
    label->setString(m_nickName.c_str());
}

void CdBuilding::createTimeLabel() {
    m_pTimeLabel = LabelTTF::create("00:00:00", "Arial", 12);
    if (!m_pTimeLabel) return;
    SystemStyle* style = ::style();
    style->setDefaultFont(m_pTimeLabel, static_cast<float>(style->getRepairFontSize()), 44,
                          SystemStyle::kDefFontName);
    const float height = getPicture() ? getPicture()->getContentSize().height : 0;
    m_pTimeLabel->setPosition(Point(0, 0.6f * height));
    addChild(m_pTimeLabel, kLabelZ);
    createLabelBg();
}

void CdBuilding::createLabelBg() {
    if (!m_pTimeLabel) return;
    if (Sprite* bg = Sprite::create(Singleton<PathManager>::instance()->getUpgradeOrBuildEffect())) {
        // The offset is one pixel expressed in points: at a content scale of 2 it is 0.5. The
        // label must already be in place, since its position is read here.
        bg->setPosition(m_pTimeLabel->getPosition() +
                        Point(0, 1.0f / Director::sharedDirector()->getContentScaleFactor()));
        addChild(bg, kLabelBgZ, kLabelBgTag);
    }
}

// m_pTimeLabel is a plain pointer kept alive by the child list, so it is cleared as soon as the
// label leaves; the next tick or showUpgradeMovie tests it before use.
void CdBuilding::removeLabelAndBg() {
    if (m_pTimeLabel) m_pTimeLabel->removeFromParentAndCleanup(true);
    m_pTimeLabel = nullptr;
    if (Node* bg = getChildByTag(kLabelBgTag)) bg->removeFromParentAndCleanup(true);
}

void CdBuilding::showCdTime(Object*) {
    // A box that takes itself off the map stays alive until this tick returns.
    RefPtr<CdBuilding> hold(this);
    // The label is made by the first tick, not by countDown, and is made again here if it has been
    // removed while the count still runs.
    if (!m_pTimeLabel) createTimeLabel();
    const int left = m_remaining;
    if (left < 1 && isOpening()) {
        // Its opening's reply is what writes the rewards and the gold: the box stays, showing zero,
        // and leaves at the first tick after the opening ends (an accepted one takes it away itself).
        if (m_pTimeLabel) m_pTimeLabel->setString(StringUtils::formatTime(0).c_str());
        // Leaves m_remaining as it is and the timer registered, so the same test is repeated on
        // the next tick.
        return;
    }
    // The value before the decrement is the one shown. From 2, the ticks show 2 and then 1; the
    // third finds 0, ends the count and leaves m_remaining at -1.
    m_remaining = left - 1;
    if (left < 1) {
        Singleton<TimerManager>::instance()->removeTimerObjectForKey(
            this, callfuncO_selector(CdBuilding::showCdTime));
        removeLabelAndBg();
        // Types from 500 up are gift boxes and leave the map. A record-made building of a lower
        // type stays and loses only its time line.
        if (getBuildType() >= 500) removeFromParentAndCleanup(true);
        return;
    }
    if (m_pTimeLabel) m_pTimeLabel->setString(StringUtils::formatTime(left).c_str());
}

void CdBuilding::showUpgradeMovie(int divisor) {
    // A divisor of 0 would break the integer division below, and the tag test keeps a second call
    // from stacking another effect on the first.
    if (divisor < 1 || getChildByTag(kUpgradeTag)) return;
    // The frames have to be in the cache before framesOf asks for them by name, so a failed load
    // ends the call before a sprite is made.
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getUpgradeOrBuild()))
        return;
    Sprite* effect = Sprite::create();
    if (!effect) return;
    effect->setAnchorPoint(Point(0.5f, 0));
    effect->runAction(
        RepeatForever::create(Animate::create(BlinkMark::framesOf("buildUpgradeEffect_", 1, 17, 0.1f))));
    const Size picture = getPicture() ? getPicture()->getContentSize() : Size();
    const float scale = Director::sharedDirector()->getContentScaleFactor();
    // The width is divided as an integer first, then scaled: 101 wide with divisor 2 and scale 2
    // gives 50, then 25.
    effect->setPosition(Point(static_cast<float>(static_cast<int>(picture.width) / divisor) / scale,
                              picture.height / 2 / scale));
    addChild(effect, kUpgradeZ, kUpgradeTag);
    // If either the time or its background is missing, both are removed and rebuilt, so neither
    // ends up doubled. The new label reads 00:00:00 until a tick writes to it.
    if ((!m_pTimeLabel || !getChildByTag(kLabelBgTag)) && global()->getOpenTime()) {
        removeLabelAndBg();
        createTimeLabel();
    }
}

void CdBuilding::removeUpgradeMovie() {
    if (Node* effect = getChildByTag(kUpgradeTag)) {
        effect->stopAllActions();
        effect->removeFromParentAndCleanup(true);
    }
}

// The prompt, the gold check and the deduction all call this, so the same discount rule applies to
// each.
int CdBuilding::openCost() {
    return global()->getGoldPrice(static_cast<float>(player()->getGoldOpenCost()));
}

void CdBuilding::openGiveBox() {
    const std::string text = panelText("useGoldBast", {std::to_string(openCost())});
    const std::string free = panelText("freeOpenBtnTile");
    const std::string gold = panelText("goldOpenBtnTile");
    panels()->showTitleBtnMessage(free.c_str(), gold.c_str(), text.c_str(), this,
                                  callfunc_selector(CdBuilding::openBoxFree),
                                  callfunc_selector(CdBuilding::chackEnoughGoldOpen));
}

void CdBuilding::openBoxFree() {
    if (isOpening()) return;
    sendOpen(kFreeOpen);
}

void CdBuilding::chackEnoughGoldOpen() {
    if (isOpening()) return;
    // The cost the prompt showed is the one checked and paid.
    if (player()->getGold() < openCost()) {
        panels()->showGoldNotEnough();
        return;
    }
    openBoxGold();
}

// Tests only for a pending opening; the comparison with the player's gold is made in
// chackEnoughGoldOpen before it calls this.
void CdBuilding::openBoxGold() {
    if (isOpening()) return;
    sendOpen(kGoldOpen);
}

void CdBuilding::sendOpen(int opType) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_userId), "FriendId");
    params->setObject(Integer::create(opType), "OpType");
    // The box says a refusal itself (its own message key only). Whether the gold was asked for travels
    // with the opening: a reply after the time-out pays for what it answers.
    m_pDesk->request(kOpenType, params, callfuncO_selector(CdBuilding::callbackOpenGive),
                     {.refused = callfuncO_selector(CdBuilding::callbackOpenGive),
                      .quiet = true,
                      .data = Integer::create(opType)});
}

// The desk is the only record of an opening under way; no flag in the box has to be reset when a
// request ends.
bool CdBuilding::isOpening() const {
    return m_pDesk->isPending();
}

void CdBuilding::callbackOpenGive(Object* reply) {
    auto* dict = dynamic_cast<Dictionary*>(reply);
    if (!dict) return;
    const bool gold = NetReply::dataInt(dict) == kGoldOpen;
    // A refusal returns here, before any reward, gold or map change, so the box can be tried
    // again.
    if (!NetReply::succeeded(reply)) {
        auto* message = dynamic_cast<Dictionary*>(dict->objectForKey("message"));
        if (message && message->objectForKey("-21009999"))
            toastText(message->valueForKey("-21009999")->getString());
        return;
    }
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    const int goodsId = ReplyNumber::intOf(body, "GoodsId");
    const int rewardType = ReplyNumber::intOf(body, "RewardType");
    auto* gains = dynamic_cast<Array*>(body->objectForKey("Gain"));
    // A mailed reward is not entered here, yet it goes on to the gold deduction and the removal
    // below like the others.
    if (ReplyNumber::intOf(body, "Mailed") >= 1) {
        toastText(panelText("Tipbackpack"));
    } else {
        // What "Gain" holds depends on the reward type: equipment ids, which are counted, or
        // amounts, which are summed. The entries "5" and "7" give a count of 2 for type 1 and 12
        // for another type.
        long long count = 0;
        if (rewardType == 1) {
            if (gains)
                for (Object* gain : *gains) {
                    auto* id = dynamic_cast<String*>(gain);
                    const int equipId = id ? ReplyNumber::intOf(id) : 0;
                    if (equipId <= 0) continue;
                    Singleton<EquipListModel>::instance()->insertEquipModelByIdAndType(equipId, goodsId);
                    ++count;
                }
        } else {
            Array* rewards = Array::create();
            rewards->addObject(body);
            if (updateRewardPlayInfo* applier = updateRewardPlayInfo::create())
                applier->setUpdateRewardPlayInfo(rewards, false);
            if (gains)
                for (Object* gain : *gains)
                    if (auto* value = dynamic_cast<String*>(gain))
                        count = ReplyNumber::add(count, ReplyNumber::intOf(value));
        }
        // An award the configuration does not know leaves the name empty, and the toast still
        // shows the count.
        AwardConfig* award = goods()->getAwardConfigByClassAndType(rewardType, goodsId);
        toastText(panelText("legionGet") + (award ? award->getAwardName() : std::string()) + "*" +
                  std::to_string(count));
    }
    if (gold) {
        PlayerInfo* player = ::player();
        player->setGold(ReplyNumber::subtract(player->getGold(), openCost()));
    }
    // Taking the box off the map may drop its last reference while this method is still running,
    // so it is held until the return.
    RefPtr<CdBuilding> hold(this);
    cityPort().removeGiveBox(m_position);
}
