/*
 * Refills a combo box from a company link, clearing it first so that a repeated call does not
 * leave duplicate entries.
 */
#include "ui/acesso/EmpresasCombo.h"

#include "business/acesso/UClasseUsuEmp.h"
#include "platform/widgets/Lists.h"

namespace novaprox {

void SetEmpresas(TClasseUsuEmp& link, ComboBox& combo) {
    combo.clear();
    for (const TOpcaoComboBox& opcao : link.OpcoesEmpresas())
        combo.addItem(opcao.Descricao, opcao.Value);
    combo.setCurrentIndex(combo.count() == 1 ? 0 : -1);
}

}  // namespace novaprox
