// A nine-slice sprite: a frame cut by cap insets into nine parts so that it stretches to any size with its
// corners kept. Headless: the frame, the insets and the size are state; nothing is drawn.
//
// - Made empty, from a file, a frame or a frame name of the sprite-frame cache, with or without cap
//   insets (a zero rectangle means the default: the middle third of the frame). A missing file or an
//   unknown frame fails (logged): create() gives null.
// - Content size = the frame's untrimmed size until a preferred size is set; the preferred size is the
//   content size. Re-initialising with another frame takes that frame's size again (callers restore
//   theirs).
// - Colour and opacity of its own.
// Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/RGBAProtocol.h"
#include "engine/SpriteFrame.h"

#include <string>

namespace engine {

class Scale9Sprite : public Node, public RGBAProtocol {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);

    Scale9Sprite();

    bool init() override;
    virtual bool initWithFile(const std::string& file, const Rect& capInsets);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    virtual bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);

    SpriteFrame* getSpriteFrame() const { return m_pFrame.get(); }
    // The insets in force: the given ones, or the middle third of the frame.
    Rect getCapInsets() const;
    void setCapInsets(const Rect& capInsets) { m_capInsets = capInsets; }

    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return m_obContentSize; }
    // The frame's untrimmed size (0 x 0 when empty).
    Size getOriginalSize() const;

    uint8_t getOpacity() const override { return m_cOpacity; }
    void setOpacity(uint8_t opacity) override { m_cOpacity = opacity; }
    const Color3B& getColor() const override { return m_tColor; }
    void setColor(const Color3B& color) override { m_tColor = color; }
    uint8_t getDisplayedOpacity() const override { return m_cOpacity; }

private:
    RefPtr<SpriteFrame> m_pFrame;
    Rect m_capInsets;
    uint8_t m_cOpacity = 255;
    Color3B m_tColor = colors::white;
};

} // namespace engine
