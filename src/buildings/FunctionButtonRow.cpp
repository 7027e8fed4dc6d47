/*
 * Works out where one to five buttons stand and how the frame behind them is sized, without
 * keeping any state. A menu takes the places and the fit for the same count, then applies the
 * phone or the tablet frame step; the phone step measures icons, so the buttons must already stand
 * in their new places.
 */
#include "buildings/FunctionButtonRow.h"

#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "guide/NewIndexController.h"

using namespace engine;

std::vector<Point> FunctionButtonRow::placesFor(int count, const Point (&p)[kMaxButtons], bool pad, float c,
                                                float r) {
    switch (count) {
    case 1:
        return {p[2]};
    case 2: {
        // Centred on P2: at x 200 and content scale 1 on the phone, the two stand at 150 and 250.
        const float d = (pad ? 47 : 50) / c;
        return {Point(p[2].x - d, p[2].y), Point(p[2].x + d, p[2].y)};
    }
    case 3:
        return {p[1], p[2], p[3]};
    case 4: {
        // With holders at x 100, 200 and 300 for P1 to P3 and scale 1 on the phone, this gives 50,
        // 150, 250 and 350, an even step of 100.
        const float outer = (pad ? 50 * r : 50) / c;
        const float inner = (pad ? 45 * r : 50) / c;
        return {Point(p[1].x - outer, p[0].y), Point(p[2].x - inner, p[2].y), Point(p[2].x + inner, p[2].y),
                Point(p[3].x + outer, p[3].y)};
    }
    case 5:
        return {p[0], p[1], p[2], p[3], p[4]};
    default:
        return {};
    }
}

FunctionButtonRow::Fit FunctionButtonRow::fitFor(int count) {
    switch (count) {
    case 1:
        return {1.3f, 22, -1, -1, 4.8f, 2.41f, true};
    case 2:
        return {3.0f, 18, 0, 1, 3.6f, 1.8f, true};
    case 3:
        return {2.0f, 12, 0, 2, 2.4f, 1.2f, true};
    case 4:
        return {2.0f, 8, 0, 3, 1.0f, 0.5f, true};
    default:
        return {0, 0, -1, -1, 0, 0, false};
    }
}

void FunctionButtonRow::fitPhoneFrame(Scale9Sprite* frame, const Size& layoutSize, float panelWidth,
                                      int count, const Fit& fit, float cellWidth, Sprite* first, Sprite* last,
                                      Node* ancestor) {
    if (!frame) return;
    frame->ignoreAnchorPointForPosition(false);
    frame->setAnchorPoint(Point(0.45f, 0.5f));
    // An absolute position, set on each call, so the count's offset added below doesn't build up
    // over repeated calls.
    frame->setPosition(Point(panelWidth / 2, -35));
    if (count == kMaxButtons) return;
    float width = 0;
    if (count == 1) {
        width = cellWidth * fit.phoneScale;
    } else if (first && last) {
        const float d = NewIndexController::getObjPoint(last, ancestor).x -
                        NewIndexController::getObjPoint(first, ancestor).x;
        // For four, icons 300 apart and a cell width of 90 give 600 - 50 = 550.
        width = count == 4 ? 2 * d - cellWidth / 1.8f : d * fit.phoneScale;
    }
    frame->setPreferredSize(Size(width, layoutSize.height));
    frame->setPositionX(frame->getPositionX() + static_cast<float>(fit.phoneOffset));
}

void FunctionButtonRow::fitPadFrame(Scale9Sprite* frame, const Size& layoutSize, float cellWidth,
                                    float widthFactor, float shiftFactor) {
    if (!frame) return;
    // Cut to a whole number first: a cell of 85.6 counts as 85, so three buttons narrow the frame
    // by 204 and move it by 102. The move starts from the frame's current x, so a repeated call
    // moves it again.
    const float w = static_cast<float>(static_cast<int>(cellWidth));
    frame->setPreferredSize(Size(layoutSize.width - w * widthFactor, layoutSize.height));
    frame->setPositionX(frame->getPositionX() + w * shiftFactor);
}
