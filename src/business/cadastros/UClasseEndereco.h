#pragma once

#include <memory>
#include <vector>

#include "business/cadastros/UClasseCidade.h"

namespace novaprox {

/// One address of an entity (table TENTIDADE_ENDERECO): principal, delivery, billing or other, with its city.
class TENTIDADE_ENDERECO : public TClassePadrao {
public:
    TENTIDADE_ENDERECO();
    explicit TENTIDADE_ENDERECO(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// The address kinds that a screen offers, with their stored values as text.
    static std::vector<TOpcaoComboBox> GetListTipoEndereco();

    int Id = 0;
    int IdEntidade = 0;
    TTipoEndereco TipoEndereco = tepPrincipal;
    QString CEP;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString Bairro;
    int IdCidade = 0;
    bool LocalDificilAcesso = false;
    bool LocalZonaRestrita = false;
    QString LAT;
    QString LNG;
    QString ALT;
    bool TaxaTDA = false;
    bool TEM_REDESPACHO = false;
    QString OBS_ENDERECO_ENTREGA;
    /// Not stored: the difficult-delivery fee, which follows LocalDificilAcesso.
    bool TaxaTDE = false;
    /// Not stored: marks the address for deletion on an entity's screen.
    bool ExcluirRegistro = false;

    /// A place of difficult access carries the difficult-delivery fee. Loading, importing and copying an address
    /// write the place through here.
    void SetLocalDificilAcesso(bool value);
    /// The city of IdCidade, loaded on demand and kept while IdCidade stays.
    TClasseCidade* Cidade();
    /// Takes the place of the held city.
    void SetCidade(std::unique_ptr<TClasseCidade> cidade);
    /// The city's state.
    QString UF();
    /// The street, then ", " and each of number, complement, district, CEP, city and state that is not blank.
    QString AsString();
    /// The city exists and the street, district, CEP, city name, state and number are filled.
    bool IsEnderecoValido();

private:
    std::unique_ptr<TClasseCidade> cidade_;
    int cityId_ = 0;
};

class TClasseEnderecoDAO : public TClassePadraoDAO {
public:
    TClasseEnderecoDAO()
        : TClassePadraoDAO(TENTIDADE_ENDERECO::Info(), "TENTIDADE_ENDERECO", "ID", "GEN_ENTIDADE_ENDERECO") {}
};

}  // namespace novaprox
