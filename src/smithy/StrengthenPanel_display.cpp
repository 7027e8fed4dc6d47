// StrengthenPanel: drawing the chosen piece, its costs and the gains after a strengthen.
#include "smithy/StrengthenPanel.h"

#include "config/AwardConfig.h"
#include "config/EquipConfig.h"
#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Application.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XButton.h"
#include "widgets/XItemIcon.h"

using namespace engine;

namespace {
// Style ids handed to setDefaultFont for a cost text. showCostLine also stores the chosen one in
// m_costColour, so both places have to agree on these values.
constexpr int kPayable = 28;
constexpr int kUnpayable = 1006;
// The highest level that can still be raised: stateOf treats 298 as raisable and 299 as the
// maximum.
constexpr int kLastRaisable = 298;
// The amount above which costText shortens a number. The cut is at 100000, while the division
// there is by 10000, so the two values must not be merged into one constant.
constexpr int kTenThousands = 100000;
constexpr const char* kRowMarker = "1024_768/logo/coin/LightPoint.png";

// Bonus, base and growth of attribute id 1..7 in the fixed order.
int bonusOf(const EquipModel* e, int id) {
    // The default branch serves id 7 and would also answer for an id outside the range, so callers
    // keep to 1..7. The case order must match baseOf and growthOf, because the gain methods
    // combine the three results for the same id.
    switch (id) {
    case 1:
        return e->getAddForce();
    case 2:
        return e->getAddWit();
    case 3:
        return e->getAddLeader();
    case 4:
        return e->getAddSpeed();
    case 5:
        return e->getAddAttack();
    case 6:
        return e->getAddLife();
    default:
        return e->getAddDefense();
    }
}

int baseOf(const EquipConfig* c, int id) {
    switch (id) {
    case 1:
        return c->getAddForce();
    case 2:
        return c->getAddWit();
    case 3:
        return c->getAddLeader();
    case 4:
        return c->getAddSpeed();
    case 5:
        return c->getAddAttack();
    case 6:
        return c->getAddLift();
    default:
        return c->getAddDefense();
    }
}

int growthOf(const EquipConfig* c, int id) {
    switch (id) {
    case 1:
        return c->getGrowForce();
    case 2:
        return c->getGrowWit();
    case 3:
        return c->getGrowLeader();
    case 4:
        return c->getGrowSpeed();
    case 5:
        return c->getGrowAttack();
    case 6:
        return c->getGrowLift();
    default:
        return c->getGrowDefense();
    }
}

void setVisibleIf(Node* node, bool on) {
    if (node) node->setVisible(on);
}

// Enabled and visible change together here, so a button hidden this way is disabled as well. A
// null button is skipped.
void setButton(XButton* button, bool on) {
    if (!button) return;
    button->setEnabled(on);
    button->setVisible(on);
}

float widthOf(const Node* node) {
    return node ? node->getContentSize().width : 0;
}
} // namespace

// The ceiling is tested before the type's own limit, so it wins even when the limit is higher:
// level 299 with limit 400 gives Maximum. Below the ceiling, level 9 with limit 10 gives
// Strengthen and level 10 gives Evolve.
StrengthenPanel::DisplayState StrengthenPanel::stateOf(int level, int limit) {
    // Levels are whole 32-bit numbers: 65536 is far past the ceiling, not level 0.
    if (level > kLastRaisable) return DisplayState::Maximum;
    return level < limit ? DisplayState::Strengthen : DisplayState::Evolve;
}

// Returns an empty key when the piece earns no suffix: quality below 6, a part outside 1..6, or a
// level under 100. Parts 3 and 6 have keys of their own and parts 1, 2, 4 and 5 share one pair.
// Quality 6, part 3 gives EquipStrengLevel1 at level 150 and EquipStrengLevel4 from level 200.
std::string StrengthenPanel::suffixKey(int quality, int part, int level) {
    if (quality < 6 || part < 1 || part > 6 || level < 100) return "";
    const bool second = level >= 200;
    switch (part) {
    case 3:
        return second ? "EquipStrengLevel4" : "EquipStrengLevel1";
    case 6:
        return second ? "EquipStrengLevel6" : "EquipStrengLevel3";
    default:
        return second ? "EquipStrengLevel5" : "EquipStrengLevel2";
    }
}

std::string StrengthenPanel::costText(const std::string& name, int amount) {
    LanguageManager* texts = ::texts();
    // The name goes into the array before the value; the preTimes text is filled from the array,
    // so swapping the two would swap them on screen.
    auto filled = [&](const std::string& value) {
        Array* values = Array::create();
        values->addObject(String::create(name));
        values->addObject(String::create(value));
        return texts->getLanguageByKeyReplaceArray("preTimes", values);
    };
    // The test is strict and the division drops the remainder: 100000 is written in full, while
    // 129999 becomes 12 followed by the MillionContent text.
    if (amount > kTenThousands)
        return filled(std::to_string(amount / 10000)) +
               texts->getLanguageByKey("MillionContent", nullptr, nullptr);
    return filled(std::to_string(amount));
}

LabelTTF* StrengthenPanel::getRowName(int row) const {
    return row >= 0 && row < kRows ? m_pRowNames[row] : nullptr;
}

LabelTTF* StrengthenPanel::getRowValue(int row) const {
    return row >= 0 && row < kRows ? m_pRowValues[row] : nullptr;
}

LabelTTF* StrengthenPanel::getGainLabel(int row) const {
    return row >= 0 && row < kRows ? m_pGains[row] : nullptr;
}

Node* StrengthenPanel::getArrow(int row) const {
    return row >= 0 && row < kRows ? m_pArrowAt[row] : nullptr;
}

// Clears what an earlier gain preview left: the arrows under m_pArrows, the first three gain
// labels, the level arrow and the level gain. The row names, values and costs are not touched.
void StrengthenPanel::initArrows() {
    if (m_pArrows && m_pArrows->getChildren())
        for (Object* child : *m_pArrows->getChildren())
            if (auto* arrow = dynamic_cast<Node*>(child)) arrow->setVisible(false);
    for (int i = 0; i < 3; ++i)
        if (LabelTTF* gain = getGainLabel(i)) gain->setString("");
    setVisibleIf(m_pLevelArrow, false);
    if (equipNameValue) equipNameValue->setString("");
}

// Qualities 1 to 6 map to style ids 1001 to 1006, so quality 4 uses 1004. Any other quality keeps
// the label's present font, but the texture is still refreshed.
void StrengthenPanel::showEquipNameColor(LabelTTF* label, int quality) {
    if (!label) return;
    if (quality >= 1 && quality <= 6) {
        SystemStyle* style = ::style();
        style->setDefaultFont(label, style->getFontSize16(), 1000 + quality, SystemStyle::kDefFontName);
    }
    label->updateTexture();
}

// Switches the whole action area at once: buttons and costs on one side, the limit text on the
// other. It turns all three buttons on together, so showEquipInfo has to call it before choosing
// between the strengthen and evolve buttons.
void StrengthenPanel::showMaxSteng(bool raisable) {
    setButton(m_pOnceButton, raisable);
    setButton(m_pOneKeyButton, raisable);
    setButton(m_pEvolveButton, raisable);
    // The casts give every element the same type, which the braced list needs because sprites and
    // labels are mixed.
    for (Node* node : {static_cast<Node*>(m_pFirstCostIcon), static_cast<Node*>(m_pSecondCostIcon),
                       static_cast<Node*>(strengthenCostText), static_cast<Node*>(m_pSecondCostText),
                       static_cast<Node*>(strengthenCostLabel)})
        setVisibleIf(node, raisable);
    if (m_pLimitLabel) {
        m_pLimitLabel->setVisible(!raisable);
        if (!raisable) m_pLimitLabel->setString(text("strengthenLimitLabel").c_str());
    }
}

// Walks all the row slots rather than just the listed pairs, so rows filled by an earlier piece
// are blanked when the new one has fewer bonuses. Pairs beyond kRows are not drawn.
void StrengthenPanel::showRows(const std::vector<std::pair<int, int>>& listed) {
    for (int i = 0; i < kRows; ++i) {
        LabelTTF* name = m_pRowNames[i];
        LabelTTF* value = m_pRowValues[i];
        Sprite* marker = m_pRowMarkers[i];
        const bool shown = i < static_cast<int>(listed.size());
        // The temporary string behind c_str() lives until the end of this statement, so the
        // pointer must be used inside the call and not stored first.
        if (name) name->setString(shown ? text("addProperty" + std::to_string(listed[i].first)).c_str() : "");
        if (value) value->setString(shown ? ("+ " + std::to_string(listed[i].second)).c_str() : "");
        if (marker) {
            if (shown)
                marker->initWithFile(kRowMarker);
            else
                marker->init();
        }
    }
}

void StrengthenPanel::showCostLine(int line, const Cost& cost) {
    LabelTTF* label = line == 1 ? strengthenCostText : m_pSecondCostText;
    Sprite* icon = line == 1 ? m_pFirstCostIcon : m_pSecondCostIcon;
    PathManager* paths = Singleton<PathManager>::instance();
    LanguageManager* texts = ::texts();
    std::string picture;
    std::string name;
    bool payable = true;
    if (cost.kind == kCopper) {
        picture = paths->getTransparentCoin(cost.id);
        name = texts->getCoinNameByType(cost.id);
        payable = coinStock(cost.id) >= cost.amount;
    } else if (cost.kind == 2) {
        picture = paths->getGoodsFilePathT(cost.id);
        name = texts->getPropNameByType(cost.id);
        payable = heldGoods(cost.id) >= cost.amount;
    }
    // Without a picture path the icon keeps the image it already had.
    if (icon && !picture.empty()) icon->initWithFile(picture);
    if (label) {
        label->setString(costText(name, cost.amount).c_str());
        const int colour = payable ? kPayable : kUnpayable;
        m_costColour[line - 1] = colour;
        SystemStyle* style = ::style();
        style->setDefaultFont(label, style->getFontSize16(), colour, SystemStyle::kDefFontName);
    }
}

// Both lines start where the cost caption ends, and each text follows its icon. With the caption
// at 100 and 80 wide, a 40 wide icon sits at 180 and its text at 230, or at 225 on iPad. It reads
// the widths as they are now, so caption and icons must be set before it runs. A line with no icon
// is left where it was.
void StrengthenPanel::placeCostLines() {
    const bool pad = Application::getTargetPlatform() == SystemStyle::kIPad;
    const float x =
        (strengthenCostLabel ? strengthenCostLabel->getPositionX() : 0) + widthOf(strengthenCostLabel);
    for (int line = 1; line <= 2; ++line) {
        Sprite* icon = line == 1 ? m_pFirstCostIcon : m_pSecondCostIcon;
        LabelTTF* label = line == 1 ? strengthenCostText : m_pSecondCostText;
        if (!icon) continue;
        icon->setAnchorPoint(Point(0, 0.5f));
        if (pad) icon->setScale(0.8f);
        icon->setPositionX(x);
        if (label) label->setPositionX(x + widthOf(icon) + (pad ? 5 : 10));
    }
}

// Redraws the panel for one piece. The order matters: the state is set before the buttons are
// chosen, and the costs are read before they are drawn and placed. The id is stored before any
// check, so an id below 1 changes the selection but leaves the drawing alone.
void StrengthenPanel::showEquipInfo(int equipId) {
    m_nSelectedEquipId = equipId;
    if (equipId < 1) return;
    EquipModel* equip = Singleton<EquipListModel>::instance()->getEquipModelById(equipId);
    GoodsConfig* goods = ::goods();
    EquipConfig* config =
        equip ? goods->getEquipCfgByType(static_cast<unsigned>(equip->getEquipType())) : nullptr;
    Dictionary* typeRow =
        equip ? goods->getEquipCfgDicByType(static_cast<unsigned>(equip->getEquipType())) : nullptr;
    if (!equip || !config || !typeRow) {
        engine::log("StrengthenPanel: nothing to show for piece %d", equipId);
        // This call hides buttons and costs but also turns the limit text on, which would be wrong
        // for a piece with no data, so the label is hidden again straight after.
        showMaxSteng(false);
        if (m_pLimitLabel) m_pLimitLabel->setVisible(false);
        return;
    }
    // The icon sheet first: a failed load leaves the previous display whole.
    m_pRollStarts->removeAllObjects();
    // Pairs of attribute id and bonus in id order. Bonuses below 1 take no row: force 12 and life
    // 30 alone give (1, 12) and (6, 30). The same numbers go as text into m_pRollStarts, in the
    // same order.
    std::vector<std::pair<int, int>> listed;
    for (int id = 1; id <= 7; ++id)
        if (const int bonus = bonusOf(equip, id); bonus >= 1) {
            listed.emplace_back(id, bonus);
            m_pRollStarts->addObject(String::create(std::to_string(bonus)));
        }
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile())) {
        engine::log("StrengthenPanel: the icon sheet did not load");
        return;
    }
    // These are static texture settings, so they reach beyond this panel to textures made later.
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
    Texture2D::PVRImagesHavePremultipliedAlpha(false);
    const int type = equip->getEquipType();
    const int quality = config->getQuality();
    const int level = equip->getStrengthenLv();
    if (m_pItemIcon) {
        m_pItemIcon->setSelectBoxColor(quality);
        m_pItemIcon->setPathstr(Singleton<PathManager>::instance()->getEqueipFilePath(type));
        m_pItemIcon->setNumberColor(level, quality);
    }
    if (equipName) {
        showEquipNameColor(equipName, quality);
        AwardConfig* award = goods->getAwardConfigByClassAndType(1, type);
        equipName->setString(award ? award->getAwardName().c_str() : "");
    }
    const std::string key = suffixKey(quality, config->getEquipPart(), level);
    if (m_pNameSuffix) {
        showEquipNameColor(m_pNameSuffix, quality);
        m_pNameSuffix->setString(key.empty() ? "" : ("·" + text(key)).c_str());
        // The suffix starts at the right edge of the name, so the name's font and text must
        // already be set or the measured width would belong to the previous piece.
        m_pNameSuffix->setPositionX((equipName ? equipName->getPositionX() : 0) + widthOf(equipName));
    }
    showRows(listed);

    // Kept as a member because the cost row for the next level is looked up in it below. This
    // table is chosen by quality, whereas the limit and the evolution costs come from the row of
    // the piece's type.
    m_pStrengthenCostDic = goods->getEquipStrengthenQ(quality);
    m_pEquipTypeDic = typeRow;
    TableRow row(typeRow);
    const int limit = row.integer("StrengthenLimit");
    if (m_pEvolutionHint)
        m_pEvolutionHint->setString(quality == 6 ? text("EquipForge").c_str()
                                                 : text("EvolutionLevel", {std::to_string(limit)}).c_str());
    // The state must be fixed before the cost branches, which use it to leave the buttons hidden
    // for a piece at the maximum.
    m_state = stateOf(level, limit);
    showMaxSteng(m_state != DisplayState::Maximum);
    // Both colours go back to payable first, so an unpayable mark from the last piece does not
    // stay when no cost can be read for this one.
    m_costColour[0] = m_costColour[1] = kPayable;
    SystemStyle* style = ::style();
    for (LabelTTF* l : {strengthenCostText, m_pSecondCostText})
        if (l) style->setDefaultFont(l, style->getFontSize16(), kPayable, SystemStyle::kDefFontName);
    setVisibleIf(m_pSecondCostText, true);
    setVisibleIf(m_pSecondCostIcon, true);

    Cost first;
    Cost second;
    bool costed = true;
    if (level < limit) {
        if (strengthenCostLabel) strengthenCostLabel->setString(text("strengthenCostLabel").c_str());
        // The cost is stored under the level to be reached: a piece at level 9 reads row 10.
        TableRow costRow(TableRow::child(m_pStrengthenCostDic.get(), level + 1));
        setVisibleIf(m_pNoteLabel, false);
        if (!costRow.exists()) {
            engine::log("StrengthenPanel: no strengthen cost for level %d of quality %d", level + 1, quality);
            // With no row there is no price, so both strengthen buttons are switched off and the
            // cost texts are blanked further down, rather than offering a step at cost zero.
            costed = false;
        } else {
            first = {costRow.integer("CostType1"), costRow.integer("CostId1"), costRow.integer("CostNum1")};
            second = {costRow.integer("CostType2"), costRow.integer("CostId2"), costRow.integer("CostNum2")};
        }
        if (m_state != DisplayState::Maximum) {
            setButton(m_pOneKeyButton, costed);
            setButton(m_pOnceButton, costed);
            setButton(m_pEvolveButton, false);
        }
    } else {
        if (strengthenCostLabel) strengthenCostLabel->setString(text("EvolutCostLabelTile").c_str());
        if (m_state != DisplayState::Maximum) {
            setButton(m_pOneKeyButton, false);
            setButton(m_pOnceButton, false);
            setButton(m_pEvolveButton, true);
        }
        // Evolution costs sit in the type's own row, so costed stays true here and no separate
        // lookup can fail.
        first = {row.integer("EvolutionCostType1"), row.integer("EvolutionCostId1"),
                 row.integer("EvolutionCostNum1")};
        second = {row.integer("EvolutionCostType2"), row.integer("EvolutionCostId2"),
                  row.integer("EvolutionCostNum2")};
    }
    if (costed) {
        if (second.kind == 0) {
            setVisibleIf(m_pSecondCostText, false);
            setVisibleIf(m_pSecondCostIcon, false);
        }
        showCostLine(1, first);
        showCostLine(2, second);
        // Placed last, since showCostLine may load icons of another width.
        placeCostLines();
    } else {
        for (LabelTTF* l : {strengthenCostText, m_pSecondCostText})
            if (l) l->setString("");
    }
    if (strengthenSum) strengthenSum->setString("");
    // setOneKeyState runs at the end, once the state and costs of this piece are in place. In the
    // other cases the button is disabled, including when a cost row is absent.
    if (m_state == DisplayState::Strengthen && costed)
        setOneKeyState();
    else if (m_pOneKeyButton)
        m_pOneKeyButton->setEnabled(false);
}

// Previews a rise of several levels: each gain is growth times levels, so growth 3 over 5 levels
// shows 15. An attribute with a base value but no growth still takes a place, with 0. The
// increases are emptied before the config check, so an unknown type leaves that array empty and
// the labels unchanged.
void StrengthenPanel::showStrengthenValue(int levels, int equipType) {
    EquipConfig* config = goods()->getEquipCfgByType(static_cast<unsigned>(equipType));
    m_pRollIncreases->removeAllObjects();
    if (!config) return;
    std::vector<int> values;
    for (int id = 1; id <= 7; ++id)
        if (growthOf(config, id) > 0 || baseOf(config, id) != 0) {
            values.push_back(growthOf(config, id) * levels);
            m_pRollIncreases->addObject(String::create(std::to_string(values.back())));
        }
    if (equipNameValue) equipNameValue->setString(std::to_string(levels).c_str());
    showGainRows(values, true);
}

void StrengthenPanel::showGainRows(const std::vector<int>& values, bool placeLevelGain) {
    if (m_pLevelArrow) {
        const std::string suffix = m_pNameSuffix ? m_pNameSuffix->getString() : "";
        // With a suffix shorter than two bytes the arrow goes to 88% of the panel width, for
        // example 880 of 1000; otherwise it follows the suffix. A null m_pNameSuffix yields an
        // empty string and takes the first branch, so the second one can use the pointer.
        m_pLevelArrow->setPositionX(suffix.size() < 2
                                        ? 0.88f * getContentSize().width
                                        : m_pNameSuffix->getPositionX() + widthOf(m_pNameSuffix));
        m_pLevelArrow->setVisible(true);
        // The level gain is placed from the arrow, so the arrow must move first. Evolution passes
        // false because it writes no level number.
        if (equipNameValue && placeLevelGain)
            equipNameValue->setPositionX(m_pLevelArrow->getPositionX() + widthOf(m_pLevelArrow));
    }
    int j = 0;
    for (int i = 0; i < 3; ++i) {
        LabelTTF* gain = getGainLabel(j);
        if (i >= static_cast<int>(values.size())) {
            if (gain) gain->setString("");
            continue;
        }
        if (values[static_cast<size_t>(i)] < 1) {
            if (gain) gain->setString("");
            setVisibleIf(getArrow(i), false);
            continue;
        }
        if (gain) gain->setString(std::to_string(values[static_cast<size_t>(i)]).c_str());
        setVisibleIf(getArrow(i), true);
        ++j;
    }
}

// The two arguments are not used; the piece comes from the current selection. A base of 40 against
// a bonus of 25 gives 15, while a base of 20 gives -5, which showGainRows treats as no gain.
void StrengthenPanel::showEvolutionValue(int, int) {
    EquipModel* equip = selectedEquip();
    EquipConfig* config =
        equip ? goods()->getEquipCfgByType(static_cast<unsigned>(equip->getEquipType())) : nullptr;
    if (!config) return;
    // What the piece's bonuses change to when it turns into its type's base values.
    std::vector<int> values;
    for (int id = 1; id <= 7; ++id)
        if (growthOf(config, id) > 0 || baseOf(config, id) != 0)
            values.push_back(ReplyNumber::subtract(baseOf(config, id), bonusOf(equip, id)));
    showGainRows(values, false);
}

// Closes an evolution: the preview is cleared first, then the whole panel is redrawn from the
// selected id, since type, limit and costs may all differ now.
void StrengthenPanel::showEvolutionUpdataValue(Node* sender) {
    if (sender) sender->stopAllActions();
    initArrows();
    showEquipInfo(m_nSelectedEquipId);
    updataEquipItem(selectedEquip());
}

// Closes a strengthen without calling showEquipInfo. The item is refreshed before the panel is
// given back, and the top touch held for Strengthen is released last.
void StrengthenPanel::showStrengthenUpdataValue(Node* sender) {
    if (sender) sender->stopAllActions();
    initArrows();
    updataEquipItem(selectedEquip());
    givePanelBack();
    global()->setTopTouch(Global::TopTouchOwner::Strengthen, false);
}

// Blanks the first three rows, the first cost text and the suffix. Row markers, gain labels and
// the second cost keep their content.
void StrengthenPanel::initPropertyValue() {
    for (int i = 0; i < 3; ++i) {
        if (LabelTTF* name = getRowName(i)) name->setString("");
        if (LabelTTF* value = getRowValue(i)) value->setString("");
    }
    if (strengthenCostText) strengthenCostText->setString("");
    if (m_pNameSuffix) m_pNameSuffix->setString("");
}
