/*
 * Builds the information panel and answers its touches, table rows and server replies. initView
 * loads the picture frames, builds the layout and then fills in badge, logo and bars, which need
 * the nodes the layout provides. Rows are drawn later from the keys and dictionary given to
 * setRows. ccTouchBegan stores the touch point that TableListCellWithSelected reads to decide on a
 * tip, so the touch has to arrive before the selection. Dismissing wounded soldiers runs from
 * toClick through the confirming tip to a request, whose reply ends in HurtInfoCallBack or
 * onHurtRefused.
 */
#include "buildings/BuildingInfoPanel.h"

#include "barracks/BarracksController.h"
#include "buildings/BuildingCell.h"
#include "buildings/BuildingSoilderCell.h"
#include "buildings/SoldierCell.h"
#include "config/BuildCfgListModel.h"
#include "config/BuildingCfgModel.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XCustomProgressBar.h"

#include <algorithm>

using namespace engine;

namespace {
// The tag a cell's row is kept under, shared by the drawing code and by the selection code that
// looks the row up again.
constexpr int kRowTag = 1;

// Ties a bar's text key to the getter that supplies its value. The same getter is called on the
// current and on the highest configuration, so both ends of a bar measure the same thing.
struct BarRow {
    const char* key;
    int (BuildingCfgModel::*field)() const;
};
// The order is that of the bar places: entry 2, the soldier speed, goes to m_pBarPlaces[2]. The
// loop runs to kBarCount, so table and constant must change together.
constexpr BarRow kBarRows[] = {
    {"yieldSpeed", &BuildingCfgModel::getCopperSpeed},
    {"expAddSpeedLable", &BuildingCfgModel::getTrainExp},
    {"trainSpeedLable", &BuildingCfgModel::getSoldierSpeed},
    {"newRecruitSum", &BuildingCfgModel::getSoldierStorage},
};

// A null node counts as width 0, so callers may pass a child that the layout did not have.
float widthOf(const Node* node) {
    return node ? node->getContentSize().width : 0;
}
} // namespace

BuildingInfoPanel* BuildingInfoPanel::create(long buildingId) {
    return engine::create<BuildingInfoPanel>(&BuildingInfoPanel::initView, buildingId);
}

// Empties the dictionary itself rather than just letting go of it, so anyone else still holding
// the one given to setRows finds it without entries.
BuildingInfoPanel::~BuildingInfoPanel() {
    if (m_pRowData) m_pRowData->removeAllObjects();
}

const char* BuildingInfoPanel::getCCBIFile(int type) {
    switch (type) {
    case 1:
        return "BuildingInfoView4.ccbi";
    case 2:
    case 5:
    case 7:
    case 8:
    case 10:
    case 14:
        return "BuildingInfoView1.ccbi";
    case 3:
    case 4:
    case 9:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 18:
        return "BuildingInfoView2.ccbi";
    case 6:
        return "BuildingInfoView5.ccbi";
    case 19:
        return "BuildingInfoView3.ccbi";
    default:
        return nullptr;
    }
}

// Amounts from 100000 up are shown in units of ten thousand, rounded down: 99999 is passed on as
// 99999, 100000 as 10 and 129999 as 12.
std::string BuildingInfoPanel::amountText(int amount) {
    if (amount < 100000) return panelText("multiplyLable", {std::to_string(amount)});
    return panelText("myriadLabel", {std::to_string(amount / 10000)});
}

// Returns false only when the base view fails. Without a layout file or a built root the panel
// still exists but stays empty, so other methods must expect m_pRoot to be null.
bool BuildingInfoPanel::initView(long buildingId) {
    if (!BaseView::init()) return false;
    m_buildingId = buildingId;
    // Claims every touch without swallowing: the frame's own buttons below still work.
    PanelTouch::follow(this, 0, false);
    setTouchEnabled(true);

    PathManager* paths = Singleton<PathManager>::instance();
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFramesWithFile(paths->getPListFilePath("upgradeinfo.plist"));
    frames->addSpriteFramesWithFile(paths->getIconsFile());

    // Whatever building asked, the panel presents the lord's mansion at the player's mansion level.
    m_type = 1;
    // Badge and logo use this copy of the level, while showViewInfoPhoto asks the player again for
    // the bars.
    m_level = player()->getShugunLevel();
    const char* file = getCCBIFile(m_type);
    if (!file) {
        engine::logWarn("BuildingInfoPanel: no layout for building type %d", m_type);
        return true;
    }
    const std::string nameKey = "buildName" + std::to_string(m_type);
    const std::string desKey = "buildDes1";
    std::vector<PanelRow> rows = {
        node(m_pLogo, "0"),
        label(m_pName, "1", nameKey.c_str(), {18, 32}),
        label(m_pDescription, "2", desKey.c_str(), {16, 28}),
        node(m_pLogoFrame, "7"),
        node(m_pBadge, "21"),
    };
    // The lord's mansion shows its four bars at the places tagged 30 to 33.
    if (m_type == 1) rows.push_back(nodes(m_pBarPlaces, "", kBarTags));
    m_pRoot = build({"BuildingInfoPanel", file, rows});
    if (!m_pRoot) return true;

    if (m_pBadge) {
        const bool pad = Application::getTargetPlatform() == SystemStyle::kIPad;
        m_pBadge->setAnchorPoint(Point(0, 0));
        m_pBadge->setString(("L" + std::to_string(m_level)).c_str());
        m_pBadge->setScale(pad ? 0.54f : 0.65f);
        if (m_pName) {
            // The factor is negative because y grows upwards: a name 50 high lowers the badge by
            // 10.5 on a tablet and by 9 elsewhere.
            const float drop = m_pName->getContentSize().height * (pad ? -0.21f : -0.18f);
            m_pBadge->setPosition(
                Point(m_pName->getPositionX() + widthOf(m_pName), m_pBadge->getPositionY() + drop));
        }
    }
    if (m_pLogo) {
        // The logo keeps its full colour depth whatever format the textures loaded before it asked for.
        Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
        const bool logo =
            m_pLogo->initWithFile(paths->getBuildingLogoFile(m_type, ReplyNumber::narrow<short>(m_level)));
        // Put back whether or not the logo loaded, since the setting is shared by all textures
        // created later.
        Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::Automatic);
        const Texture2D* texture = logo ? m_pLogo->getTexture() : nullptr;
        // A frame 200 wide and a texture of 400 pixels give a scale of 0.5. If the logo did not
        // load or has no width, the scale is left alone.
        if (texture && texture->getPixelsWide() > 0 && m_pLogoFrame)
            m_pLogo->setScale(widthOf(m_pLogoFrame) / static_cast<float>(texture->getPixelsWide()));
    }
    if (m_type == 1) showViewInfoPhoto();
    return true;
}

// Needs m_pRoot, because the bars become its children; m_bars holds plain pointers that rely on
// that parent to keep the bars alive. A second call would add a second set of bars on top of the
// first.
void BuildingInfoPanel::showViewInfoPhoto() {
    BuildCfgListModel* levels = Singleton<BuildCfgListModel>::instance();
    // A player state without a mansion level (0) reads the first row, not a missing one.
    BuildingCfgModel* now = levels->getConfigByLevel(std::max(1, player()->getShugunLevel()));
    BuildingCfgModel* top = levels->getConfigWithMaXLevel();
    if (!now || !top) return;
    for (int i = 0; i < kBarCount; ++i) {
        Node* place = m_pBarPlaces[i];
        // A missing place is skipped without a gap in m_bars, so a position in that list need not
        // be the number of the place.
        if (!place) continue;
        const BarRow& row = kBarRows[i];
        KWProgressBar* bar =
            KWProgressBar::create(static_cast<float>((now->*row.field)()),
                                  static_cast<float>((top->*row.field)()), widthOf(place), 2, row.key);
        if (!bar) continue;
        bar->setPosition(place->getPosition());
        m_pRoot->addChild(bar);
        m_bars.push_back(bar);
    }
}

// The keys are copied but the dictionary is shared, so later changes to it show up in rows drawn
// afterwards. A row's index is its position in the keys, and its data is found under the key as
// text: key 12 reads the entry "12". Nothing is redrawn here.
void BuildingInfoPanel::setRows(const std::vector<int>& keys, Dictionary* data) {
    m_rowKeys = keys;
    m_pRowData = data;
}

namespace {
// A row lies at the cell's origin.
template <class Row> Row* placed(Row* row) {
    // Null passes through, which lets callers create, place and test a row in a single condition.
    if (row) {
        row->setAnchorPoint(Point(0, 0));
        row->setPosition(Point(0, 0));
    }
    return row;
}
} // namespace

void BuildingInfoPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (!cell || index < 0 || index >= static_cast<int>(m_rowKeys.size())) return;
    const int key = m_rowKeys[static_cast<std::size_t>(index)];
    const String* value = m_pRowData ? m_pRowData->valueForKey(std::to_string(key)) : nullptr;
    switch (m_type) {
    case 1: {
        // For this type the entry is itself a dictionary with "curSum" and "maxSum": 3 and 5 give
        // "3/5". A missing entry leaves a bare "/".
        auto* data =
            m_pRowData ? dynamic_cast<Dictionary*>(m_pRowData->objectForKey(std::to_string(key))) : nullptr;
        const std::string count = data ? data->valueForKey("curSum")->getCString() + std::string("/") +
                                             data->valueForKey("maxSum")->getCString()
                                       : std::string("/");
        if (auto* building = placed(cellRowTagged<BuildingCell>(cell, kRowTag, key, count))) {
            // Count and logo are set even after creation with the same values, so that a row
            // already sitting in the cell for another key shows this key too.
            building->setLable(count);
            building->updataLogo(key);
        }
        break;
    }
    case 6:
        if (auto* soldier = placed(cellRowTagged<BuildingSoilderCell>(cell, kRowTag, key, std::string()))) {
            // Soldier rows of this type carry no count, so any earlier text is cleared.
            soldier->setLable("");
            soldier->updataLogo(key);
        }
        break;
    case 7: {
        const std::string amount = amountText(ReplyNumber::intOf(value, ReplyNumber::kCount));
        if (auto* soldier =
                placed(cellRowTagged<SoldierCell>(cell, kRowTag, key, amount, std::string(), this,
                                                  callfuncO_selector(BuildingInfoPanel::toClick)))) {
            soldier->setLable(amount);
            soldier->updataLogo(key);
        }
        break;
    }
    default:
        break;
    }
}

// Anything but an Integer is ignored. The type is stored in m_hurtType because the confirming tip
// calls OkButtonCallBack without an argument; the amount is looked up again from the row data for
// the question. Nothing is sent until the player confirms.
void BuildingInfoPanel::toClick(Object* soldierType) {
    auto* type = dynamic_cast<Integer*>(soldierType);
    if (!type) return;
    m_hurtType = type->getValue();
    const String* value = m_pRowData ? m_pRowData->valueForKey(std::to_string(m_hurtType)) : nullptr;
    const std::string message =
        text("hurtsoldier", {std::to_string(ReplyNumber::intOf(value, ReplyNumber::kCount)),
                             texts()->getSoldiersNameByType(m_hurtType)});
    Tip::showTip(message, this, callfunc_selector(BuildingInfoPanel::OkButtonCallBack),
                 callfunc_selector(BuildingInfoPanel::CancelCallBack), nullptr, false);
}

void BuildingInfoPanel::OkButtonCallBack() {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_hurtType), "SoldierType");
    // The soldier type rides along: another row may be touched while the dismissal is out.
    request(kHurtType, params, callfuncO_selector(BuildingInfoPanel::HurtInfoCallBack),
            {.refused = callfuncO_selector(BuildingInfoPanel::onHurtRefused),
             .quiet = true,
             .data = Integer::create(m_hurtType),
             .stores = true});
}

// Takes the type from the data sent along with the request, not from m_hurtType, which may have
// changed by then.
void BuildingInfoPanel::HurtInfoCallBack(Object* reply) {
    Singleton<BarracksController>::instance()->delSoldierByType(NetReply::dataInt(reply));
}

void BuildingInfoPanel::onHurtRefused(Object* reply) {
    // The server's message, held longer than the usual refusal's.
    auto* dict = dynamic_cast<Dictionary*>(reply);
    auto* message = dict ? dynamic_cast<Dictionary*>(dict->objectForKey("message")) : nullptr;
    // A reply without a message dictionary, or one that yields no text, shows nothing.
    if (!message) return;
    const char* shown = texts()->getMessageByServerMsg(message, nullptr, nullptr);
    if (shown) toastText(shown, 2.0f);
}

void BuildingInfoPanel::TableListCellWithSelected(TableViewCell* cell, int index) {
    // The building's real type is looked up by its id here, since m_type holds the type presented
    // and not the one the panel was opened for.
    BuildingModel* building = Singleton<BuildListModel>::instance()->getBuildInfoFromID(m_buildingId, false);
    if (!cell || !building || building->getBuildType() != 6) return;
    if (index < 0 || index >= static_cast<int>(m_rowKeys.size())) return;
    const int key = m_rowKeys[static_cast<std::size_t>(index)];
    // A row of another kind gives null and then counts as a touch beside the logo.
    auto* row = dynamic_cast<BuildingSoilderCell*>(cell->getChildByTag(kRowTag));
    const bool onLogo = row && row->isClickCell(m_touchPoint);
    // The old tip goes before the logo test below, so choosing a row beside its logo closes the
    // tip without opening another. m_pTip is a weak pointer and is already null if the tip was
    // destroyed elsewhere.
    if (m_pTip) {
        if (m_pRoot) m_pRoot->removeChildByTag(kTipTag, true);
        m_pTip = nullptr;
    }
    if (!onLogo || !m_pRoot) return;
    const String* level = m_pTipLevels ? m_pTipLevels->valueForKey(static_cast<intptr_t>(key)) : nullptr;
    Node* tip = BarracksController::makeSoldierInfoTip(key, ReplyNumber::intOf(level, ReplyNumber::kCount));
    if (!tip) return;
    // Makes the anchor chosen below count when the tip is positioned; if it were ignored, the
    // tip's lower left corner would lie on the touch.
    tip->ignoreAnchorPointForPosition(false);
    const int platform = Application::getTargetPlatform();
    // The anchor is the spot of the tip that lies on the touch. With (0.9, 0.7) a tip of 200 by
    // 100 reaches 180 to the left of the finger and 70 below it.
    tip->setAnchorPoint(platform == SystemStyle::kIPad     ? Point(0.9f, 0.7f)
                        : platform == SystemStyle::kIPhone ? Point(0.15f, 0.1f)
                                                           : Point(0.55f, 0.15f));
    tip->setPosition(m_touchPoint);
    m_pRoot->addChild(tip, 0, kTipTag);
    m_pTip = tip;
}

void BuildingInfoPanel::setTrainBar(KWProgressBar* bar) {
    m_pTrainBar = bar;
}

// The bar is held weakly, so a reply that arrives after the bar has gone, or before one was set,
// changes nothing.
void BuildingInfoPanel::getGeneralTrainCount(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    KWProgressBar* bar = m_pTrainBar.get();
    if (!body || !bar) return;
    const int trained = ReplyNumber::intOf(body, "TrainNum");
    const int most = ReplyNumber::intOf(body, "MaxTrainNum");
    bar->setLabel(text("SpecializationCount", {std::to_string(trained), std::to_string(most)}).c_str());
    bar->updataValue(static_cast<float>(most), 0);
}

void BuildingInfoPanel::testBar() {
    // The panel's own child of that tag (never a node of its layout), when something has put one there.
    for (Object* child : *getChildren()) {
        // The cast comes before the tag test, so a child of another kind with the same tag is
        // passed over. Only the first match is updated.
        auto* bar = dynamic_cast<XCustomProgressBar*>(child);
        if (bar && bar->getTag() == kTestBarTag) {
            bar->updataValue(1000, 0, 0);
            return;
        }
    }
}

// Actions are stopped while the node is certain to exist, as removal can free it. A caller that
// needs the node afterwards must hold its own reference.
void BuildingInfoPanel::reMoveAction(Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

bool BuildingInfoPanel::ccTouchBegan(Touch* touch, Event*) {
    // Stored for every touch, whether or not a tip is showing, because a row selection that
    // follows reads it.
    if (touch) m_touchPoint = touch->getLocation();
    if (m_pTip && touch) {
        Layer* table = m_pTableLayer.get();
        const bool inside = table && table->boundingBox().containsPoint(convertToNodeSpace(m_touchPoint));
        // A touch inside the table leaves the tip alone, since TableListCellWithSelected removes
        // or replaces it once a row is chosen.
        if (!inside) {
            m_pTip.get()->removeFromParentAndCleanup(true);
            m_pTip = nullptr;
        }
    }
    return true;
}
