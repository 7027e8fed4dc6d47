/*
 * Fills one column of two entries from a pair of ids. init binds the nodes and hides both entries;
 * setData then handles each half through fillEntry, which looks up the picture number and either
 * hides the entry or sets its picture and name. setData may be called again on a reused cell,
 * because each call sets the visibility afresh.
 */
#include "city/QuickFunCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr DEFCOLOR kNameColour = 28;
} // namespace

QuickFunCell* QuickFunCell::create() {
    return engine::create<QuickFunCell>([](QuickFunCell* cell) { return cell->init(); });
}

bool QuickFunCell::init() {
    if (!CellView::init()) return false;
    // In each entry: the picture is its child 0's child 0, the name its child 1.
    m_pRoot = build({"QuickFunCell",
                     kLayoutFile,
                     {node(m_pUpper, "2"), node(m_pLower, "1"), node(m_pPictures[0], "2/0/0"),
                      node(m_pPictures[1], "1/0/0"), label(m_pNames[0], "2/1"), label(m_pNames[1], "1/1")},
                     PanelLayout::Load::Owned});
    if (!m_pRoot) return false;
    m_pRoot->setTag(kRootTag);
    SystemStyle* style = ::style();
    for (int which : {0, 1})
        style->setDefaultFont(getNameLabel(which), -1, kNameColour, style->getDefFontName().c_str());
    // Nothing shows until setData has supplied ids, so the layout's placeholder content stays out
    // of sight.
    if (m_pUpper) m_pUpper->setVisible(false);
    if (m_pLower) m_pLower->setVisible(false);
    return true;
}

// The range check guards the two-element array: any other index gives null.
engine::LabelTTF* QuickFunCell::getNameLabel(int which) const {
    return which == 0 || which == 1 ? m_pNames[which] : nullptr;
}

engine::Sprite* QuickFunCell::getLogoSpr(int which) const {
    return which == 0 || which == 1 ? m_pPictures[which] : nullptr;
}

engine::Node* QuickFunCell::getEntryByTag(int tag) const {
    return tag == kUpperTag ? m_pUpper : tag == kLowerTag ? m_pLower : nullptr;
}

// Id 1 lands at index 3 and gives 40; id 101 lands at index 0 and gives 42. Ids 100 and 200 fall
// between the ranges and keep index -1, and id 13 reaches index 15, one past the table, so all
// three give -1.
int QuickFunCell::getPictureNumber(int id) {
    int index = -1;
    if (id < 0)
        return -1;
    else if (id <= 99)
        index = id + 2;
    else if (id >= 101 && id <= 199)
        index = id - 101;
    else if (id >= 201)
        index = id - 201;
    if (index < 0 || index >= static_cast<int>(kPictures.size())) return -1;
    return kPictures[static_cast<size_t>(index)];
}

std::string QuickFunCell::getPicturePath(int number) {
    return ResourcePath::getResourcePath(("buildfunction/func_" + std::to_string(number) + ".png").c_str());
}

void QuickFunCell::setData(int upperId, int lowerId) {
    fillEntry(0, upperId);
    fillEntry(1, lowerId);
}

void QuickFunCell::fillEntry(int which, int id) {
    engine::Node* entry = getEntry(which);
    if (!entry) return;
    const int number = getPictureNumber(id);
    if (number < 0) {
        entry->setVisible(false);
        return;
    }
    // Needed for reuse: an earlier id may have hidden this entry.
    entry->setVisible(true);
    if (engine::Sprite* picture = m_pPictures[which]) {
        // The existing sprite is loaded anew in place, so m_pPictures stays valid. A failed load
        // is only logged, and the name is still set.
        if (!picture->initWithFile(getPicturePath(number)))
            engine::log("QuickFunCell: no picture %d for entry %d", number, id);
    } else {
        engine::log("QuickFunCell: entry %d has no picture node", id);
    }
    if (engine::LabelTTF* name = m_pNames[which]) {
        // Id 101 reads the text "quickFun100".
        const std::string key = "quickFun" + std::to_string(id - 1);
        name->setString(text(key).c_str());
    }
}
