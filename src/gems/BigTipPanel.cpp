/*
 * Builds the reward preview in one pass, then reacts to its caller and to touches. initPanel gives
 * the server data to the model, loads the layout and lets buildList make the strip, whose table
 * calls back into tableListCellWithShowed to fill its cells from the same model. The setters
 * change the loaded parts later and skip a part the layout lacks. m_nCellCount links the steps: it
 * starts as the model's count, and buildList may raise it. A touch outside the layout ends in
 * closeMyself.
 */
#include "gems/BigTipPanel.h"

#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "gems/views/BigTipCell.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
constexpr int kTitleColour = 44;
constexpr int kDescColour = 1002;
constexpr float kIconScale = 0.8f;
constexpr float kTabletIconScale = 0.6f;
} // namespace

BigTipPanel* BigTipPanel::create(BigTipModelType type, int groupNumber, engine::Dictionary* serverData,
                                 engine::Object* target, engine::SEL_CallFunc selector) {
    return engine::create<BigTipPanel>(&BigTipPanel::initPanel, type, groupNumber, serverData, target,
                                       selector);
}

BigTipPanel::BigTipPanel(BigTipModelType type, int groupNumber, engine::Dictionary* serverData,
                         engine::Object* target, engine::SEL_CallFunc selector) {
    initPanel(type, groupNumber, serverData, target, selector);
}

bool BigTipPanel::initPanel(BigTipModelType type, int groupNumber, engine::Dictionary* serverData,
                            engine::Object* target, engine::SEL_CallFunc selector) {
    m_type = type;
    m_groupNumber = groupNumber;
    m_close = engine::CallFunc(target, selector);
    if (!engine::Layer::init()) return false;
    PanelTouch::follow(this, 1);
    setTouchEnabled(true);
    m_pModel = engine::RefPtr<BigTipModel>::adopt(new BigTipModel());
    m_pModel->setServerData(serverData);
    m_pModel->setSelected(groupNumber, type);
    // Must follow setSelected, because the count is that of the group just picked.
    setCurrentClickByNum();
    m_pRoot = buildLayout(this, {"BigTipPanel",
                                 "rewardPanel1.ccbi",
                                 {
                                     node(m_pListArea, "6"),
                                     node(m_pIcon, "5"),
                                     label(m_pTitle, "2", nullptr, {16, kTitleColour}),
                                     label(m_pDesc, "3", nullptr, {16, kDescColour}),
                                     node(m_pBackground, "7"),
                                 }});
    // No size of its own: the layout sits at the panel's origin, so a caller that anchors the panel at
    // its centre places the layout by its own position.
    setContentSize(engine::Size());
    if (m_pRoot) m_pRoot->setTag(1);
    if (engine::Application::getTargetPlatform() == SystemStyle::kIPhone) {
        SystemStyle* style = ::style();
        for (engine::LabelTTF* label : {m_pTitle, m_pDesc})
            if (label) label->setFontSize(static_cast<float>(style->getFontSize15()));
    }
    // A group without rewards still gives a valid panel: the title, description and icon work, and
    // getTable stays null.
    if (m_nCellCount <= 0) {
        engine::log("当前点击错误");
        return true;
    }
    buildList();
    return true;
}

void BigTipPanel::buildList() {
    if (!m_pListArea) return;
    engine::Dictionary* group = m_pModel->getSkyOne();
    // Pads a short strip to four columns: 2 rewards raise m_nCellCount from 2 to 4, while 6 leave
    // it at 6. From here getCellCount can exceed getCurrentClickByNum, which asks the model again.
    if (!group || group->count() <= static_cast<unsigned>(kCellsAcross)) m_nCellCount = kCellsAcross;
    const engine::Size area = m_pListArea->getContentSize();
    m_pTable =
        ZZ_TableView::createTable(engine::Rect(m_pListArea->getPosition(), area), engine::Point(0, 0),
                                  engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setRowNumber(m_nCellCount);
    m_pTable->setDelegate(this);
    m_pTable->setIsScroll(m_nCellCount > kCellsAcross);
    // The table runs sideways, so its row height is a column's width. A list area 400 wide gives
    // 100 for each cell: four cells fit exactly, and six take 600 and need the scrolling.
    m_pTable->setRowHight(area.width / static_cast<float>(kCellsAcross));
    // Comes after the row count, the delegate and the row size, since filling the cells depends on
    // them.
    m_pTable->reloadData();
    addChild(m_pTable);
}

void BigTipPanel::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    // In a padded strip the index can lie past the last reward: with 2 rewards, cells 2 and 3
    // reach setInfo too, so BigTipCell has to accept such an index.
    if (BigTipCell* content = cellRowTagged<BigTipCell>(cell, kCellTag, index, m_pModel.get()))
        content->setInfo(index);
}

int BigTipPanel::getCurrentClickByNum() const {
    return m_pModel ? m_pModel->getCount() : 0;
}

// Goes back to the model's own count and drops the padding; a table that already exists is not
// rebuilt.
void BigTipPanel::setCurrentClickByNum() {
    m_nCellCount = getCurrentClickByNum();
}

void BigTipPanel::setIconByCacah(const std::string& frameName, float scale) {
    // A failed load returns before setScale, so the icon keeps its old scale. The background
    // setters below apply the scale first, whatever the load gives.
    if (!m_pIcon || !m_pIcon->initWithSpriteFrameName(frameName)) return;
    m_pIcon->setScale(scale);
}

void BigTipPanel::setPanleTipBgByPath(const std::string& path, float scale) {
    if (!m_pBackground) return;
    m_pBackground->setScale(scale);
    m_pBackground->initWithFile(path);
}

void BigTipPanel::setPanleTipBgbyCacah(const std::string& frameName, float scale) {
    if (!m_pBackground) return;
    m_pBackground->setScale(scale);
    m_pBackground->initWithSpriteFrameName(frameName);
}

void BigTipPanel::sCaleIconPcture() {
    if (m_pIcon)
        m_pIcon->setScale(engine::Application::getTargetPlatform() == SystemStyle::kIPad ? kTabletIconScale
                                                                                         : kIconScale);
}

void BigTipPanel::setTitle(const std::string& text, int colour) {
    if (!m_pTitle) return;
    style()->setColor(m_pTitle, colour);
    m_pTitle->setString(text.c_str());
}

void BigTipPanel::setDesc(const std::string& text) {
    if (m_pDesc) m_pDesc->setString(text.c_str());
}

void BigTipPanel::setIconByPath(const std::string& path, float scale) {
    if (!m_pIcon || !m_pIcon->initWithFile(path)) return;
    m_pIcon->setScale(scale);
}

engine::Size BigTipPanel::getCurPanelContentSize() const {
    return m_pRoot ? m_pRoot->getContentSize() : engine::Size();
}

void BigTipPanel::setOtherBut(const std::vector<engine::Object*>& buttons) {
    // A new list replaces the old one, and the cast drops nulls and objects of other classes.
    // Nothing is disabled here; closeMyself only enables the buttons again.
    m_otherButtons.clear();
    for (engine::Object* object : buttons)
        if (auto* button = dynamic_cast<XCustomButton*>(object)) m_otherButtons.emplace_back(button);
}

void BigTipPanel::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool BigTipPanel::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // The layout's box is in the coordinates of its parent, this panel, so the touch is converted
    // to the panel's space before the test. Without a layout any touch closes the panel, which
    // otherwise would go on swallowing touches with nothing to show.
    const engine::Point at = convertTouchToNodeSpace(touch);
    if (!m_pRoot || !m_pRoot->boundingBox().containsPoint(at)) closeMyself();
    return true;
}

void BigTipPanel::closeMyself() {
    // Leaving the parent can drop the last reference, and m_close is a member used after that, so
    // this one keeps the panel alive until the callback has run.
    engine::RefPtr<BigTipPanel> hold(this);
    for (const engine::WeakPtr<XCustomButton>& button : m_otherButtons)
        if (XCustomButton* live = button.get()) live->setEnabled(true);
    m_otherButtons.clear();
    removeFromParentAndCleanup(true);
    m_close.invoke();
}
