/*
 * Shows one building of the city map, animates it and answers taps on it. initBuilding stores the
 * type and city first, because the level, band and frame look-ups read them, then puts up the
 * picture, then the looping animation, which is placed by the picture's size. placePicture serves
 * both the first showing and the upgrade event, and refreshes m_buildRect, from which setBuildName
 * places the plate. A touch is tested by chackTouch and acted on by clickBuild, both of which
 * refuse while m_bBuildOpen is false; callbackActionEnd then ends the bounce.
 */
#include "buildings/NewBuilding.h"

#include "buildings/BuildLayerController.h"
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "core/FriendPort.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/VisitsModel.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/RenderTexture.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"

#include <cmath>
#include <cstdio>

namespace {
// initBuilding subscribes with this name and the destructor unsubscribes with it, so both must
// keep using the same constant.
constexpr const char* kUpgradeEvent = "SHOGUN_UPGRADE";
constexpr int kLordType = 1;
constexpr int kLegionType = 15;

engine::SpriteFrameCache* frames() {
    return engine::SpriteFrameCache::sharedSpriteFrameCache();
}

// A pattern with a single %d uses a and ignores b: ("T_2_%d.png", 3) gives "T_2_3.png", while
// ("T_%d_%d.png", 5, 3) gives "T_5_3.png". A result longer than 63 characters is cut off.
std::string format(const char* pattern, int a, int b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// One row of the looping animations: the sheet, the frame names, the count, the delay, where it
// stands (as parts of the picture's size, per band where they differ) and its z.
struct AnimationRow {
    int type;
    const char* sheet; // a sheet of the skin folder; null: the type's decoration sheet
    // A printf pattern: one %d for the frame number, or two (type, then frame number) when
    // typedName is set. The two fields must agree.
    const char* frameName;
    bool typedName; // the frame name takes the type first
    int frames;
    float delay;
    // Seconds; 0 loops without a gap.
    float pause; // before each repeat
    // Offsets from the picture's centre. kyBandOne replaces ky while the image band is 1.
    float kx, ky, kyBandOne;
    bool pixelsNotParts; // (kx, ky) are points, not parts of the picture
    // Compared with kPictureZ (100): 0 draws behind the picture, 101 in front of it.
    int z;
};

// One row per type; initAni would take the last of two rows with the same type. For type 5 and a
// picture 200 points high, the sprite stands 44 points above the centre (0.22), or 38 in band 1
// (0.19).
constexpr AnimationRow kAnimations[] = {
    {2, "build_Movie.plist", "T_2_%d.png", false, 12, 0.15f, 0, -75, 10, 10, true, 0},
    {5, nullptr, "T_%d_%d.png", true, 8, 0.1f, 0, -0.04f, 0.22f, 0.19f, false, 101},
    {10, nullptr, "T_%d_%d.png", true, 12, 0.1f, 0, 0.2f, 0, 0, false, 101},
    {11, "tiejiangpuSmoke.plist", "T_%d_%d.png", true, 8, 0.1f, 0, -0.3f, 0.25f, 0.25f, false, 101},
    {15, nullptr, "T_%d_%d.png", true, 12, 0.1f, 2.0f, 0.4f, 0.15f, 0.15f, false, 101},
};

// Where the picture name plate stands, as parts of the building rectangle.
struct PlateRow {
    int type;
    float kx, ky;
};
// A type without a row gets (0, 0.5): centred, on the top edge of the building rectangle.
constexpr PlateRow kPlates[] = {{1, 0.03f, 0.3f},    {6, 0.015f, 0.5f}, {7, 0.02f, 0.53f}, {10, 0.02f, 0.5f},
                                {13, -0.02f, 0.46f}, {14, 0.03f, 0.5f}, {15, -0.1f, 0.5f}, {18, 0, 0.9f}};
} // namespace

NewBuilding* NewBuilding::create(BuildType type, bool ownCity) {
    return engine::create<NewBuilding>([&](NewBuilding* b) { return b->initBuilding(type, ownCity); });
}

NewBuilding::~NewBuilding() {
    // The flag is still false when initBuilding failed before subscribing, so nothing is removed
    // that was not added.
    if (m_bSubscribed) GameEventListener::shareGameEventListener()->removeEventListener(this, kUpgradeEvent);
}

bool NewBuilding::initBuilding(BuildType type, bool ownCity) {
    // As a node: a layer's window-wide size would move the bounce's centre off the building.
    if (!engine::Node::init()) return false;
    m_type = type;
    m_bMainCity = ownCity;
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(NewBuilding::toResponseShogunUpgrade), kUpgradeEvent, nullptr);
    m_bSubscribed = true;
    initBuildLogo();
    initAni();
    // Before any open list came (no login yet), nothing is closed.
    engine::Array* open = global()->getOpenBuilds();
    // Other types skip the list and keep m_bBuildOpen's initial true.
    if (open && (type == 6 || type == 14 || type == kLegionType)) {
        bool listed = false;
        for (engine::Object* item : *open)
            if (auto* text = dynamic_cast<engine::String*>(item); text && ReplyNumber::intOf(text) == type)
                listed = true;
        // The building counts as open at this point, so a listed one is simply shown; the fade-in
        // is for a later change from closed to open.
        setBuildOpen(listed);
        // Undoes only the hiding. An unlisted type 15 is seen, but m_bBuildOpen stays false, so
        // chackTouch and clickBuild still refuse it.
        if (type == kLegionType) setVisible(true);
    }
    // A standard handler that acts on nothing: the city map's hit test decides what a touch reaches.
    setTouchEnabled(true);
    return true;
}

// The own city follows the player's level, a visited one its owner's; with no visited city at hand
// the level is 1.
int NewBuilding::pictureLevel() const {
    if (m_bMainCity) return player()->getShugunLevel();
    VisitsModel* visit = friendPort().visitedCity();
    return visit ? visit->getJiangjunfuLevel() : 1;
}

std::string NewBuilding::pictureFrame() const {
    return Singleton<PathManager>::instance()->getBuildingFile(m_type,
                                                               ReplyNumber::narrow<short>(pictureLevel()));
}

std::string NewBuilding::pictureSheet() const {
    return Singleton<PathManager>::instance()->getBuildPlistByLvAndType(m_type, pictureLevel());
}

// Null until placePicture has found a frame, so callers test the result.
engine::Sprite* NewBuilding::getPicture() const {
    return dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
}

void NewBuilding::initBuildLogo() {
    // Kept for two later readers: initAni picks the height offset by it, and
    // toResponseShogunUpgrade compares against it to see whether the picture must change.
    m_imageBand = Singleton<PathManager>::instance()->calculateBuildLv(pictureLevel(), m_type);
    placePicture();
}

void NewBuilding::placePicture() {
    // Adding a sheet that is in the cache already costs a look-up; asking for the frame first would
    // report a miss for every building whose sheet is not loaded yet.
    frames()->addSpriteFramesWithFile(pictureSheet());
    const std::string frame = pictureFrame();
    // On a miss the method leaves everything as it was: no picture and an empty rectangle the
    // first time, the former picture and its rectangle on an upgrade.
    if (!frames()->spriteFrameByName(frame)) {
        engine::log("NewBuilding: no picture %s for type %d", frame.c_str(), m_type);
        return;
    }
    // This is a static setting of the texture class, not of one sprite, so it is switched off
    // again below. The early return stands before it and cannot leave it on.
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(true);
    engine::Sprite* picture = getPicture();
    if (picture) {
        // Swapping the frame keeps the same sprite, with its tag and z, so getPicture and the
        // children around it are not disturbed.
        picture->setDisplayFrame(frames()->spriteFrameByName(frame));
    } else {
        // Centred on the slot's holder, whose position is the building's middle.
        picture = engine::Sprite::createWithSpriteFrameName(frame);
        addChild(picture, kPictureZ, kPictureTag);
    }
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);
    // The box is in the parent's space, which is this building's own. A 200 x 100 picture centred
    // on the origin gives x from -100 to 100 and y from -50 to 50.
    m_buildRect = picture->boundingBox();
}

// Runs after the picture is in place and gives up without one, since offsets given as parts need
// its size. A gift box needs no table row: it plays ten frames of its own sheet at the centre.
void NewBuilding::initAni() {
    const AnimationRow* row = nullptr;
    for (const AnimationRow& r : kAnimations)
        if (r.type == m_type) row = &r;
    const bool giftBox = BuildingModel::isGiftBoxType(m_type);
    if (!row && !giftBox) return;
    engine::Sprite* picture = getPicture();
    if (!picture) return;
    PathManager* paths = Singleton<PathManager>::instance();
    const std::string sheet = giftBox      ? paths->getPListFilePath("giveEff.plist")
                              : row->sheet ? paths->getPListFilePath(row->sheet)
                                           : paths->getBuildingDecoration(m_type);
    frames()->addSpriteFramesWithFile(sheet);
    const int count = giftBox ? 10 : row->frames;
    engine::Animation* animation = engine::Animation::create();
    for (int n = 1; n <= count; ++n) {
        const std::string name = giftBox          ? format("giveEff_%d.png", n)
                                 : row->typedName ? format(row->frameName, m_type, n)
                                                  : format(row->frameName, n);
        // A missing frame is skipped and shortens the loop; the animation is dropped only when
        // none was found.
        if (engine::SpriteFrame* frame = frames()->spriteFrameByName(name)) animation->addSpriteFrame(frame);
    }
    if (animation->getFrames().empty()) {
        engine::log("NewBuilding: no animation frames for type %d", m_type);
        return;
    }
    animation->setDelayPerUnit(giftBox ? 0.1f : row->delay);
    // Starts from the first frame found, which need not be number 1.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(animation->getFrames().front());
    const engine::Size size = picture->getContentSize();
    engine::Point at(0, 0);
    if (row) {
        const float ky = m_imageBand == 1 ? row->kyBandOne : row->ky;
        // Type 15 on a 200 x 100 picture stands at (80, 15) from the centre; type 2 uses its (-75,
        // 10) unchanged whatever the size.
        at = row->pixelsNotParts ? engine::Point(row->kx, ky)
                                 : engine::Point(row->kx * size.width, ky * size.height);
    }
    sprite->setPosition(at);
    addChild(sprite, row ? row->z : kAnimationZ);
    engine::ActionInterval* play = engine::Animate::create(animation);
    // For type 15 a cycle lasts 12 x 0.1 s of frames plus the 2 s delay, 3.2 s in all.
    if (row && row->pause > 0)
        play = engine::Sequence::createWithTwoActions(engine::Animate::create(animation),
                                                      engine::DelayTime::create(row->pause));
    sprite->runAction(engine::RepeatForever::create(play));
}

// Both kinds of plate carry kNameTag, so removing that tag first leaves at most one plate. The
// background has no such tag and outlives the change.
void NewBuilding::setBuildName(const char* name) {
    removeChildByTag(kNameTag, true);
    engine::Sprite* picture = getPicture();
    const engine::Point base = picture ? picture->getPosition() : engine::Point(0, 0);
    if (name) {
        m_name = name;
        SystemStyle* style = ::style();
        engine::LabelTTF* label = engine::LabelTTF::create(name, SystemStyle::kDefFontName, 22);
        style->setDefaultFont(label, static_cast<float>(style->getFontSize22()), 36,
                              SystemStyle::kDefFontName);
        // A third of the height above the centre: 50 points for a picture 150 high.
        label->setPosition(engine::Point(base.x, base.y + m_buildRect.size.height / 3));
        addChild(label, kAnimationZ, kNameTag);
        return;
    }
    // The name shown is the type's own text; the plate is its picture.
    nameAfterType();
    frames()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("buildName.plist"));
    const std::string plate = format("buildName_%d.png", m_type);
    // Without the plate's frame the building has no plate, but m_name is already set.
    if (!frames()->spriteFrameByName(plate)) return;
    float kx = 0, ky = 0.5f;
    for (const PlateRow& row : kPlates)
        if (row.type == m_type) {
            kx = row.kx;
            ky = row.ky;
        }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(plate);
    // For type 14 and a 200 x 100 rectangle the plate stands 6 points right of and 50 above the
    // picture's position. Without a picture the rectangle is empty and the offsets are 0.
    const engine::Point at(base.x + kx * m_buildRect.size.width, base.y + ky * m_buildRect.size.height);
    sprite->setPosition(at);
    sprite->setScale(0.8f);
    // Made once; later calls reuse it where it stands. It starts with the current m_bChoose, so a
    // building chosen before it was named still shows its mark.
    if (!m_pNameBg && frames()->spriteFrameByName("buildNameBg.png")) {
        engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("buildNameBg.png");
        // Anchored at 0.6 of its height, the background hangs a tenth of its height lower than a
        // centred one would.
        background->setAnchorPoint(engine::Point(0.5f, 0.6f));
        background->setPosition(at);
        background->setVisible(m_bChoose);
        background->setScale(0.8f);
        // Has the same z as the plate, so it must be added first to be drawn beneath it.
        addChild(background, kNameZ);
        m_pNameBg = background;
    }
    sprite->setVisible(m_bBuildOpen);
    addChild(sprite, kNameZ, kNameTag);
}

void NewBuilding::nameAfterType() {
    m_name = texts()->getLanguageByKey("buildName" + std::to_string(m_type), nullptr, nullptr);
}

// Draws the picture shifted so that the touched point falls on the corner of a tiny texture, then
// reads that pixel back. The cheap tests come first, so a touch outside the picture costs no
// drawing.
bool NewBuilding::chackTouch(engine::Touch* touch) const {
    engine::Sprite* picture = getPicture();
    if (!m_bBuildOpen || !picture || !touch) return false;
    const engine::Point p = picture->convertTouchToNodeSpace(touch);
    const engine::Size size = picture->getContentSize();
    // The comparisons are inverted as a whole, so a NaN coordinate counts as a miss too.
    if (!(p.x >= 0 && p.y >= 0 && p.x < size.width && p.y < size.height)) return false;
    const float scale = engine::Director::sharedDirector()->getContentScaleFactor();
    // A scale of 2 gives 2 pixels a side, 1.5 gives 1, and 0.5 is raised from 0 to 1 so that the
    // texture is never empty.
    const int side = std::max(1, static_cast<int>(std::floor(scale)));
    engine::RenderTexture* target = engine::RenderTexture::create(side, side);
    if (!target) return false;
    // The touched point of the picture at the texture's origin, then the picture put back.
    const engine::Point anchor = picture->getAnchorPoint();
    const engine::Point position = picture->getPosition();
    const engine::BlendFunc blend = picture->getBlendFunc();
    unsigned char rgba[4] = {0, 0, 0, 0};
    target->beginWithClear(0, 0, 0, 0);
    picture->setAnchorPoint(engine::Point(0, 0));
    // With the anchor at the corner, a touch at (30, 40) moves the picture to (-30, -40), which
    // brings that point to (0, 0).
    picture->setPosition(engine::Point(-p.x, -p.y));
    // Over the transparent clear the picture's own bytes come through, as a premultiplied picture's do.
    picture->setBlendFunc(engine::BlendFunc{engine::kBlendOne, engine::kBlendOneMinusSrcAlpha});
    picture->visit();
    picture->setBlendFunc(blend);
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    // Must come before end(), while the texture is still the target being drawn to.
    target->readPixel(0, 0, rgba);
    target->end();
    return rgba[0] || rgba[1] || rgba[2] || rgba[3];
}

void NewBuilding::clickBuild() {
    if (!m_bBuildOpen) return;
    // The calls below reach the menu, the guide and the hub; the reference keeps the building
    // alive until the method returns, even if one of them removes it.
    engine::RefPtr<NewBuilding> hold(this);
    // A second tap during the 0.2 s bounce does not restart it, but still goes through the steps
    // below.
    if (!m_bAnimating) {
        m_bAnimating = true;
        stopAllActions();
        setScale(1);
        engine::FiniteTimeAction* there;
        engine::FiniteTimeAction* back;
        if (m_type == kLordType) {
            setPosition(engine::Point(0, 0));
            there = engine::MoveTo::create(0.1f, engine::Point(0, 10));
            back = engine::MoveTo::create(0.1f, engine::Point(0, 0));
        } else {
            there = engine::ScaleTo::create(0.1f, 1.1f);
            back = engine::ScaleTo::create(0.1f, 1.0f);
        }
        // The callback must stay last in the sequence: it clears m_bAnimating, and until then no
        // new bounce starts.
        runAction(engine::Sequence::create(
            {there, back,
             engine::CallFuncAction::create(this, callfunc_selector(NewBuilding::callbackActionEnd))}));
    }
    // A gift box opens itself and has no bottom menu.
    if (BuildingModel::isGiftBoxType(m_type)) {
        openGiveBox();
        return;
    }
    tasks()->removeTaskHand();
    if (global()->getbuildValue1() != m_type) guide()->removeClipAndNewindexCell();
    if (BuildLayerController* hub = BuildLayerController::running()) hub->showBuildButtomMenuItem(this);
    if (m_type != kLegionType) {
        // Effect 75 is the default when getGeneralType() is 0. With a general, sex 1 gives 17 and
        // sex 2 gives 18; an unknown general or another sex gives 0, which plays nothing.
        int effect = 75;
        if (const int generalType = getGeneralType()) {
            GeneralConfig* general =
                Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
            const int sex = general ? general->getGeneralSex() : 0;
            effect = sex == 1 ? 17 : sex == 2 ? 18 : 0;
        }
        if (effect) Singleton<MusicController>::instance()->playEffect(effect);
    }
    // For the legion hall this mark lasts only until callbackActionEnd takes it off, unless
    // buildValue1 already holds its type.
    setChoose(true);
}

// Ends the bounce for every type, then goes on only for the legion hall. Because buildValue1 is
// set to the hall's type at the end, another tap sends no second event until that value has
// changed.
void NewBuilding::callbackActionEnd() {
    m_bAnimating = false;
    setScale(1);
    Global* global = ::global();
    if (m_type != kLegionType || global->getbuildValue1() == kLegionType) return;
    setChoose(false);
    GameEventListener::shareGameEventListener()->dispatcherEvent(
        player()->getHasLegion() ? "LEGION_SHOW_OVERALL" : "LEGION_SHOW_CREATELEGION", nullptr);
    global->setbuildValue1(kLegionType);
    tasks()->removeAndUpdate();
}

// The choice is remembered even when there is no background yet; setBuildName reads it when it
// makes one.
void NewBuilding::setChoose(bool choose) {
    m_bChoose = choose;
    if (engine::Sprite* background = m_pNameBg.get()) background->setVisible(choose);
}

void NewBuilding::setBuildOpen(bool open) {
    // Only closed to open takes the fading branch. Open to open shows the node at once, and
    // closing hides it at once.
    if (m_bBuildOpen || !open) {
        setVisible(open);
    } else {
        setVisible(true);
        if (engine::Sprite* picture = getPicture()) {
            picture->setOpacity(0);
            picture->runAction(engine::FadeIn::create(2.0f));
        }
    }
    // Set after the test above, which needs the former state.
    m_bBuildOpen = open;
    if (m_type == 14) player()->setCanXunlian(open);
    if (engine::Node* plate = getChildByTag(kNameTag)) plate->setVisible(open);
}

void NewBuilding::toResponseShogunUpgrade(engine::Object*) {
    const int band = Singleton<PathManager>::instance()->calculateBuildLv(pictureLevel(), m_type);
    // A level gained within the same band changes nothing, so the picture is not reloaded.
    if (band == m_imageBand) return;
    m_imageBand = band;
    // The touch rectangle follows the new picture, which may be of another size.
    placePicture();
}
