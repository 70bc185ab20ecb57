#pragma once

#include "business/cadastros/UClassePais.h"
#include "framework/UListaPadrao.h"

namespace novaprox {

/// A city (table TCIDADES) with its state, its IBGE and TOM codes and its country.
class TClasseCidade : public TClassePadrao {
public:
    TClasseCidade() : TClassePadrao(Info()) {}
    explicit TClasseCidade(int id);
    /// Each loads the first city that matches exactly; a blank text loads nothing.
    static std::unique_ptr<TClasseCidade> CreateFromIBGE(const QString& codigo);
    static std::unique_ptr<TClasseCidade> CreateFromNome(const QString& cidade);
    static std::unique_ptr<TClasseCidade> CreateFromNomeUF(const QString& cidade, const QString& uf);
    /// The cities whose state contains the text in upper case; a blank text lists every city.
    static std::unique_ptr<TListaPadrao<TClasseCidade>> ListarCidadeUF(const QString& uf);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    int Id = 0;
    QString Nome;
    QString UF;
    QString CodigoIBGE;
    int CodigoTom = 0;
    int DDD = 0;
    int CodigoPais = 0;

    /// The state's code: the first two digits of the IBGE code, 0 when they are no number.
    int CodigoIBGEUF() const;
    /// The pseudo-state "EX" of foreign addresses.
    bool IsExportacao() const;
    /// The country of CodigoPais, loaded on demand and kept while the code stays.
    TClassePais* Pais();

private:
    std::unique_ptr<TClassePais> pais_;
    int countryCode_ = 0;
};

class TClasseCidadeDAO : public TClassePadraoDAO {
public:
    TClasseCidadeDAO() : TClassePadraoDAO(TClasseCidade::Info(), "TCIDADES", "ID", "GEN_CIDADES") {}
};

}  // namespace novaprox
