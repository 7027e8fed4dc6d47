// The older paged list view: every row is a cell the delegate builds at reload, laid side by side
// (horizontal: row 0 at the left; vertical: row 0 at the top) inside the view's own size.
//
// - Scrolling moves a container; the scroll amount s runs from 0 (row 0 at the front) to the content's
//   length minus the view's, never below 0. scrollCellToFront brings a row's start to the front (kept in
//   that range), at once or in 0.2 s, then reports "scrolled to row".
// - Touch: one targeted, non-swallowing registration at the touch priority. The base handlers take a
//   touch only inside the view, while it and its ancestors are visible, enabled, no enclosing list is
//   sliding, there are cells, no other touch is tracked and a row lies under it; they highlight that
//   row unless sliding. A move of 7 points along the axis starts sliding (unless the slide is locked),
//   unhighlights and moves the rows with the finger. An end without sliding on the start row reports a
//   tap; an end after sliding snaps the row nearest the front to it in 0.2 s. A cancel ends as an end
//   does, without a tap.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/ListViewCell.h"

#include <vector>

namespace engine {

class ListView;

enum ListViewMode {
    kListViewModeHorizontal = 0,
    kListViewModeVertical = 1,
};

enum ListViewCellSeparatorStyle {
    kListViewCellSeparatorStyleNone = 0,
    kListViewCellSeparatorStyleSingleLine = 1,
};

class ListViewDelegate {
public:
    virtual ~ListViewDelegate() = default;
    virtual unsigned int listViewNumberOfCells(ListView* list) = 0;
    // Handed over auto-released; null leaves the row empty.
    virtual ListViewCell* listViewCellForRow(ListView* list, unsigned int row) = 0;
    virtual void listViewDidClickCellAtRow(ListView* list, unsigned int row) = 0;
    virtual void listViewDidScrollToRow(ListView* list, unsigned int row) = 0;
};

class ListView : public Layer {
public:
    static constexpr float kSnapDuration = 0.2f;
    static constexpr float kSlideThreshold = 7.0f;

    static ListView* create(ListViewMode mode);
    ListView();
    virtual bool initWithMode(ListViewMode mode);

    // The view's size; the rows keep their place from the front.
    void setContentSize(const Size& size) override;
    ListViewMode getMode() const { return m_eMode; }
    // Not owned.
    void setDelegate(ListViewDelegate* delegate) { m_pDelegate = delegate; }
    ListViewDelegate* getDelegate() const { return m_pDelegate; }
    void setSeparatorStyle(ListViewCellSeparatorStyle style) { m_eSeparatorStyle = style; }
    ListViewCellSeparatorStyle getSeparatorStyle() const { return m_eSeparatorStyle; }
    void setSlideLocked(bool locked) { m_bSlideLocked = locked; }
    bool isSlideLocked() const { return m_bSlideLocked; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }
    bool isSliding() const { return m_bSliding; }
    bool isTracking() const { return m_bTracking; }

    // Rebuilds every row from the delegate; the scroll amount stays within range.
    void reload();
    unsigned int getNumberOfRows() const { return static_cast<unsigned int>(m_vCells.size()); }
    ListViewCell* cellAtRow(unsigned int row) const;
    // The row under a touch, or -1.
    int rowForTouch(const Touch* touch) const;
    void scrollCellToFront(unsigned int row, bool animated);
    float getScrollAmount() const { return m_fScroll; }

    // Highlights the row's cell and unhighlights the one selected before.
    virtual void selectCellAtRow(unsigned int row);
    virtual void unselectCellAtRow(unsigned int row);
    int getSelectedRow() const { return m_nSelectedRow; }

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

private:
    float length() const;     // of the content along the axis
    float viewLength() const; // of the view along the axis
    float rowStart(unsigned int row) const;
    float clampScroll(float s) const;
    void setScroll(float s);
    Point containerPosition(float s) const;
    void finishTouch(const Touch* touch, bool mayTap);
    void didScrollToFront();
    bool enclosingListSliding() const;

    ListViewMode m_eMode = kListViewModeHorizontal;
    ListViewDelegate* m_pDelegate = nullptr;
    ListViewCellSeparatorStyle m_eSeparatorStyle = kListViewCellSeparatorStyleSingleLine;
    RefPtr<Node> m_pContainer;
    std::vector<RefPtr<ListViewCell>> m_vCells;
    std::vector<float> m_vStarts; // rows + 1 edges along the axis
    float m_fScroll = 0;
    bool m_bSlideLocked = false;
    bool m_bEnabled = true;
    bool m_bSliding = false;
    bool m_bTracking = false;
    const Touch* m_pTrackedTouch = nullptr; // identity only
    Point m_tTouchBegan;
    float m_fScrollAtBegan = 0;
    double m_dTouchTime = 0;
    int m_nStartRow = -1;
    int m_nSelectedRow = -1;
    unsigned int m_uFrontRow = 0;
};

} // namespace engine
