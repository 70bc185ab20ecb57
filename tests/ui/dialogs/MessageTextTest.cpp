/*
 * Checks the text rules used for messages as plain function calls, with no window. SepararDetalhe
 * decides what goes to the message and what to the detail, two functions trim the edges, and
 * TextoEmLista tells lists from prose.
 */
#include "support/Testing.h"
#include "ui/dialogs/UFrmMensagem.h"

namespace novaprox {
namespace {

struct Separation {
    QString message;
    QString detail;
    QString shownMessage;
    QString shownDetail;
};

TEST(MessageText, SepararDetalheDropsWhatTheMessageAlreadySays) {
    // Case and edge punctuation do not count: "Chave duplicada!" matches the ending "chave
    // duplicada.", which goes together with its lead-in "Motivo -". After "Erro:" the message
    // stays whole and the detail is dropped instead.
    const QList<Separation> cases = {
        {"Falha ao gravar. Detalhes: chave duplicada", "chave duplicada", "Falha ao gravar.", "chave duplicada"},
        {"Falha ao gravar. Motivo - chave duplicada.", "Chave duplicada!", "Falha ao gravar.", "Chave duplicada!"},
        {"Falha ao gravar", "  ", "Falha ao gravar", ""},
        {"Falha ao gravar", "...!?", "Falha ao gravar", ""},
        {"Falha ao gravar.", "FALHA AO GRAVAR", "Falha ao gravar.", ""},
        {"Conexão recusada pelo servidor", "recusada", "Conexão recusada pelo servidor", ""},
        {"Erro: chave duplicada", "chave duplicada", "Erro: chave duplicada", ""},
        {"Falha ao gravar.", "chave duplicada", "Falha ao gravar.", "chave duplicada"},
        {"  Falha ao gravar.  ", "  tabela bloqueada \r\n", "Falha ao gravar.", "tabela bloqueada"},
    };
    for (const Separation& sample : cases) {
        const TDetalheSeparado shown = SepararDetalhe(sample.message, sample.detail);
        EXPECT_EQ(shown.mensagem, sample.shownMessage) << sample.message;
        EXPECT_EQ(shown.detalhe, sample.shownDetail) << sample.message;
        // The panel is wanted exactly when some detail is left.
        EXPECT_EQ(shown.painel, !sample.shownDetail.isEmpty()) << sample.message;
    }
}

TEST(MessageText, EdgesLoseOnlyTheirOwnSet) {
    EXPECT_EQ(RemoverPontuacaoBordas("\t[- Olá!? -]\r\n"), "Olá");
    // The single-character ellipsis is outside the set, unlike "!" and "?".
    EXPECT_EQ(RemoverPontuacaoBordas("…fim…"), "…fim…");
    EXPECT_EQ(RemoverSeparadoresBordas("(Detalhe: x.)"), "Detalhe: x.");
    EXPECT_EQ(RemoverSeparadoresBordas("!?"), "!?");
}

TEST(MessageText, ListsAreToldByTheirLineMarks) {
    // A mark counts only at the start of a line, after optional blanks; a lone \r also starts one.
    for (const QString& list : {QString("- um\n- dois"), QString("Faltam:\n1. nome"), QString("Faltam:\r* nome"),
                                QString("  • um"), QString("Itens:\n2. preço")})
        EXPECT_TRUE(TextoEmLista(list)) << list;
    for (const QString& prose : {QString("Valor -5 não serve"), QString("Total 1.5 kg"), QString("a*b")})
        EXPECT_FALSE(TextoEmLista(prose)) << prose;
}

}  // namespace
}  // namespace novaprox
