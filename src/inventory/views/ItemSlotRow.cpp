/*
 * Builds a row of item slots from a description of layout tags and answers lookups by those tags.
 * initRow copies the tags, binds the matching nodes, then puts one icon into each holder it found.
 * Tags and members sit in parallel vectors, so an index means the same slot in both.
 */
#include "inventory/views/ItemSlotRow.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "widgets/XItemIcon.h"

#include <string>

namespace {
// Both vectors must have the same length, as the index found in one is used in the other. With a
// repeated tag the first match wins.
template <class T> T* byTag(const std::vector<int>& tags, const std::vector<T*>& members, int tag) {
    for (std::size_t i = 0; i < tags.size(); ++i)
        if (tags[i] == tag) return members[i];
    return nullptr;
}
} // namespace

ItemSlotRow* ItemSlotRow::create(const ItemSlotLook& look) {
    return engine::create<ItemSlotRow>(&ItemSlotRow::initRow, look);
}

bool ItemSlotRow::initRow(const ItemSlotLook& look) {
    if (!Node::init()) return false;
    m_holderTags = look.holders;
    m_captionTags = look.captions;
    // Sized first: the rows keep references to these members.
    m_holders.assign(m_holderTags.size(), nullptr);
    m_icons.assign(m_holderTags.size(), nullptr);
    m_captions.assign(m_captionTags.size(), nullptr);
    std::vector<PanelRow> rows;
    for (std::size_t i = 0; i < m_holderTags.size(); ++i)
        rows.push_back(node(m_holders[i], std::to_string(m_holderTags[i])));
    for (std::size_t i = 0; i < m_captionTags.size(); ++i)
        rows.push_back(label(m_captions[i], std::to_string(m_captionTags[i])));
    engine::Node* root =
        buildLayout(this, {look.panel, look.file, rows, PanelLayout::Load::Plain, PanelLayout::Attach::Add});
    // On failure no icon has been made yet, and the row is given up.
    if (!root) return false;
    setContentSize(root->getContentSize());
    for (std::size_t i = 0; i < m_holders.size(); ++i) {
        engine::Node* place = m_holders[i];
        XItemIcon* made = place ? XItemIcon::create() : nullptr;
        // Skipping leaves null at this index, which keeps icons in step with holders: for tags 1,
        // 2, 3 with 2 absent from the layout, icon(3) still finds the third entry.
        if (!made) continue;
        if (look.centred) {
            const engine::Size size = place->getContentSize();
            made->setPosition(engine::Point(size.width / 2, size.height / 2));
        }
        place->addChild(made);
        m_icons[i] = made;
    }
    return true;
}

XItemIcon* ItemSlotRow::icon(int holderTag) const {
    return byTag(m_holderTags, m_icons, holderTag);
}

engine::Node* ItemSlotRow::holder(int holderTag) const {
    return byTag(m_holderTags, m_holders, holderTag);
}

engine::LabelTTF* ItemSlotRow::caption(int tag) const {
    return byTag(m_captionTags, m_captions, tag);
}
