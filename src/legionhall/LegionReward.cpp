/*
 * Shows one of two reward panels chosen by kind: kind 1 is a list of goods to hand in, with up to
 * two rewards on the side, and any other kind is a daily post with three graded rewards. A list
 * request replaces both row lists, starts a countdown to the reset and rebuilds the table; when
 * the countdown runs out, the list is asked for again. Touching a row leads either to a number
 * panel and a hand-in, or straight to a claim. Their replies are first applied to the player, the
 * bag or the legion controller, then the list is asked for again so the rows match the server.
 * Code shared by both kinds checks m_kind or tests for a null node, since some parts exist for one
 * kind only.
 */
#include "legionhall/LegionReward.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/LegionStoreConfig.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "core/views/GeneralTextTip.h"
#include "engine/Create.h"
#include "engine/LabelProtocol.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "inventory/NumInputPanel.h"
#include "legion/LegionController.h"
#include "legionhall/LegionRewardCell.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/AreaList.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
// Indexed by post number minus one, so post 2 takes "func_105.png"; getLegionRewardData keeps the
// number within 1 to 3 before it looks here.
const char* const kPosts[3] = {"func_12.png", "func_105.png", "func_110.png"};
// Reads entry i of a list of number strings. A null list, an index past the end or an entry that
// is not a string gives 0, so a short list from the server reads as zeros. It serves both the
// handed-in counts and the gains of a reward.
int gainOf(Array* gain, unsigned int i) {
    auto* text = gain && i < gain->count() ? dynamic_cast<String*>(gain->objectAtIndex(i)) : nullptr;
    return text ? ReplyNumber::intOf(text) : 0;
}
} // namespace

LegionReward* LegionReward::create(int kind) {
    return engine::create<LegionReward>([kind](LegionReward* p) { return p->init(kind); });
}

// Returns false when the base or the layout cannot be built. No list is asked for here; the rows
// stay empty until refresh has sent its request and the reply has come.
bool LegionReward::init(int kind) {
    if (!BaseView::init()) return false;
    m_kind = kind;
    m_pRows = Array::create();
    m_pRewards = Array::create();
    // The numbers are node paths in the layout, and a slash leads to a child: "9/1" is child 1 of
    // node 9. Both kinds share one layout, so captions 3 and 4 take their text key from the kind,
    // and the part not wanted is hidden further down.
    std::vector<PanelRow> rows{node(m_pTime, "1"),
                               label(m_pRest, "2", "restTime", {15, 32}),
                               label(m_pCaption3, "3", kind == 1 ? "collectAward" : "taskAward", {15, 32}),
                               label(m_pCaption4, "4", kind == 1 ? "collectAward2" : "todayAward", {15, 32}),
                               node(m_pSlots[0], "5"),
                               node(m_pSlots[1], "6"),
                               node(m_pCollectPlace, "7"),
                               node(m_pListArea, "8"),
                               node(m_pPatrol, "9"),
                               node(m_pPost, "9/1"),
                               label(m_pDescription, "9/2", nullptr, {15, 28}),
                               label(m_pGrade, "9/3", "awardTarget", {15, 32}),
                               label(m_pRichHolder, "9/4", nullptr, {15, 26}),
                               node(m_pHelpPlace, "10")};
    // Each reward slot's frame, icon-width node, icon, name and count.
    for (int i = 0; i < 2; ++i) {
        RewardSlot& s = m_slotParts[i];
        // Slot 0 lies under node "5" and slot 1 under node "6", so the name of slot 1 is bound to
        // "6/5".
        const std::string at = std::to_string(i + 5) + "/";
        rows.push_back(node(s.frame, at + "1"));
        rows.push_back(node(s.iconWidth, at + "2"));
        rows.push_back(node(s.icon, at + "4"));
        rows.push_back(label(s.name, at + "5", nullptr, {15, 28}));
        rows.push_back(label(s.count, at + "6", nullptr, {15, 41}));
    }
    // This call fills in the node members, the reward slots included, so the lines that use them
    // must stay after it.
    m_pRoot = build({"LegionReward", "newLegionReward.ccbi", std::move(rows)});
    if (!m_pRoot) return false;
    // The award frames of the reward slots and rows.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    m_richSize = style()->getFontSize15();
    // Taken before an award frame is shown: updateRightAward fits every later frame to this size,
    // so the layout's own size has to be measured first.
    if (m_slotParts[0].frame) m_frameSize = m_slotParts[0].frame->getContentSize();
    if (m_pRichHolder) m_pRich = texts()->createHTML(m_pRichHolder);
    if ((m_pHelp = XCustomButton::create(this, callfunc_selector(LegionReward::helpMess), "helpunselect.png",
                                         "helpunselect.png", "helpunselect.png", "component.plist", -25))) {
        if (m_pHelpPlace) m_pHelp->setPosition(m_pHelpPlace->getPosition());
        m_pRoot->addChild(m_pHelp);
    }
    for (Node* slot : m_pSlots)
        if (slot) slot->setVisible(kind == 1);
    if (m_pPatrol) m_pPatrol->setVisible(kind != 1);
    // The collect button belongs to kind 1, so m_pCollect has to be tested before use elsewhere.
    // It starts disabled because completeness is unknown until showBtnStare has seen a reply.
    if (kind == 1 &&
        (m_pCollect = XButton::create(text("taskgetaward"), this,
                                      callfunc_selector(LegionReward::taskgetaward), 0, 50, 49, 1, 0))) {
        addCentredAt(m_pRoot, m_pCollect, m_pCollectPlace, 1);
        m_pCollect->setEnabled(false);
    }
    return true;
}

void LegionReward::onExit() {
    BaseView::onExit();
    stopTimer();
}

// Clears the flag together with the schedule. The two must change together, since onListFailed
// takes a set flag to mean that a tick is still coming.
void LegionReward::stopTimer() {
    unschedule(schedule_selector(LegionReward::refreshTime));
    m_bCounting = false;
}

void LegionReward::removeTip() {
    // Whatever another panel left on the top layer under that tag goes.
    if (Layer* top = global()->getTopLayer()) top->removeChildByTag(kTipTag, true);
}

void LegionReward::refresh(Object*) {
    removeTip();
    askList(true);
}

// Sends the kind as "TaskType". The two calls to sending enclose the request, so m_ask is in its
// sending state for as long as the request call itself runs, and a failure handler called from
// inside it would see that state.
void LegionReward::askList(bool spinner) {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_kind), "TaskType");
    m_ask.sending(true);
    request(kTaskType, params, callfuncO_selector(LegionReward::getLegionRewardData),
            {.spinner = spinner, .failed = callfuncO_selector(LegionReward::onListFailed)});
    m_ask.sending(false);
}

// While the panel is on stage this is a full refresh with the spinner. Off stage, the list is
// asked for without a spinner and the tip on the top layer is left alone, as it may belong to
// another panel.
void LegionReward::refreshAfterReply() {
    if (isRunning())
        refresh();
    else
        askList(false);
}

// Retries through the countdown instead of asking at once. With the deadline already past, the
// first tick comes a second later, finds no time left and calls refresh; another failure comes
// back here, which gives about one attempt a second. A countdown already running is left as it is,
// since it will ask at its end.
void LegionReward::onListFailed(Object* reply) {
    if (m_bCounting || !m_ask.asksAgain(reply, isRequestPending())) return;
    schedule(schedule_selector(LegionReward::refreshTime), 1.0f);
    m_bCounting = true;
}

// Without the stop, a tick after closing could run out the countdown and send a list request for a
// closed panel.
void LegionReward::closeGview() {
    removeTip();
    stopTimer();
}

// Writes the time at once because the first tick is a second away. The end is kept as a server
// time, not as a counter, so late or missed ticks do not make it drift: 90 seconds at server time
// 1000 gives 1090, and a tick at 1030 shows 60. The cast makes the sum 64-bit.
void LegionReward::startCountdown(int seconds) {
    if (auto* time = dynamic_cast<LabelProtocol*>(m_pTime))
        time->setString(StringUtils::formatTime(seconds).c_str());
    m_deadline = seconds + static_cast<long long>(Singleton<TimerManager>::instance()->getServerTime());
    // Each reply starts a new countdown, so the earlier schedule is dropped first and the flag and
    // the schedule begin together.
    stopTimer();
    schedule(schedule_selector(LegionReward::refreshTime), 1.0f);
    m_bCounting = true;
}

void LegionReward::refreshTime(float) {
    const long long left = m_deadline - Singleton<TimerManager>::instance()->getServerTime();
    if (left > 0) {
        if (auto* time = dynamic_cast<LabelProtocol*>(m_pTime))
            time->setString(StringUtils::formatTime(ReplyNumber::saturated(left)).c_str());
        return;
    }
    // Stopped before asking. Otherwise every further tick would find the time over and send
    // another request while the first is still waiting for its reply.
    stopTimer();
    refresh();
}

// Both lists are emptied before the reply is looked at, and the table is rebuilt at the end in
// every case. A reply without the expected block therefore leaves an empty table, while the
// countdown and the texts keep their earlier values.
void LegionReward::getLegionRewardData(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    m_pRows->removeAllObjects();
    m_pRewards->removeAllObjects();
    if (m_kind == 1) {
        if (Dictionary* info = TableRow::child(body, "ProcureInfo")) {
            TableRow r(info);
            startCountdown(ReplyNumber::intOf(r.dictionary(), "Reset"));
            // FinishNum is one comma-separated text matched to NeedGoods by index: "3,0,5" means
            // three handed in for the first goods and none for the second. Goods without an entry
            // count as 0.
            Array* done = texts()->componentsSeparatedByString(r.text("FinishNum"), ",");
            if (auto* needs = dynamic_cast<Array*>(r.object("NeedGoods")))
                for (unsigned int i = 0; i < needs->count(); ++i) {
                    auto* row = engine::create<LegionStoreConfig>();
                    row->setLegionCai(TableRow::asDictionary(needs->objectAtIndex(i)));
                    // For kind 1 this number is the amount already handed in; the post rows below
                    // use the same field for a claim state instead.
                    row->setLimitNum(gainOf(done, i));
                    row->setPosition(static_cast<int>(i));
                    // Marks the row as finished when the amount handed in equals the amount
                    // needed, so it has to follow the setters that supply both.
                    row->setStare(row->getLimitNum() == row->getGoodsNum() ? 1 : 0);
                    m_pRows->addObject(row);
                }
            if (auto* rewards = dynamic_cast<Array*>(r.object("Rewards")))
                for (Object* o : *rewards) {
                    auto* row = engine::create<LegionStoreConfig>();
                    row->setLegionCaiRewards(TableRow::asDictionary(o));
                    m_pRewards->addObject(row);
                }
            // The slots read m_pRewards and showBtnStare sums m_pRows, so these calls must come
            // after both loops.
            updateRightAward(0, m_slotParts[0]);
            updateRightAward(1, m_slotParts[1]);
            showBtnStare(ReplyNumber::intOf(r.dictionary(), "IsAccProcure"));
        }
    } else if (Dictionary* info = TableRow::child(body, "PostInfo")) {
        TableRow r(info);
        startCountdown(ReplyNumber::intOf(r.dictionary(), "Reset"));
        m_progress = ReplyNumber::intOf(r.dictionary(), "FinishNum");
        // Without a PostCfg the first post is shown, no grade rows are added, and the targets keep
        // what an earlier reply left in them.
        int post = 1;
        if (Dictionary* cfg = TableRow::child(info, "PostCfg")) {
            TableRow c(cfg);
            post = ReplyNumber::intOf(c.dictionary(), "PostId");
            for (int n = 1; n <= 3; ++n) {
                // The grades come as numbered keys, Num1 to Num3 and so on, while the arrays and
                // row positions count from 0. The claim adds the 1 back.
                const std::string g = std::to_string(n);
                m_targets[n - 1] = ReplyNumber::intOf(c.dictionary(), "Num" + g);
                auto* row = engine::create<LegionStoreConfig>();
                row->setGoodsId(ReplyNumber::intOf(c.dictionary(), "GoodsId" + g));
                row->setGoodsType(ReplyNumber::intOf(c.dictionary(), "RewardType" + g));
                row->setGoodsNum(ReplyNumber::intOf(c.dictionary(), "GoodsNum" + g));
                row->setPosition(n - 1);
                // Here the number is a state: 1 already collected, 2 target not reached, 3 ready
                // to collect. With targets 10, 20 and 30, progress 15 and nothing collected, the
                // rows get 3, 2 and 2. A collected grade stays 1 whatever the progress.
                row->setLimitNum(ReplyNumber::intOf(r.dictionary(), "IsAccPost" + g) == 1 ? 1
                                 : m_progress < m_targets[n - 1]                          ? 2
                                                                                          : 3);
                m_pRows->addObject(row);
            }
        }
        // Picks the target shown in the text. Progress equal to a target still shows that one:
        // with 10, 20 and 30, progress 10 shows 10, progress 11 shows 20, and 35 stays at 30.
        const int grade = m_progress <= m_targets[0] ? 1 : m_progress <= m_targets[1] ? 2 : 3;
        m_currentTarget = m_targets[grade - 1];
        m_gradeKey = "targetgrade" + std::to_string(grade);
        // Three post pictures exist; any other post shows the first.
        const int shown = post >= 1 && post <= 3 ? post : 1;
        if (m_pPost)
            m_pPost->initWithFile(std::string(ResourcePath::getResourcePath("buildfunction/")) +
                                  kPosts[shown - 1]);
        // The description names the third target, the highest step, whereas the line after it
        // shows progress against the current one.
        if (m_pDescription)
            m_pDescription->setString(
                text("xunshangDesc" + std::to_string(shown), {std::to_string(m_targets[2])}).c_str());
        if (auto* rich = dynamic_cast<LabelProtocol*>(m_pRich))
            rich->setString(texts()
                                ->SpellHTMlLabel("xunshangTarget" + std::to_string(shown), 26,
                                                 text("trainNumLabel", {std::to_string(m_progress),
                                                                        std::to_string(m_currentTarget)}),
                                                 28, m_richSize)
                                .c_str());
        if (m_pGrade) m_pGrade->setString(text(m_gradeKey).c_str());
    }
    initTabelView();
}

// Leaves the slot as it was when the reply has no reward at this index, when its id or type is not
// positive, or when no award is configured for them. The static cast holds because
// getLegionRewardData puts nothing but LegionStoreConfig rows into the list.
void LegionReward::updateRightAward(int index, const RewardSlot& slot) {
    if (index >= static_cast<int>(m_pRewards->count())) return;
    auto* row = static_cast<LegionStoreConfig*>(m_pRewards->objectAtIndex(static_cast<unsigned int>(index)));
    if (row->getGoodsId() < 1 || row->getGoodsType() <= 0) return;
    AwardConfig* award = goods()->getAwardConfigByClassAndType(row->getGoodsType(), row->getGoodsId());
    if (!award) return;
    if (Sprite* icon = slot.icon) {
        icon->initWithFile(award->getAwardIconPath());
        // A new picture brings its own size, so the icon is fitted again after each load, and the
        // frame below likewise to the size measured in init.
        fitWidth(icon, slot.iconWidth);
    }
    showFrame(slot.frame, award->getAwardBgFrameName());
    fitSize(slot.frame, m_frameSize);
    if (slot.name) {
        slot.name->setString(award->getAwardName().c_str());
        style()->setColor(slot.name, award->getAwardQualityColor());
    }
    if (slot.count) slot.count->setString(("x" + std::to_string(row->getGoodsNum())).c_str());
}

// Sets the button and passes the same state to the legion controller, even if the button could not
// be created. Once the reward is taken, the completeness held by the controller is not touched.
void LegionReward::showBtnStare(int taken) {
    LegionController* legion = Singleton<LegionController>::instance();
    if (taken != 0) {
        if (m_pCollect) {
            m_pCollect->setLabel(text("haveGetReward"));
            m_pCollect->setEnabled(false);
        }
        legion->setPurchaseState(1);
        return;
    }
    // Totals are 64-bit so that adding several large amounts cannot overflow. With 5 and 3 needed
    // and 5 and 1 handed in, 2 are still open and the button stays disabled.
    long long handed = 0, needed = 0;
    for (Object* o : *m_pRows) {
        auto* row = static_cast<LegionStoreConfig*>(o);
        handed += row->getLimitNum();
        needed += row->getGoodsNum();
    }
    const bool complete = needed - handed == 0;
    if (m_pCollect) {
        // A new period after the reset: the button reads as a collection again.
        m_pCollect->setLabel(text("taskgetaward"));
        m_pCollect->setEnabled(complete);
    }
    legion->setPurchaseComplete(complete ? 1 : 0);
    legion->setPurchaseState(0);
}

void LegionReward::initTabelView() {
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
    // Cleared at once, because the returns below may leave the panel without a new table and the
    // old pointer must not outlive its node.
    m_pTable = nullptr;
    if (!m_pListArea) return;
    m_pTable = makeAreaList(m_pListArea, getContentSize(), this,
                            {.rows = static_cast<int>(m_pRows->count()),
                             .scrolls = m_pRows->count() > 4,
                             .rowsInView = 3,
                             .direction = kScrollViewDirectionHorizontal});
    if (m_pTable) addChild(m_pTable);
}

void LegionReward::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    // Rows are replaced with each reply, so the index is checked against the current list; one
    // outside it leaves the cell unchanged.
    if (index < 0 || static_cast<unsigned int>(index) >= m_pRows->count()) return;
    if (LegionRewardCell* row = cellRowTagged<LegionRewardCell>(cell, kCellTag, index, m_kind))
        row->setInfo(
            index, static_cast<LegionStoreConfig*>(m_pRows->objectAtIndex(static_cast<unsigned int>(index))),
            this, callfuncO_selector(LegionReward::TouchCellCallBack), m_kind);
}

void LegionReward::TouchCellCallBack(Object* object) {
    removeTip();
    auto* row = dynamic_cast<LegionStoreConfig*>(object);
    if (!row) return;
    m_pChosen = row;
    PlayerInfo* player = ::player();
    if (m_kind == 1) {
        // The most that can be handed in is the smaller of what is still needed and what the
        // player holds: 50 needed, 20 handed in and 12 held gives 12. Type 3 is a currency looked
        // up by id, type 2 is counted by the row itself, and other types are bounded by the need
        // alone.
        int maximum = ReplyNumber::subtract(row->getGoodsNum(), row->getLimitNum());
        if (row->getGoodsType() == 3) {
            int held = 0;
            switch (row->getGoodsId()) {
            case 2:
                held = player->getJCoin();
                break;
            case 3:
                held = player->getCopper();
                break;
            case 4:
                held = player->getMcoin();
                break;
            case 8:
                held = player->getScoin();
                break;
            // A currency not listed counts as none held, which brings the maximum down to 0 or
            // less.
            default:
                held = 0;
                break;
            }
            if (held < maximum) maximum = held;
        } else if (row->getGoodsType() == 2 && row->getHaveNum() < maximum) {
            maximum = row->getHaveNum();
        }
        // Kept for onPanelCBEnterUse, which runs later and compares the entered number with it.
        m_handInMaximum = maximum;
        NumInputPanel::showPanel(1, this, callfuncO_selector(LegionReward::onPanelCBEnterUse),
                                 callfuncO_selector(LegionReward::onPanelCBCancelUse), 1, maximum, 1814, 99);
        return;
    }
    // A claim that would push JCoin or copper over its limit is refused with a message before
    // anything is sent. With 950 held, a limit of 1000 and a reward of 100, the sum 1050 is
    // refused; reaching exactly 1000 is allowed.
    if (row->getGoodsType() == 3) {
        // The wide unsigned type makes both sums below 64-bit, so two large amounts cannot wrap
        // round and slip under the limit.
        const unsigned long long count = static_cast<unsigned int>(row->getGoodsNum());
        if (row->getGoodsId() == 2 && static_cast<unsigned int>(player->getJCoin()) + count >
                                          static_cast<unsigned int>(player->getJCoinLimit())) {
            toastText(text("guNoEnougth"), 2.0f);
            return;
        }
        if (row->getGoodsId() == 3 && static_cast<unsigned int>(player->getCopper()) + count >
                                          static_cast<unsigned int>(player->getCopperLimit())) {
            toastText(text("qianNoEngougth"), 2.0f);
            return;
        }
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_kind), "TastType");
    // The server's grades count from 1, so the row at position 0 asks for grade 1.
    params->setObject(Integer::create(row->getPosition() + 1), "RewardGrade");
    // The row rides with the request: the player may choose another meanwhile.
    request(kAwardType, params, callfuncO_selector(LegionReward::XungiveAwardCallBack),
            {.data = row, .stores = true});
}

// Sends nothing when the panel passes no number or no row was chosen. A number above the maximum
// worked out at the touch gives a message with the goods' name instead of a request.
void LegionReward::onPanelCBEnterUse(Object* quantity) {
    auto* value = dynamic_cast<Integer*>(quantity);
    LegionStoreConfig* row = m_pChosen.get();
    if (!value || !row) return;
    if (value->getValue() > m_handInMaximum) {
        toastText(text("EquipDexteroTile", {row->getAwardName()}), 2.0f);
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(row->getGoodsType()), "CommitGType");
    params->setObject(Integer::create(row->getGoodsId()), "CommitGId");
    params->setObject(Integer::create(value->getValue()), "CommitGNum");
    // The row rides with the request: the player may choose another meanwhile.
    request(kOfferType, params, callfuncO_selector(LegionReward::offerCallBack),
            {.data = row, .stores = true});
}

namespace {
// The row a request was for.
LegionStoreConfig* rowOfRequest(Object* reply) {
    return NetReply::dataAs<LegionStoreConfig>(reply);
}
} // namespace

// Takes away RealNum, the amount given in the reply, not the amount asked for. Without a row or
// with 0 nothing is deducted, yet the message and the new list request still follow. Items in the
// bag stop at 0 instead of going negative.
void LegionReward::offerCallBack(Object* reply) {
    const int real = ReplyNumber::intOf(NetReply::body(reply), "RealNum");
    LegionStoreConfig* row = rowOfRequest(reply);
    if (row && real > 0) {
        if (row->getGoodsType() == 2) {
            // Items leave the bag; the attachment call only knows currencies and equipment.
            if (BackPackModel* item = bag()->getModelByGoodsId(row->getGoodsId(), 2))
                item->setGoodsNum(item->getGoodsNum() > real ? item->getGoodsNum() - real : 0);
        } else {
            // The amount is negated because this call adds: handing in 50 passes -50.
            global()->attaptAttachment(row->getGoodsType(), row->getGoodsId(), -real);
        }
    }
    toast("offerSucess", {std::to_string(real), row ? row->getAwardName() : std::string()});
    refreshAfterReply();
}

// Claims the single reward of kind 1, so no RewardGrade is sent, unlike a claim from a post row.
void LegionReward::taskgetaward() {
    removeTip();
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_kind), "TastType");
    request(kAwardType, params, callfuncO_selector(LegionReward::giveAwardCallBack),
            {.textButton = m_pCollect, .stores = true});
}

void LegionReward::giveAwardCallBack(Object* reply) {
    updateHaverst(dynamic_cast<Array*>(TableRow(NetReply::body(reply)).object("RewardInfo")));
    refreshAfterReply();
}

void LegionReward::XungiveAwardCallBack(Object* reply) {
    LegionController* legion = Singleton<LegionController>::instance();
    LegionStoreConfig* row = rowOfRequest(reply);
    // Tells the controller which grade was collected: position 0 sets state 1, position 1 state 2,
    // anything higher state 3. A reply without its row gives -1 and sets none of them, but the
    // rewards are still credited.
    const int position = row ? row->getPosition() : -1;
    if (position == 0)
        legion->setRewardState1(1);
    else if (position == 1)
        legion->setRewardState2(1);
    else if (position >= 2)
        legion->setRewardState3(1);
    updateHaverst(dynamic_cast<Array*>(TableRow(NetReply::body(reply)).object("RewardInfo")));
    refreshAfterReply();
}

// Books the rewards and tells the player. A single reward gets a message suited to its type; with
// several, one general message stands for them all. A null list does nothing.
void LegionReward::updateHaverst(Array* rewards) {
    if (!rewards) return;
    const unsigned int n = rewards->count();
    PlayerInfo* player = ::player();
    for (unsigned int i = 0; i < n; ++i) {
        TableRow r(rewards->objectAtIndex(i));
        const int goodsId = ReplyNumber::intOf(r.dictionary(), "GoodsId");
        const int type = ReplyNumber::intOf(r.dictionary(), "RewardType");
        const int mailed = ReplyNumber::intOf(r.dictionary(), "Mailed");
        auto* gain = dynamic_cast<Array*>(r.object("Gain"));
        const unsigned int gained = gain ? gain->count() : 0;
        // For equipment each entry in Gain is the id of one new piece, so three entries put three
        // pieces in the bag. Mailed pieces are not inserted.
        if (type == 1) {
            if (mailed < 1)
                for (unsigned int g = 0; g < gained; ++g)
                    bag()->insertEquipModelByIdAndType(gainOf(gain, g), goodsId);
            else if (n == 1)
                toast("Tipbackpack");
            if (mailed == 0 && n == 1) toast("succharvestequip", {std::to_string(gained)});
        } else if (type == 2 || type == 4 || type == 5) {
            if (n == 1) toast(mailed != 0 ? "Tipbackpack" : "ReceiveSuccess");
        } else if (type == 3) {
            // A currency has its amount in the first entry of Gain, and GoodsId tells which
            // balance it goes to. An empty Gain adds 0, and an id not listed changes no balance.
            const int amount = gainOf(gain, 0);
            switch (goodsId) {
            case 1:
                player->setGold(ReplyNumber::add(player->getGold(), amount));
                break;
            case 2:
                player->setJCoin(ReplyNumber::add(player->getJCoin(), amount));
                break;
            case 3:
                player->setCopper(ReplyNumber::add(player->getCopper(), amount));
                break;
            case 4:
                player->setMcoin(ReplyNumber::add(player->getMcoin(), amount));
                break;
            case 5:
                player->updateHonor(Integer::create(amount));
                break;
            case 7:
                player->setPcoin(ReplyNumber::add(player->getPcoin(), amount));
                break;
            case 8:
                player->setScoin(ReplyNumber::add(player->getScoin(), amount));
                break;
            default:
                break;
            }
            if (n == 1) toast("ReceiveSuccess");
        }
        // With two or more rewards this is true exactly once, at the second, so five rewards still
        // give one message. Its wording follows the second reward's Mailed value.
        if (i == 1) toast(mailed != 0 ? "Tipbackpack" : "ReceiveSuccess");
    }
}

// Builds the text keys by number: "caibanDesc1" to "caibanDesc4" for kind 1, "xunDesc1" to
// "xunDesc5" otherwise. A further help line needs both its text and a higher count here.
void LegionReward::helpMess() {
    Array* lines = Array::create();
    const int count = m_kind == 1 ? 4 : 5;
    for (int i = 1; i <= count; ++i)
        lines->addObject(String::create(texts()->getLanguageByKeyReplaceArray(
            (m_kind == 1 ? "caibanDesc" : "xunDesc") + std::to_string(i), nullptr)));
    GeneralTextTip::showTextTip(lines, Size(0, 300), this);
}
