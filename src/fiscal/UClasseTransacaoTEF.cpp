/*
 * Describes a TEF transaction as a table row and turns payment responses into such rows. One
 * RegistraRespTEF fills a new object from a response; the other loads a stored row by id and
 * company and overwrites part of it. Both take company, operator and terminal from the global
 * context through AplicaContexto and save through Gravar, which reports failure by exception. When
 * the first kind cannot be saved, the response is kept in a file of the TEF folder and logged, and
 * the caller gets a TransacaoTEFNaoGravada that says where it is.
 */
#include "fiscal/UClasseTransacaoTEF.h"

#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/USistema.h"
#include "core/USistemaInfo.h"
#include "core/db/UDbUtil.h"
#include "framework/UClassePadraoExportarJson.h"
#include "platform/Exception.h"
#include "platform/dataset/Query.h"
#include "platform/fiscal/FiscalEnumNames.h"
#include "platform/fiscal/TefResponse.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/Program.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Strings.h"
#include "platform/text/Windows1252.h"

namespace novaprox {
namespace {

// The highest number that GeraID_TEF hands out; past it the method returns 0.
constexpr int kLastTefId = 999999;
const QString kNoDatabaseMessage = "Sem conexão com o banco de dados: a transação TEF não foi gravada.";

/// The times that a new transaction takes from the clock.
constexpr DateTime TClasseTransacaoTEF::*kStampedTimes[] = {
    &TClasseTransacaoTEF::DATA_HORA_CUPOM, &TClasseTransacaoTEF::DATA_HORA_TRANSACAO_LOCAL,
    &TClasseTransacaoTEF::DATA_HORA_TRANSACAO_HOST, &TClasseTransacaoTEF::DATA_HORA_TRANSACAO_COMPROVANTE};

// The order of the tests matters: each pointer is checked before the next step goes through it, so
// this can be called before the context or its database helper exists.
bool hasDatabase() {
    return Sistema && Sistema->DBUtil && Sistema->DBUtil->ConexaoValida();
}

/// The logged-in company's id; without a company, the code that the login left.
int transactionCompanyId() {
    if (Sistema && Sistema->Empresa())
        return Sistema->Empresa()->id;
    return Sistema ? Sistema->_CodigoEmpresaLogada : 0;
}

}  // namespace

// Builds the description once, on the first call, and returns the same object afterwards. Each
// entry ties a property name to its member and to an attribute that carries the column name; the
// two strings are equal throughout. The constructor hands this description to the base class, and
// the base's own description is passed in as the parent.
const ClassInfo& TClasseTransacaoTEF::Info() {
    using C = TClasseTransacaoTEF;
    // For the plain columns; the two key columns build their attribute directly because they also
    // carry a key kind.
    const auto coluna = [](const char* nome) { return TAtributo(nome); };
    static const ClassInfo info =
        describe<C>("TClasseTransacaoTEF", &TClassePadrao::Info())
            .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA", tcrChaveEstrangeira))
            .field("ID", &C::ID, TAtributo("ID", tcrChavePrimaria))
            .field("ID_TEF", &C::ID_TEF, coluna("ID_TEF"))
            .field("DATA_HORA_CUPOM", &C::DATA_HORA_CUPOM, coluna("DATA_HORA_CUPOM"))
            .field("COO", &C::COO, coluna("COO"))
            .field("CCF", &C::CCF, coluna("CCF"))
            .field("CRO", &C::CRO, coluna("CRO"))
            .field("NR_SERIE_ECF", &C::NR_SERIE_ECF, coluna("NR_SERIE_ECF"))
            .field("DOC_VINCULADO", &C::DOC_VINCULADO, coluna("DOC_VINCULADO"))
            .field("VALOR_TOTAL", &C::VALOR_TOTAL, coluna("VALOR_TOTAL"))
            .field("VALOR_ORIGINAL", &C::VALOR_ORIGINAL, coluna("VALOR_ORIGINAL"))
            .field("QTD_PARCELAS", &C::QTD_PARCELAS, coluna("QTD_PARCELAS"))
            .field("ID_PAGAMENTO", &C::ID_PAGAMENTO, coluna("ID_PAGAMENTO"))
            .field("TIPO_PARCELAMENTO", &C::TIPO_PARCELAMENTO, coluna("TIPO_PARCELAMENTO"))
            .field("TIPO_OPERACAO", &C::TIPO_OPERACAO, coluna("TIPO_OPERACAO"))
            .field("TIPO_TRANSACAO", &C::TIPO_TRANSACAO, coluna("TIPO_TRANSACAO"))
            .field("TIPO", &C::TIPO, coluna("TIPO"))
            .field("STATUS_TRANSACAO", &C::STATUS_TRANSACAO, coluna("STATUS_TRANSACAO"))
            .field("DATA_HORA_TRANSACAO_LOCAL", &C::DATA_HORA_TRANSACAO_LOCAL, coluna("DATA_HORA_TRANSACAO_LOCAL"))
            .field("DATA_HORA_TRANSACAO_HOST", &C::DATA_HORA_TRANSACAO_HOST, coluna("DATA_HORA_TRANSACAO_HOST"))
            .field("DATA_HORA_TRANSACAO_COMPROVANTE", &C::DATA_HORA_TRANSACAO_COMPROVANTE,
                   coluna("DATA_HORA_TRANSACAO_COMPROVANTE"))
            .field("COD_AUTORIZACAO_TRANSACAO", &C::COD_AUTORIZACAO_TRANSACAO, coluna("COD_AUTORIZACAO_TRANSACAO"))
            .field("NSU", &C::NSU, coluna("NSU"))
            .field("NSU_CANCELAMENTO", &C::NSU_CANCELAMENTO, coluna("NSU_CANCELAMENTO"))
            .field("REDE", &C::REDE, coluna("REDE"))
            .field("NOME_ADMINISTRADORA", &C::NOME_ADMINISTRADORA, coluna("NOME_ADMINISTRADORA"))
            .field("INSTITUICAO", &C::INSTITUICAO, coluna("INSTITUICAO"))
            .field("FINALIZACAO", &C::FINALIZACAO, coluna("FINALIZACAO"))
            .field("NOME_OPERADORA_CELULAR", &C::NOME_OPERADORA_CELULAR, coluna("NOME_OPERADORA_CELULAR"))
            .field("ESTABELECIMENTO", &C::ESTABELECIMENTO, coluna("ESTABELECIMENTO"))
            .field("AUTENTICACAO", &C::AUTENTICACAO, coluna("AUTENTICACAO"))
            .field("SAQUE", &C::SAQUE, coluna("SAQUE"))
            .field("TAXA_SERVICO", &C::TAXA_SERVICO, coluna("TAXA_SERVICO"))
            .field("DESCONTO", &C::DESCONTO, coluna("DESCONTO"))
            .field("CREDITO", &C::CREDITO, coluna("CREDITO"))
            .field("DEBITO", &C::DEBITO, coluna("DEBITO"))
            .field("TEXTO_ESPECIAL_OPERADOR", &C::TEXTO_ESPECIAL_OPERADOR, coluna("TEXTO_ESPECIAL_OPERADOR"))
            .field("TEXTO_ESPECIAL_CLIENTE", &C::TEXTO_ESPECIAL_CLIENTE, coluna("TEXTO_ESPECIAL_CLIENTE"))
            .field("DOCUMENTO_PESSOA", &C::DOCUMENTO_PESSOA, coluna("DOCUMENTO_PESSOA"))
            .field("TRANSACAO_APROVADA", &C::TRANSACAO_APROVADA, coluna("TRANSACAO_APROVADA"))
            .field("CONTEUDO", &C::CONTEUDO, coluna("CONTEUDO"))
            .field("IDX_SYNC", &C::IDX_SYNC, coluna("IDX_SYNC"))
            .field("SINCRONIZADO", &C::SINCRONIZADO, coluna("SINCRONIZADO"))
            .field("DATA_HORA_TRANSACAO_CANCELADA", &C::DATA_HORA_TRANSACAO_CANCELADA,
                   coluna("DATA_HORA_TRANSACAO_CANCELADA"))
            .field("CODIGO_REDE_AUTORIZADA", &C::CODIGO_REDE_AUTORIZADA, coluna("CODIGO_REDE_AUTORIZADA"))
            .field("CODIGO_BANDEIRA_PADRAO", &C::CODIGO_BANDEIRA_PADRAO, coluna("CODIGO_BANDEIRA_PADRAO"))
            .field("NUMERO_LOTE_TRANSACAO", &C::NUMERO_LOTE_TRANSACAO, coluna("NUMERO_LOTE_TRANSACAO"))
            .field("NR_ECF", &C::NR_ECF, coluna("NR_ECF"))
            .field("OPERADOR", &C::OPERADOR, coluna("OPERADOR"))
            .field("DT_HR_ATUALIZACAO", &C::DT_HR_ATUALIZACAO, coluna("DT_HR_ATUALIZACAO"))
            .field("ID_TERMINAL", &C::ID_TERMINAL, coluna("ID_TERMINAL"))
            .field("CODIGO_PSP", &C::CODIGO_PSP, coluna("CODIGO_PSP"))
            .field("NSU_TEF", &C::NSU_TEF, coluna("NSU_TEF"))
            .field("PWINFO_REQNUM", &C::PWINFO_REQNUM, coluna("PWINFO_REQNUM"))
            .field("CNPJ_ADMINISTRADORA", &C::CNPJ_ADMINISTRADORA, coluna("CNPJ_ADMINISTRADORA"))
            .field("COD_ADMINISTRADORA", &C::COD_ADMINISTRADORA, coluna("COD_ADMINISTRADORA"))
            .field("COMPROVANTE", &C::COMPROVANTE, coluna("COMPROVANTE"))
            .field("COMPROVANTE_LOJA", &C::COMPROVANTE_LOJA, coluna("COMPROVANTE_LOJA"))
            .field("COMPROVANTE_CANCELAMENTO", &C::COMPROVANTE_CANCELAMENTO, coluna("COMPROVANTE_CANCELAMENTO"))
            .field("NOME_CLIENTE", &C::NOME_CLIENTE, coluna("NOME_CLIENTE"))
            .field("DESC_FORMA_PAGAMENTO", &C::DESC_FORMA_PAGAMENTO, coluna("DESC_FORMA_PAGAMENTO"))
            .field("DESCRICAO", &C::DESCRICAO, coluna("DESCRICAO"))
            .field("TIPO_FORMA_PAGAMENTO", &C::TIPO_FORMA_PAGAMENTO, coluna("TIPO_FORMA_PAGAMENTO"))
            .field("E2E", &C::E2E, coluna("E2E"))
            .field("SITUACAO", &C::SITUACAO, coluna("SITUACAO"))
            .field("ORIGEM", &C::ORIGEM, coluna("ORIGEM"))
            .field("COD_VERSAO_APP", &C::COD_VERSAO_APP, coluna("COD_VERSAO_APP"))
            .field("NOME_APP", &C::NOME_APP, coluna("NOME_APP"))
            .field("CPFCNPJ_CLIENTE", &C::CPFCNPJ_CLIENTE, coluna("CPFCNPJ_CLIENTE"))
            .field("INDICE_PAGTO", &C::INDICE_PAGTO, coluna("INDICE_PAGTO"));
    return info;
}

// Gives a new transaction its defaults; the other constructors delegate to it before they search.
// The company here is the code left by the login, and AplicaContexto later replaces it with the
// loaded company's id when there is one.
TClasseTransacaoTEF::TClasseTransacaoTEF() : TClassePadrao(Info()) {
    SITUACAO = 0;
    ID_EMPRESA = Sistema ? Sistema->_CodigoEmpresaLogada : 0;
    ID_TERMINAL = Sistema ? Sistema->CodigoTerminal() : 0;
    // One reading of the clock serves the four times, so they are equal in a new object. A time
    // stamped here must also be listed in kStampedTimes, or the update by id would leave the new
    // stamp in a stored row whose column is NULL.
    const DateTime agora = now();
    DATA_HORA_CUPOM = agora;
    DATA_HORA_TRANSACAO_LOCAL = agora;
    DATA_HORA_TRANSACAO_HOST = agora;
    DATA_HORA_TRANSACAO_COMPROVANTE = agora;
    ORIGEM = "Venda";
}

// The delegated constructor has finished before the search starts, so the loaded row goes over the
// defaults and not the other way round.
TClasseTransacaoTEF::TClasseTransacaoTEF(int Id) : TClasseTransacaoTEF() {
    GetDAO().Buscar(Id, *this);
}

TClasseTransacaoTEF::TClasseTransacaoTEF(const QString& NSU, const QString& REDE, double Valor)
    : TClasseTransacaoTEF() {
    // Values and column names are matched by position, so both lists must keep the same order. The
    // company comes first to confine the search to its own transactions.
    GetDAO().Buscar(QVariantList{transactionCompanyId(), NSU, REDE, Valor}, *this,
                    QStringList{"ID_EMPRESA", "NSU", "REDE", "VALOR_TOTAL"}, nullptr, false);
}

std::shared_ptr<TClassePadraoDAO> TClasseTransacaoTEF::GetInstanceDAO() {
    return std::make_shared<TDAOClasseTransacaoTEF>();
}

// Operator, time, version and program name describe the current save, so they replace loaded
// values. The operator comes from the login name kept in the context, whatever AplicaContexto had
// put there, and is empty without a context.
void TClasseTransacaoTEF::BeforeSalvar() {
    TClassePadrao::BeforeSalvar();
    OPERADOR = Sistema ? Sistema->_LoginUsuarioLogado : QString();
    DT_HR_ATUALIZACAO = now();
    COD_VERSAO_APP = TSistemaInfo::StrVersao();
    NOME_APP = TSistemaInfo::NomeApp();
}

// Takes the company's highest ID_TEF and adds one: 41 gives 42. After 999999 the sum is 1000000,
// which is over the limit, and the result is 0 with no exception, so a caller has to tell 0 from a
// usable number. Without a database or a query it throws.
int TClasseTransacaoTEF::GeraID_TEF() {
    if (!hasDatabase())
        throw Exception("Sem conexão com o banco de dados: não foi possível gerar o identificador TEF.");
    const std::unique_ptr<Query> query = Sistema->DBUtil->GetQuery(
        "SELECT MAX(COALESCE(ID_TEF, 0)) AS ULTIMO FROM TTRANSACAO_TEF WHERE ID_EMPRESA = :PE_EMPRESA");
    if (!query)
        throw Exception("Não foi possível consultar o último identificador TEF.");
    query->setParam("PE_EMPRESA", transactionCompanyId());
    query->open();
    const int proximo = query->field("ULTIMO").asInt() + 1;
    return proximo > kLastTefId ? 0 : proximo;
}

// Only builds the path: for id 7 the name is RESP_TEF_7, without an extension, in the TEF folder.
// The raw copy and the rescue of an unsaved response both start from this name, which lets
// ArquivoLivre recognise a copy already made.
QString TClasseTransacaoTEF::ArquivoResposta(int idTef) {
    return GetPastaTEF() + "RESP_TEF_" + QString::number(idTef);
}

// Does nothing unless the context is in the homologation environment or a debugger is attached. It
// uses the plain name without looking for a free one, and a write error goes to the caller, which
// holds it until the row has been dealt with.
void TClasseTransacaoTEF::GravaRespostaBruta(int idTef, const QString& conteudo) {
    const bool homologacao = Sistema && Sistema->TipoAmbientePAF == tapHomologacao;
    if (!homologacao && !isDebuggerAttached())
        return;
    writeFileAtomically(ArquivoResposta(idTef), toWindows1252(conteudo));
}

// Finds a name that will not overwrite a different response. If RESP_TEF_7 holds other bytes,
// RESP_TEF_7_2 is tried, then RESP_TEF_7_3, and so on; a folder with the name also counts as
// taken. The content must already be in Windows-1252, as the files are written, because the
// comparison is byte by byte.
QString TClasseTransacaoTEF::ArquivoLivre(int idTef, const QByteArray& conteudo) {
    const QString primeiro = ArquivoResposta(idTef);
    QString arquivo = primeiro;
    for (int numero = 2; fileExists(arquivo) || folderExists(arquivo); ++numero) {
        // The same response again (the raw copy of homologation, or a second try) keeps its one file.
        if (fileExists(arquivo) && readFile(arquivo) == conteudo)
            break;
        arquivo = primeiro + "_" + QString::number(numero);
    }
    return arquivo;
}

// Rescues a response whose row could not be saved, and returns the exception for the caller to
// throw. A failure to write the file is caught and becomes part of the message, so the database
// error that came first is still reported.
TransacaoTEFNaoGravada TClasseTransacaoTEF::GuardaRespostaNaoGravada(const TACBrTEFResp& resposta,
                                                                     const std::exception& erro) {
    // The identification is built before anything is written, so that it reaches the log and the
    // caller even when no file can be kept. The arg call with several values fills %2 to %5 in one
    // pass, so a percent sign inside a value is not taken for a marker.
    const QString identificacao = QString("Transação TEF %1 (NSU %2, rede %3, valor %4, autorização %5)")
                                      .arg(resposta.ID)
                                      .arg(resposta.NSU, resposta.Rede, formatFloat(",0.00", resposta.ValorTotal),
                                           resposta.CodigoAutorizacaoTransacao);
    // Given a value before the try so that the failure message can name a file even when the
    // conversion or the search for a free name throws.
    QString arquivo = ArquivoResposta(resposta.ID);
    QString guardada;
    try {
        // A response with blank content would leave a useless file, so this object's fields are
        // written as JSON instead; they were filled from the response before the save was tried.
        const QByteArray conteudo = toWindows1252(
            resposta.Conteudo.trimmed().isEmpty() ? TClassePadraoExportarJson(*this).ToJson(1) : resposta.Conteudo);
        arquivo = ArquivoLivre(resposta.ID, conteudo);
        writeFileAtomically(arquivo, conteudo);
        guardada = "A resposta foi guardada em " + arquivo + ".";
    } catch (const std::exception& falha) {
        guardada = "Nem a resposta pôde ser guardada em " + arquivo + ": " + messageOf(falha);
        // An empty path in the exception tells the caller that no file was kept; the path that
        // failed stays in the message.
        arquivo.clear();
    }
    const QString mensagem = identificacao + " não foi gravada no banco de dados: " + messageOf(erro) + ". " + guardada;
    // Logged here too, so the record does not depend on what the caller does with the exception.
    GravaLogArquivo(GetPastaLog() + GetNomeLogExcecao(), mensagem);
    return TransacaoTEFNaoGravada(mensagem, arquivo, identificacao);
}

// Sets who and where from the current context, over the defaults or a loaded row. Without a
// logged-in user the operator becomes empty, whereas the terminal keeps its earlier value when no
// terminal parameters are loaded.
void TClasseTransacaoTEF::AplicaContexto() {
    ID_EMPRESA = transactionCompanyId();
    DT_HR_ATUALIZACAO = now();
    const auto& empresa = Sistema ? Sistema->Empresa() : nullptr;
    OPERADOR = empresa && empresa->UsuarioLogado ? empresa->UsuarioLogado->Login : QString();
    if (Sistema && Sistema->ParamTerm)
        ID_TERMINAL = Sistema->ParamTerm->ID_TERMINAL;
}

// Accepts the whole range of a 32-bit int, ends included: 2147483647 is stored, while 2147483648
// is logged and stored as 0. The log line identifies the transaction by ID_TEF, NSU and REDE, so
// these must be set before the call.
void TClasseTransacaoTEF::SetNumeroLote(qint64 numero) {
    if (numero >= std::numeric_limits<int>::min() && numero <= std::numeric_limits<int>::max()) {
        NUMERO_LOTE_TRANSACAO = int(numero);
        return;
    }
    // The column holds 32 bits: a cut number would name another batch, so the row keeps none and the log the whole.
    NUMERO_LOTE_TRANSACAO = 0;
    GravaLogArquivo(GetPastaLog() + GetNomeLogExcecao(),
                    QString("Transação TEF %1 (NSU %2, rede %3): número de lote %4 não cabe em 32 bits; gravado 0.")
                        .arg(ID_TEF)
                        .arg(NSU, REDE)
                        .arg(numero));
}

// Turns a false result of Salvar into an exception, so callers have one way of failing to handle.
// Exceptions from Salvar itself pass through unchanged.
void TClasseTransacaoTEF::Gravar() {
    if (!hasDatabase())
        throw Exception(kNoDatabaseMessage);
    if (!Salvar())
        throw Exception(kNoDatabaseMessage);
}

// Registers a response as a new transaction in a fixed order: raw copy, fields, save, and only
// then the report of a failed copy. If the save fails, the exception thrown is the one built by
// GuardaRespostaNaoGravada, and an earlier copy error is not reported.
void TClasseTransacaoTEF::RegistraRespTEF(const TACBrTEFResp& ARespTEF) {
    // The transaction has taken place: a raw copy that cannot be written must not cost it its row.
    std::exception_ptr erroCopia;
    try {
        GravaRespostaBruta(ARespTEF.ID, ARespTEF.Conteudo);
    } catch (const std::exception&) {
        erroCopia = std::current_exception();
    }
    TClasseTransacaoTEF transacao;
    // Comes before the response's fields, which then have the last word on the members that they
    // set.
    transacao.AplicaContexto();
    transacao.ID_TEF = ARespTEF.ID;
    transacao.ID_PAGAMENTO = ARespTEF.IdPagamento;
    transacao.QTD_PARCELAS = ARespTEF.QtdParcelas;
    // Clears the coupon time that the constructor stamped; the coupon and printer numbers below
    // are likewise left blank, as nothing in this method takes them from the response.
    transacao.DATA_HORA_CUPOM = DateTime();
    transacao.COO = 0;
    transacao.CCF = 0;
    transacao.CRO = 0;
    transacao.NR_ECF = 0;
    transacao.NR_SERIE_ECF.clear();

    // A response without a local or host time was made now; receipt and cancellation times stay as given.
    const DateTime agora = now();
    transacao.DATA_HORA_TRANSACAO_LOCAL =
        ARespTEF.DataHoraTransacaoLocal.isEmpty() ? agora : ARespTEF.DataHoraTransacaoLocal;
    transacao.DATA_HORA_TRANSACAO_HOST =
        ARespTEF.DataHoraTransacaoHost.isEmpty() ? agora : ARespTEF.DataHoraTransacaoHost;
    transacao.DATA_HORA_TRANSACAO_COMPROVANTE = ARespTEF.DataHoraTransacaoComprovante;
    transacao.DATA_HORA_TRANSACAO_CANCELADA = ARespTEF.DataHoraTransacaoCancelada;

    // Stored as the enum's number in text form, as is TIPO_TRANSACAO, whereas TIPO_OPERACAO holds
    // the enum's name. Reordering the two numbered enums would therefore change the meaning of
    // rows already stored.
    transacao.TIPO_PARCELAMENTO = QString::number(int(ARespTEF.TipoParcelamento));
    transacao.COD_AUTORIZACAO_TRANSACAO = ARespTEF.CodigoAutorizacaoTransacao;
    transacao.TIPO_OPERACAO = enumName(ARespTEF.TipoOperacao);
    transacao.TIPO.clear();
    transacao.TIPO_TRANSACAO = QString::number(int(ARespTEF.TipoTransacao));
    transacao.STATUS_TRANSACAO = ARespTEF.StatusTransacao;
    transacao.NSU = ARespTEF.NSU;
    transacao.NSU_CANCELAMENTO = ARespTEF.NSUTransacaoCancelada;
    transacao.REDE = ARespTEF.Rede;
    transacao.ESTABELECIMENTO = ARespTEF.Estabelecimento;
    transacao.NOME_ADMINISTRADORA = ARespTEF.NomeAdministradora;
    transacao.COD_ADMINISTRADORA = ARespTEF.NFCeSAT.CodCredenciadora;
    transacao.CNPJ_ADMINISTRADORA = ARespTEF.NFCeSAT.CNPJCredenciadora;
    transacao.INSTITUICAO = ARespTEF.Instituicao;
    transacao.FINALIZACAO = ARespTEF.Finalizacao;
    transacao.NOME_OPERADORA_CELULAR = ARespTEF.NomeOperadoraCelular;
    transacao.AUTENTICACAO = ARespTEF.Autenticacao;
    transacao.DOC_VINCULADO = ARespTEF.DocumentoVinculado;
    transacao.DOCUMENTO_PESSOA = ARespTEF.DocumentoPessoa;

    // The flags are kept as 1 and 0 in the row.
    transacao.TRANSACAO_APROVADA = ARespTEF.TransacaoAprovada ? 1 : 0;
    transacao.CREDITO = ARespTEF.Credito ? 1 : 0;
    transacao.DEBITO = ARespTEF.Debito ? 1 : 0;
    transacao.TEXTO_ESPECIAL_OPERADOR = ARespTEF.TextoEspecialOperador;
    transacao.TEXTO_ESPECIAL_CLIENTE = ARespTEF.TextoEspecialCliente;
    transacao.VALOR_TOTAL = ARespTEF.ValorTotal;
    transacao.VALOR_ORIGINAL = ARespTEF.ValorOriginal;
    transacao.SAQUE = ARespTEF.Saque;
    transacao.TAXA_SERVICO = ARespTEF.TaxaServico;
    transacao.DESCONTO = ARespTEF.Desconto;
    transacao.CODIGO_REDE_AUTORIZADA = ARespTEF.CodigoRedeAutorizada;
    transacao.CODIGO_BANDEIRA_PADRAO = ARespTEF.CodigoBandeiraPadrao;
    // Placed after ID_TEF, NSU and REDE because the log line for a number that does not fit quotes
    // them.
    transacao.SetNumeroLote(ARespTEF.NumeroLoteTransacao);
    // The response's raw text is not put in the row; it goes to a file, either as the raw copy or
    // when the save fails.
    transacao.CONTEUDO.clear();
    transacao.IDX_SYNC = 0;
    transacao.SINCRONIZADO = 0;
    transacao.CODIGO_PSP = ARespTEF.CodigoPSP;
    transacao.NSU_TEF = ARespTEF.NSU_TEF;
    try {
        transacao.Gravar();
    } catch (const std::exception& erro) {
        // The object is already filled at this point, which the JSON fallback relies on. The new
        // exception takes the place of the original, whose message it includes.
        throw transacao.GuardaRespostaNaoGravada(ARespTEF, erro);
    }
    // An exception rethrown here means that the row has been stored and only the raw copy is
    // missing, so the caller should not register the response again.
    if (erroCopia)
        std::rethrow_exception(erroCopia);
}

// Completes the transaction with the given id in the logged-in company. Members that are not
// assigned below, such as ID_TEF and SITUACAO, keep what the row held. Unlike the other overload,
// it keeps no file: an error in the save goes straight to the caller.
void TClasseTransacaoTEF::RegistraRespTEF(int AId, const TMultiplusRetornoTransacao& ARespTEF) {
    TClasseTransacaoTEF transacao;
    // Loading leaves a property as it is for a NULL column: the times that a new object stamps would fill those that
    // the stored row left empty. A missing row keeps the stamps.
    std::vector<DateTime> carimbos;
    // Reads each stamp and empties the member in one step. The stamps are collected in the order
    // of kStampedTimes, so the same index finds the member again if they have to be put back.
    for (const auto data : kStampedTimes)
        carimbos.push_back(std::exchange(transacao.*data, DateTime()));
    // The company is part of the search, so an id that belongs to another company's row finds
    // nothing.
    transacao.GetDAO().Buscar(QVariantList{AId, transactionCompanyId()}, transacao, QStringList{"ID", "ID_EMPRESA"},
                              nullptr, false);
    // A missing row is not treated as an error: the stamps go back and the object is filled and
    // saved like a loaded one.
    if (transacao.IsEmpty) {
        for (std::size_t index = 0; index < carimbos.size(); ++index)
            transacao.*kStampedTimes[index] = carimbos[index];
    }
    // Runs after the load, as the stored row would otherwise replace the current operator and
    // terminal.
    transacao.AplicaContexto();
    transacao.NSU = ARespTEF.NSU;
    transacao.VALOR_TOTAL = ARespTEF.VALOR;
    transacao.REDE = ARespTEF.NOME_REDE;
    transacao.NOME_ADMINISTRADORA = ARespTEF.NOME_BANDEIRA;
    transacao.COD_AUTORIZACAO_TRANSACAO = ARespTEF.COD_AUTORIZACAO;
    transacao.CODIGO_REDE_AUTORIZADA = ARespTEF.COD_REDE;
    transacao.QTD_PARCELAS = ARespTEF.QTDE_PARCELAS;
    transacao.CNPJ_ADMINISTRADORA = ARespTEF.CNPJ_AUTORIZADORA;
    transacao.NOME_CLIENTE = ARespTEF.NOME_CLIENTE;
    transacao.NSU_TEF = ARespTEF.NSU_REDE;
    transacao.TIPO_TRANSACAO = ARespTEF.COD_TIPO_TRANSACAO;
    // The response gives day and time in two values: the day of one is joined to the time of the
    // other, so 10 May from Data and 14:30 from Hora make 10 May 14:30. Whatever else the two
    // values carry is dropped.
    transacao.DATA_HORA_TRANSACAO_LOCAL = ARespTEF.Data.dateOnly() + ARespTEF.Hora.timeOnly();
    transacao.DOC_VINCULADO = ARespTEF.CUPOM;
    transacao.DESCRICAO = ARespTEF.DESC_TRANSACAO;
    transacao.DESC_FORMA_PAGAMENTO = ARespTEF.FORMA_PAGTO;
    transacao.TIPO_FORMA_PAGAMENTO = ARespTEF.TIPO_PAGTO;
    transacao.TIPO_PARCELAMENTO = QString::number(int(ARespTEF.TIPO_PARCELAMENTO));
    transacao.E2E = ARespTEF.E2E;
    transacao.ORIGEM = ARespTEF.ORIGEM;
    transacao.CPFCNPJ_CLIENTE = ARespTEF.CPFCNPJ;
    transacao.STATUS_TRANSACAO = ARespTEF.STATUS_TRANSACAO;
    // The receipts arrive as lists of lines and are stored as one text each, the customer's and
    // the shop's in separate columns.
    transacao.COMPROVANTE = joinLines(ARespTEF.Comprovante);
    transacao.COMPROVANTE_LOJA = joinLines(ARespTEF.ComprovanteLoja);
    transacao.Gravar();
}

}  // namespace novaprox
