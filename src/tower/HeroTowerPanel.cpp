/*
 * Runs the tower window from its first request to the fight or the way back to the city. initPanel
 * builds it empty and subscribes to its events, updataView notes where it was opened and asks for
 * the data, and onUpdataView turns a reply into fields, labels, opponents and offers. A challenge
 * goes from toTouchChallenge, in the city through a battle login, to receiveLoginInfo and then
 * receiveChallengeInfo, with m_bChallenging as its gate. m_bFromCity decides at each fork between
 * city and battle, and m_bLeaving keeps the scene change from being sent twice.
 */
#include "tower/HeroTowerPanel.h"

#include "battle/scenes/BattleGlobal.h"
#include "city/CityViewIds.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/views/GeneralTextTip.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/CitySocket.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "tower/BuyBuffPanel.h"
#include "tower/ContinuePanel.h"
#include "tower/HeroTowerCell.h"
#include "tower/TowerViewIds.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/model/WarCostInfo.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

namespace {
// The tablet's captions stand closer to the level and its help tip is smaller.
float captionGap() {
    return engine::Application::getTargetPlatform() == engine::kTargetIpad ? 4.0f : 8.0f;
}
engine::Size helpTipSize() {
    return engine::Application::getTargetPlatform() == engine::kTargetIpad ? engine::Size(510, 260)
                                                                           : engine::Size(640, 350);
}
// The two tables name the same four bonuses in the same order, the first as the data reply spells
// them, the second as the exchange event does. The index is shared with m_bonuses and the labels,
// so reordering one alone would credit a bonus to the wrong line.
constexpr const char* kBonusKeys[4] = {"AddForce", "AddWit", "AddLeader", "AddSpeed"};
constexpr const char* kBonusFields[4] = {"Force", "Wit", "Leader", "Speed"};
constexpr int kHelpLines = 5;
constexpr float kHelpScale = 0.9f;
} // namespace

HeroTowerPanel* HeroTowerPanel::create() {
    return engine::create<HeroTowerPanel>(&HeroTowerPanel::initPanel);
}

bool HeroTowerPanel::initPanel() {
    if (!BaseView::init()) return false;
    const LabelLook caption{16, 26};
    const LabelLook value{16, 28};
    m_pRoot = build({"HeroTowerPanel",
                     "HeroTowerPanel.ccbi",
                     {node(m_pBonusBoard, "0"), label(m_pBonusNames[0], "0/0", "addProperty1", caption),
                      label(m_pBonusNames[1], "0/1", "addProperty2", caption),
                      label(m_pBonusNames[2], "0/2", "addProperty3", caption),
                      label(m_pBonusNames[3], "0/3", "addProperty4", caption),
                      labels(m_pBonusValues, "0/", 4, value), node(m_pHelpPlace, "0/8"),
                      label(m_pLevel, "1/0"), label(m_pLevelBefore, "1/1", "diLabel", {16, 45}),
                      label(m_pLevelAfter, "1/2", "tollgateLabel", {16, 45}), node(m_pCells, "2"),
                      label(m_pRunScoreCaption, "4", "todayGainLabel", caption),
                      label(m_pUsableScoreCaption, "5", "canUseIntegral", caption),
                      nodes(m_pShownWithData, "", 9), label(m_pRunScore, "12", nullptr, value),
                      label(m_pUsableScore, "13", nullptr, value), node(m_pBuffPlace, "21")}});
    if (!m_pRoot) return false;
    m_bChallenging = false;
    for (engine::LabelTTF* empty : {m_pLevel, m_pRunScore, m_pUsableScore})
        if (empty) empty->setString("");
    for (engine::LabelTTF* l : m_pBonusValues)
        if (l) l->setString("");
    for (engine::LabelTTF* l : {m_pLevelBefore, m_pLevelAfter})
        if (l) l->setVisible(false);
    // These stay hidden until onUpdataView has real data to put beside them.
    for (engine::Node* n : m_pShownWithData)
        if (n) n->setVisible(false);
    m_pHelpButton = XCustomButton::create(this, callfunc_selector(HeroTowerPanel::toTouchHelpBtn),
                                          "helpunselect.png", "help_select.png", "", "component.plist", -25);
    if (m_pHelpButton && m_pBonusBoard) {
        if (m_pHelpPlace) m_pHelpButton->setPosition(m_pHelpPlace->getPosition());
        m_pHelpButton->setScale(kHelpScale);
        m_pHelpButton->setDefaultScale(kHelpScale);
        m_pBonusBoard->addChild(m_pHelpButton);
    }
    m_pBuffButton = XButton::create(text("buffduihuan"), this, callfunc_selector(HeroTowerPanel::showBuff), 0,
                                    50, 49, 4, 0);
    if (m_pBuffButton) {
        m_pBuffButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pBuffPlace) placeByCentre(m_pBuffButton, m_pBuffPlace->getPosition());
        // Hidden and disabled go together here and in onUpdataView, so the button cannot be
        // pressed while no offer is known.
        m_pBuffButton->setVisible(false);
        m_pBuffButton->setEnabled(false);
        m_pRoot->addChild(m_pBuffButton);
    }
    on("CHALLENGE_HERO_TOWER", callfuncO_selector(HeroTowerPanel::toTouchChallenge));
    on("RESTART_HERO_TOWER", callfuncO_selector(HeroTowerPanel::onRestarted));
    on("BUG_BUFF_EVENT", callfuncO_selector(HeroTowerPanel::toUpdataBuff));
    // The opponents' cells listen to this event too: they turn their buttons on while the panel
    // drops its action-point check. Neither relies on the other being told first.
    on("CONTINUE_TO_PASS_EVENT", callfuncO_selector(HeroTowerPanel::toContinueToPass));
    return true;
}

// The index is a place among the children, not a difficulty. When the second opponent was skipped,
// getCell(1) gives the one of difficulty 3.
HeroTowerCell* HeroTowerPanel::getCell(int i) const {
    if (!m_pCells || i < 0 || static_cast<unsigned>(i) >= m_pCells->getChildrenCount()) return nullptr;
    return dynamic_cast<HeroTowerCell*>(m_pCells->getChildren()->objectAtIndex(static_cast<unsigned>(i)));
}

void HeroTowerPanel::updataView(engine::Object* fromCity) {
    auto* value = dynamic_cast<engine::Integer*>(fromCity);
    // Null or an object of another type counts as opened in the battle. The flag must be set
    // before the request, since the reply's handler passes it on to the continue offer.
    m_bFromCity = value && value->getValue() == 1;
    // A window shown again may offer the continue again, which a give-up had shut off.
    m_bGaveUp = false;
    requestHeroTowerData(nullptr);
}

void HeroTowerPanel::requestHeroTowerData(engine::Object*) {
    // Without a failure handler, a request that fails leaves the window showing what it showed
    // before.
    askData(nullptr, false);
}

void HeroTowerPanel::onRestarted(engine::Object*) {
    askData(callfuncO_selector(HeroTowerPanel::onRestartDataFailed), true);
}

// The restart mark travels with the request and is read back from the reply in onUpdataView; that
// is how a successful reply without run data can still be told from an ordinary one. Parameters
// are sent only from the battle scene, otherwise they stay null.
void HeroTowerPanel::askData(engine::SEL_CallFuncO failed, bool afterRestart) {
    engine::Dictionary* params = nullptr;
    if (player()->getCurrScene() == kSceneBattle) {
        params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(1), "FB");
    }
    const bool onGame = Singleton<CitySocket>::instance()->checkConnect();
    request(kDataRequest, params, callfuncO_selector(HeroTowerPanel::onUpdataView),
            {.quiet = true,
             .data = afterRestart ? engine::Integer::create(kAfterRestart) : nullptr,
             .battle = !onGame,
             .failed = failed});
}

void HeroTowerPanel::onRestartDataFailed(engine::Object*) {
    // The restart went through, so the offer's buttons stay off; without the data that would replace
    // it, the offer goes rather than hold every touch of the window.
    removeContinue();
}

// Shows the stored number, so m_bonuses[i] has to be written first: 12 reads "+12". The index is
// not checked; callers pass 0 to 3.
void HeroTowerPanel::setBonusShown(int i) {
    if (engine::LabelTTF* shown = m_pBonusValues[i])
        shown->setString(("+" + std::to_string(m_bonuses[i])).c_str());
}

// Does nothing when no offer is held, so callers need not ask first. The offer is taken off the
// window before the reference is dropped.
void HeroTowerPanel::removeContinue() {
    if (m_pContinue) m_pContinue->removeFromParentAndCleanup(true);
    m_pContinue = nullptr;
}

// Takes both the data reply and, in the city, the reply to a give-up. The body goes to Global
// before it is examined, because showBuff later reads the offers from there.
void HeroTowerPanel::onUpdataView(engine::Object* reply) {
    auto* body = dynamic_cast<engine::Dictionary*>(NetReply::body(reply));
    global()->setHeroTowerByDic(body);
    auto* run = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("RunWarInfo")) : nullptr;
    if (!run) {
        // Nothing replaces the offer whose buttons the restart turned off: it goes, as on a failure.
        if (NetReply::dataInt(reply) == kAfterRestart) removeContinue();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        m_bonuses[i] = ReplyNumber::intOf(run, kBonusKeys[i]);
        setBonusShown(i);
        // The value starts where its caption ends, as the caption's width changes with the
        // language: a caption at 100 that is 60 wide puts the value at 160. The number itself is
        // kept even if its label is missing.
        engine::LabelTTF* shown = m_pBonusValues[i];
        if (!shown) continue;
        if (engine::LabelTTF* name = m_pBonusNames[i])
            shown->setPositionX(name->getPositionX() + name->getContentSize().width);
    }
    // Fresh data sets the action-point check again, which ends the exemption a continue gave.
    m_bCheckPoints = ReplyNumber::intOf(run, "cutPoint") == 1;
    m_usableScore = ReplyNumber::intOf(run, "TotalScore");
    m_runScore = ReplyNumber::intOf(run, "ThisTimesScore");
    m_todayBest = ReplyNumber::intOf(run, "TodayMaxScore");
    m_runLevel = ReplyNumber::intOf(run, "RunLevel");
    if (m_pUsableScore) m_pUsableScore->setString(std::to_string(m_usableScore).c_str());
    if (m_pRunScore) m_pRunScore->setString(std::to_string(m_runScore).c_str());
    // The text is set first because the captions are placed by its width. With the level at 200,
    // 40 wide and a gap of 8, they go to 172 and 228.
    if (m_pLevel) {
        m_pLevel->setString(run->valueForKey("RunLevel")->getCString());
        const float half = m_pLevel->boundingBox().size.width / 2;
        const float gap = captionGap();
        if (m_pLevelBefore) m_pLevelBefore->setPositionX(m_pLevel->getPositionX() - half - gap);
        if (m_pLevelAfter) m_pLevelAfter->setPositionX(m_pLevel->getPositionX() + half + gap);
    }
    for (engine::LabelTTF* l : {m_pLevelBefore, m_pLevelAfter})
        if (l) l->setVisible(true);
    // The old cells go before the new ones are added; otherwise getCell would count both sets.
    if (m_pCells) m_pCells->removeAllChildrenWithCleanup(true);
    for (engine::Node* n : m_pShownWithData)
        if (n) n->setVisible(true);
    const bool canFight = ReplyNumber::intOf(run, "CanFight") == 1;
    const bool canProceed = ReplyNumber::intOf(run, "CanProceed") == 1;
    // The old offer goes whatever the reply says, so at most one is held and its price comes from
    // the latest data.
    removeContinue();
    if (canProceed && !m_bGaveUp) {
        auto* price = dynamic_cast<engine::Dictionary*>(run->objectForKey("ProceedCost"));
        m_pContinue = ContinuePanel::create(price, ReplyNumber::intOf(run, "RestTimes") >= 1, m_bFromCity);
        if (m_pContinue) {
            // The anchor is made to count for the position, so the offer's middle lands on the
            // window's middle: in a 960 by 640 window at 480, 320.
            m_pContinue->ignoreAnchorPointForPosition(false);
            m_pContinue->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_pContinue->setPosition(getContentSize().width / 2, getContentSize().height / 2);
            addChild(m_pContinue.get(), 10);
        }
    }
    // The loop number is at once the reply's key suffix, the difficulty and the column. Cells 300
    // wide stand at 0, 300 and 600, and a skipped one leaves its column empty instead of moving
    // the others up.
    for (int i = 1; i <= 3 && m_pCells; ++i) {
        const int npc = ReplyNumber::intOf(run, "NpcId" + std::to_string(i));
        HeroTowerCell* cell = HeroTowerCell::create(npc, i, canFight);
        if (!cell) {
            engine::log("HeroTowerPanel: opponent %d skipped: no HeroTowerCell.ccbi", i);
            continue;
        }
        cell->setPosition(static_cast<float>(i - 1) * cell->getContentSize().width, 0);
        m_pCells->addChild(cell);
    }
    auto* offers = dynamic_cast<engine::Dictionary*>(run->objectForKey("buffShow"));
    // An absent "buffShow" and an empty one are treated alike: the exchange button is turned off
    // again if an earlier reply had shown it.
    const bool offered = offers && offers->count() > 0;
    if (m_pBuffButton) {
        m_pBuffButton->setVisible(offered);
        m_pBuffButton->setEnabled(offered);
    }
}

void HeroTowerPanel::toTouchHelpBtn() {
    engine::Array* lines = engine::Array::create();
    for (int i = 1; i <= kHelpLines; ++i)
        lines->addObject(engine::String::create(text("heroTowerExplain" + std::to_string(i))));
    GeneralTextTip::showTextTip(lines, helpTipSize(), this);
}

// The offers are looked up at the press from the reply kept in Global, so the panel holds no
// pointer into a dictionary that newer data may replace. The score passed along already has
// earlier purchases taken off.
void HeroTowerPanel::showBuff() {
    auto* kept =
        dynamic_cast<engine::Dictionary*>(global()->geHeroTowerByDic()->objectForKey("HeroTowerBody"));
    auto* run = kept ? dynamic_cast<engine::Dictionary*>(kept->objectForKey("RunWarInfo")) : nullptr;
    auto* offers = run ? dynamic_cast<engine::Dictionary*>(run->objectForKey("buffShow")) : nullptr;
    if (!offers || offers->count() == 0) return;
    panels()->lay(ViewIds::kBuyBuff, {.first = m_usableScore, .second = m_bFromCity ? 1 : 0, .obj = offers});
}

void HeroTowerPanel::toTouchChallenge(engine::Object* difficulty) {
    auto* hard = dynamic_cast<engine::Integer*>(difficulty);
    if (!hard) return;
    // The check comes before the gate is closed, so a player sent away by the toast can press
    // again. With a cost of 5, 4 points are refused and 5 pass; with no cost record the need is 0.
    if (m_bCheckPoints) {
        WarCostInfo* cost = global()->getWarCostInfoByType(kFightType);
        if (player()->getActionPoint() < (cost ? cost->getExpendActionPow() : 0))
            return toast("pvexingdonglibuzhuqinggoumai");
    }
    // Covers the whole way from login to fight reply, so a second press cannot change m_difficulty
    // while the first is under way.
    if (m_bChallenging) return;
    if (m_bFromCity) {
        // A refused, unanswered or unsent login ends the challenge; the battle connection shows a refusal.
        // The difficulty is kept only for a login that went (a login turned away keeps the one under way).
        if (!battleLogin(callfuncO_selector(HeroTowerPanel::receiveLoginInfo),
                         {.spinner = true, .failed = callfuncO_selector(HeroTowerPanel::onChallengeRefused)}))
            return;
        m_bChallenging = true;
        m_difficulty = hard->getValue();
        return;
    }
    m_bChallenging = true;
    // Must be set before the direct call below, which builds the request from it.
    m_difficulty = hard->getValue();
    receiveLoginInfo(nullptr);
}

// Reached by the login's reply in the city and called directly, with null, inside the battle. The
// argument is therefore not read; level and difficulty come from the fields, so level 12 at
// difficulty 2 sends "Level" 12 and "Hard" 2.
void HeroTowerPanel::receiveLoginInfo(engine::Object*) {
    // A login answered after its time-out finds the challenge given back: it is under way again.
    m_bChallenging = true;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_runLevel), "Level");
    params->setObject(engine::Integer::create(m_difficulty), "Hard");
    // So does a challenge refused, unanswered or not sent: the floor can be challenged again.
    request(
        kChallengeRequest, params, callfuncO_selector(HeroTowerPanel::receiveChallengeInfo),
        {.spinner = true, .battle = true, .failed = callfuncO_selector(HeroTowerPanel::onChallengeRefused)});
}

// Serves the login and the challenge alike. Only the gate is opened; m_difficulty keeps its old
// value until the next press overwrites it.
void HeroTowerPanel::onChallengeRefused(engine::Object*) {
    m_bChallenging = false;
}

void HeroTowerPanel::receiveChallengeInfo(engine::Object* reply) {
    m_bChallenging = false;
    // Closing all windows can drop the last reference to this panel, and the reply is still needed
    // after it, so both are held to the end of the method.
    engine::RefPtr<HeroTowerPanel> hold(this);
    engine::RefPtr<engine::Object> setup(reply);
    // A refused challenge leaves the windows open, but its reply is still passed on below.
    if (!m_bFromCity && NetReply::succeeded(reply)) {
        // The fight replaces the battle scene: closing the windows here is no way back to the city.
        m_bLeaving = true;
        panels()->removeAllView();
    }
    BattleGlobal::enterBattleOnReply(kBattleServiceSceneHeroTower, reply, "hero tower floor");
}

void HeroTowerPanel::toUpdataBuff(engine::Object* object) {
    auto* row = dynamic_cast<engine::Dictionary*>(object);
    if (!row) return;
    // The window is brought up to date from the event alone, with no new request: 500 less a price
    // of 120 shows 380, and "Wit" with a value of 5 takes a bonus of 10 to "+15". A field that
    // matches none of the four changes the score only.
    m_usableScore = ReplyNumber::subtract(m_usableScore, ReplyNumber::intOf(row, "Score"));
    if (m_pUsableScore) m_pUsableScore->setString(std::to_string(m_usableScore).c_str());
    const std::string field = row->valueForKey("Field")->getCString();
    for (int i = 0; i < 4; ++i) {
        if (field != kBonusFields[i]) continue;
        m_bonuses[i] = ReplyNumber::add(m_bonuses[i], ReplyNumber::intOf(row, "Value"));
        setBonusShown(i);
    }
}

void HeroTowerPanel::toContinueToPass(engine::Object*) {
    m_bCheckPoints = false;
    // An offer that has already taken itself off the window is let go here. One that still has a
    // parent stays held until removeContinue.
    if (m_pContinue && !m_pContinue->getParent()) m_pContinue = nullptr;
}

std::string HeroTowerPanel::giveUpText() {
    // An equal score counts as reaching the best: 300 against 300 gives the first text, 299 the
    // second. Both get the level and then the score.
    return text(m_runScore >= m_todayBest ? "giveUpTip1" : "giveUpTip2",
                {std::to_string(m_runLevel), std::to_string(m_runScore)});
}

// Sends nothing by itself; toSureGiveUp asks the same question in the other kind of prompt, and
// both lead to toTouchSureBtn.
void HeroTowerPanel::toTouchGiveUp() {
    panels()->showMessagePrompt(giveUpText(), this, callfunc_selector(HeroTowerPanel::toTouchSureBtn),
                                nullptr, 0);
}

void HeroTowerPanel::toSureGiveUp() {
    Tip::showTip(giveUpText(), this, callfunc_selector(HeroTowerPanel::toTouchSureBtn), nullptr, nullptr,
                 false);
}

void HeroTowerPanel::toTouchSureBtn() {
    // With no failure handler given, a give-up that does not succeed changes none of this panel's
    // fields.
    request(kGiveUpRequest, nullptr, callfuncO_selector(HeroTowerPanel::onTouchGiveUp), {.spinner = true});
}

void HeroTowerPanel::onTouchGiveUp(engine::Object* reply) {
    if (!m_bFromCity) return toGotoCity(nullptr);
    // Set before the reply is shown, since onUpdataView reads it to hold back the continue even
    // when "CanProceed" is 1.
    m_bGaveUp = true;
    onUpdataView(reply);
}

// The reference keeps the panel alive through its own closing, which may release it.
void HeroTowerPanel::returnFightPanel() {
    engine::RefPtr<HeroTowerPanel> hold(this);
    if (!m_bFromCity) return toGotoCity(nullptr);
    panels()->close(ViewIds::kHeroTower);
    // The main interface's battle button: it also clears the guide's pointer and the city's menus.
    cityPort().clickAttackHD();
}

void HeroTowerPanel::toGotoCity(engine::Object*) {
    engine::RefPtr<HeroTowerPanel> hold(this);
    // The old value is read before the flag is set. Setting it first makes the close() that may
    // follow from closing the view return early, so the event leaves from here, once; on a second
    // call the old value is already true and nothing more is sent.
    const bool sent = m_bLeaving;
    m_bLeaving = true;
    panels()->close(ViewIds::kHeroTower);
    if (!sent) GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}

void HeroTowerPanel::close() {
    BaseView::close();
    // In the city (the window's page put aside for another tab, or closed) there is no city to go to.
    if (m_bFromCity || m_bLeaving || player()->getCurrScene() == kSceneCity) return;
    // Set before the dispatch, so a close or toGotoCity that the event itself brings about does
    // not send it again.
    m_bLeaving = true;
    engine::RefPtr<HeroTowerPanel> hold(this);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
}
