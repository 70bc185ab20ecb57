/*
 * Keeps a memory table of business objects tied to the list they came from through the hidden
 * IDCLASS column. The constructor adds that column first; GetIDCLASS reads it from the current
 * row, GetSelected uses it to look the object up in ListaPadrao, and Select goes the other way,
 * from an object to its row.
 */
#include "framework/DataSetMVC.h"

#include "dictionary/UDmDicDataSet.h"
#include "framework/UListaPadrao.h"

namespace novaprox {

TDataSetMVC::TDataSetMVC() {
    addField("IDCLASS", FieldType::Text, 64).visible = false;
}

TDataSetMVC::~TDataSetMVC() = default;

void TDataSetMVC::AdicionarCampo(const QString& nome, FieldType tipo, int tamanho, bool visivel) {
    // Trimmed once, so the duplicate check and the new field use the same name.
    const QString nomeCampo = nome.trimmed();
    // The kinds made are those that a fill from JSON text can hold; a Boolean is not among them.
    if (findField(nomeCampo) || tipo == FieldType::Boolean)
        return;
    try {
        const bool text = tipo == FieldType::Text || tipo == FieldType::Memo;
        // A size given for a number or date is dropped.
        Field& campo = addField(nomeCampo, tipo, text ? tamanho : 0);
        campo.objectName = name + nomeCampo;
        campo.visible = visivel;
    } catch (const std::exception&) {
        // An open dataset takes no fields: the field is simply not added.
    }
}

void TDataSetMVC::SetDisplayLabel() {
    const TDmDicDataSet& dicionario = DmDicDataSet();
    for (const auto& campo : fields()) {
        campo->label = dicionario.GetDisplayLabel(campo->name());
        campo->visible = dicionario.GetDisplayVisible(campo->name());
    }
    // Done after the loop, which may have made the column visible.
    if (Field* id = findField("IDCLASS"))
        id->visible = false;
}

QString TDataSetMVC::GetIDCLASS() const {
    if (!isActive() || isEmpty())
        return {};
    const Field* id = findField("IDCLASS");
    return id ? id->asString() : QString();
}

TClassePadrao* TDataSetMVC::GetSelected() const {
    const QString id = GetIDCLASS();
    if (id.isEmpty() || !ListaPadrao)
        return nullptr;
    return ListaPadrao->GetItemByID(id);
}

void TDataSetMVC::Select(const QString& idClass) {
    if (!isActive() || isEmpty())
        return;
    // Stays in force to the end of the function, covering both the search and the move.
    Silence silence(*this);
    const int row = findRow("IDCLASS", idClass);
    if (row >= 0)
        moveTo(row);
}

void TDataSetMVC::Select(const TClassePadrao* model) {
    if (model)
        Select(model->IDCLASS);
}

}  // namespace novaprox
