// SelectMilitary: the military adviser's choice (view 337): one adviser portrait a page
// ("selectmilitary.ccbi": 1 the pages, 2 and 3 the change and confirm buttons' places), change turns to
// the next page (after the last, the first), confirm closes the panel. The pages are the advisers 0 to 3,
// the one of the role's portrait ("m_font" 1 to 4) replaced by adviser 4, two of them exchanged at
// random. On a new account's first visit (no adviser chosen, level 4 or below) the confirm waits for one
// change, the guide's pointer showing the way. Closing sends the choice through the guide
// (NewIndexController::chooseAdviser, stored on a flag-1 reply) and plays the city guide dialogue.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"

#include <functional>

class XButton;
class XListView;

class SelectMilitary : public BaseView {
public:
    static constexpr int kPages = 4;
    static constexpr int kPointerTag = 111;

    static SelectMilitary* create();
    bool init() override;
    // The adviser pages from "m_font" (0: none); swap picks the two pages exchanged.
    static std::vector<int> adviserPages(int font, const std::function<int()>& pick);
    void toChangeMilitary();
    void toOKMilitary();
    void close() override;

    // The page shown, or the one the list is turning to: moved by change and by a slide of the list.
    int getPage() const { return m_page; }
    XListView* getAdviserList() const { return m_pAdviserList; }
    int getAdviserAt(int page) const;
    XButton* getChangeButton() const { return m_pChangeButton; }
    XButton* getConfirmButton() const { return m_pConfirmButton; }
    engine::Node* getPointer() const;

private:
    bool firstVisit() const;
    void pointAt(int tipId, const engine::Point& offset);
    // The list's scroll callback: the page it came to rest on.
    void onPageScrolled();

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pListHolder = nullptr;
    engine::Node* m_pChangePlace = nullptr;
    engine::Node* m_pConfirmPlace = nullptr;
    XListView* m_pAdviserList = nullptr;
    XButton* m_pChangeButton = nullptr;
    XButton* m_pConfirmButton = nullptr;
    engine::RefPtr<engine::Array> m_adviserEntries;
    int m_page = 0;
    bool m_closed = false;
};
