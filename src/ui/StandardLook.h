#pragma once

namespace novaprox {

class Form;

/// On a form: centre it on the main form. On a control: keep its letter case, and the other
/// exceptions of its kind.
inline constexpr int kTagKeepAsIs = 99;
/// Enter does not move on from this control.
inline constexpr int kTagKeepEnter = 88;
/// A data-bound check box with a solid background.
inline constexpr int kTagSolid = 98;

/// Gives a form and its controls the family's look and keyboard behaviour; call it once the
/// controls are in place. Each control gets the rule of exactly its class, if there is one.
void PadronizaForm(Form* form);

/// Sizes a form to 90% of the screen, and no less than 800 x 600.
void DimensionaForm(Form* form);

}  // namespace novaprox
