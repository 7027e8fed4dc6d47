/*
 * Runs a lottery whose draws are earned by time online and whose results come from the server. The
 * info reply sets the counts, stagesOf turns the online time into stages, and drawLotteryOL then
 * builds the button and the resting reels and starts a one-second timer that counts down to the
 * next draw. A press sends the draw request; its reply starts new reels, and a second timer waits
 * for them to stop before showInfo puts up the award. The button is made after a readable info
 * reply, so no draw can start earlier.
 */
#include "rewards/LotteryOL.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/PropConfig.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "gems/views/showTipWithAttributes.h"
#include "inventory/BackPackController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "rewards/RewardsLook.h"
#include "rewards/RollLotteryObj.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "widgets/XCustomButton.h"

#include <climits>

using rewards_look::show;
using rewards_look::style;

namespace {
constexpr const char* kLayout = "LotteryOL.ccbi";
constexpr int kDrawSound = 76;
// Quality of the frame put up first. At opening, award types 3, 4 and 5 keep it, while 1 and 2 go
// on to the quality of their item.
constexpr int kOpenQuality = 4;

engine::Scheduler* scheduler() {
    return engine::Director::sharedDirector()->getScheduler();
}

engine::Dictionary* rowOf(engine::Dictionary* table, int stage) {
    return rewards_look::dictOf(table, std::to_string(stage));
}

std::string qualityFrame(int quality) {
    return BackPackController::getPropQualityUnselected(quality);
}

AwardConfig* awardOf(int type, int id) {
    return goods()->getAwardConfigByClassAndType(type, id);
}
} // namespace

LotteryOL* LotteryOL::create() {
    return engine::create<LotteryOL>(&LotteryOL::init);
}

LotteryOL::~LotteryOL() {
    // Both timers call back into this object, so neither may outlive it.
    scheduler()->unscheduleAllForTarget(this);
}

// Places the online time within the stages by taking off one NeedTime after another. With stages
// of 60, 120 and 300 seconds and 100 seconds online, the rest goes 100, 40, -80: it runs out in
// stage 2, so stagesDone is 1, countdown is 80, and drawsLeft is 1 less the draws used.
LotteryOL::Stages LotteryOL::stagesOf(engine::Dictionary* table, int onlineSeconds, int used) {
    Stages s;
    s.stageCount = table ? static_cast<int>(table->count()) : 0;
    // Summed in 64 bits, so that long stages cannot overflow int before the sum is brought back
    // into its range.
    long long total = 0;
    for (int k = 1; k <= s.stageCount; ++k)
        total += ReplyNumber::intOf(rowOf(table, k), "NeedTime", ReplyNumber::kTime);
    s.total = ReplyNumber::saturated(total);
    // A time past the total (the server's own day may run longer) has every stage done as well.
    if (onlineSeconds >= s.total) {
        // stagesDone, countdown and drawsLeft keep their defaults here, so callers work out the
        // draws from stageCount instead. An empty table has a total of 0 and ends here for any
        // time from 0 up.
        s.allDone = true;
        return s;
    }
    long long rest = onlineSeconds;
    for (int k = 1; k <= s.stageCount; ++k) {
        rest -= ReplyNumber::intOf(rowOf(table, k), "NeedTime", ReplyNumber::kTime);
        // A time exactly at a stage's end still falls inside it: 60 seconds of a first stage of 60
        // give stagesDone 0 and countdown 0, and the first tick of updateTime moves on. The loop
        // does end at some stage, because the time is below the total.
        if (rest <= 0) {
            s.stagesDone = k - 1;
            break;
        }
    }
    s.countdown = ReplyNumber::saturated(rest < 0 ? -rest : rest);
    s.drawsLeft = ReplyNumber::subtract(s.stagesDone, used);
    return s;
}

// Takes the pieces at places 0, 2 and 4 as the three reel digits and makes them zero-based: pieces
// "3", ",", "1", ",", "9" give 2, 0, 8. What stands at places 1 and 3 is not looked at.
bool LotteryOL::readStops(const std::string& info, std::vector<int>& stops) {
    engine::Array* chars = texts()->getincisionStr(info);
    if (!chars || chars->count() < 5) return false;
    std::vector<int> read;
    for (unsigned int at : {0u, 2u, 4u}) {
        auto* piece = dynamic_cast<engine::String*>(chars->objectAtIndex(at));
        const std::string c = piece ? piece->getCString() : "";
        if (c.size() != 1 || c[0] < '1' || c[0] > '9') return false;
        read.push_back(c[0] - '1');
    }
    // Written after all three digits have passed, so a bad string leaves the caller's former stops
    // as they were.
    stops = read;
    return true;
}

// Gives 0, 1 or 3 but never 2, since two equal pairs among three stops force the third: stops 6,
// 6, 1 give 1 and stops 6, 6, 6 give 3. Fewer than three stops count as no pair.
int LotteryOL::equalPairs(const std::vector<int>& stops) {
    if (stops.size() < 3) return 0;
    return (stops[0] == stops[1]) + (stops[1] == stops[2]) + (stops[0] == stops[2]);
}

bool LotteryOL::init() {
    if (!BaseView::init() || !initView()) return false;
    // Taken before the request goes out, because the reply's handler computes the stages from it.
    m_onlineCfg = global()->getOnLineLimitCgf();
    callServer();
    return true;
}

bool LotteryOL::initView() {
    setPanelTouch(PanelTouchMode::Modal);
    const LabelLook caption{18, 1005};
    m_rootNode = build({"LotteryOL",
                        kLayout,
                        {label(m_drawsTitleLabel, "1", "lotteryAwardCount", caption), label(m_timeLabel, "2"),
                         node(m_qualityFrame, "3"), node(m_countAnchor, "4"),
                         label(m_awardNameLabel, "5", nullptr, {16, 28}), node(m_awardIcon, "8"),
                         node(m_drawsLabel, "9"), label(m_unitLabel, "10", "ci", caption),
                         node(m_drawBtnHolder, "11"), label(m_btnLabel, "12", nullptr, caption),
                         label(m_hintLabel, "13"), node(m_iconBox, "15"), nodes(m_reelSlots, "", 16)}});
    if (!m_rootNode) return false;
    // close() finds the layout again by this tag.
    m_rootNode->setTag(kRootTag);
    // This label is not part of the layout. It is a child of the view itself, borrowing the place
    // and anchor of node "4", so removing the layout in close() does not take it away.
    m_awardCountLabel = engine::LabelTTF::create("", SystemStyle::kDefFontName, 16);
    if (m_awardCountLabel) {
        if (m_countAnchor) {
            m_awardCountLabel->setPosition(m_countAnchor->getPosition());
            m_awardCountLabel->setAnchorPoint(m_countAnchor->getAnchorPoint());
        }
        style(m_awardCountLabel, 16, 1002);
        addChild(m_awardCountLabel, 100);
    }
    return true;
}

void LotteryOL::callServer() {
    request(kInfoRequest, nullptr, callfuncO_selector(LotteryOL::getServerInfo),
            {.spinner = true, .refusalFade = 2.0f});
}

void LotteryOL::RemainingTime() {
    // Starts the stages afresh from the last reply's figures. From there updateTime and the draws
    // change m_stages in place.
    m_stages = stagesOf(m_onlineCfg.get(), m_dayOnlineTime, m_lotteryCount);
}

void LotteryOL::getServerInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_lotteryCount = ReplyNumber::intOf(body, "LotteryCount");
    m_dayOnlineTime = ReplyNumber::intOf(body, "DayOnlineTime");
    m_awardType = ReplyNumber::intOf(body, "AwardType");
    m_goodsId = ReplyNumber::intOf(body, "GoodsId");
    m_goodsNum = ReplyNumber::intOf(body, "GoodsNum");
    m_lotteryInfo = body->valueForKey("LotteryInfo")->getCString();
    PlayerInfo* player = ::player();
    player->setDayOnLineTime(m_dayOnlineTime);
    player->setLotteryCount(m_lotteryCount, true);
    // Without a reel result the view stops here with no button, reels or timer, though the
    // player's time and draw count above are already stored. An unreadable result below ends the
    // same way.
    if (m_lotteryInfo.empty()) {
        toastText("抽奖信息为空！！！");
        return;
    }
    if (!readStops(m_lotteryInfo, m_reelStops)) {
        engine::logWarn("LotteryOL: the info reply's reel result is not three digits 1-9");
        return;
    }
    // Has to come before the texts below and before drawLotteryOL, whose timer goes on counting
    // from m_stages.
    RemainingTime();
    if (m_stages.allDone) {
        show(m_timeLabel, panelText("OnlineLotteryTip"));
        show(m_hintLabel, text("TomorrowAgaig"));
        // drawsLeft is not filled in once all stages are done, so it is worked out here: 3 stages
        // and 1 draw used leave 2.
        showDrawsLeft(ReplyNumber::subtract(m_stages.stageCount, m_lotteryCount));
    } else {
        showDrawsLeft(m_stages.drawsLeft);
        style(m_timeLabel, 18, 1006);
        show(m_timeLabel, StringUtils::formatTime(m_stages.countdown));
        style(m_hintLabel, 18, 28);
        show(m_hintLabel, text("getCount"));
    }
    drawLotteryOL();
}

void LotteryOL::showDrawsLeft(int count) {
    if (m_drawsLabel) m_drawsLabel->setString(std::to_string(count).c_str());
}

void LotteryOL::drawLotteryOL() {
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    showLotteryOLInfo();
    m_drawBtn = XCustomButton::create(this, callfunc_selector(LotteryOL::callLotteryBut), "buttonBg.png",
                                      "buttonBg.png", "buttonBg.png", "LotteryOL.plist", -25);
    if (m_drawBtn && m_drawBtnHolder) m_drawBtnHolder->addChild(m_drawBtn);
    if (m_drawBtn) m_drawBtn->setEnabled(true);
    show(m_btnLabel, text("StartLottery"));
    if (RollLotteryObj* reels = RollLotteryObj::create()) {
        reels->setPos({m_reelSlots[0], m_reelSlots[1], m_reelSlots[2]});
        reels->setObjNum(RollLotteryObj::kReels);
        // Sets the reels to the result of the info reply; the reels of a draw get setUpdateNum and
        // a speed instead.
        reels->setInitNum(m_reelStops);
        addChild(reels, 100, kReelsTag);
        // Remembered apart from the tag, since a draw removes the tagged reels and close() still
        // has to close these.
        m_openReels = reels;
    }
}

RollLotteryObj* LotteryOL::getReels() const {
    return dynamic_cast<RollLotteryObj*>(getChildByTag(kReelsTag));
}

void LotteryOL::setFrame(const std::string& frame) {
    if (!m_qualityFrame || frame.empty()) return;
    // The frame is looked up by name in the cache, so its plist must have been loaded before. An
    // unknown name leaves the frame on screen and m_shownFrame unchanged.
    if (engine::SpriteFrame* f =
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) {
        m_qualityFrame->setDisplayFrame(f);
        m_shownFrame = frame;
    }
}

void LotteryOL::setPicture(const std::string& path) {
    if (!m_awardIcon || path.empty()) return;
    if (m_awardIcon->initWithFile(path)) {
        m_shownPicture = path;
        // Fitted again for each picture, because a new file may bring another size.
        fitWidth(m_awardIcon, m_iconBox);
    }
}

// Counts are whole: as a float one past 2^24 loses digits, and the top of int does not come back.
void LotteryOL::showCount(int type, int count) {
    if (!m_awardCountLabel) return;
    if (type == 3)
        m_awardCountLabel->setString(rewards_look::tenThousandText(static_cast<float>(count)).c_str());
    else
        m_awardCountLabel->setString(("x" + std::to_string(count)).c_str());
}

void LotteryOL::showTipButton(int type, int goodsId) {
    // The old button goes first, so that the tag stands for one button at a time.
    removeChildByTag(kTipButtonTag, true);
    AwardConfig* award = awardOf(type, goodsId);
    const std::string icon = award ? award->getAwardIconPath() : "";
    XCustomButton* tip = XCustomButton::createWithFilePath(
        this, callfuncO_selector(LotteryOL::callShowTipInfo), icon, icon, "", -25);
    if (!tip) return;
    // The button carries its own type and id. A draw reply overwrites m_awardType while the former
    // award's button is still on screen, so callShowTipInfo could not rely on the members during a
    // spin.
    auto* data = engine::Dictionary::create();
    data->setObject(engine::String::create(std::to_string(type)), "AwardType");
    data->setObject(engine::String::create(std::to_string(goodsId)), "GoodsId");
    tip->setUserObject(data);
    if (m_awardIcon) tip->setPosition(m_awardIcon->getPosition());
    const float width = tip->getContentSize().width;
    // The test for a width above 0 guards the division. A box 80 wide and a button 100 wide give a
    // scale of 0.8.
    if (m_iconBox && width > 0) {
        const float scale = m_iconBox->getContentSize().width / width;
        tip->setScale(scale);
        tip->setDefaultScale(scale);
    }
    addChild(tip, 0, kTipButtonTag);
}

void LotteryOL::showItem(int goodsId, int count) {
    GoodsConfig* goods = ::goods();
    LanguageManager* language = texts();
    PathManager* paths = Singleton<PathManager>::instance();
    // Reads the member, not an argument, so m_awardType must already be that of the item shown.
    // Type 2 is a prop; the other type sent here, 1, is equipment.
    if (m_awardType == 2) {
        PropConfig* prop = goods->getPropConfigByType(goodsId);
        setFrame(qualityFrame(prop ? prop->getQuality() : 0));
        setPicture(paths->getGoodsFilePath(goodsId));
        showCount(2, count);
        show(m_awardNameLabel, language->getPropNameByType(goodsId));
        return;
    }
    EquipConfig* equip = goods->getEquipCfgByType(static_cast<unsigned int>(goodsId));
    setFrame(qualityFrame(equip ? equip->getQuality() : 0));
    setPicture(paths->getEqueipFilePath(goodsId));
    showCount(1, count);
    show(m_awardNameLabel, language->getEquipNameByType(goodsId));
}

void LotteryOL::showLotteryOLInfo() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // Loaded ahead of setFrame, which can use only frames already in the cache.
    cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath("altar.plist"));
    setFrame(qualityFrame(kOpenQuality));
    PathManager* paths = Singleton<PathManager>::instance();
    switch (m_awardType) {
    case 1:
    case 2:
        showItem(m_goodsId, m_goodsNum);
        break;
    case 3: {
        cache->addSpriteFramesWithFile(paths->getPListFilePath("FirstRecharge.plist"));
        AwardConfig* award = awardOf(3, m_goodsId);
        if (award) setPicture(award->getAwardIconPath());
        showCount(3, m_goodsNum);
        show(m_awardNameLabel, award ? award->getAwardName() : "");
        break;
    }
    case 4:
    case 5: {
        AwardConfig* award = awardOf(m_awardType, m_goodsId);
        showTipButton(m_awardType, m_goodsId);
        showCount(m_awardType, m_goodsNum);
        show(m_awardNameLabel, award ? award->getAwardName() : "");
        break;
    }
    default:
        show(m_awardCountLabel, "");
        show(m_awardNameLabel, "");
        break;
    }
    // The timer starts even when every stage is done; updateTime then just keeps the draw count
    // and the closing texts up to date.
    m_ticking = true;
    scheduler()->scheduleSelector(schedule_selector(LotteryOL::updateTime), this, 1.0f, false);
}

void LotteryOL::showAllDone(int size) {
    style(m_timeLabel, size, 1006);
    style(m_hintLabel, size, 1006);
    show(m_timeLabel, panelText("OnlineLotteryTip"));
    show(m_hintLabel, text("TomorrowAgaig"));
}

void LotteryOL::updateTime(float) {
    Stages& s = m_stages;
    if (s.allDone) {
        // Recounted from m_lotteryCount on each tick. This is how a draw made in this state lowers
        // the number, as getLotteryInfo leaves it alone then.
        showDrawsLeft(ReplyNumber::subtract(s.stageCount, m_lotteryCount));
        showAllDone(16);
        return;
    }
    // A stage before the last has run out: it earns a draw and the next stage's time is loaded.
    // With stages of 60, 120 and 300, stagesDone 1 and countdown 0 become 2 and 300. The last
    // stage is left to the end of the method, since there is no row after it.
    if (s.countdown < 1 && s.stagesDone < s.stageCount - 1) {
        ++s.stagesDone;
        s.countdown =
            ReplyNumber::intOf(rowOf(m_onlineCfg.get(), s.stagesDone + 1), "NeedTime", ReplyNumber::kTime);
        s.drawsLeft = ReplyNumber::add(s.drawsLeft, 1);
        showDrawsLeft(s.drawsLeft);
    }
    if (s.countdown > 0 || s.stagesDone < s.stageCount - 1) {
        show(m_timeLabel, StringUtils::formatTime(s.countdown));
        // Lowered after it is shown, so each tick displays the value it began with.
        s.countdown = ReplyNumber::subtract(s.countdown, 1);
        show(m_hintLabel, text("getCount"));
        return;
    }
    // Reached when the last stage's countdown is at 0: it earns the final draw and the timer ends,
    // which keeps that draw from being added twice. allDone stays false, so later draws go on
    // lowering drawsLeft in getLotteryInfo.
    s.drawsLeft = ReplyNumber::add(s.drawsLeft, 1);
    showDrawsLeft(s.drawsLeft);
    if (m_hintLabel) m_hintLabel->setFontFillColor(style()->getColorValue(1006));
    show(m_timeLabel, panelText("OnlineLotteryTip"));
    show(m_hintLabel, text("TomorrowAgaig"));
    m_ticking = false;
    scheduler()->unscheduleSelector(schedule_selector(LotteryOL::updateTime), this);
}

void LotteryOL::callLotteryBut() {
    // The two flags cover one draw between them: m_isDrawing from the press to the reply,
    // m_polling from the reply until the reels stop.
    if (m_isDrawing || m_polling) return;
    // Drawing until the draw ends, however it ends (told at once when nothing leaves).
    m_isDrawing = true;
    request(kDrawRequest, nullptr, callfuncO_selector(LotteryOL::getLotteryInfo),
            {.button = m_drawBtn,
             .refused = callfuncO_selector(LotteryOL::onDrawRefused),
             .quiet = true,
             .failed = callfuncO_selector(LotteryOL::onDrawEnded),
             .stores = true});
}

void LotteryOL::onDrawRefused(engine::Object* reply) {
    // Of the refusals, flag 2 is the one this handler shows to the player.
    if (NetReply::flagOf(reply) == 2) RequestDesk::showRefusal(reply, 2.0f);
}

void LotteryOL::onDrawEnded(engine::Object*) {
    m_isDrawing = false;
}

void LotteryOL::getLotteryInfo(engine::Object* reply) {
    // Cleared before the early returns below; otherwise an unusable reply would leave the button
    // ignoring presses.
    m_isDrawing = false;
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    const std::string info = body->valueForKey("LotteryInfo")->getCString();
    std::vector<int> stops;
    // Read into a local list first, so a bad result leaves the award, the counts and the reels on
    // screen untouched.
    if (!readStops(info, stops)) {
        engine::logWarn("LotteryOL: a draw reply's reel result is not three digits 1-9; no spin");
        return;
    }
    m_lotteryInfo = info;
    engine::Dictionary* award = rewards_look::dictOf(body, "Award");
    m_drawGoodsNum = ReplyNumber::intOf(award, "GoodsNum");
    m_drawGoodsId = ReplyNumber::intOf(award, "GoodsId");
    m_awardType = ReplyNumber::intOf(award, "AwardType");
    m_lotteryCount = ReplyNumber::intOf(body, "LotteryCount");
    m_totalNum = ReplyNumber::intOf(body, "TotalNum");
    PlayerInfo* player = ::player();
    player->setDayOnLineTime(m_dayOnlineTime);
    player->setLotteryCount(m_lotteryCount, true);
    // The currency is set from TotalNum, not by adding GoodsNum, and already now, before the reels
    // have stopped.
    if (m_awardType == 3) rewards_look::setCurrency(m_drawGoodsId, m_totalNum);
    // Lowered here at once but not below 0. With all stages done the next tick of updateTime does
    // the recount.
    if (!m_stages.allDone) {
        if (m_stages.drawsLeft > 0) --m_stages.drawsLeft;
        showDrawsLeft(m_stages.drawsLeft);
    }
    m_reelStops = stops;
    // The former reels must go before the new ones take the same tag, or getReels could return the
    // wrong ones to Completed.
    removeChildByTag(kReelsTag, true);
    if (RollLotteryObj* reels = RollLotteryObj::create()) {
        reels->setPos({m_reelSlots[0], m_reelSlots[1], m_reelSlots[2]});
        reels->setObjNum(RollLotteryObj::kReels);
        reels->setSpeed(50);
        reels->setUpdateNum(m_reelStops);
        addChild(reels, 100, kReelsTag);
    }
    if (m_drawBtn) m_drawBtn->setEnabled(false);
    // Goes with the timer below: Completed clears the flag and ends the timer together once the
    // reels have stopped. The award stays hidden until then.
    m_polling = true;
    scheduler()->scheduleSelector(schedule_selector(LotteryOL::Completed), this, 0.01f, false);
}

void LotteryOL::Completed(float) {
    RollLotteryObj* reels = getReels();
    // Missing reels count as stopped. Waiting for them would keep m_polling set and the button
    // disabled.
    if (reels && !reels->getState()) {
        if (m_drawBtn) m_drawBtn->setEnabled(false);
        return;
    }
    m_polling = false;
    scheduler()->unscheduleSelector(schedule_selector(LotteryOL::Completed), this);
    if (m_drawBtn) m_drawBtn->setEnabled(true);
    showInfo();
    Singleton<MusicController>::instance()->playEffect(kDrawSound);
}

void LotteryOL::showInfo() {
    const int pairs = equalPairs(m_reelStops);
    // The former award may have been of type 4 or 5 and left its button over the icon; types 1 to
    // 3 do not replace it themselves.
    removeChildByTag(kTipButtonTag, true);
    PathManager* paths = Singleton<PathManager>::instance();
    switch (m_awardType) {
    case 1:
    case 2:
        showItem(m_drawGoodsId, m_drawGoodsNum);
        break;
    case 3: {
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            paths->getPListFilePath("FirstRecharge.plist"));
        // For type 3 the frame follows the reels, not the award: one equal pair takes quality 4,
        // three alike take quality 2, and three different digits keep the frame already shown.
        if (pairs == 1) setFrame(qualityFrame(4));
        if (pairs == 3) setFrame(qualityFrame(2));
        AwardConfig* award = awardOf(3, m_drawGoodsId);
        if (award) setPicture(award->getAwardIconPath());
        showCount(3, m_drawGoodsNum);
        show(m_awardNameLabel, award ? award->getAwardName() : "");
        break;
    }
    case 4:
    case 5: {
        AwardConfig* award = awardOf(m_awardType, m_drawGoodsId);
        if (award) setFrame(award->getAwardBgFrameName());
        showTipButton(m_awardType, m_drawGoodsId);
        showCount(m_awardType, m_drawGoodsNum);
        show(m_awardNameLabel, award ? award->getAwardName() : "");
        break;
    }
    default:
        // An unknown type puts the opening frame back and empties the texts, so nothing is left of
        // the former award's name and count.
        setFrame(qualityFrame(kOpenQuality));
        show(m_awardCountLabel, "");
        show(m_awardNameLabel, "");
        break;
    }
}

void LotteryOL::callShowTipInfo(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    auto* data = node ? dynamic_cast<engine::Dictionary*>(node->getUserObject()) : nullptr;
    const int type = ReplyNumber::intOf(data, "AwardType");
    const int id = ReplyNumber::intOf(data, "GoodsId");
    // Types 4 and 5 are the ones showTipButton is called for, and each has its own tip below.
    if (type != 4 && type != 5) return;
    showTipWithAttributes* tip = showTipWithAttributes::create(0);
    engine::Layer* top = global()->getTopLayer();
    if (!tip || !top) return;
    if (type == 4)
        tip->showBingshu(id, 1);
    else
        tip->showTreasure(id, 1);
    // The highest possible order puts the tip above the other children of the top layer.
    top->addChild(tip, INT_MAX);
    tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Makes the anchor count for the position, so that the tip's middle, not its corner, lands on
    // the screen centre.
    tip->ignoreAnchorPointForPosition(false);
    tip->setPosition(global()->getScreenCenter());
}

// Clears the flags along with the timers. With m_polling left set and Completed gone, nothing
// would let callLotteryBut through again.
void LotteryOL::stopTimers() {
    m_ticking = false;
    m_polling = false;
    scheduler()->unscheduleAllForTarget(this);
}

void LotteryOL::close() {
    // The reels made at open (a draw's reels have replaced them once a draw came), then the layout.
    if (RollLotteryObj* reels = m_openReels.get()) reels->close();
    removeChildByTag(kRootTag, true);
    // What the layout held goes with it.
    m_drawBtnHolder = m_rootNode = m_countAnchor = m_iconBox = nullptr;
    // The button sat in its holder inside the layout and went with it. The setters and handlers
    // here test these pointers for null, so a late call finds nothing to write to.
    m_drawBtn = nullptr;
    m_btnLabel = m_drawsTitleLabel = m_timeLabel = m_awardNameLabel = m_unitLabel = m_hintLabel = nullptr;
    m_awardIcon = m_qualityFrame = nullptr;
    m_drawsLabel = nullptr;
    for (engine::Node*& slot : m_reelSlots)
        slot = nullptr;
    // Stops the ticks before the base class closes the view.
    stopTimers();
    BaseView::close();
}
