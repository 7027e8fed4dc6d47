/*
 * Shows the details of one equipment, war book, treasure or gem in a tip that removes itself when
 * touched. The layout's content node holds numbered slots; a show method finds its configuration
 * row, styles the slots for its kind, writes texts by slot number and colours the name last, since
 * styling gives it a general colour. Equipment also has a suit block, lit by how many matching
 * pieces the wearer has on. An unknown type returns before anything is changed.
 */
#include "gems/views/showTipWithAttributes.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/TreasureConfig.h"
#include "config/TreasureData.h"
#include "config/WarBookConfig.h"
#include "config/base/TableRow.h"
#include "core/base/StringUtils.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "generals/model/GeneralListModel.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

#include <climits>

using namespace engine;

namespace {
constexpr const char* kBullet = "1024_768/logo/coin/LightPoint.png";
constexpr int kLit = 1005;
constexpr int kGrey = 42;

// An owned record's values take precedence and the configuration's are the fallback, so c must not
// be null when e is. The index order matches the addProperty texts, 1 to 7, with 7 handled by the
// default branch.
int bonusAt(const EquipModel* e, const EquipConfig* c, int index) {
    switch (index) {
    case 1:
        return e ? e->getAddForce() : c->getAddForce();
    case 2:
        return e ? e->getAddWit() : c->getAddWit();
    case 3:
        return e ? e->getAddLeader() : c->getAddLeader();
    case 4:
        return e ? e->getAddSpeed() : c->getAddSpeed();
    case 5:
        return e ? e->getAddAttack() : c->getAddAttack();
    case 6:
        return e ? e->getAddLife() : c->getAddLift();
    default:
        return e ? e->getAddDefense() : c->getAddDefense();
    }
}

// Picks a text key from part and strengthen level: part 1 at level 150 gives EquipStrengLevel2,
// part 3 at level 200 gives EquipStrengLevel4. Below level 100, or for a part outside 1 to 6, the
// key is empty and the name gets no suffix.
std::string suffixKey(int part, int level) {
    if (part < 1 || part > 6 || level < 100) return "";
    const bool high = level >= 200;
    if (part == 3) return high ? "EquipStrengLevel4" : "EquipStrengLevel1";
    if (part == 6) return high ? "EquipStrengLevel6" : "EquipStrengLevel3";
    return high ? "EquipStrengLevel5" : "EquipStrengLevel2";
}
} // namespace

showTipWithAttributes* showTipWithAttributes::create(int layout) {
    return engine::create<showTipWithAttributes>(&showTipWithAttributes::initWithLayout, layout);
}

bool showTipWithAttributes::initWithLayout(int layout) {
    if (!Layer::init()) return false;
    // Mode, priority and swallowing are set before touch is enabled, so they are in place when the
    // layer starts to receive touches. In cocos2d-x dispatching a lower number is served earlier,
    // which puts INT_MIN ahead of other layers.
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(INT_MIN);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Paths are chains of tags, so 20/3 is child 3 of node 20. Only a missing root makes creation
    // fail; the other pointers are tested where they are used.
    m_pRoot =
        buildLayout(this, {"showTipWithAttributes",
                           layout == 1 ? "showTipWithAttributes1.ccbi" : "showTipWithAttributes.ccbi",
                           {node(m_pContent, "1"), node(m_pSuitPanel, "20"), label(m_pSuitTitle, "20/1"),
                            label(m_pSuit[0], "20/3"), label(m_pSuit[1], "20/4"), label(m_pSuit[2], "20/5"),
                            label(m_pSuitCount, "20/6")}});
    if (!m_pRoot) return false;
    // Hidden from the start because showEquipment alone turns it on; the other kinds never touch
    // it.
    if (m_pSuitPanel) m_pSuitPanel->setVisible(false);
    return true;
}

Node* showTipWithAttributes::slot(int n) const {
    return m_pContent ? m_pContent->getChildByTag(n) : nullptr;
}

// Gives null for an absent slot and also for a node that is not a label, so setText and style
// quietly skip both.
LabelTTF* showTipWithAttributes::slotLabel(int n) const {
    return dynamic_cast<LabelTTF*>(slot(n));
}

// Only 2 and 4 are matched; another number, such as 6, gets the third line's colour. The colours
// reflect the suit after SetEquipDescribeColor has run.
int showTipWithAttributes::getLineColour(int pieces) const {
    return pieces == 2 ? m_lineColours[0] : pieces == 4 ? m_lineColours[1] : m_lineColours[2];
}

void showTipWithAttributes::style(int n, int size, int colour) {
    if (LabelTTF* l = slotLabel(n)) {
        // Without the leading :: the name would mean this class's own style method, not the global
        // function.
        SystemStyle* s = ::style();
        s->setDefaultFont(l, s->getFontSizeOf(size), colour, SystemStyle::kDefFontName);
    }
}

// The kind's numeric value is the index into the colour array, so the enum and the columns must
// stay in the same order. Slots 7 to 10 of a gem, for instance, take column 3 of their row, colour
// 26.
void showTipWithAttributes::styleSlots(Kind kind) {
    // Per slot: the size and the colour of each kind, in the order equipment, war book, treasure, gem.
    struct SlotStyle {
        int first, last, size;
        int colour[4];
    };
    static constexpr SlotStyle kStyles[] = {
        {18, 18, 15, {36, 36, 36, 36}}, {4, 4, 20, {1005, 1005, 1005, 1005}},
        {5, 5, 16, {36, 36, 36, 26}},   {6, 6, 16, {1002, 1002, 1002, 28}},
        {7, 10, 16, {36, 36, 36, 26}},  {11, 15, 16, {28, 28, 28, 28}},
        {3, 3, 16, {41, 28, 28, 41}},
    };
    for (const SlotStyle& row : kStyles)
        for (int n = row.first; n <= row.last; ++n)
            style(n, row.size, row.colour[static_cast<int>(kind)]);
}

// Must run after styleSlots, which gives slot 4 colour 1005 for every kind and would otherwise
// overwrite the award's quality colour.
void showTipWithAttributes::showNameColour(int awardClass, int id) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, id);
    if (LabelTTF* name = slotLabel(4); name && award)
        ::style()->setColor(name, award->getAwardQualityColor());
}

void showTipWithAttributes::setText(int n, const std::string& text) {
    if (LabelTTF* l = slotLabel(n)) l->setString(text.c_str());
}

// Maps quality 1 to 6 onto colours 1001 to 1006. A quality outside that range leaves the label's
// font and colour as they were.
void showTipWithAttributes::EquipSkillQualityColor(LabelTTF* label, int quality) {
    if (!label || quality < 1 || quality > 6) return;
    SystemStyle* s = ::style();
    s->setDefaultFont(label, s->getFontSize16(), 1000 + quality, SystemStyle::kDefFontName);
}

// Slots 16 and 17 serve as size references for the picture and the frame. The award's plain name
// goes into slot 4, where showEquipment later replaces it with a suffixed one.
void showTipWithAttributes::pictureStep(int awardClass, int id) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, id);
    if (!award) return;
    auto* frame = dynamic_cast<Sprite*>(slot(1));
    auto* picture = dynamic_cast<Sprite*>(slot(2));
    // The order of the conditions matters: the file is loaded first, so the width read afterwards
    // is the new picture's. A picture 128 wide with a slot 96 wide gets scale 0.75; a failed load
    // or zero width leaves the scale alone.
    if (picture && picture->initWithFile(award->getAwardIconPath()) && slot(16) &&
        picture->getContentSize().width > 0)
        picture->setScale(slot(16)->getContentSize().width / picture->getContentSize().width);
    if (frame) {
        frame->initWithSpriteFrameName(award->getAwardBgFrameName());
        const int platform = Application::getTargetPlatform();
        // On other platform values the frame keeps its present scale.
        if ((platform == 3 || platform == 4) && slot(17) && frame->getContentSize().width > 0)
            frame->setScale(slot(17)->getContentSize().width / frame->getContentSize().width);
    }
    setText(4, award->getAwardName());
}

// The type selects the configuration, the id an owned record. Without a record the tip still
// works: level 0, the configuration's bonuses and the placeholder texts for the forge properties.
void showTipWithAttributes::showEquipment(int equipmentType, int, int equipmentId, bool) {
    GoodsConfig* goods = ::goods();
    LanguageManager* texts = ::texts();
    EquipConfig* config = goods->getEquipCfgByType(static_cast<unsigned>(equipmentType));
    if (!config) return;
    EquipModel* record = Singleton<EquipListModel>::instance()->getEquipModelById(equipmentId);
    styleSlots(Kind::Equipment);
    for (int n = 21; n <= 23; ++n)
        if (auto* bullet = dynamic_cast<Sprite*>(slot(n))) bullet->initWithFile(kBullet);
    // Forge properties: slot 15, children 24 and 25.
    const int places[3] = {15, 24, 25};
    // Property places count from 1, so k 1 reads place 2 into slot 24. An id below 1 means no
    // property there and shows EquipForgeTipDesc2 in colour 1001. Slot 15, which holds the price
    // for the other kinds, is restyled here for that reason.
    for (int k = 0; k < 3; ++k) {
        const int id = record ? record->getPropertyId(k + 1) : 0;
        LabelTTF* l = slotLabel(places[k]);
        if (!l) continue;
        if (id >= 1) {
            l->setString(texts->getEquipPropertDes(id).c_str());
            EquipSkillQualityColor(l, goods->getEquipSkillQuality(id));
        } else {
            l->setString(panelText("EquipForgeTipDesc" + std::to_string(k + 1)).c_str());
            SystemStyle* s = ::style();
            s->setDefaultFont(l, s->getFontSize16(), 1001, SystemStyle::kDefFontName);
        }
    }
    if (m_pSuitCount) {
        SystemStyle* s = ::style();
        s->setDefaultFont(m_pSuitCount, s->getFontSize16(), 28, SystemStyle::kDefFontName);
    }
    const int level = record ? record->getStrengthenLv() : 0;
    const int part = config->getEquipPart();
    const std::string key = suffixKey(part, level);
    if (part >= 1 && part <= 6) setText(5, panelText("equipPart" + std::to_string(part)));
    // The suit block.
    m_suitType = config->getSuitType();
    TableRow suit(TableRow::child(goods->getSuitEffect(), m_suitType));
    // Both the flag and an effect row are required; otherwise the panel is hidden again, in case
    // an earlier fill had shown it.
    if (config->isSuit() && suit.exists()) {
        const char* counts[3] = {"2", "4", "6"};
        SystemStyle* s = ::style();
        for (int k = 0; k < 3; ++k)
            if (m_pSuit[k]) {
                // Each count string is both the visible number and the key in the suit row: for k
                // 1 the line reads ( 4 ) followed by the description of the property stored under
                // 4.
                m_pSuit[k]->setString((std::string("( ") + counts[k] + " )" +
                                       texts->getEquipPropertDes(suit.integer(counts[k])))
                                          .c_str());
                s->setDefaultFont(m_pSuit[k], s->getFontSize16(), kGrey, SystemStyle::kDefFontName);
                m_pSuit[k]->setVisible(true);
            }
        if (m_pSuitTitle) {
            s->setDefaultFont(m_pSuitTitle, s->getFontSize16(), 26, SystemStyle::kDefFontName);
            m_pSuitTitle->setString(panelText("EquipTipSuitDescTile").c_str());
        }
        if (m_pSuitPanel) m_pSuitPanel->setVisible(true);
        // Needs m_suitType, set above, because the worn pieces are compared with it. It also
        // replaces the grey given to the three lines with their final colours.
        SuitNum(equipmentId);
    } else if (m_pSuitPanel) {
        m_pSuitPanel->setVisible(false);
    }
    pictureStep(1, equipmentType);
    // Cleared first because the loop below writes only as many lines as there are bonuses; a
    // refill with fewer would keep old ones.
    for (int n : {7, 8, 9, 11, 12, 13})
        setText(n, "");
    int line = 0;
    // Bonuses of zero or less are skipped and the rest close up. With wit 12 and speed 5 alone,
    // index 2 fills slots 7 and 11 and index 4 fills slots 8 and 12. The loop ends after three
    // lines, so later properties are then not shown.
    for (int index = 1; index <= 7 && line < 3; ++index) {
        const int bonus = bonusAt(record, config, index);
        if (bonus <= 0) continue;
        setText(7 + line, panelText("addProperty" + std::to_string(index)));
        setText(11 + line, "+ " + std::to_string(bonus));
        ++line;
    }
    // Comes after pictureStep, which writes the plain name into the same slot.
    if (AwardConfig* award = goods->getAwardConfigByClassAndType(1, equipmentType))
        setText(4, award->getAwardName() + (key.empty() ? "" : "·" + panelText(key)));
    if (LabelTTF* l = slotLabel(3)) texts->ShowStrengSection(l, level, config->getQuality());
    setText(6, "");
    showNameColour(1, equipmentType);
}

// Counts the pieces of the current suit worn by the general who wears this equipment, the piece
// itself included. If the record or its wearer is not found, the count stays 0 and all three lines
// are grey.
void showTipWithAttributes::SuitNum(int equipmentId) {
    int count = 0;
    EquipListModel* owned = Singleton<EquipListModel>::instance();
    GoodsConfig* goods = ::goods();
    EquipModel* record = owned->getEquipModelById(equipmentId);
    GeneralModel* general =
        record ? Singleton<GeneralListModel>::instance()->getGeneralInfo(record->getWearerId()) : nullptr;
    if (general)
        for (int id : {general->getSashId(), general->getHelmetId(), general->getJewelryId(),
                       general->getBootsId(), general->getArmourId(), general->getWeaponId()}) {
            // An id of 0 or less is taken as an empty place. A worn piece whose record or
            // configuration is missing is not counted either.
            EquipModel* worn = id > 0 ? owned->getEquipModelById(id) : nullptr;
            EquipConfig* row =
                worn ? goods->getEquipCfgByType(static_cast<unsigned>(worn->getEquipType())) : nullptr;
            if (row && row->getSuitType() == m_suitType) ++count;
        }
    m_suitPieces = count;
    SetEquipDescribeColor(count);
}

// Each line is lit by its own threshold, so lower ones stay lit: a count of 5 lights the lines for
// 2 and 4, leaves 6 grey and writes ( 5/6 ).
void showTipWithAttributes::SetEquipDescribeColor(int count) {
    m_lineColours[0] = count >= 2 ? kLit : kGrey;
    m_lineColours[1] = count >= 4 ? kLit : kGrey;
    m_lineColours[2] = count >= 6 ? kLit : kGrey;
    SystemStyle* s = ::style();
    for (int k = 0; k < 3; ++k)
        if (m_pSuit[k])
            s->setDefaultFont(m_pSuit[k], s->getFontSizeOf(14), m_lineColours[k], SystemStyle::kDefFontName);
    if (m_pSuitCount) m_pSuitCount->setString(("( " + std::to_string(count) + "/6 )").c_str());
}

void showTipWithAttributes::showBingshu(int warBookType, int count) {
    WarBookConfig* row = goods()->getWarBookConfigByType(warBookType);
    if (!row) return;
    styleSlots(Kind::WarBook);
    pictureStep(4, warBookType);
    setText(15, std::to_string(row->getPrice()));
    // The configured value is a fraction: 0.25 is shown as +25%.
    auto percent = [](float v) { return "+" + StringUtils::floatToString(v * 100.0f) + "%"; };
    setText(12, percent(row->getBaseLife()));
    setText(13, percent(row->getBaseAttack()));
    setText(14, percent(row->getBaseDefense()));
    // A caption's value sits four slots further on: life in 8 and 12, attack in 9 and 13, defense
    // in 10 and 14. Slot 7 holds the soldier type, which has no number, so slot 11 is emptied.
    setText(9, panelText("warBookAttack"));
    setText(8, panelText("warBookLife"));
    setText(10, panelText("warBookDefense"));
    // Soldier type 0 marks the other sort of war book: it gets this extra line, and warBookSort2
    // instead of warbook in slot 5.
    if (row->getSoldierType() == 0) setText(18, panelText("getNumerousExp"));
    setText(7, kindText("soldierTypeDes", row->getSoldierType()));
    setText(11, "");
    setText(6, texts()->getOnespellLanguage(row->getRequireLevel(), "equipExplanation"));
    setText(5, panelText(row->getSoldierType() != 0 ? "warbook" : "warBookSort2"));
    setText(3, count != 0 ? std::to_string(count) : "");
    showNameColour(4, warBookType);
}

void showTipWithAttributes::showTreasure(int treasureType, int count) {
    TreasureConfig* row = goods()->getTreasureConfigByType(treasureType);
    if (!row) return;
    styleSlots(Kind::Treasure);
    setText(15, std::to_string(row->getPrice()));
    pictureStep(5, treasureType);
    // Unlike equipment, a treasure shows all four attributes, zero ones included, each in a fixed
    // pair of slots: force 7 and 11, wit 8 and 12, leader 9 and 13, speed 10 and 14.
    auto plus = [](int v) { return "+" + StringUtils::floatToString(static_cast<float>(v)); };
    setText(11, plus(row->getAddForce()));
    setText(13, plus(row->getAddLeader()));
    setText(14, plus(row->getAddSpeed()));
    setText(12, plus(row->getAddWit()));
    setText(9, panelText("friendLeaderLabel"));
    setText(8, panelText("friendWitLabel"));
    setText(10, panelText("friendSpeedLabel"));
    setText(7, panelText("friendForceLabel"));
    setText(6, texts()->getOnespellLanguage(row->getAdvanceNum(), "gradeCanUse"));
    setText(3, count != 0 ? std::to_string(count) : "");
    setText(5, panelText("treature"));
    showNameColour(5, treasureType);
}

void showTipWithAttributes::showTreasureByNew(int gemId, int level, bool) {
    GoodsConfig* goods = ::goods();
    TreasureData* row = goods->getEquipGemCfgBytype(gemId);
    if (!row) return;
    styleSlots(Kind::Gem);
    setText(15, std::to_string(row->getPrice()));
    if (auto* mark = dynamic_cast<Sprite*>(slot(19))) {
        mark->initWithFile(Singleton<PathManager>::instance()->getGoodsFilePathT(1715));
        mark->setVisible(true);
        if (Application::getTargetPlatform() == SystemStyle::kIPad) mark->setScale(0.7f);
        if (Node* price = slot(15)) price->setPositionX(price->getPositionX() + mark->getContentSize().width);
    }
    pictureStep(10, gemId);
    // Effects go into slots 7 to 10, hence the limit of four: entry 2 lands in slot 9. An entry
    // that is not a String is passed over without moving the later ones up.
    if (Array* effects = goods->getNewTreasureGemPropByType(gemId))
        for (unsigned i = 0; i < effects->count() && i < 4; ++i)
            if (auto* t = dynamic_cast<String*>(effects->objectAtIndex(i)))
                setText(7 + static_cast<int>(i), t->getString());
    // Level 0 leaves the slot empty instead of showing a zero.
    setText(3, level != 0 ? texts()->getOnespellLanguage(level, "levelsOf") : "");
    setText(5, panelText("treature"));
    setText(6, texts()->getOnespellLanguage(row->getAdvanceNum(), "gradeCanUse"));
    if (Application::getTargetPlatform() != SystemStyle::kIPad)
        if (Node* grade = slot(6)) grade->setPositionX(grade->getPositionX() - 50);
    showNameColour(10, gemId);
}

void showTipWithAttributes::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool showTipWithAttributes::ccTouchBegan(Touch*, Event*) {
    // Removal may drop the last reference to this layer while its own method is still running; the
    // extra reference keeps it alive until the return. Returning true claims the touch, and with
    // swallowing on it goes no further. The touch position is not examined, so a touch anywhere
    // closes the tip.
    RefPtr<showTipWithAttributes> hold(this);
    removeFromParentAndCleanup(true);
    return true;
}
