/*
 * Shows one city of the war list from dictionaries keyed by city number. init builds the layout
 * and hangs two pairs of name and value labels on the welfare label; after that the setters can be
 * called in any order and again for another city. They take a city index from 0 and add 1 for
 * keys, picture names and the registered city, so index 0 is city "1".
 */
#include "boss/LegionFightingCell.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr const char* kFont = "FZZhunYuan-M02S";

// Anchored at the left edge and half height, so a label's x is where its text begins.
// setAddAttribute relies on this to put a value right behind its name. Returns null when the label
// cannot be created.
engine::LabelTTF* partLabel(engine::Node* host, int size, int colour) {
    const float points = static_cast<float>(style()->getFontSizeOf(size));
    engine::LabelTTF* label = engine::LabelTTF::create("", kFont, points);
    if (!label) return nullptr;
    style()->setDefaultFont(label, points, colour, kFont);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    if (host) host->addChild(label);
    return label;
}

// A null array, an index past its end or a part that is not a string all give an empty text.
std::string partOf(engine::Array* parts, unsigned int index) {
    auto* part = parts && index < parts->count() ? dynamic_cast<engine::String*>(parts->objectAtIndex(index))
                                                 : nullptr;
    return part ? part->getString() : std::string();
}
} // namespace

LegionFightingCell* LegionFightingCell::create() {
    return engine::create<LegionFightingCell>(&LegionFightingCell::init);
}

bool LegionFightingCell::init() {
    if (!CellView::init()) return false;
    if (!build({"LegionFightingCell",
                "LegionFightingCell.ccbi",
                {node(m_pVeil, "2"), node(m_pCity, "3"), node(m_pRegistered, "4"), node(m_pBadgeBox, "5"),
                 node(m_pBadge, "6"), label(m_pWelfare, "8", nullptr, {12, 45}),
                 label(m_pLegionCaption, "9", nullptr, {14, 26}),
                 label(m_pLeaderCaption, "10", nullptr, {14, 26}), node(m_pBadgeBoxSize, "12"),
                 node(m_pBadgeSize, "13"), label(m_pStatic, "14", nullptr, {16, 26}),
                 label(m_pNobody, "15", nullptr, {16, 1001}), label(m_pLegionName, "16", nullptr, {14, 28}),
                 label(m_pLeaderName, "17", nullptr, {14, 28})}}))
        return false;
    for (int i = 0; i < 2; ++i) {
        m_pBuffName[i] = partLabel(m_pWelfare, 14, 26);
        m_pBuffValue[i] = partLabel(m_pWelfare, 14, 1027);
    }
    return true;
}

// The name is recorded before the sprite is tested, so the frame getters answer even where the
// layout has no such sprite. The leading :: reaches the free function, which this member's name
// hides.
void LegionFightingCell::showFrame(engine::Sprite* sprite, const std::string& frame, std::string& kept) {
    kept = frame;
    if (!sprite) return;
    ::showFrame(sprite, frame);
}

// Works in two passes, texts first and positions second, because the x of a value depends on the
// width its name has once its text is set. City index 0 reads entry "1" and from it the lists
// "add1" and "add2".
void LegionFightingCell::setAddAttribute(int cityIndex, engine::Dictionary* welfareTexts) {
    auto* city =
        welfareTexts
            ? dynamic_cast<engine::Dictionary*>(welfareTexts->objectForKey(std::to_string(cityIndex + 1)))
            : nullptr;
    for (int line = 0; line < 2; ++line) {
        engine::LabelTTF* name = m_pBuffName[line];
        engine::LabelTTF* value = m_pBuffValue[line];
        if (!name || !value) continue;
        auto* parts = city
                          ? dynamic_cast<engine::Array*>(city->objectForKey("add" + std::to_string(line + 1)))
                          : nullptr;
        // Two parts are the minimum: part 0 is the name and part 1 the value.
        if (!parts || parts->count() < 2) {
            // A missing buff or one without its "+" value leaves its line out.
            engine::log("LegionFightingCell: city %d has no welfare line %d", cityIndex + 1, line + 1);
            name->setString("");
            value->setString("");
            continue;
        }
        name->setString(partOf(parts, 0).c_str());
        value->setString(("+" + partOf(parts, 1)).c_str());
    }
    const float lineHeight = m_pBuffName[0] ? m_pBuffName[0]->getContentSize().height : 0;
    for (int line = 0; line < 2; ++line) {
        if (!m_pBuffName[line] || !m_pBuffValue[line]) continue;
        // The first line sits at 0 and the second one label height above it, as y grows upwards.
        const float y = line == 0 ? 0 : lineHeight;
        m_pBuffName[line]->setPosition(engine::Point(0, y));
        // A name 60 wide puts its value at x 60.
        m_pBuffValue[line]->setPosition(engine::Point(m_pBuffName[line]->getContentSize().width, y));
    }
}

void LegionFightingCell::setLegionInfo(int cityIndex, engine::Dictionary* cityInfo) {
    auto* city =
        cityInfo ? dynamic_cast<engine::Dictionary*>(cityInfo->objectForKey(std::to_string(cityIndex + 1)))
                 : nullptr;
    auto* hold = city ? dynamic_cast<engine::Dictionary*>(city->objectForKey("HoldInfo")) : nullptr;
    // An empty "HoldInfo" counts as no holder, the same as a missing one.
    if (hold && hold->count() > 0) {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
        PathManager* paths = Singleton<PathManager>::instance();
        const bool legion = cache->addSpriteFramesWithFile(paths->getPListFilePath("legionInfo.plist"));
        const bool icons = cache->addSpriteFramesWithFile(paths->getPListFilePath("icon.plist"));
        // One loaded sheet is enough to go on. With neither, the method ends here and the fitting
        // and the city picture below are skipped as well.
        if (!legion && !icons) return;
        // A logo id of 7 shows "badge7.png".
        showFrame(m_pBadge, "badge" + std::to_string(ReplyNumber::intOf(hold, "ClubLogoId")) + ".png",
                  m_badgeFrame);
        if (m_pLegionCaption) m_pLegionCaption->setString(text("Legion").c_str());
        if (m_pLeaderCaption) m_pLeaderCaption->setString(text("legionHeadTile").c_str());
        // Puts a value directly behind its caption: a caption at x 20 and 50 wide places it at 70.
        // The caption needs its text first, since its width is measured here.
        const auto after = [](engine::LabelTTF* caption, engine::LabelTTF* value, const std::string& shown) {
            if (!value) return;
            value->setString(shown.c_str());
            if (caption) value->setPositionX(caption->getPositionX() + caption->getContentSize().width);
        };
        after(m_pLegionCaption, m_pLegionName, hold->valueForKey("ClubName")->getString());
        after(m_pLeaderCaption, m_pLeaderName, hold->valueForKey("NickName")->getString());
        // Each branch clears the texts the other one sets, so that a cell filled again for another
        // city shows no leftovers.
        if (m_pNobody) m_pNobody->setString("");
    } else {
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
        showFrame(m_pBadgeBox, "e_BlueUnselected.png", m_badgeBoxFrame);
        showFrame(m_pBadge, "equip_Placeholder.png", m_badgeFrame);
        for (engine::LabelTTF* label : {m_pLegionCaption, m_pLeaderCaption, m_pLegionName, m_pLeaderName})
            if (label) label->setString("");
        if (m_pNobody) m_pNobody->setString(text("notLegionOccupation").c_str());
    }
    // Fitted after the frames are set, because a new frame can change the picture's width.
    fitWidth(m_pBadgeBox, m_pBadgeBoxSize);
    fitWidth(m_pBadge, m_pBadgeSize);
    showFrame(m_pCity, "City_" + std::to_string(cityIndex + 1) + ".png", m_cityFrame);
}

void LegionFightingCell::setRegisterIcon(int cityIndex, int registeredCity) {
    // registeredCity counts from 1: index 2 matches city 3, and 0 matches no index from 0 up.
    if (m_pRegistered) m_pRegistered->setVisible(cityIndex + 1 == registeredCity);
}

void LegionFightingCell::setSelected(bool selected) {
    // The veil covers the cells that are not selected.
    if (m_pVeil) m_pVeil->setVisible(!selected);
}
