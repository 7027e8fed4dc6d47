/*
 * Draws one tier row and its selected or plain look. The cells share g_sTemp, through which one of
 * them marks itself while being built; afterwards the list calls setSelected to give each row its
 * mark and colour.
 */
#include "rewards/InviteRewardLeftCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr int kPlainColour = 28;
constexpr int kSelectedColour = 1002;
} // namespace

sTemp g_sTemp;

InviteRewardLeftCell::~InviteRewardLeftCell() {
    // The record is global and outlives the cells; without this reset a list built later would
    // have no cell marked by default.
    g_sTemp.m_defaultShown = false;
}

InviteRewardLeftCell* InviteRewardLeftCell::create(int) {
    return engine::create<InviteRewardLeftCell>(&InviteRewardLeftCell::initView);
}

bool InviteRewardLeftCell::initView() {
    if (!engine::Node::init()) return false;
    m_layoutRoot = buildLayout(
        this, {"InviteRewardLeftCell",
               "InviteRewardLeftCell.ccbi",
               {node(m_selectedMark, "2"), label(m_captionLabel, "3", nullptr, {16, kPlainColour})}});
    if (!m_layoutRoot) return false;
    DefaultFirst(true, m_selectedMark, m_captionLabel);
    return true;
}

void InviteRewardLeftCell::DefaultFirst(bool flag, engine::Sprite* mark, engine::LabelTTF* caption) {
    // A later cell leaves with its mark and colour untouched, until setSelected is called.
    if (g_sTemp.m_defaultShown) return;
    // Only the look changes here: m_selected stays as it was.
    if (mark) mark->setVisible(true);
    if (caption) style()->setColor(caption, kSelectedColour);
    g_sTemp.m_defaultShown = flag;
}

void InviteRewardLeftCell::setInfo(int index, const std::vector<std::string>& captions) {
    if (m_captionLabel && index >= 0 && index < static_cast<int>(captions.size()))
        m_captionLabel->setString(captions[static_cast<std::size_t>(index)].c_str());
}

void InviteRewardLeftCell::setSelected(bool selected) {
    m_selected = selected;
    if (m_selectedMark) m_selectedMark->setVisible(selected);
    if (m_captionLabel) style()->setColor(m_captionLabel, selected ? kSelectedColour : kPlainColour);
}
