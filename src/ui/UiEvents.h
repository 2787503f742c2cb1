#pragma once
// The panel manager's 115 events, one field per name of the lists in
// UiNames.h: the buttons' own events, then the others by argument kind.
#include <string>

#include "ui/EventField.h"
#include "ui/UiNames.h"

struct UiEvents {
#define UI_BUTTON_EVENT(button) EventField<> On##button##Click;
#define UI_PLAIN_EVENT(field) EventField<> field;
#define UI_FLOAT_EVENT(field) EventField<float> field;
#define UI_INT_EVENT(field) EventField<int> field;
#define UI_STRING_EVENT(field) EventField<const std::string&> field;
    UI_EVENT_BUTTONS(UI_BUTTON_EVENT)
    UI_PLAIN_EVENTS(UI_PLAIN_EVENT)
    UI_FLOAT_EVENTS(UI_FLOAT_EVENT)
    UI_INT_EVENTS(UI_INT_EVENT)
    UI_STRING_EVENTS(UI_STRING_EVENT)
#undef UI_BUTTON_EVENT
#undef UI_PLAIN_EVENT
#undef UI_FLOAT_EVENT
#undef UI_INT_EVENT
#undef UI_STRING_EVENT

    // How many events there are.
    static constexpr int kCount = [] {
        int n = 0;
#define UI_COUNT(field) ++n;
        UI_EVENT_BUTTONS(UI_COUNT)
        UI_PLAIN_EVENTS(UI_COUNT)
        UI_FLOAT_EVENTS(UI_COUNT)
        UI_INT_EVENTS(UI_COUNT)
        UI_STRING_EVENTS(UI_COUNT)
#undef UI_COUNT
        return n;
    }();
};
