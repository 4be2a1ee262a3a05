// Money and adverts, for any scene that has them.
#pragma once

#include "scenes/ui/placement.h"

namespace boleia {

class AdManager;
class MoneyDisplay;
class Scene;
class Text;

// Once for the whole run: the data object, the adverts' panels and the loading screen's tips.
void InstallEconomy(Engine& engine);

// The pill that shows the balance; the returned text is "MoneyUI".
Text& AddMoneyPill(Object& canvas, const Anchoring& at = At(Corner::TopLeft, {20, 20}, {220, 52}));
// Makes a `Dinheiro` or `DinheiroKombi` write to it.
void SetUpMoneyDisplay(MoneyDisplay& display, Text& text);
// Both, with a `Dinheiro` on an object of its own. Returns the text.
Text& AddMoney(Object& canvas);

// The banner takes the top 64 units of the screen's middle 440.
enum class WithBanner { No, Yes };
// The facade, with the three kinds of advert and a `CenaGame` on the same object.
AdManager& AddAdverts(Scene& scene, WithBanner banner);

}  // namespace boleia
