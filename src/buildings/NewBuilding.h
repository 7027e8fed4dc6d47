// NewBuilding: a building standing in a slot of the city map.
//
// So far what the city map asks of it: its picture (frame "building<type>_<band>.png" of its sheet
// "build/building/building<type>_<band>.plist", band 1), the touch rectangle around that picture, the
// pixel-exact test of a touch on it, the tap that hands it to the city hub, the chosen mark, the name
// and the open switch. A building whose picture cannot be found is logged and has an empty rectangle:
// nothing hits it. The upgrade states, animations and guide hooks join this same class.
// Main thread only.
#pragma once

#include "buildings/model/BuildingModel.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

#include <string>

namespace engine {
class Sprite;
class Touch;
} // namespace engine

class NewBuilding : public engine::Node {
public:
    static constexpr int kPictureTag = 10;

    static NewBuilding* create(BuildType type, bool open);
    bool initBuilding(BuildType type, bool open);

    BuildType getBuildType() const { return m_type; }
    // The picture's rectangle in the building's own space; empty without a picture.
    engine::Rect getBuildRect() const;
    // Whether the picture has a drawn pixel (any byte not 0) under the touch.
    bool chackTouch(engine::Touch* touch) const;
    // A tap: the building becomes chosen and the city hub shows its bottom menu.
    virtual void clickBuild();
    void setChoose(bool choose) { m_bChoose = choose; }
    bool isChoose() const { return m_bChoose; }
    // Null puts back the building's default name (the text "buildName<type>").
    void setBuildName(const char* name);
    const std::string& getBuildName() const { return m_name; }
    void setBuildOpen(bool open) { m_bBuildOpen = open; }
    bool isBuildOpen() const { return m_bBuildOpen; }
    bool getBuildOpen() const { return m_bBuildOpen; }
    bool isMainCity() const { return m_bMainCity; }
    engine::Sprite* getPicture() const;

protected:
    // The picture frame's name; gift boxes and platforms have their own.
    virtual std::string pictureFrame() const;
    virtual std::string pictureSheet() const;

private:
    BuildType m_type = 0;
    bool m_bMainCity = true;
    bool m_bChoose = false;
    bool m_bBuildOpen = true;
    std::string m_name;
};
