/*
 * Checks the address and contact records of an entity: their texts and validity checks, the city
 * loaded through its id, saving, and the choice lists. An address derives two things from other
 * fields: its city, loaded when first asked for and kept until the id changes, and the delivery
 * fee flag, which follows the flag for difficult access. Much of the code checks that these stay
 * in step whichever way a value enters the object, be it a row, a list, JSON or a property name.
 */
#include <functional>

#include "RoundTrip.h"
#include "business/cadastros/UClasseContato.h"
#include "business/cadastros/UClasseEndereco.h"
#include "framework/UClassePadraoImportar.h"
#include "framework/UListaPadrao.h"
#include "platform/reflection/FieldJson.h"
#include "platform/text/Json.h"
#include "support/DataObjectFixture.h"

namespace novaprox {
namespace {

class EnderecoContatoTest : public DataObjectFixture {
protected:
    EnderecoContatoTest() : DataObjectFixture({"paises", "cidades", "enderecos_contatos"}) {
        db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF) VALUES (1, 'Campinas', 'SP')");
        db.execute("INSERT INTO TCIDADES (ID, CIDADE, UF) VALUES (2, 'Curitiba', 'PR')");
    }

    // Builds an address that is complete apart from its complement and its entity. The city id is
    // the only variable part, so a test picks a known city with 1 or 2 and an unknown one with 9.
    static std::unique_ptr<TENTIDADE_ENDERECO> endereco(int idCidade) {
        auto endereco = std::make_unique<TENTIDADE_ENDERECO>();
        endereco->Endereco = "Rua A";
        endereco->Numero = "10";
        endereco->Bairro = "Centro";
        endereco->CEP = "13000-000";
        endereco->IdCidade = idCidade;
        return endereco;
    }
};

TEST_F(EnderecoContatoTest, EveryColumnIsSavedAndReloadedWithoutTouchingTheNextRow) {
    expectRoundTrip<TENTIDADE_ENDERECO>(db);
    expectRoundTrip<TClasseContato>(db);
}

TEST_F(EnderecoContatoTest, TheAddressAsTextSkipsBlankParts) {
    const auto campinas = endereco(1);
    EXPECT_EQ(campinas->AsString(), "Rua A, 10, Centro, 13000-000, Campinas, SP");
    // A part of only spaces is dropped together with its separator. A part that is kept is not
    // trimmed, so " fundos" leaves two spaces after the comma.
    campinas->Numero = "  ";
    campinas->Complemento = " fundos";
    EXPECT_EQ(campinas->AsString(), "Rua A,  fundos, Centro, 13000-000, Campinas, SP");
    // No city has id 9, so both its name and its state fall out of the text.
    campinas->IdCidade = 9;
    EXPECT_EQ(campinas->AsString(), "Rua A,  fundos, Centro, 13000-000");
}

TEST_F(EnderecoContatoTest, AnAddressIsValidOnlyWithAKnownCityAndEveryPartFilled) {
    EXPECT_TRUE(endereco(1)->IsEnderecoValido());
    EXPECT_FALSE(endereco(9)->IsEnderecoValido());
    // Pointers to members let one loop blank each required field in turn. The complement is not
    // among them: the factory leaves it empty and the address is valid all the same.
    for (QString TENTIDADE_ENDERECO::*parte : {&TENTIDADE_ENDERECO::Endereco, &TENTIDADE_ENDERECO::Numero,
                                               &TENTIDADE_ENDERECO::Bairro, &TENTIDADE_ENDERECO::CEP}) {
        const auto incompleto = endereco(1);
        (*incompleto).*parte = " ";
        EXPECT_FALSE(incompleto->IsEnderecoValido());
    }
}

TEST_F(EnderecoContatoTest, TheCityFollowsItsIdAndIsLoadedOnce) {
    TENTIDADE_ENDERECO endereco;
    // Before an id is set the city is an empty object and not null.
    EXPECT_TRUE(endereco.Cidade()->IsEmpty);
    endereco.IdCidade = 2;
    TClasseCidade* curitiba = endereco.Cidade();
    EXPECT_EQ(curitiba->Nome, "Curitiba");
    // The row is changed behind the object's back. The state read below is still PR, which shows
    // that the city was not loaded again.
    db.execute("UPDATE TCIDADES SET UF = 'XX' WHERE ID = 2");
    EXPECT_EQ(endereco.Cidade(), curitiba);
    EXPECT_EQ(endereco.UF(), "PR");
    endereco.IdCidade = 1;
    EXPECT_EQ(endereco.GetPropertyValue("UF"), "SP");
    EXPECT_EQ(endereco.GetPropertyValue("Cidade.Nome"), "Campinas");
}

TEST_F(EnderecoContatoTest, SavingAnAddressNeedsItsPartsAndDrawsItsKey) {
    TENTIDADE_ENDERECO vazio;
    vazio.SetInsercao();
    EXPECT_THAT(errorOf([&] { vazio.Salvar(); }), HasText("preencha o campo"));

    const auto novo = endereco(1);
    novo->IdEntidade = 5;
    // The setter also raises the fee flag, which is checked before saving.
    novo->SetLocalDificilAcesso(true);
    EXPECT_TRUE(novo->TaxaTDE);
    ASSERT_TRUE(novo->Salvar());
    EXPECT_EQ(novo->Id, 1);
    const TENTIDADE_ENDERECO lido(1);
    EXPECT_EQ(lido.IdEntidade, 5);
    EXPECT_TRUE(lido.LocalDificilAcesso);
    // Plain SQL shows the stored form of the flag, 1 for true, without going through the class.
    EXPECT_EQ(db.scalar("SELECT LOCAL_DIFICIL_ACESSO FROM TENTIDADE_ENDERECO WHERE ID = 1"), 1);
}

TEST_F(EnderecoContatoTest, EveryWayInOfAPlaceOfDifficultAccessCarriesTheDeliveryFee) {
    // The insert sets the difficult access flag but no fee, so the fee seen after loading must
    // have been derived from it.
    db.execute(
        "INSERT INTO TENTIDADE_ENDERECO (ID, ID_ENTIDADE, CEP, ENDERECO, NUMERO, BAIRRO, ID_CIDADE, "
        "LOCAL_DIFICIL_ACESSO) VALUES (1, 5, '13000-000', 'Rua A', '10', 'Centro', 1, 1)");
    // Each way in has a name for the failure messages and a function that returns a new address
    // brought in that way.
    struct Caminho {
        const char* nome;
        std::function<std::unique_ptr<TENTIDADE_ENDERECO>()> traz;
    };
    const std::vector<Caminho> caminhos{
        {"row", [] { return std::make_unique<TENTIDADE_ENDERECO>(1); }},
        {"list, then copied",
         [] {
             // The list is destroyed when the lambda returns, so its item is copied into an object
             // that the caller owns. This also checks that copying carries the fee.
             TListaPadrao<TENTIDADE_ENDERECO> lista;
             TClassePadrao::BuscarLista(TENTIDADE_ENDERECO::Info(), 5, lista, "ID_ENTIDADE");
             auto endereco = std::make_unique<TENTIDADE_ENDERECO>();
             lista[0].Copiar(*endereco);
             return endereco;
         }},
        {"column JSON",
         [] {
             auto endereco = std::make_unique<TENTIDADE_ENDERECO>();
             // Here the keys are column names, while the field JSON in the next case uses the
             // field's own name with a small first letter.
             endereco->Importar().FromJson(R"({"LOCAL_DIFICIL_ACESSO": true})");
             return endereco;
         }},
        {"field JSON", [] { return fromFieldJsonText<TENTIDADE_ENDERECO>(R"({"localDificilAcesso": true})"); }},
        {"by name",
         [] {
             auto endereco = std::make_unique<TENTIDADE_ENDERECO>();
             // The value is an integer and not a bool, so the conversion by property name is
             // covered as well.
             endereco->SetPropertyValue("LocalDificilAcesso", 1);
             return endereco;
         }},
    };
    for (const Caminho& caminho : caminhos) {
        const std::unique_ptr<TENTIDADE_ENDERECO> endereco = caminho.traz();
        ASSERT_TRUE(endereco) << caminho.nome;
        EXPECT_TRUE(endereco->LocalDificilAcesso) << caminho.nome;
        EXPECT_TRUE(endereco->TaxaTDE) << caminho.nome;
    }
    // Leaving the place takes the fee away the same way.
    TENTIDADE_ENDERECO lido(1);
    lido.SetPropertyValue("LocalDificilAcesso", false);
    EXPECT_FALSE(lido.TaxaTDE);
    // Reading the row again gives the fee back, also to an object whose place was already marked.
    TENTIDADE_ENDERECO relido(1);
    // Clearing the fee directly leaves the place marked. Buscar then assigns the mark a value it
    // already has, so code that reacted only to a change of the mark would leave the fee off.
    relido.TaxaTDE = false;
    relido.Buscar(1);
    EXPECT_TRUE(relido.TaxaTDE);
}

TEST_F(EnderecoContatoTest, AContactIsFoundByEntityPhoneAndName) {
    // The two contacts share entity and phone, so only the name tells them apart. A different
    // entity finds nothing, even with a matching phone and name.
    db.execute("INSERT INTO TENTIDADE_CONTATO (ID, ID_ENTIDADE, FONE, CONTATO) VALUES (1, 5, '1999', 'Ana')");
    db.execute("INSERT INTO TENTIDADE_CONTATO (ID, ID_ENTIDADE, FONE, CONTATO) VALUES (2, 5, '1999', 'Rui')");
    EXPECT_EQ(TClasseContato::CreateByEntidade(5, "1999", "Rui")->Id, 2);
    EXPECT_TRUE(TClasseContato::CreateByEntidade(6, "1999", "Rui")->IsEmpty);
    EXPECT_EQ(TClasseContato(1).Contato, "Ana");
}

TEST_F(EnderecoContatoTest, ContactChecks) {
    // The trailing underscore separates the expected results from the inputs of the same name.
    struct Caso {
        TTipoContato tipo;
        const char* fone;
        const char* email;
        bool email_, fone_, formato;
    };
    // An e-mail contact needs an address but no phone, while the main contact is the other way
    // round. The mask "(  ) -" has no digits and counts as a blank phone. ValidarEmail only asks
    // for an address, so "a@b" passes it and fails the format check, whereas a blank address
    // passes the format check.
    for (const Caso& caso :
         {Caso{conEmail, "", "", false, true, true}, Caso{conEmail, "", "a@b.com", true, true, true},
          Caso{conPrincipal, "(  ) -", "", true, false, true}, Caso{conCelular, "(19) 9", "a@b", true, true, false},
          Caso{conFax, "1", "x@y.com.br", true, true, true}}) {
        TClasseContato contato;
        contato.TipoFone = caso.tipo;
        contato.Fone = caso.fone;
        contato.Email = caso.email;
        EXPECT_EQ(contato.ValidarEmail(), caso.email_) << caso.fone << caso.email;
        EXPECT_EQ(contato.ValidarFone(), caso.fone_) << caso.fone << caso.email;
        EXPECT_EQ(contato.ValidarFormatoEmail(), caso.formato) << caso.fone << caso.email;
    }
}

TEST_F(EnderecoContatoTest, TheChoiceListsHoldTheStoredValues) {
    const auto enderecos = TENTIDADE_ENDERECO::GetListTipoEndereco();
    ASSERT_EQ(enderecos.size(), 4u);
    // The list is read by position, and the stored value is that position as text: index 2 stores
    // "2".
    EXPECT_EQ(enderecos[2].Descricao, "Cobrança");
    EXPECT_EQ(enderecos[2].Value, "2");
    const auto fones = TClasseContato::GetListTipoFone();
    ASSERT_EQ(fones.size(), 7u);
    // The enum serves as the index, so each kind of phone has to stay at its own ordinal in the
    // list.
    EXPECT_EQ(fones[conEmail].Descricao, "E-mail (NF-e/CTe/NFS-e)");
    EXPECT_EQ(fones[conDependentes].Value, "6");
}

}  // namespace
}  // namespace novaprox
