/*
 * Splits a scale label's barcode into a product code and a number, and turns that number into a
 * quantity or a price according to the company's settings. Start and length of both parts come
 * from the row, as do the mode and an optional prefix. The small decoding methods share the same
 * slicing helpers, and Decodifica() also writes a readable explanation to a log. As an example
 * used below, barcode 2001230015007 with code start 2, length 5 and value start 7, length 6 gives
 * 00123 and 001500.
 */
#include "business/parametros/UClasseParamBalCodBarras.h"

#include "core/TextRoutines.h"
#include "core/ValueRoutines.h"
#include "platform/Exception.h"
#include "platform/text/NumberFormat.h"

namespace novaprox {
namespace {

/// The usual substring rule: a start beyond the end gives nothing, a length past the end stops there.
QString slice(const QString& texto, int inicio, int tamanho) {
    // Positions count from 1. A start of 0 or less is read as 1 and the length is not shortened:
    // start 0 with length 2 on ABCDE gives AB.
    const int primeiro = std::max(inicio, 1);
    // The length test is needed because QString::mid treats a length of -1 as everything up to the
    // end.
    if (primeiro > texto.size() || tamanho <= 0)
        return {};
    return texto.mid(primeiro - 1, tamanho);
}

// Text that cannot be parsed counts as 0 and raises no error, so an unreadable value looks the
// same as a label with zero.
double numero(const QString& texto) {
    return parseFloat(texto).value_or(0);
}

// Only a price of exactly 0 is refused; without the check the floating-point division would give
// infinity or NaN and carry it into the sale.
double divideByPrice(double valor, double preco) {
    // A product without a price cannot turn a label's total into a quantity.
    if (preco == 0)
        throw Exception("Preço unitário do produto não informado: não é possível calcular a quantidade da etiqueta!");
    return valor / preco;
}

}  // namespace

const ClassInfo& TClasseParamBalCodBarras::Info() {
    using C = TClasseParamBalCodBarras;
    static const ClassInfo info = describe<C>("TClasseParamBalCodBarras", &TClassePadrao::Info())
                                      .field("ID_EMPRESA", &C::ID_EMPRESA, TAtributo("ID_EMPRESA", tcrChavePrimaria))
                                      .field("INI_CODIGO", &C::INI_CODIGO, TAtributo("INI_CODIGO"))
                                      .field("TAM_CODIGO", &C::TAM_CODIGO, TAtributo("TAM_CODIGO"))
                                      .field("INI_PRECO", &C::INI_PRECO, TAtributo("INI_PRECO"))
                                      .field("TAM_PRECO", &C::TAM_PRECO, TAtributo("TAM_PRECO"))
                                      .field("TIPO", &C::TIPO, TAtributo("TIPO"))
                                      .field("PREFIXO_VALIDO", &C::PREFIXO_VALIDO, TAtributo("PREFIXO_VALIDO"));
    return info;
}

TClasseParamBalCodBarras::TClasseParamBalCodBarras(int idEmpresa) : TClasseParamBalCodBarras() {
    Localizar({idEmpresa}, {"ID_EMPRESA"});
}

std::shared_ptr<TClassePadraoDAO> TClasseParamBalCodBarras::GetInstanceDAO() {
    return std::make_shared<TDAOClasseParamBalCodBarras>();
}

// Reloads by the ID_EMPRESA the object holds now, so that member must be set first.
void TClasseParamBalCodBarras::AtualizarDados() {
    Localizar({ID_EMPRESA}, {"ID_EMPRESA"});
}

// A blank prefix setting accepts every barcode. Decodifica() repeats this condition in negated
// form, so a change to the rule belongs in both places.
bool TClasseParamBalCodBarras::hasValidPrefix(const QString& codigo_barras) const {
    return PREFIXO_VALIDO.trimmed().isEmpty() || codigo_barras.startsWith(PREFIXO_VALIDO);
}

QString TClasseParamBalCodBarras::codeField(const QString& codigo_barras) const {
    return RemoveCaracteresEspeciais(slice(codigo_barras, INI_CODIGO, TAM_CODIGO));
}

double TClasseParamBalCodBarras::numericField(const QString& codigo_barras) const {
    return numero(slice(codigo_barras, INI_PRECO, TAM_PRECO));
}

QString TClasseParamBalCodBarras::DecodificaCodProd(const QString& codigo_barras) const {
    return hasValidPrefix(codigo_barras) ? codeField(codigo_barras) : QString("#???#");
}

// The label carries two implied decimals: 001500 becomes 15.00. A foreign prefix gives 0, the same
// as a label with value zero.
double TClasseParamBalCodBarras::DecodificaValorEtiqueta(const QString& codigo_barras) const {
    return hasValidPrefix(codigo_barras) ? numericField(codigo_barras) / 100 : 0;
}

// The mode decides whether the number is a total or a measure; mixed mode follows the weight
// rules. The prefix is not checked here, so a caller that needs that check makes it beforehand.
double TClasseParamBalCodBarras::DecodificaQtd(const QString& codigo_barras, const QString& unidade,
                                               double preco) const {
    switch (TIPO) {
        case tvuPreco: return DecodificaPorPreco(codigo_barras, preco);
        case tvuPeso:
        case tvuMisto: return DecodificaPorPeso(codigo_barras, unidade, preco);
    }
    return 0;
}

// Divides the label's total by the unit price and rounds to 3 places: 001500 is 15.00, and at a
// price of 7.00 the quantity is 2.143.
double TClasseParamBalCodBarras::DecodificaPorPreco(const QString& codigo_barras, double preco) const {
    return ArredondaABNT(divideByPrice(numericField(codigo_barras) / 100, preco), 3);
}

double TClasseParamBalCodBarras::DecodificaPorPeso(const QString& codigo_barras, const QString& unidade,
                                                   double preco) const {
    const double valor = numericField(codigo_barras);
    if (unidade == "KG")
        return valor / 1000;
    if (unidade == "GR")
        return valor / 100;
    if (unidade == "UN")
        return valor;
    // Any other unit treats the number as a total, so the price must not be 0. Unlike
    // DecodificaPorPreco(), the result is not rounded.
    return divideByPrice(valor / 100, preco);
}

// Reports a foreign prefix by exception, not by returning false. The log is filled before the
// throw, so a caller that catches it can still show the reason, while both output texts keep their
// earlier values.
bool TClasseParamBalCodBarras::Decodifica(const QString& codigo_barras, QString& codigo_produto, QString& qtd_preco,
                                          QStringList& aLog) const {
    const QString separador(50, '-');
    aLog.clear();
    aLog << "Código na Etiqueta : " + codigo_barras;
    if (!PREFIXO_VALIDO.trimmed().isEmpty() && !codigo_barras.startsWith(PREFIXO_VALIDO)) {
        aLog << separador << "ATENÇÃO: Prefixo inválido! Prefixo esperado: " + PREFIXO_VALIDO;
        throw Exception("Código de Barras não é válido para decodificar produto / [qtd|preço], prefixo diferente de " +
                        PREFIXO_VALIDO + "!");
    }
    codigo_produto = codeField(codigo_barras);
    aLog << "Código do Produto  : " + codigo_produto;
    // Handed out as the raw digits, 001500 in the example, with no scaling.
    qtd_preco = slice(codigo_barras, INI_PRECO, TAM_PRECO);
    aLog << "Valor Bruto Lido   : " + qtd_preco;

    // One number is prepared in three readings, since its meaning depends on the mode: 1500
    // becomes 1.5 as weight, 15 as price and 1500 as units.
    const double valor = numero(qtd_preco);
    const QString peso = formatFloat(",0.000", valor / 1000);
    const QString preco = formatFloat(",0.00", valor / 100);
    const QString unidades = formatFloat(",0.000", valor);
    // Affects only the log; the output texts are already set.
    switch (TIPO) {
        case tvuPeso:
            aLog << separador << "MODO DE OPERAÇÃO: POR PESO (QUANTIDADE)" << separador
                 << "[ VISÃO 1 ] SE O PRODUTO FOR POR QUILO (KG):"
                 << "* Exemplo : Pão Francês, Frios, Queijo, Frutas, Carnes"
                 << "  -> Peso Lido : " + peso + " KG"
                 << "  -> No Caixa  : " + peso + " KG x Preço/KG do Cadastro"
                 << ""
                 << "[ VISÃO 2 ] SE O PRODUTO FOR POR UNIDADE (UN):"
                 << "* Exemplo : Salgados ou pães pesados por contagem"
                 << "  -> Qtd Lida  : " + unidades + " UN"
                 << "  -> No Caixa  : " + unidades + " UN x Preço/UN do Cadastro";
            break;
        case tvuPreco:
            aLog << separador << "MODO DE OPERAÇÃO: POR PREÇO (VALOR TOTAL)" << separador
                 << "* A etiqueta contém o VALOR TOTAL da venda:"
                 << "  -> Valor / Total : R$ " + preco << "  -> No Caixa      : Lança o produto por R$ " + preco;
            break;
        // The product's unit and price setting are not known to this method, so it lists each
        // possible reading.
        case tvuMisto:
            aLog << separador << "MODO DE OPERAÇÃO: MISTO (POR PRODUTO)" << separador
                 << "VISÕES DE VENDA NO CAIXA (CONFORME O CADASTRO):"
                 << ""
                 << "[ VISÃO 1 ] PRODUTO COM PREÇO NA ETIQUETA:"
                 << "* Cadastro: Opção \"Preço Unitário na Etiqueta\" MARCADA"
                 << "* Exemplo : Bolo confeitado, Torta, Pães especiais"
                 << "  -> Qtd no Caixa : 1 UN"
                 << "  -> Preço / Total: R$ " + preco << ""
                 << "[ VISÃO 2 ] PRODUTO PESÁVEL POR QUILO (KG):"
                 << "* Cadastro: Unidade KG (\"Preço na Etiqueta\" DESMARCADO)"
                 << "* Exemplo : Pão Francês, Queijo, Presunto, Carnes"
                 << "  -> Peso no Caixa: " + peso + " KG"
                 << "  -> Total        : " + peso + " KG x Preço/KG do Cadastro"
                 << ""
                 << "[ VISÃO 3 ] PRODUTO PESÁVEL POR UNIDADE (UN):"
                 << "* Cadastro: Unidade UN (\"Preço na Etiqueta\" DESMARCADO)"
                 << "* Exemplo : Salgados pesados por contagem/unidade"
                 << "  -> Qtd no Caixa : " + unidades + " UN"
                 << "  -> Total        : " + unidades + " UN x Preço/UN do Cadastro";
            break;
    }
    return true;
}

}  // namespace novaprox
