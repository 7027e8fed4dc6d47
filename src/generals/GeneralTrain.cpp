/*
 * Trains the four stats of a general at a building, in one of three modes: 1 pays JCoin, 2 pays
 * gold for one or ten trainings, 3 spends a card. A click goes through setPythtion and ask to the
 * server, and the reply's changes are shown as arrows and held in m_pResult together with the
 * general they belong to. In mode 1 the player keeps them by a second request; in modes 2 and 3
 * toSaveClick writes them into the record after a short delay, or earlier when the page or the
 * choice changes. The static s_currentIndex, a position in the roster, says which general is
 * shown.
 */
#include "generals/GeneralTrain.h"

#include "config/AwardConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GeneralUpConfig.h"
#include "config/GoodsConfig.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BackPackModel.h"
#include "core/model/BackPackModelList.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "generals/FightPower.h"
#include "generals/GeneralStrip.h"
#include "generals/GeneralTrainTip.h"
#include "generals/GuideHand.h"
#include "generals/TrGeneral.h"
#include "generals/TrainSelect.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"

#include <algorithm>

using namespace engine;

namespace {
// The bar of a stat is tagged with this plus the stat's number, so 101 to 104.
constexpr int kBarTag = 100;
// Ordered as stats 1 to 4 are numbered throughout: force, wit, leader, speed. The result keys and
// the node arrays use the same order, so reordering one means reordering them all.
const char* const kBarKeys[] = {"mForceLabel", "mWitLabel", "mLeaderLabel", "mSpeedLabel"};

void setText(LabelTTF* label, const std::string& text) {
    if (label) label->setString(text.c_str());
}

void enable(XButton* button, bool on) {
    if (button) button->setEnabled(on);
}

// The trained part of a stat, measured against the limit; valueOf gives the stat's full value. A
// number other than 1 to 3 reads speed.
int trainedOf(const GeneralModel* g, int stat) {
    switch (stat) {
    case 1:
        return g->getTrainForceValue();
    case 2:
        return g->getTrainWitvalue();
    case 3:
        return g->getTrainLeaderValue();
    default:
        return g->getTrainSpeedValue();
    }
}

int valueOf(const GeneralModel* g, int stat) {
    switch (stat) {
    case 1:
        return g->getForceValue();
    case 2:
        return g->getWitvalue();
    case 3:
        return g->getLeaderValue();
    default:
        return g->getSpeedValue();
    }
}

// Writes both halves of a stat together, so that the trained part and the full value do not drift
// apart.
void store(GeneralModel* g, int stat, int trained, int value) {
    switch (stat) {
    case 1:
        g->setTrainForceValue(trained);
        g->setForceValue(value);
        break;
    case 2:
        g->setTrainWitvalue(trained);
        g->setWitvalue(value);
        break;
    case 3:
        g->setTrainLeaderValue(trained);
        g->setLeaderValue(value);
        break;
    default:
        g->setTrainSpeedValue(trained);
        g->setSpeedValue(value);
        break;
    }
}

// The server and user ids lead the key, so players sharing a device keep separate training
// settings.
std::string settingKey(const std::string& name) {
    return texts()->getServerIdAndUserId() + name;
}

// A training's result as it travels: the general it is for and the four changes (force, wit, leader,
// speed), marked once applied.
const char* const kResultKeys[] = {"force", "wit", "leader", "speed"};

// The general travels inside the result, so the changes reach the right record even when another
// general is chosen before they are applied.
Dictionary* resultFor(GeneralModel* general, const std::array<int, 4>& change) {
    Dictionary* result = Dictionary::create();
    result->setObject(general, "general");
    for (std::size_t i = 0; i < 4; ++i)
        result->setObject(Integer::create(change[i]), kResultKeys[i]);
    return result;
}

// Null for a missing result as well as for one without a general, so callers need a single test.
GeneralModel* generalOf(Dictionary* result) {
    return result ? dynamic_cast<GeneralModel*>(result->objectForKey("general")) : nullptr;
}
} // namespace

// The index and the pending flag are static and would otherwise carry over from an earlier page.
// They are reset before buildView, which looks for the stationed general and draws.
GeneralTrain::GeneralTrain(long buildingId, int mode) : m_buildingId(buildingId), m_mode(mode) {
    s_currentIndex = 0;
    s_pendingResult = false;
    BaseView::init();
    buildView();
    countCanTrainSum();
}

GeneralTrain::~GeneralTrain() {
    // The options panel is a child of the guide layer, not of this page, so it can outlive the
    // page and must let go of its owner.
    if (TrainSelect* select = m_pSelect.get()) select->forgetOwner();
    FightPower::refresh();
}

// Mode 1 is left out because its result waits for the player's decision, and applying it here
// would keep something nobody asked to keep.
void GeneralTrain::onExit() {
    // A gold or card result waiting for its half second would be lost with the page: applied now, once
    // (the applied mark keeps the delayed call from applying it again).
    if (m_pResult && m_mode != 1) {
        unschedule(schedule_selector(GeneralTrain::autoreSave));
        autoreSave(0);
    }
    BaseView::onExit();
}

namespace {
// The training step of the task guide: no new-player mark and a tab mark.
bool trainingGuided() {
    return GuideHand::mark("markflag") == 0 && GuideHand::mark("tabtag") > 0;
}
} // namespace

// Tab mark 1 points at the train button and 20 at the options button; another value points at
// nothing.
void GeneralTrain::PointToTrainBtnOrSetBtn() {
    if (GuideHand::mark("markflag") != 0) return;
    const int tab = GuideHand::mark("tabtag");
    if (tab == 1) GuideHand::aboveButton(m_pTrainBtn, 18, 5);
    if (tab == 20 && m_pSetBtn) tasks()->setButtonPos(GuideHand::worldAnchor(m_pSetBtn), 18, 6, nullptr);
}

void GeneralTrain::PointToSaveBtn() {
    if (trainingGuided()) GuideHand::aboveButton(m_pKeepBtn, 0, 5);
}

void GeneralTrain::removeHandAndUpdate() {
    if (trainingGuided()) tasks()->removeAndUpdate();
}

// Binds the nodes, makes the buttons of the current mode, sets what each mode shows, and then
// chooses and draws the first general. The strip has to exist before refresh, which fills it.
void GeneralTrain::buildView() {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    Singleton<PathManager>::instance()->getComponentSkinFile();
    std::vector<PanelRow> rows = {
        label(m_pNameAndLevel, "0", nullptr, {16, 32}),
        node(m_pGeneralSprite, "2"),
        node(m_pGeneralLayer, "3"),
        node(m_pPropLayer, "4"),
        node(m_pConsumeLayer, "5"),
        label(m_pConsumeLabel, "5/1", "trainConsume", {15, 1003}),
        node(this, &GeneralTrain::setConsumeSprite, "5/2"),
        label(m_pConsumeCount, "5/3", nullptr, {16, 26}),
        node(this, &GeneralTrain::setSaveNode, "6"),
        node(this, &GeneralTrain::setTrainbutton, "7"),
        node(this, &GeneralTrain::setgoldTrainNode, "8"),
        node(this, &GeneralTrain::setTrainTenNode, "17"),
        node(this, &GeneralTrain::setcarSpritebg, "10/1"),
        node(this, &GeneralTrain::set_carSprite, "10/2"),
        node(this, &GeneralTrain::set_carNode, "10/3"),
        node(this, &GeneralTrain::setcarTrainNode, "10/6"),
        node(m_pStar, "9"),
        node(m_pLevel, "12"),
        node(m_pAdvanceIcon, "19"),
        node(m_pOtherSprite, "20"),
        node(m_pWorkIcon, "50"),
        node(m_pCarLayer, "10"),
        label(m_pCarCount, "10/4", nullptr, {16, 28}),
        label(m_pCarName, "10/5", nullptr, {16, 28}),
        label(m_pNoStar, "11", "noStarCar", {15, 1006}),
    };
    // Entry i of each list belongs to stat i + 1.
    static const char* const kLabels[] = {"4/1", "4/2", "4/3", "4/4"};
    static const char* const kNodes[] = {"4/5", "4/6", "4/7", "4/8"};
    static const char* const kArrows[] = {"4/9", "4/10", "4/11", "4/12"};
    static const char* const kArrowLabels[] = {"4/13", "4/14", "4/15", "4/16"};
    for (std::size_t i = 0; i < 4; ++i) {
        rows.push_back(label(m_statLabels[i], kLabels[i], nullptr, {16, 41}));
        rows.push_back(node(m_statNodes[i], kNodes[i]));
        rows.push_back(node(m_arrows[i], kArrows[i]));
        rows.push_back(label(m_arrowLabels[i], kArrowLabels[i], nullptr, {16, 41}));
    }
    // The text buttons: those on the root stand with their lower-left corner on their place, the
    // options button is centred on its place, the card's button stands in its holder.
    using Parent = ButtonPlace::Parent;
    using Align = ButtonPlace::Align;
    const TextButtonLook train{0, 50, 49, 1, 0};
    // Just the buttons of the current mode are made and the other pointers stay null. enable
    // accepts null, so shared code such as onRefused can address buttons of other modes.
    if (m_mode == 1) {
        rows.push_back(textButton(m_pTrainBtn, "7", callfunc_selector(GeneralTrain::toTrainClick),
                                  "generaltrain", train,
                                  {Parent::PlaceParent, Align::Corner, 1, kTrainButtonTag}));
        rows.push_back(textButton(m_pKeepBtn, "6", callfunc_selector(GeneralTrain::toSaveClick),
                                  "legionSaveChage", train,
                                  {Parent::PlaceParent, Align::Corner, 1, kKeepButtonTag}));
        rows.push_back(textButton(m_pSetBtn, "18", callfunc_selector(GeneralTrain::TrainSet), "SetUp",
                                  {0, 50, 37, 3, 0}, {Parent::PlaceParent, Align::Centre}));
    } else if (m_mode == 2) {
        rows.push_back(textButton(m_pOnceBtn, "8", callfunc_selector(GeneralTrain::toTrainClick), "trainone",
                                  train, {Parent::PlaceParent, Align::Corner, 0, kOnceButtonTag}));
        rows.push_back(textButton(m_pTenBtn, "17", callfunc_selector(GeneralTrain::toTrainTenClick),
                                  "trainten", train, {Parent::PlaceParent, Align::Corner, 0, kTenButtonTag}));
    } else {
        rows.push_back(textButton(m_pCardBtn, "10/6", callfunc_selector(GeneralTrain::toTrainClick),
                                  "generaltrain", train, {Parent::Place, Align::Corner, 1}));
    }
    // A failed build stops here, before the strip is made and anything is drawn.
    if (!build({"GeneralTrain", "generaltrain.ccbi", rows})) return;
    if (m_pCardBtn && m_pCarTrainNode) {
        const Size holder = m_pCarTrainNode->getContentSize();
        // The card button stands a fifth into its holder: at (40, 20) in one of 200 by 100.
        placeByCorner(m_pCardBtn, Point(holder.width / 5, holder.height / 5));
    }
    // The layout's own name position and card frame size are read before the first refresh.
    // updateNamelv and reframe get them at each change, so every adjustment starts from the same
    // values.
    if (m_pNameAndLevel) m_namePosition = m_pNameAndLevel->getPosition();
    if (m_pCarFrame) m_carFrameSize = m_pCarFrame->getContentSize();
    setPanelTouch(PanelTouchMode::None);
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);
    if (m_pNoStar) m_pNoStar->setVisible(false);
    setvisArrows(false);
    enable(m_pKeepBtn, false);
    // Mode 1 leaves the cost line as the layout has it, mode 2 shows it and mode 3 hides it, since
    // a card has its own count.
    if (m_mode != 1 && m_pConsumeLayer) m_pConsumeLayer->setVisible(m_mode == 2);
    if (m_pCarLayer) m_pCarLayer->setVisible(m_mode == 3);
    if (m_mode != 1)
        for (Node* place : {m_pSaveNode, m_pTrainPlace})
            if (place) place->setVisible(false);
    if (m_mode == 3 && m_pGoldTrainNode) m_pGoldTrainNode->setVisible(false);
    if (m_mode == 2) showFrame(m_pConsumeSprite, "iconGold.png");
    initTableView();
    // A general stationed at the building is the one shown first.
    Array* generals = roster();
    // The loop runs to the end, so with several generals stationed here the last one is shown.
    // With none, the index keeps the 0 set by the constructor.
    for (unsigned int i = 0; i < generals->count(); ++i)
        if (static_cast<GeneralModel*>(generals->objectAtIndex(i))->getLocation() == m_buildingId)
            s_currentIndex = static_cast<int>(i);
    refresh();
}

// Asked for anew at each use. An index is therefore good only for the roster's present order, and
// whatever must outlast a request is held by record instead.
Array* GeneralTrain::roster() const {
    return Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false);
}

void GeneralTrain::initTableView() {
    m_pStrip =
        GeneralStrip::addOver(this, m_pGeneralLayer, 4, this, callfuncO_selector(GeneralTrain::onChosen));
    if (m_pStrip) m_pStrip->setNarrowWhenFew(true);
}

// The strip is the delegate of its own table, so this merely passes on a call made to the page.
void GeneralTrain::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (m_pStrip) m_pStrip->tableListCellWithShowed(cell, index, isNew);
}

void GeneralTrain::TableListCellWithSelected(TableViewCell* cell, int index) {
    if (m_pStrip) m_pStrip->TableListCellWithSelected(cell, index);
}

void GeneralTrain::setIsunselect(int index) {
    if (m_pStrip) m_pStrip->highlight(index);
}

int GeneralTrain::fromcurIndexGetGeneralLevel() const {
    GeneralModel* general = currentGeneral();
    return general ? general->getGeneralLevel() : 0;
}

// Corrects the shared index as well as reading it: with index 4 and a roster shrunk to 3, the
// index becomes 2. Null means an empty roster.
GeneralModel* GeneralTrain::currentGeneral() const {
    Array* generals = roster();
    if (generals->count() == 0) return nullptr;
    s_currentIndex = GeneralStrip::clampIndex(s_currentIndex, static_cast<int>(generals->count()));
    return static_cast<GeneralModel*>(generals->objectAtIndex(static_cast<unsigned int>(s_currentIndex)));
}

// Brings the page back to the state without a result on offer. Setting the strip's index does not
// call onChosen, so the page is drawn explicitly at the end. A result of mode 2 or 3 is left
// alone, because autoreSave still has to apply it.
void GeneralTrain::refresh(Object*) {
    tasks()->removeTableTag();
    Array* generals = roster();
    s_currentIndex = GeneralStrip::clampIndex(s_currentIndex, static_cast<int>(generals->count()));
    if (m_pStrip) {
        m_pStrip->setGenerals(generals);
        m_pStrip->setSelectedIndex(s_currentIndex);
    }
    setvisArrows(false);
    enable(m_pKeepBtn, false);
    enable(m_pTrainBtn, true);
    // A mode-1 result not kept is dropped with the keep button.
    if (m_mode == 1) m_pResult = nullptr;
    updateGeneralProp(s_currentIndex);
}

// The cap on a stat's trained part, which depends on the general's level and on the work position
// of its type. A type without a config row counts as position 0; without a general or a level row
// the limit is 0.
int GeneralTrain::limitOf(const GeneralModel* general, int stat) {
    if (!general) return 0;
    GeneralConfigList* configs = Singleton<GeneralConfigList>::instance();
    GeneralConfig* row = configs->getGeneralFromType(general->getGeneralType());
    GeneralUpConfig* level = configs->getGeneralFromLevel(general->getGeneralLevel());
    return level ? level->getTrainLimitByPosition(stat, row ? row->getWorkPos() : 0) : 0;
}

// Draws the general at s_currentIndex, whatever index is passed, so a caller sets s_currentIndex
// first. With an empty roster the texts and bars are cleared and the train and card buttons turned
// off.
void GeneralTrain::updateGeneralProp(int index) {
    GeneralModel* general = currentGeneral();
    (void)index;
    if (!general) {
        setText(m_pNameAndLevel, "");
        if (m_pLevel) m_pLevel->setString("");
        for (std::size_t i = 0; i < 4; ++i)
            if (m_pPropLayer) m_pPropLayer->removeChildByTag(kBarTag + static_cast<int>(i) + 1, true);
        enable(m_pTrainBtn, false);
        enable(m_pCardBtn, false);
        return;
    }
    const int type = general->getGeneralType();
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
    const int quality = row ? row->getQuality() : 0;
    setText(m_pNameAndLevel, updateNameAndLevel(s_currentIndex));
    setStar(type);
    const std::string whole = Singleton<PathManager>::instance()->getGeneralWholeImageName(type);
    if (m_pGeneralSprite && !whole.empty()) m_pGeneralSprite->initWithFile(whole);
    for (int stat = 1; stat <= 4; ++stat)
        ChangeProgress(trainedOf(general, stat), valueOf(general, stat), limitOf(general, stat), stat);
    if (m_mode == 1) setJcopperAndColor();
    if (m_mode == 2 && m_pConsumeCount) {
        // The cost takes colour 1006 when the gold falls short: holding 80 against a cost of 100
        // does, holding exactly 100 does not.
        style()->setColor(m_pConsumeCount, player()->getGold() < m_goldCost ? 1006 : 26);
        setText(m_pConsumeCount, intFormateString(m_goldCost));
    }
    if (m_mode == 3) {
        // Card training is for quality 3 and up. Below that a note takes the place of the card and
        // its button.
        const bool usable = quality >= 3;
        if (m_pNoStar) m_pNoStar->setVisible(!usable);
        if (m_pCarLayer) m_pCarLayer->setVisible(usable);
        if (m_pCardBtn) m_pCardBtn->setVisible(usable);
        if (usable)
            getGeneralCarId(s_currentIndex);
        else
            enable(m_pCardBtn, false);
    }
    updateNamelv(general->getGeneralLevel(), general->getAdvanceNum());
}

// Returns the name but also writes the level label. An index outside the roster gives an empty
// name and leaves the level label alone.
std::string GeneralTrain::updateNameAndLevel(int index) {
    Array* generals = roster();
    if (index < 0 || index >= static_cast<int>(generals->count())) return "";
    auto* general = static_cast<GeneralModel*>(generals->objectAtIndex(static_cast<unsigned int>(index)));
    if (m_pLevel) m_pLevel->setString(std::to_string(general->getGeneralLevel()).c_str());
    return texts()->getGeneralNameByType(general->getGeneralType());
}

// Quality 4, for example, shows star_4.png and colours the name with 1004. A type without a config
// row counts as quality 0.
void GeneralTrain::setStar(int generalType) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    const int quality = row ? row->getQuality() : 0;
    if (m_pStar) showFrame(m_pStar, "star_" + std::to_string(quality) + ".png");
    if (m_pNameAndLevel) style()->setColor(m_pNameAndLevel, 1000 + quality);
    Singleton<GeneralListModel>::instance()->refreshGeneralPosition(m_pWorkIcon, generalType,
                                                                    row ? row->getWorkPos() : 0);
}

void GeneralTrain::updateNamelv(int level, int advanceCount) {
    GeneralListModel::updateNamelv(advanceCount, level, m_pAdvanceIcon, m_pOtherSprite, m_pNameAndLevel,
                                   m_pLevel, m_namePosition, 0.45f, 1, -15, 3);
}

// Works on the current general and ignores its argument. It also decides whether the card button
// is on, so it must run again whenever the number of cards changes.
void GeneralTrain::getGeneralCarId(int) {
    GeneralModel* general = currentGeneral();
    GeneralConfig* row =
        general ? Singleton<GeneralConfigList>::instance()->getGeneralFromType(general->getGeneralType())
                : nullptr;
    const int invite = row ? row->getInviteType() : 0;
    // Invite types 1 to 20 stand for cards 1101 to 1120, so type 7 uses card 1107. For another
    // type nothing on the card is changed.
    if (invite < 1 || invite > 20) return;
    const int card = 1100 + invite;
    if (m_pCarSprite) {
        showPicture(m_pCarSprite, Singleton<PathManager>::instance()->getGoodsFilePath(card));
        fitWidth(m_pCarSprite, m_pCarNode);
    }
    if (AwardConfig* award = goods()->getAwardConfigByClassAndType(2, card))
        reframe(m_pCarFrame, PathManager::getPropQualityUnselected(award->getAwardQuality()), m_carFrameSize);
    setText(m_pCarName, texts()->getPropNameByType(card));
    BackPackModel* held = bag()->getPropModelByCarType(card);
    m_cardsHeld = held ? held->getGoodsNum() : 0;
    setText(m_pCarCount, "x" + std::to_string(m_cardsHeld));
    enable(m_pCardBtn, m_cardsHeld != 0);
}

// The bar's length shows the trained part against the limit, while its text shows the full value:
// trained 30, limit 100 and value 250 give a bar filled to 30 with 250 written on it. The bar is
// made anew each time.
void GeneralTrain::ChangeProgress(int trained, int value, int limit, int stat) {
    if (!m_pPropLayer) return;
    // The old bar goes first, or bars with the same tag would pile up on one another.
    if (m_pPropLayer->getChildByTag(kBarTag + stat)) m_pPropLayer->removeChildByTag(kBarTag + stat, true);
    Node* place = m_statNodes[static_cast<std::size_t>(stat - 1)];
    // All four bars take the width of the first stat's place, or 100 when that node is missing.
    const float width = m_statNodes[0] ? m_statNodes[0]->getContentSize().width : 100;
    KWProgressBar* bar =
        KWProgressBar::create(static_cast<float>(trained), static_cast<float>(limit), width, 2, nullptr);
    const std::string shown = text(kBarKeys[stat - 1], {std::to_string(value)});
    setText(m_statLabels[static_cast<std::size_t>(stat - 1)], "");
    if (!bar) return;
    bar->setLabel("");
    bar->setLabel(shown.c_str());
    if (place) bar->setPosition(place->getPosition());
    bar->setTag(kBarTag + stat);
    m_pPropLayer->addChild(bar);
}

void GeneralTrain::setvisArrows(bool visible) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (m_arrows[i]) m_arrows[i]->setVisible(visible);
        if (m_arrowLabels[i]) m_arrowLabels[i]->setVisible(visible);
    }
}

// One label answers for all four because setvisArrows switches them together. Visible arrows are
// what tells the keep button that a result is on offer.
bool GeneralTrain::arrowsShown() const {
    return m_arrowLabels[0] && m_arrowLabels[0]->isVisible();
}

// --- settings and costs ------------------------------------------------------------------------------

int GeneralTrain::getTrainSetbyStr(const std::string& name) {
    // A setting never stored reads as 0, which trainCount and trainOptions build on.
    return UserDefault::sharedUserDefault()->getIntegerForKey(settingKey(name).c_str(), 0);
}

void GeneralTrain::setTrainSet(const std::string& name, int value) {
    UserDefault::sharedUserDefault()->setIntegerForKey(settingKey(name).c_str(), value);
}

// Reading an unset count stores 1 and flushes it. The cost is multiplied by this number, so a 0
// would make the training look free.
int GeneralTrain::trainCount() {
    const int count = getTrainSetbyStr("TrainNum");
    if (count != 0) return count;
    setTrainSet("TrainNum", 1);
    UserDefault::sharedUserDefault()->flush();
    return 1;
}

// The five options become one string of their numbers, in order: 1, 0, 0, 1, 0 gives "10010". An
// option never set adds a 0.
std::string GeneralTrain::trainOptions() {
    std::string options;
    for (int n = 1; n <= 5; ++n)
        options += std::to_string(getTrainSetbyStr("TrainOpt" + std::to_string(n)));
    return options;
}

// The price rises from the sum of the four trained parts. With parts 10, 20, 30 and 40 the table
// is asked for 100; if it answers 50 and the count is 3, the cost is 150 before the city's bonus.
// The sum and the product are formed in 64 bits so that they do not overflow an int.
int GeneralTrain::getCommonConsume(int) const {
    GeneralModel* general = currentGeneral();
    if (!general) return 0;
    const long long sum = static_cast<long long>(general->getTrainForceValue()) +
                          general->getTrainWitvalue() + general->getTrainLeaderValue() +
                          general->getTrainSpeedValue();
    const long long cost = static_cast<long long>(Singleton<GeneralConfigList>::instance()->getConsumeBysum(
                               static_cast<int>(std::clamp<long long>(sum, INT32_MIN, INT32_MAX)))) *
                           trainCount();
    const double bonus = cityPort().trainCopperWithBonus(static_cast<double>(cost));
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp<double>(bonus, 0, INT32_MAX));
}

void GeneralTrain::setJcopperAndColor() {
    const int cost = getCommonConsume(s_currentIndex);
    if (m_pConsumeCount) {
        style()->setColor(m_pConsumeCount, player()->getJCoin() < cost ? 1006 : 26);
        setText(m_pConsumeCount, intFormateString(cost));
    } else {
        // Called for its side effect, the training count written into the cost heading; the
        // returned text is not needed.
        intFormateString(cost);
    }
}

// Besides turning the number into text, it refreshes the heading with the stored training count,
// so a changed count appears whenever a cost is drawn.
std::string GeneralTrain::intFormateString(int value) {
    setText(m_pConsumeLabel, text("trainNum", {std::to_string(trainCount())}));
    return std::to_string(value);
}

// The trained part stays between 0 and the limit, while the value takes the whole change. Trained
// 95, value 200, change 10 and limit 100 give 100 and 210; trained 5, value 40 and change -8 give
// 0 and 32. The sums are formed in 64 bits and brought back into int range.
std::pair<int, int> GeneralTrain::applyChange(int trained, int value, int change, int limit) {
    long long next = static_cast<long long>(trained) + change;
    if (next >= limit) next = limit;
    if (next < 1) next = 0;
    const long long stat = static_cast<long long>(value) + change;
    return {static_cast<int>(next), static_cast<int>(std::clamp<long long>(stat, INT32_MIN, INT32_MAX))};
}

// --- training ------------------------------------------------------------------------------------------

// The button a request keeps off until its reply: the keep button for a keep, else the one of the
// currency.
XButton* GeneralTrain::buttonOf(int kind, int coinType) const {
    if (kind == 22 || kind == 23) return m_pKeepBtn;
    // These are the CoinType numbers sent to the server: 1 for one gold training, 2 for JCoin, 3
    // for a card, 4 for ten gold trainings.
    switch (coinType) {
    case 1:
        return m_pOnceBtn;
    case 2:
        return m_pTrainBtn;
    case 3:
        return m_pCardBtn;
    case 4:
        return m_pTenBtn;
    default:
        return nullptr;
    }
}

// Turns the index into a record when the request is made, so the reply does not depend on what the
// index means later. A training carries the general as its data, a keep carries the result. False
// means nothing was sent.
bool GeneralTrain::setPythtion(int kind, int type, int index, SEL_CallFuncO selector, int coinType) {
    Array* generals = roster();
    if (index < 0 || index >= static_cast<int>(generals->count())) return false;
    auto* general = static_cast<GeneralModel*>(generals->objectAtIndex(static_cast<unsigned int>(index)));
    // A keep keeps the result shown, which must be that general's.
    if (kind == 22 || kind == 23) {
        // Compared by record, so a keep cannot be sent for a general other than the one the result
        // came from.
        if (generalOf(m_pResult.get()) != general) return false;
        return ask(kind, type, general, selector, coinType, m_pResult.get());
    }
    return ask(kind, type, general, selector, coinType, general);
}

// Takes the keep kinds 22 and 23 and the training kinds 24 and 25, and refuses others. A keep
// sends just the general and the building, with no currency.
bool GeneralTrain::ask(int kind, int type, GeneralModel* general, SEL_CallFuncO selector, int coinType,
                       Object* data) {
    const bool keep = kind == 22 || kind == 23;
    if ((!keep && kind != 24 && kind != 25) || !general) return false;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(general->getGeneralId()), "GeneralId");
    if (!keep) params->setObject(Integer::create(coinType), "CoinType");
    params->setObject(Integer::create(static_cast<int>(m_buildingId)), "BuildingId");
    // The options and the count belong to JCoin training; gold and card requests go without them.
    if (!keep && m_mode == 1) {
        params->setObject(String::create(trainOptions()), "TrainOpt");
        params->setObject(Integer::create(trainCount()), "TrainNum");
    }
    // The card training and the keep go without the spinner and hold the screen; the two paid trainings
    // hold the spinner until their reply. A refused training shows the server's message for 2 s; a
    // refused keep shows nothing. Refused, unanswered or not sent, the buttons come back (onRefused).
    // What the reply acts on, the general trained or the result kept, travels with the request.
    const bool spinner = !keep && m_mode != 3;
    return request(type, params, selector,
                   {.textButton = buttonOf(kind, coinType),
                    .spinner = spinner,
                    .quiet = keep,
                    .data = data,
                    .refusalFade = 2.0f,
                    .failed = callfuncO_selector(GeneralTrain::onRefused),
                    .stores = !spinner});
}

// A click during a pending request is ignored, so results cannot overtake one another. Too little
// JCoin or gold opens the shortage panel and sends nothing. The cards are not counted here, since
// getGeneralCarId keeps the button off when none are held.
void GeneralTrain::toTrainClick() {
    if (!currentGeneral() || isRequestPending()) return;
    PlayerInfo* player = ::player();
    if (m_mode == 1) {
        // The guide's hand goes before the cost is checked, so it is also gone when the shortage
        // panel opens.
        if (trainingGuided()) tasks()->removeTaskHand();
        const int cost = getCommonConsume(s_currentIndex);
        if (player->getJCoin() < cost) {
            panels()->showGoodsNotEnough(2, cost, this, callfunc_selector(GeneralTrain::clickJunziOK),
                                         callfunc_selector(GeneralTrain::clickJunziCance), nullptr);
            return;
        }
        setPythtion(24, kTrainType, s_currentIndex, callfuncO_selector(GeneralTrain::onConsumejunziCallBack),
                    2);
    } else if (m_mode == 2) {
        if (player->getGold() < m_goldCost) {
            panels()->showGoodsNotEnough(1, m_goldCost, this,
                                         callfunc_selector(GeneralTrain::clickJunziCance),
                                         callfunc_selector(GeneralTrain::clickJunziCance), nullptr);
            return;
        }
        setPythtion(25, kTrainType, s_currentIndex, callfuncO_selector(GeneralTrain::onConsumeGoldCallBack),
                    1);
    } else {
        setPythtion(25, kTrainType, s_currentIndex,
                    callfuncO_selector(GeneralTrain::onConsumeGeneralCarCallBack), 3);
    }
}

void GeneralTrain::toTrainTenClick() {
    if (m_mode != 2 || !currentGeneral() || isRequestPending()) return;
    // Ten trainings are checked against ten times the current price: 200 gold at a price of 20.
    // The amount taken in the end is the one in the reply.
    const int tenTimes = ReplyNumber::multiply(m_goldCost, 10);
    if (player()->getGold() < tenTimes) {
        panels()->showGoodsNotEnough(1, tenTimes, this, callfunc_selector(GeneralTrain::clickJunziCance),
                                     callfunc_selector(GeneralTrain::clickJunziCance), nullptr);
        return;
    }
    setPythtion(25, kTrainType, s_currentIndex, callfuncO_selector(GeneralTrain::onConsumeGoldCallBack), 4);
}

// Runs for trainings and keeps alike, so it turns on the current mode's training buttons. The keep
// button returns only while a result is still held and its arrows are visible, so a refused keep
// can be tried again.
void GeneralTrain::onRefused(Object*) {
    enable(m_mode == 1 ? m_pTrainBtn : m_mode == 2 ? m_pOnceBtn : m_pCardBtn, true);
    enable(m_pTenBtn, true);
    if (m_mode == 1) enable(m_pKeepBtn, m_pResult && arrowsShown());
}

// Shows the reply's four changes and stores them in m_result; the general's record is not touched
// yet. A change of -5 is shown as 5 with the down arrow and colour 1006, and a change of 0 has the
// up arrow.
void GeneralTrain::updatesword(Dictionary* body) {
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
    m_result = {ReplyNumber::intOf(body, "TrainForce"), ReplyNumber::intOf(body, "TrainWit"),
                ReplyNumber::intOf(body, "TrainLeader"), ReplyNumber::intOf(body, "TrainSpeed")};
    setvisArrows(true);
    for (std::size_t i = 0; i < 4; ++i) {
        const int change = m_result[i];
        if (m_arrowLabels[i]) {
            style()->setColor(m_arrowLabels[i], change < 0 ? 1006 : 41);
            // Widened before the sign is turned, because the smallest int has no positive
            // counterpart.
            setText(m_arrowLabels[i], std::to_string(change < 0 ? -static_cast<long long>(change) : change));
        }
        if (m_arrows[i]) showFrame(m_arrows[i], change < 0 ? "arrows_down.png" : "arrows_up.png");
    }
}

// The cost is booked before asking who is chosen, since the training was paid for even if its
// result is no longer on offer.
void GeneralTrain::onConsumejunziCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    auto* trained = NetReply::dataAs<GeneralModel>(reply);
    if (!body || !trained) return;
    PlayerInfo* player = ::player();
    const int cost = ReplyNumber::intOf(body, "CostValue");
    if (ReplyNumber::subtract(player->getJCoin(), cost) < 0) {
        // The server asked more than the player holds here: nothing is shown or kept.
        enable(m_pKeepBtn, false);
        enable(m_pTrainBtn, true);
        return;
    }
    player->setJCoin(ReplyNumber::subtract(player->getJCoin(), cost));
    setJcopperAndColor();
    enable(m_pTrainBtn, true);
    // A result comes to be kept only on the general shown: one chosen away from has dropped it, and a
    // page not shown offers nothing (its next showing drops an unkept result).
    if (trained != currentGeneral() || !isRunning()) return;
    // updatesword comes first because it fills m_result, which resultFor then copies.
    updatesword(body);
    m_pResult = resultFor(trained, m_result);
    enable(m_pKeepBtn, true);
    PointToSaveBtn();
}

// In mode 1 this sends the request to keep the result, and the record changes when the reply
// comes. In modes 2 and 3 it is no click at all: autoreSave, takeResult, onChosen and onExit call
// it to write the result into the record at once.
void GeneralTrain::toSaveClick() {
    if (m_mode == 1) {
        if (!m_pResult || isRequestPending() || !arrowsShown()) return;
        // The position is looked up from the result's own general, because the request takes an
        // index and the roster may have changed order. A general no longer in the roster ends the
        // keep.
        const unsigned int index = roster()->indexOfObject(generalOf(m_pResult.get()));
        if (index == Array::kNotFound) return;
        // No new training while the keep is under way. onSaveCallBack turns the button on again,
        // or onRefused when the keep fails.
        enable(m_pTrainBtn, false);
        setPythtion(23, kKeepType, static_cast<int>(index), callfuncO_selector(GeneralTrain::onSaveCallBack),
                    0);
        return;
    }
    setvisArrows(false);
    s_pendingResult = false;
    // The local reference keeps the result alive while m_pResult is already empty, so a later call
    // finds nothing left to apply.
    const RefPtr<Dictionary> result = std::move(m_pResult);
    m_pResult = nullptr;
    // False for a missing or already applied result, so the card below is not counted off twice.
    if (!updateCurNature(result.get())) return;
    if (m_mode == 3) {
        // The card spent is the trained general's, whoever is chosen now.
        GeneralModel* general = generalOf(result.get());
        GeneralConfig* row =
            general ? Singleton<GeneralConfigList>::instance()->getGeneralFromType(general->getGeneralType())
                    : nullptr;
        const int invite = row ? row->getInviteType() : 0;
        BackPackModel* held =
            invite >= 1 && invite <= 20 ? bag()->getPropModelByCarType(1100 + invite) : nullptr;
        if (held) {
            // One card fewer in the bag, never below 0. getGeneralCarId then redraws the count and
            // turns the button on again if cards remain, as autoreSave does not cover the card
            // button.
            held->setGoodsNum(std::max(0, ReplyNumber::subtract(held->getGoodsNum(), 1)));
            getGeneralCarId(0);
        }
    }
}

void GeneralTrain::onSaveCallBack(Object* reply) {
    if (!NetReply::succeeded(reply)) return;
    // The kept result is the server's now: it goes to its general, whoever is chosen since.
    auto* result = NetReply::dataAs<Dictionary>(reply);
    updateCurNature(result);
    // Cleared only when it is the result just kept; one that has taken its place since stays on
    // offer.
    if (result && result == m_pResult.get()) {
        setvisArrows(false);
        m_pResult = nullptr;
    }
    // On offer again only for a result still shown (another general may be chosen since).
    enable(m_pKeepBtn, m_pResult && arrowsShown());
    // The price depends on the trained parts, which the keep has just changed.
    setJcopperAndColor();
    enable(m_pTrainBtn, true);
    removeHandAndUpdate();
}

// Writes a result into its general at most once. The mark is set on the result itself, so it holds
// no matter which of the callers comes first, and false tells the caller that nothing was done.
bool GeneralTrain::updateCurNature(Dictionary* result) {
    GeneralModel* general = generalOf(result);
    if (!general || result->objectForKey("applied")) return false;
    result->setObject(Integer::create(1), "applied");
    for (int stat = 1; stat <= 4; ++stat)
        changeGeneralProgress(general, limitOf(general, stat), trainedOf(general, stat),
                              ReplyNumber::intOf(result, kResultKeys[stat - 1]), stat);
    return true;
}

// The record is changed whoever is chosen; the bar is redrawn only when this general is the one on
// the page.
void GeneralTrain::changeGeneralProgress(GeneralModel* general, int limit, int trained, int change,
                                         int stat) {
    if (!general) return;
    const auto [next, value] = applyChange(trained, valueOf(general, stat), change, limit);
    store(general, stat, next, value);
    if (general == currentGeneral()) ChangeProgress(next, value, limit, stat);
}

// The price of the next training comes with this reply and replaces m_goldCost, so both gold
// buttons check against the new price from here on.
void GeneralTrain::onConsumeGoldCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    auto* trained = NetReply::dataAs<GeneralModel>(reply);
    if (!body || !trained) return;
    PlayerInfo* player = ::player();
    const int cost = ReplyNumber::intOf(body, "CostValue");
    if (ReplyNumber::subtract(player->getGold(), cost) < 0) {
        panels()->showGoodsNotEnough(1, cost, nullptr, nullptr, nullptr, nullptr);
        return;
    }
    player->setGold(ReplyNumber::subtract(player->getGold(), cost));
    style()->setColor(m_pConsumeCount, 26);
    m_goldCost = ReplyNumber::intOf(body, "GoldTrainCostNext");
    setText(m_pConsumeCount, intFormateString(m_goldCost));
    takeResult(trained, body);
}

void GeneralTrain::onConsumeGeneralCarCallBack(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    auto* trained = NetReply::dataAs<GeneralModel>(reply);
    if (!body || !trained) return;
    takeResult(trained, body);
}

// The shared end of gold and card trainings. While the trained general is still shown, the arrows
// stay up until autoreSave applies the result; otherwise the result is applied at once.
void GeneralTrain::takeResult(GeneralModel* trained, Dictionary* body) {
    // A result still waiting goes to its own general first; each result is the trained general's.
    if (m_pResult) toSaveClick();
    // This order matters: updatesword fills m_result, and resultFor copies it for the trained
    // general.
    updatesword(body);
    m_pResult = resultFor(trained, m_result);
    if (trained != currentGeneral() || !isRunning()) {
        // Another general is chosen since, or the page is not shown: the result goes to its general at
        // once.
        toSaveClick();
    } else {
        s_pendingResult = true;
    }
    m_previousIndex = s_currentIndex;
    // Scheduled even when the result has been applied already, because autoreSave also turns the
    // gold buttons on again.
    scheduleOnce(schedule_selector(GeneralTrain::autoreSave), kApplyDelay);
}

// Ends the delay of modes 2 and 3. The buttons come back even with no result left to apply.
void GeneralTrain::autoreSave(float) {
    // Applied already when another general was chosen first.
    if (m_pResult) toSaveClick();
    m_previousIndex = s_currentIndex;
    enable(m_pOnceBtn, true);
    enable(m_pTenBtn, true);
}

// Settles the result of the general being left before moving on: mode 1 drops it, the other modes
// apply it. The page is drawn last, after s_currentIndex has changed, so it ends up showing the
// new general.
void GeneralTrain::onChosen(Object*) {
    const int chosen = m_pStrip ? m_pStrip->getSelectedIndex() : 0;
    m_previousIndex = s_currentIndex;
    if (chosen != m_previousIndex) {
        if (m_mode == 1) {
            enable(m_pKeepBtn, false);
            setvisArrows(false);
            m_pResult = nullptr;
        } else if (m_pResult) {
            toSaveClick();
        }
    }
    s_currentIndex = chosen;
    s_pendingResult = false;
    updateGeneralProp(chosen);
}

// --- options and tips ----------------------------------------------------------------------------------

void GeneralTrain::TrainSet() {
    if (trainingGuided()) tasks()->removeTaskHand();
    Layer* guide = global()->getGuideLayer();
    if (!guide) return;
    // An options panel still open is removed first, so two never stand on the guide layer.
    if (TrainSelect* old = m_pSelect.get()) old->removeFromParentAndCleanup(true);
    GeneralModel* general = currentGeneral();
    TrainSelect* select = TrainSelect::create(this, 2, general ? general->getGeneralId() : 0);
    if (!select) return;
    m_pSelect = select;
    select->ignoreAnchorPointForPosition(false);
    select->setAnchorPoint(Point(0.5f, 0.5f));
    select->setPosition(global()->getScreenCenter());
    // Its own tag, so that the guide's mask (999) and this panel never remove each other.
    guide->addChild(select, 50, TrainSelect::kTag);
}

// Lets go of the options panel and works out the cost again, which depends on the stored training
// count. In the guide's step with tab mark 20, the hand moves on to the train button.
void GeneralTrain::resetTrainNum() {
    m_pSelect = nullptr;
    if (m_pStrip) m_pStrip->setSelectedIndex(s_currentIndex);
    setJcopperAndColor();
    if (GuideHand::mark("markflag") == 0 && GuideHand::mark("tabtag") == 20)
        GuideHand::aboveButton(m_pTrainBtn, 0, 5);
}

// Every touch is claimed for the stat tips but let on to the strip and the buttons.

void GeneralTrain::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

// The touch is kept in the page's own coordinates for placing the tip. Each stat's box is tested
// in its parent's coordinates, because boundingBox is given in those. The first stat hit opens its
// tip.
bool GeneralTrain::ccTouchBegan(Touch* touch, Event*) {
    m_touchPoint = convertToNodeSpace(touch->getLocation());
    for (int stat = 1; stat <= 4; ++stat) {
        Node* place = m_statNodes[static_cast<std::size_t>(stat - 1)];
        if (!place || !place->getParent()) continue;
        if (place->boundingBox().containsPoint(
                place->getParent()->convertToNodeSpace(touch->getLocation()))) {
            showGeneralTip(stat);
            break;
        }
    }
    return true;
}

void GeneralTrain::showGeneralTip(int stat) {
    GeneralModel* general = currentGeneral();
    if (!general) return;
    GeneralTrainTip* tip = GeneralTrainTip::create();
    if (!tip) return;
    // Opened down-left of the touch by its anchor: its top-right corner there (the speed tip's right
    // edge at 30 % of its height, but on the tablet).
    const bool pad = Application::getTargetPlatform() == kTargetIpad;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(Point(1, stat == 4 && !pad ? 0.3f : 1));
    // Slightly past the touch, to the right and up: a touch at (200, 300) puts the anchor at (215,
    // 305).
    tip->setPosition(Point(m_touchPoint.x + 15, m_touchPoint.y + 5));
    addChild(tip, 100);
    tip->setInfo(stat, general);
}
