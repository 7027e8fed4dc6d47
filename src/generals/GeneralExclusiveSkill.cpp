/*
 * Shows the exclusive skills of the general chosen in the strip and lets the player open locked
 * slots or re-roll open ones. A new choice clears the page, draws the slots and puts the first
 * slot's skill in the details; a tap then moves the selection or offers to open a slot. Both kinds
 * of request carry a SlotRequest with their general, slot and price, and both replies end in
 * getOpenSkillInfo, which books the price, stores the skill and redraws. m_selectedSlot counts
 * from 1 with 0 for no slot, while the slot arrays and getSkillC count from 0. m_rerollAllowed
 * restricts the buttons and the opening of slots throughout.
 */
#include "generals/GeneralExclusiveSkill.h"
#include "core/views/GeneralTextTip.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "ui/PanelText.h"
#include "ui/ParticleController.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/SkillCfg.h"
#include "config/SkillOptCfg.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/FightPower.h"
#include "generals/GeneralStrip.h"
#include "generals/GuideHand.h"
#include "generals/SkillUpAnimation.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButtonExt.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

// Labels that were not bound are null, so callers can pass them without a test.
void setText(LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
} // namespace

// A constructor cannot return a failure: if the layout does not build, the node pointers stay null
// and the drawing methods test for that.
GeneralExclusiveSkill::GeneralExclusiveSkill() {
    BaseView::init();
    buildView();
}

// Asked once on leaving, not after each opened or re-rolled skill.
GeneralExclusiveSkill::~GeneralExclusiveSkill() {
    FightPower::refresh();
}

// Binds the layout, then adds what hangs on its nodes: buttons, selection effects and the strip.
// If the layout fails, none of these is made.
void GeneralExclusiveSkill::buildView() {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    std::vector<PanelRow> rows = {
        node(m_pListArea, "2/1"),
        label(m_pNoSkills, "3/0", "NoExclusiveSkills", {20, 32}),
        node(m_pDetails, "3/1"),
        node(m_pDetailFrame, "3/1/1"),
        node(m_pDetailIcon, "3/1/2"),
        node(m_pDetailIconWidth, "3/1/5"),
        label(m_pDetailName, "3/1/3", nullptr, {16, 28}),
        label(m_pDetailDesc, "3/1/4", nullptr, {14, 28}),
        label(m_pDetailLevel, "3/1/6", nullptr, {14, 41}),
        node(m_pAdvancedArea, "3/2"),
        label(m_pAdvancedTitle, "3/2/4/1", "SuccinctTitleLab1", {17, 32}),
        label(m_pAdvancedNote, "3/2/3", "SuccinctLab1", {16, 26}),
        label(m_pPillCost, "3/2/5", nullptr, {16, 28}),
        node(m_pAdvancedHolder, "3/2/2"),
        node(m_pOrdinaryArea, "3/3"),
        label(m_pOrdinaryTitle, "3/3/4/1", "SuccinctTitleLab2", {17, 32}),
        label(m_pChance, "3/3/3", nullptr, {16, 26}),
        label(m_pScoinCost, "3/3/5", nullptr, {16, 28}),
        node(m_pOrdinaryHolder, "3/3/2"),
        node(m_pButtonWidth, "1/6"),
        node(m_pFrameWidth, "1/7"),
    };
    // Slot paths count from 1: index 0 binds "1/1/1" to "1/1/4". The paths "1/6" to "1/8" belong
    // to other nodes, so kSlots cannot go above 5 without moving them.
    for (std::size_t i = 0; i < kSlots; ++i) {
        const std::string slot = "1/" + std::to_string(i + 1) + "/";
        rows.push_back(node(m_slotFrames[i], slot + "1"));
        rows.push_back(node(m_slotHolders[i], slot + "2"));
        rows.push_back(label(m_slotNames[i], slot + "3", nullptr, {16, 28}));
        rows.push_back(label(m_slotLevels[i], slot + "4", nullptr, {14, 41}));
    }
    rows.push_back(node(m_pHelpHolder, "1/8"));
    if (!build({"GeneralExclusiveSkill", "GeneralExclusiveSkill.ccbi", rows})) return;
    if (m_pNoSkills) m_pNoSkills->setVisible(false);
    // The two re-roll buttons, centred on their holders; the data says which re-roll a press asks for.
    const struct {
        // A reference to the member pointer, so the loop below fills m_pAdvancedBtn and
        // m_pOrdinaryBtn themselves.
        XButtonExt*& button;
        Node* holder;
        const char* textKey;
        SEL_CallFuncO action;
        int op;
    } rerolls[] = {
        {m_pAdvancedBtn, m_pAdvancedHolder, "xilian",
         callfuncO_selector(GeneralExclusiveSkill::callAdvancedSuccinct), 1},
        {m_pOrdinaryBtn, m_pOrdinaryHolder, "sealedBookPopviewTile2",
         callfuncO_selector(GeneralExclusiveSkill::callOrdinarySuccinct), 2},
    };
    for (const auto& r : rerolls) {
        r.button =
            XButtonExt::create(text(r.textKey), this, r.action, Integer::create(r.op), 2, 110, 49, 0, 0);
        if (!r.button || !r.holder) continue;
        // Without this call the position would mean the button's lower left corner, and the
        // centred anchor set next would not centre it on the holder.
        r.button->ignoreAnchorPointForPosition(false);
        r.button->setAnchorPoint(Point(0.5f, 0.5f));
        r.holder->addChild(r.button);
    }
    if (m_pHelpHolder && (m_pHelpBtn = XCustomButton::create(
                              this, callfunc_selector(GeneralExclusiveSkill::showRuleTip), "helpunselect.png",
                              "helpunselect.png", "helpunselect.png", "component.plist", -25)))
        m_pHelpHolder->addChild(m_pHelpBtn);
    // Each slot's selection effect, hidden until the slot is chosen.
    const bool pad = Application::getTargetPlatform() == SystemStyle::kIPad;
    // The effect is stored with tag 1, which must stay different from kSlotButtonTag: showSlots
    // removes a child by that tag, and m_slotEffects would be left pointing at a removed effect.
    // Its position is the middle of the holder.
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (!m_slotHolders[i]) continue;
        Sprite* effect = Singleton<ParticleController>::instance()->createCellSelectedEffect();
        if (!effect) continue;
        if (pad) effect->setScale(0.85f);
        effect->setPosition(Point(m_slotHolders[i]->getContentSize().width / 2,
                                  m_slotHolders[i]->getContentSize().height / 2));
        effect->setVisible(false);
        m_slotHolders[i]->addChild(effect, 0, 1);
        m_slotEffects[i] = effect;
    }
    // The text is set once, because an advanced re-roll costs one pill whatever the skill;
    // sendReroll books the same 1.
    setText(m_pPillCost, awardName(2, kPillGoods) + "x1");
    TableFile common(Singleton<PathManager>::instance()->getCommonCfgFile());
    // If the file does not load, masteryRow finds nothing, and the silver cost, the ratio and the
    // level loss read as 0.
    if (Dictionary* file = common.load())
        m_pMastery = TableRow::asDictionary(file->objectForKey("SkillHMastery"));
    updateCell();
    // Until a general with an open first slot is shown, the right side stays hidden and the
    // no-skills text stands in its place.
    setVisibleByRight(false);
}

void GeneralExclusiveSkill::updateCell() {
    m_pStrip = GeneralStrip::addOver(this, m_pListArea, 4, this,
                                     callfuncO_selector(GeneralExclusiveSkill::onChosen));
    // Three generals stand an eighth of the area to the right.
    if (m_pStrip && m_pListArea) m_pStrip->setShiftWhenCount(3, m_pListArea->getContentSize().width / 8);
}

void GeneralExclusiveSkill::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (m_pStrip) m_pStrip->tableListCellWithShowed(cell, index, isNew);
}

void GeneralExclusiveSkill::TableListCellWithSelected(TableViewCell* cell, int index) {
    if (m_pStrip) m_pStrip->TableListCellWithSelected(cell, index);
}

// The reply supplies just the pill count; the generals come from the model, which must already
// hold the current roster. A reply without a body leaves the page alone, but the guide step below
// still runs.
void GeneralExclusiveSkill::setGeneralInfo(Object* reply) {
    if (Dictionary* body = NetReply::body(reply))
        showGenerals(Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false),
                     ReplyNumber::intOf(body, "ItemNum"));
    // The exclusive-skill step of the guide lights the first slot's quality frame.
    Node* first = m_slotFrames[0];
    if (GuideHand::mark("markflag") != 100 || GuideHand::mark("t_tag") != 11 || !first || !first->getParent())
        return;
    // The frame's position is in its parent's space, so the parent converts it to world
    // coordinates.
    guide()->CreateClipNewindexCell(first->getParent()->convertToWorldSpace(first->getPosition()),
                                    first->getContentSize(), 1, 82, 0);
}

// The pill count is stored first, since the redraw colours the pill cost by it. The closing
// LackOfMaterial is needed for a general whose first slot is locked: updateSkillInfo does not
// reach the cost colours then.
void GeneralExclusiveSkill::showGenerals(Array* generals, int pills) {
    m_pills = pills;
    if (m_pStrip) m_pStrip->setGenerals(generals);
    updateSkillInfo(m_pStrip ? m_pStrip->getSelectedIndex() : 0);
    LackOfMaterial();
}

// The value is remembered as well as applied, because later redraws switch the buttons again and
// consult it. While it is false, a tap on a locked slot does not offer to open it either.
void GeneralExclusiveSkill::setSuccinctBtnByEnabled(bool enabled) {
    m_rerollAllowed = enabled;
    if (m_pAdvancedBtn) m_pAdvancedBtn->setEnabled(enabled);
    if (m_pOrdinaryBtn) m_pOrdinaryBtn->setEnabled(enabled);
}

GeneralModel* GeneralExclusiveSkill::getCurrentGeneral() const {
    return m_pStrip ? m_pStrip->getSelected() : nullptr;
}

// Called by the strip, so m_pStrip is set. The int overload is meant here, the one that redraws
// for a general.
void GeneralExclusiveSkill::onChosen(Object*) {
    updateSkillInfo(m_pStrip->getSelectedIndex());
}

// The index counts from 0. An index that matches no slot, such as -1, hides every effect.
void GeneralExclusiveSkill::updateSelectEffect(int index) {
    for (int i = 0; i < kSlots; ++i)
        if (Sprite* effect = m_slotEffects[static_cast<std::size_t>(i)]) effect->setVisible(i == index);
}

// Slot 0 means nothing is chosen, which makes both re-roll buttons answer with a toast. The frames
// go back to the quality 1 look, so showSlots has to run after this to give open slots their own.
void GeneralExclusiveSkill::RestoreState() {
    m_selectedSlot = 0;
    updateSelectEffect(-1);
    setText(m_pDetailName, "");
    setText(m_pDetailDesc, "");
    setText(m_pDetailLevel, "");
    if (m_pDetailIcon) m_pDetailIcon->setVisible(false);
    setSkillBox(m_pDetailFrame, 0);
    for (Sprite* frame : m_slotFrames)
        setSkillBox(frame, 0);
}

// An id below 1, as for a locked slot, takes the frame of quality 1. If the sheet cannot be
// loaded, the frame is left as it is.
void GeneralExclusiveSkill::setSkillBox(Sprite* frame, int skillId) {
    if (!frame || !SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                      Singleton<PathManager>::instance()->getIconsFile()))
        return;
    const int quality = skillId >= 1 ? Singleton<SkillCfg>::instance()->getSkillQuality(skillId) : 1;
    showFrame(frame, PathManager::getPropQualityUnselected(quality));
}

// The cost is kept as well as shown: the same m_ordinaryCost colours the label, is checked on a
// press and is sent along as the price. A cost of 2000 reads as the award's name followed by
// "x2000".
void GeneralExclusiveSkill::setScoinCostBySkillLv(int skillId) {
    m_ordinaryCost = getScoinCostBySkillLv(skillId);
    setText(m_pScoinCost, awardName(3, kScoinAward) + "x" + std::to_string(m_ordinaryCost));
}

// An unknown award gives an empty name, so a cost text then shows just the amount.
std::string GeneralExclusiveSkill::awardName(int awardClass, int type) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, type);
    return award ? award->getAwardName() : "";
}

// A slot's button: the skill's icon for an open slot, the lock for a locked one, scaled to the
// reference width (its resting scale too); its user object names the slot and the skill.
XCustomButton* GeneralExclusiveSkill::makeSlotButton(int slot, int skillId) {
    // updateSkillInfo has two overloads; the inner cast picks the one that takes the sender.
    const SEL_CallFuncO action = static_cast<SEL_CallFuncO>(
        static_cast<void (GeneralExclusiveSkill::*)(Object*)>(&GeneralExclusiveSkill::updateSkillInfo));
    XCustomButton* button = nullptr;
    if (skillId >= 1) {
        const std::string icon = Singleton<PathManager>::instance()->getSkillIconUrl(skillId);
        button = XCustomButton::createWithFilePath(this, action, icon, icon, "", -25);
    } else {
        button = XCustomButton::create(this, action, "Locking.png", "Locking.png", "Locking.png",
                                       "icon.plist", -25);
    }
    if (!button) return nullptr;
    Dictionary* data = Dictionary::create();
    // The number is the slot counted from 1, as touchSlot expects it.
    data->setObject(String::create(std::to_string(slot)), "tag");
    data->setObject(String::create(std::to_string(skillId)), "skillId");
    button->setUserObject(data);
    fitWidth(button, m_pButtonWidth);
    button->setDefaultScale(button->getScale());
    return button;
}

// The tap handler of the slot buttons, not to be confused with the int overload, which takes a
// strip index. The casts let a sender without a dictionary through as null data, and touchSlot
// changes no slot for a number outside 1 to kSlots.
void GeneralExclusiveSkill::updateSkillInfo(Object* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    auto* data = button ? dynamic_cast<Dictionary*>(button->getUserObject()) : nullptr;
    touchSlot(ReplyNumber::intOf(data, "tag"));
}

void GeneralExclusiveSkill::showRuleTip() {
    Array* lines = Array::create();
    for (int i = 1; i <= 3; ++i)
        lines->addObject(String::create(text("GeneralExclusiveSkillTip" + std::to_string(i))));
    const bool pad = Application::getTargetPlatform() == SystemStyle::kIPad;
    GeneralTextTip::showTextTip(lines, Size(pad ? 450 : 560, 340),
                                Director::sharedDirector()->getRunningScene());
}

// RestoreState must come before showSlots, as it resets the frames that showSlots then sets for
// open slots. The first slot alone decides whether the right side appears. The details are filled
// after setVisibleByRight, which enables both buttons and would otherwise undo the switching off
// at the highest level.
void GeneralExclusiveSkill::updateSkillInfo(int row) {
    if (m_pStrip) m_pStrip->setSelectedIndex(row);
    RestoreState();
    showSlots();
    GeneralModel* general = getCurrentGeneral();
    if (general && general->getSkillC(0) >= 1) {
        m_selectedSlot = 1;
        updateSelectEffect(0);
        setVisibleByRight(true);
        updateDetailsSkillInfo(general->getSkillC(0));
    } else {
        setVisibleByRight(false);
    }
}

// Draws the slots for the current general; without one, they count as locked. It leaves the
// selection alone, so getOpenSkillInfo can use it to refresh after a reply.
void GeneralExclusiveSkill::showSlots() {
    GeneralModel* general = getCurrentGeneral();
    for (int i = 0; i < kSlots; ++i) {
        const int id = general ? general->getSkillC(i) : 0;
        LabelTTF* name = m_slotNames[static_cast<std::size_t>(i)];
        LabelTTF* level = m_slotLevels[static_cast<std::size_t>(i)];
        Sprite* frame = m_slotFrames[static_cast<std::size_t>(i)];
        if (Node* holder = m_slotHolders[static_cast<std::size_t>(i)]) {
            // The button is replaced rather than changed, since its picture and its data both
            // depend on the skill. Removal by tag leaves the selection effect in the holder.
            if (holder->getChildByTag(kSlotButtonTag)) holder->removeChildByTag(kSlotButtonTag, true);
            m_slotButtons[static_cast<std::size_t>(i)] = makeSlotButton(i + 1, id);
            if (m_slotButtons[static_cast<std::size_t>(i)])
                holder->addChild(m_slotButtons[static_cast<std::size_t>(i)], 0, kSlotButtonTag);
        }
        fitWidth(frame, m_pFrameWidth);
        // A locked slot loses its texts but its frame is not set here; RestoreState has already
        // given it the plain one.
        if (id < 1) {
            setText(name, "");
            setText(level, "");
            continue;
        }
        setSkillName(name, id);
        setSkillLv(level, id);
        setSkillBox(frame, id);
    }
}

void GeneralExclusiveSkill::setSkillName(LabelTTF* label, int skillId) {
    if (!label) return;
    label->setString(texts()->getSkillNameByType(skillId).c_str());
    SystemStyle* look = style();
    look->setColor(label,
                   look->getQualityDefColor(Singleton<SkillCfg>::instance()->getSkillQuality(skillId)));
}

void GeneralExclusiveSkill::setSkillLv(LabelTTF* label, int skillId) {
    setText(label, "+" + std::to_string(levelOf(skillId)));
}

void GeneralExclusiveSkill::setSkillDesc(int skillId) {
    setText(m_pDetailDesc, texts()->getSkillDescribeByType(skillId, 0, 0, ""));
}

// Rows are keyed by the skill's level as text, so two skills of level 3 share the row "3". The
// three readers below give 0 when there is no row.
Dictionary* GeneralExclusiveSkill::masteryRow(int skillId) const {
    return m_pMastery ? TableRow::asDictionary(m_pMastery->objectForKey(std::to_string(levelOf(skillId))))
                      : nullptr;
}

int GeneralExclusiveSkill::getScoinCostBySkillLv(int skillId) const {
    Dictionary* row = masteryRow(skillId);
    return row ? row->valueForKey("ScoinCost")->intValue() : 0;
}

float GeneralExclusiveSkill::getRatio(int skillId) const {
    Dictionary* row = masteryRow(skillId);
    return row ? row->valueForKey("Ratio")->floatValue() : 0;
}

int GeneralExclusiveSkill::getSubLevel(int skillId) const {
    Dictionary* row = masteryRow(skillId);
    return row ? row->valueForKey("SubLevel")->intValue() : 0;
}

// Base and ratio are fractions that are added as percentages: 0.25 and 0.10 give about 35. The
// clamp keeps the text within 0 to 100, so 0.8 and 0.3 show 100%.
int GeneralExclusiveSkill::chanceOf(int skillId) const {
    const float base = global()->getSkillUpProbability() * 100.0f;
    const int chance = ReplyNumber::toInt(base + getRatio(skillId) * 100.0f);
    return std::clamp(chance, 0, 100);
}

// Writes the details of one open skill. The silver cost must be set before LackOfMaterial, which
// compares the player's silver with it.
void GeneralExclusiveSkill::updateDetailsSkillInfo(int skillId) {
    setSkillName(m_pDetailName, skillId);
    setSkillLv(m_pDetailLevel, skillId);
    setSkillDesc(skillId);
    if (m_pDetailIcon) {
        showPicture(m_pDetailIcon, Singleton<PathManager>::instance()->getSkillIconUrl(skillId));
        fitWidth(m_pDetailIcon, m_pDetailIconWidth);
        m_pDetailIcon->setVisible(true);
    }
    setSkillBox(m_pDetailFrame, skillId);
    setScoinCostBySkillLv(skillId);
    LackOfMaterial();
    if (levelOf(skillId) < kMaxLevel) {
        // Needed because a skill of the highest level looked at before may have switched the
        // button off. The re-roll permission still has the last word.
        if (m_pOrdinaryBtn && m_rerollAllowed) m_pOrdinaryBtn->setEnabled(true);
        // A loss of 2 reads "-2", while 0 is written without a sign.
        const int loss = getSubLevel(skillId);
        setText(m_pChance,
                text("SuccinctLab2", {std::to_string(chanceOf(skillId)) + "%",
                                      loss >= 1 ? "-" + std::to_string(loss) : std::to_string(loss)}));
    } else {
        // At the highest level a notice replaces the chance and the ordinary re-roll is switched
        // off; the advanced one is left as it was.
        setText(m_pChance, text("legionMaxLeveltip"));
        if (m_pOrdinaryBtn && m_rerollAllowed) m_pOrdinaryBtn->setEnabled(false);
    }
}

// The no-skills text is the opposite of the three areas, so one of the two is on view. Both
// buttons are enabled together here, without regard to the skill's level; updateDetailsSkillInfo
// corrects that afterwards.
void GeneralExclusiveSkill::setVisibleByRight(bool visible) {
    for (Node* area : {m_pDetails, m_pAdvancedArea, m_pOrdinaryArea})
        if (area) area->setVisible(visible);
    const bool on = visible && m_rerollAllowed;
    if (m_pAdvancedBtn) m_pAdvancedBtn->setEnabled(on);
    if (m_pOrdinaryBtn) m_pOrdinaryBtn->setEnabled(on);
    if (m_pNoSkills) m_pNoSkills->setVisible(!visible);
}

// Colours the two costs, 1006 when short and 28 when enough; holding exactly the silver cost is
// enough. The buttons are not touched: a press that cannot be paid is answered with a toast. Call
// it after any change of silver, pills or m_ordinaryCost.
void GeneralExclusiveSkill::LackOfMaterial() {
    SystemStyle* style = ::style();
    if (m_pScoinCost) style->setColor(m_pScoinCost, player()->getScoin() < m_ordinaryCost ? 1006 : 28);
    if (m_pPillCost) style->setColor(m_pPillCost, m_pills > 0 ? 28 : 1006);
}

// Counts from 1: skills 12, 30, 0 give 3. The result 0 means that no slot is locked or that there
// is no general.
int GeneralExclusiveSkill::firstLockedSlot(const GeneralModel* general) {
    if (!general) return 0;
    for (int i = 0; i < kSlots; ++i)
        if (general->getSkillC(i) < 1) return i + 1;
    return 0;
}

// Returns the cost type and the amount. For type 1, gold, the configured amount goes through
// getGoldPrice; other types keep it unchanged.
std::pair<int, int> GeneralExclusiveSkill::openPriceOf(int slot) {
    SkillOpenPosCostT cost = Singleton<SkillOptCfg>::instance()->getOpenPosCost(slot);
    int price = cost.costGold;
    if (cost.costType == 1) price = global()->getGoldPrice(static_cast<float>(price));
    return {cost.costType, price};
}

namespace {
// The exclusive-skill step of the new-player guide.
bool skillGuided() {
    return GuideHand::mark("markflag") == 100 && GuideHand::mark("t_tag") == 11;
}
} // namespace

// Does something just during the guide's skill step: it clears the pointers and leads the player
// back to the task icon.
void GeneralExclusiveSkill::closeGeneralSkill() {
    if (!skillGuided()) return;
    tasks()->removeAndUpdate();
    NewIndexController* guide = ::guide();
    guide->removeClipNewindexCellAndUpdate();
    guide->pointToTaskIcon(false);
}

// Takes a slot counted from 1. An open slot is selected and its skill shown; for a locked one the
// player is asked whether to open a slot.
void GeneralExclusiveSkill::touchSlot(int slot) {
    guide()->removeClipAndNewindexCell();
    GeneralModel* general = getCurrentGeneral();
    if (!general || slot < 1 || slot > kSlots) return;
    // Remembered so that declining the offer can restore it.
    m_previousSlot = m_selectedSlot;
    m_selectedSlot = slot;
    const int id = general->getSkillC(slot - 1);
    if (id >= 1) {
        updateSelectEffect(slot - 1);
        updateDetailsSkillInfo(id);
        return;
    }
    // A locked slot leaves the effect where it is: only an open slot, or one opened, shows it.
    if (!m_rerollAllowed) return;
    // Slots open in order: with 1 and 2 open, a tap on 4 offers 3. The result cannot be 0 here,
    // because the tapped slot itself is locked.
    m_selectedSlot = firstLockedSlot(general);
    const auto [type, price] = openPriceOf(m_selectedSlot);
    const std::string cost = std::to_string(price) + kindText("coin", type);
    Tip* tip =
        Tip::showTip(text("OpenSkillTip", {cost}), this, callfunc_selector(GeneralExclusiveSkill::OpenSkill),
                     callfunc_selector(GeneralExclusiveSkill::CanceSkill), nullptr, false);
    // During the guide step the hand moves on to the tip's confirm button.
    if (tip && skillGuided()) tip->PointSureBtn();
}

// Puts back the slot chosen before the tap. If there was none, 0 - 1 gives -1 and no effect shows.
void GeneralExclusiveSkill::CanceSkill() {
    m_selectedSlot = m_previousSlot;
    updateSelectEffect(m_previousSlot - 1);
}

// Runs when the tip is confirmed, with m_selectedSlot set by touchSlot to the slot on offer. The
// price is worked out again rather than carried over from the tip, and the player's gold is
// compared with it for type 1 alone.
void GeneralExclusiveSkill::OpenSkill() {
    GeneralModel* general = getCurrentGeneral();
    if (!general || m_selectedSlot < 1) return;
    const auto [type, price] = openPriceOf(m_selectedSlot);
    if (type == 1 && player()->getGold() < price) {
        panels()->showGoldNotEnough();
        return;
    }
    guide()->removeClipAndNewindexCell();
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(general->getGeneralId()), "GeneralId");
    params->setObject(Integer::create(m_selectedSlot), "SkillPos");
    // Only gold is taken on the client.
    sendSkillRequest(kOpenType, params, callfuncO_selector(GeneralExclusiveSkill::getOpenSkillInfo),
                     {kOpening, general, m_selectedSlot, type == 1 ? price : 0});
}

// Packs the request so that it travels with the reply; the keys must match those read in of(). The
// general must not be null here, which both senders test first.
Dictionary* GeneralExclusiveSkill::SlotRequest::data() const {
    Dictionary* data = Dictionary::create();
    data->setObject(Integer::create(kind), "kind");
    data->setObject(general.get(), "general");
    data->setObject(Integer::create(slot), "slot");
    data->setObject(Integer::create(price), "price");
    return data;
}

// A reply without this data gives an empty request, whose null general makes getOpenSkillInfo drop
// the reply.
GeneralExclusiveSkill::SlotRequest GeneralExclusiveSkill::SlotRequest::of(Object* reply) {
    Dictionary* data = NetReply::dataAs<Dictionary>(reply);
    if (!data) return {};
    return {ReplyNumber::intOf(data, "kind"), dynamic_cast<GeneralModel*>(data->objectForKey("general")),
            ReplyNumber::intOf(data, "slot"), ReplyNumber::intOf(data, "price")};
}

void GeneralExclusiveSkill::sendSkillRequest(int type, Dictionary* params, SEL_CallFuncO handler,
                                             const SlotRequest& sent) {
    request(type, params, handler, {.spinner = true, .data = sent.data()});
}

// Checks the slot, then the pills. A skill of quality 4 or more could be lost to the re-roll, so
// the player is asked first; a lower one is re-rolled at once.
void GeneralExclusiveSkill::callAdvancedSuccinct(Object*) {
    if (m_selectedSlot < 1) {
        toast("NotSelectPos");
        return;
    }
    if (m_pills <= 0) {
        toast("NotEnoughPill");
        return;
    }
    GeneralModel* general = getCurrentGeneral();
    const int id = general ? general->getSkillC(m_selectedSlot - 1) : 0;
    if (Singleton<SkillCfg>::instance()->getSkillQuality(id) < 4) {
        OkReconfirmedByAdvanced();
        return;
    }
    Tip::showTip(text("WhetherSuccinct"), this,
                 callfunc_selector(GeneralExclusiveSkill::OkReconfirmedByAdvanced),
                 callfunc_selector(GeneralExclusiveSkill::CancelReconfirmed), nullptr, false);
}

// The silver needed is the cost last written by setScoinCostBySkillLv, the one on view. No
// question is asked here, whatever the quality.
void GeneralExclusiveSkill::callOrdinarySuccinct(Object*) {
    if (m_selectedSlot < 1) {
        toast("NotSelectPos");
        return;
    }
    if (player()->getScoin() < m_ordinaryCost) {
        toast("ScoinShortage");
        return;
    }
    CancelReconfirmedByOrdinary();
}

// Reached both from the tip's confirmation and directly for skills below quality 4.
void GeneralExclusiveSkill::OkReconfirmedByAdvanced() {
    sendReroll(1);
}

// Despite its name this cancels nothing: it sends the ordinary re-roll.
void GeneralExclusiveSkill::CancelReconfirmedByOrdinary() {
    sendReroll(2);
}

// The op, 1 for the advanced and 2 for the ordinary re-roll, also serves as the kind in the
// SlotRequest, by which the reply is booked. The price is fixed now, because m_ordinaryCost may
// belong to another skill by the time the reply arrives.
void GeneralExclusiveSkill::sendReroll(int op) {
    GeneralModel* general = getCurrentGeneral();
    if (!general || m_selectedSlot < 1) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(general->getGeneralId()), "GeneralId");
    params->setObject(Integer::create(op), "OP");
    params->setObject(Integer::create(m_selectedSlot), "SkillPos");
    // The ordinary re-roll costs what the slot's skill costs now; the advanced one a pill.
    sendSkillRequest(kRerollType, params, callfuncO_selector(GeneralExclusiveSkill::getSuccinctInfo),
                     {op, general, m_selectedSlot, op == kSilverReroll ? m_ordinaryCost : 1});
}

// One handler serves both replies, as the kind carried with the request tells them apart.
void GeneralExclusiveSkill::getSuccinctInfo(Object* reply) {
    getOpenSkillInfo(reply);
}

// Compares the ids themselves, a larger one counting as a rise: 105 to 105 is unchanged and 105 to
// 104 is down. From 105 to 106 gives "LevelUp" up to quality 3; above that the text is empty,
// which means the effect is played instead of a toast.
const char* GeneralExclusiveSkill::outcomeOf(int oldId, int newId) {
    if (newId == oldId) return "LevelUnchanged";
    if (newId < oldId) return "LevelDown";
    return Singleton<SkillCfg>::instance()->getSkillQuality(newId) > 3 ? "" : "LevelUp";
}

// Takes the new id first, the other way round from outcomeOf. True means that no toast was shown,
// which is the case for a rise to a quality above 3.
bool GeneralExclusiveSkill::showPracticeFaile(int newId, int oldId) {
    const char* outcome = outcomeOf(oldId, newId);
    if (*outcome) toast(outcome);
    return !*outcome;
}

void GeneralExclusiveSkill::showUpEffect(int skillId) {
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    SkillUpAnimation::show(skillId);
}

// Books the reply to an opening or a re-roll. Without a body, a general or a valid slot nothing is
// changed. The old skill is still needed for the comparison, so the outcome is worked out before
// setSkillC overwrites it.
void GeneralExclusiveSkill::getOpenSkillInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // The general, the slot and the price the request was sent for, whoever and whichever is chosen now.
    const SlotRequest sent = SlotRequest::of(reply);
    GeneralModel* general = sent.general.get();
    if (!body || !general || sent.slot < 1 || sent.slot > kSlots) return;
    const int newId = ReplyNumber::intOf(body, "SkillId");
    bool levelUp = false;
    // The :: reaches the function that the local variable of the same name hides.
    PlayerInfo* player = ::player();
    if (sent.kind == kSilverReroll) {
        player->setScoin(ReplyNumber::subtract(player->getScoin(), sent.price));
        levelUp = showPracticeFaile(newId, general->getSkillC(sent.slot - 1));
    } else if (sent.kind == kPillReroll) {
        m_pills = ReplyNumber::subtract(m_pills, sent.price);
    } else {
        // An opening paid in something other than gold was sent with price 0, so the gold stays
        // the same.
        player->setGold(ReplyNumber::subtract(player->getGold(), sent.price));
    }
    // Stored even if another general is on view by now, so the skill is there when the player
    // returns to this one.
    general->setSkillC(sent.slot - 1, newId);
    if (general == getCurrentGeneral()) {
        // The general is still shown: the slot is chosen and shown with its new skill.
        m_selectedSlot = sent.slot;
        showSlots();
        updateSelectEffect(sent.slot - 1);
        // Opening the first slot brings the right side into view. It has to precede the details,
        // which may switch the ordinary button off again.
        setVisibleByRight(true);
        updateDetailsSkillInfo(newId);
    } else {
        // The details belong to another general and stay, but silver or pills may have changed, so
        // the costs are coloured again.
        LackOfMaterial();
    }
    // levelUp is set by the ordinary re-roll alone, so neither an opening nor an advanced re-roll
    // plays the effect.
    if (levelUp && Singleton<SkillCfg>::instance()->getSkillQuality(newId) > 3) showUpEffect(newId);
    if (skillGuided()) guide()->PointCloseButton(553, 7, 81);
}
