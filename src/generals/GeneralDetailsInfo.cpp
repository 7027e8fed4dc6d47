/*
 * Fills one page from the general chosen in the strip. A roster reply, a tap on a cell and the
 * guide step end in updateGeneralInfo, which moves the strip's choice and then writes the picture,
 * texts, stats and skill again. initView has to come first: it binds the nodes, adds the value
 * labels and records the resting x of name and level. The skill id found during a redraw is kept
 * for the icon and for the tip opened later. The lock and the general's quality together decide
 * whether the rising-star button shows.
 */
#include "generals/GeneralDetailsInfo.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/SkillCfg.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "generals/GeneralStrip.h"
#include "generals/GuideHand.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "recruit/RecruitViewIds.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/ZoomTip.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <cctype>
#include <string>

using namespace engine;

namespace {
// A label that was not bound counts as zero wide, so the sums of x positions below need no test of
// their own.
float textWidth(const LabelTTF* label) {
    return label ? label->getContentSize().width : 0;
}
} // namespace

GeneralDetailsInfo* GeneralDetailsInfo::create() {
    return engine::create<GeneralDetailsInfo>(&GeneralDetailsInfo::initView);
}

// The selection in the global state outlives this page, so it is set back to 0 here.
GeneralDetailsInfo::~GeneralDetailsInfo() {
    global()->setSelectGenInfo(0);
}

// The icon sheet is loaded first, then the layout is bound, and the value labels come last because
// they hang on labels that build fills in. A failed base or layout gives false before any of them
// is made.
bool GeneralDetailsInfo::initView() {
    if (!BaseView::init()) return false;
    PathManager* paths = Singleton<PathManager>::instance();
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(paths->getIconsFile());
    paths->getComponentSkinFile();
    // A look is the font size followed by the colour number; size 0, as for the name, keeps the
    // size the layout gave.
    const LabelLook title{18, 32};
    const LabelLook row{16, 26};
    std::vector<PanelRow> rows = {
        label(m_pSkillTitle, "1/1", "GeneralSkill", title),
        label(m_pSkillName, "1/2", nullptr, {16, 28}),
        label(m_pSkillType, "1/3", nullptr, {14, 41}),
        node(m_pSkillFrame, "1/5"),
        node(m_pSkillHolder, "1/6"),
        node(m_pSkillRef, "1/7"),
        label(m_pArmsTitle, "2/5", "ArmsProperty", title),
        node(m_pHeader, "3"),
        node(m_pAdvance, "3/1"),
        label(m_pName, "3/2", nullptr, {0, 28}), // its own size
        textButton(m_pRisingBtn, "3/4", callfunc_selector(GeneralDetailsInfo::callRisingStar), "risingstar",
                   {0, 50, 37, 3, 0}, {ButtonPlace::Parent::Place, ButtonPlace::Align::Centre}),
        node(m_pStar, "3/5"),
        node(m_pLevel, "3/6"), // the layout's own look
        node(m_pStripPlace, "4/1"),
        node(m_pWhole, "5/1"),
        node(m_pBadge, "5/2"),
        label(m_pCareer, "5/3", nullptr, row),
    };
    // The four tables run in parallel: one index stands for one row in each. The key order force,
    // wit, leader, speed must match the stats array in updateGeneralInfo, or values would stand
    // beside the wrong captions.
    static const char* const kStatKeys[] = {"friendForceLabel", "friendWitLabel", "friendLeaderLabel",
                                            "friendSpeedLabel"};
    static const char* const kStatPaths[] = {"5/4", "5/5", "5/6", "5/7"};
    static const char* const kSpritePaths[] = {"2/1/2", "2/2/2", "2/3/2", "2/4/2"};
    static const char* const kLabelPaths[] = {"2/1/3", "2/2/3", "2/3/3", "2/4/3"};
    for (std::size_t i = 0; i < 4; ++i) {
        rows.push_back(label(m_statNames[i], kStatPaths[i], kStatKeys[i], row));
        rows.push_back(node(m_aptitudes[i], kSpritePaths[i]));
        rows.push_back(label(m_aptitudeLabels[i], kLabelPaths[i], nullptr, row));
    }
    if (!build({"GeneralDetailsInfo", "GeneralDetailsInfo.ccbi", rows})) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        // The text keys count from 1, so index 0 reads "soldiertype1".
        if (m_aptitudeLabels[i])
            m_aptitudeLabels[i]->setString((text("soldiertype" + std::to_string(i + 1)) + "：").c_str());
        if (!m_statNames[i]) continue;
        const float size = static_cast<float>(style()->getFontSize16());
        // The value is a child of its caption and starts where the caption's text ends: a caption
        // 48 wide puts it at x 48. The width is right here because build has already set the
        // caption's text and font.
        LabelTTF* value = LabelTTF::create("", style()->getDefaultFont(), size);
        if (!value) continue;
        style()->setDefaultFont(value, size, 41, nullptr);
        value->setAnchorPoint(Point(0, 0));
        value->setPosition(Point(textWidth(m_statNames[i]), 0));
        m_statNames[i]->addChild(value);
        m_statValues[i] = value;
    }
    // Taken before anything is moved. updateGeneralInfo adds its shifts to these values and not to
    // the current positions, so repeated redraws do not push the labels further right.
    if (m_pName) m_nameX = m_pName->getPositionX();
    if (m_pLevel) m_levelX = m_pLevel->getPositionX();
    // The header stays hidden until showList runs, and the button until the quality of a general
    // is known.
    if (m_pHeader) m_pHeader->setVisible(false);
    if (m_pRisingBtn) m_pRisingBtn->setVisible(false);
    updateCell();
    return true;
}

void GeneralDetailsInfo::callGeneralInfo(engine::Object*) {
    request(kListType, nullptr, callfuncO_selector(GeneralDetailsInfo::setGeneralInfo));
}

// The model takes the reply first; if it refuses, the page keeps what it shows.
void GeneralDetailsInfo::setGeneralInfo(Object* reply) {
    if (!Singleton<GeneralListModel>::instance()->onGeneralListFromServeBack(reply)) return;
    refreshGeneralInfo();
}

// Reads the roster from the model, so the page can be drawn again without a new reply.
void GeneralDetailsInfo::refreshGeneralInfo() {
    showList(Singleton<GeneralListModel>::instance()->getAllGeneralInfoByState(false));
}

// Runs after build, which binds the place the strip is laid over. If no strip can be made,
// m_pStrip stays null and the methods that use it do nothing or give their defaults.
void GeneralDetailsInfo::updateCell() {
    m_pStrip =
        GeneralStrip::addOver(this, m_pStripPlace, 3, this, callfuncO_selector(GeneralDetailsInfo::onChosen));
    if (!m_pStrip) return;
    m_pStrip->setTag(kStripTag);
    m_pStrip->setPlaceCells(true);
}

void GeneralDetailsInfo::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (m_pStrip) m_pStrip->tableListCellWithShowed(cell, index, isNew);
}

void GeneralDetailsInfo::TableListCellWithSelected(TableViewCell* cell, int index) {
    if (m_pStrip) m_pStrip->TableListCellWithSelected(cell, index);
}

void GeneralDetailsInfo::showGenerals(Array* generals) {
    showList(generals);
}

// The header appears even for an empty list. The index is read after setGenerals, so it belongs to
// the new list, and the guide step comes last because it may replace that choice.
void GeneralDetailsInfo::showList(Array* generals) {
    if (m_pHeader) m_pHeader->setVisible(true);
    if (!generals || generals->count() == 0 || !m_pStrip) return;
    m_pStrip->setGenerals(generals);
    updateGeneralInfo(m_pStrip->getSelectedIndex());
    TaskindexRisingbtn();
}

// Looks for the first general of quality 4 or less: with qualities 5, 5, 4 it shows index 2. If
// none fits, index 0 is shown. A "tabtag" above 1 still switches the general, but pointStartBtn
// then returns without placing the hand.
void GeneralDetailsInfo::TaskindexRisingbtn() {
    if (!m_pStrip || GuideHand::mark("markflag") != 101 || GuideHand::mark("t_tag") != 1 ||
        GuideHand::mark("tabtag") < 1)
        return;
    int first = 0;
    for (int i = 0; i < m_pStrip->getCount(); ++i) {
        GeneralModel* general = m_pStrip->generalAt(i);
        if (general && GeneralListModel::qualityOf(general->getGeneralType()) <= 4) {
            first = i;
            break;
        }
    }
    updateGeneralInfo(first);
    pointStartBtn();
}

void GeneralDetailsInfo::pointStartBtn() {
    if (GuideHand::mark("markflag") != 101 || GuideHand::mark("t_tag") != 1 || GuideHand::mark("tabtag") != 1)
        return;
    // The leading :: is needed because the local variable hides the function of the same name.
    TaskIndexController* tasks = ::tasks();
    tasks->setButtonPos(GuideHand::worldAnchor(m_pRisingBtn), 0, 6, nullptr);
    tasks->updateTaskData1();
}

// Gives 0 without a strip, the same as for the first cell; getSelectedGeneral tells the two apart
// by returning null.
int GeneralDetailsInfo::getSelectedIndex() const {
    return m_pStrip ? m_pStrip->getSelectedIndex() : 0;
}

GeneralModel* GeneralDetailsInfo::getSelectedGeneral() const {
    return m_pStrip ? m_pStrip->getSelected() : nullptr;
}

// Reads digits up to the first other character: "1203,1305" gives 1203, while an empty text, one
// that starts with a non-digit or a missing row gives 0.
int GeneralDetailsInfo::skillOfType(int generalType) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    if (!row) return 0;
    const std::string ids = row->getSkillId();
    int id = 0;
    for (char c : ids) {
        // The cast is needed because isdigit is undefined for negative char values. The bound
        // stops the loop before an overflow: id is at most 100000000 when multiplied, so the
        // largest result is 1000000009, which fits an int.
        if (!std::isdigit(static_cast<unsigned char>(c)) || id > 100000000) break;
        id = id * 10 + (c - '0');
    }
    return id;
}

// The argument is not used; the strip is asked for its index. The choice made, the guide's hand is
// taken away.
void GeneralDetailsInfo::onChosen(Object*) {
    updateGeneralInfo(getSelectedIndex());
    tasks()->removeTaskHand();
}

// Sets the strip's index first and reads the general back through the strip, so cell and page
// agree. Without a general the page stays as it was. A type without a configuration row counts as
// quality 0 and career position 0, and its aptitude pictures are not touched.
void GeneralDetailsInfo::updateGeneralInfo(int index) {
    if (m_pStrip) m_pStrip->setSelectedIndex(index);
    GeneralModel* general = getSelectedGeneral();
    if (!general) return;
    const int type = general->getGeneralType();
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
    const int quality = row ? row->getQuality() : 0;
    SystemStyle* style = ::style();
    LanguageManager* language = texts();
    // Nothing is shown from a sheet that is not there.
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    PathManager* paths = Singleton<PathManager>::instance();
    if (!frames->addSpriteFramesWithFile(paths->getIconsFile())) return;
    if (row) {
        const int sorts[] = {row->getSoldSort1(), row->getSoldSort2(), row->getSoldSort3(),
                             row->getSoldSort4()};
        const bool pad = Application::getTargetPlatform() == kTargetIpad;
        for (std::size_t i = 0; i < 4; ++i) {
            showFrame(m_aptitudes[i], "Armslevel_" + std::to_string(sorts[i]) + ".png");
            if (!m_aptitudes[i]) continue;
            // Anchored at the middle of the left edge, so the smaller iPad scale leaves that edge
            // in place.
            m_aptitudes[i]->setAnchorPoint(Point(0, 0.5f));
            if (pad) m_aptitudes[i]->setScale(0.8f);
        }
    }
    if (!frames->addSpriteFramesWithFile(paths->getComponentSkinFile())) return;
    if (m_pName) {
        m_pName->setString(language->getGeneralNameByType(type).c_str());
        style->setColor(m_pName, style->getQualityDefColor(quality));
    }
    if (m_pLevel) m_pLevel->setString(("L" + std::to_string(general->getGeneralLevel())).c_str());
    showFrame(m_pStar, "star_" + std::to_string(quality) + ".png");
    const int advance = general->getAdvanceNum();
    float shift = 0;
    if (m_pAdvance) {
        m_pAdvance->setVisible(advance > 0);
        if (advance > 0) {
            showFrame(m_pAdvance, Singleton<PathManager>::instance()->getAdvanceIcon(advance));
            // Read after the frame is set, since the frame gives the sprite its width.
            shift = m_pAdvance->getContentSize().width;
        }
    }
    // Both labels make room for the advancement icon, and the level also for the name's text. With
    // an icon 30 wide and a name 64 wide, the name moves by 30 and the level by 94. The name's
    // string must be set before this, as its width is measured here.
    if (m_pName) m_pName->setPositionX(m_nameX + shift);
    if (m_pLevel) m_pLevel->setPositionX(m_levelX + textWidth(m_pName) + shift);
    setVisibleByRisingStar(quality < 5);
    // Kept in the field because showSkillIcon and the later tip read it from there.
    m_skillId = skillOfType(type);
    if (m_pSkillName) {
        m_pSkillName->setString(language->getSkillNameByType(m_skillId).c_str());
        style->setColor(m_pSkillName, style->getQualityDefColor(
                                          Singleton<SkillCfg>::instance()->getSkillQuality(m_skillId)));
    }
    if (m_pSkillType)
        m_pSkillType->setString(
            text("skillType" +
                 std::to_string(Singleton<SkillCfg>::instance()->getSkillInfo(m_skillId).attackType))
                .c_str());
    showSkillIcon();
    // One number picks both the career text and the badge: position 2 shows "Armskill2.png".
    const int position = row ? row->getWorkPos() : 0;
    if (m_pCareer) m_pCareer->setString(language->getGeneralCareer(position).c_str());
    showFrame(m_pBadge, "Armskill" + std::to_string(position) + ".png");
    const int stats[] = {general->getForceValue(), general->getWitvalue(), general->getLeaderValue(),
                         general->getSpeedValue()};
    for (std::size_t i = 0; i < 4; ++i)
        if (m_statValues[i]) m_statValues[i]->setString(std::to_string(stats[i]).c_str());
    // An empty name leaves the earlier picture standing.
    const std::string whole = Singleton<PathManager>::instance()->getGeneralWholeImageName(type);
    if (m_pWhole && !whole.empty()) m_pWhole->initWithFile(whole);
}

// The old button goes with the holder's children, so its pointer is cleared before a new one is
// tried. The holder is scaled to bring the button to the reference width: a reference of 60 and a
// button of 80 give 0.75. A width of 0 is skipped to avoid dividing by it.
void GeneralDetailsInfo::showSkillIcon() {
    SkillCfg* skills = Singleton<SkillCfg>::instance();
    if (m_pSkillHolder) {
        m_pSkillHolder->removeAllChildrenWithCleanup(true);
        m_pSkillBtn = nullptr;
        const std::string picture =
            ResourcePath::resourcePath("skill/" + skills->getSkillIcon(m_skillId, ".jpg"));
        m_pSkillBtn = XCustomButton::createWithFilePath(
            this, callfuncO_selector(GeneralDetailsInfo::showSkillTip), picture, picture, "", -25);
        if (m_pSkillBtn) {
            m_pSkillHolder->addChild(m_pSkillBtn);
            const float width = m_pSkillBtn->getContentSize().width;
            if (m_pSkillRef && width > 0)
                m_pSkillHolder->setScale(m_pSkillRef->getContentSize().width / width);
        }
    }
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    showFrame(m_pSkillFrame, PathManager::getPropQualityUnselected(skills->getSkillQuality(m_skillId)));
}

// The holder's position is in its parent's space, while the tip is a child of the page, so the
// point goes through world coordinates into the page's own.
void GeneralDetailsInfo::showSkillTip(Object*) {
    ZoomTip* tip = ZoomTip::create();
    if (!tip) return;
    tip->setSkillInfo(m_skillId, getSelectedGeneral());
    addChild(tip, 100);
    if (m_pSkillHolder && m_pSkillHolder->getParent())
        tip->setPosition(convertToNodeSpace(
            m_pSkillHolder->getParent()->convertToWorldSpace(m_pSkillHolder->getPosition())));
}

// Hides the button whichever value is given. After unlocking it comes back with the next
// updateGeneralInfo, where the quality is known.
void GeneralDetailsInfo::setIsLock(bool locked) {
    m_locked = locked;
    setVisibleByRisingStar(false);
}

void GeneralDetailsInfo::setVisibleByRisingStar(bool show) {
    if (!m_pRisingBtn) return;
    const bool on = !m_locked && show;
    m_pRisingBtn->setVisible(on);
    m_pRisingBtn->setEnabled(on);
}

// Removing the views can destroy this page, so the general's type is copied into args beforehand
// and no field is read afterwards. The RefPtr keeps args alive until the panel is opened.
void GeneralDetailsInfo::callRisingStar() {
    GeneralModel* general = getSelectedGeneral();
    if (!general || m_locked) return;
    Dictionary* args = Dictionary::create();
    args->setObject(String::create(std::to_string(general->getGeneralType())), "GeneralType");
    RefPtr<Dictionary> hold(args);
    panels()->removeAllView();
    tasks()->removeAndUpdate();
    // The star rising opens in the city.
    if (cityPort().hubUp()) panels()->open(ViewIds::kRisingStar, PanelArgs{.obj = args});
}
