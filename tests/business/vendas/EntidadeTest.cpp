/*
 * Runs the entity class against a test database: lookup by ID or tax number, change of situation
 * with its history, addresses and contacts, supplier terms and the new-sale question. Tests insert
 * rows with plain SQL, call the class and then read either the object or the tables. Address and
 * contact lists are loaded on first use and kept in the object, so several tests check when they
 * must be dropped. The class reaches its database, user and company through the global Sistema,
 * which the tests adjust before calling it.
 */
#include "business/cadastros/RoundTrip.h"
#include "business/cadastros/UClasseEmpresasGrupoEmpresarial.h"
#include "business/parametros/UClasseParametros.h"
#include "business/vendas/UClasseEntidade.h"
#include "business/vendas/UClasseEntidadeHistorico.h"
#include "core/db/UDbUtil.h"
#include "support/DataObjectFixture.h"
#include "support/FakeClock.h"

namespace novaprox {
namespace {

class EntidadeTest : public DataObjectFixture {
protected:
    EntidadeTest()
        : DataObjectFixture(
              {"paises", "cidades", "enderecos_contatos", "entidades_auxiliares", "pessoas", "pagamentos"}) {
        // The apostrophe and the accent are deliberate test data: this login is written to the
        // history, and an unescaped quote would break the SQL statement.
        Sistema->_LoginUsuarioLogado = "d'Ávila";
    }

    void entidade(int id, const QString& cnpj, int situacao = 1, const QString& fantasia = {}) {
        db.execute("INSERT INTO TENTIDADE (ID, NOME_RAZAO, NOME_FANTASIA, CNPJ_CPF, SITUACAO) VALUES (?, ?, ?, ?, ?)",
                   {id, "Razão " + QString::number(id), fantasia, cnpj, situacao});
    }

    // The rows come without an ORDER BY, so callers may rely on positions only while the table
    // holds at most one row.
    ResultSet historico() {
        return db.execute(
            "SELECT ID_ENTIDADE, DATA_HORA, DESCRICAO, USUARIO, SITUACAO, ID_FLAG FROM TENTIDADE_HISTORICO");
    }

    FakeClock relogio{DateTime(2026, 3, 5, 14, 5, 9)};
};

TEST_F(EntidadeTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    // The column counts are pinned, so a column added to or removed from the mapping has to be
    // changed here as well.
    EXPECT_EQ(TClasseEntidade().GetDAO().DicionarioDados().Dados().size(), 88u);
    expectRoundTrip<TClasseEntidade>(db);
    EXPECT_EQ(TClasseEntidadeHistorico().GetDAO().DicionarioDados().Dados().size(), 7u);
    expectRoundTrip<TClasseEntidadeHistorico>(db);
}

TEST_F(EntidadeTest, ATaxNumberFindsOnlyTheEntityThatHoldsItAsWritten) {
    // The same digits with and without punctuation belong to two entities here. The lookup
    // compares the text as stored, so normalising the number before the search would make one of
    // them unreachable.
    entidade(1, "12.345.678/0001-90");
    entidade(2, "12345678000190");
    EXPECT_EQ(TClasseEntidade(QString("12.345.678/0001-90")).Id, 1);
    EXPECT_EQ(TClasseEntidade(QString("12345678000190")).Id, 2);
    EXPECT_EQ(TClasseEntidade(QString("99999999000199")).Id, 0);
    // A blank number must not fall through to the first row of the table.
    for (const QString& vazio : {QString(), QString("   ")}) {
        TClasseEntidade nenhuma(vazio);
        EXPECT_EQ(nenhuma.Id, 0);
        EXPECT_TRUE(nenhuma.IsEmpty);
    }
    EXPECT_EQ(TClasseEntidade(2).CnpjCpf, "12345678000190");
    EXPECT_TRUE(TClasseEntidade(3).IsEmpty);
}

TEST_F(EntidadeTest, ASituationChangeIsSavedAndRecordedWithTheSituationLeft) {
    entidade(1, "1", 1);
    entidade(2, "2", 1);
    // The entity gets the new situation, 2, while the history row keeps the one it left, 1. The
    // old value therefore has to be read before the update, and the message needs both names.
    EXPECT_TRUE(TClasseEntidade::AtualizaSituacao(1, 2, "Cheque devolvido"));
    EXPECT_EQ(db.scalar("SELECT SITUACAO FROM TENTIDADE WHERE ID = 1"), 2);
    EXPECT_EQ(db.scalar("SELECT SITUACAO FROM TENTIDADE WHERE ID = 2"), 1);
    ResultSet linhas = historico();
    ASSERT_EQ(linhas.rows.size(), 1u);
    EXPECT_EQ(linhas.rows[0][0], 1);
    EXPECT_EQ(variantToDateTime(linhas.rows[0][1]), DateTime(2026, 3, 5, 14, 5, 9));
    EXPECT_EQ(
        linhas.rows[0][2].toString(),
        "(Mensagem do sistema) Alteração de situação: de \"Ativo\" para \"Bloqueado\"\r\nMotivo: Cheque devolvido");
    EXPECT_EQ(linhas.rows[0][3], "d'Ávila");
    EXPECT_EQ(linhas.rows[0][4], 1);
    EXPECT_EQ(linhas.rows[0][5], 0);

    // A code without a name shows as two empty quotes.
    EXPECT_TRUE(TClasseEntidade::AtualizaSituacao(1, 7, "x"));
    // The second history row is picked by SITUACAO = 2 because that is the situation being left;
    // the new code, 7, appears in neither column nor text.
    EXPECT_EQ(db.scalar("SELECT DESCRICAO FROM TENTIDADE_HISTORICO WHERE SITUACAO = 2").toString(),
              "(Mensagem do sistema) Alteração de situação: de \"Bloqueado\" para \"\"\r\nMotivo: x");
}

TEST_F(EntidadeTest, NoSituationChangeWritesNothing) {
    entidade(1, "1", 3);
    db.execute("UPDATE TENTIDADE SET OPERADOR = 'antes'");
    EXPECT_FALSE(TClasseEntidade::AtualizaSituacao(1, 3, "de novo"));
    // An unknown ID also gives false. The row count checked below shows that it does not insert an
    // entity by accident.
    EXPECT_FALSE(TClasseEntidade::AtualizaSituacao(9, 1, "ninguém"));
    EXPECT_TRUE(historico().rows.empty());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TENTIDADE"), 1);
    EXPECT_EQ(db.scalar("SELECT SITUACAO FROM TENTIDADE"), 3);
}

TEST_F(EntidadeTest, SituationNamesAndDerivedTexts) {
    const std::vector<std::pair<int, QString>> nomes{
        {0, "Inativo"}, {1, "Ativo"}, {2, "Bloqueado"}, {3, "Protestado"}, {4, "Com pendência"}, {5, ""}, {-1, ""}};
    for (const auto& [codigo, nome] : nomes)
        EXPECT_EQ(TClasseEntidade::GetSituacao(codigo), nome) << codigo;

    TClasseEntidade entidade;
    // The punctuated personal number is 14 characters long, the same as a company number's count
    // of digits, so the raw text length alone cannot separate the two kinds.
    const std::vector<std::pair<QString, bool>> documentos{
        {"123.456.789-01", false}, {"12345678901", false}, {"12.345.678/0001-90", true}, {"", false}};
    for (const auto& [documento, juridica] : documentos) {
        entidade.CnpjCpf = documento;
        EXPECT_EQ(entidade.EhPessoaJuridica(), juridica) << documento;
    }
    entidade.NomeRazao = "Comércio Ltda";
    EXPECT_EQ(entidade.StrNome(), "Comércio Ltda");
    entidade.NomeFantasia = "Loja";
    EXPECT_EQ(entidade.StrNome(), "Loja");
}

TEST_F(EntidadeTest, AddressesAndContactsAreReadOnFirstUseFromTheEntityOwnRows) {
    entidade(1, "1");
    entidade(2, "2");
    db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF) VALUES (5, 'Campinas', 'SP')");
    // COMPLEMENTO is NULL, so the address line must end after the number, without a trailing
    // comma. Once it is filled, it becomes a third part.
    db.execute(
        "INSERT INTO TENTIDADE_ENDERECO (ID, ID_ENTIDADE, CEP, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, ID_CIDADE) "
        "VALUES (1, 1, '13000-000', 'Rua A', '10', NULL, 'Centro', 5)");
    db.execute("INSERT INTO TENTIDADE_ENDERECO (ID, ID_ENTIDADE, ENDERECO, NUMERO) VALUES (2, 2, 'Rua B', '20')");
    db.execute("INSERT INTO TENTIDADE_CONTATO (ID, ID_ENTIDADE, FONE, EMAIL) VALUES (1, 1, '1999', 'a@b.com')");

    TClasseEntidade uma(1);
    ASSERT_NE(uma.GetEnderecos(), nullptr);
    EXPECT_EQ(uma.GetEnderecos()->Count(), 1);
    EXPECT_EQ(uma.StrEnderecoNumero(), "Rua A,10");
    EXPECT_EQ(uma.StrBairro(), "Centro");
    EXPECT_EQ(uma.StrCEP(), "13000-000");
    EXPECT_EQ(uma.StrCidadeUf(), "Campinas / SP");
    EXPECT_EQ(uma.StrTelefone(), "1999");
    // No mobile number was inserted, so the ordinary phone number is given instead.
    EXPECT_EQ(uma.StrCelular(), "1999");
    EXPECT_EQ(uma.StrEmail(), "a@b.com");

    // The lists stay as read until they are dropped.
    db.execute("UPDATE TENTIDADE_ENDERECO SET COMPLEMENTO = 'Fundos' WHERE ID = 1");
    // The database already holds the complement, but the object answers from its loaded list.
    // LimparListas forces a new read at the next use.
    EXPECT_EQ(uma.StrEnderecoNumero(), "Rua A,10");
    uma.LimparListas();
    EXPECT_EQ(uma.StrEnderecoNumero(), "Rua A,10, Fundos");

    TClasseEntidade outra(2);
    EXPECT_EQ(outra.StrEnderecoNumero(), "Rua B,20");
    EXPECT_EQ(outra.StrTelefone(), "");
    EXPECT_EQ(outra.GetContatos()->Count(), 0);

    TClasseEntidade nova;
    // An entity not yet saved has no lists at all, whereas the saved entity 2 has an empty contact
    // list. Callers must check for null, while the text methods turn both cases into empty text.
    EXPECT_EQ(nova.GetEnderecos(), nullptr);
    EXPECT_EQ(nova.GetContatos(), nullptr);
    EXPECT_EQ(nova.StrEnderecoNumero(), "");
    EXPECT_EQ(nova.StrEmail(), "");
}

TEST_F(EntidadeTest, LoadingAnotherEntityIntoTheObjectLeavesTheFirstOnesDetailsAlone) {
    entidade(1, "1");
    entidade(2, "2");
    db.execute("INSERT INTO TENTIDADE_ENDERECO (ID, ID_ENTIDADE, ENDERECO, NUMERO) VALUES (1, 1, 'Rua A', '10')");
    db.execute("INSERT INTO TENTIDADE_ENDERECO (ID, ID_ENTIDADE, ENDERECO, NUMERO) VALUES (2, 2, 'Rua B', '20')");
    db.execute("INSERT INTO TENTIDADE_CONTATO (ID, ID_ENTIDADE, FONE) VALUES (1, 1, '1999')");

    TClasseEntidade objeto(1);
    EXPECT_EQ(objeto.StrEnderecoNumero(), "Rua A,10");
    EXPECT_EQ(objeto.StrTelefone(), "1999");
    // Buscar reuses the object, so the lists loaded for entity 1 must go with it. Otherwise entity
    // 2 would show the address Rua A and the phone 1999.
    objeto.Buscar(2);
    EXPECT_EQ(objeto.StrEnderecoNumero(), "Rua B,20");
    EXPECT_EQ(objeto.StrTelefone(), "");

    // The list is loaded on purpose before switching entity. If it survived Buscar, Salvar would
    // store address 1 under entity 2 and take it away from its owner.
    TClasseEntidade salvo(1);
    ASSERT_EQ(salvo.GetEnderecos()->Count(), 1);
    salvo.Buscar(2);
    ASSERT_TRUE(salvo.Salvar());
    EXPECT_EQ(db.scalar("SELECT LIST(ID_ENTIDADE) FROM TENTIDADE_ENDERECO WHERE ID = 1"), "1");
    EXPECT_EQ(db.scalar("SELECT ID_ENTIDADE FROM TENTIDADE_CONTATO WHERE ID = 1"), 1);
}

TEST_F(EntidadeTest, ANewEntitySavesItsNewAddressesAndContactsUnderItsNewId) {
    // The generator hands out 41 next. The entity needs that number before its details are
    // written, since both detail rows must carry it in ID_ENTIDADE.
    db.execute("SET GENERATOR GEN_ENTIDADE TO 40");
    db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF) VALUES (5, 'Campinas', 'SP')");
    TClasseEntidade nova;
    nova.NomeRazao = "Nova";
    auto endereco = std::make_unique<TENTIDADE_ENDERECO>();
    endereco->CEP = "13000-000";
    endereco->Endereco = "Rua C";
    endereco->Numero = "3";
    endereco->Bairro = "Centro";
    endereco->IdCidade = 5;
    nova.NovoEndereco().Adicionar(std::move(endereco));
    auto contato = std::make_unique<TClasseContato>();
    contato->Fone = "1933";
    nova.NovoContato().Adicionar(std::move(contato));
    ASSERT_TRUE(nova.Salvar());
    EXPECT_EQ(nova.Id, 41);
    EXPECT_EQ(db.scalar("SELECT ID_ENTIDADE FROM TENTIDADE_ENDERECO WHERE ENDERECO = 'Rua C'"), 41);
    EXPECT_EQ(db.scalar("SELECT ID_ENTIDADE FROM TENTIDADE_CONTATO WHERE FONE = '1933'"), 41);
    EXPECT_EQ(TClasseEntidade(41).StrEnderecoNumero(), "Rua C,3");
}

TEST_F(EntidadeTest, CommissionAndSupplierTerms) {
    db.execute("INSERT INTO TPRAZO_ENTREGA (ID, NR_DIAS) VALUES (1, 30)");
    db.execute("INSERT INTO TPRAZO_ENTREGA (ID, NR_DIAS) VALUES (2, 7)");
    db.execute(
        "INSERT INTO TENTIDADE (ID, PERC_COMISSAO_VENDA, ID_PRAZO_FATURAMENTO, ID_PRAZO_ENTREGA) "
        "VALUES (1, 2.5, 1, 2)");
    // Entity 2 has no commission and no invoicing term, and its delivery term 9 does not exist.
    // All three read as 0, yet ObterPrazosFornecedor still returns true because the entity itself
    // was found.
    db.execute("INSERT INTO TENTIDADE (ID, ID_PRAZO_ENTREGA) VALUES (2, 9)");
    EXPECT_DOUBLE_EQ(TClasseEntidade::GetPCComissaoVenda(1), 2.5);
    EXPECT_DOUBLE_EQ(TClasseEntidade::GetPCComissaoVenda(2), 0);
    EXPECT_DOUBLE_EQ(TClasseEntidade::GetPCComissaoVenda(3), 0);

    int faturamento = -1;
    int entrega = -1;
    EXPECT_TRUE(TClasseEntidade::ObterPrazosFornecedor(1, faturamento, entrega));
    EXPECT_EQ(faturamento, 30);
    EXPECT_EQ(entrega, 7);
    EXPECT_TRUE(TClasseEntidade::ObterPrazosFornecedor(2, faturamento, entrega));
    EXPECT_EQ(faturamento, 0);
    EXPECT_EQ(entrega, 0);
    // Set back to -1 so that the zeros below prove that both outputs are written even when the
    // entity is missing.
    faturamento = entrega = -1;
    EXPECT_FALSE(TClasseEntidade::ObterPrazosFornecedor(3, faturamento, entrega));
    EXPECT_EQ(faturamento, 0);
    EXPECT_EQ(entrega, 0);
}

TEST_F(EntidadeTest, ASaleIsNewUnlessTheCustomerHasAnInvoicedOrderWithinTheDaysOfInactivity) {
    auto empresa = std::make_shared<TEmpresa>();
    empresa->Parametros = std::make_shared<TParametros>();
    empresa->Parametros->ParamEntidade = std::make_unique<TClasseParamEntidades>();
    empresa->Parametros->ParamEntidade->DIAS_INATIVIDADE = 90;
    Sistema->SetEmpresa(empresa);
    Sistema->_CodigoEmpresaLogada = 1;
    const auto pedido = [this](int id, int status, int idEmpresa, int cliente, int diasAtras) {
        db.execute(
            "INSERT INTO TDAV_PRE_VENDA (ID, STATUS, ID_EMPRESA, ID_CLIENTE, DT_HR_EMISSAO) VALUES (?, ?, ?, ?, ?)",
            {id, status, idEmpresa, cliente, QVariant::fromValue(relogio.now().addDays(-diasAtras))});
    };
    // With a limit of 90 days, an order 89 days old (6 December 2025) keeps customer 10 active,
    // and one 91 days old makes customer 11 new again. Customer 13 has no order at all and counts
    // as new.
    pedido(1, 1, 1, 10, 89);
    pedido(2, 1, 1, 11, 91);
    // Neither an order that is not invoiced nor one of another company counts.
    pedido(3, 0, 1, 12, 1);
    pedido(4, 1, 2, 12, 1);
    EXPECT_FALSE(TClasseEntidade::EhVendaNovaReativacao(10));
    EXPECT_TRUE(TClasseEntidade::EhVendaNovaReativacao(11));
    EXPECT_TRUE(TClasseEntidade::EhVendaNovaReativacao(12));
    EXPECT_TRUE(TClasseEntidade::EhVendaNovaReativacao(13));
    // The company was put into the shared Sistema, so it is taken out again when the test ends.
    Sistema->SetEmpresa(nullptr);
}

TEST_F(EntidadeTest, WithoutADatabaseTheQuestionsGiveTheirNeutralAnswers) {
    entidade(1, "1");
    // This replaces the connection with an unconnected one. Entity 1 does exist in the test
    // database, so the zeros, the false and the empty object come from the lack of a connection,
    // and a sale then counts as new.
    Sistema->DBUtil = std::make_shared<TDbUtil>();
    EXPECT_DOUBLE_EQ(TClasseEntidade::GetPCComissaoVenda(1), 0);
    int faturamento = -1;
    int entrega = -1;
    EXPECT_FALSE(TClasseEntidade::ObterPrazosFornecedor(1, faturamento, entrega));
    EXPECT_EQ(faturamento, 0);
    EXPECT_TRUE(TClasseEntidade::EhVendaNovaReativacao(1));
    EXPECT_TRUE(TClasseEntidade(1).IsEmpty);
}

}  // namespace
}  // namespace novaprox
