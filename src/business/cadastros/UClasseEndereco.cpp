#include "business/cadastros/UClasseEndereco.h"

namespace novaprox {

const ClassInfo& TENTIDADE_ENDERECO::Info() {
    using C = TENTIDADE_ENDERECO;
    static const ClassInfo info =
        describe<C>("TENTIDADE_ENDERECO", &TClassePadrao::Info())
            .field("Id", &C::Id, TAtributo("ID", tcrChavePrimaria))
            .field("IdEntidade", &C::IdEntidade, TAtributo("ID_ENTIDADE", tcrChaveEstrangeira))
            .field("TipoEndereco", &C::TipoEndereco, TAtributo("TIPO_ENDERECO"))
            .field("CEP", &C::CEP, TAtributo("CEP"), TValidacaoVazio())
            .field("Endereco", &C::Endereco, TAtributo("ENDERECO"), TValidacaoVazio())
            .field("Numero", &C::Numero, TAtributo("NUMERO"), TValidacaoVazio())
            .field("Complemento", &C::Complemento, TAtributo("COMPLEMENTO"))
            .field("Bairro", &C::Bairro, TAtributo("BAIRRO"), TValidacaoVazio())
            .field("IdCidade", &C::IdCidade, TAtributo("ID_CIDADE", tcrChaveEstrangeira), TValidacaoVazio())
            .field("LocalDificilAcesso", &C::LocalDificilAcesso, &C::SetLocalDificilAcesso,
                   TAtributo("LOCAL_DIFICIL_ACESSO"))
            .field("LocalZonaRestrita", &C::LocalZonaRestrita, TAtributo("LOCAL_ZONA_RESTRITA"))
            .field("LAT", &C::LAT, TAtributo("LAT"))
            .field("LNG", &C::LNG, TAtributo("LNG"))
            .field("ALT", &C::ALT, TAtributo("ALT"))
            .field("TaxaTDA", &C::TaxaTDA, TAtributo("TAXA_TDA"))
            .field("TEM_REDESPACHO", &C::TEM_REDESPACHO, TAtributo("TEM_REDESPACHO"))
            .field("OBS_ENDERECO_ENTREGA", &C::OBS_ENDERECO_ENTREGA, TAtributo("OBS_ENDERECO_ENTREGA"))
            .field("TaxaTDE", &C::TaxaTDE)
            .field("ExcluirRegistro", &C::ExcluirRegistro)
            .object("Cidade", &C::Cidade)
            .getter("UF", &C::UF);
    return info;
}

TENTIDADE_ENDERECO::TENTIDADE_ENDERECO() : TClassePadrao(Info()), cidade_(std::make_unique<TClasseCidade>(0)) {}

TENTIDADE_ENDERECO::TENTIDADE_ENDERECO(int id) : TENTIDADE_ENDERECO() {
    GetDAO().Buscar(id, *this);
}

std::shared_ptr<TClassePadraoDAO> TENTIDADE_ENDERECO::GetInstanceDAO() {
    return std::make_shared<TClasseEnderecoDAO>();
}

std::vector<TOpcaoComboBox> TENTIDADE_ENDERECO::GetListTipoEndereco() {
    return {{"Principal", "0"}, {"Entrega", "1"}, {"Cobrança", "2"}, {"Outros", "3"}};
}

void TENTIDADE_ENDERECO::SetLocalDificilAcesso(bool value) {
    LocalDificilAcesso = value;
    TaxaTDE = value;
}

TClasseCidade* TENTIDADE_ENDERECO::Cidade() {
    // Kept by the id that it was looked up for, so that a city that the table lacks is not sought at every read.
    if (cidade_ && cityId_ != IdCidade)
        cidade_.reset();
    if (!cidade_) {
        cidade_ = std::make_unique<TClasseCidade>(IdCidade);
        cityId_ = IdCidade;
    }
    return cidade_.get();
}

void TENTIDADE_ENDERECO::SetCidade(std::unique_ptr<TClasseCidade> cidade) {
    cidade_ = std::move(cidade);
    cityId_ = cidade_ ? cidade_->Id : 0;
}

QString TENTIDADE_ENDERECO::UF() {
    return Cidade()->UF;
}

QString TENTIDADE_ENDERECO::AsString() {
    QString texto = Endereco;
    for (const QString& parte : {Numero, Complemento, Bairro, CEP, Cidade()->Nome, Cidade()->UF}) {
        if (!parte.trimmed().isEmpty())
            texto += ", " + parte;
    }
    return texto;
}

bool TENTIDADE_ENDERECO::IsEnderecoValido() {
    if (Cidade()->IsEmpty)
        return false;
    for (const QString& parte : {Endereco, Bairro, CEP, Cidade()->Nome, Cidade()->UF, Numero}) {
        if (parte.trimmed().isEmpty())
            return false;
    }
    return true;
}

}  // namespace novaprox
