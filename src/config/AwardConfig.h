// AwardConfig: the display description of an award (class and type): name, quality, quality colour, icon,
// frames for the unselected and selected state and, for resources and award kinds 7 and 8, a frameless icon.
#pragma once

#include "engine/Color.h"
#include "engine/Object.h"
#include "ui/base/SystemStyle.h"

#include <string>

// A value holder whose fields are set independently: changing the quality does not change the
// colour, icon or frames, so whoever fills it must keep them consistent.
class AwardConfig : public engine::Object {
public:
    static AwardConfig* create();

    std::string getAwardName() const { return m_name; }
    // Taken by value and moved in, so passing a temporary costs no copy of the text.
    void setAwardName(std::string v) { m_name = std::move(v); }
    int getAwardQuality() const { return m_quality; }
    void setAwardQuality(int v) { m_quality = v; }
    DEFCOLOR getAwardQualityColor() const { return m_color; }
    void setAwardQualityColor(DEFCOLOR v) { m_color = v; }
    // Resolved from the stored colour number through the style at each call, so it follows a later
    // setAwardQualityColor.
    engine::Color3B getAwardQualityCCColor3B() const { return style()->getColorValue(m_color); }
    std::string getAwardIconPath() const { return m_iconPath; }
    void setAwardIconPath(std::string v) { m_iconPath = std::move(v); }
    std::string getAwardBgFrameName() const { return m_bgFrame; }
    void setAwardBgFrameName(std::string v) { m_bgFrame = std::move(v); }
    std::string getAwardselectedBg() const { return m_selectedBg; }
    void setAwardselectedBg(std::string v) { m_selectedBg = std::move(v); }
    std::string getAwardNoKuanPath() const { return m_noFramePath; }
    void setAwardNoKuanPath(std::string v) { m_noFramePath = std::move(v); }

    // Compares the seven display fields, the colour by its number and not by the resolved RGB
    // value; object identity plays no part.
    bool operator==(const AwardConfig& o) const {
        return m_name == o.m_name && m_quality == o.m_quality && m_color == o.m_color &&
               m_iconPath == o.m_iconPath && m_bgFrame == o.m_bgFrame && m_selectedBg == o.m_selectedBg &&
               m_noFramePath == o.m_noFramePath;
    }

private:
    std::string m_name;
    // Without a call to setAwardQuality an award has quality 1, not 0.
    int m_quality = 1;
    DEFCOLOR m_color = 28;
    std::string m_iconPath;
    std::string m_bgFrame;
    std::string m_selectedBg;
    std::string m_noFramePath;
};
