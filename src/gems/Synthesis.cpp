/*
 * Merges gems, either the pair held in the two slots or many at once by grade, and keeps the page
 * in step with what is held. Both ways send the same request type with parameters from
 * mergeParams. The gems live in the task controller under number keys; replies write them there
 * and call refresh, which sets the m_displayKey that placeSlots reads. The drop-down child reports
 * a picked grade to ClickDanCallBack and its opening and folding to listOpened.
 */
#include "gems/Synthesis.h"

#include "core/Global.h"
#include "core/model/NewTreasureModel.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Value.h"
#include "gems/NewTreasureDialog.h"
#include "gems/SynthesisDan.h"
#include "gems/TreasureReplies.h"
#include "gems/TreasureRules.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "ui/PanelTouch.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr const char* kSheet = "newTreasure.plist";

// The arguments choose the kind of merge. A pair goes as (12, 15, 0, 0), two gem ids and no grade;
// one-key synthesis goes as (0, 0, 4, 0), a grade and no gem ids.
engine::Dictionary* mergeParams(int first, int second, int grade, int refine) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(first), "GemId1");
    params->setObject(engine::Integer::create(second), "GemId2");
    params->setObject(engine::Integer::create(grade), "MerageGrade");
    params->setObject(engine::Integer::create(refine), "IsRefine");
    return params;
}
} // namespace

Synthesis* Synthesis::create() {
    return engine::create<Synthesis>(&Synthesis::initView);
}

Synthesis::Synthesis() : TreasureSlotPage(kFirstKey, kSecondKey) {}

bool Synthesis::initView() {
    if (!BaseView::init()) return false;
    PanelTouch::follow(this);
    setTouchEnabled(true);
    return Artrefresh();
}

// build fills the places from the layout, so the buttons are made after it. The drop-down comes
// last and starts folded.
bool Synthesis::Artrefresh() {
    if (!loadSheet()) return false;
    std::vector<PanelRow> rows = slotRows();
    rows.push_back(node(m_pSynthesisPlace, "3"));
    rows.push_back(node(m_pFirstPlace, "4"));
    rows.push_back(node(m_pSecondPlace, "5"));
    rows.push_back(label(m_pHint, "6", nullptr, {13, 45}));
    rows.push_back(node(m_pOneKeyPlace, "7"));
    rows.push_back(node(m_pHelpPlace, "11"));
    m_pRoot = build({"Synthesis", "synthesis.ccbi", rows});
    if (!m_pRoot) return false;
    keepSizes();
    CustomButtonCallBack(m_pSynthesisBtn, this, callfunc_selector(Synthesis::synthesis), "synthsisBtn.png",
                         "synthsisBtn.png", "synthsisBtn.png", kSheet,
                         m_pSynthesisPlace ? m_pSynthesisPlace->getPosition() : engine::Point());
    buttonselectCallBack(m_pFirstBtn, m_pFirstPlace, callfunc_selector(Synthesis::selectLib1), 3,
                         "selectlib");
    buttonselectCallBack(m_pSecondBtn, m_pSecondPlace, callfunc_selector(Synthesis::selectLib2), 3,
                         "selectlib");
    buttonselectCallBack(m_pOneKeyBtn, m_pOneKeyPlace, callfunc_selector(Synthesis::onekeySynthesis), 1,
                         "onekeySynthesis");
    helpButton(m_pHelpBtn, callfunc_selector(Synthesis::helpMess), m_pHelpPlace);
    // The global value is 1 while the grade list is open and 0 while it is folded;
    // SynthesisDan::showOpen and refresh write it too.
    global()->setequipValue(0);
    m_pDan = SynthesisDan::create(0, this, callfuncO_selector(Synthesis::ClickDanCallBack));
    // Without a drop-down the page still works: isListOpen answers false and the chosen grade
    // stays at its first value, 2.
    if (m_pDan) addChild(m_pDan, kHelpZOrder);
    return true;
}

bool Synthesis::isListOpen() const {
    return m_pDan && m_pDan->isOpen();
}

// SynthesisDan calls this as the last step of its own change. The second gem's button and the
// one-key button are left as they are, so they can still be used over an open list.
void Synthesis::listOpened(bool open) {
    closeGemTip();
    if (m_pFirstBtn) m_pFirstBtn->setTouchEnabled(!open);
    if (m_pSynthesisBtn) m_pSynthesisBtn->setTouchEnabled(!open);
}

NewTreasureModel* Synthesis::resetSynthesisModel(const NewTreasureModel* first,
                                                 const NewTreasureModel* second) {
    AddsortProp(first, kFirstKey);
    AddsortProp(second, kSecondKey);
    // The matched ids are worked out from the base gem's side, so its list goes in first even when
    // mergeBase picks the gem in the second slot.
    const NewTreasureModel* base = TreasureRules::mergeBase(first, second);
    const NewTreasureModel* other = base == first ? second : first;
    setList(kPreviewKey, TreasureRules::matchedIds(base ? base->propertyIds() : std::vector<int>(),
                                                   other ? other->propertyIds() : std::vector<int>()));
    return TreasureRules::mergePreview(first, second);
}

// Unlike the refining page, either gem may stand alone here. A first gem of type 0 leads to the
// empty state, while the second is tested for null only.
void Synthesis::refresh() {
    global()->setequipValue(isListOpen() ? 1 : 0);
    NewTreasureModel* first = held(kFirstKey);
    NewTreasureModel* second = held(kSecondKey);
    if (first && first->getGemType() != 0 && !second) {
        m_displayKey = kFirstKey;
        AddsortProp(first, kFirstKey);
        updateNameForceProp(first);
        // The slot number counts from 0, so this is the second gem's slot, not registry key 1.
        emptySlot(1);
    } else if (!first && second) {
        m_displayKey = kSecondKey;
        AddsortProp(second, kSecondKey);
        updateNameForceProp(second);
        emptySlot(0);
    } else if (first && first->getGemType() != 0 && second) {
        m_displayKey = kPreviewKey;
        NewTreasureModel* preview = resetSynthesisModel(first, second);
        tasks()->updateTreasureDic(preview, kPreviewKey);
        updateNameForceProp(preview);
    } else {
        m_displayKey = 0;
        AddsortProp(nullptr, 0);
        updateNameForceProp(nullptr);
    }
}

// The record passed in is placed only when one gem is shown; with both held, each slot takes its
// own gem from the controller.
void Synthesis::placeSlots(const NewTreasureModel* record) {
    if (m_displayKey == kFirstKey) {
        updateTreasureSelect(record, 0);
    } else if (m_displayKey == kSecondKey) {
        updateTreasureSelect(record, 1);
    } else if (m_displayKey == kPreviewKey) {
        updateTreasureSelect(held(kFirstKey), 0);
        updateTreasureSelect(held(kSecondKey), 1);
    }
}

// Only the gem named by the key leaves and the other stays in its slot. The preview goes with it,
// since it was made from both.
void Synthesis::dropSlot(int key) {
    emptySlot(key == kFirstKey ? 0 : 1);
    tasks()->updateTreasureDic(nullptr, key);
    tasks()->updateTreasureDic(nullptr, kPreviewKey);
}

void Synthesis::setButtonsEnabled(bool enabled) {
    if (m_pSynthesisBtn) m_pSynthesisBtn->setEnabled(enabled);
    if (m_pOneKeyBtn) m_pOneKeyBtn->setEnabled(enabled);
    if (m_pFirstBtn) m_pFirstBtn->setEnabled(enabled);
    if (m_pSecondBtn) m_pSecondBtn->setEnabled(enabled);
}

void Synthesis::selectLib1() {
    if (requestGemBag(engine::Integer::create(kFirstKey))) m_bagSlot = kFirstKey;
}

void Synthesis::selectLib2() {
    if (requestGemBag(engine::Integer::create(kSecondKey))) m_bagSlot = kSecondKey;
}

bool Synthesis::bagArguments(engine::Object* reply, int& generalId, int& mode, int& generalRow) {
    generalId = 0;
    generalRow = 0;
    // A reply kept while another tab is shown opens no bag in place of the window.
    if (!isRunning()) return false;
    // The material the request was for, whichever button was pressed since.
    if (NetReply::dataInt(reply) == kFirstKey) {
        // Tested again when the reply comes, because the list may have been opened after the
        // button was pressed.
        if (isListOpen()) return false;
        mode = TreasureRules::kModeFirst;
        return true;
    }
    mode = TreasureRules::kModeSecond;
    return true;
}

// The ids are read at the time of the press, so a slot changed while the request is out does not
// alter what is merged.
void Synthesis::synthesis() {
    NewTreasureModel* first = held(kFirstKey);
    NewTreasureModel* second = held(kSecondKey);
    if (!first || !second) return;
    request(TreasureReplies::kMergeType, mergeParams(first->getGemId(), second->getGemId(), 0, 0),
            callfuncO_selector(Synthesis::synthesisCallBack), gemRequest(true));
}

void Synthesis::synthesisCallBack(engine::Object* reply) {
    logReply(reply);
    engine::RefPtr<Synthesis> hold(this);
    NewTreasureModel* merged = TreasureReplies::readNewGem(reply);
    if (!merged) return;
    engine::RefPtr<NewTreasureModel> keep(merged);
    // All three records are written before refresh. If the old second gem were still there,
    // refresh would pair it with the merged gem and build another preview.
    tasks()->updateTreasureDic(merged, kFirstKey);
    tasks()->updateTreasureDic(nullptr, kSecondKey);
    tasks()->updateTreasureDic(nullptr, kPreviewKey);
    refresh();
    // refresh empties this slot itself for a lone first gem, but not for one of type 0, which
    // takes its last branch.
    emptySlot(1);
    // The detail dialog only over the page itself, not over another tab.
    if (isRunning()) NewTreasureDialog::create(merged);
}

// Only asks; nothing is sent until the prompt's OK calls onkeysynthesisSendData.
void Synthesis::onekeySynthesis() {
    Tip::showTip(text("OneKeysynthsis", {std::to_string(m_chosenGrade)}), this,
                 callfunc_selector(Synthesis::onkeysynthesisSendData), nullptr, nullptr, false);
}

void Synthesis::onkeysynthesisSendData() {
    // Its reply merges the gems: the screen is held while it is out, and the grade goes with it for a
    // reply after its time-out, when the grade list is the player's again.
    RequestOptions options = gemRequest();
    options.data = engine::Integer::create(m_chosenGrade);
    options.stores = true;
    request(TreasureReplies::kMergeType, mergeParams(0, 0, m_chosenGrade, 0),
            callfuncO_selector(Synthesis::onekeySynthesisCallBack), options);
}

void Synthesis::onekeySynthesisCallBack(engine::Object* reply) {
    logReply(reply);
    const int merged = TreasureReplies::readAffectNum(reply);
    if (merged < 1) {
        toastKey("OneKeysynthsisFalse");
        return;
    }
    // The grade is the one stored with the request, not m_chosenGrade. If grade 4 was sent and the
    // reply counts 5, the toast gets 4 and 5, and held gems of grade 3 are removed. refresh
    // follows because that may have emptied a slot.
    const int grade = NetReply::dataInt(reply);
    toastKey("OneKeysynthsisSuccess", {std::to_string(grade), std::to_string(merged)});
    tasks()->removeModelByGemGrade(grade - 1);
    refresh();
}

void Synthesis::ClickDanCallBack(engine::Object* grade) {
    auto* value = dynamic_cast<engine::Integer*>(grade);
    // The cast gives null for a missing or different object, so such a call is ignored, as is a
    // grade that arrives while the list is folded.
    if (!value || !isListOpen()) return;
    closeGemTip();
    m_chosenGrade = value->getValue();
}

void Synthesis::helpMess() {
    showHelp(1);
}

void Synthesis::registerWithTouchDispatcher() {
    TreasureSlotPage::registerWithTouchDispatcher();
}
