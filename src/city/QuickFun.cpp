#include "city/QuickFun.h"

#include "barracks/AssistFight.h"
#include "barracks/BarracksNewScience.h"
#include "barracks/EmbattleView.h"
#include "buildings/BuildLayerController.h"
#include "city/CityContext.h"
#include "city/QuickFunCell.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "generals/GeneralsInfoControl.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "recruit/GeneralsRecruited.h"
#include "recruit/sealedNewBook.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <algorithm>

namespace {
constexpr int kRecruit = 101;
constexpr int kFormation = 102;
constexpr int kTreasure = 103;
constexpr int kSealedBooks = 1;
constexpr int kScience = 2;
constexpr int kGenerals = 11;
constexpr int kClickSound = 22;
constexpr int kMaxUnscrolledColumns = 4;
constexpr int kFormationTabs = 2;

TaskIndexController* taskGuide() {
    return Singleton<TaskIndexController>::instance();
}
NewIndexController* guide() {
    return Singleton<NewIndexController>::instance();
}
engine::Point worldAnchor(engine::Node* node) {
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}
} // namespace

QuickFun* QuickFun::create() {
    auto* menu = new QuickFun();
    if (!menu->m_bBuilt) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

QuickFun* QuickFun::openQuickFun() {
    QuickFun* menu = create();
    if (!menu) return nullptr;
    panels()->PopUpView(menu, kViewId, {.title = menu->getLanguage(kTitleKey, nullptr, nullptr)});
    menu->NewindexTask();
    return menu;
}

QuickFun::QuickFun() {
    PlayerInfo* player = Singleton<PlayerInfo>::instance();
    m_openLevels = {{kRecruit, 1},     {kFormation, 1}, {kTreasure, player->getBaoWuOpenLevel()},
                    {kSealedBooks, 1}, {kScience, 1},   {kGenerals, 1}};
    m_candidates = {kSealedBooks, kScience, kGenerals};
    m_entries = {kRecruit, kFormation};
    if (player->getLevel() >= m_openLevels[kTreasure]) m_entries.push_back(kTreasure);
    for (int id : guide()->getQuickOpenList(m_candidates))
        m_entries.push_back(id);
    m_bBuilt = initView();
}

QuickFun::~QuickFun() = default;

int QuickFun::columnCount(int entries) {
    if (entries <= 4) return std::max(entries, 0);
    if (entries <= 8) return 4;
    return (entries + 1) / 2;
}

int QuickFun::lowerRowOffset(int entries) {
    return std::max((entries + 1) / 2, kMaxUnscrolledColumns);
}

bool QuickFun::initView() {
    if (!BaseView::init()) return false;
    m_pRoot = build(
        {"QuickFun",
         kLayoutFile,
         {node(m_pListArea, std::to_string(kListAreaTag)), node(m_pTemplate, std::to_string(kTemplateTag))},
         PanelLayout::Load::Owned});
    if (!m_pRoot) return false;
    const int columns = columnCount(static_cast<int>(m_entries.size()));
    if (m_pListArea && m_pTemplate) {
        const engine::Size area = m_pListArea->getContentSize();
        const engine::Point position =
            panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) + m_pListArea->getPosition();
        m_pTable = ZZ_TableView::createTableView(engine::Rect(0, 0, area.width, area.height), position,
                                                 kCellTag, engine::kScrollViewDirectionHorizontal,
                                                 engine::kTableViewFillTopDown);
        if (m_pTable) {
            m_pListArea->addChild(m_pTable);
            m_pTable->setRowNumber(columns);
            m_pTable->setRowHight(m_pTemplate->getContentSize().width);
            m_pTable->setDelegate(this);
            m_pTable->setIsScroll(columns > kMaxUnscrolledColumns);
            m_pTable->reloadData();
        }
    } else {
        engine::log("QuickFun: %s lacks its list area (tag %d) or column template (tag %d)", kLayoutFile,
                    kListAreaTag, kTemplateTag);
    }
    return true;
}

int QuickFun::getUpIndex(int column) const {
    if (column < 0 || column >= static_cast<int>(m_entries.size())) return -1;
    return m_entries[static_cast<size_t>(column)];
}

int QuickFun::getDownIndex(int column) const {
    const int n = static_cast<int>(m_entries.size());
    const int position = column + lowerRowOffset(n);
    if (column < 0 || position >= n) return -1;
    return m_entries[static_cast<size_t>(position)];
}

QuickFunCell* QuickFun::getShownCell(int column) const {
    auto it = m_shownCells.find(column);
    return it == m_shownCells.end() ? nullptr : it->second.get();
}

void QuickFun::tableListCellWithShowed(engine::TableViewCell* cell, int column, bool isNew) {
    if (!cell) return;
    QuickFunCell* content = isNew ? nullptr : dynamic_cast<QuickFunCell*>(cell->getChildByTag(kCellTag));
    if (!content) {
        content = QuickFunCell::create();
        if (!content) return;
        cell->addChild(content, 0, kCellTag);
    }
    // A reused cell now shows only this column.
    std::erase_if(m_shownCells, [content](const auto& entry) { return entry.second.get() == content; });
    m_shownCells[column] = content;
    content->setData(getUpIndex(column), getDownIndex(column));
}

void QuickFun::TableListCellWithSelected(engine::TableViewCell* cell, int column) {
    Singleton<MusicController>::instance()->playEffect(kClickSound);
    taskGuide()->removeTaskHand();
    guide()->removeClipAndNewindexCell();
    auto* content = cell ? dynamic_cast<QuickFunCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    engine::Node* root = content ? content->getRoot() : nullptr;
    if (!root || !m_pTable) return;
    // The list keeps the touch in its view's space.
    engine::Node* container = m_pTable->getContainer();
    engine::Node* view = container ? container->getParent() : nullptr;
    const engine::Point touch = m_pTable->getTouchPos();
    const engine::Point local = root->convertToNodeSpace(view ? view->convertToWorldSpace(touch) : touch);
    const int count = static_cast<int>(root->getChildrenCount());
    for (int tag = 1; tag <= count; ++tag) {
        engine::Node* entry = root->getChildByTag(tag);
        if (!entry) break;
        const engine::Rect box = entry->boundingBox();
        if (entry->isVisible() && local.y >= box.getMinY() && local.y <= box.getMaxY()) {
            toClickEntry(column, tag);
            return;
        }
    }
}

void QuickFun::toClickEntry(int column, int entryTag) {
    engine::log("QuickFun: entry tag %d of column %d", entryTag, column);
    const int n = static_cast<int>(m_entries.size());
    int position = -1;
    if (entryTag == QuickFunCell::kUpperTag)
        position = column;
    else if (entryTag == QuickFunCell::kLowerTag)
        position = column + lowerRowOffset(n);
    if (position < 0 || position >= n) return;
    const int id = m_entries[static_cast<size_t>(position)];
    if (id < 0) return;
    // Closing the menu may drop the manager's hold on it.
    engine::RefPtr<QuickFun> hold(this);
    panels()->removeViewById(kViewId, false, true, true);
    runEntry(id);
}

void QuickFun::popUp(BaseView* view, const char* titleKey, unsigned int viewId) {
    if (!view) return;
    const std::string title = titleKey ? getLanguage(titleKey, nullptr, nullptr) : std::string();
    panels()->PopUpView(view, viewId, {.title = title});
}

void QuickFun::runEntry(int id) {
    switch (id) {
    case kRecruit:
        panels()->removeViewById(kViewId, false, true, true);
        popUp(GeneralsRecruited::create(), "RecruitGenerals", GeneralsRecruited::kViewId);
        break;
    case kFormation:
        openFormation();
        break;
    case kTreasure:
        if (BuildLayerController* hub = Singleton<CityContext>::instance()->getBuildLayerController())
            hub->openNewTreasure(0, 0, 0);
        else
            engine::log("QuickFun: no city hub to open the treasure");
        break;
    case kSealedBooks: {
        taskGuide()->setTempValue(0);
        auto* books = new sealedNewBook();
        books->autorelease();
        popUp(books, "sealedPanelTile", sealedNewBook::kViewId);
        break;
    }
    case kScience: {
        auto* science = new BarracksNewScience();
        science->autorelease();
        popUp(science, "buildName6", BarracksNewScience::kViewId);
        break;
    }
    case kGenerals:
        GeneralsInfoControl::instance()->openPanel(kOpenPanelDetailAndSkill, 0, false);
        break;
    default:
        break;
    }
}

void QuickFun::openFormation() {
    taskGuide()->setRequire(0);
    int index = 0;
    const int buildType = taskGuide()->getNumbyTag("t_buildtype");
    if (taskGuide()->getNumbyTag("markflag") == 100 && taskGuide()->getNumbyTag("t_tag") == 102 &&
        buildType >= 1)
        index = buildType - 1;
    // A guide value naming no tab shows the first one.
    if (index >= kFormationTabs) index = 0;
    EmbattleView::showWindow(1, index, false);
}

engine::Sprite* QuickFun::getLogoByType(int id) {
    auto found = std::find(m_entries.rbegin(), m_entries.rend(), id);
    if (found == m_entries.rend()) return nullptr;
    const int position = static_cast<int>(std::distance(found, m_entries.rend())) - 1;
    const int k = lowerRowOffset(static_cast<int>(m_entries.size()));
    const bool upper = position < k;
    QuickFunCell* cell = getShownCell(upper ? position : position - k);
    return cell ? cell->getLogoSpr(upper ? 0 : 1) : nullptr;
}

void QuickFun::NewindexTask() {
    const int step = guide()->getNewTaskProcessid();
    if (step == 1) {
        if (engine::Sprite* logo = getLogoByType(kRecruit))
            guide()->CreateClipNewindexCell(worldAnchor(logo), logo->getContentSize(), 1, 12, 0);
    } else if (step == 14) {
        if (engine::Sprite* logo = getLogoByType(kSealedBooks))
            guide()->CreateClipNewindexCell(worldAnchor(logo), logo->getContentSize(), 6, 71, 0);
    }
    if (taskGuide()->getNumbyTag("markflag") == 100) {
        if (engine::Sprite* logo = getLogoByType(taskGuide()->getNumbyTag("t_tag")))
            taskGuide()->setButtonPos(worldAnchor(logo), 0, 1, nullptr);
    }
}
