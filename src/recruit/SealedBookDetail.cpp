/*
 * Looks up the figures of a sealed book by its kind and level and writes them into the detail
 * nodes of a panel. A panel binds its nodes through rows, adds the quality icon with attachItem,
 * then calls show for each chosen book. show draws on the lookup helpers, which answer 0, null or
 * an empty text when a table or row is missing. Nothing is kept between calls: nodes, tables and
 * the last description list all come from the caller.
 */
#include "recruit/SealedBookDetail.h"

#include "config/base/TableRow.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "recruit/sealedBookScrollDsc.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/BaseView.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XItemIcon.h"

using namespace engine;

namespace {
// Serves as the description's text colour too, so a change here reaches more than the cost.
constexpr int kAffordColour = 28;
constexpr int kShortColour = 1006;
constexpr int kCostRole = 16;
constexpr int kDescRole = 14;

std::string number(float value) {
    return StringUtils::floatToString(value);
}
} // namespace

std::vector<PanelRow> SealedBookDetail::rows(Nodes& nodes) {
    return {label(nodes.caption, "10", "sealedBookaAttribute", {16, 1002}),
            label(nodes.name, "5", nullptr, {16, 1003}),
            node(nodes.icon, "32"),
            node(nodes.iconFrame, "4"),
            node(nodes.iconHolder, "36"),
            label(nodes.consume, "6", nullptr, {16, 28}),
            label(nodes.rage, "50", nullptr, {16, 1002}),
            label(nodes.rageCaption, "51", nullptr, {16, 28}),
            label(nodes.desc, "22", nullptr, {14, 1002}),
            node(nodes.descArea, "30")};
}

// Needs the icon holder already bound by the layout, and belongs before show, which colours the
// item.
void SealedBookDetail::attachItem(Nodes& nodes) {
    nodes.item = XItemIcon::create();
    if (nodes.item && nodes.iconHolder) nodes.iconHolder->addChild(nodes.item);
}

// Entries can be null where a panel lacks the node, so callers have to test each one. The item is
// left out because it hides with its parent, the icon holder.
std::vector<Node*> SealedBookDetail::shownNodes(const Nodes& nodes) {
    return {nodes.caption, nodes.name,        nodes.icon, nodes.iconHolder, nodes.consume,
            nodes.rage,    nodes.rageCaption, nodes.desc, nodes.descArea,   nodes.cost};
}

// Both keys are decimal texts: kind 3 at level 12 is looked up as "3", then "12". A miss at either
// step gives null.
Dictionary* SealedBookDetail::row(Dictionary* bookSkills, int kind, int level) {
    auto* rows =
        bookSkills ? dynamic_cast<Dictionary*>(bookSkills->objectForKey(std::to_string(kind))) : nullptr;
    return rows ? dynamic_cast<Dictionary*>(rows->objectForKey(std::to_string(level))) : nullptr;
}

int SealedBookDetail::needExp(Dictionary* bookSkills, int kind, int level) {
    // Level 98 is not yet full and reads row 99; level 99 is full and reads row 99 again, so row
    // 100 is never asked for.
    return ReplyNumber::intOf(row(bookSkills, kind, isFull(level) ? kTopLevel : level + 1), "NeedExp");
}

int SealedBookDetail::trainCost(Dictionary* subTrain, int level) {
    if (isFull(level) || !subTrain) return 0;
    // Read at the current level, unlike needExp, which reads the next one: at level 10 the cost is
    // in row "10" and the experience in row "11".
    return ReplyNumber::intOf(dynamic_cast<Dictionary*>(subTrain->objectForKey(std::to_string(level))),
                              "NeedScoin");
}

int SealedBookDetail::salePrice(Dictionary* bookSkills, Dictionary* book) {
    return ReplyNumber::intOf(
        row(bookSkills, ReplyNumber::intOf(book, "SkillType"), ReplyNumber::intOf(book, "CurLv")),
        "SalePrice");
}

std::string SealedBookDetail::description(Dictionary* bookSkills, int kind, int level) {
    Dictionary* r = row(bookSkills, kind, level);
    const float g1 = r ? r->valueForKey("GrowValue1")->floatValue() : 0;
    const float g2 = r ? r->valueForKey("GrowValue2")->floatValue() : 0;
    const std::string key = "sealedNewBookDescribe" + std::to_string(kind);
    switch (kind) {
    case 1:
        return panelText(key, {number(g1)});
    case 2:
    case 3:
        return panelText(key, {number(g1 * 100)});
    case 4:
        return panelText(key, {number(0 - g1)});
    case 5:
        return panelText(key, {number(g1), number(g2)});
    case 6:
        return panelText(key, {number((0 - g1) * 100), number(g2)});
    default:
        return std::string();
    }
}

Array* SealedBookDetail::addedSkills(Dictionary* book) {
    // The array exists even when no skill is added; show relies on its count to choose between
    // skill list and hint line.
    Array* skills = Array::create();
    for (const char* key : {"AddSkillId1", "AddSkillId2", "AddSkillId3"}) {
        const int id = ReplyNumber::intOf(book, key);
        if (id > 0) skills->addObject(Integer::create(id));
    }
    return skills;
}

void SealedBookDetail::style(LabelTTF* label, int role, int colour) {
    if (!label) return;
    SystemStyle* sheet = ::style();
    sheet->setDefaultFont(label, static_cast<float>(sheet->getFontSizeOf(role)), colour,
                          SystemStyle::kDefFontName);
}

void SealedBookDetail::SealedBookQualityColor(LabelTTF* label, int quality) {
    if (!label) return;
    // A quality outside 1 to 5 leaves the font and colour as they were, though the text is still
    // set again.
    if (quality >= 1 && quality <= 5) style(label, kCostRole, 1000 + quality);
    label->setString(label->getString());
}

sealedBookScrollDsc* SealedBookDetail::show(BaseView* panel, const Nodes& nodes, Dictionary* book,
                                            Dictionary* bookSkills, Dictionary* subTrain,
                                            sealedBookScrollDsc* previous) {
    // Without a book nothing changes, and the caller gets its present list back, still in place.
    if (!book) return previous;
    const int kind = ReplyNumber::intOf(book, "SkillType");
    const int level = ReplyNumber::intOf(book, "CurLv");
    if (nodes.name) {
        nodes.name->setString(texts()->getSealedBookNameByType(kind).c_str());
        SealedBookQualityColor(nodes.name, kNameQuality);
    }
    if (nodes.icon) {
        nodes.icon->initWithFile(Singleton<PathManager>::instance()->getSealedBookSkillFilePath(kind));
        // Fitted after loading, since the scale depends on the width of the picture just loaded.
        fitWidth(nodes.icon, nodes.iconFrame);
    }
    if (nodes.item) nodes.item->setSelectBoxColor(kNameQuality);
    if (nodes.cost) {
        if (isFull(level)) {
            nodes.cost->setString("0");
        } else {
            const int cost = trainCost(subTrain, level);
            nodes.cost->setString(std::to_string(cost).c_str());
            // Holding exactly the cost is enough: with a cost of 500, 500 coins give the normal
            // colour and 499 the short one.
            style(nodes.cost, kCostRole, player()->getScoin() < cost ? kShortColour : kAffordColour);
        }
    }
    Dictionary* r = row(bookSkills, kind, level);
    const int anger = TableRow(r).truncated("AngerExpend");
    // The three texts form one line, each placed where the one before ends, so every text must be
    // set before its width is read. With the first at x 20 and 60 wide, the number goes to 80; if
    // that is 18 wide, the caption goes to 98.
    if (nodes.consume) nodes.consume->setString(panelText("sealedBookConsume").c_str());
    if (nodes.rage) {
        nodes.rage->setString(std::to_string(anger).c_str());
        if (nodes.consume)
            nodes.rage->setPositionX(nodes.consume->getPositionX() + nodes.consume->getContentSize().width);
    }
    if (nodes.rageCaption) {
        nodes.rageCaption->setString(panelText("sealedBookAnger").c_str());
        if (nodes.rage)
            nodes.rageCaption->setPositionX(nodes.rage->getPositionX() + nodes.rage->getContentSize().width);
    }
    if (nodes.desc) {
        nodes.desc->setString(description(bookSkills, kind, level).c_str());
        style(nodes.desc, kDescRole, kAffordColour);
    }
    Array* skills = addedSkills(book);
    // The old list goes before the check below, so even a null result means it has left the panel.
    // The caller must replace its pointer with the returned one and not use the old one again.
    if (previous) previous->removeFromParentAndCleanup(true);
    if (!panel || !nodes.descArea) return nullptr;
    auto* list = engine::create<sealedBookScrollDsc>(nodes.descArea->getContentSize(),
                                                     skills->count() > 0 ? sealedBookScrollDsc::kSkillList
                                                                         : sealedBookScrollDsc::kHintLine,
                                                     skills, Array::create());
    const Point at = nodes.descArea->getPosition();
    list->setPosition(at);
    // The list's own position is relative to the panel, while this offset also counts where the
    // panel stands in the view: a panel offset of (100, 50) and an area at (30, 40) give (130,
    // 90).
    list->setViewToWorldOffset(panels()->getTargetRelativeViewOffset(panel->getContentSize()) + at);
    list->setTouchsetProiority(global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) +
                               kListPriorityOffset);
    panel->addChild(list);
    return list;
}
