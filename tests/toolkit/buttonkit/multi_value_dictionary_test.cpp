#include "toolkit/buttonkit/multi_value_dictionary.h"

#include <type_traits>

#include <gtest/gtest.h>

namespace ButtonKit {
namespace {

struct Controller {};

TEST(ButtonKitMultiValueDictionary, IsEditorKitsDictionaryUnderAnotherName) {
    static_assert(std::is_same_v<MultiValueDictionary<int, Controller*>,
                                 EditorKit::MultiValueDictionary<int, Controller*>>);
    // Fingers to the controllers that hold them, as the touch registry keeps them.
    Controller a, b;
    MultiValueDictionary<int, Controller*> fingers;
    fingers.Add(0, &a);
    fingers.Add(0, &b);
    fingers.Remove(0, &a);
    EXPECT_TRUE(fingers.ContainsValue(0, &b));
    fingers.Remove(0, &b);
    EXPECT_EQ(fingers.GetValues(0), nullptr);
}

}  // namespace
}  // namespace ButtonKit
