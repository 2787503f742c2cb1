#pragma once
// The panel manager's references into its interface, one field per name of the
// lists in UiNames.h, each a UiRef that reads as none while its object is missing.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UiNames.h"
#include "ui/UiRef.h"

// The object a field refers to; one button field carries a misspelt name.
constexpr std::string_view UiObjectName(std::string_view field) {
    return field == "GameingLevelGuideBtn" ? std::string_view("GamingLevelGuideBtn") : field;
}

struct UiRefs {
#define UI_REF(type, field) UiRef<type> field{std::string(UiObjectName(#field))};
#define UI_OBJECT_REF(field) UI_REF(eng::GameObject, field)
#define UI_RECT_REF(field) UI_REF(eng::RectTransform, field)
#define UI_TRANSFORM_REF(field) UI_REF(eng::Transform, field)
#define UI_BUTTON_REF(field) UI_REF(eng::Button, field)
#define UI_SHARED_BUTTON_REF(field, event) UI_REF(eng::Button, field)
#define UI_TEXT_REF(field) UI_REF(eng::Text, field)
#define UI_INPUT_REF(field, event) UI_REF(eng::InputField, field)
#define UI_IMAGE_REF(field) UI_REF(eng::Image, field)
#define UI_RAW_IMAGE_REF(field) UI_REF(eng::RawImage, field)
#define UI_SLIDER_REF(field) UI_REF(eng::Slider, field)
    UI_OBJECTS(UI_OBJECT_REF)
    UI_RECT_CONTAINERS(UI_RECT_REF)
    UI_CONTAINERS(UI_TRANSFORM_REF)
    UI_EVENT_BUTTONS(UI_BUTTON_REF)
    UI_SHARED_EVENT_BUTTONS(UI_SHARED_BUTTON_REF)
    UI_OWN_BUTTONS(UI_BUTTON_REF)
    UI_TEXTS(UI_TEXT_REF)
    UI_INPUT_FIELDS(UI_INPUT_REF)
    UI_IMAGES(UI_IMAGE_REF)
    UI_RAW_IMAGES(UI_RAW_IMAGE_REF)
    UI_SLIDERS(UI_SLIDER_REF)
    // The hair-colour panel's picker.
    UiRef<eng::ColorPicker> colorPicker{"ColorPicker"};

    // Handed over by the hub scene's own set-up; taken from the canvas when it has them.
    UI_TEXT_REF(StoreDialog)
    UI_OBJECT_REF(WantPanel)
    UI_BUTTON_REF(WantBtn)
    UI_OBJECT_REF(SeeWantToDoTips)
#undef UI_REF
#undef UI_OBJECT_REF
#undef UI_RECT_REF
#undef UI_TRANSFORM_REF
#undef UI_BUTTON_REF
#undef UI_SHARED_BUTTON_REF
#undef UI_TEXT_REF
#undef UI_INPUT_REF
#undef UI_IMAGE_REF
#undef UI_RAW_IMAGE_REF
#undef UI_SLIDER_REF

    // Visits every looked-up reference (not the four handed over): f(ref).
    template <class F>
    void ForEachLookedUp(F&& f) {
#define UI_VISIT(field) f(field);
#define UI_VISIT2(field, other) f(field);
        UI_OBJECTS(UI_VISIT)
        UI_RECT_CONTAINERS(UI_VISIT)
        UI_CONTAINERS(UI_VISIT)
        UI_EVENT_BUTTONS(UI_VISIT)
        UI_SHARED_EVENT_BUTTONS(UI_VISIT2)
        UI_OWN_BUTTONS(UI_VISIT)
        UI_TEXTS(UI_VISIT)
        UI_INPUT_FIELDS(UI_VISIT2)
        UI_IMAGES(UI_VISIT)
        UI_RAW_IMAGES(UI_VISIT)
        UI_SLIDERS(UI_VISIT)
        f(colorPicker);
#undef UI_VISIT
#undef UI_VISIT2
    }
};
