/*
 * Runs the ring lottery from the opening request to the shown result, with the chosen mode kept in
 * the user settings. initView builds the nodes and asks for the costs; until onGetOneGoldCallBack
 * has stored them, gotoPray does nothing. A press sets m_isPraying, spins the ring and sends the
 * draw, and onGetAwardCallBack stores the reply's entries in m_results and its grade in
 * m_drawGrade. endOfSpin then splits on that grade: a single draw ends in afterFlight, a ten draw
 * in updateTenAward. m_modeCost is the cost that the press check and the countdown read, so a mode
 * change has to go through refreshGold.
 */
#include "academy/SkyAltar.h"

#include "academy/AcademyViewIds.h"
#include "academy/AltarAward.h"
#include "academy/AltarDraws.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
constexpr int kRing = 8;
constexpr int kTipTag = 79798;
// The check boxes' frames are the shared component sheet's.
constexpr const char* kBoxSheet = "component.plist";

// Built anew on each call from the server and user id, so accounts sharing one device keep
// separate choices.
std::string modeKey() {
    return texts()->getServerIdAndUserId() + "AltarNum";
}
} // namespace

// m_results is made before initView and later only emptied and refilled, so the other methods use
// it without a null check.
SkyAltar::SkyAltar(int buildingId) : AltarLottery(kAltarType, buildingId), m_results(Array::create()) {
    initView();
}

// A key never written reads as 0; that case is stored as 1 at once, so a new account starts with
// single draws.
int SkyAltar::getSelectNum() {
    UserDefault* settings = UserDefault::sharedUserDefault();
    const int stored = settings->getIntegerForKey(modeKey().c_str());
    if (stored == 0) {
        setSelectNum(1);
        return 1;
    }
    return stored;
}

// The flush writes the choice out at once instead of leaving it in memory.
void SkyAltar::setSelectNum(int n) {
    UserDefault* settings = UserDefault::sharedUserDefault();
    settings->setIntegerForKey(modeKey().c_str(), n);
    settings->flush();
}

void SkyAltar::initView() {
    // The rows refer to the elements of this vector and build fills them in, so it has its full
    // size from the start and must not grow afterwards.
    std::vector<Node*> slots(kRing, nullptr);
    std::vector<PanelRow> rows;
    // Node names count from 1 and slots from 0: slot 0 is node "1", slot 7 is node "8".
    for (int i = 0; i < kRing; ++i)
        rows.push_back(node(slots[static_cast<std::size_t>(i)], std::to_string(i + 1)));
    LabelTTF* ten = nullptr;
    Node* boxPlace = nullptr;
    Node* emptySprite = nullptr;
    Node* moneyEdge = nullptr;
    rows.push_back(label(m_pPrayCost, "9", "qifuCosnsume", {LabelLook::kLabelDefaultSize, 26}));
    rows.push_back(node(m_pCostType, "10"));
    rows.push_back(label(m_pCost, "11", nullptr, {LabelLook::kLabelDefaultSize, 26}));
    rows.push_back(node(m_pPrayNode, "12"));
    rows.push_back(label(m_pUserMoney, "13"));
    rows.push_back(label(m_pPrayGet, "14", "qifuGet", {16, 32}));
    rows.push_back(node(m_pCellLayer, "15"));
    rows.push_back(node(m_pLukyNode, "17"));
    rows.push_back(node(m_pEmptyBg, "18"));
    rows.push_back(node(emptySprite, "18/1"));
    rows.push_back(node(boxPlace, "19"));
    rows.push_back(label(ten, "20", "AltarTen", {15, 26}));
    rows.push_back(node(moneyEdge, "21"));
    Node* root = build({"SkyAltar", "skyaltar.ccbi", std::move(rows)});
    if (emptySprite) emptySprite->setVisible(false);
    setupRing(slots, root);
    // The amount is set before node 21 is placed, because the label's width depends on its text.
    // With the label at x 200, 80 wide and scaled by 0.5, the node goes to 200 - 80 / 2 * 0.5 =
    // 180.
    showMcoin(player()->getMcoin());
    // Node 21 stands at the left edge of the Mcoin amount.
    if (moneyEdge && m_pUserMoney)
        moneyEdge->setPositionX(m_pUserMoney->getPositionX() -
                                m_pUserMoney->getContentSize().width / 2 * m_pUserMoney->getScaleX());
    AltarAward::loadSheet();
    // Each box shows the mode in force, and pressing it leaves that mode: the ten box calls
    // tenClick, which goes to single draws. Both stand on node 19, so only one may be visible at a
    // time.
    m_pTenBox = XCustomButton::create(this, callfunc_selector(SkyAltar::tenClick), "checkBoxSelected.png",
                                      "checkBoxSelected.png", "checkBoxSelected.png", kBoxSheet, -25);
    m_pOneBox = XCustomButton::create(this, callfunc_selector(SkyAltar::oneClick), "checkBoxUp.png",
                                      "checkBoxUp.png", "checkBoxUp.png", kBoxSheet, -25);
    for (XCustomButton* box : {m_pTenBox, m_pOneBox})
        if (box && root) {
            if (boxPlace) box->setPosition(boxPlace->getPosition());
            root->addChild(box);
        }
    const bool one = getSelectNum() == 1;
    if (m_pOneBox) {
        m_pOneBox->setEnabled(one);
        m_pOneBox->setVisible(one);
    }
    if (m_pTenBox) {
        m_pTenBox->setEnabled(!one);
        m_pTenBox->setVisible(!one);
    }
    m_pPray = XCustomButton::create(this, callfunc_selector(SkyAltar::gotoPray), "button_pray.png",
                                    "button_pray.png", "button_pray.png", AltarAward::kSheet, -25);
    if (m_pPray && root) {
        if (m_pPrayNode) m_pPray->setPosition(m_pPrayNode->getPosition());
        root->addChild(m_pPray);
    }
    XButton* luckyButton = XButton::create(text("lukynotice"), this,
                                           callfunc_selector(AltarLottery::gotolukyNotice), 0, 50, 37, 3, 0);
    if (luckyButton && root) {
        luckyButton->setAnchorPoint(Point(0.5f, 0.5f));
        root->addChild(luckyButton, 1);
        if (m_pLukyNode) placeByCentre(luckyButton, m_pLukyNode->getPosition());
    }
    m_pEffect = Sprite::create();
    if (m_pEffect && m_pPrayNode) {
        m_pPrayNode->addChild(m_pEffect, 1);
        // 14 frames of 0.06 seconds make a round of 0.84 seconds. The sprite stays hidden until
        // the costs show that the Mcoin is enough.
        if (ActionInterval* effect = runEffect(3, 14, 0.06f)) m_pEffect->runAction(effect);
        m_pEffect->setScale(1.45f);
        m_pEffect->setVisible(false);
    }
    // Asked last, when the labels, boxes and effect that the answer updates are in place.
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(kAltarType), "AltarType");
    request(AltarDraws::kLatestType, params, callfuncO_selector(SkyAltar::onGetTenAward));
}

ActionInterval* SkyAltar::runEffect(int row, int frames, float delay) {
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("FortuneEffect.plist")))
        return nullptr;
    // Only the row is filled in here and %d is left for the frame number: row 3 gives
    // "FortuneEffect_3_%d.png".
    const std::string pattern = "FortuneEffect_" + std::to_string(row) + "_%d.png";
    return CommonFunc::createAnimate(pattern.c_str(), 1, frames, 0, delay);
}

// A balance equal to the cost is enough: 100 Mcoin against 100 stays white with the effect on, 99
// turns red with it off. The cost given also becomes the one gotoPray checks.
void SkyAltar::refreshGold(int cost) {
    const bool short_ = player()->getMcoin() < cost;
    if (m_pUserMoney) m_pUserMoney->setColor(short_ ? Color3B(255, 0, 0) : Color3B(255, 255, 255));
    if (m_pEffect) m_pEffect->setVisible(!short_);
    if (m_pCost) m_pCost->setString(std::to_string(cost).c_str());
    m_modeCost = cost;
}

// Changes touch only, not visibility. After a draw has switched both boxes off, this brings back
// just the one that matches the stored mode; the hidden one stays off.
void SkyAltar::refreshBtnTouch() {
    const bool one = getSelectNum() == 1;
    if (m_pTenBox) m_pTenBox->setEnabled(!one);
    if (m_pOneBox) m_pOneBox->setEnabled(one);
}

// Leaves single draws for ten: the pressed box gives way to the other, then the choice and the
// cost follow.
void SkyAltar::oneClick() {
    if (m_pOneBox) {
        m_pOneBox->setEnabled(false);
        m_pOneBox->setVisible(false);
    }
    if (m_pTenBox) {
        m_pTenBox->setEnabled(true);
        m_pTenBox->setVisible(true);
    }
    setSelectNum(10);
    refreshGold(m_tenCost);
}

// The reverse of oneClick: back to single draws and their cost.
void SkyAltar::tenClick() {
    if (m_pTenBox) {
        m_pTenBox->setEnabled(false);
        m_pTenBox->setVisible(false);
    }
    if (m_pOneBox) {
        m_pOneBox->setEnabled(true);
        m_pOneBox->setVisible(true);
    }
    setSelectNum(1);
    refreshGold(m_oneCost);
}

// One reply carries both the costs and the latest awards, so it goes through both handlers, with
// the old records dropped first.
void SkyAltar::onGetTenAward(Object* reply) {
    m_records->removeAllObjects();
    onGetOneGoldCallBack(reply);
    onGetTenAwardCallBack(reply);
}

void SkyAltar::onGetOneGoldCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    auto* pay = body ? dynamic_cast<Dictionary*>(body->objectForKey("NextLoterryPay")) : nullptr;
    // Without the cost block m_hasCosts stays false, and gotoPray goes on ignoring presses.
    if (!pay) return;
    m_oneCost = ReplyNumber::intOf(pay, "NextCost");
    m_tenCost = ReplyNumber::intOf(pay, "TenCost");
    m_hasCosts = true;
    // The mode is read again here, since a box may have been pressed while the request was out.
    m_modeCost = getSelectNum() == 10 ? m_tenCost : m_oneCost;
    if (m_pCost) m_pCost->setString(std::to_string(m_modeCost).c_str());
    // Short: the amount turns red; enough: only the effect shows (the amount keeps its colour).
    const bool short_ = player()->getMcoin() < m_modeCost;
    if (short_ && m_pUserMoney) m_pUserMoney->setColor(Color3B(255, 0, 0));
    if (m_pEffect) m_pEffect->setVisible(!short_);
}

float SkyAltar::cellSpacing() const {
    // A content scale of 2 gives 5, one of 4 gives 2.5.
    return 10 / Director::sharedDirector()->getContentScaleFactor();
}

void SkyAltar::gotoPray() {
    // Without the costs of 15023 there is nothing to check a draw against.
    if (m_isPraying || !m_hasCosts) return;
    // Set before anything else so that a second press is ignored while a draw runs. The branch for
    // too little Mcoin clears it by hand, as no spin follows to do so.
    m_isPraying = true;
    Singleton<MusicController>::instance()->playEffect(22);
    if (player()->getMcoin() < m_modeCost) {
        toastText(text("McoinLack"));
        m_isPraying = false;
        return;
    }
    // Both boxes go off so that the mode and m_modeCost hold still during the spin.
    if (m_pTenBox) m_pTenBox->setEnabled(false);
    if (m_pOneBox) m_pOneBox->setEnabled(false);
    startSpin();
    Singleton<AltarDraws>::instance()->drawSky(m_buildingId, getSelectNum());
    armDrawTimeout();
    m_shownMcoin = player()->getMcoin();
    m_spinOver = false;
    schedule(schedule_selector(AltarLottery::changeValueNum));
}

// Starts the ring as gotoPray does, but checks no cost and sends nothing, because the reply is
// already here.
void SkyAltar::startLateSpin() {
    if (m_pTenBox) m_pTenBox->setEnabled(false);
    if (m_pOneBox) m_pOneBox->setEnabled(false);
    startSpin();
}

void SkyAltar::afterDrawRefused() {
    refreshBtnTouch();
}

void SkyAltar::onGetAwardCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body || !takeDrawReply(reply)) return;
    auto* pay = dynamic_cast<Dictionary*>(body->objectForKey("NextLoterryPay"));
    // Only the two stored costs change here. m_modeCost is left alone, and the countdown adds it
    // to m_shownMcoin: 900 and 100 show as 1000.
    if (pay) {
        m_oneCost = ReplyNumber::intOf(pay, "NextCost");
        m_tenCost = ReplyNumber::intOf(pay, "TenCost");
    }
    replyArrived();
    // The draw shown is the one the reply answers: one or ten, whatever mode is chosen now.
    m_drawGrade = NetReply::dataInt(reply, 1) == 10 ? 10 : 1;
    m_shownMcoin = player()->getMcoin();
    m_spinOver = false;
    m_results->removeAllObjects();
    if (auto* results = dynamic_cast<Array*>(body->objectForKey("Result")))
        for (Object* o : *results)
            if (auto* entry = dynamic_cast<Dictionary*>(o)) {
                // Each entry overwrites these three, so after ten results they hold the last one's
                // values; m_results keeps them all.
                m_awardType = ReplyNumber::intOf(entry, "SkyAwardType");
                m_awardId = ReplyNumber::intOf(entry, "AwardId");
                m_gainId = ReplyNumber::intOf(entry, "GainId");
                m_results->addObject(entry);
            }
    m_gainNum = 0;
    schedule(schedule_selector(AltarLottery::changeValueNum));
}

void SkyAltar::endCountDown() {
    // The :: is needed because the local name hides the function of the same name within its own
    // initializer.
    PlayerInfo* player = ::player();
    player->setMcoin(player->getMcoin());
    showMcoin(player->getMcoin());
    m_shownMcoin = 0;
    m_spinOver = false;
    // Taken from the stored costs, which the reply may just have renewed, and not from m_modeCost:
    // the colour and the effect tell whether another draw can be paid.
    const int next = getSelectNum() == 1 ? m_oneCost : m_tenCost;
    if (m_pUserMoney && player->getMcoin() < next) m_pUserMoney->setColor(Color3B(255, 0, 0));
    if (m_pEffect) m_pEffect->setVisible(player->getMcoin() >= next);
}

// A single draw keeps m_isPraying set until its award has landed and afterFlight clears it. A ten
// draw has no flight, so the flag is cleared here.
void SkyAltar::endOfSpin() {
    if (m_drawGrade == 1) {
        flyAward();
        return;
    }
    refreshGold(m_tenCost);
    m_spinOver = true;
    m_isPraying = false;
    Singleton<MusicController>::instance()->playEffect(76);
    // With no popup layer to hold the tip, the list is filled straight away; otherwise the tip's
    // callback does it.
    if (!global()->getPopupLayer()) {
        updateTenAward();
        return;
    }
    panels()->lay(ViewIds::kAltarTip, {.obj = m_results.get(),
                                       .target = this,
                                       .call = callfunc_selector(SkyAltar::updateTenAward),
                                       .tag = kTipTag});
}

void SkyAltar::afterFlight() {
    for (AltarAward* award : m_awards)
        if (award) award->seletedLightbg(true);
    if (AltarAward* award = getAltarAward(getArraykey(m_Temp))) award->updateLightbg(true);
    refreshGold(m_modeCost);
    m_spinOver = true;
    m_isPraying = false;
    Singleton<MusicController>::instance()->playEffect(76);
    refreshBtnTouch();
    // Comes after refreshBtnTouch: startLateSpin switches both boxes off, and a refresh run after
    // it would turn one back on in mid-spin.
    showWaitingDraw();
}

// Replaces the list instead of adding to it. The cast holds for each entry, since
// onGetAwardCallBack puts only dictionaries into m_results.
void SkyAltar::updateTenAward() {
    m_records->removeAllObjects();
    for (Object* o : *m_results) {
        AltarModel* record = AltarModel::create();
        record->setData(dynamic_cast<Dictionary*>(o));
        m_records->addObject(record);
    }
    rebuildList();
    refreshBtnTouch();
    showWaitingDraw();
}

// The gain id alone picks the icon; the type and award id are ignored. A gain id without a config
// entry gives an empty path.
std::string SkyAltar::initSpriteIcon(int, int, int gainId) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(2, gainId);
    return award ? award->getAwardIconPath() : std::string();
}
