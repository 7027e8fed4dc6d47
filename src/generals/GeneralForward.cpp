/*
 * Shows a strip of generals and, for the chosen one, the advancement reached, the next step, its
 * material cost and the stat gains, and sends the request to advance. refresh() asks the server
 * for the list, whose reply fills both the shared roster and the strip; a choice on the strip or
 * an accepted reply then ends in updateprop(), which redraws the panel from the strip's selected
 * model. advancBtn() checks the limit and the material before it sends, and
 * GeneralAdvanceCallBack() writes the result into the candidate that travelled with the request,
 * then into the roster's model. The label positions noted in initView() are the base from which
 * every redraw lays out its lines.
 */
#include "generals/GeneralForward.h"

#include "config/AwardConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "core/views/UpgradeEffectSing.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/FightPower.h"
#include "generals/GeneralStrip.h"
#include "generals/GuideHand.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

using namespace engine;

namespace {
// Does nothing for a null label, so callers need no check of their own.
void setText(LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
} // namespace

// The advance reply changes stats without touching the fight power, so it is refreshed here, once,
// when the panel goes.
GeneralForward::~GeneralForward() {
    FightPower::refresh();
}

GeneralForward* GeneralForward::create() {
    return engine::create<GeneralForward>(&GeneralForward::initView);
}

// The order matters: the build binds the members, the positions are noted before any redraw moves
// a label, and the strip comes last because it is laid over an area the build supplies. A false
// return leaves the panel without a strip.
bool GeneralForward::initView() {
    if (!BaseView::init()) return false;
    // The icon frames enter the cache before anything looks a frame up by name.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    // Each row ties a member to its place in the layout, with a path such as "16/18" for a nested
    // one. A row with a text key gets its wording here; those with nullptr are filled on each
    // redraw.
    std::vector<PanelRow> rows = {
        node(m_pBadge, "1"),
        label(m_pName, "2", nullptr, {16, 28}),
        node(m_pLevelBg, "3"),
        label(m_pLevel, "4", nullptr, {}), // the layout's own look
        node(m_pRoleIcon, "5"),
        node(m_pWhole, "6"),
        node(m_pStar, "7"),
        node(m_pStripArea, "8"),
        node(m_pSmallBadge, "9/1"),
        label(m_pFirstName, "9/2", nullptr, {16, 28}),
        label(m_pConnect, "9/3", "jinjieTo", {16, 28}),
        node(m_pNextBadge, "9/4"),
        label(m_pSecondName, "9/5", nullptr, {16, 28}),
        label(m_pCostHeading, "15", "jinjieConsume", {18, 32}),
        node(m_pMaterial, "16"),
        node(m_pMaterialFrame, "16/16"),
        label(m_pMaterialName, "16/17", nullptr, {15, 28}),
        label(m_pNeeded, "16/18", nullptr, {15, 41}),
        node(m_pIconPlace, "16/19"),
        node(m_pMaterialIcon, "16/20"),
        label(m_pOwned, "16/21", nullptr, {16, 41}),
        textButton(m_pButton, "22", callfunc_selector(GeneralForward::advancBtn), "generalforward",
                   {0, 50, 37, 3, 0}, {ButtonPlace::Parent::PlaceParent, ButtonPlace::Align::Centre, 1}),
        label(m_pMaxNote, "23", "haveMaxAdvance", {17, 1006}),
    };
    // The five stat rows sit at layout places 10 to 14, each with name, value and increase: i = 2
    // binds "12/1", "12/2" and "12/3" under the key "advanceforce3". The same i indexes the values
    // in updateprop(), so the two orders must agree.
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string row = std::to_string(10 + i);
        static const char* const kKeys[] = {"advanceforce1", "advanceforce2", "advanceforce3",
                                            "advanceforce4", "advanceforce5"};
        rows.push_back(label(m_rowNames[i], row + "/1", kKeys[i], {16, 26}));
        rows.push_back(label(m_values[i], row + "/2", nullptr, {16, 26}));
        rows.push_back(label(m_increases[i], row + "/3", nullptr, {16, 41}));
    }
    if (!build({"GeneralForward", "advance.ccbi", rows})) return false;
    if (m_pMaxNote) m_pMaxNote->setVisible(false);
    if (m_pLevelBg) m_pLevelBg->setVisible(false);
    // updateprop() moves the names to suit badges and text widths. It returns to these noted
    // positions first, otherwise the shift made for one general would carry over to the next.
    if (m_pName) m_namePosition = m_pName->getPosition();
    if (m_pFirstName) m_firstNamePosition = m_pFirstName->getPosition();
    if (m_pMaterialName) m_materialNamePosition = m_pMaterialName->getPosition();
    if (m_pMaterialFrame) m_materialFrameSize = m_pMaterialFrame->getContentSize();
    initGeneralTableView();
    return true;
}

void GeneralForward::initGeneralTableView() {
    m_pStrip =
        GeneralStrip::addOver(this, m_pStripArea, 3, this, callfuncO_selector(GeneralForward::onChosen));
    if (!m_pStrip) return;
    m_pStrip->setNarrowWhenFew(true);
    m_pStrip->setPlaceCells(true);
}

void GeneralForward::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (m_pStrip) m_pStrip->tableListCellWithShowed(cell, index, isNew);
}

void GeneralForward::TableListCellWithSelected(TableViewCell* cell, int index) {
    if (m_pStrip) m_pStrip->TableListCellWithSelected(cell, index);
}

void GeneralForward::setIsunselect(int index) {
    if (m_pStrip) m_pStrip->highlight(index);
}

// Null when there is no strip, so callers test the result before walking it.
Array* GeneralForward::getCandidates() const {
    return m_pStrip ? m_pStrip->getGenerals() : nullptr;
}

GeneralModel* GeneralForward::selected() const {
    return m_pStrip ? m_pStrip->getSelected() : nullptr;
}

void GeneralForward::refresh(Object*) {
    // The guide's pointer comes after the reply, accepted or not, and at the time-out.
    request(kDataType, nullptr, callfuncO_selector(GeneralForward::getGeneralInfoCallBack),
            {.spinner = true, .failed = callfuncO_selector(GeneralForward::onGeneralInfoRefused)});
}

void GeneralForward::onGeneralInfoRefused(Object*) {
    pointAdvanceBtn();
}

// The roster takes the new data first, because the list handed to the strip is drawn from it. The
// redraw comes after the strip has its new list; if that leaves nobody selected, updateprop()
// merely hides the button.
void GeneralForward::getGeneralInfoCallBack(Object* reply) {
    if (Dictionary* body = NetReply::body(reply)) {
        auto* infos = dynamic_cast<Array*>(body->objectForKey("GeneralInfos"));
        GeneralListModel* roster = Singleton<GeneralListModel>::instance();
        roster->setAdvanceGeneralInfo(infos, 1);
        roster->updateGeneralListInfo(infos);
        if (m_pStrip) m_pStrip->setGenerals(roster->getAdvanceGeneralByStare());
        updateprop(m_pStrip ? m_pStrip->getSelectedIndex() : 0);
    }
    pointAdvanceBtn();
}

// Acts only when all three guide marks match this step. The hand appears only over an enabled
// button, since a disabled one could not be pressed, but the task data is updated either way.
void GeneralForward::pointAdvanceBtn() {
    if (GuideHand::mark("markflag") != 101 || GuideHand::mark("t_tag") != 1 || GuideHand::mark("tabtag") != 3)
        return;
    if (m_pButton && m_pButton->getEnabled()) GuideHand::aboveButton(m_pButton, 0, 5);
    tasks()->updateTaskData1();
}

// Without a config row the quality counts as 0, giving "star_0.png" and the colour of quality 0,
// and the given type stands in for the row's own. A quality of 3 gives "star_3.png".
void GeneralForward::setStar(int generalType) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    const int quality = row ? row->getQuality() : 0;
    SystemStyle* style = ::style();
    showFrame(m_pStar, "star_" + std::to_string(quality) + ".png");
    const std::string name = texts()->getGeneralNameByType(generalType);
    // The heading and both sides of the "from, to" line name the same general, so all three share
    // text and colour; only the badges beside them differ.
    for (LabelTTF* label : {m_pName, m_pFirstName, m_pSecondName}) {
        setText(label, name);
        if (label) style->setColor(label, style->getQualityDefColor(quality));
    }
    Singleton<GeneralListModel>::instance()->refreshGeneralPosition(
        m_pRoleIcon, row ? row->getGeneralType() : generalType, row ? row->getWorkPos() : 0);
}

void GeneralForward::onChosen(Object*) {
    updateprop(m_pStrip->getSelectedIndex());
}

namespace {
// The width as drawn in the parent's units: 100 wide at scale 0.5 counts as 50. A null node counts
// as 0, so whatever follows it closes up.
float widthOf(const Node* node) {
    return node ? node->getContentSize().width * node->getScaleX() : 0;
}
void place(Node* node, const Point& at) {
    if (node) node->setPosition(at);
}
Point positionOf(const Node* node) {
    return node ? node->getPosition() : Point();
}
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
} // namespace

// Redraws the whole panel for the strip's entry at index. Text is set before its width is
// measured, and each item is placed from the one before it, so moving a step up or down can leave
// later items at stale positions.
void GeneralForward::updateprop(int index) {
    if (m_pStrip) m_pStrip->setSelectedIndex(index);
    GeneralModel* g = selected();
    const bool any = g != nullptr;
    // This covers the case of no general, where the method stops just below. For a general, the
    // button is decided again further down by whether the limit is reached.
    if (m_pButton) {
        m_pButton->setVisible(any);
        m_pButton->setEnabled(any);
    }
    if (!g) return;
    PathManager* paths = Singleton<PathManager>::instance();
    SystemStyle* style = ::style();
    const int type = g->getGeneralType();
    const int advance = g->getAdvanceNum();
    const std::string whole = paths->getGeneralWholeImageName(type);
    if (m_pWhole && !whole.empty()) m_pWhole->initWithFile(whole);
    setStar(type);
    place(m_pName, m_namePosition);
    place(m_pFirstName, m_firstNamePosition);
    place(m_pMaterialName, m_materialNamePosition);
    // A general at the limit replaces this text and hides the three nodes below, so both are put
    // back before the next one is drawn. The text must also be back before its width is used.
    setText(m_pConnect, text("jinjieTo"));
    setText(m_pLevel, "L" + std::to_string(g->getGeneralLevel()));
    for (Node* n :
         {static_cast<Node*>(m_pNextBadge), static_cast<Node*>(m_pSecondName), static_cast<Node*>(m_pNeeded)})
        show(n, true);
    const bool full = advance >= kMaxAdvance;
    // Not advanced yet: no badge in front of the first name, and the next badge is number 1. Names
    // are placed by their left edge and badges by their centre, hence the half widths. With the
    // first name at x 100 and 60 wide, a connecting text 40 wide and a badge 30 wide, the text
    // starts at 160, the badge centres on 215 and the second name starts at 230.
    if (advance <= 0) {
        show(m_pBadge, false);
        show(m_pSmallBadge, false);
        showFrame(m_pNextBadge, paths->getAdvanceIcon(1));
        place(m_pConnect, positionOf(m_pFirstName) + Point(widthOf(m_pFirstName), 0));
        place(m_pNextBadge,
              positionOf(m_pConnect) + Point(widthOf(m_pConnect) + widthOf(m_pNextBadge) / 2, 0));
        place(m_pSecondName, positionOf(m_pNextBadge) + Point(widthOf(m_pNextBadge) / 2, 0));
        const Point level = positionOf(m_pName) + Point(widthOf(m_pName), 3);
        place(m_pLevelBg, level);
        place(m_pLevel, level);
    } else {
        show(m_pBadge, true);
        show(m_pSmallBadge, true);
        showFrame(m_pBadge, paths->getAdvanceIcon(advance));
        showFrame(m_pSmallBadge, paths->getAdvanceIcon(advance));
        // At the limit there is no next badge to look up, so the old frame stays and the node is
        // hidden below.
        if (advance + 1 <= kMaxAdvance) showFrame(m_pNextBadge, paths->getAdvanceIcon(advance + 1));
        // With a badge in front, the name starts at the badge's right edge, half a width from its
        // centre, and the level follows the name.
        const Point header = positionOf(m_pBadge) + Point(widthOf(m_pBadge) / 2, 0);
        place(m_pName, header);
        const Point level = header + Point(widthOf(m_pName), 3);
        place(m_pLevelBg, level);
        place(m_pLevel, level);
        const Point first = positionOf(m_pSmallBadge) + Point(widthOf(m_pSmallBadge) / 2, 0);
        place(m_pFirstName, first);
        place(m_pConnect, first + Point(widthOf(m_pFirstName), 0));
        // At the limit the line ends after the connecting text, which now says that the highest
        // step is reached; nothing is left to name as a target or a cost.
        if (full) {
            show(m_pNextBadge, false);
            show(m_pSecondName, false);
            setText(m_pConnect, text("havehighAdvance"));
            show(m_pNeeded, false);
        } else {
            place(m_pNextBadge,
                  positionOf(m_pConnect) + Point(widthOf(m_pConnect) + widthOf(m_pSmallBadge) / 2, 0));
            place(m_pSecondName, positionOf(m_pNextBadge) + Point(widthOf(m_pSmallBadge) / 2, 0));
        }
    }
    setText(m_pOwned, std::to_string(g->getHGCardNum()));
    show(m_pMaterial, !full);
    show(m_pMaxNote, full);
    if (m_pButton) {
        m_pButton->setVisible(!full);
        m_pButton->setEnabled(!full);
    }
    if (!full) {
        // When no award is found for the cost, icon, frame and name keep what they last showed,
        // while the needed count below is still updated.
        if (AwardConfig* award =
                goods()->getAwardConfigByClassAndType(g->getNextCostType(), g->getNextGoodsId())) {
            if (m_pMaterialIcon) {
                showPicture(m_pMaterialIcon, award->getAwardIconPath());
                // Fitted after the picture is set, as each picture may bring its own size.
                fitWidth(m_pMaterialIcon, m_pIconPlace);
            }
            reframe(m_pMaterialFrame, award->getAwardBgFrameName(), m_materialFrameSize);
            setText(m_pMaterialName, award->getAwardName());
            if (m_pMaterialName) style->setColor(m_pMaterialName, award->getAwardQualityColor());
        }
        setText(m_pNeeded, "x" + std::to_string(g->getNextGCardNum()));
        // Follows the material's name, so it has to come after the name's text is set.
        place(m_pNeeded, positionOf(m_pMaterialName) + Point(widthOf(m_pMaterialName), 0));
    }
    const int values[] = {g->getForceValue(), g->getWitvalue(), g->getLeaderValue(), g->getSpeedValue(),
                          g->getLevelUp()};
    // The fifth row has no ready-made gain: a next value of 12 against a present 10 shows a rise
    // of 2. The other four rows share the one gain of the next step.
    const int levelRise = ReplyNumber::subtract(g->getNextLevelUp(), g->getLevelUp());
    const float gap = Application::getTargetPlatform() == kTargetIpad ? 60 : 80;
    for (std::size_t i = 0; i < 5; ++i) {
        setText(m_values[i], std::to_string(values[i]));
        const int rise = i < 4 ? g->getNextPropertyAdd() : levelRise;
        setText(m_increases[i], text("addLable", {std::to_string(rise)}));
        // A rise of 0 or less is hidden rather than shown as an empty gain.
        if (m_increases[i]) m_increases[i]->setVisible(rise > 0);
        // The value starts 15 after its row name, while the increase keeps a fixed distance from
        // the value's start, so the number of digits does not move it. A name at x 20 and 50 wide
        // puts the value at 85 and, with a gap of 80, the increase at 165.
        place(m_values[i], positionOf(m_rowNames[i]) + Point(widthOf(m_rowNames[i]) + 15, 0));
        place(m_increases[i], positionOf(m_values[i]) + Point(gap, 0));
    }
}

// Both checks run before anything is sent, each ending in a message to the player. Nothing is
// deducted here; the model changes only when the reply is accepted.
void GeneralForward::advancBtn() {
    GeneralModel* g = selected();
    if (!g) return;
    if (g->getAdvanceNum() >= kMaxAdvance) {
        toast("maxAdvanceLevel");
        return;
    }
    // Holding exactly enough passes: 10 held for a cost of 10 gives 0 and sends, while 7 held
    // gives -3 and shows the tip for the missing goods.
    if (ReplyNumber::subtract(g->getHGCardNum(), g->getNextGCardNum()) < 0) {
        texts()->showNoEnoughTip(g->getNextGoodsId());
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(g->getGeneralId()), "GeneralId");
    // The candidate advanced travels with the request: the player may choose another before the reply.
    request(kAdvanceType, params, callfuncO_selector(GeneralForward::GeneralAdvanceCallBack),
            {.spinner = true, .data = g, .failed = callfuncO_selector(GeneralForward::onAdvanceRefused)});
}

// Each candidate keeps its own copy of the owned count, so spending goods for one must be written
// to all whose next step uses the same goods. The cast relies on the list holding nothing but
// GeneralModel.
void GeneralForward::refreshAllGoodsNum(int goodsId, int count) {
    if (Array* candidates = getCandidates())
        for (Object* item : *candidates) {
            auto* g = static_cast<GeneralModel*>(item);
            if (g->getNextGoodsId() == goodsId) g->setHGCardNum(count);
        }
}

// A refusal clears the guide's task just as an accepted reply does, but leaves the models as they
// were.
void GeneralForward::onAdvanceRefused(Object*) {
    tasks()->removeAndUpdate();
}

// Applies an accepted advance to the general it was sent for, which need not be the one now
// chosen. Without a body or that general, only the guide's task is touched.
void GeneralForward::GeneralAdvanceCallBack(Object* reply) {
    tasks()->removeAndUpdate();
    Dictionary* body = NetReply::body(reply);
    GeneralModel* g = NetReply::dataAs<GeneralModel>(reply);
    if (!body || !g) return;
    // Must run before the fields below are overwritten, as it needs the goods and the cost of the
    // step just paid. With 25 held and a cost of 10, every candidate using those goods now shows
    // 15.
    refreshAllGoodsNum(g->getNextGoodsId(), ReplyNumber::subtract(g->getHGCardNum(), g->getNextGCardNum()));
    // Also read before the reply replaces it: this is the gain of the step just made, and the four
    // stats are raised by it here instead of being read from the reply. A force of 120 with a gain
    // of 5 becomes 125.
    const int rise = g->getNextPropertyAdd();
    g->setForceValue(ReplyNumber::add(g->getForceValue(), rise));
    g->setWitvalue(ReplyNumber::add(g->getWitvalue(), rise));
    g->setLeaderValue(ReplyNumber::add(g->getLeaderValue(), rise));
    g->setSpeedValue(ReplyNumber::add(g->getSpeedValue(), rise));
    const auto read = [body](const char* key) { return ReplyNumber::intOf(body, key); };
    g->setNextPropertyAdd(read("NextPropertyAdd"));
    g->setNextGCardNum(read("NextGoodsNum"));
    // For this general the reply's count replaces the one worked out above, since its next step
    // may use other goods.
    g->setHGCardNum(read("HGoodsNum"));
    g->setLevelUp(read("LevelUp"));
    g->setAdvanceNum(read("AdvanceNum"));
    g->setNextLevelUp(read("NextLevelUp"));
    g->setNextCostType(read("NextCostType"));
    g->setGeneralLevel(read("GeneralLevel"));
    g->setNextGoodsId(read("NextGoodsId"));
    // The chosen one is redrawn (its owned count may have changed with g's), and g's cell shows its level.
    updateprop(m_pStrip->getSelectedIndex());
    if (Array* candidates = getCandidates()) {
        // The list may have changed since the request was sent, so the general is searched for
        // again, and a missing entry or cell is passed over.
        const unsigned int index = candidates->indexOfObject(g);
        if (index != Array::kNotFound)
            if (TrGeneral* cell = m_pStrip->cellAt(static_cast<int>(index)))
                cell->updateLelvel(g->getGeneralLevel());
    }
    // The roster's model is looked up by id and given the same stats, advancement and level, so
    // that other users of the roster see them too. The cost fields are not copied.
    if (GeneralModel* held = Singleton<GeneralListModel>::instance()->getGeneralFromID(g->getGeneralId())) {
        held->setForceValue(g->getForceValue());
        held->setWitvalue(g->getWitvalue());
        held->setLeaderValue(g->getLeaderValue());
        held->setSpeedValue(g->getSpeedValue());
        held->setAdvanceNum(g->getAdvanceNum());
        held->setGeneralLevel(g->getGeneralLevel());
    }
    // Reached only after an accepted reply, once the models and the panel hold the new values.
    Singleton<UpgradeEffectSing>::instance()->setUpgradeEffectType(11);
}
