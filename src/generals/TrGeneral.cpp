/*
 * Draws one general as a list cell in the layout chosen at creation. initView binds the nodes and
 * shows the portrait and unselected frame; the cell is then filled either from a record by
 * setGeneralModel or from loose values by updateNameAndLv and updateNameAndLv1. Both ways store
 * the type, which later picks the frame when updatelightbg selects or deselects the cell. Training
 * cells also listen for the training event, which rewrites the countdown from the bound record,
 * and the destructor ends that listening.
 */
#include "generals/TrGeneral.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "generals/model/GeneralListModel.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/ParticleController.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr const char* kTrainingEvent = "TRAINING_UPDATE";

// Values other than the two tested get the plain layout. initView must split the cases in the same
// way, because child "6" is the countdown in one layout and the advancement icon in another.
const char* layoutOf(int layout) {
    if (layout == TrGeneral::kPortrait) return "GeneralLogoCell.ccbi";
    if (layout == TrGeneral::kTraining) return "GeneralLogoTraningCell.ccbi";
    return "TGeneralCell.ccbi";
}

bool loadIcons() {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
}

// A type with no configuration row counts as quality 0, so its name takes style colour 1000, while
// quality 3 gives 1003.
int qualityOf(int type) {
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
    return row ? row->getQuality() : 0;
}
} // namespace

TrGeneral* TrGeneral::create(int key, int type, int layout) {
    return engine::create<TrGeneral>(&TrGeneral::initView, key, type, layout);
}

TrGeneral::~TrGeneral() {
    // Mirrors the condition in initView. m_layout starts at 0, so a cell whose Layer::init failed
    // has nothing to remove.
    if (m_layout == kTraining)
        GameEventListener::shareGameEventListener()->removeEventListener(this, kTrainingEvent);
}

const char* TrGeneral::markFrameOf(int state) {
    if (state == GeneralModel::kStateFormation) return "icon_embattle.png";
    if (state == GeneralModel::kStateAssist) return "icon_assist.png";
    return "";
}

std::string TrGeneral::countdownOf(const GeneralModel* general, int now) {
    if (!general || general->getTrainingState() != 1) return "";
    // Widened before the subtraction so that it cannot overflow an int. Completion at 1000 and now
    // at 940 formats 60 seconds; now at 1005 gives -5, which is shown as 0.
    const long long left = static_cast<long long>(general->getCompleteTime()) - now;
    return StringUtils::formatTime(left > 0 ? static_cast<int>(left) : 0);
}

bool TrGeneral::initView(int key, int type, int layout) {
    if (!Layer::init()) return false;
    m_key = key;
    loadIcons();
    m_generalType = type;
    m_layout = layout;
    const LabelLook nameLook{LabelLook::kLabelDefaultSize, 1000 + qualityOf(type)};
    std::vector<PanelRow> rows = {
        node(m_pPortrait, "0"),
        label(m_pName, "1", nullptr, nameLook),
        label(m_pLevel, "2", nullptr, {14, 38}), // the cell's default size
        node(m_pBackground, "3"),
        node(m_pPortraitBox, "4"),
        node(m_pMark, "5"),
    };
    if (layout == kTraining) {
        GameEventListener::shareGameEventListener()->addEventListener(
            this, callfuncO_selector(TrGeneral::updateInfoTime), kTrainingEvent, nullptr);
        rows.push_back(label(m_pCountdown, "6", nullptr, {15, 41}));
    } else if (layout != kPortrait) {
        rows.push_back(node(m_pAdvance, "6"));
    }
    m_pRoot = buildLayout(
        this, {"TrGeneral", layoutOf(layout), rows, PanelLayout::Load::Plain, PanelLayout::Attach::Fit});
    // Without a layout the cell still counts as created; the update methods test each node before
    // they use it.
    if (!m_pRoot) return true;
    m_pRoot->setTag(0);
    // Needed before updatelightbg below swaps the frame for the first time; later frames are drawn
    // to this size.
    if (m_pBackground) m_backgroundSize = m_pBackground->getPreferredSize();
    // The portrait's box only gives its width: once read, an empty one leaves the drawn tree.
    if (m_pPortraitBox) m_portraitBoxWidth = m_pPortraitBox->getContentSize().width;
    dropEmptyMarker(m_pPortraitBox);
    if (m_pMark) m_pMark->setZOrder(1000);
    if (m_pAdvance) m_pAdvance->setZOrder(1000);
    if (m_pCountdown) m_pCountdown->setZOrder(97);
    showPortrait(type);
    updatelightbg(false);
    return true;
}

// Loads the picture into the existing sprite, then scales it evenly to the box's width: a box of
// 90 and a picture of 120 give 0.75. An empty path keeps the picture already shown, and a zero
// width leaves the scale alone.
void TrGeneral::showPortrait(int type) {
    if (!m_pPortrait) return;
    const std::string file = Singleton<PathManager>::instance()->getGeneralLogoFile(type, false);
    if (file.empty() || !m_pPortrait->initWithFile(file)) return;
    const float width = m_pPortrait->getContentSize().width;
    if (m_portraitBoxWidth > 0 && width > 0) m_pPortrait->setScale(m_portraitBoxWidth / width);
}

void TrGeneral::colourName(int type) {
    // The fill alone: the outline, shadow and face stay the layout's.
    if (m_pName) m_pName->setFontFillColor(style()->getColorValue(1000 + qualityOf(type)));
}

void TrGeneral::showMark(const GeneralModel* general) {
    if (!m_pMark) return;
    const char* frame = general ? markFrameOf(general->getGeneralState()) : "";
    // A frame name the cache does not hold hides the mark, just as having no general does.
    SpriteFrame* picture =
        *frame ? SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame) : nullptr;
    if (picture) m_pMark->setDisplayFrame(picture);
    m_pMark->setVisible(picture != nullptr);
}

void TrGeneral::showQualityFrame(Scale9Sprite* background, int type, bool selected, const Size& size) {
    if (!background) return;
    GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(type);
    if (!row) return;
    const std::string frame = selected ? row->getQualitySelectedBgFrameName() : row->getQualityBgFrameName();
    reframe(background, frame, size);
}

// Removes the old glow first, so switching on twice does not stack two. The pointer passed in may
// be dangling after that, so the caller must store the result in its place.
Node* TrGeneral::reselect(Node* effect, bool on, Node* root, const Node* background, float scale, int z) {
    if (effect) effect->removeFromParentAndCleanup(true);
    if (!on || !root) return nullptr;
    Sprite* glow = Singleton<ParticleController>::instance()->createCellSelectedEffect();
    if (!glow) return nullptr;
    if (background) glow->setPosition(background->getPosition());
    glow->setScale(scale);
    root->addChild(glow, z);
    return glow;
}

void TrGeneral::updataBackGroundFrame(bool selected) {
    if (!m_pBackground || !loadIcons()) return;
    showQualityFrame(m_pBackground, m_generalType, selected, m_backgroundSize);
}

void TrGeneral::updatelightbg(bool on) {
    updataBackGroundFrame(on);
    // 0.91, replaced by a scale of its own on the phones.
    float scale = 0.91f;
    const int platform = Application::getTargetPlatform();
    if (platform == SystemStyle::kIPhone) scale = 1.2f;
    if (platform == SystemStyle::kAndroid) scale = 1.3f;
    m_pEffect = reselect(m_pEffect, on, m_pRoot, m_pBackground, scale, 100);
}

// Null unbinds the record and empties the countdown but leaves the picture, name and mark as they
// were.
void TrGeneral::setGeneralModel(GeneralModel* general) {
    m_pGeneral = general;
    if (m_pCountdown) m_pCountdown->setString("");
    if (!general) return;
    loadIcons();
    m_generalType = general->getGeneralType();
    m_generalId = general->getGeneralId();
    showMark(general);
    showPortrait(m_generalType);
    if (m_pName) m_pName->setString((texts()->getGeneralNameByType(m_generalType)).c_str());
    colourName(m_generalType);
    updataBackGroundFrame(false);
    updateInfoTime();
}

void TrGeneral::updateNameAndLv(const std::string& name, int level, int generalId, int type) {
    loadIcons();
    if (m_pName) m_pName->setString((name).c_str());
    m_generalId = generalId;
    m_generalType = type;
    updateLelvel(level);
    // The mark comes from the player's own general of this type, looked up in the roster, not from
    // generalId.
    showMark(Singleton<GeneralListModel>::instance()->getGeneralInfoByGeneralType(type));
    showPortrait(type);
    colourName(type);
    updataBackGroundFrame(false);
}

void TrGeneral::updateNameAndLv1(const std::string& name, int level, int generalId, int type) {
    updateNameAndLv(name, level, generalId, type);
    if (!m_pAdvance) return;
    GeneralModel* held = Singleton<GeneralListModel>::instance()->getGeneralInfoByGeneralType(type);
    // No held general, or advancement 0, hides the icon; from 1 up the icon is looked up by the
    // number.
    const int advance = held ? held->getAdvanceNum() : 0;
    SpriteFrame* frame = advance >= 1 ? SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
                                            Singleton<PathManager>::instance()->getAdvanceIcon(advance))
                                      : nullptr;
    if (frame) m_pAdvance->setDisplayFrame(frame);
    m_pAdvance->setVisible(frame != nullptr);
}

void TrGeneral::updateLelvel(int level) {
    if (m_pLevel) m_pLevel->setString((StringUtils::intToString(level)).c_str());
}

// Serves both as the event's handler and as a direct call from setGeneralModel, so the argument is
// unused.
void TrGeneral::updateInfoTime(engine::Object*) {
    if (!m_pCountdown || !m_pGeneral) return;
    m_pCountdown->setString(
        (countdownOf(m_pGeneral.get(), Singleton<TimerManager>::instance()->getServerTime())).c_str());
}
