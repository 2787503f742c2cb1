#pragma once
// Goes through a won level's merchant as a player in a hurry does: taps away
// the greeting, leaves the store without buying and taps away the farewell, so
// the level goes on to its result panel. Call Step() once per frame; in a level
// without a merchant, or before its shop opens, it does nothing.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiDriver.h"
#include "scenes/merchant/PreciousShop.h"

namespace testsupport {

class MerchantScript {
public:
    void Step() {
        if (pressed_) {  // a tap is a press and, a frame later, its release
            eng::Input::SetMouseButton(0, false);
            pressed_ = false;
            return;
        }
        PreciousShop* shop = PreciousShop::Instance();
        if (!shop) return;
        if (shop->storeUI.activeSelf()) {
            // The merchant's own button: the kept hub canvas has a "CloseBtn" too.
            if (eng::UiDriver::Click(shop->gameObject().name() + "/StoreUI/Window/CloseBtn")) ++storesLeft;
            return;
        }
        if (shop->fishDialog.activeSelf()) {
            eng::Input::SetMouseButton(0, true);
            pressed_ = true;
        }
    }

    int storesLeft = 0;

private:
    bool pressed_ = false;
};

}  // namespace testsupport
