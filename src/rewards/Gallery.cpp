/*
 * Shows the row of boxes and carries an opening from the tap to its rewards. The info reply fills
 * m_boxInfo and updateCell builds the table from it; the table then asks tableListCellWithShowed
 * to fill its cells from that same dictionary. A tap comes back through callFuncServer, and its
 * accepted reply refreshes the row and puts an opening into m_openReplies. The opening leaves that
 * array through takeWaiting, which applies its rewards, and whoever takes it out decides whether a
 * tip follows. An opening no longer in the array counts as applied.
 */
#include "rewards/Gallery.h"

#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "gems/BigTipPanel.h"
#include "gems/GemsViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "rewards/GalleryCell.h"
#include "rewards/RewardsLook.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/ParticleController.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

using rewards_look::dictOf;
using rewards_look::show;

namespace {
constexpr const char* kLayout = "Gallery.ccbi";
constexpr int kOpenSound = 76;
// Sets both the width of a box and the count above which the row scrolls, so the two stay in step.
constexpr int kBoxesAcross = 4;
// What an opening's effect hands its end: the box and the reply's "body".
constexpr const char* kOpenedBox = "BoxId";
constexpr const char* kOpenedBody = "body";
} // namespace

Gallery* Gallery::create() {
    return engine::create<Gallery>(&Gallery::init);
}

Gallery::~Gallery() {
    // The table calls its delegate through a plain pointer, so it must not keep one to a destroyed
    // gallery.
    if (m_table) m_table->setDelegate(nullptr);
}

bool Gallery::init() {
    // Made before the steps that can fail, because takeWaiting and onExit use the array without a
    // null check.
    m_openReplies = engine::Array::create();
    return BaseView::init() && initView();
}

bool Gallery::initView() {
    setPanelTouch(PanelTouchMode::Modal);
    m_layoutRoot = build(
        {"Gallery",
         kLayout,
         {label(m_descLabel, "1", nullptr, {16, 45}), node(m_listHolder, "2"), nodes(m_markers, "2/", 1)}});
    if (!m_layoutRoot) return false;
    callServer();
    return true;
}

void Gallery::callServer() {
    request(kInfoRequest, nullptr, callfuncO_selector(Gallery::getServerInfo),
            {.spinner = true, .refusalFade = 2.0f});
}

void Gallery::getServerInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // Stored before the row is built: reloading the table can ask for cells, and those read
    // m_boxInfo. In this reply the body itself is the dictionary of boxes.
    m_boxInfo = body;
    updateCell(body);
    show(m_descLabel, text("GalleryRewardDesc"));
}

void Gallery::updateCell(engine::Dictionary* boxInfo) {
    // Runs ahead of the early returns below, so the player's state is updated even when no row can
    // be built.
    player()->setBaiBaoXiang(boxInfo, true);
    if (m_table) {
        // The row is rebuilt from nothing for each box info. The old table loses its delegate
        // before it is removed, and the pointer is cleared because a return below would otherwise
        // leave it pointing at a removed table.
        m_table->setDelegate(nullptr);
        m_table->removeFromParentAndCleanup(true);
        m_table = nullptr;
    }
    if (!m_listHolder) return;
    const engine::Point place = m_listHolder->getPosition();
    const engine::Size size = m_listHolder->getContentSize();
    const engine::Point screen =
        panels()->getTargetRelativeViewOffset(m_layoutRoot->getContentSize()) + place;
    m_table =
        ZZ_TableView::createTable(engine::Rect(place.x, place.y, size.width, size.height), screen,
                                  engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!m_table) return;
    // The count of entries becomes the count of cells, and a cell looks its box up by number. Six
    // boxes must therefore have the keys "1" to "6"; a gap in the keys would leave a cell without
    // its box.
    const int boxes = boxInfo ? static_cast<int>(boxInfo->count()) : 0;
    m_table->setDelegate(this);
    m_table->setRowNumber(boxes);
    m_table->setIsScroll(boxes > kBoxesAcross);
    // The table runs horizontally, so the row size is a share of the width: a holder 600 wide
    // gives each box 150.
    m_table->setRowHight(size.width / kBoxesAcross);
    // The delegate, the row count and the row size are set before this, since the reload works
    // from them.
    m_table->reloadData();
    addChild(m_table, 1, kRowTag);
}

void Gallery::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (GalleryCell* box = cellRow<GalleryCell>(cell, this)) box->setInfo(index, m_boxInfo.get());
}

void Gallery::callFuncServer(int boxId, bool fromButton) {
    if (isRequestPending()) return;
    auto* params = engine::Dictionary::create();
    // This copy of the id is for the server; the one in the options below stays with the request
    // and is read back from the reply with NetReply::dataInt.
    params->setObject(engine::Integer::create(boxId), "BoxId");
    // The box rides with the opening: after a time-out the player may open another meanwhile. The
    // button's opening shields the whole screen (the top layer), which holds its reply as the box's tap
    // holds it by storing.
    RequestOptions options{.data = engine::Integer::create(boxId), .refusalFade = 2.0f};
    if (fromButton)
        options.shield = global()->getTopLayer();
    else
        options.stores = true;
    // The id is kept only when the request was really taken up.
    if (request(kOpenRequest, params, callfuncO_selector(Gallery::getcallFuncServerInfo), options))
        m_curBoxId = boxId;
}

engine::Point Gallery::markerPoint(int boxId) const {
    // Box ids start at 1 and the array at 0: box 3 takes m_markers[2], while 0 or 9 is out of
    // range and gives no marker.
    engine::Node* marker = boxId >= 1 && boxId <= kMarkers ? m_markers[boxId - 1] : nullptr;
    if (!m_listHolder) return engine::Point();
    engine::Node* parent = m_listHolder->getParent();
    if (!marker || !parent) {
        const engine::Size size = m_listHolder->getContentSize();
        return m_listHolder->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    return parent->convertToWorldSpace(marker->getPosition());
}

void Gallery::getcallFuncServerInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // The id comes from the request that was answered, not from m_curBoxId, which a later opening
    // may have changed.
    const int boxId = NetReply::dataInt(reply);
    const engine::Point at = markerPoint(boxId);
    m_lastOpen = body;
    updateCellState(reply);
    // The effect's end takes this opening: its box and its reply, whatever another did meanwhile.
    auto* opening = engine::Dictionary::create();
    // Each reply gets a dictionary of its own, so two openings of the same box wait as two
    // separate entries.
    opening->setObject(engine::Integer::create(boxId), kOpenedBox);
    opening->setObject(body, kOpenedBody);
    // Held here until applied: the effect holds what it hands its end weakly.
    m_openReplies->addObject(opening);
    // An effect that could not start (its sheet did not load) never calls its end: the opening is
    // applied now.
    if (!Singleton<ParticleController>::instance()->showLegionBlessingOpenEffect(
            at, this, callfuncO_selector(Gallery::updatePlayInfo), opening, 0.05f) &&
        takeWaiting(opening))
        showOpening(opening);
}

bool Gallery::takeWaiting(engine::Object* opening) {
    const unsigned int at = opening ? m_openReplies->indexOfObject(opening) : engine::Array::kNotFound;
    if (at == engine::Array::kNotFound) return false;
    // The array may hold the last reference, and the opening is still read after it is removed.
    engine::RefPtr<engine::Object> hold(opening);
    // Removed before the rewards are applied, so a call that comes back here for the same opening
    // finds nothing and cannot apply them twice.
    m_openReplies->removeObjectAtIndex(at);
    applyRewards(dynamic_cast<engine::Dictionary*>(opening));
    return true;
}

void Gallery::applyRewards(engine::Dictionary* opening) {
    // The rewards are read from the reply's "Result" / "RewardInfo". When the result is missing or
    // the entry is no array, the applier is still called, with null.
    engine::Dictionary* result = dictOf(dictOf(opening, kOpenedBody), "Result");
    auto* rewards = result ? dynamic_cast<engine::Array*>(result->objectForKey("RewardInfo")) : nullptr;
    if (updateRewardPlayInfo* applier = updateRewardPlayInfo::create())
        applier->setUpdateRewardPlayInfo(rewards, false);
}

// Each turn takes the first opening out, so the loop ends with an empty array. An effect that ends
// later then finds its opening gone.
void Gallery::onExit() {
    // Openings whose effect is still playing: their rewards stand though nothing shows them any more.
    while (m_openReplies->count() > 0)
        takeWaiting(m_openReplies->objectAtIndex(0));
    BaseView::onExit();
}

void Gallery::updateCellState(engine::Object* reply) {
    m_boxInfo = dictOf(dictOf(NetReply::body(reply), "Result"), "BoxInfo");
    // A reply without box info gives an empty dictionary, so the row is rebuilt with no boxes
    // instead of keeping the old ones.
    if (!m_boxInfo) m_boxInfo = engine::Dictionary::create();
    updateCell(m_boxInfo.get());
}

void Gallery::updatePlayInfo(engine::Object* object) {
    // Keeps the opening alive past its removal in takeWaiting, because showOpening reads it
    // afterwards.
    engine::RefPtr<engine::Object> hold(object);
    // Applied already when the gallery left the stage mid-effect.
    if (!takeWaiting(object)) return;
    showOpening(object);
}

void Gallery::showOpening(engine::Object* object) {
    auto* opening = dynamic_cast<engine::Dictionary*>(object);
    engine::Dictionary* opened = dictOf(opening, kOpenedBody);
    const int boxId = ReplyNumber::intOf(opening, kOpenedBox);
    auto* tip = panels()->lay<BigTipPanel>(
        ViewIds::kBigTip, {.operation = BigTipServerRewardInfo, .obj = opened, .tag = kTipTag});
    if (tip) {
        tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
        tip->ignoreAnchorPointForPosition(false);
        const engine::Size win = engine::Director::sharedDirector()->getWinSize();
        const engine::Size panel = tip->getCurPanelContentSize();
        // The casts drop the fraction so the tip sits on whole units: a window 961 wide and a
        // panel 400 wide give 280.5, which becomes 280.
        tip->setPosition(static_cast<float>(static_cast<int>(win.width / 2 - panel.width / 2)),
                         static_cast<float>(static_cast<int>(win.height / 2 - panel.height / 2)));
        // The icon and texts are set only with the sheet loaded and a box id other than 0. Box 3
        // takes "GalleryIcon_3.png" and the title text "GalleryRewardType3".
        if (engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                Singleton<PathManager>::instance()->getPListFilePath("Gallery.plist")) &&
            boxId != 0) {
            tip->setIconByCacah("GalleryIcon_" + std::to_string(boxId) + ".png", 0.65f);
            tip->setDesc(text("Successful"));
            tip->setTitle(text("GalleryRewardType" + std::to_string(boxId)), 44);
        }
    }
    // Outside the test for the tip, so the sound plays even when no tip could be laid.
    Singleton<MusicController>::instance()->playEffect(kOpenSound);
}
