#pragma once

#include <QStringList>

#include <memory>
#include <vector>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

class Query;

/// A company of the business group (table TEMPRESAS_GRUPO_EMPRESARIAL) as a business object.
class TClasseEmpresasGrupoEmpresarial : public TClassePadrao {
public:
    TClasseEmpresasGrupoEmpresarial() : TClassePadrao(Info()) {}
    /// A missing row leaves the object empty, NomeRazao blank.
    explicit TClasseEmpresasGrupoEmpresarial(int id);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;

    /// The company's row with its city's IBGE code, open; no row when the city is missing. Null without a connection.
    std::unique_ptr<Query> GetDataSet();

    /// The CNPJ, respectively the trade name, of every active company, in the database's order; empty without a
    /// connection.
    static QStringList getEmpCNPJs();
    static QStringList getEmpNOMEs();
    /// With `flag`, "(" + every company id joined by "," + ")" for an SQL IN list ("()" without a connection);
    /// without it, the logged-in company's id.
    static QString getIdsEmp(bool flag);

    /// The choice lists of the company screen.
    static std::vector<TOpcaoComboBox> GetListCRT();
    static std::vector<TOpcaoComboBox> GetListCryptLib();
    static std::vector<TOpcaoComboBox> GetListGrupoTensao();
    static std::vector<TOpcaoComboBox> GetListHttpLib();
    static std::vector<TOpcaoComboBox> GetListIndicadorTipoAtividade();
    static std::vector<TOpcaoComboBox> GetListPerfil();
    static std::vector<TOpcaoComboBox> GetListRegimeTributacao();
    static std::vector<TOpcaoComboBox> GetListSituacao();
    static std::vector<TOpcaoComboBox> GetListSSLLib();
    static std::vector<TOpcaoComboBox> GetListSSLType();
    static std::vector<TOpcaoComboBox> GetListSubTipoAtividade();
    static std::vector<TOpcaoComboBox> GetListTipo();
    static std::vector<TOpcaoComboBox> GetListTipoLigacao();
    static std::vector<TOpcaoComboBox> GetListXmlSign();

    int IDd = 0;
    int IdGrupoEmpresarial = 0;
    int Sequencia = 0;
    QString NomeRazao;
    QString NomeFantasia;
    QString CNPJ;
    QString IE;
    QString IM;
    QString Endereco;
    QString Bairro;
    QString Complemento;
    QString Cidade;
    QString UF;
    QString CEP;
    QString Telefone;
    QString Fax;
    QString Celular;
    QString Email;
    QString HomePage;
    int IdRamoAtividade = 0;
    QString IndPerfil;
    QString IndAtividade;
    int IdCidade = 0;
    QString CertificadoDigital;
    QString EmailContabilidade;
    QString Numero;
    double PercentualAproveitamentoICMS = 0;
    QString CNAE;
    int CRT = 0;
    int PerfilSPED = 0;
    QString RntrcEmpresa;
    int IndSubtipoAtividade = 0;
    int PerfilNovaprox = 0;
    QString EmailFinanceiro;
    QString EmailFaturamento;
    QString NumeroAutorizacaoNotaFiscalConjugada;
    DateTime DataCadastro;
    double ValorCapitalSocial = 0;
    double ValorUnitarioCotas = 0;
    DateTime DataAtualizacaoXmlPermissao;
    int DiaVencimentoCobranca = 0;
    int Situacao = 0;
    DateTime ValidadeCertificado;
    QString TipoCertificado;
    double PercentualISSQN = 0;
    DateTime DataAvisoCertificado;
    QString CodigoTabelaServico;
    int RegimeTributacaoISS = 0;
    int Tipo = 0;
    QString NumeroRegimeEstadual;
    QString TAF;
    int TipoLigacao = 0;
    int GrupoTensao = 0;
    int CorPDV = 0;
    int CertificadoSSLLIB = 0;
    int CertificadoCRYPTLIB = 0;
    int CertificadoHTTPLIB = 0;
    int CertificadoXMLSIGNLIB = 0;
    int CertificadoSSLTYPE = 0;
    double PercentualINSS = 0;
    int OPTANTE_SIMPLES_HIBRIDO = 0;
    QString TP_REGIME_IBSCBS_PENDENTE;
    double ALIQ_IBS_UF_SN = 0;
    double ALIQ_IBS_MUN_SN = 0;
    double ALIQ_CBS_SN = 0;
    QString CATIVSN_PADRAO;
    int IdPonto = 0;
    DateTime DataHoraAtualizacao;
    QString TELEFONE_WHATSAPP;
    int SincronizadoNuvem = 0;
    QString MatrizCNPJ;
};

class TClasseEmpresasGrupoEmpresarialDAO : public TClassePadraoDAO {
public:
    TClasseEmpresasGrupoEmpresarialDAO()
        : TClassePadraoDAO(TClasseEmpresasGrupoEmpresarial::Info(), "TEMPRESAS_GRUPO_EMPRESARIAL", "ID") {}
};

}  // namespace novaprox
