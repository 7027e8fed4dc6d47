// NewBuilding: a building standing in a slot of the city map.
//
// Its picture is the frame of its type and the lord's-mansion level band (PathManager::getBuildingFile
// in the sheet getBuildPlistByLvAndType: the player's level in the own city, the visited player's in a
// friend's), a looping animation for some types (2, 5, 10, 11, 15, gift boxes 501 to 516), a name
// plate (tag 68: a picture "buildName_<type>.png", or a text) and the name background that marks the
// chosen building. On "SHOGUN_UPGRADE" the picture follows the new band, and the touch rectangle is
// taken again with it.
//
// Rules:
// - A closed building is hidden, never hit and ignores taps; opening a closed one fades its picture in
//   over 2 s. Types 6 and 14 are open when listed in Global's open buildings; 15 is always visible.
// - The hit test reads the one pixel under the touch from a render texture of (whole content scale)
//   squared pixels: a pixel with any byte not 0 is a hit, a transparent one a miss.
// - The picture is centred on the node (the slot holder's origin).
// - A tap bounces the building (the mansion hops, the others swell) once at a time, hands it to the
//   city hub's bottom menu and marks it chosen; a gift box opens itself instead (no menu, no mark);
//   the legion hall's bounce end opens the legion.
// - The layer's touches are on (all at once, priority 0) but it acts on none and claims none: a touch
//   reaches the node only through the city map's hit test.
// - A building whose picture cannot be found is logged and has an empty rectangle: nothing hits it.
// Main thread only.
#pragma once

#include "core/model/BuildingModel.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class Sprite;
class Touch;
} // namespace engine

class NewBuilding : public engine::Layer {
public:
    static constexpr int kPictureTag = 10;
    static constexpr int kNameTag = 68;
    static constexpr int kPictureZ = 100;
    static constexpr int kAnimationZ = 101;
    static constexpr int kNameZ = 102;

    static NewBuilding* create(BuildType type, bool ownCity);
    ~NewBuilding() override;
    virtual bool initBuilding(BuildType type, bool ownCity);

    virtual void cancelUpgrade() {}
    virtual void buildUpgradeComplete() {}
    virtual void showGeneral(int, int, bool) {}
    virtual bool haveGeneral() const { return false; }
    virtual int getGeneralType() const { return 0; }
    // Null: the picture plate of the type (none when the sheet lacks it); a text: a label plate.
    virtual void setBuildName(const char* name);
    virtual void openGiveBox() {}

    BuildType getBuildType() const { return m_type; }
    // The picture's rectangle in the building's own space (taken with each picture); empty without one.
    engine::Rect getBuildRect() const { return m_buildRect; }
    // Whether the picture has a drawn pixel under the touch.
    bool chackTouch(engine::Touch* touch) const;
    // A tap: the bounce, the city hub's bottom menu, the chosen mark.
    virtual void clickBuild();
    void callbackActionEnd();
    void setChoose(bool choose);
    bool isChoose() const { return m_bChoose; }
    void selectedBuild(bool selected) { m_bSelected = selected; }
    const std::string& getBuildName() const { return m_name; }
    void setBuildOpen(bool open);
    bool isBuildOpen() const { return m_bBuildOpen; }
    bool getBuildOpen() const { return m_bBuildOpen; }
    bool isAnimating() const { return m_bAnimating; }
    int getImageBand() const { return m_imageBand; }
    engine::Sprite* getPicture() const;
    engine::Sprite* getNameBackground() const { return m_pNameBg.get(); }
    // "SHOGUN_UPGRADE": a new band puts the band's picture in place.
    void toResponseShogunUpgrade(engine::Object*);

protected:
    // The picture frame's name and its sheet; gift boxes and platforms have their own.
    virtual std::string pictureFrame() const;
    virtual std::string pictureSheet() const;
    // The lord's-mansion level the picture follows.
    int pictureLevel() const;
    // The name kept is the type's own text (the plate shows it; a gift box's nickname stands beside it).
    void nameAfterType();

private:
    void initBuildLogo();
    void initAni();
    void placePicture();

    BuildType m_type = 0;
    int m_imageBand = 0;
    bool m_bSelected = false;
    engine::Rect m_buildRect;
    bool m_bAnimating = false;
    bool m_bBuildOpen = true;
    bool m_bMainCity = true;
    engine::WeakPtr<engine::Sprite> m_pNameBg;
    bool m_bChoose = false;
    bool m_bSubscribed = false;
    std::string m_name;
};
