#include <ctime>

#include "platform/Exception.h"
#include "platform/reflection/FieldJson.h"
#include "platform/text/Json.h"
#include "support/Testing.h"

namespace novaprox {
namespace {

enum class TCor { Azul, Verde, Vermelho };

struct Lote : Reflected {
    static const ClassInfo& Info() {
        static const ClassInfo info = describe<Lote>("Lote").field("Numero", &Lote::Numero);
        return info;
    }
    QString Numero;
};

struct Produto : Reflected {
    static const ClassInfo& Info() {
        using C = Produto;
        static const ClassInfo info =
            describe<C>("Produto")
                .field("IdProduto", &C::IdProduto)
                .field("Codigo", &C::Codigo)
                .field("Estoque", &C::Estoque)
                .field("Preco", &C::Preco)
                .field("Ativo", &C::Ativo)
                .field("Cor", &C::Cor)
                .field("Validade", &C::Validade)
                .field("Foto", &C::Foto)
                .field("fator_bonificacao", &C::fator_bonificacao, JsonKey{"ator_bonificacao"})
                .getter("Descricao", &C::Descricao)
                .object("Principal", &C::Principal)
                .list("Lotes", &C::Lotes);
        return info;
    }
    QString Descricao() const { return "P" + Codigo; }

    int IdProduto = 0;
    QString Codigo;
    qint64 Estoque = 0;
    double Preco = 0;
    bool Ativo = false;
    TCor Cor = TCor::Azul;
    DateTime Validade;
    QByteArray Foto;
    double fator_bonificacao = 0;
    std::unique_ptr<Lote> Principal;
    std::vector<std::unique_ptr<Lote>> Lotes;
};

Produto exemplo() {
    Produto produto;
    produto.IdProduto = 12;
    produto.Codigo = "Açúcar \"fino\" 漢";
    produto.Estoque = 9'007'199'254'740'993;
    produto.Preco = 4.25;
    produto.Ativo = true;
    produto.Cor = TCor::Vermelho;
    produto.Validade = DateTime(2024, 2, 29, 13, 5, 7, 250);
    produto.Foto = QByteArray("\x00\xff", 2);
    produto.fator_bonificacao = 1.5;
    produto.Principal = std::make_unique<Lote>();
    produto.Principal->Numero = "L1";
    for (const char* numero : {"A", "B"}) {
        produto.Lotes.push_back(std::make_unique<Lote>());
        produto.Lotes.back()->Numero = numero;
    }
    return produto;
}

TEST(FieldJsonTest, EveryStoredMemberTravelsUnderItsLowerCasedNameInItsOwnJsonType) {
    Produto produto = exemplo();
    const Json json = toFieldJson(produto, Produto::Info());
    EXPECT_EQ(json["idProduto"], 12);
    EXPECT_EQ(json["codigo"], "Açúcar \"fino\" 漢");
    EXPECT_EQ(json["estoque"], 9'007'199'254'740'993);
    EXPECT_EQ(json["preco"], 4.25);
    EXPECT_EQ(json["ativo"], true);
    EXPECT_EQ(json["cor"], 2);
    EXPECT_EQ(json["validade"],
              DateTime(2024, 2, 29, 13, 5, 7, 250).toQDateTime().toUTC().toString(Qt::ISODateWithMs).toStdString());
    EXPECT_EQ(json["foto"], "AP8=");
    EXPECT_EQ(json["ator_bonificacao"], 1.5);
    EXPECT_FALSE(json.contains("descricao")) << "derived values are left out";
    EXPECT_EQ(json["principal"]["numero"], "L1");
    EXPECT_EQ(json["lotes"].size(), 2u);
    EXPECT_EQ(json["lotes"][1]["numero"], "B");
    EXPECT_TRUE(toFieldJson(*std::make_unique<Produto>(), Produto::Info())["validade"].is_null());
}

TEST(FieldJsonTest, TextComesBackAsAnEqualObject) {
    Produto produto = exemplo();
    const std::unique_ptr<Produto> lido = fromFieldJsonText<Produto>(toFieldJsonText(produto, Produto::Info()));
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->IdProduto, 12);
    EXPECT_EQ(lido->Codigo, produto.Codigo);
    EXPECT_EQ(lido->Estoque, produto.Estoque);
    EXPECT_EQ(lido->Preco, 4.25);
    EXPECT_TRUE(lido->Ativo);
    EXPECT_EQ(lido->Cor, TCor::Vermelho);
    EXPECT_EQ(lido->Validade, produto.Validade);
    EXPECT_EQ(lido->Foto, produto.Foto);
    EXPECT_EQ(lido->fator_bonificacao, 1.5);
    ASSERT_NE(lido->Principal, nullptr);
    EXPECT_EQ(lido->Principal->Numero, "L1");
    ASSERT_EQ(lido->Lotes.size(), 2u);
    EXPECT_EQ(lido->Lotes[0]->Numero, "A");

    const std::unique_ptr<Produto> copia = ClonarViaJson(produto);
    EXPECT_NE(copia->Principal.get(), produto.Principal.get());
    EXPECT_EQ(copia->Lotes[1]->Numero, "B");
}

TEST(FieldJsonTest, EmptyAndNullGiveNothingAndAnythingElseButAnObjectRaises) {
    EXPECT_EQ(fromFieldJsonText<Produto>(""), nullptr);
    EXPECT_EQ(fromFieldJsonText<Produto>("null"), nullptr);
    for (const char* text : {"[1]", "12", "{", "\"texto\""})
        EXPECT_EQ(errorOf([text] { fromFieldJsonText<Produto>(text); }), "The input value is not a valid Object")
            << text;
    EXPECT_THROW(fromFieldJsonText<Produto>(R"({"idProduto": "doze"})"), ConvertError);
    const std::unique_ptr<Produto> parcial = fromFieldJsonText<Produto>(R"({"codigo": "X", "outro": 1})");
    EXPECT_EQ(parcial->Codigo, "X");
    EXPECT_EQ(parcial->IdProduto, 0);
}

/// Runs the test in a zone whose clocks changed for summer time, and puts the process's zone back after it.
class InSaoPaulo : public testing::Test {
protected:
    InSaoPaulo() : before_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", "America/Sao_Paulo");
        tzset();
    }
    ~InSaoPaulo() override {
        if (had_)
            qputenv("TZ", before_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray before_;
    bool had_;
};

TEST_F(InSaoPaulo, EveryDateKeepsItsDayThroughTheJson) {
    // Midnight of 2 November 1985 and of 4 November 2018 never showed on the clocks: they jumped to one o'clock. A
    // date comes back as itself, and a time that the clocks skipped as far after the jump, on its own day.
    struct Case {
        DateTime local;
        const char* utc;
        DateTime back;
    };
    for (const Case& each : std::vector<Case>{
             {DateTime(1985, 11, 2), "1985-11-02T03:00:00.000Z", DateTime(1985, 11, 2)},
             {DateTime(2018, 11, 4), "2018-11-04T03:00:00.000Z", DateTime(2018, 11, 4)},
             {DateTime(2018, 11, 4, 0, 30), "2018-11-04T03:30:00.000Z", DateTime(2018, 11, 4, 1, 30)},
             {DateTime(2018, 11, 4, 1, 0, 0, 1), "2018-11-04T03:00:00.001Z", DateTime(2018, 11, 4, 1, 0, 0, 1)},
             {DateTime(2018, 11, 3, 23, 59), "2018-11-04T02:59:00.000Z", DateTime(2018, 11, 3, 23, 59)},
             {DateTime(2018, 2, 17, 23, 30), "2018-02-18T02:30:00.000Z", DateTime(2018, 2, 17, 23, 30)},
             {DateTime(2024, 2, 29, 13, 5, 7, 250), "2024-02-29T16:05:07.250Z", DateTime(2024, 2, 29, 13, 5, 7, 250)},
         }) {
        Produto produto;
        produto.Validade = each.local;
        EXPECT_EQ(toFieldJson(produto, Produto::Info())["validade"], each.utc) << each.utc;
        EXPECT_EQ(ClonarViaJson(produto)->Validade, each.back) << each.utc;
    }
    // A peer that writes the clock without an offset is taken at its word, skipped hour or not.
    for (const char* text : {"1985-11-02T00:00:00.000", "1985-11-02T00:00:00"})
        EXPECT_EQ(fromFieldJsonText<Produto>(QString(R"({"validade": "%1"})").arg(text))->Validade,
                  DateTime(1985, 11, 2))
            << text;
    EXPECT_EQ(fromFieldJsonText<Produto>(R"({"validade": "1985-11-02T00:00:00-03:00"})")->Validade,
              DateTime(1985, 11, 2));
    // The hour that the clocks ran twice when summer time ended comes back as the clock showed it, either time.
    for (const char* utc : {"2018-02-18T01:30:00.000Z", "2018-02-18T02:30:00.000Z"})
        EXPECT_EQ(fromFieldJsonText<Produto>(QString(R"({"validade": "%1"})").arg(utc))->Validade,
                  DateTime(2018, 2, 17, 23, 30))
            << utc;
}

}  // namespace
}  // namespace novaprox
