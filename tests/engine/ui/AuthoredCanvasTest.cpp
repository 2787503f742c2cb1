// A canvas authored as data works as one built in code, copies included.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "support/TempAssets.h"

using namespace eng;
using uitest::UiFixture;

namespace {
// The tests rely on the numbers authored here: the input's limit of 3, the slider's range 0 to 10
// with value 5, the group's alpha 0.5 and the buy button's place at (0, -200). Change one and its
// expectation must change too. References such as textComponent and fillRect are paths that start
// below the root, so they begin with StorePanel and not with Canvas.
const char* kStore = R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "StorePanel", "components": [
     {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     {"type": "CanvasGroup", "alpha": 0.5}],
   "children": [
     {"name": "BuyBtn", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [160, 60]},
        {"type": "Image", "color": [0.2, 0.6, 1]}, {"type": "Button"}],
      "children": [{"name": "Text", "components": [
        {"type": "RectTransform", "sizeDelta": [160, 60]},
        {"type": "Text", "text": "<color=#FFFF00FF>购买</color>", "fontSize": 28, "alignment": "MiddleCenter"}]}]},
     {"name": "StoreSelectedCountInput", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [200, 40]},
        {"type": "Image"},
        {"type": "InputField", "contentType": "IntegerNumber", "characterLimit": 3, "text": "1",
         "textComponent": "StorePanel/StoreSelectedCountInput/Text"}],
      "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
     {"name": "EffectVolumeSlider", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [300, 20]},
        {"type": "Image"},
        {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 5,
         "fillRect": "StorePanel/EffectVolumeSlider/Fill", "handleRect": "StorePanel/EffectVolumeSlider/Handle"}],
      "children": [
        {"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                          "sizeDelta": [0, 0]}, {"type": "Image"}]},
        {"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [10, 0]}, {"type": "Image"}]}]},
     {"name": "ShadowBtn", "components": [
        {"type": "RectTransform", "anchoredPosition": [300, 0], "sizeDelta": [40, 40]},
        {"type": "Image"}, {"type": "Toggle", "isOn": true, "interactable": false}]}]}]})";

class AuthoredCanvasTest : public UiFixture {
protected:
    // The template is written before a test body runs, so LoadTemplate finds it under the same
    // name.
    AuthoredCanvasTest() { files.Write("templates", "UI/Store", kStore); }
    // As a member it exists before the constructor body writes through it, and it lasts until the
    // test is over.
    testsupport::TempAssets files;
};
}  // namespace

// Each widget is driven through UiDriver and read back through its component, so a field lost on
// the way from the data shows as a wrong result: without characterLimit the text would stay 12345,
// and without wholeNumbers the slider would stay at 7.6.
TEST_F(AuthoredCanvasTest, AuthoredWidgetsKeepTheirFieldsAndTakeThePointer) {
    GameObject* tpl = world.assets().LoadTemplate("UI/Store");
    ASSERT_NE(tpl, nullptr);
    GameObject::Instantiate(*tpl);
    int buys = 0;
    GameObject::Find("Canvas/StorePanel/BuyBtn")->GetComponent<Button>()->onClick.AddListener([&] { ++buys; });
    // The label is a child of the button, so the click has to travel up from Text to BuyBtn.
    EXPECT_TRUE(UiDriver::Click("Canvas/StorePanel/BuyBtn/Text")) << "through its label";
    EXPECT_EQ(buys, 1);
    // plainText() leaves out the colour tag that the authored text carries.
    EXPECT_EQ(GameObject::Find("Canvas/StorePanel/BuyBtn/Text")->GetComponent<Text>()->plainText(), "购买");

    auto* field = GameObject::Find("StoreSelectedCountInput")->GetComponent<InputField>();
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    // The new text replaces the authored "1" and is cut to three characters. Listener and label
    // must both see the cut text.
    EXPECT_TRUE(UiDriver::EndEdit("Canvas/StorePanel/StoreSelectedCountInput", "12345"));
    EXPECT_EQ(ended, "123");
    EXPECT_EQ(field->textComponent()->text(), "123");

    // The fill shows the value through its right anchor: 5 in a range of 0 to 10 gives 0.5.
    auto* fill = GameObject::Find("Canvas/StorePanel/EffectVolumeSlider/Fill")->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f) << "the authored fill shows the authored value";
    // 7.6 is rounded to 8, and 8 / 10 puts both the fill's right anchor and the handle at 0.8.
    EXPECT_TRUE(UiDriver::SetSlider("Canvas/StorePanel/EffectVolumeSlider", 7.6f));
    EXPECT_FLOAT_EQ(GameObject::Find("EffectVolumeSlider")->GetComponent<Slider>()->value(), 8);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(GameObject::Find("Canvas/StorePanel/EffectVolumeSlider/Handle")->GetComponent<RectTransform>()->anchorMin().x, 0.8f);
    // The toggle is authored as not interactable, so the click reports failure and isOn keeps its
    // authored value.
    EXPECT_FALSE(UiDriver::Click("Canvas/StorePanel/ShadowBtn"));
    EXPECT_TRUE(GameObject::Find("ShadowBtn")->GetComponent<Toggle>()->isOn());
    ui.Layout();
    // The button has no group of its own; the 0.5 comes down from the CanvasGroup on StorePanel.
    EXPECT_FLOAT_EQ(ui.Layout().nodes()[ui.Layout().IndexOf(*GameObject::Find("BuyBtn"))].alpha, 0.5f);
}

TEST_F(AuthoredCanvasTest, CopiesStartWithoutTheOriginalsListenersAndPointInsideThemselves) {
    // Paths given to transform().Find are relative to this root. That matters once the copy
    // exists, as both trees hold the same names.
    GameObject* first = GameObject::Instantiate(*world.assets().LoadTemplate("UI/Store"));
    int originalClicks = 0;
    first->transform().Find("StorePanel/BuyBtn")->gameObject().GetComponent<Button>()->onClick.AddListener(
        [&] { ++originalClicks; });
    // This trigger is added at run time, so the copy can only get the component from the live
    // object, not from the template.
    first->transform().Find("StorePanel/BuyBtn")->gameObject().AddComponent<EventTrigger>()->Set(
        PointerEventKind::Click, [&](PointerEvent&) { ++originalClicks; });

    GameObject* copy = GameObject::Instantiate(*first);
    // Both buttons lie at the same place, so without this the draw order of the two canvases would
    // decide which one takes the tap.
    copy->GetComponent<Canvas>()->set_sortOrder(1);  // the copy draws on top
    Button* copied = copy->transform().Find("StorePanel/BuyBtn")->gameObject().GetComponent<Button>();
    EXPECT_EQ(copied->onClick.listenerCount(), 0u);
    // The component itself is copied, but its entries are not.
    EXPECT_EQ(copied->GetComponent<EventTrigger>()->Count(PointerEventKind::Click), 0u);
    int copyClicks = 0;
    copied->onClick.AddListener([&] { ++copyClicks; });
    Tap({0, -200});
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(originalClicks, 0) << "the copy calls none of the original's listeners";
    auto* field = copy->transform().Find("StorePanel/StoreSelectedCountInput")->gameObject().GetComponent<InputField>();
    // Addresses are compared because names could not tell the copy's label from the original's.
    EXPECT_EQ(&field->textComponent()->gameObject(),
              &copy->transform().Find("StorePanel/StoreSelectedCountInput/Text")->gameObject());
    auto* slider = copy->transform().Find("StorePanel/EffectVolumeSlider")->gameObject().GetComponent<Slider>();
    EXPECT_EQ(&slider->fillRect()->gameObject(),
              &copy->transform().Find("StorePanel/EffectVolumeSlider/Fill")->gameObject());
}
