/*
 * Runs the ring lottery of altar type 2: it builds the ring, asks for the opening data, sends
 * draws and applies what was won. A draw starts in gotoPray, goes out through the AltarDraws hub
 * and returns to onGetAwardCallBack, which stores the award and starts the count-down.
 * endCountDown then settles the shown amount and counts the draw, and afterFlight applies the
 * award. m_isPraying blocks a second draw while one is under way. No draw is accepted until
 * onGetOneGoldCallBack has received the cost.
 */
#include "academy/GroundAltar.h"

#include "academy/AltarAward.h"
#include "academy/AltarDraws.h"
#include "config/AltarConfig.h"
#include "config/AltarConfigList.h"
#include "config/BuildCfgListModel.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "core/model/GeneralModel.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
constexpr int kRing = 10;

} // namespace

GroundAltar::GroundAltar(int buildingId) : AltarLottery(kAltarType, buildingId) {
    initView();
}

void GroundAltar::initView() {
    // Given its full size up front and not grown afterwards, because the rows refer to its
    // elements and build fills them in.
    std::vector<Node*> slots(kRing, nullptr);
    std::vector<PanelRow> rows;
    // Slot 0 is layout node "11" and slot 9 is node "20".
    for (int i = 0; i < kRing; ++i)
        rows.push_back(node(slots[static_cast<std::size_t>(i)], std::to_string(11 + i)));
    Node* emptySprite = nullptr;
    rows.push_back(node(m_pCellLayer, "1"));
    rows.push_back(label(m_pPrayCost, "2", nullptr, {LabelLook::kLabelDefaultSize, 26}));
    rows.push_back(node(m_pCostType, "3"));
    rows.push_back(label(m_pCost, "4", nullptr, {LabelLook::kLabelDefaultSize, 26}));
    rows.push_back(node(m_pPrayNode, "5"));
    rows.push_back(node(m_pCostType2, "6"));
    rows.push_back(label(m_pUserMoney, "7"));
    rows.push_back(label(m_pPrayGet, "8", nullptr, {16, 32}));
    rows.push_back(node(m_pLukyNode, "9"));
    rows.push_back(node(m_pEmptyBg, "21"));
    rows.push_back(node(emptySprite, "21/2"));
    rows.push_back(label(m_pPrayNum, "22", nullptr, {LabelLook::kLabelDefaultSize, 26}));
    Node* root = build({"GroundAltar", "groundaltar.ccbi", std::move(rows)});
    if (emptySprite) emptySprite->setVisible(false);
    // Has to follow build, which is what fills the slots.
    setupRing(slots, root);
    showMcoin(player()->getMcoin());
    // Comes before the pray button, whose pictures are taken from the same sheet.
    AltarAward::loadSheet();
    m_pPray = XCustomButton::create(this, callfunc_selector(GroundAltar::gotoPray), "button_pray.png",
                                    "button_pray.png", "button_pray.png", AltarAward::kSheet, -25);
    // m_pPrayNode and m_pLukyNode only mark places in the layout: each button takes its marker's
    // position and is added to the root.
    if (m_pPray && root) {
        if (m_pPrayNode) m_pPray->setPosition(m_pPrayNode->getPosition());
        m_pPray->setScale(1.2f);
        m_pPray->setDefaultScale(1.2f);
        root->addChild(m_pPray);
    }
    XButton* luckyButton = XButton::create(text("lukynotice"), this,
                                           callfunc_selector(AltarLottery::gotolukyNotice), 0, 50, 37, 3, 0);
    if (luckyButton && root) {
        luckyButton->setAnchorPoint(Point(0, 0));
        if (m_pLukyNode) luckyButton->setPosition(m_pLukyNode->getPosition());
        root->addChild(luckyButton, 1);
    }
    for (int type : {AltarDraws::kLatestType, AltarDraws::kCostType, AltarDraws::kCountType}) {
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(kAltarType), "AltarType");
        SEL_CallFuncO handler =
            type == AltarDraws::kLatestType ? callfuncO_selector(AltarLottery::onGetTenAwardCallBack)
            : type == AltarDraws::kCostType ? callfuncO_selector(GroundAltar::onGetOneGoldCallBack)
                                            : callfuncO_selector(GroundAltar::onGetAlatarCountCallBack);
        // Three at once, beside whatever the panel asks, each dropped when the panel goes. A refusal says
        // nothing and leaves the panel as it is.
        request(type, params, handler, {.quiet = true, .alongside = true});
    }
}

// A failed reply, or one without "NextLoterryPay", leaves m_hasCost false, and gotoPray keeps
// ignoring touches.
void GroundAltar::onGetOneGoldCallBack(Object* reply) {
    if (!NetReply::succeeded(reply)) return;
    Dictionary* body = NetReply::body(reply);
    auto* pay = body ? dynamic_cast<Dictionary*>(body->objectForKey("NextLoterryPay")) : nullptr;
    if (!pay) return;
    m_prayCost = ReplyNumber::intOf(pay, "NextCost");
    m_drawCost = m_prayCost;
    m_hasCost = true;
    if (m_pCost) m_pCost->setString(std::to_string(m_prayCost).c_str());
    // Red means one draw is out of reach: at a cost of 50, an amount of 49 turns red and 50 does
    // not.
    if (m_pUserMoney && player()->getMcoin() < m_prayCost) m_pUserMoney->setColor(Color3B(255, 0, 0));
}

void GroundAltar::noDrawsLeft() {
    BuildingModel* building = Singleton<BuildListModel>::instance()->getBuildInfoFromID(m_buildingId, false);
    // A building that is not found counts as level 0. With a top level of 100, for example, level
    // 99 gives "AwardTimes" and level 100 "AwardTimesout".
    const int level = building ? building->getBuildLevel() : 0;
    toastText(text(level < Singleton<BuildCfgListModel>::instance()->getShugunMaxLevel() ? "AwardTimes"
                                                                                         : "AwardTimesout"));
}

void GroundAltar::gotoPray() {
    // The cost comes with 15024; before it there is nothing to check a draw against.
    if (m_isPraying || !m_hasCost) return;
    // Set before the checks, so each early return below has to clear it; otherwise the button
    // would stay dead.
    m_isPraying = true;
    Singleton<MusicController>::instance()->playEffect(22);
    // Draws are checked before money, so a player short of both hears about the draws.
    if (m_remainTimes < 1) {
        noDrawsLeft();
        m_isPraying = false;
        return;
    }
    if (player()->getMcoin() < m_prayCost) {
        toastText(text("McoinNoEnough"));
        m_isPraying = false;
        return;
    }
    // From here m_isPraying stays set while the answer is awaited; afterFlight clears it when the
    // award has landed.
    startSpin();
    Singleton<AltarDraws>::instance()->drawGround(m_buildingId);
    armDrawTimeout();
}

void GroundAltar::onGetAwardCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // Nothing is stored when the body is missing or takeDrawReply turns the reply down. With no
    // body, takeDrawReply is not called at all.
    if (!body || !takeDrawReply(reply)) return;
    // The award is only noted here; afterFlight hands these fields to saveAltarAwardType once it
    // has landed.
    m_awardType = ReplyNumber::intOf(body, "AwardType");
    m_awardId = ReplyNumber::intOf(body, "AwardId");
    m_drawCost = ReplyNumber::intOf(body, "Cost");
    auto* pay = dynamic_cast<Dictionary*>(body->objectForKey("NextLoterryPay"));
    m_nextCost = ReplyNumber::intOf(pay, "NextCost");
    auto* result = dynamic_cast<Dictionary*>(body->objectForKey("Result"));
    m_gainId = ReplyNumber::intOf(result, "GainId");
    m_gainNum = ReplyNumber::intOf(result, "AddNum");
    // Called after the award fields are stored, so that whatever it sets going finds this draw's
    // values and not the last one's.
    replyArrived();
    // The player could not pay the draw, or no draw was left (another draw counted meanwhile): no
    // count-down, the draw not counted; the award still lands.
    const bool unpaid = Singleton<AltarDraws>::instance()->getMcoinBeforeCharge() < m_drawCost;
    // The balance before the charge decides: 50 against a cost of 50 is paid, 49 is not. When both
    // conditions hold, the money message is the one shown.
    if (unpaid || m_remainTimes < 1) {
        if (unpaid)
            toastText(text("McoinLack"));
        else
            noDrawsLeft();
        if (m_pEmptyBg && m_records->count() == 0) m_pEmptyBg->setVisible(true);
        // This path has no count-down to bring the label up to date, so the amount is set
        // directly.
        showMcoin(player()->getMcoin());
        return;
    }
    // The hub has charged the draw already: the shown amount falls from what it was to what it is.
    m_shownMcoin = Singleton<AltarDraws>::instance()->getMcoinBeforeCharge();
    m_spinOver = false;
    schedule(schedule_selector(AltarLottery::changeValueNum));
}

// The label ends on the player's real amount, whatever value the count-down had reached.
void GroundAltar::endCountDown() {
    PlayerInfo* player = ::player();
    showMcoin(player->getMcoin());
    m_shownMcoin = 0;
    m_spinOver = false;
    if (m_pUserMoney && player->getMcoin() < m_nextCost) m_pUserMoney->setColor(Color3B(255, 0, 0));
    // The one place where a draw is counted. From the initial 1 it drops to 0, and gotoPray then
    // answers with noDrawsLeft.
    --m_remainTimes;
    if (m_pPrayNum) m_pPrayNum->setString(text("retainAwardCount", {std::to_string(m_remainTimes)}).c_str());
}

void GroundAltar::afterFlight() {
    // Applied on landing and not on the reply, so the general's or player's values change together
    // with what is seen.
    saveAltarAwardType(m_awardType, m_awardId);
    if (AltarAward* award = getAltarAward(getArraykey(m_Temp))) award->updateLightbg(true);
    if (m_pCost) m_pCost->setString(std::to_string(m_nextCost).c_str());
    m_spinOver = true;
    m_isPraying = false;
    Singleton<MusicController>::instance()->playEffect(76);
    // Stands last, when the flags already say that this draw is over.
    showWaitingDraw();
}

// The server's amounts (a general's experience and attributes, the player's experience) grow by the
// table's without wrapping.
void GroundAltar::saveAltarAwardType(int type, int awardId) {
    AltarConfig* row = Singleton<AltarConfigList>::instance()->getAltarList(kAltarType, type, awardId);
    // An award without a table row changes nothing.
    if (!row) return;
    const int amount = row->getAwardNum();
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    // The table row gives the amount and the reply's gained id gives the general. Id 0, or an id
    // not in the roster, leaves no general, and types 7 and 9 then change nothing.
    GeneralModel* general = m_gainId != 0 ? roster->getGeneralInfoByGeneralType(m_gainId) : nullptr;
    switch (type) {
    case 7:
        if (general) general->setExpValue(ReplyNumber::add(general->getExpValue(), amount));
        break;
    case 9:
        if (!general) break;
        // The item id picks the attribute: type 9 with item 2 and amount 5 raises a force of 40 to
        // 45. Other ids change nothing.
        switch (row->getItemId()) {
        case 1:
            general->setWitvalue(ReplyNumber::add(general->getWitvalue(), amount));
            break;
        case 2:
            general->setForceValue(ReplyNumber::add(general->getForceValue(), amount));
            break;
        case 3:
            general->setLeaderValue(ReplyNumber::add(general->getLeaderValue(), amount));
            break;
        case 4:
            general->setSpeedValue(ReplyNumber::add(general->getSpeedValue(), amount));
            break;
        default:
            break;
        }
        break;
    case 10: {
        PlayerInfo* player = ::player();
        player->setUserExp(ReplyNumber::add(player->getUserExp(), amount));
        break;
    }
    default:
        // Equipment and gold came with the reply, through the altar hub.
        break;
    }
}

// Turns an award into the path of its picture. An unknown type or an award without a table row
// gives an empty string.
std::string GroundAltar::initSpriteIcon(int type, int awardId, int gainId) {
    AltarConfig* row = Singleton<AltarConfigList>::instance()->getAltarList(kAltarType, type, awardId);
    if (!row) return std::string();
    PathManager* paths = Singleton<PathManager>::instance();
    const int item = row->getItemId();
    // Building a std::string from a null pointer is undefined behaviour, so a null path becomes an
    // empty string.
    auto text = [](const char* p) { return p ? std::string(p) : std::string(); };
    switch (type) {
    case 1:
    case 2:
        return text(paths->getEqueipFilePath(item));
    case 3:
    case 4:
    case 6:
        return text(paths->getGoodsFilePath(item));
    case 5: {
        const int q = row->getAwardQuality();
        // Qualities 3, 4 and 5 share one coin picture; a quality of 2 or 6 gives an empty path.
        return q >= 3 && q <= 5 ? ResourcePath::resourcePath("logo/coin/coin1.jpg") : std::string();
    }
    case 7:
        // Shows a fixed goods picture, since this award has no use for the row's item id here.
        return text(paths->getGoodsFilePath(1201));
    case 8:
        return text(paths->getWarBookFilePath(item));
    case 9:
        // The portrait depends on the general in the reply, which the table row does not name,
        // hence the gainId parameter.
        return paths->getGeneralLogoFile(gainId, false);
    case 10:
        return text(paths->getTreasureFilePath(item));
    default:
        return std::string();
    }
}
