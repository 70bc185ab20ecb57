#pragma once

#include <QString>

#include <memory>

#include "core/UConst.h"
#include "platform/reflection/ClassInfo.h"

namespace novaprox {

/// The commercial point of a company: where it is, when it opens, and what it offers.
class TPontoComercial : public Reflected {
public:
    static const ClassInfo& Info();

    int id = 0;
    int idEmpresa = 0;
    QString Codigo;
    QString nomePonto;
    QString localInstalacao;
    int idCidade = 0;
    QString municipio;
    QString uf;
    QString CEP;
    QString BAIRRO;
    QString ENDERECO;
    QString numeroEnd;
    QString complementoEnd;
    QString fone1;
    QString fone2;
    QString fone3;
    QString email1;
    QString email2;
    int codInicialCliente = 0;
    int codFinalCliente = 0;
    DateTime hrAbertura;
    DateTime hrFechamento;
    int capacidade = 0;
    double reservaSaldoCaixa = 0;
    double vlMaxFreela = 0;
    TLogico permiteCartao = tlNao;
    TLogico ofereceBonificacao = tlNao;
    TLogico ofereceFesta = tlNao;
    double taxaFestaNormal = 0;
    double taxaFestaFimSemana = 0;
    TLogico utilizaScannerBiometrico = tlNao;
    TLogico utilizaCatraca = tlNao;
    DateTime dtHrCadastro;
    DateTime dtHrInstalacao;
    DateTime DtHrAtualizacao;
    int status = 0;

    /// The field-wise JSON (dates as UTC in ISO 8601).
    QString ToJsonString();
    /// Null for an empty text or JSON null; raises "The input value is not a valid Object" for anything else that is
    /// not an object.
    static std::unique_ptr<TPontoComercial> FromJsonString(const QString& json);
};

}  // namespace novaprox
