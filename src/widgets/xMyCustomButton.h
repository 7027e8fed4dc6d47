// xMyCustomButton: a text button on XButtonExt whose backgrounds are frames of the widget sheet named by
// the caller: frame 1 the normal picture, frame 2 the pressed one, frame 3 the disabled one (frame 1
// when empty). A width or height of 0 or less is the normal frame's. The label takes the given colour
// id and sits at the centre, 2 up (on iPad centred on the font size). Touches and clicks are
// XButtonExt's, at the given priority (0: worked out at registration). Null when the sheet or a frame
// cannot be used. Main thread only.
#pragma once

#include "widgets/XButtonExt.h"

class xMyCustomButton : public XButtonExt {
public:
    static xMyCustomButton* create(std::string text, engine::Object* target, int width, int height,
                                   std::string frame1, std::string frame2, std::string frame3,
                                   engine::SEL_CallFuncO selector, engine::Object* data, DEFCOLOR color,
                                   int touchPriority);
    static xMyCustomButton* create(std::string text, engine::Object* target, std::string frame1,
                                   std::string frame2, std::string frame3, engine::SEL_CallFuncO selector,
                                   engine::Object* data, DEFCOLOR color, int touchPriority);
    ~xMyCustomButton() override;

    bool initCustom(const std::string& text, engine::Object* target, engine::SEL_CallFuncO selector,
                    engine::Object* data, int width, int height, const std::string& frame1,
                    const std::string& frame2, const std::string& frame3, DEFCOLOR color, int touchPriority);
    void setLabelFont(int fontSize, DEFCOLOR color, std::string text);
};
