#pragma once

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

#include "business/acesso/UClassePermissaoEmpresa.h"
#include "core/UConst.h"
#include "core/USistemaInfo.h"
#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"
#include "platform/fiscal/FiscalEnums.h"
#include "platform/reflection/ClassInfo.h"
#include "platform/text/DateTime.h"

namespace novaprox {

class Query;
class TClasseCidade;
class TClasseRamoAtividade;
class TClasseUsuario;
class TParametros;
class TPontoComercial;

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
    /// without it, the id of the company that the context has loaded (0 before a login).
    static QString getIdsEmp(bool flag);

    /// The choice lists of the company screen, each value as its column stores it. The activity subtype, the ISS
    /// regime and the electricity lists offer only the placeholder "Teste".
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

/// A state registration of the logged-in company.
class TEmpresaIE : public Reflected {
public:
    TEmpresaIE() = default;
    TEmpresaIE(QString uf, QString IE) : uf(std::move(uf)), IE(std::move(IE)) {}

    static const ClassInfo& Info();

    QString uf;
    QString IE;
};

/// The names of the customer rules that this system reads.
namespace regra_cliente {
inline constexpr const char* FINANCEIRO_NA_CONSULTA_PESSOA = "FINANCEIRO_NA_CONSULTA_PESSOA";
inline constexpr const char* IPI_SEM_TAG = "IPI_SEM_TAG";
inline constexpr const char* RESPONSAVEL_VENDAS = "RESPONSAVEL_VENDAS";
inline constexpr const char* VALIDACAO_TAG_PRODUTO = "VALIDACAO_TAG_PRODUTO";
}  // namespace regra_cliente

/// Named rules that switch behaviour for particular customers, each holding for the companies whose tax numbers (14
/// digits) it lists. The installation keeps them in section [REGRAS_CLIENTE] of the deployment file, one key per
/// rule, its tax numbers separated by commas.
class TRegrasCliente {
public:
    /// The rules of the deployment file; none when it has no such section.
    static TRegrasCliente FromDeployment();

    /// Sets the tax numbers of a rule, kept as their digits; none removes it.
    void Definir(const QString& nome, const QStringList& cnpjs);
    /// The digits of the tax number equal one of the rule's exactly; false for an unknown rule or no digits.
    bool Satisfaz(const QString& nome, const QString& cnpj) const;
    bool IsEmpty() const { return rules_.isEmpty(); }

private:
    QHash<QString, QStringList> rules_;
};

/// The logged-in company as the whole process sees it: its data, tax regime, certificate and library settings, state
/// registrations, city, the logged-in user, the areas it may use and its parameter sections. The company loader fills
/// it; the application context holds it.
class TEmpresa : public Reflected {
public:
    TEmpresa();
    ~TEmpresa() override;
    TEmpresa(const TEmpresa&) = delete;
    TEmpresa& operator=(const TEmpresa&) = delete;
    /// Takes every value and held object of the other.
    TEmpresa& operator=(TEmpresa&&) noexcept;

    static const ClassInfo& Info();

    /// Null before the loader has run.
    std::unique_ptr<TClasseUsuario> UsuarioLogado;
    TPermissaoEmpresa Permissoes;
    /// Null until the company's parameters are loaded.
    std::shared_ptr<TParametros> Parametros;
    /// Null when the company names no city.
    std::shared_ptr<TClasseCidade> Municipio;
    std::unique_ptr<TClasseRamoAtividade> RamoAtividade;
    std::vector<TEmpresaIE> InscricoesEstaduais;
    TRegrasCliente RegrasCliente;

    int id = 0;
    TTipoAmbienteSistema Ambiente = tambFinal;
    QString NomeRazao;
    QString nomeFantasia;
    QString CNPJ;
    QString IE;
    QString IM;
    QString cnae;
    /// The SPED profile letter.
    QString indPerfil;
    TipoAtividadeEmpresa indAtividade = TpAtiv_Industrialouequiparado;
    int indSuTipoAtividade = 0;
    int perfilSped = 0;
    QString RNTRC;
    QString TAF;
    QString NRE;
    TipoTributacaoEmpresa crt = CRT_Simples;
    double pcAprovICMS = 0;
    TTipoEmpresa tipoEmpresa = teMatriz;
    QString Email;
    QString emailContabilidade;
    QString emailFaturamento;
    QString emailFinanceiro;
    QString site;
    QString ENDERECO;
    QString numero;
    QString CEP;
    QString BAIRRO;
    QString COMPLEMENTO;
    double Latitude = 0;
    double Longitude = 0;
    QString telefone;
    QString fax;
    QString celular;
    /// The digital certificate: its serial number or name, its file and its kind.
    QString certificado;
    QString caminhoCertificado;
    QString tipoCertificado;
    /// Never part of the JSON.
    QString senhaCertificado;
    DateTime dtAvisoCertificado;
    DateTime validadeCertificado;
    /// Ordinals of the fiscal library's security settings.
    int CERT_SSLLIB = libWinCrypt;
    int CERT_CRYPTLIB = cryWinCrypt;
    int CERT_HTTPLIB = httpWinHttp;
    int CERT_XMLSIGNLIB = xsLibXml2;
    int CERT_SSLTYPE = LT_TLSv1_2;
    QString COD_VINCULACAO_SAT;
    TPerfilSistema perfilSistema = tpsBasico;
    DateTime DtHrAtualizacao;
    /// Start of the state's obligation to send its fiscal reduction and stock files.
    DateTime DataInicioBlocoX;
    double vlCapitalSocial = 0;
    double vlUnitCotas = 0;
    int idPontoComercial = 0;
    /// Null when the company has none.
    std::shared_ptr<TPontoComercial> pontoComercial;
    QString nrAutorizacaoNfConjugada;
    QString codTabelaServico;
    double pcISQN = 0;
    double pcINSS = 0;
    double pcCsll = 0;
    double pcIR = 0;
    int regimeTributacaoIss = 0;
    int tipoLigacaoEletrica = 0;
    int grupoTensaoEletrica = 0;
    QString pathImgLogo;
    QString pathImgLogoMono;
    QString pathImgPDV;
    int corPDV = 0;
    /// 1 for the hybrid Simples option, 0 for none.
    int OPTANTE_SIMPLES_HIBRIDO = 0;
    QString TP_REGIME_IBSCBS_PENDENTE;
    QString CATIVSN_PADRAO;
    double ALIQ_IBS_UF_SN = 0;
    double ALIQ_IBS_MUN_SN = 0;
    double ALIQ_CBS_SN = 0;

    /// Simples Nacional, with or without the sub-limit.
    bool IsSimplesNacional() const;
    bool EhSimplesNacional() const { return IsSimplesNacional(); }
    /// Real or presumed profit.
    bool IsRegimeNormal() const;
    bool EhRegimeNormal() const { return IsRegimeNormal(); }
    bool IsSimplesHibrido() const;
    bool EhSimplesHibrido() const { return IsSimplesHibrido(); }
    bool IsSimplesPuro() const;
    bool EhSimplesPuro() const { return IsSimplesPuro(); }
    /// "NORMAL", "SIMPLES_HIBRIDO", "SIMPLES_PURO" or "OUTRO".
    QString GetPerfilReformaTributaria() const;
    QString PerfilReformaTributaria() const { return GetPerfilReformaTributaria(); }
    /// Whether the tax reform applies: by the NF-e parameter of the logged-in company, or by the regime and the year.
    bool AtivarReformatributaria() const;
    bool TributarIPI() const;
    bool EhPrestadorServico() const;
    bool TemRegraCliente(const QString& Nome) const;

    /// The digits of the CNPJ.
    QString GetCNPJ_Limpo() const;
    /// The digits of the first state registration of exactly that state; empty when none.
    QString GetIEUF(const QString& uf) const;
    /// Street, number, postcode, district, city - state; the last two empty without a city.
    QString GetEndereco() const;
    QString StrInfo() const { return nomeFantasia; }
    /// The user's login followed by the name of the user's person; empty without a user.
    QString GetUser_Nome() const;
    QString ToString() const;

    /// The field-wise JSON (dates as UTC in ISO 8601) of the company's data, city, activity, registrations and
    /// commercial point; the user, the permissions, the parameters, the customer rules and the certificate's
    /// password stay out.
    QString ToJsonString();
    /// Null for an empty text or JSON null; raises "The input value is not a valid Object" for anything else that is
    /// not an object.
    static std::unique_ptr<TEmpresa> FromJsonString(const QString& json);
};

/// The parameters of the logged-in company; null before a login or before they are loaded.
TParametros* loggedInCompanyParameters();
/// The login of the logged-in company's user, as the users' table holds it; empty when nobody is logged in.
QString loggedInUserLogin();

}  // namespace novaprox
