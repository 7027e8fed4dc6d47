/*
 * Builds one reward cell from its layout and leaves the filling to a showBigTipPanel. create runs
 * initView, which binds the widgets and calls initPoint to connect them and the model to that
 * filler. setInfo is called afterwards to choose the reward.
 */
#include "gems/views/BigTipCell.h"

#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Sprite.h"
#include "gems/views/showBigTipPanel.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr int kTextColour = 1003;
} // namespace

BigTipCell* BigTipCell::create(int index, BigTipModel* model) {
    return engine::create<BigTipCell>(&BigTipCell::initView, index, model);
}

// The index is ignored here, so a new cell shows no reward until setInfo is called.
bool BigTipCell::initView(int, BigTipModel* model) {
    if (!Layer::init()) return false;
    m_pRoot = buildLayout(this, {"BigTipCell",
                                 "rewardCell1.ccbi",
                                 {
                                     label(m_pName, "1"),
                                     node(m_pIcon, "2"),
                                     label(m_pAmount, "3", nullptr, {15, kTextColour}),
                                     node(m_pFrame, "4"),
                                     node(m_pFrameReference, "5"),
                                     node(m_pIconReference, "6"),
                                 }});
    if (m_pName && Application::getTargetPlatform() == SystemStyle::kAndroid) {
        SystemStyle* style = ::style();
        style->setDefaultFont(m_pName, style->getFontSize14(), kTextColour, SystemStyle::kDefFontName);
    }
    // Has to be stored before initPoint, which passes it on to the filler.
    m_pModel = model;
    initPoint();
    return true;
}

void BigTipCell::initPoint() {
    m_pFiller = showBigTipPanel::create(m_pName, m_pAmount, m_pIcon, m_pFrame);
    if (!m_pFiller) return;
    m_pFiller->setIconScale(m_pFrameReference, m_pIconReference);
    m_pFiller->setBigTipModelPoint(m_pModel.get());
}

void BigTipCell::setInfo(int index) {
    BigTipModel* model = m_pModel.get();
    // The model is held weakly and may be gone by now, hence the null check. With three rewards in
    // the current group, indices 0 to 2 are filled and 3 leaves the cell unchanged.
    if (!m_pFiller || !model || index < 0 || index >= model->getCount()) return;
    m_pFiller->setInfomarKetTipsTips(index);
}
