/*
 * Lets the player pick a general for an assist column, showing what each candidate would bring,
 * and keeps the roster's states in step with the server's replies. The selected row, m_current,
 * ties the parts together: a tap in the strip sets it, updateNameAndLevel redraws the card, bars,
 * bonuses and button from it, and the button's request reads it. A reply works on the general
 * carried by the request instead, because the selection may have moved. An accepted choice leads
 * through callBackFun to a rebuilt formation window, while an accepted cancel leaves the panel
 * open.
 */
#include "barracks/AssistChange.h"

#include "barracks/AssistFight.h"
#include "barracks/BarracksViewIds.h"
#include "barracks/EmbattleView.h"
#include "barracks/RowCells.h"
#include "barracks/model/AssistInfo.h"
#include "config/AssistConfig.h"
#include "config/AssistTersecfg.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GeneralLimitConfig.h"
#include "core/CityPort.h"
#include "core/base/StringUtils.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <cstdio>

using namespace engine;

namespace {
// Tag under which a strip cell's card is kept, so that a reused cell can find it.
constexpr int kCellTag = 1;

GeneralListModel* roster() {
    return Singleton<GeneralListModel>::instance();
}
} // namespace

// The column's values are copied before initView runs, because initView picks the opening row from
// the column's general and draws the bonuses from the two terse ids. A null column leaves them all
// zero, which hides both bonus labels.
AssistChange::AssistChange(int openingValue, AssistInfo* column) : m_openingValue(openingValue) {
    if (column) {
        m_terse1 = column->getTerseId1();
        m_terse2 = column->getTerseId2();
        m_columnGeneral = column->getGeneralid();
        m_columnId = column->getCfgAssistId();
    }
    initView();
}

// Runs however the panel is closed, so the city's fighting value is refreshed after a choice, a
// cancel or a plain return.
AssistChange::~AssistChange() {
    cityPort().updateFighting();
}

void AssistChange::showPanel(int openingValue, AssistInfo* column) {
    panels()->open(ViewIds::kAssistChange, {.first = openingValue, .obj = column});
}

// With four or more candidates the whole width is used. For a width of 410 and three candidates, a
// cell is 102.5 wide, the one missing cell is truncated to 102, and the strip becomes 308; with no
// candidate it is 0.
float AssistChange::stripWidthFor(float width, int candidates) {
    if (candidates > kVisibleCells) return width;
    const float cell = width / kVisibleCells;
    return width -
           static_cast<float>(static_cast<int>(static_cast<float>(kVisibleCells - candidates) * cell));
}

// Asked of the roster at each call and not cached, so a row number has meaning only against the
// list the roster gives at that moment.
Array* AssistChange::candidates() const {
    return roster()->getGeneralInfoByUntState();
}

// Null for a row outside the list, which is how the callers notice an empty strip or a row that is
// gone.
GeneralModel* AssistChange::candidate(int row) const {
    RefPtr<Array> list = candidates();
    if (!list || row < 0 || row >= static_cast<int>(list->count())) return nullptr;
    return dynamic_cast<GeneralModel*>(list->objectAtIndex(static_cast<unsigned int>(row)));
}

// Compares the objects themselves, not their ids, so the general must be the roster's own
// instance.
int AssistChange::rowOf(const GeneralModel* general) const {
    RefPtr<Array> list = candidates();
    if (!list || !general) return -1;
    for (unsigned int row = 0; row < list->count(); ++row)
        if (list->objectAtIndex(row) == general) return static_cast<int>(row);
    return -1;
}

// Returns a row, not a general's id. Row 0 stands both for the first candidate and for a column
// general who is not among the candidates, so the result cannot tell whether he was found.
int AssistChange::getCurGeneralId() const {
    RefPtr<Array> list = candidates();
    if (!list) return 0;
    for (unsigned int row = 0; row < list->count(); ++row)
        if (auto* g = dynamic_cast<GeneralModel*>(list->objectAtIndex(row));
            g && g->getGeneralId() == m_columnGeneral)
            return static_cast<int>(row);
    return 0;
}

// The order matters: the card dictionary must exist before the table fills it, the name and
// advancement positions must be noted before updateNameAndLevel moves them, and m_current must be
// set before the table highlights and scrolls to it.
bool AssistChange::initView() {
    if (!BaseView::init()) return false;
    m_pCells = Dictionary::create();
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    PathManager* paths = Singleton<PathManager>::instance();
    cache->addSpriteFramesWithFile(paths->getPListFilePath("component.plist"));
    // The position icons ("Armskill" frames).
    cache->addSpriteFramesWithFile(paths->getPListFilePath("icon.plist"));
    std::vector<PanelRow> rows = {
        node(m_pMing, "0"),
        label(m_pName, "1", nullptr, {16, 32}),
        node(m_pWhole, "2"),
        node(m_pChoosePlace, "3"),
        label(m_pProp, "4", nullptr, {18, 32}),
        node(m_pPropLayer, "5"),
        node(m_pStripArea, "6"),
        label(m_pSkillLabel, "7", "assistAdd", {18, 1003}),
        node(m_pSkillContainer, "8"),
        node(m_pStar, "10"),
        node(m_pLevel, "11"),
        label(m_pAddForce, "12", nullptr, {15, 1003}),
        label(m_pAddWit, "13", nullptr, {15, 1003}),
        node(m_pCancelPlace, "14"),
        node(m_pAdvance, "15"),
        node(m_pSpare, "16"),
        node(m_pPosition, "50"),
    };
    // Each pass binds one attribute's label and bar place: i = 0 takes "5/1" and "5/5", i = 3
    // takes "5/4" and "5/8". The indices run force, wit, leader, speed, the order
    // updateNameAndLevel relies on.
    for (int i = 0; i < 4; ++i) {
        rows.push_back(label(m_pBarLabels[static_cast<std::size_t>(i)], "5/" + std::to_string(1 + i), nullptr,
                             {15, 41}));
        rows.push_back(node(m_pBarPlaces[static_cast<std::size_t>(i)], "5/" + std::to_string(5 + i)));
    }
    m_pRoot = build({"AssistChange", "AssistChange.ccbi", rows});
    if (m_pName) m_namePosition = m_pName->getPosition();
    if (m_pAdvance) m_advancePosition = m_pAdvance->getPosition();
    m_current = getCurGeneralId();
    initTableView();
    updateNameAndLevel(m_current);
    return true;
}

// Can be run again: the remembered cards and the former table go first, so that no card of the old
// strip is found under a row of the new one. Without a strip area there is no table and m_pTable
// stays null.
void AssistChange::initTableView() {
    m_pCells->removeAllObjects();
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    if (!m_pStripArea) return;
    RefPtr<Array> list = candidates();
    const int n = list ? static_cast<int>(list->count()) : 0;
    const Size area = m_pStripArea->getContentSize();
    const Point offset = panels()->getTargetRelativeViewOffset(getContentSize());
    const Point origin = m_pStripArea->getPosition();
    // Over the strip area's own rectangle: the strip is the panel's child.
    m_pTable = ZZ_TableView::createTable(Rect(origin.x, origin.y, stripWidthFor(area.width, n), area.height),
                                         Point(offset.x + origin.x, offset.y + origin.y),
                                         kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(n);
    m_pTable->setIsScroll(n > kVisibleCells);
    // The strip is horizontal, so this "hight" is a cell's width. It is a quarter of the full
    // area, not of the narrowed strip, so cells keep their size when there are fewer than four
    // candidates.
    m_pTable->setRowHight(area.width / kVisibleCells);
    m_pTable->reloadData();
    addChild(m_pTable);
    m_pTable->offsetByIndex(m_current, false);
}

// Runs whenever the table shows a row, so the highlight is worked out anew from m_current each
// time; a card that was out of sight during a selection is thus right when it appears. The card is
// then filed under its row for setIsunselect and the cancel reply.
void AssistChange::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    GeneralModel* g = candidate(index);
    if (!cell || !g) return;
    auto* card = cellRowTagged<TrGeneral>(cell, kCellTag, index, g->getGeneralType(), 0);
    if (!card) return;
    card->updateNameAndLv(texts()->getGeneralNameByType(g->getGeneralType()), g->getGeneralLevel(), 0,
                          g->getGeneralType());
    card->updatelightbg(index == m_current);
    rowcells::keepUnderRow(m_pCells.get(), card, index);
}

void AssistChange::TableListCellWithSelected(TableViewCell*, int index) {
    engine::log("当前点击的是%d", index);
    if (!candidate(index)) return;
    m_current = index;
    setIsunselect(index);
    updateNameAndLevel(index);
}

// Despite its name it also selects: every remembered card is darkened, then the given row's card
// is lit. A row with no card on file just leaves all of them dark.
void AssistChange::setIsunselect(int row) {
    for (DictElement* e : *m_pCells)
        if (auto* card = dynamic_cast<TrGeneral*>(e->getObject())) card->updatelightbg(false);
    if (auto* card = dynamic_cast<TrGeneral*>(m_pCells->objectForKey(row))) card->updatelightbg(true);
}

// The configured quality names the frame, so quality 3 shows "star_3.png". A type without
// configuration counts as quality 0 and position 0.
void AssistChange::setStar(int generalType) {
    GeneralConfig* cfg = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    const int quality = cfg ? cfg->getQuality() : 0;
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("component.plist"));
    if (m_pStar) m_pStar->initWithSpriteFrameName("star_" + std::to_string(quality) + ".png");
    roster()->refreshGeneralPosition(m_pPosition, generalType, cfg ? cfg->getWorkPos() : 0);
}

// Redraws everything that depends on the candidate. The four attributes must be stored before
// updatePorpValue is called, since the bonuses are computed from those members and not from the
// general.
void AssistChange::updateNameAndLevel(int row) {
    GeneralModel* g = candidate(row);
    // No candidate at all: nothing to read and no button.
    if (!g) return;
    const int type = g->getGeneralType();
    GeneralConfig* cfg = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
    const int quality = cfg ? cfg->getQuality() : 0;
    PathManager* paths = Singleton<PathManager>::instance();
    if (m_pWhole) {
        const std::string whole = paths->getGeneralWholeImageName(type);
        if (!whole.empty()) m_pWhole->initWithFile(whole);
    }
    setStar(type);
    if (m_pName) {
        m_pName->setString(texts()->getGeneralNameByType(type).c_str());
        m_pName->setFontFillColor(style()->getColorValue(1000 + quality));
        // Back to the layout's place first, because an advanced general shown earlier may have
        // pushed the name aside; otherwise the shift would carry over to the next candidate.
        m_pName->setPosition(m_namePosition);
    }
    if (m_pLevel) {
        char text[16];
        std::snprintf(text, sizeof text, "L%d", g->getGeneralLevel());
        m_pLevel->setString(text);
    }
    if (m_pAdvance) m_pAdvance->setPosition(m_advancePosition);
    const int advance = g->getAdvanceNum();
    // Measured after the new name is set, as the level is placed behind it by this width.
    const float nameWidth = m_pName ? m_pName->getContentSize().width : 0;
    if (advance != 0 && m_pAdvance) {
        m_pAdvance->setVisible(true);
        m_pAdvance->initWithSpriteFrameName(paths->getAdvanceIcon(advance));
        // Uses the size of the icon just loaded. With the icon at x 100 and 40 wide, the name goes
        // to 120; a name 60 wide then puts the level at 180, 3 units higher than the name.
        const Point at(m_pAdvance->getPositionX() + m_pAdvance->getContentSize().width / 2,
                       m_pAdvance->getPositionY());
        if (m_pName) m_pName->setPosition(at);
        if (m_pLevel) m_pLevel->setPosition(Point(at.x + nameWidth, at.y + 3));
    } else {
        if (m_pAdvance) m_pAdvance->setVisible(false);
        if (m_pLevel && m_pName)
            m_pLevel->setPosition(Point(m_pName->getPositionX() + nameWidth, m_pName->getPositionY() + 3));
    }
    m_force = g->getForceValue();
    m_leader = g->getLeaderValue();
    m_wit = g->getWitvalue();
    m_speed = g->getSpeedValue();
    // The limits depend on the general's level. A level without a limit row gives 0 as the maximum
    // of all four bars.
    GeneralLimitConfig* limit =
        Singleton<GeneralConfigList>::instance()->getGeneralLimitInfo(g->getGeneralLevel());
    const int forceLimit = limit ? limit->getForce() : 0;
    updateGeneralBase(static_cast<float>(m_force), static_cast<float>(forceLimit), m_pBarPlaces[0],
                      m_pBarLabels[0], "mForceLabel", 1);
    // The limit table has no wit: the force limit stands for it. The number is the wit; a wit past
    // the limit fills the bar, which never draws past full.
    updateGeneralBase(static_cast<float>(m_wit), static_cast<float>(forceLimit), m_pBarPlaces[1],
                      m_pBarLabels[1], "mWitLabel", 2);
    updateGeneralBase(static_cast<float>(m_leader), static_cast<float>(limit ? limit->getLeader() : 0),
                      m_pBarPlaces[2], m_pBarLabels[2], "mLeaderLabel", 3);
    updateGeneralBase(static_cast<float>(m_speed), static_cast<float>(limit ? limit->getSpeed() : 0),
                      m_pBarPlaces[3], m_pBarLabels[3], "mSpeedLabel", 4);
    updatePorpValue(m_terse1, m_pAddForce);
    updatePorpValue(m_terse2, m_pAddWit);
    // The state decides which action is offered: a general already assisting can be cancelled, any
    // other can be chosen. The numbers 2 and 1 tell updateButton which member holds the new
    // button.
    if (g->getGeneralState() == GeneralModel::kStateAssist)
        updateButton(2, m_pCancelPlace, "canceassistfight",
                     callfunc_selector(AssistChange::CanceassistFight));
    else
        updateButton(1, m_pChoosePlace, "assistfight", callfunc_selector(AssistChange::assistFight));
}

// Each bar has its own tag, n + 100, so 101 to 104. The former bar under that tag is removed
// first, or bars would pile up with every candidate picked. The layout's label is blanked because
// the bar carries the text itself.
void AssistChange::updateGeneralBase(float value, float maximum, Node* place, LabelTTF* label,
                                     const char* key, int n) {
    if (!m_pPropLayer || !place) return;
    m_pPropLayer->removeChildByTag(n + 100, true);
    KWProgressBar* bar = KWProgressBar::create(value, maximum, place->getContentSize().width, 2, nullptr);
    if (!bar) return;
    if (label) label->setString("");
    bar->setLabel(text(key, {StringUtils::floatToString(value)}).c_str());
    bar->setPosition(place->getPosition());
    m_pPropLayer->addChild(bar, 0, n + 100);
}

// A terse id of 0 means the column has no such bonus and hides the label. An id without
// configuration, or with a property outside 1 to 4, keeps the label visible but empty.
void AssistChange::updatePorpValue(int terseId, LabelTTF* label) {
    if (!label) return;
    if (!terseId) {
        label->setVisible(false);
        return;
    }
    label->setVisible(true);
    AssistTersecfg* row = Singleton<AssistConfig>::instance()->getAssistTerseCfgByType(terseId);
    if (!row) {
        label->setString("");
        return;
    }
    AssistFight::getColorValue(label, row->getQuality());
    // The order must match the property ids, counted from 1: force, wit, leader, speed. Property 3
    // reads values[2], the leader value; the range test below has to come before that access.
    const int values[] = {m_force, m_wit, m_leader, m_speed};
    const int property = row->getPropertyId();
    if (property < 1 || property > 4) {
        label->setString("");
        return;
    }
    const int bonus = AssistFight::bonusOf(values[property - 1], row->getAddPercent());
    label->setString(text("propadd", {text("addProperty" + std::to_string(property)),
                                      StringUtils::floatToString(static_cast<float>(bonus)),
                                      AssistFight::percentText(row->getAddPercent())})
                         .c_str());
}

// Both buttons are removed before one is made, so at most one exists and a single tag serves for
// either. The loop goes over the addresses of the members to null them too, which keeps the
// getters from returning a removed button. With no place node the panel is left without a button.
void AssistChange::updateButton(int kind, Node* place, const char* key, SEL_CallFunc selector) {
    for (XButton** b : {&m_pChoose, &m_pCancel})
        if (*b) {
            (*b)->setEnabled(false);
            (*b)->removeFromParentAndCleanup(true);
            *b = nullptr;
        }
    if (!m_pRoot || !place) return;
    XButton* button = XButton::create(text(key), this, selector, 0, 50, 37, 3, 0);
    if (!button) return;
    button->setPosition(place->getPosition());
    button->setEnabled(true);
    m_pRoot->addChild(button, 1, kButtonTag);
    (kind == 1 ? m_pChoose : m_pCancel) = button;
}

// Changes nothing locally; the states wait for the accepted reply. The column is named to the
// server by its configured assist id.
void AssistChange::assistFight() {
    GeneralModel* g = candidate(m_current);
    if (!g) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_columnId), "CfgAssistId");
    params->setObject(Integer::create(g->getGeneralId()), "GeneralId");
    // The general travels: another picked while the choice is out is not the one put in.
    request(kChooseType, params, callfuncO_selector(AssistChange::onChangeGeneralAssistCallBack),
            {.button = nullptr,
             .refused = callfuncO_selector(AssistChange::onChangeRefused),
             .quiet = true,
             .data = g});
}

void AssistChange::onChangeRefused(Object*) {
    // A refused choice changes nothing and says nothing.
    engine::log("换将返回");
}

// A reply that carries no general is ignored.
void AssistChange::onChangeGeneralAssistCallBack(Object* reply) {
    engine::log("换将返回");
    GeneralModel* g = NetReply::dataAs<GeneralModel>(reply);
    if (!g) return;
    const int chosen = g->getGeneralId();
    g->setGeneralState(GeneralModel::kStateAssist);
    // The column's former general becomes idle, unless there was none (id 0) or the same one was
    // chosen again, who would otherwise lose the assist state just given. If the column held 12
    // and 30 is chosen, 30 assists and 12 is idle.
    if (m_columnGeneral && m_columnGeneral != chosen)
        if (GeneralModel* former = roster()->getGeneralFromID(m_columnGeneral))
            former->setGeneralState(GeneralModel::kStateIdle);
    m_columnGeneral = chosen;
    callBackFun();
}

// The general's id alone identifies the cancel; unlike a choice, it sends no column.
void AssistChange::CanceassistFight() {
    GeneralModel* g = candidate(m_current);
    if (!g) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(g->getGeneralId()), "GeneralId");
    request(kCancelType, params, callfuncO_selector(AssistChange::onCanceGeneralCallBack),
            {.button = nullptr,
             .refused = callfuncO_selector(AssistChange::onCancelRefused),
             .quiet = true,
             .data = g});
}

void AssistChange::onCancelRefused(Object*) {
    engine::log("quxiao返回");
}

// The panel stays open, so the strip and the button are brought up to date in place. The state is
// set first, because a later redraw chooses the button by it. If he is no longer a candidate,
// rowOf gives -1, no card is filed there, and the card update is skipped.
void AssistChange::onCanceGeneralCallBack(Object* reply) {
    engine::log("quxiao返回");
    GeneralModel* g = NetReply::dataAs<GeneralModel>(reply);
    if (!g) return;
    g->setGeneralState(GeneralModel::kStateIdle);
    setIsunselect(m_current);
    // His own card loses its assist mark, wherever the player has moved since.
    if (auto* card = dynamic_cast<TrGeneral*>(m_pCells->objectForKey(rowOf(g))))
        card->updateNameAndLv(texts()->getGeneralNameByType(g->getGeneralType()), g->getGeneralLevel(), 0,
                              g->getGeneralType());
    // The button is the shown candidate's: it turns only while he is the one shown.
    if (candidate(m_current) == g)
        updateButton(1, m_pChoosePlace, "assistfight", callfunc_selector(AssistChange::assistFight));
}

void AssistChange::callBackFun() {
    // The return while a choice or a cancel is out waits for it: the rebuild would drop its reply.
    if (isRequestPending()) return;
    // Whatever its end, the formation window is built again: from the roster read, or the one held.
    request(kRosterType, Dictionary::create(),
            callfuncO_selector(AssistChange::GetOwnUserGeneralMessByEmbattle),
            {.button = nullptr,
             .spinner = true,
             .failed = callfuncO_selector(AssistChange::GetOwnUserGeneralMessByEmbattle)});
}

// Handles the roster read's success and its failure alike. The roster is updated only for a reply
// flagged 1 that has a "Generals" array; in every other case the window is rebuilt from the roster
// already held.
void AssistChange::GetOwnUserGeneralMessByEmbattle(Object* reply) {
    engine::log("获取其他玩家武将的信息");
    if (NetReply::flagOf(reply) == 1)
        if (Dictionary* body = NetReply::body(reply))
            if (auto* generals = dynamic_cast<Array*>(body->objectForKey("Generals")))
                roster()->updateGeneralListInfo(generals);
    const int opening = m_openingValue;
    // Keeps this panel alive to the end of the method, since removeAllView may drop the last other
    // reference to it. The views are cleared before the formation window is shown, or the new
    // window would be cleared with them.
    RefPtr<AssistChange> hold(this);
    panels()->removeAllView();
    // The formation is loaded already: the window is built from the roster just read.
    EmbattleView::showFromRoster(opening, 1);
}
