/*
 * Runs the rank fight's arena page: it shows the player's standing and a horizontal list of
 * opponents, and takes a chosen one through a login and a challenge request into battle. The data
 * sits in the shared RankFightModel, which init reads at once, so OnData fills it before opening
 * the page. refresh builds the table and setWeiGuang switches it between opponents and best
 * players. m_selected and m_opponentId carry the choice, while m_challengePending marks a
 * challenge under way, which a paid speed-up can resume. The last functions open, close and
 * assemble the windows around the page.
 */
#include "arena/PlayPorceView.h"

#include "arena/PlayPorceCell.h"
#include "arena/RankRewardView.h"
#include "arena/RankingPanel.h"
#include "battle/scenes/BattleGlobal.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/RankFightModel.h"
#include "core/views/CommonFunc.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "shop/ShopPages.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

namespace {
constexpr int kCellTag = 1;
// How many cells fill the holder's width: it sets the cell width and decides whether the table
// scrolls.
constexpr int kInView = 4;
constexpr const char* kEffectSheet = "PlayPorceEff.plist";
constexpr int kButtonPriority = -25;
// Pages built and alive: the model goes with the last, so a page built while an older one closes keeps its
// record.
int s_livePages = 0;

RankFightModel* model() {
    return Singleton<RankFightModel>::instance();
}

// Both values must match; tableListCellWithShowed and PointAttackBtn ask this before they touch
// the hand or the guide.
bool guidesTheAttack() {
    TaskIndexController* task = tasks();
    return task->getNumbyTag("markflag") == 102 && task->getNumbyTag("t_tag") == 3;
}

void clearGuides() {
    tasks()->removeAndUpdate();
    guide()->removeClipAndNewindexCell();
}

// A null path becomes an empty string, which the constructor and the destructor both take as no
// sheet to add or remove.
std::string effectSheet() {
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(kEffectSheet);
    return path ? path : "";
}
} // namespace

// The sheet is added here, ahead of the table, because the cells look up their effect sprites by
// frame name.
PlayPorceView::PlayPorceView() {
    const std::string sheet = effectSheet();
    if (!sheet.empty()) engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
}

PlayPorceView::~PlayPorceView() {
    // The table is cut off from its delegate first, so that it cannot call back into a page that
    // is being destroyed.
    if (m_pTable) m_pTable->setDelegate(nullptr);
    m_pCells = nullptr;
    stopTick();
    // The next 24001 fills an empty record: nothing of this one (logs, boxes) survives a reply without it.
    if (m_bCounted && --s_livePages == 0) RankFightModel::releaseInstance();
    // The children go before the sheet and the textures: sprites still alive would hold their
    // textures, and removeUnusedTextures frees only those that nothing else holds.
    removeAllChildrenWithCleanup(true);
    const std::string sheet = effectSheet();
    if (!sheet.empty()) engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(sheet);
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
}

PlayPorceView* PlayPorceView::create() {
    return engine::create<PlayPorceView>(&PlayPorceView::init);
}

void PlayPorceView::setPlayPorceCells(engine::Dictionary* cells) {
    m_pCells = cells;
}

bool PlayPorceView::init() {
    if (!BaseView::init()) return false;
    // Made before any cell is, because tableListCellWithShowed writes to the dictionary without a
    // null check.
    setPlayPorceCells(engine::Dictionary::create());
    engine::Node* root = build(
        {"PlayPorceView",
         "playPorcePanel.ccbi",
         {node(m_pLookNodes[0], "88"), node(m_pLookNodes[1], "89"), node(m_pLookNodes[2], "2/3"),
          node(m_pRestCaption, "2/1"), node(m_pRest, "2/2"), node(m_pRankPlace, "3"), node(m_pRank, "3/1"),
          node(m_pStreak, "4/1"), node(m_pBackground, "99"), node(m_pSpeedUpPlace, "7"),
          node(m_pLookPlace, "90"), node(m_pHolder, "1"), labels(m_pLogs, "", 9)}});
    if (!root) return false;
    RankFightModel* fight = model();
    if (m_pRest) m_pRest->setString(std::to_string(fight->getRestTimes()).c_str());
    const std::string rank = std::to_string(fight->getCurRankId());
    if (m_pRank) m_pRank->setString(rank.c_str());
    // The button that leads to the rankings is offered only in the city scene.
    if (m_pRankPlace && m_pRank && player()->getCurrScene() == kSceneCity) {
        m_pMagnifier = XCustomButton::create(this, callfunc_selector(PlayPorceView::callPanel),
                                             "playermagnifier.png", "playermagnifier.png",
                                             "playermagnifier.png", "icon.plist", kButtonPriority);
        if (m_pMagnifier) {
            // With an anchor x of 0 the position is the button's left edge, so it starts just
            // where the next line puts it.
            m_pMagnifier->setAnchorPoint(engine::Point(0, m_pMagnifier->getAnchorPoint().y));
            // Each character of the rank counts 28 units: rank 153 has three, so the button stands
            // 84 to the right of the label's x.
            m_pMagnifier->setPosition(m_pRank->getPositionX() + 28.0f * static_cast<float>(rank.size()),
                                      m_pRank->getPositionY());
            m_pRankPlace->addChild(m_pMagnifier);
        }
    }
    if (m_pStreak) m_pStreak->setString(std::to_string(fight->getWinStreak()).c_str());
    if (m_pBackground) m_pBackground->setScale(CommonFunc::getFullPicScale(m_pBackground->getContentSize()));
    if (m_pSpeedUpPlace) {
        // Only the pictures depend on the platform; the handler and the priority are the same in
        // both cases.
        m_pSpeedUp = engine::Application::getTargetPlatform() == 4
                         ? XCustomButton::create(this, callfunc_selector(PlayPorceView::onSpeedUp),
                                                 "controlAddNormal.png", "controlAddNormal.png",
                                                 "controlAddEnabled.png", "component.plist", kButtonPriority)
                         : XCustomButton::create(this, callfunc_selector(PlayPorceView::onSpeedUp),
                                                 "addIcon.png", "addIconSelect.png", "addIconEnabled.png",
                                                 "icon.plist", kButtonPriority);
        if (m_pSpeedUp) {
            m_pSpeedUp->setPosition(m_pSpeedUpPlace->getPosition());
            m_pSpeedUp->setEnabled(false);
            m_pSpeedUp->setVisible(false);
            root->addChild(m_pSpeedUp);
        }
    }
    if (m_pLookPlace) {
        m_pLookBtn = XCustomButton::create(this, callfunc_selector(PlayPorceView::btnClickLook),
                                           "porce_btn_look.png", "porce_btn_look.png", "porce_btn_look.png",
                                           "PlayPorceView.plist", kButtonPriority);
        m_pReturnBtn = XCustomButton::create(this, callfunc_selector(PlayPorceView::btnClickReturn),
                                             "porce_btn_return.png", "porce_btn_return.png",
                                             "porce_btn_return.png", "PlayPorceView.plist", kButtonPriority);
        // Both buttons share one place, and setWeiGuang shows one of them at a time.
        for (XCustomButton* b : {m_pLookBtn, m_pReturnBtn})
            if (b) m_pLookPlace->addChild(b);
    }
    initLogRecord();
    on("CLOSE_PANEL", callfuncO_selector(PlayPorceView::OnClosePanel));
    // Set only when nothing can fail any more, so that the destructor's count matches the pages
    // that were really built.
    m_bCounted = true;
    ++s_livePages;
    return true;
}

void PlayPorceView::coorTime(engine::Object*) {}

void PlayPorceView::OnClosePanel(engine::Object*) {
    stopTick();
}

void PlayPorceView::stopTick() {
    Singleton<TimerManager>::instance()->removeTimerObjectForKey(this,
                                                                 callfuncO_selector(PlayPorceView::coorTime));
}

int PlayPorceView::listCount() const {
    return static_cast<int>(m_lookMode ? model()->getLookModels().size()
                                       : model()->getOpponentModels().size());
}

// Rows count from 0 and the model's indices from 1, so row 0 asks for index 1 in the list of the
// current mode.
OpponentModel* PlayPorceView::recordAt(int row) const {
    return m_lookMode ? model()->getLookModelByIndex(row + 1) : model()->getOpponentModelByIndex(row + 1);
}

void PlayPorceView::refresh(engine::Object*) {
    initTableView();
}

// Builds the table once. A later refresh finds m_pTable set and returns at once, which keeps the
// row selected by the player.
void PlayPorceView::initTableView() {
    if (m_pTable || !m_pHolder) return;
    for (const auto& opponent : model()->getOpponentModels())
        if (opponent->getCanFight()) {
            // The first opponent that may be fought is preselected: Index 3 gives row 2.
            // m_previous gets the same row, so the first touch knows which highlight to turn off.
            // If none may be fought, both fields keep their values.
            m_selected = m_previous = ReplyNumber::subtract(opponent->getIndex(), 1);
            break;
        }
    const int n = static_cast<int>(model()->getOpponentModels().size());
    const engine::Size holder = m_pHolder->getContentSize();
    const float w = holder.width / kInView;
    float left = 0;
    float width = holder.width;
    // Too few opponents to fill the holder: the table is narrowed to their cells and the holder is
    // shifted. With a width of 800 and 2 opponents, w is 200, x is 15 - 200 = -185, left is 400
    // and the table is 400 wide, just two cells.
    if (n < kInView) {
        const int x = (3 - n) * 15 - static_cast<int>((kInView - n) * w / 2);
        m_pHolder->setPositionX(static_cast<float>(x));
        left = (kInView - n) * w;
        width -= left;
    }
    // Read after the holder may have moved, so this point and the table's rectangle both include
    // the shift.
    const engine::Point at = panels()->getTargetRelativeViewOffset(getContentSize()) +
                             m_pHolder->getPosition() + engine::Point(left, 0);
    m_pTable = ZZ_TableView::createTable(
        engine::Rect(m_pHolder->getPosition() + engine::Point(left, 0), engine::Size(width, holder.height)),
        at, engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(n);
    m_pTable->setIsScroll(n > kInView);
    m_pTable->setRowHight(w);
    addChild(m_pTable);
    // This performs the first load of the cells, so the delegate, the row count and the cell width
    // must be set before it.
    setWeiGuang(false);
}

void PlayPorceView::setWeiGuang(bool look) {
    // Stored first, because listCount and the cells made by the reload read the mode from this
    // field.
    m_lookMode = look;
    for (engine::Node* n : m_pLookNodes)
        if (n) n->setVisible(look);
    if (m_pReturnBtn) {
        m_pReturnBtn->setVisible(look);
        m_pReturnBtn->setEnabled(look);
    }
    if (m_pLookBtn) {
        m_pLookBtn->setVisible(!look);
        m_pLookBtn->setEnabled(!look);
    }
    if (m_pRestCaption) m_pRestCaption->setVisible(!look);
    if (m_pRest) m_pRest->setVisible(!look);
    // The nodes above are switched even without a table; init's failures aside, the table may
    // simply not be built yet.
    if (!m_pTable) return;
    // The two lists can differ in length, so the count and the scrolling are set again before the
    // reload asks for cells.
    const int count = listCount();
    m_pTable->setRowNumber(count);
    m_pTable->setIsScroll(count > kInView);
    m_pTable->reloadData();
}

void PlayPorceView::btnClickLook() {
    setWeiGuang(true);
}

void PlayPorceView::btnClickReturn() {
    setWeiGuang(false);
}

// Gives null when there is no table, when the row is negative, or when the table has no cell for
// the row, so callers must check. The sign test keeps a negative row from turning into a huge
// unsigned index.
PlayPorceCell* PlayPorceView::cellAtRow(int row) const {
    engine::TableViewCell* cell =
        m_pTable && row >= 0 ? m_pTable->cellAtIndex(static_cast<unsigned>(row)) : nullptr;
    return cell ? dynamic_cast<PlayPorceCell*>(cell->getChildByTag(kCellTag)) : nullptr;
}

void PlayPorceView::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    bool made = false;
    PlayPorceCell* shown = cellRowMade<PlayPorceCell>(cell, kCellTag, made, row + 1, m_lookMode);
    if (!shown) return;
    // A new cell has already read its record in init and only needs its page; a reused one still
    // shows another row or mode and is filled again. Either way setSelected comes afterwards,
    // since it depends on the new record's m_bCanFight.
    if (made) {
        shown->setViewObj(this);
        // The key is the row the cell was first made for, not one it may show later.
        // PointAttackBtn asks the dictionary only whether it is empty.
        m_pCells->setObject(shown, std::to_string(row));
    } else {
        shown->initView(row + 1, m_lookMode);
    }
    if (row == m_selected) {
        shown->setSelected(true);
        // Taking the id here lets the preselected opponent be challenged without a touch on the
        // row first.
        if (OpponentModel* record = recordAt(row)) m_opponentId = record->getUserId();
    } else {
        shown->setSelected(false);
    }
    if (guidesTheAttack()) tasks()->removeTaskHand();
}

void PlayPorceView::TableListCellWithSelected(engine::TableViewCell*, int row) {
    OpponentModel* record = recordAt(row);
    if (!record) return;
    // Turned away before any field changes, so the earlier opponent stays selected and can still
    // be challenged.
    if (!record->getCanFight()) return toast("cantFightThis");
    tasks()->removeAndUpdate();
    m_selected = row;
    // The old highlight goes off before the new one comes on. When the selected row is touched
    // again, both calls reach the same cell, and the reverse order would leave it without its
    // button.
    if (PlayPorceCell* before = cellAtRow(m_previous)) before->setSelected(false);
    if (PlayPorceCell* now = cellAtRow(m_selected)) now->setSelected(true);
    m_previous = m_selected;
    m_opponentId = record->getUserId();
}

void PlayPorceView::onChallenge() {
    clearGuides();
    m_challengePending = 1;
    if (model()->getRestTimes() <= 0) {
        m_challengePending = 0;
        return toast("noRestTimesTip");
    }
    // An id of 0 means that no opponent has been taken from a row yet, so there is nobody to
    // challenge.
    if (m_opponentId == 0) {
        m_challengePending = 0;
        return;
    }
    // A copy is kept because a touch on another row changes m_opponentId while the challenge is
    // still running. onSureSpeedUp resumes with this same copy.
    m_challengeOpponent = m_opponentId;
    login(m_challengeOpponent);
}

void PlayPorceView::login(int opponent) {
    // Repeated presses send no second login while a request is under way.
    if (isRequestPending()) return;
    // The opponent travels with the login: the row chosen by its answer may be another. A refused or
    // unanswered login ends the challenge; a late success still asks for that opponent.
    if (!battleLogin(callfuncO_selector(PlayPorceView::onLoginInfo),
                     {.refused = callfuncO_selector(PlayPorceView::onChallengeEnded),
                      .spinner = true,
                      .data = engine::Integer::create(opponent)}))
        m_challengePending = 0;
}

void PlayPorceView::onLoginInfo(engine::Object* reply) {
    // Reads back the number that login attached to its request. With 0 there is no opponent to
    // name, and no challenge is sent.
    const int opponent = NetReply::dataInt(reply);
    if (opponent == 0) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(opponent), "OpUserId");
    // Refused, unanswered or not sent, the challenge ends: a later speed-up starts none.
    request(kChallengeRequest, params, callfuncO_selector(PlayPorceView::onChallengeInfo),
            {.spinner = true, .battle = true, .failed = callfuncO_selector(PlayPorceView::onChallengeEnded)});
}

void PlayPorceView::onChallengeEnded(engine::Object*) {
    m_challengePending = 0;
}

void PlayPorceView::onChallengeInfo(engine::Object* reply) {
    m_challengePending = 0;
    // Entering the battle may close this page and drop the reply, so both are held until the call
    // returns.
    engine::RefPtr<PlayPorceView> hold(this);
    engine::RefPtr<engine::Object> setup(reply);
    BattleGlobal::enterBattleOnReply(kBattleServiceScenePVG, reply, "rank fight");
}

// Nothing is sent or charged here: the player sees the cost first, and the answer leads to
// sureSpeedUp or cancelSpeedUp.
void PlayPorceView::onSpeedUp() {
    Tip::showTip(text("bwSpeedUpTip", {std::to_string(model()->getSpeendCostValue())}), this,
                 callfunc_selector(PlayPorceView::sureSpeedUp),
                 callfunc_selector(PlayPorceView::cancelSpeedUp), nullptr, false);
}

void PlayPorceView::cancelSpeedUp() {
    m_challengePending = 0;
}

void PlayPorceView::sureSpeedUp() {
    // Gold equal to the cost is enough: with a cost of 10, 10 gold goes on to the request and 9
    // shows the notice instead.
    if (player()->getGold() < model()->getSpeendCostValue()) return panels()->showGoldNotEnough();
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(1), "CdType");
    // The page keeps the reply across a tab switch; the screen is held so that no close drops it.
    request(kSpeedUpRequest, params, callfuncO_selector(PlayPorceView::onSureSpeedUp), {.stores = true});
}

void PlayPorceView::onSureSpeedUp(engine::Object*) {
    // The cost leaves the local gold only when the reply has arrived, so a request that fails
    // changes no total.
    player()->setGold(ReplyNumber::subtract(player()->getGold(), model()->getSpeendCostValue()));
    if (m_pSpeedUp) {
        m_pSpeedUp->setEnabled(false);
        m_pSpeedUp->setVisible(false);
    }
    stopTick();
    global()->setArmsCdValue(Singleton<TimerManager>::instance()->getServerTime());
    // Only a challenge still marked as pending goes on; a speed-up bought by itself starts no
    // fight.
    if (m_challengePending == 1) login(m_challengeOpponent);
}

void PlayPorceView::initLogRecord() {
    // The page has room for two entries, so with five logs only ids 1 and 2 are written, and with
    // none the labels stay as laid out.
    const std::size_t logs = model()->getLogRecordModels().size();
    if (logs >= 1) getLogStrByIndex(1);
    if (logs >= 2) getLogStrByIndex(2);
}

void PlayPorceView::getLogStrByIndex(int n) {
    LogRecordModel* log = model()->getLogRecordModelByLogId(n);
    // The limits on n also guard the label index on the next line.
    if (!log || (log->getIFight() != 0 && log->getIFight() != 1) || n < 1 || n > 2) return;
    // Each entry owns three neighbouring labels: n = 1 uses 0 to 2 and n = 2 uses 3 to 5.
    engine::LabelTTF** row = &m_pLogs[(n - 1) * 3];
    SystemStyle* style = ::style();
    // Styles and fills one label, skipping a missing one. The anchor x of 0 makes its position the
    // left edge, which the placing at the end of this method relies on.
    const auto show = [&](engine::LabelTTF* label, const std::string& text, int colour) {
        if (!label) return;
        style->setDefaultFont(label, static_cast<float>(style->getFontSize16()),
                              static_cast<DEFCOLOR>(colour), "FZZhunYuan-M02S");
        label->setString(text.c_str());
        label->setAnchorPoint(engine::Point(0, label->getAnchorPoint().y));
    };
    const bool won = log->getFightResult() != 0;
    const bool kept = log->getToRankId() == log->getFromRankId();
    if (log->getIFight() == 1) {
        // This order is a fixed text, the opponent's name, then the outcome. A win that moves the
        // rank from 12 to 8 ends in 8; a win with both ranks equal takes the text without a
        // number.
        show(row[0], text("challengelog"), 26);
        show(row[1], log->getOpponentName(), 1002);
        show(row[2],
             !won   ? text("logRecordFail")
             : kept ? text("logRecordWinL")
                    : text("logRecordWin") + std::to_string(log->getToRankId()),
             26);
    } else {
        // Here the name leads and the outcome follows in the second label, so the third is hidden.
        // The number appended is FromRankId, where the other branch appends ToRankId.
        show(row[0], log->getOpponentName(), 1002);
        show(row[1],
             !won   ? text("alogRecordFail")
             : kept ? text("alogRecordFailH")
                    : text("alogRecordWin") + std::to_string(log->getFromRankId()),
             26);
        if (row[2]) row[2]->setVisible(false);
    }
    if (!row[0]) return;
    // Measured after the texts are set, because the widths follow them. With the first label at x
    // 10 and 60 wide, and the second 80 wide, the second goes to 75 and the third to 160, each
    // after a gap of 5.
    const float a = row[0]->boundingBox().size.width;
    const float b = row[1] ? row[1]->boundingBox().size.width : 0;
    if (row[1]) row[1]->setPositionX(row[0]->getPositionX() + a + 5);
    if (row[2]) row[2]->setPositionX(row[0]->getPositionX() + a + b + 10);
}

void PlayPorceView::PointAttackBtn() {
    PlayPorceCell* cell = cellAtRow(m_selected);
    // Without a button that can be pressed the guides are cleared, so none is left pointing at
    // nothing. Past this check m_pTable is known to be set, since cellAtRow gives no cell without
    // it.
    if (!cell || m_pCells->count() == 0 || !cell->getBtn() || !cell->getBtn()->getEnabled())
        return clearGuides();
    if (!guidesTheAttack()) return;
    XButton* button = cell->getBtn();
    const engine::Point point = button->convertToWorldSpace(button->getAnchorPointInPoints());
    NewIndexController* guide = ::guide();
    if (guide->getNewTaskProcessid() == 17) {
        m_pTable->offsetByIndex(m_selected, false);
        const engine::Size size(button->getContentSize().width + 5, button->getContentSize().height + 5);
        // The side is 1 for a button in the left half or exactly in the middle, otherwise 2: in a
        // window 960 wide, x 480 gives 1 and x 481 gives 2.
        const float half = engine::Director::sharedDirector()->getWinSize().width / 2;
        guide->CreateClipNewindexCell(point, size, point.x <= half ? 1 : 2, 84, 0);
    } else {
        tasks()->setButtonPos(point, 0, 1, nullptr);
    }
}

void PlayPorceView::callPanel() {
    // Closing may release the last reference to this page while its own method is still running.
    engine::RefPtr<PlayPorceView> hold(this);
    panels()->close(ViewIds::kPlayPorce);
    panels()->open(ViewIds::kTodayRankings);
}

void PlayPorceView::OnData(engine::Object* reply) {
    // The model is filled before the page opens, because init copies the rest times, the rank and
    // the streak from it.
    Singleton<RankFightModel>::instance()->getModelInfo(reply);
    initRankFightView();
}

// The reverse of callPanel: the rankings window gives way to this page.
void PlayPorceView::initRankFightView() {
    panels()->close(ViewIds::kTodayRankings);
    panels()->open(ViewIds::kPlayPorce);
}

void PlayPorceView::returnfightPanel() {
    PopUpViewManager* manager = panels();
    manager->close(ViewIds::kPlayPorce);
    // A window that vetoed its close stays open, and nothing opens over it.
    if (manager->getPanelById(ViewIds::kPlayPorce)) return;
    cityPort().clickAttackHD();
}

void PlayPorceView::retuenProceView(RankingPanel* board) {
    if (board)
        board->request(kInfoRequest, nullptr, callfuncO_selector(RankingPanel::onRankFightInfo),
                       {.spinner = true});
}

xTab* PlayPorceView::createRankWindow(bool storeFullScreen) {
    engine::RefPtr<PlayPorceView> arena(PlayPorceView::create());
    // The two holders own the pages until the window takes them, so an early return releases
    // whichever was made.
    engine::RefPtr<RankRewardView> rewards(RankRewardView::create());
    xTab* window = xTab::create(engine::Director::sharedDirector()->getWinSize(), 2);
    if (!arena || !rewards || !window) return nullptr;
    // The window takes over one reference of each page.
    arena->retain();
    rewards->retain();
    const ExchangeStorePage store = makeExchangeStorePage(5, storeFullScreen);
    // The titles below follow this same order of arena, rewards and store, so a change to one
    // order needs the same change to the other.
    window->initWithLayers(arena.get(), rewards.get(), store.view, nullptr);
    const std::string titles[] = {panelText("ywcTitle"), panelText("pmjlTitle"), panelText("Quartermaster")};
    window->intiLabel(titles[0].c_str(), titles[1].c_str(), titles[2].c_str(), nullptr);
    window->addFun(arena.get(), callfuncO_selector(PlayPorceView::refresh), nullptr);
    window->addFun(store.view, store.refresh, nullptr);
    window->addFun(rewards.get(), callfuncO_selector(RankRewardView::refresh), nullptr);
    return window;
}

void PlayPorceView::showPage(xTab* window, int page, bool refreshRewards) {
    if (!window) return;
    window->switchTo(page);
    // The rewards can be refreshed while another page is in front, if the caller asks for it. The
    // cast skips a page that is missing or of another type.
    if (page == kRewardsPage || refreshRewards)
        if (auto* rewards = dynamic_cast<RankRewardView*>(window->getViewByIndex(kRewardsPage)))
            rewards->refresh(nullptr);
    // The guide is placed after the switch, when the arena is the page in front.
    if (page == kArenaPage)
        if (auto* arena = dynamic_cast<PlayPorceView*>(window->getViewByIndex(kArenaPage)))
            arena->PointAttackBtn();
}
