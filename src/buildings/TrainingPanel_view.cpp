// The training ground's list and general area.
#include "buildings/TrainingPanel.h"

#include "buildings/BuildLayerController.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/model/GeneralModel.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
constexpr int kCellTag = 1;
constexpr int kShortColour = 1006;
constexpr int kValueColour = 28;

// A type without a config row counts as quality 0, so within its state group such a general is
// ranked by level alone.
int qualityOf(int generalType) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    return row ? row->getQuality() : 0;
}

float textWidth(LabelTTF* label) {
    return label ? label->getContentSize().width : 0;
}
} // namespace

// One number ranks state first, then quality, then level. A formation general of quality 5 and
// level 60 gets 1000000 + 5000 + 60 = 1005060, an assist general of quality 3 and level 20 gets
// 103020. The groups stay apart while levels are below 1000 and qualities below 100.
int TrainingPanel::sortKeyOf(GeneralModel* general) {
    const int state = general->getGeneralState();
    return (state == GeneralModel::kStateFormation ? 1000000 : 0) +
           (state == GeneralModel::kStateAssist ? 100000 : 0) + 1000 * qualityOf(general->getGeneralType()) +
           general->getGeneralLevel();
}

// Strictly greater: the highest key comes first, and two equal keys count as equal, which
// std::stable_sort requires of its comparison.
bool TrainingPanel::orderWithTrain(GeneralModel* a, GeneralModel* b) {
    return a->getSortKey() > b->getSortKey();
}

// Turns the raw entries into models, sorts them apart and then refills m_pGenerals in place. A
// null array gives an empty list, and entries that are not dictionaries are skipped. Cells and
// m_selectedIndex refer to positions, which may name other generals afterwards, so the view has to
// be refreshed.
void TrainingPanel::saveGeneralInfos(Array* generals) {
    std::vector<RefPtr<GeneralModel>> made;
    if (generals) {
        for (Object* item : *generals) {
            auto* entry = dynamic_cast<Dictionary*>(item);
            if (!entry) continue;
            GeneralModel* general = GeneralModel::create(entry);
            // The key must be stored before the sort, since orderWithTrain reads the stored value
            // and does not compute one.
            general->setSortKey(sortKeyOf(general));
            made.emplace_back(general);
        }
    }
    // Stable, so two generals of the same state, quality and level keep the order in which they
    // came.
    std::stable_sort(made.begin(), made.end(),
                     [](const RefPtr<GeneralModel>& a, const RefPtr<GeneralModel>& b) {
                         return orderWithTrain(a.get(), b.get());
                     });
    m_pGenerals->removeAllObjects();
    for (const RefPtr<GeneralModel>& general : made)
        m_pGenerals->addObject(general.get());
}

// The lights go off first because refresh skips cells beyond the list, and such a cell could
// otherwise stay lit. The timer is dropped before it is set again, so it does not run on once the
// training count has fallen to 0.
void TrainingPanel::showView() {
    for (const RefPtr<TrGeneral>& cell : m_cells)
        cell->updatelightbg(false);
    showGeneralInfo(m_selectedIndex);
    unschedule(schedule_selector(TrainingPanel::updateInfo));
    if (m_trainingCount > 0) schedule(schedule_selector(TrainingPanel::updateInfo), 1.0f);
    refresh();
}

// Updates the existing cells without reloading the table. Each cell finds its general through the
// index that tableListCellWithShowed stored last.
void TrainingPanel::refresh() {
    const int selected = m_selectedIndex;
    const int count = static_cast<int>(m_pGenerals->count());
    for (const RefPtr<TrGeneral>& cell : m_cells) {
        const int index = cell->getTabelIndex();
        // A cell beyond a shorter list keeps what it shows.
        if (index < 0 || index >= count) continue;
        cell->setGeneralModel(
            static_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(index))));
        cell->updatelightbg(index == selected);
    }
}

// A new cell is emptied and its item remembered in m_cells; a reused cell's item is found again by
// kCellTag and refilled. Adding to m_cells just for new cells keeps an item from being listed
// twice.
void TrainingPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell || index < 0 || index >= static_cast<int>(m_pGenerals->count())) return;
    auto* general = static_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(index)));
    if (isNew) cell->removeAllChildrenWithCleanup(true);
    TrGeneral* item =
        cellRowTagged<TrGeneral>(cell, kCellTag, index, general->getGeneralType(), TrGeneral::kTraining);
    if (!item) return;
    if (isNew) {
        // Right-aligned in the slot with a gap of 4: a slot of 300 and an item 250 wide give x 46.
        item->setPositionX(
            static_cast<float>(m_listSlot - static_cast<int>(item->getContentSize().width) - 4));
        m_cells.emplace_back(item);
    } else {
        item->hideInfo();
    }
    item->setGeneralModel(general);
    item->setTabelIndex(index);
    item->updatelightbg(index == m_selectedIndex);
}

void TrainingPanel::TableListCellWithSelected(TableViewCell* cell, int index) {
    if (index < 0 || index >= static_cast<int>(m_pGenerals->count())) return;
    global()->setSelectGenInfo(index);
    // The row lit before is not tracked, so every item is darkened. The tapped one must be lit
    // after this loop, or it would go dark again.
    for (const RefPtr<TrGeneral>& item : m_cells)
        item->updatelightbg(false);
    if (auto* item = cell ? dynamic_cast<TrGeneral*>(cell->getChildByTag(kCellTag)) : nullptr)
        item->updatelightbg(true);
    // A second tap on the selected row does not redraw the general area.
    if (index != m_selectedIndex) {
        m_selectedIndex = index;
        showGeneralInfo(index);
    }
}

// Redraws the general area for one row. An index outside the list leaves the area and m_generalId
// as they were. The queue numbers, m_rapidLeft and m_animateExp are read here, so they must be up
// to date before the call.
void TrainingPanel::showGeneralInfo(int index) {
    if (index < 0 || index >= static_cast<int>(m_pGenerals->count())) return;
    auto* general = static_cast<GeneralModel*>(m_pGenerals->objectAtIndex(static_cast<unsigned>(index)));
    m_generalId = general->getGeneralId();
    const int type = general->getGeneralType();
    const int quality = qualityOf(type);
    SystemStyle* style = ::style();
    if (m_pName) {
        m_pName->setString(texts()->getGeneralNameByType(type).c_str());
        m_pName->setColor(style->getColorValue(style->getQualityDefColor(quality)));
        // The new name must already be set, as its width moves this label: a start of 100 and a
        // name 60 wide give 160.
        if (m_pAfterName) m_pAfterName->setPositionX(static_cast<float>(m_afterNameX) + textWidth(m_pName));
    }
    // A queue of 3 with 2 in training leaves 1 free; the train button further down needs at least
    // 1.
    const int free = ReplyNumber::subtract(m_trainQueNum, m_trainingCount);
    setLabel(6, text("trainNumLabel", {std::to_string(free), std::to_string(m_trainQueNum)}));
    setLabel(4, text("trainGeneralNumLabel"));
    if (m_pPortrait)
        m_pPortrait->initWithFile(Singleton<PathManager>::instance()->getGeneralWholeImageName(type));
    if (m_pStars && SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                        Singleton<PathManager>::instance()->getPListFilePath("component.plist")))
        m_pStars->initWithSpriteFrameName("star_" + std::to_string(quality) + ".png");
    if (GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type))
        Singleton<GeneralListModel>::instance()->refreshGeneralPosition(m_pWorkIcon, type, row->getWorkPos());

    const int level = general->getGeneralLevel();
    const int exp = general->getExpValue();
    const int next = Singleton<GeneralConfigList>::instance()->getNextGeneralLevelExp(level);
    setLabel(12, std::to_string(exp) + "/" + std::to_string(next));
    if (m_pExpBar) {
        // The bar moves just when an animation was asked for and exp is still below the next
        // level's need; otherwise it is set at once.
        if (m_animateExp && exp < next)
            m_pExpBar->updataProgressMoveValue(static_cast<float>(exp), static_cast<float>(next),
                                               m_levelsGained);
        else
            m_pExpBar->updataProgressValue(static_cast<float>(exp), static_cast<float>(next));
    }
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    if (general->getTrainingState() == 1) {
        if (m_pTrainButton) m_pTrainButton->setEnabled(false);
        // The time left is held at 0 or more: complete time 1000 at server time 1010 would give
        // -10 and shows as 0.
        setLabel(
            15, StringUtils::formatTime(std::max(0, ReplyNumber::subtract(general->getCompleteTime(), now))));
        setLabel(17, std::to_string(gainedExp(general)));
    } else {
        if (m_pTrainButton) {
            m_pTrainButton->setLabel(text("trainButton"));
            m_pTrainButton->setEnabled(free >= 1);
        }
        setLabel(15, StringUtils::formatTime(0));
        setLabel(17, "0");
    }
    // No rapid training left, or the overflow flag, outranks the rest. The second case is the
    // exact opposite of the bar's moving condition, so the last one is reached just when the bar
    // is to move; the button is then left alone and suddenBtnState runs every 0.1 seconds.
    if (m_rapidLeft == 0 || m_isOverFlow == 1) {
        restyle(21, kShortColour, 16);
        if (m_pRapidButton) m_pRapidButton->setEnabled(false);
    } else if (!m_animateExp || next <= exp) {
        if (m_pRapidButton) m_pRapidButton->setEnabled(true);
    } else {
        restyle(21, kValueColour, -1);
        schedule(schedule_selector(TrainingPanel::suddenBtnState), 0.1f);
    }
    // The request for an animation holds for one redraw. It is cleared after both tests above have
    // read it, so choosing another general later shows its bar without movement.
    m_animateExp = false;

    if (m_pLevel) {
        m_pLevel->setVisible(true);
        m_pLevel->setString(("L" + std::to_string(level)).c_str());
    }
    if (m_pName) m_pName->setPosition(m_nameLabelPos);
    const float nameWidth = textWidth(m_pName);
    // Without an advance number the level follows the name directly. With one, the order is icon,
    // name, level: an icon at x 100 and 40 wide puts the name at 120, and a name 60 wide puts the
    // level at 180.
    if (general->getAdvanceNum() == 0 || !m_pAdvanceIcon) {
        if (m_pAdvanceIcon) m_pAdvanceIcon->setVisible(false);
        if (m_pLevel) m_pLevel->setPosition(m_nameLabelPos + Point(nameWidth, 3));
    } else {
        m_pAdvanceIcon->setVisible(true);
        m_pAdvanceIcon->initWithSpriteFrameName(
            Singleton<PathManager>::instance()->getAdvanceIcon(general->getAdvanceNum()));
        const Point after =
            m_pAdvanceIcon->getPosition() + Point(m_pAdvanceIcon->getContentSize().width / 2, 0);
        if (m_pName) m_pName->setPosition(after);
        if (m_pLevel) m_pLevel->setPosition(after + Point(nameWidth, 3));
    }
    // Must stay last, because the branches above may have switched the buttons on.
    disableAtTrainingMax();
}

// Switches off only and never on: at level 60 of 60 both buttons go off, at 59 they stay as the
// caller set them.
void TrainingPanel::disableAtTrainingMax() {
    GeneralModel* general = selectedModel();
    if (!general || general->getGeneralLevel() < general->getTraningMaxLevel()) return;
    if (m_pRapidButton) m_pRapidButton->setEnabled(false);
    if (m_pTrainButton) m_pTrainButton->setEnabled(false);
}

// Shows the rapid training's price in its currency. An unknown cost type, or a sheet that does not
// load, leaves icon and price unchanged.
void TrainingPanel::CurrencyType() {
    if (!m_pCurrencyIcon || !SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                                Singleton<PathManager>::instance()->getPListFilePath("MainUI.plist")))
        return;
    PlayerInfo* player = ::player();
    switch (m_rapidCostType) {
    case 1: {
        m_pCurrencyIcon->initWithSpriteFrameName("top_gold.png");
        const int price = rapidGoldCost();
        setLabel(19, std::to_string(price));
        // Strictly less, so a player holding exactly the price sees the normal colour.
        restyle(19, player->getGold() < price ? kShortColour : kValueColour, 0);
        break;
    }
    case 4:
        // The price of an Mcoin rapid training is its cost, as for Scoin.
        m_pCurrencyIcon->initWithSpriteFrameName("goodWine.png");
        setLabel(19, std::to_string(m_rapidCost));
        restyle(19, player->getMcoin() < m_rapidCost ? kShortColour : kValueColour, 0);
        break;
    case 8:
        m_pCurrencyIcon->initWithSpriteFrameName("top_soul.png");
        setLabel(19, std::to_string(m_rapidCost));
        restyle(19, player->getScoin() < m_rapidCost ? kShortColour : kValueColour, 0);
        break;
    default:
        return;
    }
    // The new frame may have another size, so it is stretched to the stored icon size: a frame 64
    // wide for a width of 32 gets scale 0.5. The check avoids a division by zero.
    const Size frame = m_pCurrencyIcon->getContentSize();
    if (frame.width > 0 && frame.height > 0) {
        m_pCurrencyIcon->setScaleX(m_currencyIconSize.width / frame.width);
        m_pCurrencyIcon->setScaleY(m_currencyIconSize.height / frame.height);
    }
}

// --- the task guide --------------------------------------------------------------------------------------

bool TrainingPanel::guideLeadsHere() {
    TaskIndexController* task = tasks();
    return task->getNumbyTag("markflag") == 101 && task->getNumbyTag("tabtag") == 2;
}

void TrainingPanel::pointStartBtn() {
    if (!guideLeadsHere() || !isRunning()) return;
    int best = -1;
    for (unsigned i = 0; i < m_pGenerals->count(); ++i) {
        auto* general = static_cast<GeneralModel*>(m_pGenerals->objectAtIndex(i));
        // The list is in descending key order, so the first hit is the highest ranked general of
        // quality 5.
        if (qualityOf(general->getGeneralType()) == 5) {
            best = static_cast<int>(i);
            break;
        }
    }
    if (best >= 1) {
        m_selectedIndex = best;
        global()->setSelectGenInfo(best);
        if (m_pTable) {
            // The selection was changed without a tap, so the table is reloaded for the light to
            // follow and then moved to the row, and the general area is redrawn by hand.
            m_pTable->reloadData();
            m_pTable->offsetByIndex(best, false);
        }
        showGeneralInfo(best);
    }
    if (m_pRapidButton)
        guide()->CreateClipNewindexCell(
            m_pRapidButton->convertToWorldSpace(m_pRapidButton->getAnchorPointInPoints()),
            m_pRapidButton->getContentSize(), 2, 5, 12);
}

// Does nothing while the guide leads elsewhere, so another task's hand and data stay untouched.
void TrainingPanel::removeHandUpdate() {
    if (!guideLeadsHere()) return;
    TaskIndexController* task = tasks();
    task->removeTaskHand();
    task->updateTaskData(0, 0, 0, 0, 0, 0, 0);
}

void TrainingPanel::closeTrainingPanel() {
    if (!guideLeadsHere()) return;
    guide()->removeClipNewindexCellAndUpdate();
    tasks()->removeAndUpdate();
    // There may be no running hub; then just its menu removal is left out and the guide still
    // points at the task icon.
    if (BuildLayerController* hub = BuildLayerController::running()) {
        hub->removeBuildButtomMenuItem();
        hub->removeRoleButtomMenuItem();
    }
    guide()->pointToTaskIcon(true);
}
