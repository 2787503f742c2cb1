// The rules of the widgets themselves: ranges, limits, content types, choices.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace eng;
using uitest::UiFixture;

namespace {
class WidgetsTest : public UiFixture {
protected:
    WidgetsTest() { canvas = MakeCanvas("Canvas"); }
    GameObject* canvas;
};

struct SliderCase {
    float min, max;
    bool whole;
    float set, want;
};

// The wanted corners are anchors, fractions of the slider's rectangle from (0, 0) to (1, 1).
struct PartsCase {
    Slider::Direction direction;
    float value;
    Vector2 fillMin, fillMax, handleMin, handleMax;
};

// text is what the field holds and shown what its label displays; a limit of 0 means no limit.
struct FieldCase {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* text;
    const char* shown;
};
}  // namespace

TEST_F(WidgetsTest, SliderClampsToItsRangeAndRoundsToWholeNumbers) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The value is clamped first and then rounded, halves going up: 0.2 in 0.5..3.5 becomes 0.5
    // and then 1. NaN is refused and the earlier 2 stays. With the range turned round, 10 down to
    // 0, the minimum of 10 wins.
    const SliderCase cases[] = {
        {0, 1, false, 0.5f, 0.5f},   {0, 1, false, -3, 0},      {0, 1, false, 2, 1},
        {-5, 5, false, -7, -5},      {0, 10, true, 3.4f, 3},    {0, 10, true, 3.5f, 4},
        {0, 10, true, 12.7f, 10},    {0.5f, 3.5f, true, 0.2f, 1}, {0, 10, false, nan, 2},
        {10, 0, false, 11, 10},
    };
    for (const SliderCase& c : cases) {
        Slider s;
        // Raises the maximum before the minimum, so the minimum is not above it when it is set.
        // For the row 10, 0 the maximum is 10 first, and the last of the three calls turns the
        // range round.
        s.set_maxValue(std::max(c.min, c.max));
        s.set_minValue(c.min);
        s.set_maxValue(c.max);
        s.set_wholeNumbers(c.whole);
        s.set_value(2);
        s.set_value(c.set);
        EXPECT_FLOAT_EQ(s.value(), c.want) << c.min << ".." << c.max << (c.whole ? " whole" : "") << " set " << c.set;
    }
}

TEST_F(WidgetsTest, SliderReportsChangesOnlyAndFollowsThePointer) {
    auto* s = Picture("Slider", canvas, {0, 0}, {200, 20})->gameObject().AddComponent<Slider>();
    s->set_maxValue(10);
    s->set_wholeNumbers(true);
    std::vector<float> heard;
    s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    s->set_value(4);
    s->set_value(4.2f);  // rounds to the same value
    s->set_maxValue(3);  // the value no longer fits
    // (50 + 100) / 200 is 0.75 of the bar, and 0.75 * 3 = 2.25 rounds to 2.
    ui.PointerDown(Screen({50, 0}));  // three quarters along
    ui.PointerUp(Screen({50, 0}));
    EXPECT_EQ(heard, (std::vector<float>{4, 3, 2}));
    s->set_interactable(false);
    // The left end would give 0 if the slider still listened.
    ui.PointerDown(Screen({-100, 0}));
    ui.PointerUp(Screen({-100, 0}));
    EXPECT_FLOAT_EQ(s->value(), 2);
}

TEST_F(WidgetsTest, SliderPartsSpanFromItsStartToTheValue) {
    using D = Slider::Direction;
    // Along the bar the fill runs from the start side to the value and both anchors of the handle
    // sit at the value; across the bar both parts span 0 to 1. RightToLeft at 0.25 therefore fills
    // 0.75 to 1 with the handle at 0.75.
    const PartsCase cases[] = {
        {D::LeftToRight, 0.25f, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
        {D::RightToLeft, 0.25f, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
        {D::BottomToTop, 0.6f, {0, 0}, {1, 0.6f}, {0, 0.6f}, {1, 0.6f}},
        {D::TopToBottom, 0.6f, {0, 0.4f}, {1, 1}, {0, 0.4f}, {1, 0.4f}},
        {D::LeftToRight, 0, {0, 0}, {0, 1}, {0, 0}, {0, 1}},
    };
    for (const PartsCase& c : cases) {
        GameObject* go = &Picture("Slider", canvas, {0, 0}, {200, 20})->gameObject();
        auto* fill = Box("Fill", go, {0, 0}, {0, 0})->GetComponent<RectTransform>();
        auto* handle = Box("Handle", go, {0, 0}, {10, 0})->GetComponent<RectTransform>();
        auto* s = go->AddComponent<Slider>();
        s->set_fillRect(fill);
        s->set_handleRect(handle);
        // Starting from 1 makes the last call move the parts in every row, also in the one whose
        // value is 0.
        s->set_value(1);
        s->set_direction(c.direction);
        s->SetValueWithoutNotify(c.value);
        const std::pair<Vector2, Vector2> got[] = {{fill->anchorMin(), c.fillMin}, {fill->anchorMax(), c.fillMax},
                                                   {handle->anchorMin(), c.handleMin},
                                                   {handle->anchorMax(), c.handleMax}};
        for (const auto& [anchor, want] : got) {
            // 1 - 0.6f need not be exactly 0.4f in floating point, hence the tolerance.
            EXPECT_NEAR(anchor.x, want.x, 1e-6f) << static_cast<int>(c.direction) << " at " << c.value;
            EXPECT_NEAR(anchor.y, want.y, 1e-6f) << static_cast<int>(c.direction) << " at " << c.value;
        }
        GameObject::DestroyImmediate(go);
    }
}

TEST_F(WidgetsTest, SliderPartsFollowADragAndTheHandleStays) {
    GameObject* go = &Picture("Slider", canvas, {0, 0}, {200, 20})->gameObject();
    auto* fill = Box("Fill", go, {0, 0}, {0, 0})->GetComponent<RectTransform>();
    fill->set_anchorMax({1, 1});  // authored over the whole bar
    auto* handle = Box("Handle", go, {0, 0}, {10, 0})->GetComponent<RectTransform>();
    auto* s = go->AddComponent<Slider>();
    s->set_fillRect(fill);
    s->set_handleRect(handle);
    ui.PointerDown(Screen({50, 0}));  // three quarters along
    ui.PointerMove(Screen({-20, 0}));
    // The pointer is measured against the whole 200 pixel bar, not against the fill, which shrinks
    // during the drag: -50 lies 50 pixels from the left end, and 50 / 200 = 0.25.
    ui.PointerMove(Screen({-50, 0}));  // a quarter along
    ui.PointerUp(Screen({-50, 0}));
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    ui.Layout();
    // With no size of its own the fill is as wide as its anchors span, 0.25 * 200 = 50.
    EXPECT_FLOAT_EQ(fill->screenRect().width, 50);
    EXPECT_FLOAT_EQ(fill->screenRect().x, Screen({-100, 0}).x);
    EXPECT_FLOAT_EQ(handle->screenRect().center().x, Screen({-50, 0}).x);
    // The handle's anchors meet in x, so its width is its own size of 10 at any value.
    EXPECT_FLOAT_EQ(handle->screenRect().width, 10);
}

TEST_F(WidgetsTest, InputFieldKeepsWhatItsLimitAndContentTypeAllow) {
    using T = InputField::ContentType;
    // The limit counts characters, not bytes: 3 keeps three Chinese characters, nine bytes in
    // UTF-8. Integers drop letters and take a minus only in front. A password keeps its real text
    // and shows one asterisk for each character.
    const FieldCase cases[] = {
        {T::Standard, 0, "hello", "hello", "hello"},
        {T::Standard, 5, "hello world", "hello", "hello"},
        {T::Standard, 3, "兑换码测试", "兑换码", "兑换码"},
        {T::IntegerNumber, 0, "-12a3-4", "-1234", "-1234"},
        {T::IntegerNumber, 2, "987", "98", "98"},
        {T::Password, 0, "密码ab", "密码ab", "****"},
    };
    for (const FieldCase& c : cases) {
        GameObject* go = &Picture("Field", canvas, {0, 0}, {200, 30})->gameObject();
        auto* label = Box("Text", go, {0, 0}, {200, 30})->AddComponent<Text>();
        auto* field = go->AddComponent<InputField>();
        field->set_contentType(c.type);
        field->set_characterLimit(c.limit);
        field->set_textComponent(label);
        std::string ended;
        field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
        // A field takes text only while it has the focus, which this press gives.
        ui.PointerDown(Screen({0, 0}));
        ui.PointerUp(Screen({0, 0}));
        ui.TypeText(c.typed);
        ui.Submit();
        EXPECT_EQ(ended, c.text) << c.typed;
        EXPECT_EQ(label->text(), c.shown) << c.typed;
        GameObject::DestroyImmediate(go);
    }
}

TEST_F(WidgetsTest, InputFieldEditsByCharacterAndEndsTheEditOnceWhenFocusMovesAway) {
    GameObject* go = &Picture("CommandInput", canvas, {0, 0}, {200, 30})->gameObject();
    auto* placeholder = Box("Placeholder", go, {0, 0}, {200, 30})->AddComponent<Text>();
    auto* field = go->AddComponent<InputField>();
    field->set_placeholder(placeholder);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

    ui.TypeText("ignored");  // not focused yet
    Tap({0, 0});
    EXPECT_TRUE(field->isFocused());
    ui.TypeText("你好");
    EXPECT_FALSE(placeholder->enabled());
    // Takes off a whole character, three bytes here.
    ui.Backspace();
    EXPECT_EQ(field->text(), "你");
    Tap({500, 300});  // a press on nothing takes the focus away
    Tap({500, 300});
    EXPECT_EQ(changes, (std::vector<std::string>{"你好", "你"}));
    EXPECT_EQ(ends, std::vector<std::string>{"你"});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(WidgetsTest, TogglesInAGroupMakeOneChoice) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    Toggle* a = Picture("A", canvas, {-100, 0}, {50, 50})->gameObject().AddComponent<Toggle>();
    Toggle* b = Picture("B", canvas, {100, 0}, {50, 50})->gameObject().AddComponent<Toggle>();
    std::vector<std::string> heard;
    for (Toggle* t : {a, b}) {
        t->set_group(group);
        // t is captured by value, because the loop variable is gone when the listener runs.
        t->onValueChanged.AddListener([&heard, t](bool on) { heard.push_back(t->gameObject().name() + (on ? "+" : "-")); });
    }
    Tap({-100, 0});
    Tap({100, 0});
    Tap({100, 0});  // the choice stays made
    // The old choice reports off before the new one reports on.
    EXPECT_EQ(heard, (std::vector<std::string>{"A+", "A-", "B+"}));
    EXPECT_TRUE(b->isOn());
    // From here a tap on the chosen toggle may leave the group with no choice.
    group->set_allowSwitchOff(true);
    Tap({100, 0});
    EXPECT_FALSE(b->isOn());
    b->set_group(nullptr);
    Tap({100, 0});
    Tap({100, 0});
    EXPECT_FALSE(b->isOn()) << "alone, a toggle simply flips";
}
