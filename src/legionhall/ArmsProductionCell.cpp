/*
 * Shows two workshop slots in one table cell and passes a press on a slot's button back to the
 * page. setInfo picks the two records of the cell's index from the page's dictionary, draws them
 * and leaves each in its button's parameter dictionary, where callFunc finds it. Between redraws,
 * refreshProductTime rewrites only the phase and time left, through the same countDown that the
 * full draw uses. The page's targets for presses and for run-out times are kept apart, each with
 * its own selector.
 */
#include "legionhall/ArmsProductionCell.h"

#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "legionhall/model/ProductionModel.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "widgets/XButtonExt.h"

using namespace engine;

namespace {
// Needed before frames are looked up by name. Without the sheet initView fails, and setInfo
// returns with the slots and their button parameters as they were.
bool loadSheet() {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("newLegion.plist"));
}
// Null for a missing dictionary, a missing key or an object of another type, so callers need one
// check only. Keys are decimal text counted from "1".
ProductionModel* slotAt(Dictionary* slots, int key) {
    return slots ? dynamic_cast<ProductionModel*>(slots->objectForKey(std::to_string(key))) : nullptr;
}
} // namespace

ArmsProductionCell* ArmsProductionCell::create(const std::string& backgroundFrame) {
    return engine::create<ArmsProductionCell>(&ArmsProductionCell::initView, backgroundFrame);
}

bool ArmsProductionCell::initView(const std::string& backgroundFrame) {
    if (!BaseButton::init()) return false;
    std::vector<PanelRow> rows{node(m_pPortraitRef, "3")};
    // Both slots share one numbering in the layout: the first slot's owner label is "1/9", the
    // second's "2/9".
    for (int i = 0; i < 2; ++i) {
        Slot& s = m_slots[i];
        const std::string at = std::to_string(i + 1);
        rows.push_back(node(s.picture, at));
        rows.push_back(node(s.portrait1, at + "/2"));
        rows.push_back(label(s.name1, at + "/3", nullptr, {14, 41}));
        rows.push_back(node(s.portrait2, at + "/5"));
        rows.push_back(label(s.name2, at + "/6", nullptr, {14, 41}));
        rows.push_back(node(s.buttonPlace, at + "/7"));
        rows.push_back(label(s.caption, at + "/8", "produtionTime", {15, 41}));
        rows.push_back(label(s.owner, at + "/9", nullptr, {16, 45}));
        rows.push_back(label(s.time, at + "/10", nullptr, {15, 41}));
    }
    Node* root = buildLayout(this, {"ArmsProductionCell", "ArmsProductionCell.ccbi", rows});
    if (!root || !loadSheet()) return false;
    setContentSize(root->getContentSize());
    SpriteFrame* background = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(backgroundFrame);
    for (Slot& s : m_slots) {
        if (s.picture && background) s.picture->setDisplayFrame(background);
        // The button is bound to this dictionary once. Later redraws change the "param" entry
        // inside it, so the dictionary itself must not be replaced or the button would go on
        // sending the old one.
        s.param = Dictionary::create();
        s.button = XButtonExt::create(panelText("battleCheTuiLable"), this,
                                      callfuncO_selector(ArmsProductionCell::callFunc), s.param.get(), 3, 50,
                                      37, 3, 0);
        if (!s.button) continue;
        // Placed by its centre: a layer ignores its anchor for its position unless told otherwise.
        s.button->ignoreAnchorPointForPosition(false);
        // With the anchor in the middle, the button's centre lands on the position of its
        // placeholder node.
        s.button->setAnchorPoint(Point(0.5f, 0.5f));
        if (s.buttonPlace) s.button->setPosition(s.buttonPlace->getPosition());
        if (s.picture) s.picture->addChild(s.button);
    }
    return true;
}

const char* ArmsProductionCell::getProductionFlagStr(int state, XButtonExt* button) {
    // Enabled first, because the same button may have been disabled by an earlier state 5 or by an
    // empty slot.
    if (button) button->setEnabled(true);
    switch (state) {
    case ProductionModel::kFree:
        return "Production";
    case ProductionModel::kOwnProducing:
        return "Invitation";
    case ProductionModel::kOwnReady:
        return "harvest";
    case ProductionModel::kAssistFull:
        if (button) button->setEnabled(false);
        return "assistFiriend";
    // State 4 and state 0 share the caption of state 5, but leave the button enabled.
    default:
        return "assistFiriend";
    }
}

void ArmsProductionCell::setInfo(int index, Dictionary* slots, Object* target, SEL_CallFuncO selector,
                                 int kind) {
    m_pTarget = target;
    m_selector = selector;
    m_kind = kind;
    // The dictionary holds the upper slots in its first half and their partners in the second.
    // With 6 entries half is 3, so index 0 reads keys "1" and "4" and index 2 reads "3" and "6".
    // This relies on the count being even, which the filler slot ensures.
    const int half = slots ? static_cast<int>(slots->count() / 2) : 0;
    ProductionModel* records[2] = {slotAt(slots, index + 1), slotAt(slots, index + half + 1)};
    if (!loadSheet()) return;
    for (int i = 0; i < 2; ++i) {
        showSlot(m_slots[i], records[i]);
        // A slot without a record loses its old entry, otherwise callFunc could send the record
        // shown there before.
        if (records[i])
            m_slots[i].param->setObject(records[i], "param");
        else
            m_slots[i].param->removeObjectForKey("param");
    }
}

void ArmsProductionCell::showSlot(Slot& s, ProductionModel* record) {
    // A product id below 1 counts as empty, just like no record. Hiding the picture takes the
    // button, its child, out of sight as well.
    if (!record || record->getProductColId() < 1) {
        if (s.picture) s.picture->setVisible(false);
        if (s.button) s.button->setEnabled(false);
        if (s.caption) s.caption->setVisible(false);
        if (s.time) s.time->setVisible(false);
        return;
    }
    // Undoes what an empty or idle record may have hidden here earlier; the caption and time are
    // hidden again below if there is nothing to count.
    if (s.picture) s.picture->setVisible(true);
    record->setSprite(s.picture);
    if (s.caption) s.caption->setVisible(true);
    if (s.time) s.time->setVisible(true);
    const char* key = getProductionFlagStr(record->getProductionFlag(), s.button);
    if (s.button) s.button->setLabel(panelText(key));
    if (s.owner)
        s.owner->setString(record->getNickName().empty()
                               ? panelText("Workshopidle").c_str()
                               : panelText("whoWorkshop", {record->getNickName()}).c_str());
    if (!countDown(s, record)) {
        if (s.caption) s.caption->setVisible(false);
        if (s.time) s.time->setVisible(false);
    }
    const struct {
        Sprite* portrait;
        LabelTTF* name;
        int icon;
        std::string nick;
    } places[] = {{s.portrait1, s.name1, record->getAssistUserIcon1(), record->getAssistNickName1()},
                  {s.portrait2, s.name2, record->getAssistUserIcon2(), record->getAssistNickName2()}};
    for (const auto& p : places) {
        if (p.portrait) {
            // An icon id below 1 means a vacant place: default portrait and blank name, whatever
            // nickname the record holds.
            if (p.icon < 1) {
                showFrame(p.portrait, "legiondefault.png");
            } else {
                p.portrait->initWithFile(Singleton<PathManager>::instance()->getPlayerIconFile(p.icon));
            }
            // Fitted after each change of image, since images may differ in size and the scale has
            // to follow the new one.
            fitWidth(p.portrait, m_pPortraitRef);
        }
        if (p.name) p.name->setString(p.icon < 1 ? "" : p.nick.c_str());
    }
}

// Writes the slot's phase and time left; false when it neither produces nor waits for its harvest.
bool ArmsProductionCell::countDown(Slot& s, ProductionModel* record) {
    // The record's two sums are compared with the server's clock, so they act as end times: an end
    // of 1000 at server time 940 leaves 60. Production counts to the crop's end, a ready slot to
    // the end of its harvest.
    const long long now = Singleton<TimerManager>::instance()->getServerTime();
    const char* caption = nullptr;
    long long left = 0;
    if (record->isProducing()) {
        caption = "workTime";
        left = record->getCropRestSum() - now;
    } else if (record->isReady()) {
        caption = "harvestTime";
        left = record->getInvalidRestSum() - now;
    } else {
        return false;
    }
    if (s.caption) s.caption->setString(panelText(caption).c_str());
    if (s.time) s.time->setString(StringUtils::formatTime(ReplyNumber::saturated(left)).c_str());
    return true;
}

void ArmsProductionCell::refreshProductTime(int index, Dictionary* slots, Object* target,
                                            SEL_CallFuncO selector) {
    m_pRefreshTarget = target;
    m_refreshSelector = selector;
    // Has to split the dictionary just as setInfo does, or the times would be written to the wrong
    // slots.
    const int half = slots ? static_cast<int>(slots->count() / 2) : 0;
    ProductionModel* records[2] = {slotAt(slots, index + 1), slotAt(slots, index + half + 1)};
    const long long now = Singleton<TimerManager>::instance()->getServerTime();
    for (int i = 0; i < 2; ++i) {
        ProductionModel* record = records[i];
        if (!record || record->getProductColId() < 1) continue;
        if (!record->isProducing() && !record->isReady()) continue;
        const long long left =
            (record->isProducing() ? record->getCropRestSum() : record->getInvalidRestSum()) - now;
        // An end time of 500 is still written at 499, with 1 left; at 500 nothing is left and the
        // page is called instead.
        if (left < 1) {
            // Keeps the record alive during the callback, in which the page may replace its slots
            // and drop its own reference.
            RefPtr<ProductionModel> hold(record);
            if (Object* t = m_pRefreshTarget.get(); t && m_refreshSelector) (t->*m_refreshSelector)(record);
            continue;
        }
        countDown(m_slots[i], record);
    }
}

void ArmsProductionCell::callFunc(Object* data) {
    auto* param = dynamic_cast<Dictionary*>(data);
    Object* record = param ? param->objectForKey("param") : nullptr;
    // The target is held weakly, so a press after the page has gone finds null and does nothing.
    Object* target = m_pTarget.get();
    if (record && target && m_selector) (target->*m_selector)(record);
}
