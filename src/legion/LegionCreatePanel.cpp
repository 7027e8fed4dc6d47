/*
 * Builds the page where a player types a legion name, picks a badge and pays to found the legion.
 * init lays out the name field, badge list and create button, and the list's callbacks go through
 * setSelectFlag, which keeps m_selected and the highlighted badge in step. The button runs
 * clickCreteHandler, which checks name and gold before it sends the request; onCreateBack then
 * books the cost and leaves the page. price() is asked anew at each of these stages, while the
 * label keeps the figure from init.
 */
#include "legion/LegionCreatePanel.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "legion/LegionFlag.h"
#include "legion/LegionViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"
#include "widgets/XListView.h"

using namespace engine;

LegionCreatePanel* LegionCreatePanel::create() {
    return engine::create<LegionCreatePanel>(&LegionCreatePanel::init);
}

// The badge references are dropped before the list that shows them, and the build value in the
// global object goes back to 0 whenever a page is destroyed.
LegionCreatePanel::~LegionCreatePanel() {
    m_flags.clear();
    if (m_pFlagList) m_pFlagList->removeFromParentAndCleanup(true);
    global()->setbuildValue1(0);
}

// Reads UTF-8: the run of one bits at the top of a lead byte gives the character's length, and no
// such bit means one byte. For "ab" and a character led by 0xE5 (1110 0101, three bytes) it adds
// 1, 1 and 2 and returns 4, just enough for kMinUnits. The step is at least one byte, so the loop
// ends on malformed text too.
int LegionCreatePanel::nameUnits(const std::string& name) {
    int units = 0;
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        int bytes = 0;
        for (int bit = 7; bit >= 0 && (lead >> bit) & 1; --bit)
            ++bytes;
        units += bytes == 0 ? 1 : 2;
        at += bytes == 0 ? 1 : static_cast<std::size_t>(bytes);
    }
    return units;
}

int LegionCreatePanel::price() {
    return global()->getGoldPrice(static_cast<float>(g_createLegionCost));
}

bool LegionCreatePanel::init() {
    if (!BaseView::init()) return false;
    build({"LegionCreatePanel",
           "LegionCreatePanel.ccbi",
           {label(m_pNameCaption, "3", "legionNameTile", {18, 28}),
            label(m_pFlagCaption, "4", "legionFlagTile", {18, 28}),
            label(m_pPriceCaption, "5", "legionCreatCostTile", {16, 26}),
            label(m_pPrice, "6", nullptr, {16, 28}), node(m_pButtonPlace, "7"), node(m_pNamePlace, "10"),
            node(m_pFlagPlace, "11")}});
    const int cost = price();
    if (m_pPrice) {
        m_pPrice->setString(std::to_string(cost).c_str());
        // Exactly the price is enough: the colour changes below it, by the same test
        // clickCreteHandler makes.
        if (player()->getGold() < cost) m_pPrice->setFontFillColor(style()->getColorValue(1006), true);
    }
    const std::string hint = text("legionNameNum", {"2", "4", "4", "8"});
    const Size fieldSize = m_pNamePlace ? m_pNamePlace->getContentSize() : Size(200, 30);
    m_pNameField = xTextField::create(hint.c_str(), fieldSize, kTextAlignmentLeft, "FZZhunYuan-M02S",
                                      static_cast<float>(style()->getFontSize15()), true);
    if (m_pNameField) {
        m_pNameField->setInputType(5);
        if (m_pNameField->getInput()) m_pNameField->getInput()->setKeyboardType(3);
        // The upper limit is handed to the field here; clickCreteHandler tests the lower one
        // alone.
        m_pNameField->setMaxChar(kMaxUnits);
        if (m_pNamePlace) m_pNameField->setPosition(m_pNamePlace->getPosition());
        addChild(m_pNameField);
    }
    m_pFlagList = XListView::create(0);
    if (m_pFlagList) {
        if (m_pFlagPlace) m_pFlagList->setPosition(m_pFlagPlace->getPosition());
        addChild(m_pFlagList);
        LegionFlag::addBadges(m_pFlagList, kFlagCount, m_flags);
        m_pFlagList->setViewCellNum(kFlagCount);
        m_pFlagList->setScrollEnable(false);
        m_pFlagList->setPadding(0);
        m_pFlagList->setSelectedCallback(this, callfunc_selector(LegionCreatePanel::clickCb));
        m_pFlagList->setScrollUpdateCallBack(this, callfuncO_selector(LegionCreatePanel::updateCell));
    }
    // Runs even without a list: m_flags is then empty, so the range check in setSelectFlag returns
    // and m_selected stays 0.
    setSelectFlag(0);
    m_pCreateBtn = XButton::create(text("legionCreate"), this,
                                   callfunc_selector(LegionCreatePanel::clickCreteHandler), 0, 50, 49, 1, 0);
    if (m_pCreateBtn) {
        m_pCreateBtn->ignoreAnchorPointForPosition(false); // placed by its centre
        m_pCreateBtn->setAnchorPoint(Point(0.5f, 0.5f));
        if (m_pButtonPlace) m_pCreateBtn->setPosition(m_pButtonPlace->getPosition());
        addChild(m_pCreateBtn);
    }
    return true;
}

void LegionCreatePanel::clickCb() {
    if (!m_pFlagList) return;
    setSelectFlag(m_pFlagList->getCurPageIndex());
}

void LegionCreatePanel::updateCell(Object*) {
    setSelectFlag(m_selected);
}

void LegionCreatePanel::scrollCb() {
    if (m_pFlagList) setSelectFlag(m_pFlagList->getCurPageIndex() + 2);
}

// A position outside m_flags leaves the earlier choice standing.
void LegionCreatePanel::setSelectFlag(int position) {
    if (position < 0 || position >= static_cast<int>(m_flags.size())) return;
    m_selected = position;
    LegionFlag::selectOnly(m_flags, position);
}

void LegionCreatePanel::clickCreteHandler() {
    const char* typed = m_pNameField ? m_pNameField->getContentText() : nullptr;
    const std::string name = typed ? typed : "";
    if (name.empty()) return toast("qingshurujuntuanminzi");
    if (nameUnits(name) < kMinUnits) return toast("legioncreateNameNotfit");
    if (player()->getGold() < price()) {
        panels()->showGoldNotEnough();
        return;
    }
    Dictionary* params = Dictionary::create();
    // Positions count from 0 and badge ids from 1, so the first badge, position 0, is sent as 1.
    params->setObject(Integer::create(m_selected + 1), "LogoId");
    params->setObject(String::create(name), "ClubName");
    request(kCreateType, params, callfuncO_selector(LegionCreatePanel::onCreateBack),
            {.textButton = m_pCreateBtn, .spinner = true, .stores = true});
}

// A reply without a string "ClubId" gives legion id 0. Gold and id are set before the event goes
// out, so its listeners find the new values, and no member is used after closeView, which may
// release this page.
void LegionCreatePanel::onCreateBack(Object* reply) {
    player()->setGoldSub(price());
    Dictionary* body = NetReply::body(reply);
    auto* id = body ? dynamic_cast<String*>(body->objectForKey("ClubId")) : nullptr;
    Singleton<LegionController>::instance()->setLegionID(id ? ReplyNumber::intOf(id) : 0);
    panels()->closeView(ViewIds::kLegionCreateJoin, false, true);
    GameEventListener::shareGameEventListener()->dispatcherEvent("LEGION_SHOW_OVERALL", nullptr);
}
