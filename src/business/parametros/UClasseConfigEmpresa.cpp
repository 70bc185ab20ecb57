#include "business/parametros/UClasseConfigEmpresa.h"

#include <QFile>
#include <QScopeGuard>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseCidade.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/cadastros/UClasseRamoAtividade.h"
#include "business/parametros/UClasseConfigEmpresa.Parametros.h"
#include "business/parametros/UClasseParametros.h"
#include "core/Folders.h"
#include "core/USistema.h"
#include "core/db/UDbUtil.h"
#include "platform/Exception.h"
#include "platform/dataset/Query.h"
#include "platform/os/Files.h"

namespace novaprox {

namespace {

const QString kCompanyLoadError = "Não foi possível carregar dados da Empresa!";

TDbUtil& dbUtil() {
    TDbUtil* util = systemDbUtil();
    if (!util)
        throw Exception("Não há conexão com o banco de dados.");
    return *util;
}

/// A bound query with that statement; raises when the connection is not valid.
std::unique_ptr<Query> consulta(const QString& sql) {
    std::unique_ptr<Query> query = dbUtil().GetQuery(sql);
    if (!query)
        throw Exception("Não há conexão com o banco de dados.");
    return query;
}

/// The CRT column counts from 1; anything outside 1 to 6, an empty column included, is not informed.
TipoTributacaoEmpresa taxRegimeFromColumn(const Field& field) {
    const int valor = field.asInt();
    return valor >= 1 && valor <= 6 ? static_cast<TipoTributacaoEmpresa>(valor - 1) : CRT_NaoInformado;
}

/// "0" to "4" are the listed activities and "9" or "99" the others; any other text is no activity at all.
std::optional<TipoAtividadeEmpresa> activityFromColumn(const QString& texto) {
    static const QStringList listadas{"0", "1", "2", "3", "4"};
    if (const qsizetype indice = listadas.indexOf(texto); indice >= 0)
        return static_cast<TipoAtividadeEmpresa>(indice);
    if (texto == "9" || texto == "99")
        return TpAtiv_Outros;
    return std::nullopt;
}

QString optionalText(const Query& query, const QString& coluna) {
    const Field* field = query.findField(coluna);
    return field ? field->asString() : QString();
}

double optionalNumber(const Query& query, const QString& coluna) {
    const Field* field = query.findField(coluna);
    return field ? field->asFloat() : 0;
}

/// Replaces a stale generic logo and the company's own by the image of the column, when it holds one; true when a file
/// was written.
bool storeLogo(const Query& query, const QString& coluna, const QString& generico, const QString& daEmpresa,
               QString& caminho) {
    const QString pasta = GetPastaApp();
    QFile::remove(pasta + generico);
    caminho = pasta + daEmpresa;
    QFile::remove(caminho);
    const QByteArray imagem = query.field(coluna).asBytes();
    if (imagem.isEmpty())
        return false;
    writeFileAtomically(caminho, imagem);
    return true;
}

void copyCompanyRow(const Query& query, TEmpresa& empresa) {
    const auto texto = [&](const char* coluna) { return query.field(coluna).asString(); };
    const auto inteiro = [&](const char* coluna) { return query.field(coluna).asInt(); };
    const auto numero = [&](const char* coluna) { return query.field(coluna).asFloat(); };
    const auto data = [&](const char* coluna) { return query.field(coluna).asDateTime(); };

    empresa.id = inteiro("ID");
    empresa.NomeRazao = texto("NOME_RAZAO");
    empresa.nomeFantasia = texto("NOME_FANTASIA");
    empresa.CNPJ = texto("CNPJ");
    empresa.IE = texto("IE");
    empresa.IM = texto("IM");
    empresa.cnae = texto("CNAE");
    empresa.RNTRC = texto("RNTRC_EMPRESA");
    empresa.TAF = texto("TAF");
    empresa.NRE = texto("NRO_REG_ESTADUAL");
    empresa.nrAutorizacaoNfConjugada = texto("NR_AUTORIZACAO_NF_CONJUGADA");
    empresa.crt = taxRegimeFromColumn(query.field("CRT"));
    empresa.pcAprovICMS = numero("PERC_APROV_ICMS");
    empresa.Municipio = std::make_shared<TClasseCidade>(inteiro("ID_CIDADE"));
    empresa.CEP = texto("CEP");
    empresa.ENDERECO = texto("ENDERECO");
    empresa.numero = texto("NUMERO");
    empresa.BAIRRO = texto("BAIRRO");
    empresa.COMPLEMENTO = texto("COMPLEMENTO");
    empresa.Latitude = numero("LATITUDE");
    empresa.Longitude = numero("LONGITUDE");
    empresa.telefone = texto("TELEFONE");
    empresa.fax = texto("FAX");
    empresa.celular = texto("CELULAR");
    empresa.site = texto("HOME_PAGE").toLower();
    empresa.Email = texto("EMAIL").toLower();
    empresa.emailContabilidade = texto("EMAIL_CONTABILIDADE").toLower();
    empresa.emailFaturamento = texto("EMAIL_FATURAMENTO").toLower();
    empresa.emailFinanceiro = texto("EMAIL_FINANCEIRO").toLower();
    empresa.RamoAtividade = std::make_unique<TClasseRamoAtividade>(inteiro("ID_RAMO_ATIVIDADE"));
    empresa.certificado = texto("CERTIFICADO_DIGITAL");
    empresa.validadeCertificado = data("VALIDADE_CERTIFICADO");
    empresa.dtAvisoCertificado = data("DT_AVISO_CERTIFICADO");
    empresa.CERT_SSLLIB = inteiro("CERT_SSLLIB");
    empresa.CERT_CRYPTLIB = inteiro("CERT_CRYPTLIB");
    empresa.CERT_HTTPLIB = inteiro("CERT_HTTPLIB");
    empresa.CERT_XMLSIGNLIB = inteiro("CERT_XMLSIGNLIB");
    empresa.CERT_SSLTYPE = inteiro("CERT_SSLTYPE");
    empresa.indPerfil = texto("IND_PERFIL");
    empresa.tipoEmpresa = inteiro("TIPO") == teFilial ? teFilial : teMatriz;
    empresa.OPTANTE_SIMPLES_HIBRIDO = inteiro("IND_SIMPLES_HIBRIDO");
    empresa.TP_REGIME_IBSCBS_PENDENTE = optionalText(query, "TP_REGIME_IBSCBS_PENDENTE");
    empresa.CATIVSN_PADRAO = optionalText(query, "CATIVSN_PADRAO");
    empresa.ALIQ_IBS_UF_SN = optionalNumber(query, "ALIQ_IBS_UF_SN");
    empresa.ALIQ_IBS_MUN_SN = optionalNumber(query, "ALIQ_IBS_MUN_SN");
    empresa.ALIQ_CBS_SN = optionalNumber(query, "ALIQ_CBS_SN");
    if (const std::optional<TipoAtividadeEmpresa> atividade = activityFromColumn(texto("IND_ATIVIDADE")))
        empresa.indAtividade = *atividade;
    empresa.indSuTipoAtividade = inteiro("IND_SUBTIPO_ATIVIDADE");
    empresa.perfilSped = inteiro("PERFIL_SPED");
    empresa.DtHrAtualizacao = data("DT_HR_ATUALIZACAO");
    empresa.Ambiente = Sistema->Ambiente();
    empresa.DataInicioBlocoX = data("DATA_INICIO_BLOCOX");
    empresa.vlCapitalSocial = numero("VLR_CAPITALSOCIAL");
    empresa.vlUnitCotas = numero("VLR_UNITARIOCOTAS");
    empresa.regimeTributacaoIss = inteiro("REGIME_TRIBUTACAO_ISS");
    empresa.codTabelaServico = texto("COD_TABELA_SERVICO");
    empresa.pcISQN = numero("PC_ISSQN");
    empresa.pcINSS = numero("PC_INSS");
    empresa.pcCsll = numero("PC_CSLL");
    empresa.pcIR = numero("PC_IR");
    empresa.tipoLigacaoEletrica = inteiro("TIPO_LIGACAO");
    empresa.grupoTensaoEletrica = inteiro("GRUPO_TENSAO");
    empresa.COD_VINCULACAO_SAT = texto("COD_VINCULACAO_SAT");
    empresa.RegrasCliente = TRegrasCliente::FromDeployment();

    const QString id = QString::number(empresa.id);
    storeLogo(query, "LOGO", "logo.jpg", "logo" + id + ".jpg", empresa.pathImgLogo);
    storeLogo(query, "LOGO_MONO", "logo_mono.bmp", "logo_mono" + id + ".bmp", empresa.pathImgLogoMono);
    // The point-of-sale colour belongs to its image: without one the colour stays as it was.
    if (storeLogo(query, "LOGO_PDV", "logo_pdv.jpg", "logo_pdv" + id + ".jpg", empresa.pathImgPDV))
        empresa.corPDV = inteiro("COR_PDV");
}

void loadRegistrations(TEmpresa& empresa) {
    empresa.InscricoesEstaduais.clear();
    const std::unique_ptr<Query> query =
        consulta("SELECT * FROM TEMPRESA_INSCRICAO_ESTADUAL WHERE ID_EMPRESA = :PE_ID");
    query->setParam("PE_ID", empresa.id);
    query->open();
    for (query->first(); !query->eof(); query->next())
        empresa.InscricoesEstaduais.emplace_back(query->field("UF").asString(), query->field("IE").asString());
}

/// A company's row read aside, and whether it is the company that the context holds already.
struct CompanyRead {
    std::shared_ptr<TEmpresa> empresa;
    bool mesma = false;
};

/// The logged-in company's row and state registrations read into a new object; raises the company's error.
CompanyRead readCompany() {
    Sistema->SetMsgOperador("Carregando informações da empresa.");
    const int idEmpresa = Sistema->_CodigoEmpresaLogada;
    try {
        const std::unique_ptr<Query> query =
            consulta("SELECT * FROM TEMPRESAS_GRUPO_EMPRESARIAL EGE WHERE EGE.ID = :PE_ID;");
        query->setParam("PE_ID", idEmpresa);
        query->open();
        // Going on with the object of the previous company would present its data as this one's.
        if (query->isEmpty())
            throw Exception(QString("A empresa %1 não está cadastrada.").arg(idEmpresa));
        CompanyRead lida{std::make_shared<TEmpresa>()};
        const TEmpresa* atual = Sistema->Empresa().get();
        lida.mesma = atual && atual->id == query->field("ID").asInt();
        // The same company keeps what its row leaves open; another one starts from a new object's values.
        if (lida.mesma) {
            lida.empresa->indAtividade = atual->indAtividade;
            lida.empresa->corPDV = atual->corPDV;
        }
        copyCompanyRow(*query, *lida.empresa);
        loadRegistrations(*lida.empresa);
        return lida;
    } catch (const std::exception& error) {
        throw Exception(kCompanyLoadError + "\r\n" + messageOf(error));
    }
}

/// Hands the company read to the context: the context's object, which others may hold, takes its values in place and
/// keeps its permissions, its user and its parameters; a first company becomes the context's.
void adoptCompany(CompanyRead&& lida) noexcept {
    const std::shared_ptr<TEmpresa>& atual = Sistema->Empresa();
    if (!atual) {
        Sistema->SetEmpresa(std::move(lida.empresa));
        return;
    }
    TEmpresa& nova = *lida.empresa;
    nova.Permissoes = std::move(atual->Permissoes);
    nova.UsuarioLogado = std::move(atual->UsuarioLogado);
    nova.Parametros = std::move(atual->Parametros);
    // What the programs set on the company after its login stays while the company does.
    if (lida.mesma) {
        nova.caminhoCertificado = std::move(atual->caminhoCertificado);
        nova.tipoCertificado = std::move(atual->tipoCertificado);
        nova.senhaCertificado = std::move(atual->senhaCertificado);
        nova.perfilSistema = atual->perfilSistema;
        nova.idPontoComercial = atual->idPontoComercial;
        nova.pontoComercial = std::move(atual->pontoComercial);
    }
    *atual = std::move(nova);
    // The dynamic parameters follow the company's regime and state.
    if (!lida.mesma)
        Sistema->SetEmpresa(atual);
}

std::unique_ptr<TClasseUsuario> readUser() {
    Sistema->SetMsgOperador("Carregando informações do usuário.");
    return TClasseUsuario::CreateFromLogin(Sistema->_LoginUsuarioLogado);
}

/// The user read becomes the company's. The permissions that the programs gave after the login belong to that user:
/// another login starts without them.
void adoptUser(TEmpresa& empresa, std::unique_ptr<TClasseUsuario> usuario) noexcept {
    const std::unique_ptr<TClasseUsuario>& anterior = empresa.UsuarioLogado;
    if (anterior && !usuario->Login.isEmpty() && anterior->Login == usuario->Login)
        usuario->Permissoes = std::move(anterior->Permissoes);
    empresa.UsuarioLogado = std::move(usuario);
}

TOrigemParametros parametersFor(const TEmpresa& empresa, const TClasseUsuario* usuario) {
    TOrigemParametros origem{.idEmpresa = empresa.id,
                             .validacaoTagProduto = empresa.TemRegraCliente(regra_cliente::VALIDACAO_TAG_PRODUTO)};
    // A login that matched no user leaves an empty user, whose e-mail settings are nobody's.
    if (usuario && usuario->ID > 0)
        origem.idUsuario = usuario->ID;
    return origem;
}

void adoptParametersInto(TEmpresa& empresa, std::shared_ptr<TParametros>&& lidos) noexcept {
    if (empresa.Parametros)
        adoptParameters(*empresa.Parametros, std::move(*lidos));
    else
        empresa.Parametros = std::move(lidos);
}

}  // namespace

void TClasseConfigEmpresa::Carregar() {
    // Everything is read aside and handed over at the end, so that a load that fails halfway leaves the company, its
    // user and its parameters, and whoever holds them, as they were.
    CompanyRead empresa = readCompany();
    std::unique_ptr<TClasseUsuario> usuario = readUser();
    const std::shared_ptr<TEmpresa>& atual = Sistema->Empresa();
    std::shared_ptr<TParametros> parametros = readCompanyParameters(atual ? atual->Parametros.get() : nullptr,
                                                                    parametersFor(*empresa.empresa, usuario.get()));
    adoptCompany(std::move(empresa));
    TEmpresa& logada = *Sistema->Empresa();
    adoptUser(logada, std::move(usuario));
    adoptParametersInto(logada, std::move(parametros));
}

void TClasseConfigEmpresa::CarregaDadosEmpresa() {
    adoptCompany(readCompany());
}

void TClasseConfigEmpresa::CarregaDadosUsuario() {
    if (const std::shared_ptr<TEmpresa> empresa = Sistema->Empresa())
        adoptUser(*empresa, readUser());
    else
        Sistema->SetMsgOperador("Carregando informações do usuário.");
}

TLogico TClasseConfigEmpresa::ExisteProdReferencia() {
    TDbUtil* util = connectedDbUtil();
    return util && util->GetCount("TREFERENCIASI") > 0 ? tlSim : tlNao;
}

void TClasseConfigEmpresa::CarregaParametros() {
    const std::shared_ptr<TEmpresa> empresa = Sistema->Empresa();
    if (!empresa) {
        Sistema->SetMsgOperador({});
        throw Exception(kCompanyLoadError);
    }
    adoptParametersInto(*empresa, readCompanyParameters(empresa->Parametros.get(),
                                                        parametersFor(*empresa, empresa->UsuarioLogado.get())));
}

}  // namespace novaprox
