/*
 * Lists the player's generals with their star-rise costs, shows the selected one beside its next
 * stage, and sends the rise. The constructor builds the layout and asks for the list; the reply
 * fills the records, then the selection, then the table, and the detail side is redrawn from the
 * record at the selected index. The list cells, the detail side and the rise button share that
 * index and the record list, while stars, growth and needed amounts come from the config row of
 * the record's type. A successful rise updates the records, closes the panels and shows the result
 * layer.
 */
#include "recruit/RisingStar.h"

#include "buildings/DianJiangTai.h"
#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "config/AwardConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "config/SkillCfg.h"
#include "core/CityPort.h"
#include "core/model/GeneralModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "gems/GoodsTipInfo.h"
#include "generals/views/RecruitSheet.h"
#include "guide/GetFunctionLayer.h"
#include "inventory/BackPackController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/RisingStarCell.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/TopAlignedList.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/smallProgressBar.h"

using namespace engine;

namespace {
constexpr int kCellTag = 1;
constexpr int kRowsInView = 4;
// Quality of a general's config row from which no further rise is offered: 4 still shows a next
// stage and costs, 5 hides them.
constexpr int kTopStars = 5;

} // namespace

// The caller is kept because it goes out as the data of the list request, and its "GeneralType"
// picks the general selected first. The list starts empty, so until the reply arrives getGeneral
// returns null and a press on the rise button does nothing.
RisingStar::RisingStar(Object* caller) : m_pCaller(caller), m_pGenerals(Array::create()) {
    BaseView::init();
    // These two captions get their text once from their keys and are not touched again, so they
    // stay local. Labels built with a null key are filled later from the selected record.
    LabelTTF* growTitle = nullptr;
    LabelTTF* skillTitle = nullptr;
    const LabelLook name{15, 28};
    const LabelLook level{15, 45};
    Node* root = build({"RisingStar",
                        "risingstar.ccbi",
                        {
                            node(m_pArea, "1"),
                            label(m_pCurName, "5/1", nullptr, name),
                            node(m_pCurStar, "5/2"),
                            label(m_pCurLevel, "5/3", nullptr, level),
                            node(m_pNextGroup, "6"),
                            label(m_pNextName, "6/1", nullptr, name),
                            node(m_pNextStar, "6/2"),
                            label(m_pNextLevel, "6/3", nullptr, level),
                            label(growTitle, "7", "propGrow", level),
                            label(skillTitle, "8", "generalskill", level),
                            node(m_pCost1, "11"),
                            label(m_pHeld[0], "11/5", nullptr, {15, 41}),
                            label(m_pNeeded[0], "11/7", nullptr, {15, 41}),
                            node(m_pCost2, "12"),
                            label(m_pHeld[1], "12/5", nullptr, {15, 41}),
                            label(m_pNeeded[1], "12/7", nullptr, {15, 41}),
                            node(m_pButtonPlace, "13"),
                            label(m_pTopStar, "14", "maxRisingstarlevel", {15, 1006}),
                            node(m_pHiddenAtTop, "15"),
                            node(m_pLogoFrame, "2"),
                            node(m_pLogo, "3"),
                            node(m_pLogoWidth, "4"),
                            node(m_pGrowth, "9"),
                            label(m_pGrowLabels[0], "9/1", nullptr, {13, 28}),
                            label(m_pGrowLabels[1], "9/2", nullptr, {13, 28}),
                            label(m_pGrowLabels[2], "9/3", nullptr, {13, 28}),
                            label(m_pGrowLabels[3], "9/4", nullptr, {13, 28}),
                            node(m_pGrowAnchors[0], "9/5"),
                            node(m_pGrowAnchors[1], "9/6"),
                            node(m_pGrowAnchors[2], "9/7"),
                            node(m_pGrowAnchors[3], "9/8"),
                            node(m_pSkillFrame, "10/1"),
                            node(m_pSkillIcon, "10/2"),
                            node(m_pSkillWidth, "10/3"),
                            label(m_pSkillName, "10/4", nullptr, name),
                            label(m_pSkillDesc, "10/5", nullptr, {12, 28}),
                            node(m_pCostFrame[0], "11/1"),
                            node(m_pCostIcon[0], "11/3"),
                            node(m_pCostWidth, "11/4"),
                            label(m_pCostName[0], "11/6", nullptr, {14, 28}),
                            node(m_pCostFrame[1], "12/1"),
                            node(m_pCostIcon[1], "12/3"),
                            label(m_pCostName[1], "12/6", nullptr, {14, 28}),
                        }});
    // The sizes must be read here, before any frame is changed: showFrame initialises the sprite
    // anew and then sets the stored size back. The first cost frame's size serves both cost
    // frames.
    if (m_pLogoFrame) m_logoFrameSize = m_pLogoFrame->getContentSize();
    if (m_pSkillFrame) m_skillFrameSize = m_pSkillFrame->getContentSize();
    if (m_pCostFrame[0]) m_costFrameSize = m_pCostFrame[0]->getContentSize();
    // Swallowing at the panel grade, touches only show the costs' item tips: none is claimed.
    PanelTouch::follow(this);
    setTouchEnabled(true);
    m_pRise =
        XButton::create(text("risingstar"), this, callfunc_selector(RisingStar::RisingBtn), 0, 50, 37, 3, 0);
    if (m_pRise && root) {
        m_pRise->ignoreAnchorPointForPosition(false);
        m_pRise->setAnchorPoint(Point(0.5f, 0.5f));
        if (m_pButtonPlace) m_pRise->setPosition(m_pButtonPlace->getPosition());
        root->addChild(m_pRise, 1);
    }
    // The top-star notice has its text from the start, so it stays hidden until
    // updateRisingstarMess knows the stars of the selected general.
    if (m_pTopStar) m_pTopStar->setVisible(false);
    refresh();
}

RisingStar* RisingStar::create(Object* caller) {
    auto* panel = engine::create<RisingStar>(caller);
    return panel;
}

// An index outside the list gives null, so callers can pass a stale selection or a row of an empty
// list and test the result instead of the range.
RisingModel* RisingStar::getGeneral(int index) const {
    if (index < 0 || index >= static_cast<int>(m_pGenerals->count())) return nullptr;
    return dynamic_cast<RisingModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(index)));
}

// Sends no parameters. The answer comes to GetOwnUserGeneralMess, which replaces the whole list,
// so calling this again does not double the entries.
void RisingStar::refresh() {
    request(kListType, nullptr, callfuncO_selector(RisingStar::GetOwnUserGeneralMess),
            {.spinner = true, .data = m_pCaller.get()});
}

// The order matters: the records come first because the selection is searched among them, and the
// table comes last because it scrolls to the selection and draws it. A reply without
// "GeneralInfos" leaves the list empty, and entries that are not dictionaries are skipped.
void RisingStar::GetOwnUserGeneralMess(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // The growth limits are one set for all generals. Their order (force, wit, leadership, speed)
    // must match the growth arrays, anchors and labels in updateRisingstarMess, which are paired
    // by index.
    const char* grows[4] = {"MaxGrowForce", "MaxGrowWit", "MaxGrowLeader", "MaxGrowSpeed"};
    for (int i = 0; i < 4; ++i)
        m_maxGrow[i] = ReplyNumber::intOf(body, grows[i]);
    m_pGenerals->removeAllObjects();
    if (auto* list = body ? dynamic_cast<Array*>(body->objectForKey("GeneralInfos")) : nullptr)
        for (Object* o : *list)
            if (auto* entry = dynamic_cast<Dictionary*>(o))
                m_pGenerals->addObject(RisingModel::create(entry));
    // The caller object travels with the request only on the client side of this connection.
    auto* caller = NetReply::dataAs<Dictionary>(reply);
    // No caller, or one that is not a dictionary, passes 0, which keeps the present selection.
    pointCurGeneralIndex(caller ? ReplyNumber::intOf(caller, "GeneralType") : 0);
    initTableView();
}

// Selects the first record of the type. With types 31, 42 and 57 in the list, 42 selects index 1,
// 99 is not found and falls back to index 0, and 0 or less leaves the selection as it is.
void RisingStar::pointCurGeneralIndex(int type) {
    if (type <= 0) return;
    m_selected = 0;
    for (int i = 0; i < static_cast<int>(m_pGenerals->count()); ++i)
        if (getGeneral(i)->getGeneralType() == type) {
            m_selected = i;
            return;
        }
}

// Builds the table anew for the present number of records, scrolls to the selection without
// animation and then fills the detail side. With an empty list the detail side is not touched.
void RisingStar::initTableView() {
    const int n = static_cast<int>(m_pGenerals->count());
    TopAlignedList::replace(m_pTable, this, m_pArea, n, kRowsInView, this);
    if (!m_pTable) return;
    m_pTable->offsetByIndex(m_selected + 1, false);
    if (n > 0) updateRisingstarMess(m_selected);
}

void RisingStar::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (!cell) return;
    auto* row = cellRowTagged<RisingStarCell>(cell, kCellTag, index);
    RisingModel* record = getGeneral(index);
    if (!row || !record) return;
    row->updategMess(record, index, record->getAdvanceNum(), record->getGeneralLevel(),
                     Singleton<PathManager>::instance()->getAdvanceIcon(record->getAdvanceNum()));
    // Set for both outcomes on each showing, so a cell that carried the mark before loses it once
    // the selection has moved.
    row->setIsSelected(index == m_selected);
}

// The index is checked before the selection moves, so a touch on a row without a record changes
// neither the list nor the detail side.
void RisingStar::TableListCellWithSelected(TableViewCell*, int index) {
    if (!getGeneral(index)) return;
    setIsunselect(index);
    updateRisingstarMess(index);
}

void RisingStar::setIsunselect(int index) {
    // The cells show the selected index: every other one is unselected.
    m_selected = index;
    if (m_pTable) m_pTable->reloadKeepingOffset();
}

// Serves both the current and the next stage: both calls pass the same record, and only the star
// count differs. A general of 3 stars is drawn once with 3 and once with 4, which changes the
// name's colour and the picture ("star_3.png", "star_4.png") but not the name or level.
void RisingStar::generalLogoinfo(LabelTTF* name, LabelTTF* level, Sprite* star, int index, int stars) {
    RisingModel* record = getGeneral(index);
    if (!record) return;
    SystemStyle* style = ::style();
    if (name) {
        name->setString(texts()->getGeneralNameByType(record->getGeneralType()).c_str());
        style->setColor(name, style->getQualityDefColor(stars));
    }
    if (level) {
        level->setString((" LV." + std::to_string(record->getGeneralLevel())).c_str());
        // Placed by the width of the name, so the name's text has to be set before this.
        if (name) level->setPosition(name->getPosition() + Point(name->getContentSize().width, 0));
    }
    RecruitSheet::load();
    RecruitSheet::show(star, "star_" + std::to_string(stars) + ".png");
}

// Redraws the whole detail side for one record and makes it the selected one. A type without a
// config row counts as 0 stars and gets only its name, level and stars; what needs the row comes
// after the check further down.
void RisingStar::updateRisingstarMess(int index) {
    RisingModel* record = getGeneral(index);
    if (!record) return;
    m_selected = index;
    GeneralConfig* row =
        Singleton<GeneralConfigList>::instance()->getGeneralFromType(record->getGeneralType());
    const int stars = row ? row->getQuality() : 0;
    generalLogoinfo(m_pCurName, m_pCurLevel, m_pCurStar, index, stars);
    const bool top = stars >= kTopStars;
    if (m_pNextGroup) m_pNextGroup->setVisible(!top);
    if (!top) generalLogoinfo(m_pNextName, m_pNextLevel, m_pNextStar, index, stars + 1);
    if (m_pTopStar) m_pTopStar->setVisible(top);
    // RisingBtn does not look at the stars itself: disabling the button here is what keeps a
    // general at the top from asking for a rise.
    if (m_pRise) {
        m_pRise->setEnabled(!top);
        m_pRise->setVisible(!top);
    }
    for (Node* n : {m_pCost1, m_pCost2, m_pHiddenAtTop})
        if (n) n->setVisible(!top);
    if (!row) return;
    PathManager* paths = Singleton<PathManager>::instance();
    if (m_pLogo) {
        m_pLogo->initWithFile(paths->getGeneralLogoFile(record->getGeneralType(), false));
        fitWidth(m_pLogo, m_pLogoWidth);
    }
    showFrame(m_pLogoFrame, BackPackController::getPropQualityUnselected(stars), m_logoFrameSize);
    // Growth now and after rising; at the top the second value is 0.
    GeneralConfig* next = row->getProId() != 0
                              ? Singleton<GeneralConfigList>::instance()->getGeneralFromType(row->getProId())
                              : nullptr;
    // With a next stage the "Upto" texts receive both values, for example 12 and 14; at the top
    // the plain labels receive 12 and 0. Below the top, a next type that has no config row leaves
    // the bars and labels unchanged.
    if (next || top) {
        const int now[4] = {row->getForeGrowprop(), row->getIntelGrowprop(), row->getComGrowprop(),
                            row->getSpeedGrowprop()};
        const int after[4] = {next ? next->getForeGrowprop() : 0, next ? next->getIntelGrowprop() : 0,
                              next ? next->getComGrowprop() : 0, next ? next->getSpeedGrowprop() : 0};
        const char* upKeys[4] = {"forceUpto1", "forceUpto2", "forceUpto3", "forceUpto4"};
        const char* topKeys[4] = {"forceLabel", "witLabel", "leaderLabel", "speedLabel"};
        for (int i = 0; i < 4; ++i)
            ChangeProgress(now[i], after[i], m_maxGrow[i], m_pGrowAnchors[i], i + 1, m_pGrowLabels[i],
                           next ? upKeys[i] : topKeys[i], i + 1);
    }
    refreshSkillDesc(row);
    // Kept in members because ccTouchBegan shows the item tip from them; they have to change
    // together with the icons drawn below.
    m_costClass[0] = row->getProCostType1();
    m_costId[0] = row->getProCostId1();
    m_costClass[1] = row->getProCostType2();
    m_costId[1] = row->getProCostId2();
    // What the player holds comes from the record, as the server sent it; what is needed comes
    // from the config row of the present stage, not of the next one.
    const int held[2] = {record->getHaveNum1(), record->getHaveNum2()};
    const int needed[2] = {row->getProCostNum1(), row->getProCostNum2()};
    for (int i = 0; i < 2; ++i)
        updateProp(held[i], m_costClass[i], m_costId[i], needed[i], m_pHeld[i], m_pCostName[i], m_pNeeded[i],
                   m_pCostFrame[i], m_pCostIcon[i], stars);
}

// Changes the picture of a frame without changing its size. An empty name or a missing frame
// leaves everything as it was.
void RisingStar::showFrame(engine::Scale9Sprite* frame, const std::string& name, const Size& size) {
    if (!frame || name.empty()) return;
    frame->initWithSpriteFrameName(name, Rect());
    frame->setPreferredSize(size);
}

smallProgressBar* RisingStar::getGrowBar(int row) const {
    return row >= 1 && row <= 4 ? m_pGrowBars[row - 1] : nullptr;
}

// Replaces one growth bar and its text. The row k runs from 1 to 4 while the array starts at 0, so
// row 1 is m_pGrowBars[0]. Without the growth node the method returns before the label too, so bar
// and text change together or not at all.
void RisingStar::ChangeProgress(int a, int b, int max, Node* anchor, int k, LabelTTF* label, const char* key,
                                int colourRow) {
    if (!m_pGrowth || k < 1 || k > 4) return;
    if (m_pGrowBars[k - 1]) m_pGrowBars[k - 1]->removeFromParentAndCleanup(true);
    // Cleared before the new bar is made, so that a failed create leaves null for getGrowBar and
    // not the removed bar.
    m_pGrowBars[k - 1] = nullptr;
    // The bar's rows: 2 force, 3 leadership, 4 wit, 5 speed.
    const int kind = colourRow == 2 ? 4 : colourRow == 3 ? 3 : colourRow == 4 ? 5 : 2;
    const float width = anchor ? anchor->getContentSize().width : 0;
    if (smallProgressBar* bar = smallProgressBar::create(static_cast<float>(a), static_cast<float>(b),
                                                         static_cast<float>(max), width, kind)) {
        if (anchor) bar->setPosition(anchor->getPosition());
        m_pGrowth->addChild(bar, 0, 100 + k);
        m_pGrowBars[k - 1] = bar;
        bar->updataValue(static_cast<float>(a), static_cast<float>(b), static_cast<float>(max));
    }
    if (label) label->setString(text(key, {std::to_string(a), std::to_string(b)}).c_str());
}

// Shows the skill the general will have after rising, taken from the next stage's row. When the
// row names no next stage (id below 1), its own skill is shown.
void RisingStar::refreshSkillDesc(GeneralConfig* row) {
    if (!row) return;
    GeneralConfig* r = row->getProId() < 1
                           ? row
                           : Singleton<GeneralConfigList>::instance()->getGeneralFromType(row->getProId());
    if (!r) return;
    const int skill = r->getSkillAID();
    if (skill < 1) return;
    LanguageManager* texts = ::texts();
    // The description call takes a general model, so a temporary one is filled with the base
    // values of the config row, not with values of the player's general. The RefPtr holds it until
    // the method returns.
    RefPtr<GeneralModel> model(GeneralModel::create());
    model->setGeneralType(r->getGeneralType());
    model->setForceValue(r->getForceBaseprop());
    model->setWitvalue(r->getIntelBaseprop());
    model->setLeaderValue(r->getComBaseprop());
    model->setSpeedValue(r->getSpeedBaseprop());
    SystemStyle* style = ::style();
    if (m_pSkillName) {
        const char* name =
            texts->getSkillNameDesLanguageByKey("skillName" + std::to_string(skill), nullptr, nullptr);
        m_pSkillName->setString(name ? name : "");
        style->setColor(m_pSkillName,
                        style->getQualityDefColor(Singleton<SkillCfg>::instance()->getSkillQuality(skill)));
    }
    if (m_pSkillDesc) m_pSkillDesc->setString(texts->getSkillDescribeByType1(skill, model.get(), "").c_str());
    if (m_pSkillIcon) {
        m_pSkillIcon->initWithFile(Singleton<PathManager>::instance()->getSkillIconUrl(skill));
        fitWidth(m_pSkillIcon, m_pSkillWidth);
    }
    showFrame(m_pSkillFrame, BackPackController::getPropQualityUnselected(r->getQuality()), m_skillFrameSize);
}

// Fills one cost entry; updateRisingstarMess calls it once for each of the two costs.
void RisingStar::updateProp(int held, int awardClass, int awardId, int required, LabelTTF* heldLabel,
                            LabelTTF* nameLabel, LabelTTF* requiredLabel, engine::Scale9Sprite* frame,
                            Sprite* icon, int stars) {
    const bool top = stars >= kTopStars;
    // The icon is hidden itself although its group is hidden too: ccTouchBegan tests the icon's
    // own isVisible, which does not look at the parents, so hiding only the group would leave the
    // tip active at the top.
    for (Node* n : {static_cast<Node*>(heldLabel), static_cast<Node*>(nameLabel),
                    static_cast<Node*>(requiredLabel), static_cast<Node*>(icon)})
        if (n) n->setVisible(!top);
    if (top) {
        showFrame(frame, "e_BlueUnselected.png", m_costFrameSize);
        return;
    }
    if (heldLabel) heldLabel->setString(std::to_string(held).c_str());
    // An item without an award config still gets its held and required numbers; only icon, frame,
    // name and colour depend on the config.
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, awardId);
    if (award) {
        if (icon) {
            icon->initWithFile(award->getAwardIconPath());
            fitWidth(icon, m_pCostWidth);
        }
        showFrame(frame, award->getAwardBgFrameName(), m_costFrameSize);
        if (nameLabel) {
            nameLabel->setString(award->getAwardName().c_str());
            style()->setColor(nameLabel, award->getAwardQualityColor());
        }
    }
    if (requiredLabel) {
        requiredLabel->setString(("x" + std::to_string(required)).c_str());
        // Runs after the name is set, since the required number is placed by the name's width.
        if (nameLabel)
            requiredLabel->setPosition(nameLabel->getPosition() +
                                       Point(nameLabel->getContentSize().width, 0));
    }
}

void RisingStar::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool RisingStar::ccTouchBegan(Touch* touch, Event*) {
    for (int i = 0; i < 2; ++i) {
        Sprite* icon = m_pCostIcon[i];
        if (!icon || !icon->getParent() || !icon->isVisible()) continue;
        // The bounding box is in the coordinates of the icon's parent, so the touch is converted
        // to that space first. The tip itself takes the unconverted location.
        if (icon->boundingBox().containsPoint(icon->getParent()->convertToNodeSpace(touch->getLocation()))) {
            GoodsTipInfo::show(m_costClass[i], m_costId[i], touch->getLocation(), 1);
            break;
        }
    }
    return false;
}

// Checks both costs on the client before asking. A rise already out, or another pending request of
// this panel, makes the press do nothing, so two quick presses send one request.
void RisingStar::RisingBtn() {
    RisingModel* record = getGeneral(m_selected);
    if (!record || isRequestPending()) return;
    GeneralConfig* row =
        Singleton<GeneralConfigList>::instance()->getGeneralFromType(record->getGeneralType());
    if (!row) return;
    // Widened before subtracting so that the difference cannot overflow an int. Zero means exactly
    // enough: holding 3 and 10 where 5 and 10 are needed gives -2 and 0, which is the case of the
    // first cost alone being short, and its message names the general.
    const long long d1 = static_cast<long long>(record->getHaveNum1()) - row->getProCostNum1();
    const long long d2 = static_cast<long long>(record->getHaveNum2()) - row->getProCostNum2();
    LanguageManager* texts = ::texts();
    if (d1 < 0 && d2 >= 0) {
        toastText(text("carNoEnough", {texts->getGeneralNameByType(record->getGeneralType())}));
        return;
    }
    // The second cost is short here as well, since the case of the first alone has already
    // returned.
    if (d1 < 0) {
        toastText(text("risingNoEnough"));
        return;
    }
    if (d2 < 0) {
        texts->showNoEnoughTip(row->getProCostId2());
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(record->getGenralId()), "GeneralId");
    // The general travels: another selected while the rise is out is not the one risen.
    request(kRiseType, params, callfuncO_selector(RisingStar::RisingStarCallBack),
            {.data = record, .stores = true});
}

// Works on the general that travelled with the request, not on the selected one. The extra
// reference keeps the panel alive to the end of the method, even if removeAllView releases it.
void RisingStar::RisingStarCallBack(Object* reply) {
    RefPtr<RisingStar> keep(this);
    RisingModel* chosen = NetReply::dataAs<RisingModel>(reply);
    if (!chosen) return;
    Dictionary* body = NetReply::body(reply);
    // The old type and its cost are read before the loop, because the loop gives the risen record
    // its new type, after which the lookup would return the next stage's cost.
    const int oldType = chosen->getGeneralType();
    GeneralConfig* old = Singleton<GeneralConfigList>::instance()->getGeneralFromType(oldType);
    const int item = old ? old->getProCostId2() : 0;
    const int used = old ? old->getProCostNum2() : 0;
    const int newType = ReplyNumber::intOf(body, "GeneralType");
    for (Object* o : *m_pGenerals) {
        auto* record = dynamic_cast<RisingModel*>(o);
        if (!record) continue;
        if (record->getGeneralType() == oldType) {
            record->setGeneralType(newType);
            record->setHaveNum1(ReplyNumber::intOf(body, "HaveNum1"));
            record->setHaveNum2(ReplyNumber::intOf(body, "HaveNum2"));
            continue;
        }
        GeneralConfig* own =
            Singleton<GeneralConfigList>::instance()->getGeneralFromType(record->getGeneralType());
        // Other generals that pay with the same second item now hold less of it. If the rise used
        // 4 and such a record showed 10, it becomes 6. An item id of 0 means no item and matches
        // nobody. The risen record does not come here: it took its amounts from the reply.
        if (own && item != 0 && own->getProCostId2() == item)
            record->setHaveNum2(ReplyNumber::subtract(record->getHaveNum2(), used));
    }
    if (m_pTable) {
        // The list keeps its place from the top across the reload.
        Node* container = m_pTable->getContainer();
        // The sum is where the list's top edge lies in the view. With a height of 800 and an
        // offset of -300 it is 500; if the reload makes the height 900, the offset becomes -400
        // and the top edge is still at 500. The height is therefore read again after the reload.
        const float y = (container ? container->getContentSize().height : 0) + m_pTable->getContentOffset().y;
        m_pTable->reloadData();
        container = m_pTable->getContainer();
        m_pTable->setContentOffset(Point(0, y - (container ? container->getContentSize().height : 0)), false);
    }
    GeneralConfig* risen = Singleton<GeneralConfigList>::instance()->getGeneralFromType(newType);
    // Reaching 5 stars, the same limit as kTopStars, also starts the effect on the general's
    // platform in the city. It is skipped when the city layer or the platform is not there.
    if (risen && risen->getQuality() > 4)
        if (NewCityLayer* city = Singleton<CityContext>::instance()->getCityMapLayer())
            if (DianJiangTai* platform = city->getDianJiangTai(ReplyNumber::intOf(body, "GeneralId")))
                platform->showBestEff(true);
    // The panels are removed before the result layer is created, so that layer is not among those
    // removed. From here on only locals are used, no members of this panel.
    panels()->removeAllView();
    if (GetFunctionLayer* shown = GetFunctionLayer::create(3)) shown->setRisingStar(newType);
    cityPort().showRoleButtomMenuItem();
}
