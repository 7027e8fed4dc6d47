// MarkupPort: what the texts ask of the rich-text label above them: empty a text label and hang a new
// outlined, shadowed rich-text label under it, at its anchor. The label is a sprite of the ui layer;
// the texts hand it out as the engine's sprite.
// Answered by HTMLLabelPort (ui/), installed by installGameHooks. The default (no rich-text label):
// null, and the label is left as it was. Main thread only.
#pragma once

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class MarkupPort {
public:
    class Default;

    // Null without a label.
    virtual engine::Sprite* createHTML(engine::LabelTTF* label) = 0;

protected:
    ~MarkupPort() = default;
};

class MarkupPort::Default : public MarkupPort {
public:
    engine::Sprite* createHTML(engine::LabelTTF* label) override;
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installMarkupPort(MarkupPort* port);
MarkupPort& markupPort();
bool markupPortInstalled();
