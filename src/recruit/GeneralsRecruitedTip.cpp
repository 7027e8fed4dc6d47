/*
 * Presents one offer in detail and carries out its recruitment. The constructor builds the layout,
 * reads the numbers from the passed dictionary and then fills the texts from the general's
 * configuration. Pressing the button checks the lock and the tokens locally before one request
 * goes out, with the button off until an answer or a failure arrives. A good reply is charged
 * against the tokens held and merged into the dictionary, which then goes to the panel as the
 * result. Where recruiting cannot go on, the guide step is ended as well, so the player is not
 * left behind its mask.
 */
#include "recruit/GeneralsRecruitedTip.h"

#include "config/AwardConfig.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/GoodsConfig.h"
#include "config/SkillCfg.h"
#include "core/Global.h"
#include "core/model/GeneralModel.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/views/RecruitSheet.h"
#include "guide/ClipLayer.h"
#include "guide/NewIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "recruit/GeneralsRecruited.h"
#include "resources/LanguageManager.h"
#include "ui/LoadingView.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {
// Shared by each path that stops the recruitment: locked, too few tokens, a failed request, or a
// disabled button during the guide.
void endGuideStep() {
    NewIndexController* guide = ::guide();
    guide->removeClipAndNewindexCell();
    guide->updateNewTask(0, 0);
}
} // namespace

// The dictionary is in place before initView runs, because the fields below are read from it; null
// becomes an empty one.
GeneralsRecruitedTip::GeneralsRecruitedTip(GeneralsRecruited* panel, Dictionary* data)
    : m_pPanel(panel), m_pData(data ? data : Dictionary::create()) {
    initView();
}

void GeneralsRecruitedTip::initView() {
    BaseView::init();
    setPanelTouch(PanelTouchMode::ModalCloseOutsideFrame, -1);
    const LabelLook value{LabelLook::kLabelDefaultSize, 28};
    // The aptitude paths do not follow index order: index 1 is "3/7" and index 2 is "3/6". Keep
    // the pairs as they are, since initData fills the icons by index.
    std::vector<PanelRow> rows = {
        node(m_pFrame, "1"),
        node(m_pCard, "2/2"),
        label(m_pName, "2/3", nullptr, value),
        label(m_pValues[0], "2/4", nullptr, value),
        label(m_pValues[1], "2/5", nullptr, value),
        label(m_pValues[2], "2/6", nullptr, value),
        label(m_pValues[3], "2/7", nullptr, value),
        node(m_pCareerIcon, "2/8"),
        label(m_pCareer, "2/9", nullptr, value),
        node(m_pAptitudes[0], "3/5"),
        node(m_pAptitudes[1], "3/7"),
        node(m_pAptitudes[2], "3/6"),
        node(m_pAptitudes[3], "3/8"),
        label(m_pSkillName, "4/1", nullptr, value),
        label(m_pSkillDesc, "4/2", nullptr, value),
        node(m_pButtonHolder, "5"),
    };
    for (int i = 0; i < 4; ++i)
        rows.push_back(label(m_pCaptions[i], "3/" + std::to_string(i + 1), nullptr, {16, 26}));
    build({"GeneralsRecruitedTip", "GeneralsRecruitedTip.ccbi", std::move(rows)});
    // m_pFrame is bound by build, so the close area can only be set after it.
    setCloseFrame(m_pFrame);
    for (int i = 0; i < 4; ++i)
        if (m_pCaptions[i])
            m_pCaptions[i]->setString((text("soldiertype" + std::to_string(i + 1)) + "：").c_str());
    m_pButton = XButton::create(text("Recruit"), this,
                                callfunc_selector(GeneralsRecruitedTip::callRecruitment), 0, 50, 37, 3, 0);
    if (m_pButton && m_pButtonHolder) {
        m_pButton->ignoreAnchorPointForPosition(false);
        m_pButton->setAnchorPoint(Point(0.5f, 0.5f));
        m_pButtonHolder->addChild(m_pButton);
    }
    m_type = ReplyNumber::intOf(m_pData.get(), "GeneralType");
    m_costId = ReplyNumber::intOf(m_pData.get(), "CostId");
    m_price = ReplyNumber::intOf(m_pData.get(), "CostValue", ReplyNumber::kPrice);
    m_unlock = ReplyNumber::intOf(m_pData.get(), "UnlockType");
    auto* infos = dynamic_cast<Dictionary*>(m_pData->objectForKey("ItemInfos"));
    m_held = ReplyNumber::intOf(infos, std::to_string(m_costId), ReplyNumber::kCount);
    m_posId = ReplyNumber::intOf(m_pData.get(), "PosId");
    m_itemId = ReplyNumber::intOf(m_pData.get(), "ItemId");
    // A locked offer can be viewed but not bought. NewindexTask reads this disabled state to end
    // the guide step.
    if (m_unlock == 0 && m_pButton) m_pButton->setEnabled(false);
    // Comes last, as it looks up the general and the card by the type and item numbers read above.
    initData();
}

void GeneralsRecruitedTip::initData() {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(m_type);
    // Without a configuration row the texts stay as the layout has them; the request does not
    // depend on the row.
    if (!row) return;
    LanguageManager* texts = ::texts();
    SystemStyle* style = ::style();
    if (m_pName) {
        m_pName->setString(texts->getGeneralNameByType(m_type).c_str());
        style->setColor(m_pName, style->getQualityDefColor(row->getQuality()));
    }
    if (m_pCareer) {
        m_pCareer->setString(("（" + texts->getGeneralCareer(row->getWorkPos()) + "）").c_str());
        // The career follows the name, so the name's text must be set before its width is read.
        // The width is added to the current x, so a second call would shift the label again: from
        // 100 with a name 60 wide it goes to 160, then 220.
        if (m_pName) m_pCareer->setPositionX(m_pCareer->getPositionX() + m_pName->getContentSize().width);
    }
    if (AwardConfig* award = goods()->getAwardConfigByClassAndType(2, m_itemId))
        showPicture(m_pCard, award->getAwardIconPath());
    const std::pair<const char*, int> values[4] = {{"friendForceLabel", row->getForceBaseprop()},
                                                   {"friendWitLabel", row->getIntelBaseprop()},
                                                   {"friendLeaderLabel", row->getComBaseprop()},
                                                   {"friendSpeedLabel", row->getSpeedBaseprop()}};
    for (int i = 0; i < 4; ++i)
        if (m_pValues[i])
            m_pValues[i]->setString((text(values[i].first) + std::to_string(values[i].second)).c_str());
    if (!RecruitSheet::load()) return;
    const int sorts[4] = {row->getSoldSort1(), row->getSoldSort2(), row->getSoldSort3(), row->getSoldSort4()};
    for (int i = 0; i < 4; ++i) {
        RecruitSheet::show(m_pAptitudes[i], "Armslevel_" + std::to_string(sorts[i]) + ".png");
        // Anchored at the left middle, icons of different widths line up on their left edge.
        if (m_pAptitudes[i]) m_pAptitudes[i]->setAnchorPoint(Point(0, 0.5f));
    }
    RecruitSheet::show(m_pCareerIcon, "Armskill" + std::to_string(row->getWorkPos()) + ".png");
    // The id is stored as text; one that does not start with a number reads as 0.
    const int skill = std::atoi(row->getSkillId().c_str());
    if (m_pSkillName) {
        m_pSkillName->setString(texts->getSkillNameByType(skill).c_str());
        style->setColor(m_pSkillName,
                        style->getQualityDefColor(Singleton<SkillCfg>::instance()->getSkillQuality(skill)));
    }
    if (m_pSkillDesc) {
        // The skill description is worked out from a general's values, so a temporary model is
        // filled with the base ones. The reference holds it until the text is made.
        RefPtr<GeneralModel> scratch = GeneralModel::create();
        scratch->setForceValue(row->getForceBaseprop());
        scratch->setWitvalue(row->getIntelBaseprop());
        scratch->setLeaderValue(row->getComBaseprop());
        scratch->setSpeedValue(row->getSpeedBaseprop());
        scratch->setGeneralType(row->getGeneralType());
        m_pSkillDesc->setString(texts->getSkillDescribeByType1(skill, scratch.get(), "").c_str());
    }
}

void GeneralsRecruitedTip::callRecruitment() {
    // A second press while an answer is awaited must not recruit twice.
    if (isRequestPending()) return;
    if (m_unlock == 0) {
        toastText(text("RecruitmentConditions"));
        endGuideStep();
        return;
    }
    // Holding exactly the price is enough: 26 less 26 is 0 and passes, 20 less 26 is -6 and stops
    // here.
    if (ReplyNumber::subtract(m_held, m_price) < 0) {
        toastText(text("ExchangeFiledByFamous"));
        endGuideStep();
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_posId), "PosId");
    // The guide step is sent only while it is active; otherwise the entry is absent.
    if (guide()->getNewTaskProcessid() == 1) params->setObject(Integer::create(1), "GuideProcessId");
    // Switched off before the request, because a request that is not sent ends in onRefused;
    // disabling afterwards could undo its re-enabling.
    if (m_pButton) m_pButton->setEnabled(false);
    // Refused, unanswered or not sent: the button is on again and the guide step ends (onRefused).
    request(kRecruitType, params, callfuncO_selector(GeneralsRecruitedTip::getRecruitmentData),
            {.spinner = true, .failed = callfuncO_selector(GeneralsRecruitedTip::onRefused)});
}

void GeneralsRecruitedTip::getRecruitmentData(Object* reply) {
    // The panel call at the end can close every view, this tip included, while the method is still
    // running.
    RefPtr<GeneralsRecruitedTip> keep(this);
    const bool guided = guide()->getNewTaskProcessid() == 1;
    Dictionary* body = NetReply::body(reply);
    // An amount owned: never below 0, whatever the offer and the reply say.
    m_held = std::max(0, ReplyNumber::subtract(m_held, m_price));
    // The panel takes its token counts from this dictionary, so the reduced amount must be stored
    // before the panel is called.
    if (auto* infos = dynamic_cast<Dictionary*>(m_pData->objectForKey("ItemInfos")))
        infos->setObject(String::create(std::to_string(m_held)), std::to_string(m_costId));
    // The result travels in m_pData: updateItemInfos reads these three entries to tell a joined
    // general from a card and to name it. GeneralType replaces the offer's own value there, while
    // m_type keeps the old one.
    for (const char* key : {"InviteType", "GeneralType", "GeneralId"})
        m_pData->setObject(String::create(std::to_string(ReplyNumber::intOf(body, key))), key);
    m_pData->setObject(String::create(std::to_string(m_posId)), "PosId");
    // Outside the guide the tip can recruit again while the tokens last: 60 held at a price of 26
    // leaves 34 and the button on, the next purchase leaves 8 and the button off.
    if (m_pButton) m_pButton->setEnabled(!guided && ReplyNumber::subtract(m_held, m_price) >= 0);
    // Kept as the last step, since the tip may be off the screen afterwards; the weak reference is
    // null when the panel is gone.
    if (GeneralsRecruited* panel = m_pPanel.get()) panel->updateItemInfos(m_pData.get());
}

void GeneralsRecruitedTip::onRefused(Object* reply) {
    endGuideStep();
    // This cannot open a locked offer: callRecruitment returns before the request when m_unlock is
    // 0.
    if (m_pButton) m_pButton->setEnabled(true);
}

void GeneralsRecruitedTip::NewindexTask() {
    NewIndexController* guide = ::guide();
    if (guide->getNewTaskProcessid() != 1 || !m_pButton) return;
    // The guide cannot point at a button that does not react, so the player gets a message and the
    // step ends.
    if (!m_pButton->getEnabled()) {
        toastText(text("jianglinNoEng"));
        endGuideStep();
        return;
    }
    const Point at = m_pButton->convertToWorldSpace(m_pButton->getAnchorPointInPoints());
    const Size size = m_pButton->getContentSize();
    // The mask opening is 10 wider and higher than the button: 150 x 50 gives 160 x 60.
    ClipLayer::create(at, Size(size.width + 10, size.height + 10), nullptr);
    guide->setNewIndexPos1(at, nullptr, nullptr, 1, 12, 0, 0);
}

void GeneralsRecruitedTip::onExit() {
    // A tip taken away drops the reply it waits for.
    forgetRequests();
    BaseView::onExit();
}

void GeneralsRecruitedTip::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
