/*
 * Draws two neighbouring offers in one list cell and turns a tap on a picture into a call to the
 * panel. The layout binds both halves once; each setInfo then refills them, so whatever an earlier
 * row left behind has to be replaced or hidden. A filled half keeps a reference to its offer, and
 * the touch code relies on that reference: a half without an offer can be neither hit nor chosen.
 * The panel is held weakly and may be gone by the time a tap ends.
 */
#include "recruit/GeneralsRecruitedCell.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "generals/views/RecruitSheet.h"
#include "net/base/ReplyNumber.h"
#include "recruit/GeneralsRecruited.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"

using namespace engine;

GeneralsRecruitedCell* GeneralsRecruitedCell::create(GeneralsRecruited* panel, Action action) {
    return engine::create<GeneralsRecruitedCell>(&GeneralsRecruitedCell::initView, panel, std::move(action));
}

bool GeneralsRecruitedCell::initView(GeneralsRecruited* panel, Action action) {
    if (!Layer::init()) return false;
    m_pPanel = panel;
    m_action = std::move(action);
    PanelTouch::follow(this, -1);
    setTouchEnabled(true);
    std::vector<PanelRow> rows = {node(m_pPictureFrame, "3"), node(m_pTokenScale, "4")};
    // Both halves share one structure under the roots "1" and "2", so the second half's picture is
    // "2/1"; "3" and "4" are sizing nodes used by both.
    for (int i = 0; i < 2; ++i) {
        const std::string h = std::to_string(i + 1);
        Half& half = m_halves[i];
        rows.push_back(node(half.root, h));
        rows.push_back(node(half.picture, h + "/1"));
        rows.push_back(node(half.stars, h + "/2"));
        rows.push_back(label(half.name, h + "/3", nullptr, {14, 28}));
        rows.push_back(node(half.cost, h + "/4"));
        rows.push_back(label(half.price, h + "/5", nullptr, {14, 28}));
        rows.push_back(node(half.career, h + "/6"));
        rows.push_back(label(half.desc, h + "/7", nullptr, {14, 1006}));
    }
    if (!buildLayout(this, {"GeneralsRecruitedCell", "GeneralsRecruitedCell.ccbi", std::move(rows)}))
        return false;
    // The layout's scale is taken from the first half and applied to the icons of both in fill.
    if (m_halves[0].career) m_careerScale = m_halves[0].career->getScale();
    return true;
}

void GeneralsRecruitedCell::setInfo(int row, Dictionary* offers) {
    if (!RecruitSheet::load()) return;
    // List rows count from 0 and positions from 1: row 3 holds positions 7 and 8.
    fill(m_halves[0], 2 * row + 1, offers);
    fill(m_halves[1], 2 * row + 2, offers);
}

void GeneralsRecruitedCell::fill(Half& half, int position, Dictionary* offers) {
    auto* offer =
        offers ? dynamic_cast<Dictionary*>(offers->objectForKey(std::to_string(position))) : nullptr;
    // Set before the early return, so a cell refilled with a missing position also forgets its
    // former offer.
    half.offer = offer;
    half.posId = offer ? position : 0;
    if (half.root) half.root->setVisible(offer != nullptr);
    if (!offer) return;
    SystemStyle* style = ::style();
    const int type = ReplyNumber::intOf(offer, "GeneralType");
    const int costId = ReplyNumber::intOf(offer, "CostId");
    const int unlock = ReplyNumber::intOf(offer, "UnlockType");
    const std::string price = std::to_string(ReplyNumber::intOf(offer, "CostValue"));
    // Both states show the price, and only its colour tells whether the tokens suffice.
    if (unlock == 1 || unlock == -1) {
        RecruitSheet::show(half.cost, "WillMake" + std::to_string(costId) + ".png");
        if (half.price) {
            half.price->setString(price.c_str());
            half.price->setFontFillColor(style->getColorValue(unlock == 1 ? 28 : 1006));
        }
        if (half.desc) half.desc->setString("");
    } else if (unlock == 0) {
        // A cell filled earlier with an open offer still carries its icon and price, so both are
        // cleared.
        if (half.cost) half.cost->init();
        if (half.price) half.price->setString("");
        if (half.desc) half.desc->setString(texts()->getJobsMuseumDesc(position).c_str());
    }
    if (half.picture) {
        showPicture(half.picture, Singleton<PathManager>::instance()->getGeneralRecruitFile(type));
        // Fitted after the picture is shown, since each picture can bring its own size.
        fitWidth(half.picture, m_pPictureFrame);
    }
    if (GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type)) {
        RecruitSheet::show(half.career, "Armskill" + std::to_string(row->getWorkPos()) + ".png");
        if (half.career) half.career->setScale(m_careerScale);
        if (half.name) {
            half.name->setString(texts()->getGeneralNameByType(type).c_str());
            style->setColor(half.name, style->getQualityDefColor(row->getQuality()));
        }
        RecruitSheet::show(half.stars, "Star_Vertical_" + std::to_string(row->getQuality()) + ".png");
    }
    if (half.cost && m_pTokenScale) {
        fitWidth(half.cost, m_pTokenScale);
    }
}

void GeneralsRecruitedCell::choose(int half) {
    Half& chosen = m_halves[half];
    GeneralsRecruited* panel = m_pPanel.get();
    if (!chosen.offer || !panel || !m_action) return;
    // The tip reads this entry and sends it as the position to recruit.
    chosen.offer->setObject(String::create(std::to_string(chosen.posId)), "PosId");
    // The local reference keeps the offer alive through the callback, even if the cell lets go of
    // its own meanwhile.
    RefPtr<Dictionary> offer = chosen.offer;
    m_action(panel, offer.get());
}

bool GeneralsRecruitedCell::inside(const Half& half, Touch* touch) const {
    if (!half.picture || !half.offer || !half.picture->getParent()) return false;
    // boundingBox is expressed in the parent's coordinates, so the touch is converted to that
    // space and not to the picture's own.
    const Point at = half.picture->getParent()->convertToNodeSpace(touch->getLocation());
    return half.picture->boundingBox().containsPoint(at);
}

void GeneralsRecruitedCell::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool GeneralsRecruitedCell::ccTouchBegan(Touch* touch, Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    // Only whether the touch began on a picture is kept, not which one: starting on the first and
    // ending on the second chooses the second.
    m_touchOnPicture = inside(m_halves[0], touch) || inside(m_halves[1], touch);
    return m_touchOnPicture;
}

void GeneralsRecruitedCell::ccTouchEnded(Touch* touch, Event*) {
    if (!m_touchOnPicture) return;
    m_touchOnPicture = false;
    if (inside(m_halves[0], touch))
        choose(0);
    else if (inside(m_halves[1], touch))
        choose(1);
}
