#pragma once

#include "game/app/ui/ui_kit.h"

namespace Orvandel {

// A button, "GoldForAd" or "SilverForAd", that pays the content's amount for a rewarded ad; it is not there on the
// desktop. Its thank-you dialog is added to `dialogParent`, which should lie over the page.
ButtonWidget BuildAdsButton(Widget parent, Widget dialogParent, Currency currency);

}
