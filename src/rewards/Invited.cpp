/*
 * Builds the code entry page from a layout, a confirm button and a text field, fills its reward
 * list from a local table and sends the typed code. initWithOwner runs initView, which ends in
 * updateCell; the list then asks this object for its columns through tableListCellWithShowed. The
 * record and the "RewardPos" are therefore stored before the list is made. The button leads to
 * getReward, and an accepted reply comes back to callFuncReward.
 */
#include "rewards/Invited.h"

#include "activities/ActivitiesEntrance_NewCell.h"
#include "activities/PanelID.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "resources/PathManager.h"
#include "rewards/AreaList.h"
#include "rewards/InvitedCell.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

namespace {
constexpr float kFade = 2.0f;
constexpr int kFourColumnPos = 8; // up to this "RewardPos" the list has four columns
// Also the divisor for a column's width, so four columns fill the list's area however many there
// are in all.
constexpr int kColumnsInView = 4;
constexpr int kAndroid = 3;
} // namespace

Invited* Invited::create(engine::Object* owner) {
    return engine::create<Invited>(&Invited::initWithOwner, owner);
}

bool Invited::initWithOwner(engine::Object* owner) {
    if (!BaseView::init()) return false;
    m_owner = owner;
    initView();
    // Only the layout decides whether creation succeeds: a missing button, text field or list does
    // not fail the page.
    return m_layoutRoot != nullptr;
}

void Invited::initView() {
    engine::LabelTTF* title = nullptr;
    engine::LabelTTF* reminder = nullptr;
    m_layoutRoot = build(
        {"Invited",
         "Invited.ccbi",
         {node(m_listArea, "1"), label(title, "2", "EnterInvitationCode", {18, 1005}),
          label(reminder, "3", "Reminded", {16, 1002}), node(m_confirmPlace, "4"), node(m_fieldPlace, "5")}});
    // Stops before any widget is made; initWithOwner then sees the null root and reports failure.
    if (!m_layoutRoot) return;
    m_pConfirm =
        XButton::create(text("taskgetaward"), this, callfunc_selector(Invited::getReward), 0, 50, 37, 3, 0);
    if (m_pConfirm) {
        // The marker gives only a position: the button becomes a child of the page, not of the
        // marker, so it does not follow later changes to the marker.
        if (m_confirmPlace) m_pConfirm->setPosition(m_confirmPlace->getPosition());
        addChild(m_pConfirm);
    }
    SystemStyle* style = ::style();
    const float fontSize = static_cast<float>(
        style->getFontSizeOf(engine::Application::getTargetPlatform() == kAndroid ? 17 : 18));
    // The fallback size is used when the layout has no field marker. Either size is then scaled
    // per axis: with a scale of 2 by 1.5, 200 x 30 becomes 400 x 45.
    engine::Size fieldSize = m_fieldPlace ? m_fieldPlace->getContentSize() : engine::Size(200, 30);
    const engine::Point scale = style->getGlobalScaleSize();
    fieldSize = engine::Size(fieldSize.width * scale.x, fieldSize.height * scale.y);
    m_codeField = xTextField::create("", fieldSize, engine::kTextAlignmentLeft, style->getDefaultFont(),
                                     fontSize, false);
    if (m_codeField) {
        if (xTextInput* input = m_codeField->getInput())
            input->setKeyboardType(xTextInput::kKeyBoardASCIICapable);
        m_codeField->setInputType(kInputTypeAccount);
        m_codeField->setMaxChar(kMaxChars);
        m_codeField->setTextColor(style->getColorValue(26));
        if (m_fieldPlace) m_codeField->setPosition(m_fieldPlace->getPosition());
        addChild(m_codeField);
    }
    updateCell();
}

// A "RewardPos" of 8 gives 4 columns whatever the record holds; 9 with 12 keys gives 6. The
// division drops an odd key, so 13 keys give 6 too. The limit must agree with kPairedPos in
// InvitedCell.cpp, which switches the numbering of the rewards at the same point.
int Invited::columnsOf(int rewardPos, int recordKeys) {
    return rewardPos <= kFourColumnPos ? kColumnsInView : recordKeys / 2;
}

// Looks the list up by its tag instead of storing it, so the result is null when updateCell could
// not make one.
ZZ_TableView* Invited::getList() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kListTag));
}

void Invited::updateCell() {
    engine::Dictionary* table = engine::PropertyList::dictionaryFromFile(
        Singleton<PathManager>::instance()->getConfigFilePath() + kTableFile);
    if (!table) engine::log("Invited: no table %s", kTableFile);
    // Without a table the value is 0, which columnsOf turns into four columns, so the list is
    // still built.
    m_rewardPos = table ? table->valueForKey("RewardPos")->intValue() : 0;
    auto* rewards = table ? dynamic_cast<engine::Dictionary*>(table->objectForKey("InvitedReward")) : nullptr;
    auto* records = rewards ? dynamic_cast<engine::Array*>(rewards->objectForKey("11")) : nullptr;
    auto* record = records && records->count() > 0
                       ? dynamic_cast<engine::Dictionary*>(records->objectAtIndex(0))
                       : nullptr;
    // An empty dictionary stands in for a missing record, so the count below and the columns have
    // an object to read. The member holds a reference because columns are filled after this method
    // has returned.
    m_rewardRecord = record ? record : engine::Dictionary::create();
    const int columns = columnsOf(m_rewardPos, static_cast<int>(m_rewardRecord->count()));
    const float width = m_listArea ? m_listArea->getContentSize().width : 0;
    // The list runs sideways, so its "rows" are columns and the row size is a width. Six columns
    // in an area 400 wide are 100 each: four are in view and the others are reached by scrolling.
    ZZ_TableView* list = rewards_look::areaList(this, kListTag, m_listArea, m_layoutRoot, this,
                                                {.rows = columns,
                                                 .rowSize = width / kColumnsInView,
                                                 .scroll = columns >= kFirstScrollingColumns,
                                                 .sideways = true});
    if (list) addChild(list, 1, kListTag);
}

// The third argument is ignored: a column is filled at each call, so one that showed another index
// before takes on the rewards of the new one.
void Invited::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (InvitedCell* column = cellRowTagged<InvitedCell>(cell, 0, index))
        column->setInfo(index, m_rewardRecord.get(), m_rewardPos);
}

void Invited::getReward() {
    const char* typed = m_codeField ? m_codeField->getContentText() : nullptr;
    // A std::string must not be built from a null pointer, so a missing field or text becomes an
    // empty code and ends in the message below.
    const std::string code = typed ? typed : "";
    if (code.empty()) {
        toastText(text("InputInviteCodePlese"), kFade);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(code), "InvitationCode");
    request(kCodeType, params, callfuncO_selector(Invited::callFuncReward),
            {.textButton = m_pConfirm, .refusalFade = kFade, .stores = true});
}

void Invited::callFuncReward(engine::Object* reply) {
    auto* whole = dynamic_cast<engine::Dictionary*>(reply);
    // Here "body" is itself the reward array, not a dictionary around it. If it has another form
    // the rewards are skipped, but the code still counts as accepted and the steps below run.
    auto* rewards = whole ? dynamic_cast<engine::Array*>(whole->objectForKey("body")) : nullptr;
    if (rewards)
        if (updateRewardPlayInfo* applier = updateRewardPlayInfo::create())
            applier->setUpdateRewardPlayInfo(rewards, true);
    // Opening the tabs again can remove this page while the method is still running; the reference
    // keeps the object alive until it returns.
    engine::RefPtr<Invited> hold(this);
    // Accepted while another tab is in front (a reply after the time-out): the code is used, and the tabs
    // the player is on stay; this page keeps its confirm off.
    if (!isRunning()) {
        // This branch returns before closeInvited, so the mark is set here.
        g_PanelID.m_useCode = 1;
        if (m_pConfirm) m_pConfirm->setEnabled(false);
        return;
    }
    // The tabs, this one with them, give way to the two that stay.
    ActivitiesEntrance_NewCell::closeInvited(m_owner.get());
}
