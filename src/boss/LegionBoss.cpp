/*
 * Fills the panel of one boss from the server's award data and sends the summon for it. Control
 * runs from initWithBoss through initView, which builds the layout and sends the award request, to
 * onGetBossAwardCallBack and on to initTableView, whose table then asks tableListCellWithShowed
 * for its cells. The price and the tiers taken from that reply are the shared state: bossCall
 * compares the price with the player's gold, onGetBossCallBack deducts it, and getAwardinfo turns
 * a tier into items for a row.
 */
#include "boss/LegionBoss.h"

#include "boss/BossInfoItem.h"
#include "boss/BossViewIds.h"
#include "boss/LegionBossItem.h"
#include "boss/model/BossAwardModel.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

namespace {
constexpr int kCellTag = 1;
// Row height is the list area's height divided by this. An area 320 high gives rows of 100, so the
// three possible tiers take 300 and fit without scrolling.
constexpr float kRowsInArea = 3.2f;
constexpr float kSummonedFade = 2.0f; // the summon's success stays up two seconds
// A key's position here becomes the tier's bossIndex, by which LegionBossItem picks its title, so
// the order has to match the key array there.
constexpr const char* kTierKeys[3] = {"CveHurtRCfg", "CveOtherRCfg1", "CveOtherRCfg2"};
// Indexed by quality minus 1: quality 3 takes "icon_blue.png".
constexpr const char* kQualityFrames[5] = {"light_bg.png", "green_bg.png", "icon_blue.png", "icon_purple.png",
                                           "icon_orange.png"};

// Takes the undiscounted price. Callers pass m_price each time and never store the result back, so
// the discount is not applied twice.
int discounted(int price) {
    // The discount rounds up and can pass INT_MAX for a price near it: kept in int by saturating.
    return global()->getGoldPrice(static_cast<float>(price));
}
} // namespace

// The table holds a plain delegate pointer to this panel and can outlive it while something else
// still references the table, so the pointer is cleared here.
LegionBoss::~LegionBoss() {
    if (m_pList) m_pList->setDelegate(nullptr);
}

LegionBoss* LegionBoss::create(const LegionBossModel* boss) {
    return engine::create<LegionBoss>(&LegionBoss::initWithBoss, boss);
}

// A null record is accepted: m_boss then keeps its default values and the panel still initialises.
bool LegionBoss::initWithBoss(const LegionBossModel* boss) {
    if (!BaseView::init()) return false;
    // Registered, swallowing, at the panel grade; it claims no touch (touch-began answers no).
    PanelTouch::follow(this);
    setTouchEnabled(true);
    setContentSize(engine::Size(800, 460));
    if (boss) {
        m_boss.setBossGeneralType(boss->getBossGeneralType());
        m_boss.setBossType(boss->getBossType());
        m_boss.setKilled(boss->getKilled());
        m_boss.setOpened(boss->getOpened());
    }
    // The requests read this second copy of the type. setBossType writes both, and has to run
    // before initView if the award request is to carry the new type.
    m_bossType = m_boss.getBossType();
    // An empty array from the start lets getAwardinfo and initTableView ask for the count before
    // any reply has come.
    m_pTiers = engine::Array::create();
    return true;
}

void LegionBoss::initView() {
    // A second call would build another layout and button and send the award request again.
    if (m_pRoot) return;
    const LabelLook value{16, 28};
    m_pRoot = build(
        {"LegionBoss",
         "LegionBoss.ccbi",
         {node(m_pListArea, "1"), node(m_pPortraitGroup, "2"), node(m_pQualityBg, "2/1"),
          node(m_pPortrait, "2/2"), label(m_pName, "2/3", nullptr, {16, 45}), node(m_pPortraitFrame, "2/4"),
          node(m_pPower, "3"), label(m_pCondition, "4", "summonCondition", {16, 45}),
          labels(m_pCaptions, "", 5, {16, 29}), label(m_pDevotion, "7", nullptr, value),
          label(m_pPrice, "8", nullptr, value), node(m_pButtonPlace, "9")}});
    if (!m_pRoot) return;
    m_pCall = XButton::create(text("call"), this, callfunc_selector(LegionBoss::bossCall), 0, 50, 37, 3, 0);
    if (m_pCall) {
        m_pCall->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pButtonPlace) placeByCentre(m_pCall, m_pButtonPlace->getPosition());
        // Off until the price is known.
        m_pCall->setEnabled(false);
        m_pRoot->addChild(m_pCall, 1);
    }
    const int general = m_boss.getBossGeneralType();
    // Opened by its boss type alone, the boss's general is not known: no name to look up.
    if (m_pName && general > 0) m_pName->setString(texts()->getGeneralNameByType(general).c_str());
    // An empty path or a picture that does not load skips the fit.
    const std::string portrait = Singleton<PathManager>::instance()->getGeneralCicleLogoFile(general, 0);
    if (m_pPortrait && !portrait.empty() && m_pPortrait->initWithFile(portrait)) {
        fitWidth(m_pPortrait, m_pPortraitFrame);
    }
    if (GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(general))
        updateGenerallogobg(row->getQuality());
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_bossType), "BossType");
    request(kAwardRequest, params, callfuncO_selector(LegionBoss::onGetBossAwardCallBack),
            {.refusalFade = 2.0f});
}

void LegionBoss::updateGenerallogobg(int quality) {
    // Also guards the array lookup below: quality 0 would read index -1 and quality 6 index 5,
    // both outside the five frames.
    if (quality < 1 || quality > 5) return;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath("snatch.plist"));
    if (m_pQualityBg)
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(kQualityFrames[quality - 1]))
            m_pQualityBg->setDisplayFrame(frame);
    if (m_pName) {
        SystemStyle* style = ::style();
        style->setColor(m_pName, style->getQualityDefColor(quality));
    }
}

// The button is enabled last, once price, labels and list are in place, because a tap on it makes
// bossCall read m_price. A body that is not a dictionary leaves it disabled.
void LegionBoss::onGetBossAwardCallBack(engine::Object* reply) {
    auto* body = dynamic_cast<engine::Dictionary*>(NetReply::body(reply));
    if (!body) return;
    m_price = ReplyNumber::intOf(body, "Gold", ReplyNumber::kPrice);
    if (m_pPrice) m_pPrice->setString(std::to_string(discounted(m_price)).c_str());
    if (m_pDevotion)
        m_pDevotion->setString(
            text("trainNumLabel", {std::to_string(ReplyNumber::int64Of(body, "ClubDevote")),
                                   std::to_string(ReplyNumber::int64Of(body, "Devote"))})
                .c_str());
    if (m_pPower) m_pPower->setString(std::to_string(ReplyNumber::int64Of(body, "Fighting")).c_str());
    // A fresh array rather than an emptied one: a repeated reply replaces the tiers and does not
    // append to them.
    m_pTiers = engine::Array::create();
    for (int i = 0; i < 3; ++i) {
        BossAwardModel* tier =
            BossAwardModel::create(dynamic_cast<engine::Array*>(body->objectForKey(kTierKeys[i])));
        if (!tier) continue;
        // The index is stored on the tier because rows close up over dropped tiers. If the first
        // tier is dropped, row 0 shows the tier with index 1 and still gets that tier's title.
        tier->setbossIndex(i);
        // Summed wide: three ids near INT_MAX must not wrap below the test.
        const long long ids =
            static_cast<long long>(tier->getGoodsId1()) + tier->getGoodsId2() + tier->getGoodsId3();
        // Ids 0, 0 and 1 add up to 1 and drop the tier; 0, 0 and 2 keep it.
        if (ids >= 2) m_pTiers->addObject(tier);
    }
    initTableView();
    if (m_pCall) m_pCall->setEnabled(true);
}

// Rebuilds the list from m_pTiers. The old table is detached and removed first, so that a repeated
// reply does not leave two lists on top of each other.
void LegionBoss::initTableView() {
    const engine::Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    if (m_pList) {
        m_pList->setDelegate(nullptr);
        m_pList->removeFromParentAndCleanup(true);
        m_pList = nullptr;
    }
    if (!m_pListArea) return;
    const engine::Size size = m_pListArea->getContentSize();
    m_pList = ZZ_TableView::createTableView(
        engine::Rect(m_pListArea->getPosition(), size), offset + m_pListArea->getPosition(), kCellTag,
        engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!m_pList) return;
    const int rows = static_cast<int>(m_pTiers->count());
    // Delegate, row count and row height have to be set before reloadData, which builds the cells
    // from them.
    m_pList->setDelegate(this);
    m_pList->setRowNumber(rows);
    m_pList->setIsScroll(rows > 3);
    m_pList->setRowHight(size.height / kRowsInArea);
    m_pList->reloadData();
    addChild(m_pList);
}

void LegionBoss::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) {
    // A cell that is not new keeps the item it already carries.
    if (!isNew || !cell) return;
    cell->removeAllChildrenWithCleanup(true);
    // The row has four places but a tier has three rewards, so the fourth argument is null.
    if (LegionBossItem* item =
            LegionBossItem::create(this, callfunc_selector(LegionBoss::toClickEquip), getAwardinfo(row, 0),
                                   getAwardinfo(row, 1), getAwardinfo(row, 2), getAwardinfo(row, 3)))
        cell->addChild(item);
}

BossInfoItem* LegionBoss::getAwardinfo(int row, int slot) const {
    if (slot < 0 || slot > 2 || row < 0 || static_cast<unsigned>(row) >= m_pTiers->count()) return nullptr;
    // The unchecked cast relies on nothing but BossAwardModel objects being added to m_pTiers.
    auto* tier = static_cast<BossAwardModel*>(m_pTiers->objectAtIndex(static_cast<unsigned>(row)));
    BossInfoItem* item = BossInfoItem::create();
    // Slots count from 0 and the model's rewards from 1: slot 0 reads goodsId(1).
    item->setGoodsId(tier->goodsId(slot + 1));
    item->setRewardType(tier->rewardType(slot + 1));
    item->setGoodsNum(tier->goodsNum(slot + 1));
    item->setbossindex(tier->getbossIndex());
    return item;
}

void LegionBoss::bossCall() {
    const int price = discounted(m_price);
    if (player()->getGold() < price) {
        // The prompt gets the discounted price, the same figure the gold was compared with.
        panels()->showGoodsNotEnough(1, price, this, callfunc_selector(LegionBoss::clickCallOk),
                                     callfunc_selector(LegionBoss::clickCallCance), nullptr);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_bossType), "BossType");
    request(kCallRequest, params, callfuncO_selector(LegionBoss::onGetBossCallBack),
            {.textButton = m_pCall, .refusalFade = 2.0f, .stores = true});
}

void LegionBoss::onGetBossCallBack(engine::Object*) {
    // The amount is worked out again from m_price, which only the award reply changes.
    player()->setGold(ReplyNumber::subtract(player()->getGold(), discounted(m_price)));
    toastText(text("callSucess"), kSummonedFade);
}

void LegionBoss::returnLegionInfoPanel() {
    // Closing can release the last reference to this panel; the extra one keeps it alive until the
    // method returns.
    engine::RefPtr<LegionBoss> hold(this);
    panels()->close(ViewIds::kLegionBoss);
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SELECT_BOSS", nullptr);
}

void LegionBoss::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
