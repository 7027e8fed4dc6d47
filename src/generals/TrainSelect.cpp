/*
 * Lets the player pick a training count and five on/off options, and writes the choice to the
 * stored settings on confirmation. initView builds the layout, makes an "on" and an "off" radio
 * per option, loads the stored values into m_count and m_options and draws them. Input then
 * arrives by two ways: ccTouchBegan turns a hit on a count area into chooseCount, and the radios'
 * actions call setOption. Both change those members first and call redraw afterwards, which
 * derives the panel's look from them alone. toSureClick stores the values, removes the panel and
 * tells the owner.
 */
#include "generals/TrainSelect.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Touch.h"
#include "engine/UserDefault.h"
#include "generals/GeneralTrain.h"
#include "generals/GuideHand.h"
#include "ui/PanelLayout.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <string>

using namespace engine;

namespace {
constexpr int kPriorityOffset = -1000;

// Passed as a function to setTouchPriorityFrom and called for its value by the radios and the
// confirm button, so all of them stand at one level, 1000 below the shared panel priority.
int priority() {
    return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + kPriorityOffset;
}
} // namespace

TrainSelect* TrainSelect::create(GeneralTrain* owner, int kind, int generalId) {
    return engine::create<TrainSelect>(&TrainSelect::initView, owner, kind, generalId);
}

// The order matters: build fills m_pRoot, m_places and m_pSure, which the radios, the confirm
// button and the guide hand need, and initTrainNum must load the state before redraw shows it.
bool TrainSelect::initView(GeneralTrain* owner, int, int) {
    if (!BaseView::init()) return false;
    m_pOwner = owner;
    LabelTTF* heading = nullptr;
    LabelTTF* countHeading = nullptr;
    LabelTTF* allName = nullptr;
    std::array<LabelTTF*, 4> names{};
    std::vector<PanelRow> rows = {
        label(heading, "9", "autoAdd", {16, 45}), label(allName, "23", "allpropUp", {15, 28}),
        label(countHeading, "29", "selectNum", {16, 45}),
        textButton(m_pSure, "24", callfunc_selector(TrainSelect::toSureClick), "loginsureBtn",
                   {0, 50, 49, 1, 0}, {ButtonPlace::Parent::PlaceParent, ButtonPlace::Align::Centre, 100}),
        node(m_pHandPlace, "27")};
    // The layout ids run in blocks of four: areas 1 to 4, ticks 5 to 8, names 15 to 18, marks 19
    // to 22. For i = 2 that is "3", "7", "17" and "21". The fifth option has a place (ids 10 to 14
    // below) but no mark.
    for (std::size_t i = 0; i < 4; ++i) {
        rows.push_back(node(m_countAreas[i], std::to_string(i + 1)));
        rows.push_back(node(m_ticks[i], std::to_string(i + 5)));
        rows.push_back(node(m_marks[i], std::to_string(i + 19)));
        static const char* const kNames[] = {"addProperty1", "addProperty2", "addProperty3", "addProperty4"};
        rows.push_back(label(names[i], std::to_string(i + 15), kNames[i], {15, 26}));
    }
    for (std::size_t i = 0; i < 5; ++i)
        rows.push_back(node(m_places[i], std::to_string(i + 10)));
    m_pRoot = build({"TrainSelect", "trainselect.ccbi", rows});
    if (!m_pRoot) return false;
    static const SEL_CallFunc kOn[] = {
        callfunc_selector(TrainSelect::forceSelect), callfunc_selector(TrainSelect::witSelect),
        callfunc_selector(TrainSelect::leaderSelect), callfunc_selector(TrainSelect::speedSelect),
        callfunc_selector(TrainSelect::allSelectbtn)};
    static const SEL_CallFunc kOff[] = {
        callfunc_selector(TrainSelect::forceUnSelect), callfunc_selector(TrainSelect::witUnSelect),
        callfunc_selector(TrainSelect::leaderUnSelect), callfunc_selector(TrainSelect::speedUnSelect),
        callfunc_selector(TrainSelect::allUnSelectbtn)};
    // Both radios of an option sit on the same place; redraw later leaves just one of the two
    // visible. Index i stands for option i + 1 in m_on, m_off, kOn and kOff alike.
    for (std::size_t i = 0; i < 5; ++i) {
        // The "on" radio shows the option chosen and turns it off; the "off" radio turns it on.
        selectCallBack(m_on[i], m_places[i], kOn[i], "radioSelected.png", "radioSelected.png",
                       "radioDisable.png", "component.plist", this);
        selectCallBack(m_off[i], m_places[i], kOff[i], "radioUp.png", "radioUp.png", "radioDisable.png",
                       "component.plist", this);
    }
    // The confirm button takes touches at the panel's own priority: registered after the panel, it is
    // asked first, so a press on it is not swallowed by the panel.
    if (m_pSure) m_pSure->setButtonPriority(priority());
    // The returned tick is not needed here, since redraw finds it again from m_count.
    initTrainNum();
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriorityFrom(priority);
    setTouchEnabled(true);
    redraw();
    PointToBtn();
    return true;
}

// out is assigned before the null check, so a radio that cannot be made leaves null in its slot;
// the redraw methods test each slot for that. The place's position is copied unchanged while the
// radio is added to m_pRoot, so the two coincide when the place is a direct child of the root.
XCustomButton* TrainSelect::selectCallBack(XCustomButton*& out, Node* place, SEL_CallFunc action,
                                           const char* normal, const char* selected, const char* disabled,
                                           const char* sheet, Object* target) {
    out = XCustomButton::create(target, action, normal, selected, disabled, sheet, priority());
    if (!out) return nullptr;
    if (place) out->setPosition(place->getPosition());
    out->setScale(0.8f);
    out->setDefaultScale(0.8f);
    if (m_pRoot) m_pRoot->addChild(out);
    return out;
}

// A stored 0 means no count was ever confirmed. The zeros are written before the loop reads the
// options, so a first use loads five zeros. The count 1 itself is not stored until
// saveAllTrainSet. A stored count outside kCounts is kept, but null is returned and no tick is
// shown.
Node* TrainSelect::initTrainNum() {
    const int stored = GeneralTrain::getTrainSetbyStr("TrainNum");
    m_count = stored == 0 ? 1 : stored;
    if (stored == 0) allTrainSetZero();
    for (int n = 1; n <= 5; ++n)
        m_options[static_cast<std::size_t>(n - 1)] =
            GeneralTrain::getTrainSetbyStr("TrainOpt" + std::to_string(n));
    for (std::size_t i = 0; i < 4; ++i)
        if (kCounts[i] == m_count) return m_ticks[i];
    return nullptr;
}

void TrainSelect::saveAllTrainSet() {
    GeneralTrain::setTrainSet("TrainNum", m_count);
    for (int n = 1; n <= 5; ++n)
        GeneralTrain::setTrainSet("TrainOpt" + std::to_string(n), m_options[static_cast<std::size_t>(n - 1)]);
    UserDefault::sharedUserDefault()->flush();
}

// Changes the stored settings but not m_options; a caller that has options loaded must clear them
// itself, as chooseCount does.
void TrainSelect::allTrainSetZero() {
    for (int n = 1; n <= 5; ++n)
        GeneralTrain::setTrainSet("TrainOpt" + std::to_string(n), 0);
    UserDefault::sharedUserDefault()->flush();
}

bool TrainSelect::guided() {
    return GuideHand::mark("markflag") == 0 && GuideHand::mark("tabtag") == 20;
}

void TrainSelect::PointToBtn() {
    if (!guided() || !m_pRoot || !m_pHandPlace) return;
    m_countHand = GuideHand::handIn(m_pRoot, 6, GuideHand::worldAnchor(m_pHandPlace), Point(0.5f, 1.0f), 1000,
                                    kCountHandTag);
}

// The hand becomes a child of this panel, so the button's world position is turned into an offset
// from the panel's, raised by a third of the button's height. With the panel at (100, 50), the
// button at (300, 120) and a height of 60, the hand stands at (200, 90).
void TrainSelect::PointToSureBtn() {
    if (!guided() || !m_pSure) return;
    const Point mine = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    const Point sure = GuideHand::worldAnchor(m_pSure);
    m_sureHand = GuideHand::handIn(
        this, 5, Point(sure.x - mine.x, sure.y - mine.y + m_pSure->getContentSize().height / 3),
        Point(0.5f, 0.0f), 0, kSureHandTag);
}

// The parents own the hands and the members are weak, so a hand that was never shown or is already
// gone is skipped, and repeated calls do nothing more.
void TrainSelect::removeHandTask() {
    for (engine::WeakPtr<Node>* hand : {&m_countHand, &m_sureHand}) {
        if (Node* shown = hand->get()) shown->removeFromParentAndCleanup(true);
        *hand = nullptr;
    }
}

void TrainSelect::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool TrainSelect::ccTouchBegan(Touch* touch, Event*) {
    // Every touch is taken; only one inside the window can choose a count.
    Node* holder = m_pRoot ? m_pRoot->getParent() : nullptr;
    // boundingBox is given in the parent's coordinates, so the touch is converted into the
    // parent's space, here and for the areas below.
    if (!holder || !m_pRoot->boundingBox().containsPoint(holder->convertToNodeSpace(touch->getLocation())))
        return true;
    for (std::size_t i = 0; i < 4; ++i) {
        Node* area = m_countAreas[i];
        if (!area || !area->getParent()) continue;
        if (area->boundingBox().containsPoint(area->getParent()->convertToNodeSpace(touch->getLocation()))) {
            chooseCount(kCounts[i]);
            break;
        }
    }
    return true;
}

// Choosing 1 clears the options in memory and in the settings at once, while the stored count
// changes only with toSureClick.
void TrainSelect::chooseCount(int count) {
    m_count = count;
    if (count == 1) {
        m_options = {};
        allTrainSetZero();
    }
    redraw();
    // The guided choice is 20: the hand moves on to the confirm button.
    if (count == 20)
        PointToSureBtn();
    else
        removeHandTask();
}

// Changes memory only; the settings follow on confirmation. Option 5 is a flag of its own and
// leaves the other four as they are.
void TrainSelect::setOption(int option, bool on) {
    if (option < 1 || option > 5 || optionsLocked()) return;
    m_options[static_cast<std::size_t>(option - 1)] = on ? 1 : 0;
    redraw();
}

// wipeAllGou must come first: it resets all radios to "off", and updateProp then turns on those
// that are set. In the other order the reset would hide the chosen options.
void TrainSelect::redraw() {
    Node* tick = nullptr;
    for (std::size_t i = 0; i < 4; ++i)
        if (kCounts[i] == m_count) tick = m_ticks[i];
    wipeAllGou(tick, true);
    updateProp();
}

void TrainSelect::wipeAllGou(Node* tick, bool flag) {
    for (Node* each : m_ticks)
        if (each) each->setVisible(false);
    for (std::size_t i = 0; i < 5; ++i) {
        if (m_off[i]) {
            m_off[i]->setVisible(flag);
            m_off[i]->setEnabled(flag);
        }
        if (m_on[i]) {
            m_on[i]->setVisible(!flag);
            m_on[i]->setEnabled(!flag);
        }
    }
    if (tick) tick->setVisible(true);
    allslectbgDisabel();
}

// The "off" radio stays visible though disabled, so a locked option still shows something at its
// place.
void TrainSelect::allslectbgDisabel() {
    if (!optionsLocked()) return;
    for (std::size_t i = 0; i < 5; ++i) {
        if (m_on[i]) {
            m_on[i]->setEnabled(false);
            m_on[i]->setVisible(false);
        }
        if (m_off[i]) {
            m_off[i]->setEnabled(false);
            m_off[i]->setVisible(true);
        }
    }
}

void TrainSelect::updateProp() {
    // With count 1 an option stays off whatever is stored, so a locked radio never shows "on".
    const bool locked = optionsLocked();
    for (std::size_t i = 0; i < 5; ++i) {
        const bool on = m_options[i] == 1 && !locked;
        if (m_on[i]) {
            m_on[i]->setEnabled(on);
            m_on[i]->setVisible(on);
        }
        // An "off" radio is only hidden here, never shown again; that relies on wipeAllGou having
        // shown it just before. With count 10 and options {1, 0, 0, 0, 1}, options 1 and 5 show
        // "on", and mark 1 alone appears.
        if (on && m_off[i]) {
            m_off[i]->setEnabled(false);
            m_off[i]->setVisible(false);
        }
        if (i < 4 && m_marks[i]) m_marks[i]->setVisible(on);
    }
}

void TrainSelect::toSureClick() {
    // Held until the action returns: removing it from the layer drops its last other reference.
    RefPtr<TrainSelect> hold(this);
    // Stored before the owner is told, so the settings are already up to date when resetTrainNum
    // runs.
    saveAllTrainSet();
    removeFromParentAndCleanup(true);
    if (GeneralTrain* owner = m_pOwner.get()) owner->resetTrainNum();
    removeHandTask();
}
