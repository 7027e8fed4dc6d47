// The text label: content size from the fixed metrics, and texture rebuilds only on a change.
#include "engine/LabelTTF.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using engine::Color3B;
using engine::LabelTTF;
using engine::Size;

class LabelTTFTest : public EngineTest {};

TEST_F(LabelTTFTest, ContentSizeIsTheMeasuredText) {
    LabelTTF* label = LabelTTF::create("abcd", "Arial", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(40, 20));
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    label->setString("\xE4\xB8\xAD"
                     "a\nb");
    EXPECT_EQ(label->getContentSize(), Size(30, 40));
    label->setDimensions(Size(20, 0));
    EXPECT_EQ(label->getContentSize(), Size(20, 60));
    label->setDimensions(Size(50, 70));
    EXPECT_EQ(label->getContentSize(), Size(50, 70));
    LabelTTF* empty = LabelTTF::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getString(), "");
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
}

TEST_F(LabelTTFTest, TextureIsRebuiltOnlyWhenSomethingChanged) {
    LabelTTF* label = LabelTTF::create("abc", "Arial", 20);
    const int start = label->getTextureRebuildCount();
    label->setString("abc");
    label->setFontSize(20);
    EXPECT_EQ(label->getTextureRebuildCount(), start);
    label->enableStroke(Color3B(0, 34, 48), 2, false);
    EXPECT_EQ(label->getTextureRebuildCount(), start);
    EXPECT_TRUE(label->isStrokeEnabled());
    label->enableStroke(Color3B(0, 34, 48), 2, true);
    EXPECT_EQ(label->getTextureRebuildCount(), start) << "nothing changed";
    label->enableStroke(Color3B(1, 34, 48), 2, true);
    EXPECT_EQ(label->getTextureRebuildCount(), start + 1);
    label->enableShadow(Size(0, -2), 1, 2, true);
    EXPECT_EQ(label->getTextureRebuildCount(), start + 2);
    label->enableShadow(Size(0, -2), 1, 2, true);
    EXPECT_EQ(label->getTextureRebuildCount(), start + 2);
    // Outline and shadow leave the content size alone.
    EXPECT_EQ(label->getContentSize(), Size(30, 20));
    label->setString("abcd");
    EXPECT_EQ(label->getTextureRebuildCount(), start + 3);
}
