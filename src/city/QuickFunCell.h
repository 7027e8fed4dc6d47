// QuickFunCell: one column of the quick menu ("QuickFunCell.ccbi"): an upper entry (root child tag 2)
// and a lower one (tag 1), each a picture (the entry's child tag 0, its child tag 0) and a name label
// (the entry's child tag 1).
//
// Rules:
// - An entry id maps to a picture "buildfunction/func_" + number + ".png" through the picture table:
//   ids up to 99 at id + 2, ids 101 to 199 at id - 101, from 201 at id - 201; an id that is negative or
//   lands outside the table hides its entry. The name is the text of "quickFun" + (id - 1).
// - A layout without an entry, picture or label is logged; what is missing is left out.
// Main thread only.
#pragma once

#include "ui/CellView.h"

#include <array>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class QuickFunCell : public CellView {
public:
    static constexpr const char* kLayoutFile = "QuickFunCell.ccbi";
    static constexpr int kRootTag = 1;
    static constexpr int kUpperTag = 2;
    static constexpr int kLowerTag = 1;

    static QuickFunCell* create();
    bool init() override;

    void setData(int upperId, int lowerId);
    // 0: the upper entry's picture, 1: the lower one's; null otherwise or when missing.
    engine::Sprite* getLogoSpr(int which) const;
    // The picture number of an entry id, or -1 when the table has none.
    static int getPictureNumber(int id);
    static std::string getPicturePath(int number);

    engine::Node* getRoot() const { return m_pRoot; }
    engine::Node* getEntry(int which) const {
        return which == 0 ? m_pUpper : which == 1 ? m_pLower : nullptr;
    }
    engine::LabelTTF* getNameLabel(int which) const;
    // The entry of a root tag (kUpperTag, kLowerTag); null for any other or when missing.
    engine::Node* getEntryByTag(int tag) const;

private:
    // which: 0 the upper entry, 1 the lower one.
    void fillEntry(int which, int id);

    static constexpr std::array<int, 15> kPictures = {42,   7,    1001, 40,   1002, 20, 21,  104,
                                                      1003, 1007, 107,  1004, 1005, 25, 1006};
    engine::Node* m_pRoot = nullptr; // a child
    engine::Node* m_pUpper = nullptr;
    engine::Node* m_pLower = nullptr;
    engine::Sprite* m_pPictures[2] = {}; // upper, lower
    engine::LabelTTF* m_pNames[2] = {};
};
