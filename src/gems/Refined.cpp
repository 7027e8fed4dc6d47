/*
 * Turns two held gems into one through a server request and keeps the page in step with what is
 * held. The gems sit in the task controller under number keys, not in the page, so handlers write
 * them there and the page is drawn from them. refresh chooses m_displayKey from which gems are
 * held, and placeSlots reads that key to decide which slots to fill. A refining goes from refined
 * to onRefinedSendData, directly or through a prompt, and ends in synthesisCallBack. Auto select
 * fills the candidate array from one reply and walks through it on later presses.
 */
#include "gems/Refined.h"

#include "core/PlayerInfo.h"
#include "core/model/NewTreasureModel.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Value.h"
#include "gems/NewTreasureDialog.h"
#include "gems/TreasureReplies.h"
#include "gems/TreasureRules.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelTouch.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr const char* kSheet = "newTreasure.plist";

} // namespace

Refined* Refined::create(int entryMode) {
    return engine::create<Refined>(&Refined::initView, entryMode);
}

// The candidate array is made with the page, so its count can be read before any reply has come,
// and the reference held here keeps it for as long as the page lives.
Refined::Refined() : TreasureSlotPage(kMainKey, kMaterialKey), m_pCandidates(engine::Array::create()) {}

Refined::~Refined() = default;

// The mode has to be stored before anything is placed, since placeSlots goes by it when both gems
// are held.
bool Refined::initView(int entryMode) {
    m_entryMode = entryMode;
    if (!BaseView::init()) return false;
    PanelTouch::follow(this);
    setTouchEnabled(true);
    return Artrefresh();
}

// The rows name members that are still null; build fills them from the layout. The buttons
// therefore come after it, as they take their positions from the places. A missing refine place
// puts that button at the origin instead of reading a null node.
bool Refined::Artrefresh() {
    if (!loadSheet()) return false;
    std::vector<PanelRow> rows = slotRows();
    rows.push_back(label(m_pMainHint, "1/4", "selectMainTre", {16, 45}));
    rows.push_back(label(m_pMaterialHint, "2/4", "selectMaterial", {16, 45}));
    rows.push_back(node(m_pRefinedPlace, "3"));
    rows.push_back(node(m_pMainPlace, "4"));
    rows.push_back(node(m_pMaterialPlace, "5"));
    rows.push_back(label(m_pAutoHint, "6", "AutoSelectMaterial", {15, 45}));
    rows.push_back(node(m_pAutoPlace, "7"));
    rows.push_back(label(m_pCostLabel, "11", nullptr, {16, 41}));
    rows.push_back(node(m_pHelpPlace, "12"));
    m_pRoot = build({"Refined", "refined.ccbi", rows});
    if (!m_pRoot) return false;
    keepSizes();
    CustomButtonCallBack(m_pRefinedBtn, this, callfunc_selector(Refined::refined), "refinedBtn.png",
                         "refinedBtn.png", "refinedBtn.png", kSheet,
                         m_pRefinedPlace ? m_pRefinedPlace->getPosition() : engine::Point());
    buttonselectCallBack(m_pMainBtn, m_pMainPlace, callfunc_selector(Refined::selectLib1), 3, "selectlib");
    buttonselectCallBack(m_pMaterialBtn, m_pMaterialPlace, callfunc_selector(Refined::selectLib2), 3,
                         "selectlib");
    buttonselectCallBack(m_pAutoBtn, m_pAutoPlace, callfunc_selector(Refined::AutoSelect), 1, "AutoSelect");
    helpButton(m_pHelpBtn, callfunc_selector(Refined::helpMess), m_pHelpPlace);
    return true;
}

int Refined::getConsum(int grade) {
    return TreasureRules::refineCost(grade);
}

// m_cost is stored even without a label, because refined tests the player's Scoin against it and
// the request carries it. refresh may hide the label and leave the old number here; refined
// returns before reading it when either gem is missing.
void Refined::showCost(int grade) {
    m_cost = getConsum(grade);
    if (m_pCostLabel) {
        m_pCostLabel->setVisible(true);
        m_pCostLabel->setString(std::to_string(m_cost).c_str());
    }
}

// A null gem counts as one with no properties, so matchedIds gets an empty list. The preview is
// only returned here; refresh is what stores it under kPreviewKey.
NewTreasureModel* Refined::resetSynthesisModel(const NewTreasureModel* main,
                                               const NewTreasureModel* material) {
    AddsortProp(main, 1);
    AddsortProp(material, 2);
    setList(kPreviewKey, TreasureRules::matchedIds(main ? main->propertyIds() : std::vector<int>(),
                                                   material ? material->propertyIds() : std::vector<int>()));
    return TreasureRules::refinePreview(main, material);
}

// Picks one of three states: the main gem alone, both gems, or nothing to show. A main gem of type
// 0 is shown as nothing. In both other states the cost follows the main gem's grade, so adding a
// material does not change it.
void Refined::refresh() {
    NewTreasureModel* main = held(kMainKey);
    NewTreasureModel* material = held(kMaterialKey);
    const bool hasMain = main && main->getGemType() != 0;
    if (hasMain && !material) {
        m_displayKey = kMainKey;
        AddsortProp(main, kMainKey);
        updateNameForceProp(main);
        showCost(main->getGemGrade());
        // Slots are counted from 0, unlike the registry keys: slot 0 is the main gem's (key 3) and
        // slot 1 the material's (key 4).
        emptySlot(1);
    } else if (hasMain && material) {
        m_displayKey = kPreviewKey;
        // main is read again for its grade after the controller has been written to, so it is held
        // here in case its record is let go in between.
        engine::RefPtr<NewTreasureModel> keep(main);
        NewTreasureModel* preview = resetSynthesisModel(main, material);
        tasks()->updateTreasureDic(preview, kPreviewKey);
        updateNameForceProp(preview);
        showCost(main->getGemGrade());
    } else {
        // A material without a main gem is dropped.
        if (!main && material) tasks()->updateTreasureDic(nullptr, kMaterialKey);
        // 0 matches none of the keys placeSlots tests, so no slot is filled in this state.
        m_displayKey = 0;
        if (m_pCostLabel) m_pCostLabel->setVisible(false);
        AddsortProp(nullptr, 0);
        updateNameForceProp(nullptr);
    }
}

// The record passed in is placed only when a single gem is shown. With both gems held it is
// ignored, and the slots take the gems stored under keys 3 and 4.
void Refined::placeSlots(const NewTreasureModel* record) {
    if (m_displayKey == kMainKey) {
        updateTreasureSelect(record, 0);
    } else if (m_displayKey == kMaterialKey) {
        updateTreasureSelect(record, 1);
    } else if (m_displayKey == kPreviewKey) {
        // AutoSelect and its reply set the mode to 0, so a page entered with kModeMain also fills
        // both slots once a material has been picked that way.
        if (m_entryMode == 0 || m_entryMode == TreasureRules::kModeMaterial) {
            updateTreasureSelect(held(kMainKey), 0);
            updateTreasureSelect(held(kMaterialKey), 1);
        } else if (m_entryMode == TreasureRules::kModeMain) {
            // A main gem just chosen: the bag has emptied the material key before the choice.
            updateTreasureSelect(held(kMainKey), 0);
        }
    }
}

// A key other than kMainKey is taken as the material's. The preview goes in either case, since it
// needs both gems. m_displayKey keeps its value until the next refresh.
void Refined::dropSlot(int key) {
    if (key == kMainKey) {
        emptySlot(0);
        emptySlot(1);
        tasks()->updateTreasureDic(nullptr, kMainKey);
        tasks()->updateTreasureDic(nullptr, kMaterialKey);
    } else {
        emptySlot(1);
        tasks()->updateTreasureDic(nullptr, kMaterialKey);
    }
    tasks()->updateTreasureDic(nullptr, kPreviewKey);
}

void Refined::setButtonsEnabled(bool enabled) {
    if (m_pRefinedBtn) m_pRefinedBtn->setEnabled(enabled);
    if (m_pAutoBtn) m_pAutoBtn->setEnabled(enabled);
    if (m_pMainBtn) m_pMainBtn->setEnabled(enabled);
    if (m_pMaterialBtn) m_pMaterialBtn->setEnabled(enabled);
}

// The key travels with the request and comes back in the reply, where bagArguments reads it;
// m_bagSlot changes only if the request went out.
void Refined::selectLib1() {
    if (requestGemBag(engine::Integer::create(kMainKey))) m_bagSlot = kMainKey;
}

void Refined::selectLib2() {
    if (requestGemBag(engine::Integer::create(kMaterialKey))) m_bagSlot = kMaterialKey;
}

bool Refined::bagArguments(engine::Object* reply, int& generalId, int& mode, int& generalRow) {
    generalId = 0;
    generalRow = 0;
    // A reply kept while another tab is shown opens no bag in place of the window.
    if (!isRunning()) return false;
    // The slot the request was for, whichever button was pressed since.
    if (NetReply::dataInt(reply) == kMainKey) {
        mode = TreasureRules::kModeMain;
        return true;
    }
    // The main gem is looked up when the reply arrives, not when the button is pressed, because it
    // may have been taken out in the meantime.
    NewTreasureModel* main = held(kMainKey);
    if (!main || main->getGemType() == 0) {
        toastKey("selectMainTreasure");
        return false;
    }
    mode = TreasureRules::kModeMaterial;
    return true;
}

engine::Object* Refined::bagList(engine::Object* reply) {
    // The material's bag asks for its list itself.
    return NetReply::dataInt(reply) == kMainKey ? reply : nullptr;
}

void Refined::refined() {
    NewTreasureModel* main = held(kMainKey);
    NewTreasureModel* material = held(kMaterialKey);
    if (!main || !material) return;
    // Scoin equal to the cost is enough: with a cost of 500, 500 passes and 499 gets the toast.
    if (player()->getScoin() < m_cost) {
        toastKey("NotEnoughScoin");
        return;
    }
    // Cleared before the star test, so ids left by an earlier prompt that was never confirmed
    // cannot hold back a refining sent without one.
    m_rareMainId = 0;
    m_rareMaterialId = 0;
    if (material->getProNum() < kRareStars) {
        onRefinedSendData();
        return;
    }
    // The prompt's OK refines these two: an auto select answered while it is up may put another material
    // in the slot.
    m_rareMainId = main->getGemId();
    m_rareMaterialId = material->getGemId();
    Tip::showTip(text("rareTreasure"), this, callfunc_selector(Refined::onRefinedSendData), nullptr, nullptr,
                 false);
}

void Refined::onRefinedSendData() {
    NewTreasureModel* main = held(kMainKey);
    NewTreasureModel* material = held(kMaterialKey);
    // After the rare-material prompt, only the gems it was shown for, while they are still in their slots.
    const int namedMain = m_rareMainId;
    const int namedMaterial = m_rareMaterialId;
    // Cleared before the first return, so the ids serve one call only, whether it sends or not.
    m_rareMainId = 0;
    m_rareMaterialId = 0;
    if (!main || !material) return;
    // A namedMaterial of 0 means no prompt was shown and the ids are not compared. If the prompt
    // named gems 12 and 30 and the slots now hold 12 and 31, nothing is sent.
    if (namedMaterial && (main->getGemId() != namedMain || material->getGemId() != namedMaterial)) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(main->getGemId()), "GemId1");
    params->setObject(engine::Integer::create(material->getGemId()), "GemId2");
    params->setObject(engine::Integer::create(0), "MerageGrade");
    params->setObject(engine::Integer::create(1), "IsRefine");
    // The cost of this refining goes with it: another main gem, or another refining, may change the
    // cost shown before the reply.
    RequestOptions options = gemRequest(true);
    options.data = engine::Integer::create(m_cost);
    request(TreasureReplies::kMergeType, params, callfuncO_selector(Refined::synthesisCallBack), options);
}

void Refined::synthesisCallBack(engine::Object* reply) {
    logReply(reply);
    engine::RefPtr<Refined> hold(this);
    NewTreasureModel* refinedGem = TreasureReplies::readNewGem(reply);
    // Without a gem in the reply nothing changes: both gems stay in their slots and no Scoin is
    // taken.
    if (!refinedGem) return;
    engine::RefPtr<NewTreasureModel> keep(refinedGem);
    tasks()->updateTreasureDic(refinedGem, kMainKey);
    tasks()->updateTreasureDic(nullptr, kMaterialKey);
    tasks()->updateTreasureDic(nullptr, kPreviewKey);
    // From here the page is put by hand into the state refresh gives a main gem alone.
    m_displayKey = kMainKey;
    AddsortProp(refinedGem, kMainKey);
    updateNameForceProp(refinedGem);
    PlayerInfo* player = ::player();
    // The amount is the cost stored when the request was sent, not m_cost. If 300 was sent and 500
    // is shown by now, 1000 Scoin become 700.
    player->setScoin(ReplyNumber::subtract(player->getScoin(), NetReply::dataInt(reply)));
    showCost(refinedGem->getGemGrade());
    emptySlot(1);
    // The detail dialog only over the page itself, not over another tab.
    if (isRunning()) NewTreasureDialog::create(refinedGem);
    // The list may still hold the material just used up, so the next AutoSelect has to ask the
    // server again.
    m_pCandidates->removeAllObjects();
    m_candidateIndex = 0;
}

void Refined::AutoSelect() {
    NewTreasureModel* main = held(kMainKey);
    if (!main || main->getGemType() < 1) {
        toastKey("selectMainTreasure");
        return;
    }
    if (m_pCandidates->count() == 0) {
        engine::Dictionary* params = engine::Dictionary::create();
        params->setObject(engine::Integer::create(main->getGemId()), "GemId");
        request(TreasureReplies::kAutoSelectType, params, callfuncO_selector(Refined::AutoselectCallBack),
                gemRequest());
        return;
    }
    // Wraps before the index is used. With three candidates the reply places number 0, the next
    // presses place 1 and 2, and then the index is 3 and goes back to 0.
    if (m_candidateIndex >= static_cast<int>(m_pCandidates->count())) m_candidateIndex = 0;
    m_entryMode = 0;
    tasks()->updateTreasureDic(m_pCandidates->objectAtIndex(static_cast<unsigned int>(m_candidateIndex)),
                               kMaterialKey);
    refresh();
    ++m_candidateIndex;
}

void Refined::AutoselectCallBack(engine::Object* reply) {
    logReply(reply);
    // The old list goes first, so after an empty reply the material slot stays as it was and the
    // next press sends a new request.
    m_pCandidates->removeAllObjects();
    m_pCandidates->addObjectsFromArray(TreasureReplies::readGemList(reply));
    if (m_pCandidates->count() == 0) {
        toastKey("noRefinde");
        return;
    }
    m_entryMode = 0;
    tasks()->updateTreasureDic(m_pCandidates->objectAtIndex(0), kMaterialKey);
    // Candidate 0 is already in the slot, so the next press starts at 1; with a single candidate
    // that wraps back to 0.
    m_candidateIndex = 1;
    refresh();
}

void Refined::helpMess() {
    showHelp(2);
}

void Refined::registerWithTouchDispatcher() {
    TreasureSlotPage::registerWithTouchDispatcher();
}
