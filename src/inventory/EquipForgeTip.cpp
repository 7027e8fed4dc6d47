/*
 * Builds a tip from a layout, fills it once and then waits for a touch to remove it.
 * Initialisation caches the layout's labels and places by tag and writes the captions. One of two
 * fillers follows: one reads an owned record and counts the suit pieces its wearer has on, the
 * other reads only the equipment table. Both write through tag lookups that may give null, so a
 * missing label costs only its own text. Text is set before anything is placed beside it, because
 * positions come from the width of the neighbour.
 */
#include "inventory/EquipForgeTip.h"

#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/SkillCfg.h"
#include "config/base/TableRow.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "generals/model/GeneralListModel.h"
#include "inventory/views/EquipSkillQualityColor.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "widgets/XCustomButton.h"
#include "widgets/XItemIcon.h"

#include <cmath>
#include <string>

namespace {
constexpr int kName = 1;
constexpr int kSlot = 2;
constexpr int kRecommendValue = 3;
constexpr int kWornCount = 13;
constexpr int kSetLines[3] = {14, 15, 16};
constexpr int kPrice = 23;
constexpr int kIconHolder = 24;
constexpr int kCloseMarker = 26;
constexpr int kRecommendTitle = 27;
constexpr int kButtonPlace = 30;
constexpr int kStrengthen = 31;
constexpr int kSection = 32;
constexpr int kRequirement = 33;
constexpr int kAfterRecommend = 34;
// Tags of the bonus captions. Each value label has the next tag, so caption 6 goes with value 7;
// initTip and showValues both rely on this.
constexpr int kAttributeNames[4] = {4, 6, 8, 10};
// Same order as kAttributeNames and as the arrays given to showValues: force, wit, leader, speed.
// Reordering one means reordering all three.
constexpr const char* kAttributeKeys[4] = {"goodsForceLabel", "goodsWitLabel", "goodsLeaderLabel",
                                           "goodsSpeedLabel"};
constexpr int kLit = 1005;
constexpr int kDim = 42;

// May give null for a type the table lacks; callers test the row before reading it.
EquipConfig* rowOf(int type) {
    return goods()->getEquipCfgByType(static_cast<unsigned int>(type));
}
void style(engine::LabelTTF* label, int size, int colour) {
    EquipSkillQualityColor::style(label, {size, colour});
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}
} // namespace

EquipForgeTip* EquipForgeTip::create(int subject, int form) {
    return engine::create<EquipForgeTip>(&EquipForgeTip::initTip, subject, form);
}

// The subject is an equipment id in the detail form and an equipment type in the preview form.
// Both values are stored first because the fillers read them from the members.
bool EquipForgeTip::initTip(int subject, int form) {
    m_subject = subject;
    m_form = form;
    if (!BaseView::init()) return false;
    // Whatever of the tip could be built, it closes at the first touch.
    PanelTouch::follow(this, kTouchOffset, true);
    // Each array is bound from a starting tag, so m_pLines[0] is tag 1, m_pFeatures[0] is tag 18
    // and m_pLevels[0] is tag 31. labelOf repeats these offsets; change both together.
    m_pRoot = build({"EquipForgeTip",
                     "EquipForgeTip.ccbi",
                     {
                         labels(m_pLines, "", 1),
                         labels(m_pFeatures, "", 18),
                         label(m_pPrice, std::to_string(kPrice)),
                         node(m_pIconHolder, std::to_string(kIconHolder)),
                         node(m_pCloseMarker, std::to_string(kCloseMarker)),
                         label(m_pRecommendTitle, std::to_string(kRecommendTitle)),
                         nodes(m_pHidden, "", 28),
                         node(m_pButtonPlace, std::to_string(kButtonPlace)),
                         labels(m_pLevels, "", kStrengthen),
                         node(m_pAfterRecommend, std::to_string(kAfterRecommend)),
                     }});
    // A tip without its layout still shows (empty) and closes at the first touch.
    if (!m_pRoot) return true;
    // The caption text is set before placeAfter, which puts the value label at the caption's right
    // end and so needs the final width.
    for (int i = 0; i < 4; ++i) {
        engine::LabelTTF* name = labelOf(kAttributeNames[i]);
        style(name, 16, 26);
        setText(name, texts()->getLanguageByKey(kAttributeKeys[i], nullptr, nullptr));
        placeAfter(kAttributeNames[i] + 1, kAttributeNames[i]);
    }
    style(labelOf(12), 16, 26);
    setText(labelOf(12), texts()->getLanguageByKey("EquipForgeAttributeTile", nullptr, nullptr));
    style(labelOf(18), 16, 26);
    setText(labelOf(18), texts()->getLanguageByKey("EquipForgeFeatureTile", nullptr, nullptr));
    for (int tag = 19; tag <= 21; ++tag)
        style(labelOf(tag), 14, 1001);
    style(labelOf(kStrengthen), 16, 41);
    style(labelOf(kSection), 16, 44);
    // The worn count and set lines start hidden and are shown again only once they have content;
    // nothing here shows tags 28 and 29 again.
    for (int tag : {kWornCount, kSetLines[0], kSetLines[1], kSetLines[2], 28, 29})
        if (engine::Node* n = nodeOf(tag)) n->setVisible(false);
    // Runs before either filler, since both show an icon. On failure the tip is still created,
    // with its captions written but no equipment data.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return true;
    // Any other form value leaves just the captions.
    if (m_form == kDetailForm)
        ShowEquipInfo();
    else if (m_form == kPreviewForm)
        ShowEquipForgeInfo();
    return true;
}

// Children go while the tip's own members still exist; these are already destroyed when a base
// destructor runs.
EquipForgeTip::~EquipForgeTip() {
    removeAllChildrenWithCleanup(true);
}

// Turns a layout tag into its cached label: tag 20 gives m_pFeatures[2] and tag 33 gives
// m_pLevels[2]. Tags that are not labels, such as 17 or 24, give null.
engine::LabelTTF* EquipForgeTip::labelOf(int tag) const {
    if (tag >= 1 && tag <= 16) return m_pLines[tag - 1];
    if (tag >= 18 && tag <= 21) return m_pFeatures[tag - 18];
    if (tag >= kStrengthen && tag <= kRequirement) return m_pLevels[tag - kStrengthen];
    if (tag == kPrice) return m_pPrice;
    return tag == kRecommendTitle ? m_pRecommendTitle : nullptr;
}

// Labels are tried first, then places, so placeAfter can line up either kind by tag.
engine::Node* EquipForgeTip::nodeOf(int tag) const {
    if (engine::LabelTTF* found = labelOf(tag)) return found;
    switch (tag) {
    case kIconHolder:
        return m_pIconHolder;
    case kCloseMarker:
        return m_pCloseMarker;
    case 28:
    case 29:
        return m_pHidden[tag - 28];
    case kButtonPlace:
        return m_pButtonPlace;
    case kAfterRecommend:
        return m_pAfterRecommend;
    default:
        return nullptr;
    }
}

// Moves only x: a neighbour at x 100 that is 40 wide puts the node at 140. The sum uses the
// unscaled width and takes the neighbour's x as its left edge. If either node is missing, nothing
// moves.
void EquipForgeTip::placeAfter(int tag, int afterTag) {
    engine::Node* placed = nodeOf(tag);
    engine::Node* after = nodeOf(afterTag);
    if (!placed || !after) return;
    placed->setPositionX(after->getPositionX() + after->getContentSize().width);
}

// Holder and row are both checked before an icon is made, so an unknown type leaves the holder
// empty. The holder owns the icon once it is added; m_pIcon is a plain pointer to it.
void EquipForgeTip::showIcon(int equipType) {
    engine::Node* holder = m_pIconHolder;
    EquipConfig* row = rowOf(equipType);
    if (!holder || !row) return;
    m_pIcon = XItemIcon::create();
    if (!m_pIcon) return;
    m_pIcon->setScale(1.2f);
    holder->addChild(m_pIcon);
    m_pIcon->setSelectBoxColor(row->getQuality());
    m_pIcon->setSelected(false);
    m_pIcon->setPathstr(Singleton<PathManager>::instance()->getEqueipFilePath(row->getEquipType()));
}

void EquipForgeTip::showSlotAndRequirement(int part, int requiredLevel) {
    engine::LabelTTF* slot = labelOf(kSlot);
    style(slot, 16, 26);
    // Only parts 1 to 6 have a name text; for other values the label keeps the text it had.
    if (part >= 1 && part <= 6)
        setText(slot, texts()->getLanguageByKey("equipPart" + std::to_string(part), nullptr, nullptr));
    placeAfter(kRequirement, kSlot);
    engine::LabelTTF* recommend = labelOf(kRecommendValue);
    style(recommend, 16, 28);
    setText(recommend, texts()->getLanguageByKey("EquipRecommendAllTile", nullptr, nullptr));
    engine::LabelTTF* requirement = labelOf(kRequirement);
    style(requirement, 16, 28);
    setText(requirement, texts()->getOnespellLanguage(requiredLevel, "EquipLevelNewTip"));
    engine::LabelTTF* title = labelOf(kRecommendTitle);
    style(title, 16, 26);
    setText(title, texts()->getLanguageByKey("EquipRecommendTile", nullptr, nullptr));
    // The value and place 34 both start at the right end of the title, so the title's text must
    // already be set.
    placeAfter(kRecommendValue, kRecommendTitle);
    placeAfter(kAfterRecommend, kRecommendTitle);
}

void EquipForgeTip::showValues(const std::array<int, 4>& values) {
    for (int i = 0; i < 4; ++i) {
        engine::LabelTTF* value = labelOf(kAttributeNames[i] + 1);
        style(value, 16, 28);
        setText(value, "+" + std::to_string(values[static_cast<size_t>(i)]));
    }
}

// Record and table row are needed separately: a record without a row still shows icon-independent
// data such as price, name, bonuses and properties, but no slot or required level. SuitNum runs in
// every case, so even a missing record ends with a worn count of 0.
void EquipForgeTip::ShowEquipInfo() {
    EquipModel* record = Singleton<EquipListModel>::instance()->getEquipModelById(m_subject);
    EquipConfig* row = record ? rowOf(record->getEquipType()) : nullptr;
    if (record) {
        showIcon(record->getEquipType());
        engine::LabelTTF* price = labelOf(kPrice);
        style(price, 16, 26);
        // Fractions of the price round up: 10.2 is shown as 11.
        setText(price, std::to_string(TableRow::truncate(std::ceil(record->getPrice()))));
        const int level = static_cast<int>(record->getStrengthenLv());
        if (engine::LabelTTF* section = labelOf(kSection)) texts()->ShowStrengSection(section, level, 2);
        if (engine::LabelTTF* strengthen = labelOf(kStrengthen))
            texts()->ShowStrengSection(strengthen, level, 1);
        engine::LabelTTF* name = labelOf(kName);
        style(name, 16, 45);
        setText(name, texts()->getEquipNameByType(record->getEquipType()));
        placeAfter(kSection, kName);
    }
    if (row) showSlotAndRequirement(row->getEquipPart(), row->getRequireLevel());
    if (record) {
        showValues(
            {record->getAddForce(), record->getAddWit(), record->getAddLeader(), record->getAddSpeed()});
        for (int n = 1; n <= 3; ++n) {
            engine::LabelTTF* label = labelOf(18 + n);
            if (!label) continue;
            const int id = record->getPropertyId(n);
            // Ids below 1 mean an empty property place; it gets the placeholder text for its
            // number and keeps the style set in initTip.
            if (id < 1) {
                setText(label,
                        texts()->getLanguageByKey("EquipForgeTipDesc" + std::to_string(n), nullptr, nullptr));
                continue;
            }
            label->setVisible(true);
            EquipSkillQualityColor::apply(label, Singleton<SkillCfg>::instance()->getSkillQuality(id),
                                          EquipSkillQualityColor::kMaterial);
            setText(label, "\xe3\x80\x90" + texts()->getSkillNameByType(id) + "\xe3\x80\x91" +
                               texts()->getSkillDesc(id));
        }
    }
    SuitNum();
}

// Counts the pieces of this suit on the piece's wearer, this one included when it is worn. An
// unworn piece, or a wearer not in the general list, leaves the count at 0.
void EquipForgeTip::SuitNum() {
    m_wornCount = 0;
    EquipModel* record = Singleton<EquipListModel>::instance()->getEquipModelById(m_subject);
    EquipConfig* row = record ? rowOf(record->getEquipType()) : nullptr;
    if (!record) {
        showSuitDescribe(0);
        SetEquipDescribeColor(0);
        return;
    }
    m_suitType = row ? row->getSuitType() : 0;
    const int wearer = record->getWearerId();
    GeneralModel* general =
        wearer > 0 ? Singleton<GeneralListModel>::instance()->getGeneralInfo(wearer) : nullptr;
    if (general) {
        EquipListModel* equips = Singleton<EquipListModel>::instance();
        for (int id : {general->getSashId(), general->getHelmetId(), general->getJewelryId(),
                       general->getBootsId(), general->getArmourId(), general->getWeaponId()}) {
            // An id of 0 or less is an empty slot. Worn pieces whose record or table row is
            // missing are not counted.
            if (id <= 0) continue;
            EquipModel* worn = equips->getEquipModelById(id);
            EquipConfig* wornRow = worn ? rowOf(worn->getEquipType()) : nullptr;
            if (wornRow && wornRow->getSuitType() == m_suitType) ++m_wornCount;
        }
    }
    // The order matters: showSuitDescribe styles every line dim, so lighting the reached lines has
    // to come after it.
    showSuitDescribe(m_suitType);
    SetEquipDescribeColor(m_wornCount);
}

// Without an entry for the suit type the lines stay hidden, as initTip left them.
void EquipForgeTip::showSuitDescribe(int suitType) {
    engine::Dictionary* effects = goods()->getSuitEffect();
    auto* suit = effects ? dynamic_cast<engine::Dictionary*>(effects->objectForKey(std::to_string(suitType)))
                         : nullptr;
    if (!suit) return;
    constexpr const char* kPieces[3] = {"2", "4", "6"};
    for (int i = 0; i < 3; ++i) {
        engine::LabelTTF* line = labelOf(kSetLines[i]);
        if (!line) continue;
        const int effect = suit->valueForKey(kPieces[i])->intValue();
        style(line, 14, kDim);
        setText(line, std::string("( ") + kPieces[i] + " )" + texts()->getEquipPropertDes(effect));
        line->setVisible(true);
    }
}

// Line i needs 2 * (i + 1) pieces, so a count of 5 lights the lines for 2 and 4 but not 6, and the
// label reads "( 5/6 )".
void EquipForgeTip::SetEquipDescribeColor(int count) {
    for (int i = 0; i < 3; ++i) {
        engine::LabelTTF* line = labelOf(kSetLines[i]);
        if (!line) continue;
        style(line, 14, count >= 2 * (i + 1) ? kLit : kDim);
        line->updateTexture();
    }
    engine::LabelTTF* worn = labelOf(kWornCount);
    style(worn, 16, 26);
    setText(worn, "( " + std::to_string(count) + "/6 )");
    if (worn) worn->setVisible(true);
}

// The subject is a type here, so no owned record is looked up: bonuses come from the table row and
// all three properties show placeholders.
void EquipForgeTip::ShowEquipForgeInfo() {
    EquipConfig* row = rowOf(m_subject);
    showIcon(m_subject);
    engine::LabelTTF* price = labelOf(kPrice);
    style(price, 16, 26);
    setText(price, "0");
    engine::LabelTTF* name = labelOf(kName);
    style(name, 16, 45);
    setText(name, texts()->getEquipNameByType(m_subject));
    if (row) {
        showSlotAndRequirement(row->getEquipPart(), row->getRequireLevel());
        showValues({row->getAddForce(), row->getAddWit(), row->getAddLeader(), row->getAddSpeed()});
    }
    for (int n = 1; n <= 3; ++n)
        setText(labelOf(18 + n),
                texts()->getLanguageByKey("EquipForgeTipDesc" + std::to_string(n), nullptr, nullptr));
    m_suitType = row ? row->getSuitType() : 0;
    // With a count of 0 all lines are dim, so the order of these two calls makes no difference,
    // unlike in SuitNum.
    SetEquipDescribeColor(0);
    showSuitDescribe(m_suitType);
}

void EquipForgeTip::WearOffEquip(int showFlag, int worn, engine::Object* item, engine::Object* target,
                                 engine::SEL_CallFuncO selector) {
    // Stored before the checks, so a later call replaces target, selector and item even when the
    // button already exists; that button keeps its first picture.
    m_pTarget = target;
    m_selector = selector;
    m_pItem = item;
    if (showFlag != 1 || !m_pRoot || m_pButton) return;
    const char* frame = worn == 0 ? "button_puton.png" : "buttop_putdown.png";
    // The button's offset of -150 is lower than the tip's -125, which puts it ahead of the tip for
    // a touch that would otherwise close it.
    m_pButton = XCustomButton::create(this, callfunc_selector(EquipForgeTip::putonGeneral), frame, frame,
                                      frame, "icon.plist", PanelTouch::priority(kButtonOffset));
    if (!m_pButton) return;
    if (m_pButtonPlace) m_pButton->setPosition(m_pButtonPlace->getPosition());
    if (engine::Application::getTargetPlatform() != kTabletPlatform) {
        m_pButton->setScale(1.3f);
        m_pButton->setDefaultScale(1.3f);
    }
    m_pRoot->addChild(m_pButton);
}

void EquipForgeTip::putonGeneral() {
    // The target is held weakly: if the opener is gone, the tap does nothing. The item is held
    // strongly and stays alive until the tip lets go of it.
    engine::Object* target = m_pTarget.get();
    if (!target || !m_pItem || !m_selector) return;
    // The callback may remove the tip, and m_pButton is read afterwards, so this reference keeps
    // the object alive until the method returns.
    engine::RefPtr<EquipForgeTip> hold(this);
    (target->*m_selector)(m_pItem.get());
    if (m_pButton) m_pButton->setEnabled(false);
}

// Touch is switched on after the base has entered and off before it leaves, so the tip takes
// touches only while on stage.
void EquipForgeTip::onEnter() {
    BaseView::onEnter();
    setTouchEnabled(true);
}

void EquipForgeTip::onExit() {
    setTouchEnabled(false);
    BaseView::onExit();
}

void EquipForgeTip::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool EquipForgeTip::ccTouchBegan(engine::Touch*, engine::Event*) {
    // A layout without its close marker would leave the tip up for good: it closes as well.
    if (m_closed) return false;
    // Removal from the parent may drop the last other reference, so the tip holds itself until it
    // returns. m_closed is set first, so a further touch is refused instead of removing it twice.
    engine::RefPtr<EquipForgeTip> hold(this);
    m_closed = true;
    m_pCloseMarker = nullptr;
    removeFromParentAndCleanup(true);
    return true;
}
