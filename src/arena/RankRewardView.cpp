/*
 * Shows the reward boxes as a vertical list with the contents of the chosen box, and lets the
 * player claim the reward. init reads rank, time and claim flag from the model, so the model must
 * be filled first; refresh then builds the table and picks a starting row. Touches and refresh
 * share one selection handler, which changes the contents, moves the highlight and decides on the
 * claim button. Rows count from 0 and box ids from 1, so row 2 is box 3.
 */
#include "arena/RankRewardView.h"

#include "arena/RankRewardCell.h"
#include "arena/RewardView.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/model/RankFightModel.h"
#include "core/views/CommonFunc.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
// The two tags can share a value because they are looked up under different parents, the table
// cell and the placeholder.
constexpr int kCellTag = 1;
constexpr int kContentsTag = 1;

RankFightModel* model() {
    return Singleton<RankFightModel>::instance();
}
} // namespace

RankRewardView::~RankRewardView() {
    // The table calls back into this page as its delegate, so the link is cut before the page
    // goes.
    if (m_pTable) m_pTable->setDelegate(nullptr);
}

RankRewardView* RankRewardView::create() {
    return engine::create<RankRewardView>(&RankRewardView::init);
}

void RankRewardView::setRankRewardCells(engine::Dictionary* cells) {
    m_pCells = cells;
}

bool RankRewardView::init() {
    if (!BaseView::init()) return false;
    // The dictionary must exist before a row is shown or selected, as later code walks it without
    // a null test.
    setRankRewardCells(engine::Dictionary::create());
    engine::Node* root =
        build({"RankRewardView",
               "rankRewardPanel.ccbi",
               {node(m_pBackground, "99"), label(m_pRank, "2/1"),
                label(m_pCaption, "5/1", "LabelGainReward", {0, 32}), node(m_pClaimPlace, "6"),
                label(m_pTime, "4/1"), node(m_pContainer, "7"), node(m_pPlaceholder, "1")}});
    if (!root) return false;
    if (m_pBackground) m_pBackground->setScale(CommonFunc::getFullPicScale(m_pBackground->getContentSize()));
    if (m_pRank) m_pRank->setString(std::to_string(model()->getRewardRankId()).c_str());
    m_pClaim = XCustomButton::create(this, callfunc_selector(RankRewardView::onGetReward), "GetRewardBtn.png",
                                     "GetRewardBtn.png", "GetRewardBtn.png", "SignIn_New.plist", -25);
    if (m_pClaim) {
        if (m_pClaimPlace) m_pClaim->setPosition(m_pClaimPlace->getPosition());
        root->addChild(m_pClaim);
        // This state lasts until the first selection, when showClaim decides again by the chosen
        // box as well as the flag.
        const bool can = model()->getCanGetReward() != 0;
        m_pClaim->setEnabled(can);
        m_pClaim->setVisible(can);
    }
    if (m_pTime) m_pTime->setString(model()->getRewardTime().c_str());
    return true;
}

// Selects the player's own box, or the first row when none is bright. The loop runs to the end, so
// with several bright boxes the last one stays selected. m_brightId is set before the selection
// because showClaim compares against it.
void RankRewardView::refresh(engine::Object*) {
    initTableView();
    bool bright = false;
    for (const auto& box : model()->getRankRewardModels())
        if (box->getBright() == 1) {
            m_brightId = box->getRewardId();
            TableListCellWithSelected(nullptr, ReplyNumber::subtract(box->getRewardId(), 1));
            bright = true;
        }
    if (!bright) TableListCellWithSelected(nullptr, 0);
}

void RankRewardView::initTableView() {
    // A second refresh keeps the table already built and only selects again.
    if (m_pTable || !m_pContainer) return;
    const engine::Size size = m_pContainer->getContentSize();
    const engine::Point at =
        panels()->getTargetRelativeViewOffset(getContentSize()) + m_pContainer->getPosition();
    m_pTable = ZZ_TableView::createTable(engine::Rect(m_pContainer->getPosition(), size), at,
                                         engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!m_pTable) return;
    const int boxes = static_cast<int>(model()->getRankRewardModels().size());
    // Delegate, row count and row height are set before reloadData, which needs them to lay out
    // and fill the rows.
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(boxes);
    m_pTable->setIsScroll(boxes >= kScrollFrom);
    m_pTable->setRowHight(size.height / kInView);
    m_pTable->reloadData();
    m_pTable->offsetByIndex(model()->getMyRank() + 1, false);
    addChild(m_pTable);
}

void RankRewardView::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    const int id = row + 1;
    bool made = false;
    // A row just made has been filled by its own init, so it only needs registering under its id;
    // a reused one still shows its former box and is refilled below.
    RankRewardCell* shown = cellRowMade<RankRewardCell>(cell, kCellTag, made, id);
    if (!shown) return;
    if (made) {
        shown->setIndex(id);
        m_pCells->setObject(shown, std::to_string(id));
        return;
    }
    // Refilling resets the band's colour, so the selected look is applied after it, at the end.
    shown->initContent(id);
    // A reused row is also registered under its new id if that key is free, so one cell can stand
    // under several keys.
    if (m_pCells->count() < model()->getRankRewardModels().size() &&
        !m_pCells->objectForKey(std::to_string(id)))
        m_pCells->setObject(shown, std::to_string(id));
    shown->setSelectState(m_selected == row);
}

RankRewardCell* RankRewardView::getRankRewardCellByIndex(int id) const {
    // The search goes by the cell's current index, not by its key: a cell made for box 1 and
    // reused for box 9 is still stored under "1" but answers to 9.
    for (engine::DictElement* entry : *m_pCells)
        if (auto* cell = dynamic_cast<RankRewardCell*>(entry->getObject()); cell && cell->getIndex() == id)
            return cell;
    return nullptr;
}

engine::Node* RankRewardView::getContents() const {
    return m_pPlaceholder ? m_pPlaceholder->getChildByTag(kContentsTag) : nullptr;
}

// Runs for a touched row and, with a null cell, for the row refresh picks. An existing contents
// view is refilled in place; otherwise the placeholder is emptied only once a new view has been
// made.
void RankRewardView::TableListCellWithSelected(engine::TableViewCell* cell, int row) {
    const int id = row + 1;
    if (m_pPlaceholder) {
        if (auto* contents = dynamic_cast<RewardView*>(m_pPlaceholder->getChildByTag(kContentsTag))) {
            contents->refreshData(id);
        } else if (RewardView* made = RewardView::create(id)) {
            m_pPlaceholder->removeAllChildrenWithCleanup(true);
            m_pPlaceholder->addChild(made, 0, kContentsTag);
        }
    }
    // Every registered row is cleared, since the one highlighted before may have been reused for
    // another box.
    for (engine::DictElement* entry : *m_pCells)
        if (auto* shown = dynamic_cast<RankRewardCell*>(entry->getObject())) shown->setSelectState(false);
    // Remembered so that a row scrolled back into view gets its highlight again.
    m_selected = row;
    if (auto* chosen = cell ? dynamic_cast<RankRewardCell*>(cell->getChildByTag(kCellTag)) : nullptr)
        chosen->setSelectState(true);
    else if (RankRewardCell* found = getRankRewardCellByIndex(id))
        found->setSelectState(true);
    showClaim(id);
}

void RankRewardView::showClaim(int id) {
    if (!m_pClaim) return;
    // With box 3 bright and the flag at 1, choosing row 2 shows the button and choosing row 4
    // hides it. Once claimed, it stays hidden on this page whatever the flag says.
    const bool can = !m_claimed && m_brightId == id && model()->getCanGetReward() == 1;
    m_pClaim->setVisible(can);
    m_pClaim->setEnabled(can);
}

void RankRewardView::onGetReward() {
    // The page keeps the reply across a tab switch; the screen is held so that no close drops it.
    request(kClaimRequest, nullptr, callfuncO_selector(RankRewardView::onGetRewardInfo),
            {.button = m_pClaim, .stores = true});
}

void RankRewardView::onGetRewardInfo(engine::Object* reply) {
    // m_claimed covers this page, and the cleared model flag covers a page built later from the
    // same model.
    m_claimed = true;
    model()->setCanGetReward(0);
    if (m_pClaim) {
        m_pClaim->setEnabled(false);
        m_pClaim->setVisible(false);
    }
    toast("achievementTip");
    engine::Dictionary* body = NetReply::body(reply);
    // A reply without the list adds no goods, but the claim still counts as made.
    if (auto* gains = body ? dynamic_cast<engine::Array*>(body->objectForKey("gainRewardList")) : nullptr)
        for (engine::Object* o : *gains) {
            auto* gain = dynamic_cast<engine::Dictionary*>(o);
            if (!gain) break;
            global()->attaptAttachment(ReplyNumber::intOf(gain, "RewardType"),
                                       ReplyNumber::intOf(gain, "GoodsId"),
                                       ReplyNumber::intOf(gain, "GoodsNum"));
        }
    global()->setYWCAward(-1);
    cityPort().chackCanGet();
}
