/*
 * Lists three priced prayer grades, sends a prayer for the touched one and charges the player when
 * its opening effect has played. Prices go from the fee table into m_pPrices through
 * consumeCallBack and on to the cells as the table shows them. A touch runs pray, the reply
 * LuckDrawCallBack, and the effect's end effectCallBack and then Flycallback. The charge fields
 * (m_cost, m_costType, m_buffId) are shared by all prayers, so each effect carries its own reply
 * body and writes them again before it is charged. The constructor builds the layout without
 * grades; these come with refresh.
 */
#include "academy/Ditan.h"

#include "academy/DitanCell.h"
#include "config/GoodsConfig.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/LegionPort.h"
#include "core/PlayerInfo.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CallFuncNAction.h"
#include "engine/LabelTTF.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {
constexpr int kCellTag = 1;
constexpr int kEffectFrames = 9;
// Seconds per frame. A frame that is not in the cache is skipped when the list is built, so each
// missing one shortens the effect by this much.
constexpr float kEffectStep = 0.05f;
constexpr float kToastSeconds = 2.0f;

// Links panel and screen coordinates: initTableView adds this offset to a layout position,
// LuckDrawCallBack subtracts it from a world position.
Point centringOffset(const Size& size) {
    return panels()->getTargetRelativeViewOffset(size);
}
} // namespace

Ditan::Ditan(int buildingId)
    : m_buildingId(buildingId), m_pCells(Dictionary::create()), m_pPrices(Dictionary::create()) {
    initView();
}

Ditan::~Ditan() {
    stopAllActions();
}

void Ditan::onExit() {
    // The panel going mid-effect (its close, a scene change): each accepted prayer still playing is
    // charged now, as its effect's end would have.
    std::vector<RefPtr<Node>> playing;
    // The effects are gathered before any is ended, because effectCallBack removes its node from
    // the very child list walked here. The RefPtr keeps each node alive until its turn.
    if (getChildren())
        for (Object* child : *getChildren())
            if (auto* node = dynamic_cast<Node*>(child); node && node->getTag() == kEffectTag)
                playing.emplace_back(node);
    for (const RefPtr<Node>& effect : playing)
        effectCallBack(effect.get());
    BaseView::onExit();
}

void Ditan::initView() {
    BaseView::init();
    LabelTTF* heading = nullptr;
    Node* unused = nullptr;
    build({"Ditan",
           "Ditan.ccbi",
           {label(heading, "0", "qifuEffect", {15, 26}), label(m_pMcoin, "1"),
            label(m_pDesc, "2", nullptr, {15, 28}), node(m_pArea, "3"), node(unused, "4")}});
    showMcoin();
    m_pShield = ShieldingLayer::create();
    if (m_pShield) {
        // The shield's touch flag doubles as the mark of a prayer under way: pray turns it on and
        // isShielded reads it.
        m_pShield->setTouchEnabled(false);
        addChild(m_pShield, 10);
    }
    if (m_pDesc) {
        m_pDesc->setString("");
        // Ids below 1 mean no blessing in force, and the description stays empty.
        const int buff = cityPort().diTanBuffId();
        if (buff >= 1) m_pDesc->setString(texts()->getBuffDescByType(buff).c_str());
    }
}

void Ditan::showMcoin() {
    if (m_pMcoin) m_pMcoin->setString(std::to_string(player()->getMcoin()).c_str());
}

bool Ditan::isShielded() const {
    return m_pShield && m_pShield->isTouchEnabled();
}

// Null for an index whose cell has not been shown yet, so callers have to check.
DitanCell* Ditan::getCell(int index) const {
    return dynamic_cast<DitanCell*>(m_pCells->objectForKey(index));
}

void Ditan::refresh() {
    consumeCallBack(nullptr);
}

// The argument is not used; the prices come from the goods configuration. Without a fee table the
// old prices and the old strip stay as they are.
void Ditan::consumeCallBack(Object*) {
    Dictionary* fee = goods()->getAltarLandFee();
    if (!fee) return;
    // Emptied first, so that a grade the table no longer lists loses its price and pray turns it
    // down.
    m_pPrices->removeAllObjects();
    for (const auto& e : *fee) {
        const int grade = atoi(e->getStrKey().c_str());
        // Keys count from 1 and indexes from 0: key "2" is stored under 1. Keys such as "0", "4"
        // or a non-numeric one, which atoi reads as 0, are skipped.
        if (grade < 1 || grade > kGrades) continue;
        m_pPrices->setObject(String::create(fee->valueForKey(e->getStrKey())->getCString()), grade - 1);
    }
    initTableView();
}

void Ditan::initTableView() {
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        // The plain pointer is cleared at once, since the returns below would otherwise leave it
        // on a removed table.
        m_pTable = nullptr;
    }
    if (!m_pArea) return;
    const Point position = m_pArea->getPosition();
    const Size size = m_pArea->getContentSize();
    ZZ_TableView* table = ZZ_TableView::createTable(Rect(position.x, position.y, size.width, size.height),
                                                    centringOffset(getContentSize()) + position,
                                                    kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!table) return;
    table->setDelegate(this);
    table->setRowNumber(kGrades);
    table->setIsScroll(false);
    // In this horizontal table the row height is the width of a cell: an area 600 wide gives three
    // cells of 200. They fill the area exactly, which is why scrolling is off.
    table->setRowHight(size.width / kGrades);
    table->reloadData();
    addChild(table);
    m_pTable = table;
}

void Ditan::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    DitanCell* content = cellRowTagged<DitanCell>(cell, kCellTag, index);
    if (!content) return;
    content->setInfo(m_pPrices.get(), index);
    // Remembers the content shown for this index; LuckDrawCallBack looks it up to place the effect
    // over its picture.
    m_pCells->setObject(content, index);
}

void Ditan::TableListCellWithSelected(TableViewCell*, int index) {
    pray(index);
}

// Number 4 has no case of its own and takes the default, as does any unlisted number. Contribution
// (6) is kept by the legion, not by the player.
int Ditan::balanceOf(int costType) {
    PlayerInfo* player = ::player();
    switch (costType) {
    case 1:
        return player->getGold();
    case 2:
        return player->getJCoin();
    case 3:
        return player->getCopper();
    case 5:
        return player->getHonor();
    case 6:
        return legionPort().getCurContribution();
    case 7:
        return player->getPcoin();
    case 8:
        return player->getScoin();
    default:
        return player->getMcoin();
    }
}

void Ditan::pray(int index) {
    if (index < 0 || index >= kGrades || isShielded()) return;
    // A grade the login gave no price is not offered.
    if (!m_pPrices->objectForKey(index)) return;
    m_selected = index;
    const int price = ReplyNumber::intOf(m_pPrices->objectForKey(index));
    // A balance equal to the price passes: with a price of 50, 50 is enough and 49 is toasted
    // without sending anything.
    if (balanceOf(m_costType) < price) {
        toastText(text("McoinNoEnough"), kToastSeconds);
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_buildingId), "BuildingId");
    params->setObject(Integer::create(kAltarType), "AltarType");
    params->setObject(Integer::create(index + 1), "Grade");
    if (m_pShield) m_pShield->setTouchEnabled(true);
    // A refusal is toasted once, by onDrawRefused, for the altar's two seconds. The shield goes with a
    // refusal, the time-out or nothing sent (onDrawFailed); an answer keeps it until the effect has
    // played. The grade rides with the prayer: after a time-out the player may pray at another meanwhile.
    request(kDrawType, params, callfuncO_selector(Ditan::LuckDrawCallBack),
            {.refused = callfuncO_selector(Ditan::onDrawRefused),
             .quiet = true,
             .data = Integer::create(index),
             .failed = callfuncO_selector(Ditan::onDrawFailed),
             .stores = true});
}

// Without this the shield would stay on and isShielded would make pray return at once on every
// later touch.
void Ditan::onDrawFailed(Object*) {
    if (m_pShield) m_pShield->setTouchEnabled(false);
}

void Ditan::onDrawRefused(Object* reply) {
    auto* dict = dynamic_cast<Dictionary*>(reply);
    // Stays null when the reply is no dictionary or carries no message; the text lookup is then
    // called with null.
    auto* message = dict ? dynamic_cast<Dictionary*>(dict->objectForKey("message")) : nullptr;
    toastText(texts()->getMessageByServerMsg(message, nullptr, nullptr), kToastSeconds);
}

// Runs twice for a prayer that plays its effect: when the reply arrives and again when the effect
// ends. A CostType of 0 or 9 becomes 4, while 1 to 8 are kept.
void Ditan::keepPrayer(Dictionary* body) {
    m_cost = ReplyNumber::intOf(body, "Cost");
    // A reply without a known currency charges Mcoin, the altar's own.
    const int costType = ReplyNumber::intOf(body, "CostType");
    m_costType = costType >= 1 && costType <= 8 ? costType : kMcoin;
    m_buffId = ReplyNumber::intOf(body, "BuffId");
    m_restTime = ReplyNumber::intOf(body, "RestTime");
}

void Ditan::LuckDrawCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    keepPrayer(body);
    // Over the grade the prayer was for.
    Point point;
    // A reply without its grade gives -1, which has no cell. The point then stays at the origin
    // and the prayer goes on from there.
    if (DitanCell* cell = getCell(NetReply::dataInt(reply, -1)))
        if (Node* picture = cell->getPicture()) {
            const Size size = picture->getContentSize();
            // The picture's lower left corner in world space plus half its size is its centre: a
            // 100 by 80 picture adds (50, 40).
            point = picture->convertToWorldSpace(Point()) + Point(size.width / 2, size.height / 2) -
                    centringOffset(getContentSize());
        }
    showLegionBlessingOpenEffect(point, body);
}

void Ditan::showLegionBlessingOpenEffect(const Point& point, Dictionary* prayer) {
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    Array* frames = Array::create();
    if (cache->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("legionBlessing.plist")))
        for (int i = 1; i <= kEffectFrames; ++i)
            if (SpriteFrame* frame = cache->spriteFrameByName("blessingOpen" + std::to_string(i) + ".png"))
                frames->addObject(frame);
    // Without the effect the prayer still completes.
    Sprite* effect = frames->count() > 0 ? Sprite::create() : nullptr;
    // LuckDrawCallBack has already put this reply into the charge fields, so the prayer can be
    // completed directly.
    if (!effect) {
        Flycallback();
        return;
    }
    effect->setPosition(point);
    // The effect ends its own prayer, whatever another answered while it played.
    effect->setUserObject(prayer);
    addChild(effect, 100, kEffectTag);
    // The callback stands last in the sequence, so the charge waits for the final frame. It
    // receives the effect node, and with it the prayer to charge.
    effect->runAction(
        Sequence::create({Animate::create(Animation::createWithSpriteFrames(frames, kEffectStep)),
                          CallFuncNAction::create(this, callfuncN_selector(Ditan::effectCallBack))}));
}

void Ditan::effectCallBack(Node* effect) {
    // Keeps the panel alive to the end of this method, even if a call below drops the last other
    // reference.
    RefPtr<Ditan> hold(this);
    if (effect) {
        // Puts back this prayer's own numbers. If A costs 10 and B's reply of 20 arrives while A
        // is playing, m_cost is 20 by now and has to be 10 again for A. Removal with cleanup then
        // stops the sequence too, so an effect ended early by onExit does not call back a second
        // time.
        if (auto* prayer = dynamic_cast<Dictionary*>(effect->getUserObject())) keepPrayer(prayer);
        // This effect goes, not another still playing (the blessing altar flies no reward icon).
        effect->removeFromParentAndCleanup(true);
    }
    Flycallback();
}

// Completes whichever prayer the charge fields hold. A cost of 50 takes 50 from a balance of 80,
// but 30 from a balance of 30.
void Ditan::Flycallback() {
    RefPtr<Ditan> hold(this);
    const std::string desc = texts()->getBuffDescByType(m_buffId);
    if (m_pDesc) m_pDesc->setString(desc.c_str());
    // A cost of 0 or less charges nothing, and no charge takes a balance below 0.
    if (m_cost > 0) global()->attaptAttachment(3, m_costType, -std::min(m_cost, balanceOf(m_costType)));
    // Comes after the charge, so that the label is set from the balance the charge left.
    showMcoin();
    if (m_pShield) m_pShield->setTouchEnabled(false);
    toastText(desc, kToastSeconds);
}
