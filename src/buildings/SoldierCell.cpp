/*
 * Builds a row for one soldier type from a layout and turns a click on its button into a call to a
 * listener. create hands its arguments to initRow, which stores the listener and the type before
 * it builds the panel, then fills the icon, the two texts and the optional button. A click goes
 * through soldierClickCallBack, which reads the stored type at that moment, so a row changed by
 * updataLogo reports its new type.
 */
#include "buildings/SoldierCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "widgets/XCustomButton.h"

SoldierCell* SoldierCell::create(int soldierType, const std::string& count, const std::string& second,
                                 engine::Object* target, engine::SEL_CallFuncO selector) {
    return engine::create<SoldierCell>(
        [&](SoldierCell* row) { return row->initRow(soldierType, count, second, target, selector); });
}

bool SoldierCell::initRow(int soldierType, const std::string& count, const std::string& second,
                          engine::Object* target, engine::SEL_CallFuncO selector) {
    if (!CellView::init()) return false;
    m_pTarget = target;
    m_selector = selector;
    m_soldierType = soldierType;
    setpanel(build({"SoldierCell",
                    "SoldierCell.ccbi",
                    {
                        node(this, &SoldierCell::setlogoNode, "0"),
                        node(this, &SoldierCell::setcellLogo, "1"),
                        label(this, &SoldierCell::setsumLvText, "2", nullptr, {14, 34}),
                        node(this, &SoldierCell::setclose, "3"),
                        label(this, &SoldierCell::setgongshiLv, "4", nullptr, {14, 45}),
                    }}));
    // The other nodes are checked one by one, but the button needs the root as its parent, so
    // initRow gives up without it.
    if (!m_pRoot) return false;
    updataLogo(soldierType);
    // The fit follows updataLogo because the scale depends on the width of the picture just
    // loaded.
    fitWidth(m_pLogo.get(), m_pFrame.get());
    if (m_pCount) m_pCount->setString(count.c_str());
    if (m_pSecond) m_pSecond->setString(second.c_str());
    // A row created without a target gets no button, and getCloseButton then returns null.
    if (target && m_pCloseMark) {
        m_pCloseButton =
            XCustomButton::create(this, callfunc_selector(SoldierCell::soldierClickCallBack), "closeUp.png",
                                  "closeUp.png", "closeUp.png", "component.plist", -25);
        if (m_pCloseButton) {
            // The marker's position is its centre, whatever anchor the layout gave it, and the button
            // is centred there (its anchor counts for its position too).
            m_pCloseMark->ignoreAnchorPointForPosition(false);
            m_pCloseMark->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_pCloseButton->ignoreAnchorPointForPosition(false);
            m_pCloseButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_pCloseButton->setPosition(m_pCloseMark->getPosition());
            m_pCloseButton->setScale(0.8f);
            m_pCloseButton->setDefaultScale(0.8f);
            m_pRoot->addChild(m_pCloseButton);
        }
    }
    return true;
}

// One string goes to both labels here, while initRow gives them separate texts.
void SoldierCell::setLable(const std::string& count) {
    if (m_pCount) m_pCount->setString(count.c_str());
    if (m_pSecond) m_pSecond->setString(count.c_str());
}

void SoldierCell::updataLogo(int soldierType) {
    m_soldierType = soldierType;
    if (m_pLogo)
        m_pLogo->initWithFile(Singleton<PathManager>::instance()->getSoldierIconPath(soldierType, 1, false));
}

void SoldierCell::soldierClickCallBack() {
    // The target is held weakly: the row does not keep it alive, and a click after its end does
    // nothing.
    engine::Object* target = m_pTarget.get();
    if (!target || !m_selector) return;
    (target->*m_selector)(engine::Integer::create(m_soldierType));
}
