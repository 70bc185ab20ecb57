/*
 * Maps the contacts of an entity to their table, finds them by id or by entity, phone and name,
 * and offers the checks that a screen makes on one. The three checks return a bool and change
 * nothing; each covers a part of the contact, so a caller must combine them.
 */
#include "business/cadastros/UClasseContato.h"

#include "core/TextRoutines.h"
#include "core/Validation.h"

namespace novaprox {

const ClassInfo& TClasseContato::Info() {
    using C = TClasseContato;
    // ExcluirRegistro is described without a column, which keeps it a property of the object and
    // out of the table mapping.
    static const ClassInfo info =
        describe<C>("TClasseContato", &TClassePadrao::Info())
            .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria))
            .field("IdEntidade", &C::IdEntidade, TAtributo("ID_ENTIDADE", tcrChaveEstrangeira))
            .field("Fone", &C::Fone, TAtributo("FONE"))
            .field("Ramal", &C::Ramal, TAtributo("RAMAL"))
            .field("Contato", &C::Contato, TAtributo("CONTATO"))
            .field("TipoFone", &C::TipoFone, TAtributo("TIPO_FONE"))
            .field("Email", &C::Email, TAtributo("EMAIL"))
            .field("IdSetor", &C::IdSetor, TAtributo("ID_SETOR", tcrChaveEstrangeira))
            .field("DataNascimento", &C::DataNascimento, TAtributo("DATA_NASCIMENTO"))
            .field("OperadoraCelular", &C::OperadoraCelular, TAtributo("OPERADORA_CELULAR"))
            .field("Sexo", &C::Sexo, TAtributo("SEXO"))
            .field("Whatsapp", &C::Whatsapp, TAtributo("WHATSAPP"))
            .field("ExcluirRegistro", &C::ExcluirRegistro);
    return info;
}

TClasseContato::TClasseContato(int id) : TClasseContato() {
    GetDAO().Buscar(id, *this);
}

// The three values pair with the three column names by position, so both lists must keep the same
// order.
std::unique_ptr<TClasseContato> TClasseContato::CreateByEntidade(int idEntidade, const QString& fone,
                                                                 const QString& contato) {
    auto encontrado = std::make_unique<TClasseContato>();
    encontrado->GetDAO().Buscar(QVariantList{idEntidade, fone, contato}, *encontrado,
                                QStringList{"ID_ENTIDADE", "FONE", "CONTATO"}, nullptr, false);
    return encontrado;
}

std::shared_ptr<TClassePadraoDAO> TClasseContato::GetInstanceDAO() {
    return std::make_shared<TClasseContatoDAO>();
}

// The values are the stored numbers of TipoFone; a new text needs a number not yet in the list.
std::vector<TOpcaoComboBox> TClasseContato::GetListTipoFone() {
    return {{"Telefone", "0"},   {"Fax", "1"},      {"Outros", "2"},
            {"Celular", "3"},    {"Trabalho", "4"}, {"E-mail (NF-e/CTe/NFS-e)", "5"},
            {"Dependentes", "6"}};
}

bool TClasseContato::ValidarEmail() const {
    return !(TipoFone == conEmail && Email.isEmpty());
}

// Punctuation alone is no phone: "() -" leaves no digits and fails, unless the contact is of the
// e-mail kind.
bool TClasseContato::ValidarFone() const {
    return TipoFone == conEmail || !SomenteNumeros(Fone).isEmpty();
}

// An empty address passes here even for an e-mail contact; ValidarEmail is the check that refuses
// it. An address typed on a phone contact is checked too.
bool TClasseContato::ValidarFormatoEmail() const {
    return Email.isEmpty() || ValidaEmail(Email, false);
}

}  // namespace novaprox
