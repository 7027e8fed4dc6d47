// BuffView: the buff list panel beside the main interface's buff button: one block (BuffViewGroup)
// per child group of the buff manager's tree, the lowest group and via id at the top, in a scroll view
// over the background of "BuffView.ccbi" (its root's child tag 1).
//
// Rules:
// - The background is the panel width (widest block + 30) by the content height + 20, capped at 280,
//   from which height the content scrolls, starting at its top; below it nothing scrolls.
// - Registered with the manager while it lives, whose tick rebuilds it (refreshView) or refreshes its
//   countdowns (updatePartDataView); a countdown refresh that finds no block removes the panel.
// - A build that finds no child group changes nothing (showing stays as it was).
// - Touches: targeted and swallowing at the grade-1 menu priority; every touch is claimed, and one that
//   begins outside the background enables the manager's buff button again and removes the panel.
//   A panel removing itself holds itself until the call returns.
// - A layout without its tag-1 node is logged; the panel then has no background and no size.
// The main interface owns it: create, add, initView, place it with getPanelSize. Main thread only.
#pragma once

#include "city/model/BuffViewBaseClass.h"
#include "ui/BaseView.h"

#include <map>

namespace engine {
class ScrollView;
}
class BuffViewGroup;

class BuffView : public BaseView, public BuffViewBaseClass {
public:
    static constexpr const char* kLayoutFile = "BuffView.ccbi";
    static constexpr const char* kSheet = "BuffView.plist";
    static constexpr int kLayoutRootTag = 1000;
    static constexpr int kBackgroundTag = 1;
    static constexpr float kMaxHeight = 280;
    static constexpr float kMarginX = 15;
    static constexpr float kMarginY = 10;

    static BuffView* create();
    ~BuffView() override;
    bool init() override;

    void initView();
    void refreshView() override;
    void updatePartDataView() override;
    engine::Size getPanelSize() const;
    bool IsShowingBuffView() const { return m_bShowing; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}

    engine::Node* getBackground() const { return m_pBackground; }
    engine::ScrollView* getScrollView() const { return m_pScrollView; }
    engine::Node* getContainer() const { return m_pContainer; }
    const std::map<int, BuffViewGroup*>& getBlocks() const { return m_blocks; }
    const engine::Size& getContentSizeOfScroll() const { return m_tContentSize; }

private:
    void startGenerateGroup(const ChildList& children);
    BuffViewGroup* initGroupSprite(ChildBuffGroupInfoModel* child, bool last);
    void sequencePosOfGroup(BuffViewGroup* block);
    void dynamicInsertContentSize(BuffViewGroup* block);
    void finishGenerateGroup();
    void updatePanelBgSize();
    void generateScorllView();
    void generateLayers();
    void removeSelf();

    bool m_bShowing = false;
    engine::ScrollView* m_pScrollView = nullptr; // child of the holder
    engine::Layer* m_pScrollHolder = nullptr;    // a child
    engine::Layer* m_pContainer = nullptr;       // the scroll view's container
    engine::Node* m_pBackground = nullptr;       // in the layout
    engine::Size m_tPanelSize;
    engine::Size m_tContentSize;
    BuffViewGroup* m_pLastBlock = nullptr;
    std::map<int, BuffViewGroup*> m_blocks; // the container owns them
    engine::Point m_tStartPoint;
};
