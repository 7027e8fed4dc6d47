/*
 * Runs the map of one city's fortresses in the legion war. A fresh entry logs in to the battle
 * connection first, a return from a battle does not; both then send the enter request, and
 * getServerData fills the map and starts listening to pushes. Fortresses are numbered from 1 in
 * replies and tags, while the arrays are indexed by n - 1. showHolder and emptyFortress keep the
 * widgets, the id arrays and m_pSideInfo in step, and callFuncFighting decides from these what a
 * tap does. A challenge stops the clock and the ranking poll, and challengeRefused starts them
 * again.
 */
#include "boss/LegionFightingFortress.h"

#include "battle/scenes/BattleGlobal.h"
#include "boss/BossViewIds.h"
#include "boss/LegionFightingTip.h"
#include "boss/playerListPanel.h"
#include "city/EffectLayer.h"
#include "config/PveNPCCfg.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "core/views/CommonFunc.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/BaseView.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButtonExt.h"
#include "widgets/XCustomButton.h"

#include <cmath>
#include <string>

namespace {
constexpr int kHpBarStyle = 11;
constexpr int kOwnHpBarStyle = 5;
constexpr int kTouchOffset = -100;
// One lower than the map's own offset: lower numbers are served first, so a retreat button gets
// its touch ahead of the fortress area around it.
constexpr int kRetreatOffset = -101;
// Above the map's own children (the revive tip stands at 1), so what the top layer holds is drawn over them.
constexpr int kEffectLayerZ = 10;

engine::Dictionary* bodyOf(engine::Object* reply) {
    return NetReply::body(reply);
}

// A missing table, a missing key and a value that is not a dictionary all give null. Key 3 is
// looked up as "3".
engine::Dictionary* dictAt(engine::Dictionary* table, int key) {
    return table ? dynamic_cast<engine::Dictionary*>(table->objectForKey(std::to_string(key))) : nullptr;
}

double number(engine::Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->doubleValue() : 0;
}

// The fortress a reply's key names (a number out of int's range reads as its nearest end, no fortress).
int fortressNamed(const std::string& key) {
    const engine::String text(key);
    return ReplyNumber::intOf(&text);
}

int integer(engine::Dictionary* d, const char* key) {
    return ReplyNumber::intOf(d, key);
}

std::string textOf(engine::Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->getCString() : "";
}

// A sheet that is already loaded counts as success and is not read again, so callers can ask for
// it before each use.
bool loadSheetAt(const std::string& path) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    return cache->isSheetLoaded(path) || cache->addSpriteFramesWithFile(path);
}

bool loadSheet(const char* sheet) {
    return loadSheetAt(Singleton<PathManager>::instance()->getPListFilePath(sheet));
}

// Callers pass the city id negated: city 5 goes out as "WorldBoss" -5.
engine::Dictionary* roomParams(int room) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(room), "WorldBoss");
    return params;
}
} // namespace

LegionFightingFortress::LegionFightingFortress(int cityId, int afterWin)
    : m_nCityId(cityId), m_nAfterWin(afterWin) {
    // The order matters: init creates the request desk, and initView ends by sending through it.
    // The effect layer is put in place between the two, before any reply can arrive.
    init();
    m_pEffectLayer = EffectLayer::create();
    if (m_pEffectLayer) {
        // The layer lies above the whole map, so its own touch handling is switched off.
        m_pEffectLayer->setTouchEnabled(false);
        addChild(m_pEffectLayer, kEffectLayerZ);
        global()->setTopLayer(m_pEffectLayer);
    }
    m_bInfoShown = true;
    initView();
}

// The next scene sets its own pop-up layer before this map goes; the map leaves it alone.
LegionFightingFortress::~LegionFightingFortress() = default;

bool LegionFightingFortress::init() {
    if (!engine::Layer::init()) return false;
    m_pDesk = engine::RefPtr<RequestDesk>::adopt(new RequestDesk(this));
    on("BUTTON_TOUCH_EXIT_BY_LEG", callfuncO_selector(LegionFightingFortress::onButtonExit));
    return true;
}

bool LegionFightingFortress::request(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                                     const RequestOptions& options) {
    // False when there is no desk or the desk does not take the request; challenge depends on this
    // answer.
    return m_pDesk && m_pDesk->request(type, params, handler, options);
}

void LegionFightingFortress::on(const char* event, engine::SEL_CallFuncO handler) {
    GameEventListener::shareGameEventListener()->addEventListener(this, handler, event, nullptr);
}

LegionFightingTip* LegionFightingFortress::getReviveTip() const {
    return dynamic_cast<LegionFightingTip*>(getChildByTag(kReviveTipTag));
}

// Builds the widgets first and calls enter last, so that a reply finds the nodes it fills. Nodes
// the layout does not provide stay null, which is why the code below tests them before use.
void LegionFightingFortress::initView() {
    PanelTouch::follow(this, kTouchOffset, true);
    setTouchEnabled(true);
    // In the rows for fortresses the number stands between prefix and suffix: the name holder of
    // fortress 3 is at "2/3/4" and its touch area at "3/3".
    std::vector<PanelRow> rows = {
        node(m_pBackground, "997"),
        node(m_pFrameNode, "1"),
        label(m_pCaption, "1/5", nullptr, {16, 1017}),
        node(m_pListHolder, "1/6"),
        node(m_pCloseHolder, "1/8"),
        node(m_pInfoPanel, "1/10"),
        node(m_pRankingPanel, "1/11"),
        label(m_pTimeLabel, "1/12", nullptr, {16, 1017}),
        node(m_pInfoToggle, "1/13"),
        label(m_pRankNames[0], "1/11/1", nullptr, {16, 1005}),
        label(m_pRankNames[1], "1/11/2", nullptr, {16, 1004}),
        label(m_pRankNames[2], "1/11/3", nullptr, {16, 1003}),
        label(m_pRankExploits[0], "1/11/4", nullptr, {16, 1005}),
        label(m_pRankExploits[1], "1/11/5", nullptr, {16, 1004}),
        label(m_pRankExploits[2], "1/11/6", nullptr, {16, 1003}),
        label(m_pOwnLegion, "1/11/7", nullptr, {16, 26}),
        nodes(m_pFrames, "2/", 1, "/1"),
        nodes(m_pPictures, "2/", 1, "/2"),
        labels(m_pLegionNames, "2/", 1, {16, 26}, "/3"),
        labels(m_pNameHolders, "2/", 1, {16, 26}, "/4"),
        nodes(m_pHpHolders, "2/", 1, "/5"),
        nodes(m_pRetreatHolders, "2/", 1, "/6"),
        labels(m_pStatus, "2/", 1, {16, 44}, "/7"),
        nodes(m_pAreas, "3/", 1),
        node(m_pFrameWidth, "4"),
        node(m_pPictureWidth, "5"),
        node(m_pOwnHpHolder, "6"),
    };
    m_pRoot = buildLayout(this, {"LegionFightingFortress", "LegionWarStronghold_3.ccbi", std::move(rows)});
    if (m_pBackground && m_pBackground->getContentSize().width > 0)
        m_pBackground->setScale(CommonFunc::getFullPicScale(m_pBackground->getContentSize()));
    if (m_pRankingPanel) m_pRankingPanel->setVisible(false);
    if (m_pInfoPanel) m_pInfoPanel->setVisible(true);
    if (m_pInfoToggle) {
        m_pInfoToggle->setTag(kInfoToggleTag);
        // First in the list, ahead of the fortress areas that initData adds, so the toggle wins
        // where the two overlap: ccTouchBegan stops at the first hit.
        m_touchAreas.push_back(m_pInfoToggle);
    }
    // Loaded before the close button is made, which takes its pictures from this sheet.
    loadSheet("LegionWar.plist");
    if ((m_pClose = XCustomButton::create(this, callfunc_selector(LegionFightingFortress::closePanel),
                                          "btn_close.png", "btn_close.png", "btn_close.png",
                                          "LegionWar.plist", 0))) {
        if (m_pCloseHolder)
            m_pCloseHolder->addChild(m_pClose);
        else
            addChild(m_pClose);
    }
    enter();
}

// --- entering --------------------------------------------------------------------------------------

void LegionFightingFortress::enter() {
    // The transition that brought a map back from a battle may end before the enter reply comes.
    if (m_nAfterWin != 0)
        on("LEGION_BATTLE_SCENE_CHANGE_COMPLETE",
           callfuncO_selector(LegionFightingFortress::LegionBattleSceneChangeComplete));
    // A return from a battle sends the enter request at once. Any other entry has to log in first
    // and sends the same request from callFuncLogin.
    if (m_nAfterWin != 0) {
        engine::Dictionary* params = roomParams(-m_nCityId);
        params->setObject(engine::Integer::create(m_nAfterWin), "AfterWin");
        request(kEnterRequest, params, callfuncO_selector(LegionFightingFortress::getServerData),
                {.spinner = true, .battle = true});
        return;
    }
    // A login that never answers takes the spinner down as a refusal does; a late success still enters.
    if (m_pDesk)
        m_pDesk->battleLogin(callfuncO_selector(LegionFightingFortress::callFuncLogin), {.spinner = true});
}

void LegionFightingFortress::callFuncLogin(engine::Object*) {
    // Only an accepted login comes here: the battle connection has shown a refusal's message.
    engine::Dictionary* params = roomParams(-m_nCityId);
    // On this path m_nAfterWin is 0, since enter logs in only then.
    params->setObject(engine::Integer::create(m_nAfterWin), "AfterWin");
    request(kEnterRequest, params, callfuncO_selector(LegionFightingFortress::getServerData),
            {.spinner = true, .battle = true});
}

// Takes over the reply's state, builds the map, applies the ranking part of the same reply and
// only then listens for pushes, so that no push meets a map without its widgets. A reply without a
// body changes nothing.
void LegionFightingFortress::getServerData(engine::Object* reply) {
    engine::Dictionary* body = bodyOf(reply);
    if (!body) return;
    CJsonPrintObject::Print(reply);
    m_nRestTime = ReplyNumber::intOf(body, "RestTime");
    m_pRewardInfo = dynamic_cast<engine::Dictionary*>(body->objectForKey("RewardInfo"));
    m_pMineInfo = dynamic_cast<engine::Dictionary*>(body->objectForKey("MineInfo"));
    auto* sides = dynamic_cast<engine::Dictionary*>(body->objectForKey("SideInfo"));
    // Missing tables are replaced by empty ones, so the code below and the later updates can read
    // and write them without a null test.
    m_pSideInfo = sides ? sides : engine::Dictionary::create();
    if (!m_pRewardInfo) m_pRewardInfo = engine::Dictionary::create();
    if (!m_pMineInfo) m_pMineInfo = engine::Dictionary::create();
    engine::Dictionary* mine = m_pMineInfo.get();
    m_nOwnFortress = integer(mine, "SideId");
    // Read only when present, so that a reply without the field keeps the city the map was opened
    // with.
    if (mine->objectForKey("CityId")) m_nCityId = integer(mine, "CityId");
    m_ownHp = number(mine, "NowHP");
    m_ownMaxHp = number(mine, "MaxHP");
    // Above 0 the player is waiting to revive. The same marker makes ccTouchBegan turn touches
    // away and getCountdownData ignore further pushes until removeCountdown clears it.
    m_nReviveMarker = ReplyNumber::intOf(mine, "CdTime");
    m_nOwnLegion = integer(mine, "ClubId");
    initData();
    updateClubExploits(reply);
    AddListener();
    if (ReplyNumber::intOf(body, "BattleEnd") == 1) {
        m_bWarEnded = true;
        // The reward needs both the ended war and the finished scene change. Whichever comes
        // second opens it: this line, or LegionBattleSceneChangeComplete.
        if (m_bSceneChangeComplete) showReward(m_pRewardInfo.get());
    } else if (m_nReviveMarker > 0) {
        countdown(mine);
    }
}

void LegionFightingFortress::AddListener() {
    // A further enter reply must not register the handlers twice, or each push would be handled
    // twice.
    if (m_bListening) return;
    m_bListening = true;
    on("211", callfuncO_selector(LegionFightingFortress::updateFortressInfo));
    on("212", callfuncO_selector(LegionFightingFortress::getCountdownData));
    on("213", callfuncO_selector(LegionFightingFortress::openRewardPanel));
}

// --- filling ---------------------------------------------------------------------------------------

void LegionFightingFortress::setNameLine(int fortress, const std::string& name, const std::string& level) {
    // A reference into the array: the line made on first use is stored there and reused by later
    // calls.
    HTMLLabelTTF*& line = m_pNameLines[fortress - 1];
    if (!line && m_pNameHolders[fortress - 1]) line = HTMLLabelTTF::createUnder(m_pNameHolders[fortress - 1]);
    if (!line) return;
    if (name.empty()) {
        line->setString("");
        return;
    }
    LanguageManager* language = texts();
    const int size = style()->getFontSize15();
    // Name and level are escaped, so that markup characters in them are shown as text and not read
    // as tags.
    const std::string markup = language->getHTMLText(LanguageManager::escapeMarkup(name), 28, size) +
                               language->getHTMLText(panelText("lvranking"), 45, size) +
                               language->getHTMLText(LanguageManager::escapeMarkup(level), 45, size);
    line->setString(markup.c_str());
}

// Scales frame and picture to the width of their marker nodes: a marker 80 wide and a picture 160
// wide give 0.5. Content size ignores the scale, so repeated calls give the same result. It has to
// run again after each change of picture.
void LegionFightingFortress::fit(int fortress) {
    engine::Node* frame = m_pFrames[fortress - 1];
    engine::Sprite* picture = m_pPictures[fortress - 1];
    // The test on the width also keeps the division away from zero.
    if (frame && m_pFrameWidth && frame->getContentSize().width > 0)
        frame->setScale(m_pFrameWidth->getContentSize().width / frame->getContentSize().width);
    if (picture && m_pPictureWidth && picture->getContentSize().width > 0)
        picture->setScale(m_pPictureWidth->getContentSize().width / picture->getContentSize().width);
}

// False only when the sheet cannot be loaded; a layout without the picture still counts as
// success. Logo 12 shows "badge12.png".
bool LegionFightingFortress::showBadge(int fortress, int logo) {
    if (!loadSheet("legionInfo.plist")) return false;
    engine::Sprite* picture = m_pPictures[fortress - 1];
    if (picture) showFrame(picture, "badge" + std::to_string(logo) + ".png");
    return true;
}

void LegionFightingFortress::setRetreat(int fortress, bool on) {
    if (XButtonExt* retreat = m_pRetreats[fortress - 1]) {
        retreat->setVisible(on);
        retreat->setEnabled(on);
    }
}

// Changes only whether the buttons react, not whether they show. Visibility stays with setRetreat,
// so the button of the player's own fortress is still the one on view after a revival.
void LegionFightingFortress::setAllRetreats(bool on) {
    for (XButtonExt* retreat : m_pRetreats)
        if (retreat) retreat->setEnabled(on);
}

// Sets up each fortress in one of three states: free, held by a garrison or held by a player.
// Bars, buttons and the player list are made only where they do not exist yet, so a second run
// updates them and does not stack new ones.
void LegionFightingFortress::initData() {
    // Without the sheet the method ends here, so the fortress areas, the player list and the
    // timers are not set up either.
    if (!loadSheet("legionInfo.plist")) {
        engine::logWarn("LegionFightingFortress: no \"legionInfo.plist\", the map stays empty");
        return;
    }
    for (int n = 1; n <= kFortresses; ++n) {
        const int i = n - 1;
        setNameLine(n, "", "");
        engine::Dictionary* entry = dictAt(m_pSideInfo.get(), n);
        engine::Node* hpHolder = m_pHpHolders[i];
        if (!entry || entry->count() == 0) {
            m_npc[i] = false;
            // A free fortress gets its bar too, filled 1 of 1 and hidden with its holder:
            // showHolder only updates a bar and does not create one when somebody moves in.
            if (hpHolder && !m_pHpBars[i])
                if ((m_pHpBars[i] = KWProgressBar::createProgressBar(1, 1, hpHolder->getContentSize().width,
                                                                     "", kHpBarStyle, nullptr, 0, 0)))
                    hpHolder->addChild(m_pHpBars[i], 1, kHpBarTag);
            if (hpHolder) hpHolder->setVisible(false);
            if (m_pStatus[i]) m_pStatus[i]->setString(panelText("notLegionOccupation").c_str());
        } else {
            m_legionIds[i] = integer(entry, "ClubId");
            m_userIds[i] = integer(entry, "UserId");
            if (integer(entry, "isNpc") != 0) {
                m_npc[i] = true;
                // For a garrison "UserId" is an NPC's id. It finds the name and level in the
                // configuration and, below, the portrait file.
                const tagPVENPCINFO npc = Singleton<PveNPCCfg>::instance()->getPveNpcInfo(m_userIds[i]);
                setNameLine(n, npc.name, std::to_string(npc.generalLevel));
                if (m_pLegionNames[i])
                    m_pLegionNames[i]->setString((panelText("CityBoss") + std::to_string(m_nCityId)).c_str());
                if (m_pPictures[i])
                    if (engine::Texture2D* portrait = engine::TextureCache::sharedTextureCache()->addImage(
                            Singleton<PathManager>::instance()->getGeneralLogoFile(m_userIds[i], false))) {
                        m_pPictures[i]->setTexture(portrait);
                        // The new texture needs its own rectangle as well: setTexture alone keeps
                        // the old one, which would cut the portrait to the size of the former
                        // picture.
                        m_pPictures[i]->setTextureRect(
                            engine::Rect(engine::Point(), portrait->getContentSize()));
                    }
            } else {
                m_npc[i] = false;
                setNameLine(n, textOf(entry, "NickName"), textOf(entry, "UserLevel"));
                if (m_pLegionNames[i]) m_pLegionNames[i]->setString(textOf(entry, "ClubName").c_str());
                if (!showBadge(n, integer(entry, "ClubLogoId"))) return;
            }
            if (m_pStatus[i]) m_pStatus[i]->setString("");
            if (hpHolder) {
                const double now = number(entry, "NowHP"), max = number(entry, "MaxHP");
                if (!m_pHpBars[i]) {
                    if ((m_pHpBars[i] = KWProgressBar::createProgressBar(
                             now, max, hpHolder->getContentSize().width, "", kHpBarStyle, nullptr, 0, 0)))
                        hpHolder->addChild(m_pHpBars[i], 1, kHpBarTag);
                } else {
                    m_pHpBars[i]->updataProgressValue(static_cast<float>(now), static_cast<float>(max));
                }
                hpHolder->setVisible(true);
            }
        }
        fit(n);
        // The button carries its fortress number as an Integer, which callFuncRetreat reads back.
        // Every fortress with a holder node gets a button, and the next step shows only the one on
        // the player's own fortress.
        if (!m_pRetreats[i] && m_pRetreatHolders[i])
            if ((m_pRetreats[i] = XButtonExt::create(
                     panelText("battleCheTuiLable"), this,
                     callfuncO_selector(LegionFightingFortress::callFuncRetreat), engine::Integer::create(n),
                     3, 50, 37, 3, PanelTouch::priority(kRetreatOffset))))
                m_pRetreatHolders[i]->addChild(m_pRetreats[i], 1, kRetreatTag);
        setRetreat(n, n == m_nOwnFortress);
        if (m_pAreas[i]) {
            // The tag is the fortress number that ccTouchBegan stores in m_FortressIdx.
            m_pAreas[i]->setTag(n);
            m_touchAreas.push_back(m_pAreas[i]);
        }
    }
    if (m_pOwnHpHolder && !m_pOwnHpBar)
        if ((m_pOwnHpBar = KWProgressBar::create(static_cast<float>(m_ownHp), static_cast<float>(m_ownMaxHp),
                                                 m_pOwnHpHolder->getContentSize().width, kOwnHpBarStyle,
                                                 "trainNumLabel"))) {
            m_pOwnHpHolder->addChild(m_pOwnHpBar);
            m_pOwnHpBar->updataValue(static_cast<float>(m_ownHp), static_cast<float>(m_ownMaxHp));
        }
    if (!m_pPlayerList && (m_pPlayerList = playerListPanel::create(this))) {
        // Anchored at the middle of its top edge, so the list hangs down from its holder. The next
        // call is needed because a layer ignores its anchor point by default.
        m_pPlayerList->setAnchorPoint(engine::Point(0.5f, 1));
        m_pPlayerList->ignoreAnchorPointForPosition(false);
        if (m_pListHolder)
            m_pListHolder->addChild(m_pPlayerList);
        else
            addChild(m_pPlayerList);
    }
    if (m_pCaption) m_pCaption->setString(panelText("Countdown").c_str());
    // With no time left on entering, neither the clock nor the poll starts.
    if (m_nRestTime >= 1) startTimers();
}

// Can be called at any time: while the timers run, or with less than a second left, it does
// nothing. challengeRefused relies on this when the war ran out during a challenge.
void LegionFightingFortress::startTimers() {
    if (m_bTicking || m_nRestTime < 1) return;
    m_bTicking = true;
    schedule(schedule_selector(LegionFightingFortress::updateTime), 1.0f);
    schedule(schedule_selector(LegionFightingFortress::callFuncExploits), kRankingPollSeconds);
}

// Clears the flag as well as the schedules; with the flag still set, startTimers would refuse to
// start them again.
void LegionFightingFortress::stopTimer() {
    m_bTicking = false;
    unschedule(schedule_selector(LegionFightingFortress::updateTime));
    unschedule(schedule_selector(LegionFightingFortress::callFuncExploits));
}

void LegionFightingFortress::callFuncExploits(float) {
    request(kRankingRequest, roomParams(-m_nCityId),
            callfuncO_selector(LegionFightingFortress::updateClubExploits),
            {.alongside = true, .battle = true});
}

// Handles the replies of the ranking poll and, on entering, the enter reply, which getServerData
// passes on. Parts missing from the body leave their widgets as they are.
void LegionFightingFortress::updateClubExploits(engine::Object* reply) {
    engine::Dictionary* body = bodyOf(reply);
    if (!body) return;
    if (m_pOwnLegion)
        m_pOwnLegion->setString((panelText("MyLegion") + std::to_string(integer(body, "MyClub"))).c_str());
    auto* mine = dynamic_cast<engine::Dictionary*>(body->objectForKey("MineInfo"));
    // While the revive tip is up the bar keeps the 0 that countdown set, whatever the reply says.
    if (m_pOwnHpBar && !getChildByTag(kReviveTipTag) && mine)
        m_pOwnHpBar->updataValue(static_cast<float>(number(mine, "NowHP")),
                                 static_cast<float>(number(mine, "MaxHP")));
    // The ranking panel has three rows; a fourth legion and on are not shown.
    auto* ranks = dynamic_cast<engine::Dictionary*>(body->objectForKey("ClubRank"));
    const int rankCount = ranks ? static_cast<int>(ranks->count()) : 0;
    for (int k = 1; k <= rankCount && k <= 3; ++k) {
        engine::Dictionary* rank = dictAt(ranks, k);
        const int exploits = integer(rank, "Exploits");
        // A legion without exploits is hidden: rank 2 with 0 exploits leaves the second row
        // invisible. A missing entry is hidden in the same way.
        const bool shown = rank && exploits >= 1;
        if (engine::LabelTTF* name = m_pRankNames[k - 1]) {
            name->setVisible(shown);
            name->setString(textOf(rank, "ClubName").c_str());
        }
        if (engine::LabelTTF* value = m_pRankExploits[k - 1]) {
            value->setVisible(shown);
            value->setString(std::to_string(exploits).c_str());
        }
    }
    auto* sides = dynamic_cast<engine::Dictionary*>(body->objectForKey("SideInfo"));
    const int sideCount = sides ? static_cast<int>(sides->count()) : 0;
    for (int k = 1; k <= sideCount; ++k) {
        engine::Dictionary* side = dictAt(sides, k);
        if (!side || side->count() == 0) continue;
        // The fortress is the entry's "SideId", not its key: entry "1" with SideId 4 updates the
        // bar at index 3.
        const int n = integer(side, "SideId");
        if (!slot(n) || !m_pHpBars[n - 1]) continue;
        const float now = static_cast<float>(number(side, "NowHP")),
                    max = static_cast<float>(number(side, "MaxHP"));
        m_pHpBars[n - 1]->updataProgressValue(now, max);
        m_pHpBars[n - 1]->updataValue(now, 0);
    }
}

// Shows the time left and then takes one second off. Starting from 2, the ticks show 2, 1 and 0;
// the third brings the value to -1, which ends the clock. The value is put back to 0 so that no
// negative time remains.
void LegionFightingFortress::updateTime(float) {
    std::string shown = StringUtils::formatTime(m_nRestTime);
    m_nRestTime = ReplyNumber::subtract(m_nRestTime, 1);
    if (m_nRestTime < 0) {
        m_nRestTime = 0;
        shown = StringUtils::formatTime(0);
        stopTimer();
        // The time is up: the map takes no more touches, and the player list is closed and
        // disabled so that no challenge starts from there.
        setTouchEnabled(false);
        setAllRetreats(true);
        if (m_pPlayerList) {
            if (m_pPlayerList->isShow()) m_pPlayerList->closeList();
            m_pPlayerList->setEnabled(false);
        }
    }
    if (m_pTimeLabel) m_pTimeLabel->setString(shown.c_str());
}

// --- holders ---------------------------------------------------------------------------------------

int LegionFightingFortress::fortressOf(engine::Object* reply) {
    // The number is the data attached to the request, which callFuncFighting and callFuncRetreat
    // set as a string. The reply's body does not have to name the fortress.
    return NetReply::dataInt(reply);
}

void LegionFightingFortress::emptyFortress(int n) {
    // The number comes from a push or a reply, so it is checked before n - 1 is used as an index.
    if (!slot(n)) return;
    const int i = n - 1;
    if (m_pHpHolders[i]) m_pHpHolders[i]->setVisible(false);
    if (!loadSheetAt(Singleton<PathManager>::instance()->getIconsFile())) return;
    setNameLine(n, "", "");
    if (m_pLegionNames[i]) m_pLegionNames[i]->setString("");
    if (m_pStatus[i]) m_pStatus[i]->setString(panelText("notLegionOccupation").c_str());
    setRetreat(n, false);
    if (m_pPictures[i]) showFrame(m_pPictures[i], "equip_Placeholder.png");
    fit(n);
    // The ids go back to 0 together with the pictures, because callFuncFighting compares the
    // legion id before it looks at the entry.
    m_legionIds[i] = 0;
    m_npc[i] = false;
    m_userIds[i] = 0;
    // An empty dictionary marks the fortress as free; callFuncFighting treats it like a missing
    // entry and sends the occupy request.
    if (m_pSideInfo) m_pSideInfo->setObject(engine::Dictionary::create(), std::to_string(n));
}

// Shows a player as holder of fortress n. The number must already have passed slot, as both
// callers make sure, since it is used as an index without a test. own is true only for the
// player's own capture and decides whether the retreat button shows.
void LegionFightingFortress::showHolder(int n, engine::Dictionary* holder, bool own) {
    const int i = n - 1;
    setNameLine(n, textOf(holder, "NickName"), textOf(holder, "UserLevel"));
    if (m_pLegionNames[i]) m_pLegionNames[i]->setString(textOf(holder, "ClubName").c_str());
    if (!showBadge(n, integer(holder, "ClubLogoId"))) return;
    setRetreat(n, own);
    if (m_pHpHolders[i]) m_pHpHolders[i]->setVisible(true);
    if (m_pHpBars[i])
        m_pHpBars[i]->updataProgressValue(static_cast<float>(number(holder, "NowHP")),
                                          static_cast<float>(number(holder, "MaxHP")));
    // The stored entry is what callFuncFighting reads later; with contents in it, a tap leads to a
    // challenge and no longer to an occupation.
    if (m_pSideInfo) m_pSideInfo->setObject(holder, std::to_string(n));
    if (m_pStatus[i]) m_pStatus[i]->setString("");
    // Pushes and occupations bring players, so a garrison that stood here is over. Left set, the
    // flag would send the next tap to the NPC challenge.
    m_npc[i] = false;
    // The id is needed only to name the opponent of a challenge.
    if (!own) m_userIds[i] = integer(holder, "UserId");
    m_legionIds[i] = ReplyNumber::intOf(holder, "ClubId");
    fit(n);
}

void LegionFightingFortress::updateFortressInfo(engine::Object* push) {
    engine::Dictionary* body = bodyOf(push);
    if (!body || body->count() == 0) return;
    std::string key;
    // The fortress is named by the body's key and not by a field. The loop ends with the last key,
    // so one push changes one fortress.
    for (engine::DictElement* e : *body)
        key = e->getStrKey();
    const int n = fortressNamed(key);
    if (!slot(n)) return;
    auto* holder = dynamic_cast<engine::Dictionary*>(body->objectForKey(key));
    // An empty value means the holder has left: {"3": {}} frees fortress 3.
    if (!holder || holder->count() == 0) {
        emptyFortress(n);
        return;
    }
    showHolder(n, holder, false);
}

// --- death and the war's end -----------------------------------------------------------------------

void LegionFightingFortress::getCountdownData(engine::Object* push) {
    // A countdown is already running, from the enter reply or an earlier push, and is not started
    // over.
    if (m_nReviveMarker > 0) return;
    // Serves as a flag here, not as a number of seconds: 1 is enough to block touches and repeated
    // pushes.
    m_nReviveMarker = 1;
    engine::Dictionary* body = bodyOf(push);
    countdown(body ? body : engine::Dictionary::create());
}

// Puts the map into the waiting state after a death: no fortress held, own bar at 0, tip shown,
// retreat buttons and player list off. removeCountdown takes the tip away and switches the
// controls on again, but gives no fortress back.
void LegionFightingFortress::countdown(engine::Dictionary* data) {
    m_nOwnFortress = 0;
    if (m_pOwnHpBar) m_pOwnHpBar->updataValue(0, static_cast<float>(m_ownMaxHp));
    // The tag is how the tip is found again, by getReviveTip, by the ranking update and by
    // removeCountdown. One tip at a time keeps that lookup unambiguous.
    if (!getChildByTag(kReviveTipTag))
        if (LegionFightingTip* tip = LegionFightingTip::create(m_nCityId, data)) {
            // Without this the tip would be placed by its lower left corner and not by its middle.
            tip->ignoreAnchorPointForPosition(false);
            tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
            tip->setPosition(global()->getScreenCenter());
            addChild(tip, 1, kReviveTipTag);
        }
    setAllRetreats(false);
    if (m_pPlayerList) {
        m_pPlayerList->setEnabled(false);
        if (m_pPlayerList->isShow()) m_pPlayerList->closeList();
    }
}

void LegionFightingFortress::removeCountdown() {
    if (m_pPlayerList) m_pPlayerList->setEnabled(true);
    // At 0, ccTouchBegan takes touches again and the next death push is accepted.
    m_nReviveMarker = 0;
    if (engine::Node* tip = getChildByTag(kReviveTipTag)) tip->removeFromParentAndCleanup(true);
    setAllRetreats(true);
    if (m_pOwnHpBar) m_pOwnHpBar->updataValue(static_cast<float>(m_ownHp), static_cast<float>(m_ownMaxHp));
}

void LegionFightingFortress::showReward(engine::Dictionary* data) {
    PopUpViewManager* panels = ::panels();
    // The end of the war can be reported by the enter reply and by a push. The second report finds
    // the panel open and leaves it as it is.
    if (panels->getPanelById(ViewIds::kLegReward)) return;
    panels->open(ViewIds::kLegReward, {.obj = data ? data : engine::Dictionary::create()});
}

void LegionFightingFortress::openRewardPanel(engine::Object* push) {
    stopTimer();
    // The layer has alpha 0 and so cannot be seen. Its existence is the mark that the war is over:
    // ccTouchBegan then claims no touch, and closePanel does nothing.
    if (!m_pEndLayer) {
        const engine::Size window = engine::Director::sharedDirector()->getWinSize();
        if ((m_pEndLayer =
                 engine::LayerColor::create(engine::Color4B(180, 180, 180, 0), window.width, window.height)))
            addChild(m_pEndLayer);
    }
    if (m_pPlayerList && m_pPlayerList->isShow()) m_pPlayerList->closeList();
    engine::Dictionary* body = bodyOf(push);
    showReward(body);
}

void LegionFightingFortress::LegionBattleSceneChangeComplete(engine::Object*) {
    m_bSceneChangeComplete = true;
    // The other half of the wait in getServerData: if the enter reply has not come yet, the flag
    // set above lets that method open the reward itself.
    if (m_bWarEnded) showReward(m_pRewardInfo.get());
}

void LegionFightingFortress::closePanel() {
    if (m_pEndLayer) return;
    // The timers go before the scene change, so that no further poll is sent from a map that is
    // being left.
    stopTimer();
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}

void LegionFightingFortress::onButtonExit(engine::Object*) {
    m_bPressed = false;
}

// --- touches and actions ---------------------------------------------------------------------------

bool LegionFightingFortress::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // Compared in ccTouchEnded, so that the end of a touch overtaken by a newer one does nothing.
    m_pLastTouch = touch;
    if (m_nReviveMarker >= 1 || m_pEndLayer) return false;
    // 0 stands for no area hit; fortress tags start at 1.
    m_FortressIdx = 0;
    for (engine::Node* area : m_touchAreas) {
        if (!area || !area->getParent()) continue;
        // boundingBox is given in the parent's coordinates, so the touch is converted to the
        // parent's space and not to the area's own.
        const engine::Point at = area->getParent()->convertTouchToNodeSpace(touch);
        if (area->boundingBox().containsPoint(at)) {
            m_FortressIdx = area->getTag();
            break;
        }
    }
    const bool listOpen = m_pPlayerList && m_pPlayerList->isShow();
    // With the player list open, only the info toggle is claimed, so a tap on the list does not
    // attack a fortress behind it.
    const bool claimed = listOpen ? m_FortressIdx == kInfoToggleTag : m_FortressIdx != 0;
    if (claimed)
        GameEventListener::shareGameEventListener()->dispatcherEvent("BUTTON_TOUCH_EXIT_BY_LEG", touch);
    return claimed;
}

void LegionFightingFortress::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (touch != m_pLastTouch) return;
    engine::log("m_FortressIdx == %d", m_FortressIdx);
    if (m_FortressIdx == kInfoToggleTag) {
        // The info and the ranking panel share one flag, so each tap shows one and hides the
        // other.
        m_bInfoShown = !m_bInfoShown;
        if (m_pInfoPanel) m_pInfoPanel->setVisible(m_bInfoShown);
        if (m_pRankingPanel) m_pRankingPanel->setVisible(!m_bInfoShown);
    } else if (slot(m_FortressIdx)) {
        callFuncFighting(m_FortressIdx);
    }
}

// The checks run in a fixed order: a fortress of the player's own legion, a fortress already held
// elsewhere, a free one, a garrison, a player. The first two answer with a message and send
// nothing.
void LegionFightingFortress::callFuncFighting(int n) {
    engine::log("callFuncFighting  tag == %d", n);
    if (!slot(n)) return;
    const int i = n - 1;
    if (m_nOwnLegion == m_legionIds[i]) {
        panelToast("PleaseRetreatNow", {panelText("FortressName") + std::to_string(n)});
        return;
    }
    if (m_nOwnFortress >= 1) {
        // Names the fortress the player holds, not the tapped one: holding 2 and tapping 5 asks to
        // leave 2.
        panelToast("PleaseRetreat", {panelText("FortressName") + std::to_string(m_nOwnFortress)});
        return;
    }
    CJsonPrintObject::Print(m_pSideInfo.get());
    engine::Dictionary* entry = dictAt(m_pSideInfo.get(), n);
    engine::String* fortress = engine::String::create(std::to_string(n));
    // A free fortress is taken without a battle, so this request does not go through challenge and
    // the clock runs on.
    if (!entry || entry->count() == 0) {
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(n), "sideId");
        params->setObject(engine::Integer::create(-m_nCityId), "WorldBoss");
        request(kOccupyRequest, params, callfuncO_selector(LegionFightingFortress::ChallengeNULLFortress),
                {.spinner = true, .battle = true});
        return;
    }
    // The fortress number travels as the request's data, from which the reply handlers read it
    // back.
    const RequestOptions options{.spinner = true, .data = fortress};
    if (m_npc[i]) {
        engine::Dictionary* params = roomParams(-m_nCityId);
        params->setObject(engine::Integer::create(n), "sideId");
        challenge(kNpcChallengeRequest, params,
                  callfuncO_selector(LegionFightingFortress::ChallengeFortressByNPC), options);
    } else {
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(m_userIds[i]), "OpUserId");
        params->setObject(engine::Integer::create(n), "SideId");
        // The player challenge names the city by its positive id, while the requests built with
        // roomParams send it negated.
        params->setObject(engine::Integer::create(m_nCityId), "WorldBoss");
        challenge(kPlayerChallengeRequest, params,
                  callfuncO_selector(LegionFightingFortress::ChallengeFortressByPlayer), options);
    }
}

bool LegionFightingFortress::challenge(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler,
                                       RequestOptions options) {
    // The war's clock and the poll stand still while the challenge is out (told at once when it cannot
    // leave).
    stopTimer();
    // Set here for every challenge, so that each caller gets the battle connection and the handler
    // that restarts the clock.
    options.battle = true;
    options.failed = callfuncO_selector(LegionFightingFortress::challengeRefused);
    if (!request(type, params, handler, options)) return false;
    // Recorded only once the request has been taken. A second challenge that is turned away thus
    // leaves the record of the first in place, and challengeRefused can tell the two apart.
    m_pChallenge = options.data;
    return true;
}

void LegionFightingFortress::challengeListPlayer(engine::Dictionary* row) {
    if (!row) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(ReplyNumber::intOf(row, "UserId")), "OpUserId");
    params->setObject(engine::Integer::create(ReplyNumber::intOf(row, "SideId")), "SideId");
    // No spinner: the list takes taps meanwhile, and its row may go; the reply comes here with the row.
    challenge(kPlayerChallengeRequest, params, callfuncO_selector(LegionFightingFortress::ChallengePlayer),
              {.data = row});
}

// Compares object identity, not contents, so two rows with equal values are still told apart. A
// null record is never out.
bool LegionFightingFortress::isChallengeOut(const engine::Object* record) const {
    return record && m_pChallenge.get() == record;
}

// The data of the refused request is compared with the recorded one as an object: two strings that
// both hold "2" still belong to two different challenges.
void LegionFightingFortress::challengeRefused(engine::Object* reply) {
    // Turned away because another challenge is out: that one keeps the clock still until it ends.
    if (m_pChallenge && NetReply::data(reply) != m_pChallenge.get()) return;
    // A challenge refused, unanswered or not sent leaves the player on the map: the war's clock and the
    // poll go on.
    m_pChallenge = nullptr;
    // Does nothing if the war's time has run out meanwhile.
    startTimers();
}

void LegionFightingFortress::ChallengePlayer(engine::Object* reply) {
    // The city is written into the reply's body before the battle is entered, because the body
    // goes on with the reply.
    if (engine::Dictionary* body = NetReply::body(reply))
        body->setObject(engine::String::create(std::to_string(m_nCityId)), "CityId");
    // When the reply does not lead into a battle, the player stays on the map, so it is handled
    // like a refusal and the clock runs again.
    if (!BattleGlobal::enterBattleOnReply(kBattleServiceSceneCorpsFightPlayer, reply,
                                          "fortress list challenge"))
        challengeRefused(reply);
}

void LegionFightingFortress::ChallengeNULLFortress(engine::Object* reply) {
    CJsonPrintObject::Print(reply);
    engine::Dictionary* body = bodyOf(reply);
    if (!body || body->count() == 0) return;
    std::string key;
    // The reply is keyed by fortress number, as in updateFortressInfo.
    for (engine::DictElement* e : *body)
        key = e->getStrKey();
    const int n = fortressNamed(key);
    auto* holder = dynamic_cast<engine::Dictionary*>(body->objectForKey(key));
    // A key that names no fortress, or a value that is not a dictionary, leaves the map and
    // m_nOwnFortress unchanged.
    if (!slot(n) || !holder) return;
    m_nOwnFortress = n;
    showHolder(n, holder, true);
}

void LegionFightingFortress::ChallengeFortressByNPC(engine::Object* reply) {
    const int n = fortressOf(reply);
    if (engine::Dictionary* body = NetReply::body(reply)) {
        CJsonPrintObject::Print(reply);
        body->setObject(engine::String::create(std::to_string(m_nCityId)), "CityId");
        body->setObject(engine::String::create(std::to_string(n)), "sideId");
        // For a garrison the stored user id is the NPC's id: fortress 2 reads m_userIds[1]. A
        // number outside the range gives 0 and does not touch the array.
        body->setObject(engine::String::create(std::to_string(slot(n) ? m_userIds[n - 1] : 0)), "ShowNpcId");
    }
    BattleGlobal::enterBattleOnReply(kBattleServiceSceneCorpsFightNpc, reply, "fortress garrison attack");
}

void LegionFightingFortress::ChallengeFortressByPlayer(engine::Object* reply) {
    const int n = fortressOf(reply);
    if (engine::Dictionary* body = bodyOf(reply)) {
        body->setObject(engine::String::create(std::to_string(m_nCityId)), "CityId");
        body->setObject(engine::String::create(std::to_string(n)), "sideId");
    }
    BattleGlobal::enterBattleOnReply(kBattleServiceSceneCorpsFightPlayer, reply, "fortress player attack");
}

void LegionFightingFortress::callFuncRetreat(engine::Object* fortress) {
    auto* number = dynamic_cast<engine::Integer*>(fortress);
    const int n = number ? number->getValue() : 0;
    engine::log("callFuncRetreat  tag == %d", n);
    // Without a fortress there is nothing to leave, and no request goes out.
    if (m_nOwnFortress < 1) return;
    // The request itself names only the room. The fortress number goes along as data, to tell
    // getRetreatData which fortress to empty.
    request(kRetreatRequest, roomParams(-m_nCityId),
            callfuncO_selector(LegionFightingFortress::getRetreatData),
            {.spinner = true, .data = engine::String::create(std::to_string(n)), .battle = true});
}

void LegionFightingFortress::getRetreatData(engine::Object* reply) {
    CJsonPrintObject::Print(reply);
    if (!NetReply::succeeded(reply)) return;
    // Cleared only after a successful reply, so a refused retreat leaves the fortress held and can
    // be tried again. Emptying it here frees the place on the map without waiting for a push.
    m_nOwnFortress = 0;
    emptyFortress(fortressOf(reply));
}
