#pragma once

namespace novaprox {

class ComboBox;
class TClasseUsuEmp;

/// Fills the list with the active companies of the link, each carrying its id, and selects the only one when there is
/// exactly one, else none.
void SetEmpresas(TClasseUsuEmp& link, ComboBox& combo);

}  // namespace novaprox
