/*
 * Checks the base behaviour of persistent objects without a database: property access by name,
 * modes, validation, observers, copies and bound controls. Most of it meets in SetPropertyValue,
 * which finds the property, converts the value and stores it. In the insert and edit modes it then
 * also checks the rules of that property, updates the object's message list and the bound control,
 * and notifies the observers. In view mode the value is stored without those later steps, so the
 * tests switch the mode first wherever they expect messages or notifications.
 */
#include <set>
#include <thread>

#include "SampleObjects.h"
#include "framework/UClassePadraoLog.h"
#include "platform/Lists.h"
#include "support/TestSistema.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

class ClassePadraoTest : public testing::Test {
protected:
    // Declared before amostra, so it is built before the object and destroyed after it.
    TestSistema sistema;
    TClasseAmostra amostra;
};

TEST_F(ClassePadraoTest, ANewObjectIsEmptyInViewModeWithItsIdentifierAndItsRules) {
    EXPECT_TRUE(amostra.IsEmpty);
    EXPECT_EQ(amostra.Operacao(), OpVisualizar);
    EXPECT_EQ(amostra.OperacaoDetalhe, opdNenhum);
    // The pattern is a version 4 UUID in braces and capitals: the third group starts with 4, the
    // fourth with 8, 9, A or B.
    EXPECT_THAT(amostra.IDCLASS.toStdString(),
                testing::MatchesRegex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\})"));
    // Objects made on the same thread and on others never share an identifier.
    std::set<QString> identifiers{amostra.IDCLASS};
    for (int index = 0; index < 1000; ++index)
        identifiers.insert(TClasseAmostra().IDCLASS);
    // Joined at once, so the set is never used by two threads together. One identifier, 1000 and
    // this one make 1002.
    std::thread([&] { identifiers.insert(TClasseAmostra().IDCLASS); }).join();
    EXPECT_EQ(identifiers.size(), 1002u);
    ASSERT_EQ(amostra.Validacoes.size(), 2u);
    EXPECT_EQ(amostra.Validacoes[0].Propriedade, "Id");
    EXPECT_EQ(amostra.Validacoes[1].Mensagem, "Por favor, preencha o campo %s.");

    // Own properties in declaration order, then the base's.
    QStringList nomes;
    for (const PropertyInfo* propriedade : amostra.TipoClasse().properties())
        nomes << propriedade->name;
    EXPECT_EQ(nomes.first(), "Id");
    EXPECT_EQ(nomes.last(), "IDCLASS");
}

TEST_F(ClassePadraoTest, PropertiesByNameIgnoreCaseConvertAndSkipWhatCannotBeWritten) {
    amostra.SetPropertyValue("nome", "Caixa");
    amostra.SetPropertyValue("QUANTIDADE", "12");
    amostra.SetPropertyValue("Contador", QVariant(qint64(9'007'199'254'740'993)));
    amostra.SetPropertyValue("Situacao", 1);
    amostra.SetPropertyValue("DataHora", QVariant(DateTime(2024, 2, 29, 13, 5)));
    amostra.SetPropertyValue("NaoExiste", 5);
    EXPECT_EQ(amostra.Nome, "Caixa");
    EXPECT_EQ(amostra.Quantidade, 12);
    EXPECT_EQ(amostra.Contador, 9'007'199'254'740'993);
    EXPECT_EQ(amostra.Situacao, tlSim);
    EXPECT_EQ(amostra.DataHora, DateTime(2024, 2, 29, 13, 5));
    EXPECT_EQ(amostra.GetPropertyValue("situacao"), QVariant(1));
    EXPECT_TRUE(isNull(amostra.GetPropertyValue("NaoExiste")));
    EXPECT_TRUE(amostra.TemProperty("itens"));
    // A dotted path is not followed here; only the object's own property names count.
    EXPECT_FALSE(amostra.TemProperty("Itens.Nome"));

    // A value that cannot be converted throws and leaves the earlier 12 in place, whereas an
    // unknown name, as above, is ignored without an error.
    EXPECT_EQ(errorOf([&] { amostra.SetPropertyValue("Quantidade", "doze"); }),
              "Erro de Cast ao gravar a propriedade Quantidade da classe TClasseAmostra Valor=doze");
    EXPECT_EQ(amostra.Quantidade, 12);
    EXPECT_EQ(amostra.Log().Linhas(),
              QStringList{"ErroErro de Cast ao gravar a propriedade Quantidade da classe TClasseAmostra Valor=doze"});
}

TEST_F(ClassePadraoTest, ChangesNotifyOnlyInTheEditingModesEvenWhenTheValueStays) {
    ContadorNotificacoes observador;
    amostra.AdicionarObserver(&observador);
    amostra.SetPropertyValue("Nome", "A");
    EXPECT_EQ(observador.vezes, 0);
    for (TOperacao modo : {OpNovo, OpEditar}) {
        modo == OpNovo ? amostra.SetInsercao() : amostra.SetEdicao();
        amostra.SetPropertyValue("Nome", "A");
        EXPECT_EQ(amostra.Operacao(), modo);
    }
    // One notification for each mode, although Nome was already "A" both times; switching the mode
    // adds none by itself. Cancelar below adds the third.
    EXPECT_EQ(observador.vezes, 2);
    EXPECT_EQ(observador.ultima, &amostra);
    amostra.Cancelar();
    EXPECT_EQ(amostra.Operacao(), OpVisualizar);
    EXPECT_EQ(observador.vezes, 3);
    // The observer is a local that dies before the fixture's amostra, so it is removed before its
    // address becomes invalid.
    amostra.RemoverObserver(&observador);
    amostra.Notificar();
    EXPECT_EQ(observador.vezes, 3);
}

TEST_F(ClassePadraoTest, ValidationIsInertInViewModeAndNamesTheFieldByItsDisplayName) {
    amostra.Validar();
    EXPECT_TRUE(amostra.MensagensValidacao.empty());
    EXPECT_EQ(amostra.GetMsgValidacao(), "");

    amostra.SetEdicao();
    amostra.Validar();
    EXPECT_EQ(amostra.GetMsgValidacao(),
              "Por favor, preencha o campo Id.\r\nPor favor, preencha o campo Nome da amostra.\r\n");
    // A single space satisfies the required rule, which rejects only a truly empty text. Setting
    // Nome lifts its own message and leaves the one for Id.
    amostra.SetPropertyValue("Nome", " ");
    EXPECT_EQ(amostra.MensagensValidacao.size(), 1u);
    EXPECT_EQ(amostra.GetMsgValidacao(0)->NomeProp, "Id");
    EXPECT_THROW(amostra.GetMsgValidacao(1), RangeError);

    amostra.AddMsgValidacao("Geral");
    // A repeated general message is kept once: with the one for Id that makes two.
    amostra.AddMsgValidacao("Geral");
    EXPECT_EQ(amostra.MensagensValidacao.size(), 2u);
    EXPECT_EQ(errorOf([&] { amostra.ShowMsgValidacao(); }),
              "Ocorreram os seguintes erros ao salvar o registro.  Por favor, preencha o campo Id.\r\nGeral\r\n");
}

TEST_F(ClassePadraoTest, RulesOfEachKindKeepTheirDefaultMessagesAndBounds) {
    struct Case {
        TValidacao regra;
        QVariant valido;
        QVariant invalido;
        QString mensagem;
    };
    // Each row holds a rule, a value that passes, one that fails and the expected text. The strict
    // kinds reject the bound itself (10 is not greater than 10), the "ou igual" kinds accept it.
    // ttvTextoMenor checks a minimum length, so "abc" passes 3 and "ab" fails. In the
    // TValidacaoVazio row, false == false is simply true, and a plain false counts as not filled
    // in.
    const std::vector<Case> cases = {
        {TValidacao(ttvNumeroMaior, 10), 11, 10, "O valor de %s deve ser maior que 10."},
        {TValidacao(ttvNumeroMenor, 2.5), 2, 2.5, "O valor de %s deve ser menor que 2,5."},
        {TValidacao(ttvNumeroMaiorIgual, 3), 3, 2, "O valor de %s deve ser maior ou igual à 3."},
        {TValidacao(ttvNumeroMenorIgual, 3), 3, 4, "O valor de %s deve ser menor ou igual à 3."},
        {TValidacao(ttvTextoMenor, 3), "abc", "ab", "O campo %s deve ter no mínimo 3 caracteres."},
        {TValidacao(ttvEmail), "ana@loja.com.br", "ana@loja", ""},
        {TValidacaoVazio(), false == false, false, "Por favor, preencha o campo %s."},
        {TValidacao(ttvUnico), "x", QVariant(), ""},
    };
    for (Case c : cases) {
        EXPECT_TRUE(c.regra.Validar(c.valido)) << c.mensagem;
        // ttvUnico has no failing value in the table, so only its passing side is checked. An
        // empty text in the table skips the comparison; those messages are checked after the loop.
        if (c.regra.TipoValidacao != ttvUnico) {
            EXPECT_FALSE(c.regra.Validar(c.invalido)) << c.mensagem;
        }
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(c.regra.GetMensagem(), c.mensagem);
        }
    }
    EXPECT_TRUE(TValidacaoVazio().Validar(" "));
    EXPECT_FALSE(TValidacaoVazio().Validar(""));
    EXPECT_EQ(TValidacao(ttvNumeroMaior).GetMensagem(), "O valor de %s deve ser maior que 0.");
    EXPECT_THAT(TValidacao(ttvEmail).GetMensagem(), HasText("e-mail informado não é válido!\r\nValide"));
    EXPECT_EQ(TValidacao(ttvUnico).GetMensagem(), "");
}

TEST_F(ClassePadraoTest, AddedRulesRunTheirFunctionOnceEachAndKeepOneMessagePerProperty) {
    bool aceita = false;
    amostra.AdicionarValidacao("Quantidade", "%s sem estoque", [&aceita] { return aceita; });
    // The same property and text join the existing rule, so the two initial rules grow to three,
    // not four. This function accepts, yet the message still appears while the first one refuses.
    amostra.AdicionarValidacao("Quantidade", "%s sem estoque", [] { return true; });
    EXPECT_EQ(amostra.Validacoes.size(), 3u);
    EXPECT_TRUE(amostra.TemValidacao("Quantidade", "%s sem estoque"));
    amostra.SetEdicao();
    amostra.SetPropertyValue("Quantidade", 1);
    amostra.SetPropertyValue("Quantidade", 2);
    ASSERT_EQ(amostra.MensagensValidacao.size(), 1u);
    EXPECT_EQ(amostra.MensagensValidacao[0]->Mensagem, "Quantidade sem estoque");
    // The first function holds aceita by reference, so the next change of Quantidade sees the new
    // value and lifts the message.
    aceita = true;
    amostra.SetPropertyValue("Quantidade", 3);
    EXPECT_TRUE(amostra.MensagensValidacao.empty());
}

TEST_F(ClassePadraoTest, CopiarCopiesStoredValuesIntoAViewModeClone) {
    amostra.Nome = "Origem";
    amostra.Contador = 1LL << 40;
    amostra.Foto = QByteArray("\x00\xff\x80", 3);
    amostra.SetEdicao();
    std::unique_ptr<TClassePadrao> destino;
    // Copiar creates the clone itself and hands it over through the empty pointer. The clone is in
    // view mode although the source is being edited.
    amostra.Copiar(destino);
    auto& copia = dynamic_cast<TClasseAmostra&>(*destino);
    EXPECT_EQ(copia.Operacao(), OpVisualizar);
    EXPECT_EQ(copia.Nome, "Origem");
    EXPECT_EQ(copia.Contador, 1LL << 40);
    EXPECT_EQ(copia.Foto, amostra.Foto);
    // The identifier is copied like other properties, so a clone shares it with its source, unlike
    // a newly constructed object.
    EXPECT_EQ(copia.IDCLASS, amostra.IDCLASS);
}

TEST_F(ClassePadraoTest, NameParsingAndDottedPaths) {
    const TNomePropriedade simples("Nome");
    EXPECT_FALSE(simples.IsSubClasse);
    EXPECT_EQ(simples.NomePrefixo, "Nome");
    // The name is split at the first dot only, so the suffix is itself a dotted path that can be
    // parsed again.
    const TNomePropriedade pontuado("Pais.Regiao.Nome");
    EXPECT_TRUE(pontuado.IsSubClasse);
    EXPECT_EQ(pontuado.NomePrefixo, "Pais");
    EXPECT_EQ(pontuado.NomeSufixo, "Regiao.Nome");
}

// A label given with the column is returned unchanged; a column without one, and with a name that
// is not known, answers with that name.
TEST(AtributoTest, TheAliasFallsBackToTheDictionaryLabel) {
    EXPECT_EQ(TAtributo("CODIGO_TOM", "Código TOM").GetApelido(), "Código TOM");
    EXPECT_EQ(TAtributo("UM_CAMPO_QUE_NAO_EXISTE").GetApelido(), "UM_CAMPO_QUE_NAO_EXISTE");
}

}  // namespace
}  // namespace novaprox

namespace novaprox {
namespace {

// Stands in for a bound control and records what it is told, so a test can read the message shown
// and whether it was detached.
class ControleFalso : public IControleVinculado {
public:
    explicit ControleFalso(QString propriedade) : propriedade_(std::move(propriedade)) {}
    QString NomePropriedade() const override { return propriedade_; }
    void MostrarMensagem(const QString& mensagem) override { mostrada = mensagem; }
    void LimparMensagem() override { mostrada.clear(); }
    void Desvincular() override { desvinculado = true; }
    QString mostrada;
    bool desvinculado = false;

private:
    QString propriedade_;
};

TEST(ControleVinculadoTest, ABoundControlShowsAndClearsItsPropertysMessageAndIsDetachedAtTheEnd) {
    TestSistema sistema;
    // The controls are declared outside the block because they must outlive amostra, which keeps
    // their addresses and calls Desvincular when it is destroyed. The lower-case name still
    // matches the property Nome.
    ControleFalso nome("nome");
    ControleFalso outro("Quantidade");
    {
        TClasseAmostra amostra;
        amostra.Componentes = {&nome, &outro};
        amostra.SetEdicao();
        amostra.SetPropertyValue("Nome", "");
        EXPECT_EQ(nome.mostrada, "Por favor, preencha o campo Nome da amostra.");
        EXPECT_EQ(outro.mostrada, "");
        amostra.SetPropertyValue("Nome", "Preenchido");
        EXPECT_EQ(nome.mostrada, "");
    }
    EXPECT_TRUE(nome.desvinculado);
    EXPECT_TRUE(outro.desvinculado);
}

}  // namespace
}  // namespace novaprox
