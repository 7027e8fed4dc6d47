/*
 * Requests the state of the war's cities and turns the reply into a row of city cells, an
 * opening-time label and two buttons. getServerData stores the reply in members, then runs
 * createButton, initData and updateCell in that order. The table calls back into
 * tableListCellWithShowed, which paints each cell from the same members, so they have to be filled
 * before the table loads. Cities are numbered from 1 in the reply and the dictionary keys, but
 * from 0 in table rows and m_selected.
 */
#include "boss/LegionFightingPanel.h"

#include "boss/LegionFightingCell.h"
#include "boss/LegionWarRule.h"
#include "config/BuffConfig.h"
#include "config/GoodsConfig.h"
#include "core/model/LegionModel.h"
#include "core/scenes/CloudScene.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "widgets/AreaList.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
constexpr int kCellTag = 0;
constexpr int kHelpPriority = -25;
} // namespace

LegionFightingPanel* LegionFightingPanel::create() {
    return engine::create<LegionFightingPanel>(&LegionFightingPanel::init);
}

bool LegionFightingPanel::init() {
    if (!BaseView::init()) return false;
    m_pCells = engine::Array::create();
    m_pWelfare = engine::Dictionary::create();
    m_selected = 0;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("LegionWar.plist"));
    m_pRoot =
        build({"LegionFightingPanel",
               "LegionFightingPanel.ccbi",
               {node(m_pFrame, "1"), label(m_pOpenTime, "2", nullptr, {16, 26}), node(m_pButtonHolder, "3"),
                label(m_pCaption, "4", nullptr, {16, 26}), node(m_pHelpHolder, "5")}});
    return m_pRoot != nullptr;
}

void LegionFightingPanel::requestCities() {
    request(kCityRequest, nullptr, callfuncO_selector(LegionFightingPanel::getServerData));
}

// Can run again for a later reply: the buttons and the table are reused and the city data is
// replaced. A reply without a body changes nothing.
void LegionFightingPanel::getServerData(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_pCityInfo = dynamic_cast<engine::Dictionary*>(body->objectForKey("CityInfo"));
    // An empty dictionary stands in for a missing "CityInfo", so the loop below can look up cities
    // without a null check.
    if (!m_pCityInfo) m_pCityInfo = engine::Dictionary::create();
    m_canFight = ReplyNumber::intOf(body, "CanFight") != 0;
    m_registeredCity = ReplyNumber::intOf(body, "CityId");
    for (int i = 0; i < kCities; ++i) {
        // Keys run from "1" to "3", so slot 0 of m_pBuffIds holds the welfare list of city "1".
        auto* city = dynamic_cast<engine::Dictionary*>(m_pCityInfo->objectForKey(std::to_string(i + 1)));
        auto* welfare = city ? dynamic_cast<engine::Array*>(city->objectForKey("Welfare")) : nullptr;
        // Every slot gets an array, possibly an empty one, because initData iterates over it
        // without checking.
        m_pBuffIds[i] = welfare ? welfare : engine::Array::create();
    }
    if (m_pOpenTime)
        m_pOpenTime->setString((text("RegisterLegion") + body->valueForKey("OpenTime")->getString()).c_str());
    // createButton goes first because initData sets the participate button's enabled state, and
    // initData precedes updateCell because the cells read m_pWelfare.
    createButton();
    initData();
    updateCell();
}

void LegionFightingPanel::createButton() {
    // The assignment sits inside the condition: a button is made only while its member is null,
    // and attached only if creation succeeded.
    if (!m_pParticipate && (m_pParticipate = XButton::create(
                                text("ParticipationStation"), this,
                                callfunc_selector(LegionFightingPanel::callFuncRegister), 0, 50, 49, 1, 0)))
        if (m_pButtonHolder) m_pButtonHolder->addChild(m_pParticipate);
    if (!m_pHelp && (m_pHelp = XCustomButton::create(
                         this, callfunc_selector(LegionFightingPanel::callFuncTip), "helpunselect.png",
                         "help_select.png", "", "component.plist", kHelpPriority)))
        if (m_pHelpHolder) m_pHelpHolder->addChild(m_pHelp);
    if (m_pCaption) m_pCaption->setString(text("RegisterLab").c_str());
}

// Translates each city's buff ids into description pieces, stored in m_pWelfare under the city's
// number as "add1", "add2" and so on.
void LegionFightingPanel::initData() {
    on("Legion_War_Open", callfuncO_selector(LegionFightingPanel::updateBtn));
    GoodsConfig* goods = ::goods();
    LanguageManager* texts = ::texts();
    for (int i = 0; i < kCities; ++i) {
        engine::Dictionary* city = engine::Dictionary::create();
        unsigned int n = 0;
        for (engine::Object* o : *m_pBuffIds[i]) {
            // Counted before the lookup, so a key keeps the buff's place in the reply: if the
            // second of three ids is unknown, the city holds "add1" and "add3".
            ++n;
            int buffId = 0;
            if (dynamic_cast<engine::Integer*>(o) || dynamic_cast<engine::String*>(o))
                buffId = ReplyNumber::intOf(o);
            BuffConfig* buff = goods->getBuffCfgByBuffId(buffId);
            if (!buff) {
                engine::log("LegionFightingPanel: city %d lists buff %d, which the table lacks", i + 1,
                            buffId);
                continue;
            }
            // The description is cut at each plus sign, so a text like "Attack+10" would be stored
            // as "Attack" and "10".
            city->setObject(texts->componentsSeparatedByString(buff->getBuffDesc(), "+"),
                            "add" + std::to_string(n));
        }
        m_pWelfare->setObject(city, std::to_string(i + 1));
    }
    if (m_pParticipate) m_pParticipate->setEnabled(m_canFight);
}

void LegionFightingPanel::updateCell() {
    if (!m_pFrame || !m_pRoot) return;
    // The table is built once; later replies only make it ask for its cells again.
    if (m_pTable) {
        m_pTable->reloadData();
        return;
    }
    m_pTable = makeAreaList(
        m_pFrame, m_pRoot->getContentSize(), this,
        {.rows = kCities, .rowsInView = kCities, .direction = engine::kScrollViewDirectionHorizontal});
    if (!m_pTable) return;
    addChild(m_pTable);
}

void LegionFightingPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (index < 0 || index >= kCities) return;
    // Looked up before cellRowTagged runs, so it tells whether the cell already held a city view.
    // Only new views join m_pCells, which keeps a reused cell from being listed twice.
    const bool fresh = cell && !dynamic_cast<LegionFightingCell*>(cell->getChildByTag(kCellTag));
    LegionFightingCell* city = cellRowTagged<LegionFightingCell>(cell, kCellTag);
    if (!city) return;
    if (fresh) m_pCells->addObject(city);
    city->setAddAttribute(index, m_pWelfare.get());
    city->setLegionInfo(index, m_pCityInfo.get());
    city->setRegisterIcon(index, m_registeredCity);
    // Selection is set on every repaint, so a reused cell cannot keep the highlight of a row it
    // showed earlier.
    city->setSelected(index == m_selected);
    if (index == 0 && !m_pCurrent) m_pCurrent = city;
}

void LegionFightingPanel::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    if (index < 0 || index >= kCities) return;
    m_selected = index;
    // Clears every known view rather than just m_pCurrent, then highlights the tapped one. With a
    // null cell the index still changes, but nothing is highlighted.
    for (engine::Object* o : *m_pCells)
        if (auto* city = dynamic_cast<LegionFightingCell*>(o)) city->setSelected(false);
    m_pCurrent = cell ? dynamic_cast<LegionFightingCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    if (m_pCurrent) m_pCurrent->setSelected(true);
}

void LegionFightingPanel::updateBtn(engine::Object* open) {
    // A payload that is null or not a Bool leaves the button as it is.
    auto* flag = dynamic_cast<engine::Bool*>(open);
    if (m_pParticipate && flag) m_pParticipate->setEnabled(flag->getValue());
}

void LegionFightingPanel::callFuncRegister() {
    LegionModel* legion = Singleton<LegionController>::instance()->getMyLegionModel();
    if (!legion || !legion->getHasSoldier()) {
        toast("NoGeneralsOrNoSoldiers");
        return;
    }
    engine::Dictionary* data = engine::Dictionary::create();
    // The row index becomes a city number: with the middle row selected, m_selected is 1 and "2"
    // is sent.
    data->setObject(engine::String::create(std::to_string(m_selected + 1)), "CityId");
    data->setObject(engine::String::create("0"), "AfterWin");
    CloudScene::transToCloudScene(kBattleServiceSceneFortressMap, data, false);
}

void LegionFightingPanel::callFuncTip() {
    LegionWarRule* rules = LegionWarRule::create();
    if (!rules) return;
    addChild(rules, 1, kRuleTag);
    if (m_pHelpHolder)
        rules->setPosition(engine::Point(m_pHelpHolder->getPositionX() - rules->getContentSize().width,
                                         m_pHelpHolder->getPositionY()));
}
