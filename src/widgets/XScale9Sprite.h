// XScale9Sprite: the game's nine-slice sprite over the engine's.
//
// Every create but the bare one initialises and hands back null (logged) when that fails: an unknown
// frame name or a null frame. create() only constructs; the caller initialises it (bars from a frame
// and an inset rectangle). A zero inset rectangle means the engine's default, the middle third.
// The batch node of the slices (getBatchNode): a batch over the slices' texture, capacity 9, made when
// initWithSpriteFrameRect builds the sprite from it or on the first ask, and kept on the slices' texture
// (a new picture or updateSpriteByTexture moves it along). The engine draws the nine slices as rectangles
// of that texture, so the batch holds no slice nodes: it is the texture's batch for whoever draws with
// it. Null while the sprite has no picture. Main thread only.
#pragma once

#include "engine/Scale9Sprite.h"

#include <string>

class XScale9Sprite : public engine::Scale9Sprite {
public:
    static XScale9Sprite* create();
    static XScale9Sprite* createWithSpriteFrameName(const std::string& frameName);
    static XScale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                    const engine::Rect& capInsets);
    static XScale9Sprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static XScale9Sprite* createWithSpriteFrame(engine::SpriteFrame* frame, const engine::Rect& capInsets);

    ~XScale9Sprite() override;

    // The frame's rectangle of its texture, unrotated, with the insets. A null frame is a caller error:
    // reported as an assertion, and false.
    bool initWithSpriteFrameRect(engine::SpriteFrame* frame, const engine::Rect& capInsets);
    // Gives the nine slices a new texture; they keep their rectangles. Nothing happens before the sprite
    // has a picture or for a null texture.
    void updateSpriteByTexture(engine::Texture2D* texture);
    engine::SpriteBatchNode* getBatchNode();

private:
    static constexpr unsigned int kSliceCount = 9;
    engine::RefPtr<engine::SpriteBatchNode> m_pBatchNode;
};
