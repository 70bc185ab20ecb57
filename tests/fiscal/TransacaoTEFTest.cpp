/*
 * Checks how payment answers become rows of TTRANSACAO_TEF. RegistraRespTEF has two forms: a
 * TACBrTEFResp becomes a new row each time, while a TMultiplusRetornoTransacao completes the row
 * whose id is given, provided that the row belongs to the company. Company, terminal and login
 * come from the Sistema context that the fixture fills in. If a response's row cannot be stored,
 * its content goes to a file in the TEF folder and the error carries the file's name.
 */
#include <QFile>

#include <limits>
#include <optional>

#include "business/acesso/UClasseUsuario.h"
#include "business/cadastros/RoundTrip.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParamTerminal.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/USistemaInfo.h"
#include "fiscal/UClasseTransacaoTEF.h"
#include "platform/fiscal/TefResponse.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

// Gives most fields a value of their own, so that a value saved in the wrong column shows up. The
// local time is left unset on purpose of one check below, which expects the current time in its
// place. Each call returns a fresh object that a test can change freely.
TACBrTEFResp pagamentoAprovado() {
    TACBrTEFResp resposta;
    resposta.ID = 41;
    resposta.IdPagamento = 2;
    resposta.QtdParcelas = 3;
    resposta.DataHoraTransacaoHost = DateTime(2026, 12, 28, 10, 15, 30);
    // One second after the host's time, which tells the two columns apart.
    resposta.DataHoraTransacaoComprovante = DateTime(2026, 12, 28, 10, 15, 31);
    resposta.TipoParcelamento = tefmfParceladoEmissor;
    resposta.CodigoAutorizacaoTransacao = "A1B2C3";
    resposta.TipoOperacao = opParcelado;
    resposta.TipoTransacao = 20;
    resposta.StatusTransacao = "PAGAMENTO";
    resposta.NSU = "000123";
    resposta.NSUTransacaoCancelada = "000099";
    resposta.Rede = "REDE X";
    resposta.Estabelecimento = "1020304";
    resposta.NomeAdministradora = "VISA";
    resposta.NFCeSAT.CodCredenciadora = "015";
    resposta.NFCeSAT.CNPJCredenciadora = "01425787000104";
    resposta.Instituicao = "BANCO Y";
    resposta.Finalizacao = "FIN-7";
    resposta.NomeOperadoraCelular = "OPERADORA";
    resposta.Autenticacao = "AUT-9";
    resposta.DocumentoVinculado = "12345";
    resposta.DocumentoPessoa = "12345678909";
    resposta.TransacaoAprovada = true;
    resposta.Credito = true;
    resposta.TextoEspecialOperador = "Aprovada";
    resposta.TextoEspecialCliente = "Obrigado";
    // The amounts agree with each other: 160.50 less the discount of 9.75 is 150.75. Saque and
    // TaxaServico are not part of that sum.
    resposta.ValorTotal = 150.75;
    resposta.ValorOriginal = 160.5;
    resposta.Saque = 20;
    resposta.TaxaServico = 1.25;
    resposta.Desconto = 9.75;
    resposta.CodigoRedeAutorizada = "005";
    resposta.CodigoBandeiraPadrao = "00001";
    resposta.NumeroLoteTransacao = 778899;
    resposta.CodigoPSP = "PSP1";
    resposta.NSU_TEF = "T-55";
    // Repeats ID 41 and the NSU in raw form; the file tests compare this text byte for byte, line
    // ends included.
    resposta.Conteudo = "000-000 = CRT\r\n001-000 = 41\r\n012-000 = 000123\r\n";
    return resposta;
}

class TransacaoTEFTest : public DataObjectFixture {
protected:
    // The context holds two company codes, 7 and 3, and two logins, JOAO and MARIA. They differ so
    // that a saved row shows which source was used: it gets 7 and MARIA.
    TransacaoTEFTest() : DataObjectFixture({"transacao_tef"}) {
        auto empresa = std::make_shared<TEmpresa>();
        empresa->id = 7;
        empresa->UsuarioLogado = std::make_unique<TClasseUsuario>();
        empresa->UsuarioLogado->Login = "JOAO";
        Sistema->SetEmpresa(empresa);
        Sistema->_CodigoEmpresaLogada = 3;
        Sistema->_LoginUsuarioLogado = "MARIA";
        Sistema->ParamTerm = std::make_shared<TClasseParamTerminal>();
        Sistema->ParamTerm->ID_TERMINAL = 12;
    }

    /// The columns of the saved rows, by name, in the order of their key.
    std::vector<QMap<QString, QVariant>> linhas() {
        // Sorted by ID, so an index into the result follows the key and not the order of
        // insertion.
        const ResultSet resultado = db.execute("SELECT * FROM TTRANSACAO_TEF ORDER BY ID");
        std::vector<QMap<QString, QVariant>> todas;
        for (const auto& linha : resultado.rows) {
            // The reference stays valid because the vector does not grow again until the next row.
            QMap<QString, QVariant>& colunas = todas.emplace_back();
            for (std::size_t coluna = 0; coluna < resultado.columns.size(); ++coluna)
                colunas[resultado.columns[coluna].name] = linha[coluna];
        }
        return todas;
    }

    // Writes past the class, filling three columns and leaving the rest to the database. The
    // caller has to pick an ID that is not in use yet.
    void insereIdTef(int id, int empresa, int idTef) {
        db.execute("INSERT INTO TTRANSACAO_TEF (ID, ID_EMPRESA, ID_TEF) VALUES (?, ?, ?)", {id, empresa, idTef});
    }
};

TEST_F(TransacaoTEFTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    // Fixes the number of mapped columns; adding or removing one means changing this number as
    // well.
    EXPECT_EQ(TClasseTransacaoTEF().GetDAO().DicionarioDados().Dados().size(), 70u);
    expectRoundTrip<TClasseTransacaoTEF>(db, [](TClasseTransacaoTEF& transacao) {
        transacao.ID_EMPRESA = 0;
        transacao.ID_TERMINAL = 0;
        transacao.ORIGEM.clear();
        for (DateTime* data : {&transacao.DATA_HORA_CUPOM, &transacao.DATA_HORA_TRANSACAO_LOCAL,
                               &transacao.DATA_HORA_TRANSACAO_HOST, &transacao.DATA_HORA_TRANSACAO_COMPROVANTE})
            *data = DateTime();
    });
}

// Both responses carry the same ID and NSU, and still two rows result: this form never looks for
// an earlier row to update.
TEST_F(TransacaoTEFTest, AResponseBecomesANewRowOfTheCompanyTerminalAndProgramEachTimeItComes) {
    // One second is taken off so that a stored time without its fraction of a second would still
    // not count as earlier.
    const DateTime antes = now().addSeconds(-1);
    TClasseTransacaoTEF::RegistraRespTEF(pagamentoAprovado());
    TACBrTEFResp cancelada = pagamentoAprovado();
    // Takes the other side of each choice: a single payment, refused, by debit.
    cancelada.TipoOperacao = opAvista;
    cancelada.TransacaoAprovada = false;
    cancelada.Credito = false;
    cancelada.Debito = true;
    TClasseTransacaoTEF::RegistraRespTEF(cancelada);

    const auto salvas = linhas();
    ASSERT_EQ(salvas.size(), 2u);
    const auto& row = salvas[0];
    // Two enums are saved in different ways: TIPO_PARCELAMENTO holds the number as text, so
    // tefmfParceladoEmissor becomes 2, while TIPO_OPERACAO holds the name opParcelado. Flags are
    // saved as 1 and 0.
    const QMap<QString, QVariant> esperado{
        {"ID_EMPRESA", 7},
        {"ID_TEF", 41},
        {"ID_PAGAMENTO", 2},
        {"QTD_PARCELAS", 3},
        {"COO", 0},
        {"CCF", 0},
        {"CRO", 0},
        {"NR_ECF", 0},
        {"ID_TERMINAL", 12},
        {"TIPO_PARCELAMENTO", "2"},
        {"COD_AUTORIZACAO_TRANSACAO", "A1B2C3"},
        {"TIPO_OPERACAO", "opParcelado"},
        {"TIPO_TRANSACAO", "20"},
        {"STATUS_TRANSACAO", "PAGAMENTO"},
        {"NSU", "000123"},
        {"NSU_CANCELAMENTO", "000099"},
        {"REDE", "REDE X"},
        {"ESTABELECIMENTO", "1020304"},
        {"NOME_ADMINISTRADORA", "VISA"},
        {"COD_ADMINISTRADORA", "015"},
        {"CNPJ_ADMINISTRADORA", "01425787000104"},
        {"INSTITUICAO", "BANCO Y"},
        {"FINALIZACAO", "FIN-7"},
        {"NOME_OPERADORA_CELULAR", "OPERADORA"},
        {"AUTENTICACAO", "AUT-9"},
        {"DOC_VINCULADO", "12345"},
        {"DOCUMENTO_PESSOA", "12345678909"},
        {"TRANSACAO_APROVADA", 1},
        {"CREDITO", 1},
        {"DEBITO", 0},
        {"TEXTO_ESPECIAL_OPERADOR", "Aprovada"},
        {"TEXTO_ESPECIAL_CLIENTE", "Obrigado"},
        {"VALOR_TOTAL", 150.75},
        {"VALOR_ORIGINAL", 160.5},
        {"SAQUE", 20.0},
        {"TAXA_SERVICO", 1.25},
        {"DESCONTO", 9.75},
        {"CODIGO_REDE_AUTORIZADA", "005"},
        {"CODIGO_BANDEIRA_PADRAO", "00001"},
        {"NUMERO_LOTE_TRANSACAO", 778899},
        {"IDX_SYNC", 0},
        {"SINCRONIZADO", 0},
        {"CODIGO_PSP", "PSP1"},
        {"NSU_TEF", "T-55"},
        {"SITUACAO", 0},
        {"ORIGEM", "Venda"},
        // The save stamps the context's login over the company user's.
        {"OPERADOR", "MARIA"},
        {"COD_VERSAO_APP", TSistemaInfo::StrVersao()},
        {"NOME_APP", TSistemaInfo::NomeApp()},
    };
    // Both sides are turned into text first, so a difference in type between the database's value
    // and the expected one does not count. The column name is printed on failure.
    for (auto coluna = esperado.begin(); coluna != esperado.end(); ++coluna)
        EXPECT_EQ(variantToText(row[coluna.key()]), variantToText(coluna.value())) << coluna.key().toStdString();
    // Null and empty are both accepted. CONTEUDO is among these columns although the response has
    // content: the raw text does not go into the row.
    for (const char* vazia : {"NR_SERIE_ECF", "TIPO", "CONTEUDO", "DATA_HORA_CUPOM", "DATA_HORA_TRANSACAO_CANCELADA"})
        EXPECT_TRUE(isNull(row[vazia]) || row[vazia].toString().isEmpty()) << vazia;
    EXPECT_EQ(variantToText(row["DATA_HORA_TRANSACAO_HOST"]), variantToText(DateTime(2026, 12, 28, 10, 15, 30)));
    EXPECT_EQ(variantToText(row["DATA_HORA_TRANSACAO_COMPROVANTE"]), variantToText(DateTime(2026, 12, 28, 10, 15, 31)));
    // A response without a local time took place now.
    TClasseTransacaoTEF salva(row["ID"].toInt());
    // The time has to lie between the moment before the save and now.
    EXPECT_GE(salva.DATA_HORA_TRANSACAO_LOCAL, antes);
    EXPECT_LE(salva.DATA_HORA_TRANSACAO_LOCAL, now());
    EXPECT_GE(salva.DT_HR_ATUALIZACAO, antes);

    EXPECT_EQ(salvas[1]["TIPO_OPERACAO"].toString(), "opAvista");
    EXPECT_EQ(salvas[1]["TRANSACAO_APROVADA"].toInt(), 0);
    EXPECT_EQ(salvas[1]["DEBITO"].toInt(), 1);
    // The rows differ in their own key, even though ID_TEF is 41 in both.
    EXPECT_NE(salvas[1]["ID"], salvas[0]["ID"]);
    // Outside homologation and without a debugger the raw response stays in memory.
    EXPECT_FALSE(QFile::exists(GetPastaTEF() + "RESP_TEF_41"));
}

// A number too large for the column must not be cut down to a wrong one: the row gets none, and
// the log keeps all its digits.
TEST_F(TransacaoTEFTest, ABatchNumberBeyond32BitsIsLoggedWholeAndTheRowKeepsNone) {
    const QString log = GetPastaLog() + GetNomeLogExcecao();
    TACBrTEFResp resposta = pagamentoAprovado();
    // The cast comes before the addition, which would overflow in int. The result is 2147483647 +
    // 5 = 2147483652, the text looked for in the log.
    resposta.NumeroLoteTransacao = qint64(std::numeric_limits<int>::max()) + 5;
    TClasseTransacaoTEF::RegistraRespTEF(resposta);
    const auto salvas = linhas();
    ASSERT_EQ(salvas.size(), 1u);
    // toInt gives 0 for a null column as well, so this accepts either form of no number.
    EXPECT_EQ(salvas[0]["NUMERO_LOTE_TRANSACAO"].toInt(), 0);
    // The rest of the response is stored as usual.
    EXPECT_EQ(salvas[0]["NSU"].toString(), "000123");
    QFile arquivo(log);
    ASSERT_TRUE(arquivo.open(QFile::ReadOnly));
    EXPECT_THAT(QString::fromLatin1(arquivo.readAll()), HasText("2147483652"));
}

// The raw copy is extra in this environment: the file is written and the row is stored too. Its
// name ends in the response's ID, 41.
TEST_F(TransacaoTEFTest, InHomologationTheRawResponseIsKeptInTheTefFolder) {
    Sistema->TipoAmbientePAF = tapHomologacao;
    TClasseTransacaoTEF::RegistraRespTEF(pagamentoAprovado());
    QFile arquivo(GetPastaTEF() + "RESP_TEF_41");
    ASSERT_TRUE(arquivo.open(QFile::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "000-000 = CRT\r\n001-000 = 41\r\n012-000 = 000123\r\n");
    EXPECT_EQ(linhas().size(), 1u);
}

// GeraID_TEF continues from the ID_TEF values stored for the company and reads them afresh on each
// call, so one object serves the whole test.
TEST_F(TransacaoTEFTest, TheNextTefIdentifierCountsTheCompanysRowsAndWrapsToZeroAfterSixDigits) {
    TClasseTransacaoTEF transacao;
    EXPECT_EQ(transacao.GeraID_TEF(), 1);
    // Belongs to company 8, so company 7 still starts at 1.
    insereIdTef(1, 8, 999999);
    EXPECT_EQ(transacao.GeraID_TEF(), 1);
    insereIdTef(2, 7, 999998);
    EXPECT_EQ(transacao.GeraID_TEF(), 999999);
    // The next number would be 1000000, which has seven digits, so the count goes back to 0.
    insereIdTef(3, 7, 999999);
    EXPECT_EQ(transacao.GeraID_TEF(), 0);
}

// Covers two ways of having no database: a TDbUtil that was never connected and a null pointer.
// Both must raise an error, because returning normally would tell the caller that the payment was
// stored.
TEST_F(TransacaoTEFTest, WithoutADatabaseNothingIsReportedAsSaved) {
    Sistema->DBUtil = std::make_shared<TDbUtil>();
    EXPECT_THROW(TClasseTransacaoTEF::RegistraRespTEF(pagamentoAprovado()), Exception);
    EXPECT_THROW(TClasseTransacaoTEF::RegistraRespTEF(1, TMultiplusRetornoTransacao()), Exception);
    EXPECT_THROW(TClasseTransacaoTEF().GeraID_TEF(), Exception);
    Sistema->DBUtil.reset();
    EXPECT_THROW(TClasseTransacaoTEF::RegistraRespTEF(pagamentoAprovado()), Exception);
    // Reads through the fixture's own connection, which still works after Sistema->DBUtil is gone.
    EXPECT_EQ(linhas().size(), 0u);
}

TEST_F(TransacaoTEFTest, ALibraryResultCompletesItsRowAndKeepsWhatItDoesNotCarry) {
    // The row starts with two kinds of value. NSU has a counterpart in the result, so velho must
    // give way to 999; ID_TEF, PWINFO_REQNUM, COMPROVANTE_CANCELAMENTO, SITUACAO and INDICE_PAGTO
    // have none and must stay.
    db.execute(
        "INSERT INTO TTRANSACAO_TEF (ID, ID_EMPRESA, ID_TEF, PWINFO_REQNUM, COMPROVANTE_CANCELAMENTO, SITUACAO, "
        "INDICE_PAGTO, NSU) VALUES (5, 7, 77, 'REQ-1', 'via cancelada', 2, 1, 'velho')");
    TMultiplusRetornoTransacao retorno;
    retorno.NSU = "999";
    retorno.VALOR = 88.4;
    retorno.NOME_REDE = "CIELO";
    retorno.NOME_BANDEIRA = "MASTER";
    retorno.COD_AUTORIZACAO = "AUT";
    retorno.COD_REDE = "125";
    retorno.QTDE_PARCELAS = 2;
    retorno.CNPJ_AUTORIZADORA = "01027058000191";
    retorno.NOME_CLIENTE = "ANA";
    retorno.NSU_REDE = "N-1";
    retorno.COD_TIPO_TRANSACAO = "11";
    // Date and time arrive apart and are joined in one column, giving 27 December 2026, 09:30:15.
    retorno.Data = DateTime(2026, 12, 27);
    retorno.Hora = DateTime::fromTime(9, 30, 15);
    retorno.CUPOM = "COO 321";
    retorno.DESC_TRANSACAO = "Venda crédito";
    retorno.FORMA_PAGTO = "Cartão";
    retorno.TIPO_PAGTO = tmpCredito;
    retorno.TIPO_PARCELAMENTO = mfTefParceladoEstab;
    retorno.E2E = "E2E-1";
    retorno.ORIGEM = "Totem";
    retorno.CPFCNPJ = "12345678909";
    retorno.STATUS_TRANSACAO = "APROVADA";
    retorno.Comprovante = {"VIA CLIENTE", "R$ 88,40"};
    retorno.ComprovanteLoja = {"VIA LOJA"};
    TClasseTransacaoTEF::RegistraRespTEF(5, retorno);

    const auto salvas = linhas();
    // Still one row: the result completed row 5 instead of adding another.
    ASSERT_EQ(salvas.size(), 1u);
    const auto& row = salvas[0];
    EXPECT_EQ(row["ID_EMPRESA"].toInt(), 7);
    // The inserted row had no terminal; the 12 comes from the context.
    EXPECT_EQ(row["ID_TERMINAL"].toInt(), 12);
    EXPECT_EQ(row["NSU"].toString(), "999");
    EXPECT_DOUBLE_EQ(row["VALOR_TOTAL"].toDouble(), 88.4);
    EXPECT_EQ(row["REDE"].toString(), "CIELO");
    EXPECT_EQ(row["NOME_ADMINISTRADORA"].toString(), "MASTER");
    EXPECT_EQ(row["COD_AUTORIZACAO_TRANSACAO"].toString(), "AUT");
    EXPECT_EQ(row["CODIGO_REDE_AUTORIZADA"].toString(), "125");
    EXPECT_EQ(row["QTD_PARCELAS"].toInt(), 2);
    EXPECT_EQ(row["CNPJ_ADMINISTRADORA"].toString(), "01027058000191");
    EXPECT_EQ(row["NOME_CLIENTE"].toString(), "ANA");
    // Two numbers are kept apart: NSU_REDE goes to NSU_TEF, while the result's own NSU goes to the
    // column of that name.
    EXPECT_EQ(row["NSU_TEF"].toString(), "N-1");
    EXPECT_EQ(row["TIPO_TRANSACAO"].toString(), "11");
    EXPECT_EQ(variantToText(row["DATA_HORA_TRANSACAO_LOCAL"]), variantToText(DateTime(2026, 12, 27, 9, 30, 15)));
    EXPECT_EQ(row["DOC_VINCULADO"].toString(), "COO 321");
    EXPECT_EQ(row["DESCRICAO"].toString(), "Venda crédito");
    EXPECT_EQ(row["DESC_FORMA_PAGAMENTO"].toString(), "Cartão");
    EXPECT_EQ(row["TIPO_FORMA_PAGAMENTO"].toInt(), int(tmpCredito));
    // Saved as the enum's number in text, as with the other kind of response.
    EXPECT_EQ(row["TIPO_PARCELAMENTO"].toString(), "3");
    EXPECT_EQ(row["E2E"].toString(), "E2E-1");
    // The result's origin takes the place of Venda, the value that a new object starts with.
    EXPECT_EQ(row["ORIGEM"].toString(), "Totem");
    EXPECT_EQ(row["CPFCNPJ_CLIENTE"].toString(), "12345678909");
    EXPECT_EQ(row["STATUS_TRANSACAO"].toString(), "APROVADA");
    // The receipt's lines are joined with CR LF after each one, the last included.
    EXPECT_EQ(row["COMPROVANTE"].toString(), "VIA CLIENTE\r\nR$ 88,40\r\n");
    EXPECT_EQ(row["COMPROVANTE_LOJA"].toString(), "VIA LOJA\r\n");
    EXPECT_EQ(row["OPERADOR"].toString(), "MARIA");
    // What the result does not carry stays as it was stored.
    EXPECT_EQ(row["ID_TEF"].toInt(), 77);
    EXPECT_EQ(row["PWINFO_REQNUM"].toString(), "REQ-1");
    EXPECT_EQ(row["COMPROVANTE_CANCELAMENTO"].toString(), "via cancelada");
    EXPECT_EQ(row["SITUACAO"].toInt(), 2);
    EXPECT_EQ(row["INDICE_PAGTO"].toInt(), 1);
    // Dates that neither the row nor the result had stay null.
    EXPECT_TRUE(isNull(row["DATA_HORA_CUPOM"]));
    EXPECT_TRUE(isNull(row["DATA_HORA_TRANSACAO_HOST"]));

    // This constructor searches by NSU, network and amount, and all three have to match: 88.41
    // instead of 88.40 finds nothing. An object without a row has ID 0 and keeps its starting
    // values, as ORIGEM shows below.
    TClasseTransacaoTEF achada("999", "CIELO", 88.4);
    EXPECT_EQ(achada.ID, 5);
    EXPECT_EQ(TClasseTransacaoTEF("999", "CIELO", 88.41).ID, 0);
    EXPECT_EQ(TClasseTransacaoTEF(6).ID, 0);
    EXPECT_EQ(TClasseTransacaoTEF(6).ORIGEM, "Venda");
}

TEST_F(TransacaoTEFTest, AnotherCompanysRowIsNeitherFoundNorCompletedNorStamped) {
    // Rows 101 and 102 agree in NSU, network and amount and differ in company, so only the company
    // can decide between them.
    for (const QVariantList& linha :
         {QVariantList{101, 8, "777", 10.5, "Outra"}, QVariantList{102, 7, "777", 10.5, "Minha"},
          QVariantList{103, 8, "888", 20, "Outra"}})
        db.execute(
            "INSERT INTO TTRANSACAO_TEF (ID, ID_EMPRESA, NSU, REDE, VALOR_TOTAL, ORIGEM) "
            "VALUES (?, ?, ?, 'CIELO', ?, ?)",
            linha);
    // 101 has the lower key but belongs to company 8, so the search must pass over it.
    EXPECT_EQ(TClasseTransacaoTEF("777", "CIELO", 10.5).ID, 102);
    EXPECT_EQ(TClasseTransacaoTEF("888", "CIELO", 20).ID, 0);

    TMultiplusRetornoTransacao retorno;
    retorno.NSU = "999";
    retorno.VALOR = 30;
    // The id of another company's row counts as not found, and the result is saved as a new row
    // instead of being lost.
    TClasseTransacaoTEF::RegistraRespTEF(103, retorno);
    const auto salvas = linhas();
    // The three inserted rows and the new one.
    ASSERT_EQ(salvas.size(), 4u);
    // The result became a row of this company; the other company's row is as it was.
    EXPECT_EQ(salvas[0]["ID_EMPRESA"].toInt(), 7);
    // The new row got a key below 101 and so sorts first, which puts row 103 last, at index 3.
    EXPECT_EQ(salvas[0]["NSU"].toString(), "999");
    EXPECT_EQ(salvas[3]["ID"].toInt(), 103);
    EXPECT_EQ(salvas[3]["ID_EMPRESA"].toInt(), 8);
    EXPECT_EQ(salvas[3]["NSU"].toString(), "888");
    EXPECT_EQ(salvas[3]["ORIGEM"].toString(), "Outra");
}

// Follows a refused response to each place where it must leave a trace: the error, the file and
// the log.
TEST_F(TransacaoTEFTest, AResponseWhoseRowCannotBeStoredIsKeptInItsFileAndTheLogSaysWhere) {
    // Refuses exactly the NSU that pagamentoAprovado carries.
    db.execute("ALTER TABLE TTRANSACAO_TEF ADD CONSTRAINT CHK_NSU_RECUSADO CHECK (NSU <> '000123')");
    const QString arquivo = GetPastaTEF() + "RESP_TEF_41";
    // Holds a copy of the error so that it can be examined after the catch block. It stays empty
    // if nothing was raised, and the assertion below then stops the test.
    std::optional<TransacaoTEFNaoGravada> erro;
    try {
        TClasseTransacaoTEF::RegistraRespTEF(pagamentoAprovado());
    } catch (const TransacaoTEFNaoGravada& recusada) {
        erro = recusada;
    }
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->Arquivo, arquivo);
    EXPECT_THAT(erro->Message(), HasText("NSU 000123"));
    EXPECT_THAT(erro->Message(), HasText(arquivo));
    EXPECT_EQ(linhas().size(), 0u);
    QFile guardada(arquivo);
    ASSERT_TRUE(guardada.open(QFile::ReadOnly));
    EXPECT_EQ(guardada.readAll(), "000-000 = CRT\r\n001-000 = 41\r\n012-000 = 000123\r\n");
    guardada.close();
    QFile log(GetPastaLog() + GetNomeLogExcecao());
    ASSERT_TRUE(log.open(QFile::ReadOnly));
    EXPECT_THAT(QString::fromLatin1(log.readAll()), HasText(arquivo));

    // A manager that gave no raw answer still leaves what the row would have held, in a file of its own: the same id
    // must not take the response kept before.
    TACBrTEFResp semConteudo = pagamentoAprovado();
    // Without raw text the file is filled with the row's values as JSON instead.
    semConteudo.Conteudo.clear();
    // Makes the save fail by another route than the constraint: there is no database at all.
    Sistema->DBUtil.reset();
    EXPECT_THROW(TClasseTransacaoTEF::RegistraRespTEF(semConteudo), TransacaoTEFNaoGravada);
    // The first file is unchanged, as the second response with ID 41 was written under the name
    // ending in _2.
    EXPECT_EQ(readFile(arquivo), "000-000 = CRT\r\n001-000 = 41\r\n012-000 = 000123\r\n");
    const QString json = QString::fromLatin1(readFile(arquivo + "_2"));
    // The quotation marks belong to the search text, so the NSU has to stand as a complete JSON
    // string with its leading zeros.
    EXPECT_THAT(json, HasText("\"000123\""));
    EXPECT_THAT(json, HasText("\"A1B2C3\""));
}

}  // namespace
}  // namespace novaprox
