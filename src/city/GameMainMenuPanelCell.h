// GameMainMenuPanelCell: one column of the game menu: an upper and a lower entry of
// "GameMenuPanelCell.ccbi" (each a name label, tag 1, and an icon, tag 2), a count label (tag 3) and a
// count mark (tag 4), shown for entries whose upper id is 1 (the unread mails).
//
// Touch: targeted and swallowing at (menu priority of grade 1) - 100. A touch is taken only when it
// begins on a shown entry's icon, which grows to 1.2 while pressed; when it ends on a shown icon that
// entry opens (showPanel); the icons go back to 1.0 either way, and on a cancelled touch, which opens
// nothing. Main thread only.
#pragma once

#include "ui/CellView.h"

#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class GameMainMenuPanelCell : public CellView {
public:
    static constexpr int kEntryLeaderboard = 3;
    static constexpr int kEntryVolume = 6;
    static constexpr int kEntryFeatureTip = 10;
    static constexpr int kEntryMail = 1;
    static constexpr int kGuideMarkFlag = 103;

    // Null when the layout cannot be read. The second number is kept and has no use.
    static GameMainMenuPanelCell* create(int index, int unused);
    bool initView(int index, int unused);

    void setInfo(int index, std::vector<int> upper, std::vector<int> lower);
    // Closes the menu and opens the entry's panel.
    static void showPanel(int id);
    // The upper icon for 1, otherwise the lower one.
    engine::Sprite* getlogo(int which) const;

    int getUpperId() const { return m_upperId; }
    int getLowerId() const { return m_lowerId; }
    engine::Node* getUpperEntry() const { return m_pUpperEntry; }
    engine::Node* getLowerEntry() const { return m_pLowerEntry; }
    engine::LabelTTF* getUpperName() const { return m_pUpperName; }
    engine::LabelTTF* getCountLabel() const { return m_pCountLabel; }
    engine::Node* getCountMark() const { return m_pCountMark; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    // Both icons at their own size again.
    void unpress();
    // Fills one entry: hidden and emptied for an id below 1, else the frame and name of the id.
    void showEntry(engine::Node* entry, engine::Sprite* icon, engine::LabelTTF* name, int id);
    // Whether the touch lies on the icon of a shown entry.
    bool hits(engine::Touch* touch, engine::Node* entry, engine::Sprite* icon) const;

    engine::Node* m_pLayoutRoot = nullptr; // child
    engine::Node* m_pUpperEntry = nullptr; // within the layout
    engine::Sprite* m_pUpperIcon = nullptr;
    engine::LabelTTF* m_pUpperName = nullptr;
    engine::Node* m_pLowerEntry = nullptr;
    engine::Sprite* m_pLowerIcon = nullptr;
    engine::LabelTTF* m_pLowerName = nullptr;
    bool m_bPressed = false;
    int m_upperId = 0;
    int m_lowerId = 0;
    engine::LabelTTF* m_pCountLabel = nullptr;
    engine::Node* m_pCountMark = nullptr;
    int m_unused = 0;
};
