// BagPackGrid: one slot of the bag grid ("goodsCell2.ccbi"): the icon of a bag entry, its quality frame
// and a short text (equipment "+level", prop "+use level", war book "+level", gem none), at full
// strength for entries of the kind the owner works on and dimmed otherwise; the empty-slot picture
// without an entry.
//
// Rules:
// - A touch that begins on the icon of a filled slot stamps the entry with the touch location (world) as
//   its click position, closes an open tip (tag 133 on the top layer), reports the entry and is claimed
//   and swallowed; every other touch is reported as null and left to others. Moves and ends do nothing.
// - An entry of a kind other than 1, 2, 4 and 10, or one whose record is missing, shows an empty slot
//   (a touch on it still reports the entry: the owner decides).
// - The slot does not own its entry; the bag list keeps it alive. updataCell keeps the callback of
//   creation.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class BackPackModel;

class BagPackGrid : public engine::Layer {
public:
    static constexpr int kTipTag = 133;
    static constexpr const char* kEmptyFrame = "equip_Unselected.png";
    static constexpr const char* kEmptySlot = "e_perchicon.png";

    static BagPackGrid* create(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry,
                               const engine::Rect& compareRect, int shownKind, const engine::Point& offset,
                               engine::Object* context);
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry, int shownKind,
                  const engine::Rect& compareRect, const engine::Point& offset, engine::Object* context);

    void updataCell(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry,
                    engine::Object* context);
    void setlogoAndsumTrueOrFalse(bool visible);

    engine::Scale9Sprite* getselectedBg() const { return m_pSelectedBg; }
    void setselectedBg(engine::Scale9Sprite* v) { m_pSelectedBg = v; }
    engine::Sprite* getlogo() const { return m_pLogo; }
    void setlogo(engine::Sprite* v) { m_pLogo = v; }
    engine::LabelTTF* getnum() const { return m_pNum; }
    void setnum(engine::LabelTTF* v) { m_pNum = v; }
    engine::Node* getnode() const { return m_pNode; }
    void setnode(engine::Node* v) { m_pNode = v; }
    BackPackModel* getEntry() const { return m_pEntry; }
    int getShownKind() const { return m_shownKind; }
    // Kept as given; the slot makes no use of them.
    const engine::Rect& getCompareRect() const { return m_compareRect; }
    const engine::Point& getOffset() const { return m_offset; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void show(BackPackModel* entry, bool update);
    void showEmpty();
    void setFrame(const std::string& name);
    void scaleIcon(bool onlyWhenChanged);

    engine::Node* m_pRoot = nullptr;
    engine::Scale9Sprite* m_pSelectedBg = nullptr;
    engine::Sprite* m_pLogo = nullptr;
    engine::LabelTTF* m_pNum = nullptr;
    engine::Node* m_pNode = nullptr;
    int m_shownKind = 0;
    BackPackModel* m_pEntry = nullptr;
    engine::Size m_frameSize;
    engine::Object* m_pTarget = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Rect m_compareRect;
    engine::Point m_offset;
    engine::Object* m_pContext = nullptr;
};
