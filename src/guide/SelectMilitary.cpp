/*
 * Builds the adviser pages, turns them and hands the chosen adviser to the guide. The field m_page
 * ties the parts together: the change button and the list's scroll callback write it, and close
 * looks up the adviser behind it. The confirm button only asks the panel manager to close the
 * view, so the choice is sent from close and from nowhere else.
 */
#include "guide/SelectMilitary.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Layer.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "guide/GuideViewIds.h"
#include "guide/NewCityDialog.h"
#include "guide/NewIndexCell.h"
#include "guide/NewIndexController.h"
#include "guide/SelectMilitaryCell.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XListView.h"

#include <random>
#include <utility>

namespace {
// Inclusive: level 4 still counts as a first visit, level 5 does not.
constexpr int kFirstVisitLevel = 4;

// Puts the server and user id before the key, so that accounts sharing one device keep separate
// flags.
std::string accountKey(const char* key) {
    return texts()->getServerIdAndUserId() + key;
}
} // namespace

SelectMilitary* SelectMilitary::create() {
    return engine::create<SelectMilitary>(&SelectMilitary::init);
}

// With font 2 the pages start as 0, 4, 2, 3, and picks of 0 and 3 turn them into 3, 4, 2, 0. A
// font outside 1 to 4 replaces nothing, and two equal picks leave the order as it is. The pick
// must not return a negative number: its remainder would be negative too and become a huge index.
std::vector<int> SelectMilitary::adviserPages(int font, const std::function<int()>& pick) {
    std::vector<int> pages;
    for (int i = 0; i < kPages; ++i)
        pages.push_back(i == font - 1 ? 4 : i);
    const int a = pick() % kPages;
    const int b = pick() % kPages;
    std::swap(pages[static_cast<std::size_t>(a)], pages[static_cast<std::size_t>(b)]);
    return pages;
}

bool SelectMilitary::init() {
    if (!BaseView::init()) return false;
    // Held by a RefPtr because getAdviserAt still reads the entries when the panel closes, long
    // after init.
    m_adviserEntries = engine::Array::create();
    m_pRoot = build({"SelectMilitary",
                     "selectmilitary.ccbi",
                     {node(m_pListHolder, "1"), node(m_pChangePlace, "2"), node(m_pConfirmPlace, "3")}});
    if (!m_pRoot) return false;
    m_pChangeButton = XButton::create(text("toChange"), this,
                                      callfunc_selector(SelectMilitary::toChangeMilitary), 3, 50, 49, 1, 0);
    m_pConfirmButton = XButton::create(text("rewardbtn"), this,
                                       callfunc_selector(SelectMilitary::toOKMilitary), 3, 50, 49, 1, 0);
    for (auto [button, place] :
         {std::pair{m_pChangeButton, m_pChangePlace}, std::pair{m_pConfirmButton, m_pConfirmPlace}}) {
        if (!button) continue;
        // With the anchor at the lower left corner, the button's corner lands on the place node's
        // position.
        button->setAnchorPoint(engine::Point(0, 0));
        if (place) button->setPosition(place->getPosition());
        m_pRoot->addChild(button);
    }
    m_pAdviserList = XListView::create(0);
    if (m_pAdviserList && m_pListHolder) m_pListHolder->addChild(m_pAdviserList);
    if (m_pAdviserList)
        m_pAdviserList->setScrollCallback(this, callfunc_selector(SelectMilitary::onPageScrolled));
    // Seeded once and shared by every later panel, so reopening continues the same sequence.
    static std::mt19937 random{std::random_device{}()};
    const int font = engine::UserDefault::sharedUserDefault()->getIntegerForKey("m_font", 0);
    // The entries must be complete before the cells are made, since each cell looks up its own
    // index in this array.
    for (int adviser : adviserPages(font, [] { return static_cast<int>(random() % kPages); }))
        m_adviserEntries->addObject(engine::String::create(std::to_string(adviser)));
    for (int k = 0; k < kPages; ++k)
        if (SelectMilitaryCell* page = SelectMilitaryCell::create(k, m_adviserEntries.get());
            page && m_pAdviserList)
            m_pAdviserList->addPage(page);
    // One page in view, 10 apart (once there are pages to measure).
    if (m_pAdviserList && m_pAdviserList->getCurPageNode()) {
        m_pAdviserList->setViewCellNum(1);
        m_pAdviserList->setPadding(10);
    }
    if (firstVisit()) {
        if (m_pConfirmButton) m_pConfirmButton->setEnabled(false);
        if (engine::Layer* guide = global()->getGuideLayer()) guide->removeAllChildrenWithCleanup(true);
        pointAt(3, engine::Point(-490, -135));
    }
    return true;
}

// An account without the stored flag reads as 0, that is, not chosen yet. The answer is worked out
// at each call, so it turns false as soon as the flag is set or the level passes the limit.
bool SelectMilitary::firstVisit() const {
    return engine::UserDefault::sharedUserDefault()->getIntegerForKey(accountKey("select_military").c_str(),
                                                                      0) == 0 &&
           player()->getLevel() <= kFirstVisitLevel;
}

// Drops the previous pointer first, so at most one hangs under the tag. The offset counts from the
// change button for both tips.
void SelectMilitary::pointAt(int tipId, const engine::Point& offset) {
    if (!m_pRoot || !m_pChangeButton) return;
    if (engine::Node* old = m_pRoot->getChildByTag(kPointerTag)) old->removeFromParentAndCleanup(true);
    if (NewIndexCell* pointer = NewIndexCell::create(tipId, 2, false, 0, 0)) {
        pointer->setPosition(m_pChangeButton->getPosition() + offset);
        m_pRoot->addChild(pointer, 0, kPointerTag);
    }
}

engine::Node* SelectMilitary::getPointer() const {
    return m_pRoot ? m_pRoot->getChildByTag(kPointerTag) : nullptr;
}

// A page out of range gives 0, which is also a real adviser number. The static cast relies on init
// putting nothing but engine::String objects in the array.
int SelectMilitary::getAdviserAt(int page) const {
    if (page < 0 || page >= static_cast<int>(m_adviserEntries->count())) return 0;
    return static_cast<engine::String*>(m_adviserEntries->objectAtIndex(static_cast<unsigned>(page)))
        ->intValue();
}

// Keeps the change button in step with slides: after a slide to page 2 it turns to 3, then to 0.
void SelectMilitary::onPageScrolled() {
    if (m_pAdviserList) m_page = m_pAdviserList->getCurPageIndex();
}

void SelectMilitary::toChangeMilitary() {
    // Moved before the list turns, so a confirm pressed during the turn takes the page being
    // turned to.
    m_page = m_page >= kPages - 1 ? 0 : m_page + 1;
    if (m_pAdviserList) m_pAdviserList->gotoPointWhichNode(m_page);
    if (!firstVisit()) return;
    if (m_pConfirmButton) m_pConfirmButton->setEnabled(true);
    if (engine::Layer* guide = global()->getGuideLayer()) guide->removeAllChildrenWithCleanup(true);
    pointAt(4, engine::Point(-350, -135));
}

void SelectMilitary::toOKMilitary() {
    panels()->close(ViewIds::kSelectMilitary);
}

void SelectMilitary::close() {
    BaseView::close();
    // A second close stops here, so the choice is sent and the dialogue started only once. The
    // members are read after BaseView::close, which therefore must not destroy the view on the
    // spot.
    if (m_closed) return;
    m_closed = true;
    NewIndexController* guide = ::guide();
    guide->chooseAdviser(getAdviserAt(m_page));
    NewCityDialog::create(guide, callfuncO_selector(NewIndexController::finishdlg2), 1, 1, 0);
}
