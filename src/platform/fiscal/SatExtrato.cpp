/*
 * Builds the receipts of a CF-e sale or cancellation as tagged text and sends them to the receipt
 * printer. The XML is first read into a ReceiptDocument, whose texts are then looked up by path
 * and joined with formatting tags that the printer turns into commands. The print methods take the
 * XML from the SAT component and build the whole text before the printer is touched, so an
 * unreadable document raises before anything is printed. The base class has no layout of its own
 * and raises MissingDriverError instead.
 */
#include <QLocale>
#include <QMap>
#include <QXmlStreamReader>

#include "platform/fiscal/DeviceError.h"
#include "platform/fiscal/DocumentComponents.h"
#include "platform/fiscal/PosPrinter.h"
#include "platform/fiscal/Sat.h"

namespace novaprox {
namespace {

// One "det" or "MP" element. Its texts are keyed by the bare element name, not the path:
// "det/prod/xProd" is found as "xProd".
struct Item {
    QMap<QString, QString> campos;
};

/// What a receipt prints of a CF-e: the texts by their path below the document ("emit/xNome"), its items and
/// payments.
struct ReceiptDocument {
    // The Id attribute of infCFe without its "CFe" prefix; never empty in a document that
    // readReceiptDocument returns.
    QString chave;
    QMap<QString, QString> campos;
    QList<Item> itens;
    QList<Item> pagamentos;

    // An absent path gives an empty string, which the layouts rely on to leave out optional lines
    // and to read missing amounts as 0.
    QString valor(const QString& caminho) const { return campos.value(caminho); }
};

// Walks the XML once, keeping in `caminho` the names of the open elements below infCFe. Texts go
// to the current item or payment if there is one, else to the document's fields.
ReceiptDocument readReceiptDocument(const QString& xml) {
    ReceiptDocument lido;
    QXmlStreamReader reader(xml);
    QStringList caminho;
    // Points at the newest entry of one of the two lists. Another append to that list may move its
    // entries, but the pointer is replaced at the same moment.
    Item* atual = nullptr;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString nome = reader.name().toString();
            if (nome == "infCFe") {
                lido.chave = reader.attributes().value("Id").toString().remove("CFe");
                // Drops the elements around infCFe, so paths start below it, as in "emit/xNome"
                // rather than "CFe/infCFe/emit/xNome".
                caminho.clear();
                continue;
            }
            caminho.append(nome);
            if (nome == "det" && caminho.size() == 1)
                atual = &lido.itens.emplace_back();
            else if (nome == "MP" && caminho.size() == 2 && caminho.first() == "pgto")
                atual = &lido.pagamentos.emplace_back();
        } else if (reader.isEndElement()) {
            // infCFe itself was not added to the path, so its end tag and those of the elements
            // around it arrive with nothing to remove.
            if (caminho.isEmpty())
                continue;
            // Must run before the name is removed, as it needs to know which element is closing.
            // Later texts, such as "pgto/vTroco" after the payments, then go to the document
            // again.
            if (caminho.size() <= 2 && (caminho.last() == "det" || caminho.last() == "MP"))
                atual = nullptr;
            caminho.removeLast();
        } else if (reader.isCharacters() && !reader.isWhitespace() && !caminho.isEmpty()) {
            const QString texto = reader.text().toString().trimmed();
            // Within an item a repeated name keeps its last text; in the document a repeated path
            // keeps its first.
            if (atual)
                atual->campos.insert(caminho.last(), texto);
            else if (!lido.campos.contains(caminho.join('/')))
                lido.campos.insert(caminho.join('/'), texto);
        }
    }
    // Well-formed XML without an infCFe Id is refused too, because the receipts print the key and
    // put it in the QR code.
    if (reader.hasError() || lido.chave.isEmpty())
        throw DeviceError("CF-e ilegível: " + (reader.hasError() ? reader.errorString() : QString("sem chave")));
    return lido;
}

/// A number by a mask such as "#,###,##0.000", in the Brazilian way.
QString formatValue(const QString& valor, const QString& mascara, int decimaisPadrao) {
    // Only the digits after the mask's last point count. In "#,###,##0.000" the point is at index
    // 9 of 13 characters, so 13 - 9 - 1 = 3 decimals, and "1234.5" becomes "1.234,500". A mask
    // without a point, or an empty one, takes the default.
    const auto ponto = mascara.lastIndexOf('.');
    const int decimais = ponto < 0 ? decimaisPadrao : int(mascara.size() - ponto - 1);
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor.toDouble(), 'f', decimais);
}

QString moneyText(const QString& valor) {
    return formatValue(valor, {}, 2);
}

// A code that is not in the table is printed as it stands.
QString paymentMethodName(const QString& codigo) {
    static const QMap<QString, QString> meios{{"01", "Dinheiro"},          {"02", "Cheque"},
                                              {"03", "Cartão de Crédito"}, {"04", "Cartão de Débito"},
                                              {"05", "Crédito Loja"},      {"10", "Vale Alimentação"},
                                              {"11", "Vale Refeição"},     {"12", "Vale Presente"},
                                              {"13", "Vale Combustível"},  {"99", "Outros"}};
    return meios.value(codigo, codigo);
}

/// The access key in groups of four digits, on one line or two.
QString printedAccessKey(const QString& chave, bool umaLinha) {
    QStringList grupos;
    for (qsizetype inicio = 0; inicio < chave.size(); inicio += 4)
        grupos.append(chave.mid(inicio, 4));
    if (umaLinha || grupos.size() < 2)
        return "</ce>" + grupos.join(' ') + "</lf>";
    // Rounds up, so the first line takes the extra group: 44 digits make 11 groups, 6 on the first
    // line and 5 on the second.
    const auto meio = (grupos.size() + 1) / 2;
    return "</ce>" + grupos.mid(0, meio).join(' ') + "</lf></ce>" + grupos.mid(meio).join(' ') + "</lf>";
}

/// "dd/MM/yyyy - hh:mm:ss" of the dates and times that a CF-e writes as digits.
QString momento(const QString& data, const QString& hora) {
    // Padding restores lost leading zeros, so the fixed cuts below hold: the time "90507" becomes
    // "090507" and prints as "09:05:07". The date is cut as four digits of year, two of month and
    // two of day.
    const QString d = data.rightJustified(8, '0');
    const QString h = hora.rightJustified(6, '0');
    return QString("%1/%2/%3 - %4:%5:%6").arg(d.mid(6, 2), d.mid(4, 2), d.left(4), h.left(2), h.mid(2, 2), h.mid(4, 2));
}

}  // namespace

// The report layout has no implementation here; the ESC/POS class below prints the receipts
// instead.
void TACBrSATExtrato::ImprimirExtrato() {
    throw MissingDriverError("o extrato do SAT em relatório", "Fortes");
}

void TACBrSATExtrato::ImprimirExtratoResumido() {
    ImprimirExtrato();
}

void TACBrSATExtrato::ImprimirExtratoCancelamento() {
    ImprimirExtrato();
}

// Lays out the sale from header to cut; without `comItens` the item table is left out but the
// total and payments remain. "</ce>" centres only up to the end of a line, so it is repeated for
// each centred one.
QString TACBrSATExtratoESCPOS::TextoExtrato(const QString& cfe, bool comItens) const {
    const ReceiptDocument lido = readReceiptDocument(cfe);
    QString texto = "</zera>";
    const QString fantasia = lido.valor("emit/xFant");
    // The trade name leads when there is one, with the legal name below it; otherwise the legal
    // name is printed once.
    texto += "</ce>" + (fantasia.isEmpty() ? lido.valor("emit/xNome") : fantasia) + "</lf>";
    if (!fantasia.isEmpty())
        texto += "</ce>" + lido.valor("emit/xNome") + "</lf>";
    texto += "</ce>" + lido.valor("emit/enderEmit/xLgr") + ", " + lido.valor("emit/enderEmit/nro") + " - " +
             lido.valor("emit/enderEmit/xBairro") + " - " + lido.valor("emit/enderEmit/xMun") + "</lf>";
    texto += "CNPJ: " + lido.valor("emit/CNPJ") + " IE: " + lido.valor("emit/IE");
    if (!lido.valor("emit/IM").isEmpty())
        texto += " IM: " + lido.valor("emit/IM");
    texto += "</lf></linha_dupla>";
    texto += "</ce>Extrato No. " + lido.valor("ide/nCFe") + "</lf>";
    texto += "</ce>CUPOM FISCAL ELETRÔNICO - SAT</lf></linha_dupla>";
    // Joining works as a choice when only one of the two is present. The value stays empty for an
    // unidentified consumer, and the QR code below uses it that way, without the printed "não
    // informado".
    const QString consumidor = lido.valor("dest/CNPJ") + lido.valor("dest/CPF");
    texto += "CPF/CNPJ do Consumidor: " + (consumidor.isEmpty() ? QString("não informado") : consumidor) + "</lf>";
    if (comItens) {
        texto += "# COD DESC QTD UN VL UN R$ (VL TR R$)* VL ITEM R$</lf>";
        for (const Item& item : lido.itens) {
            const auto campo = [&item](const QString& nome) { return item.campos.value(nome); };
            // With empty masks, a quantity of "2.0000", unit "UN", unit price "3.50" and value
            // "7.00" print as "2,000 UN X 3,50 7,00".
            QString linha = campo("cProd") + " " + campo("xProd") + " " +
                            formatValue(campo("qCom"), CasasDecimais.MaskqCom, 3) + " " + campo("uCom") + " X " +
                            formatValue(campo("vUnCom"), CasasDecimais.MaskvUnCom, 2) + " " + moneyText(campo("vProd"));
            if (ImprimeDescAcrescItem && campo("vDesc").toDouble() > 0)
                linha += "</lf>desconto -" + moneyText(campo("vDesc"));
            if (ImprimeDescAcrescItem && campo("vOutro").toDouble() > 0)
                linha += "</lf>acréscimo +" + moneyText(campo("vOutro"));
            texto += linha + "</lf>";
        }
        texto += "</linha_dupla>";
    }
    texto += "TOTAL R$ " + moneyText(lido.valor("total/vCFe")) + "</lf>";
    for (const Item& pagamento : lido.pagamentos)
        texto +=
            paymentMethodName(pagamento.campos.value("cMP")) + " " + moneyText(pagamento.campos.value("vMP")) + "</lf>";
    if (lido.valor("pgto/vTroco").toDouble() > 0)
        texto += "Troco R$ " + moneyText(lido.valor("pgto/vTroco")) + "</lf>";
    if (!lido.valor("infAdic/infCpl").isEmpty())
        texto += lido.valor("infAdic/infCpl") + "</lf>";
    texto += "</linha_dupla></ce>SAT No. " + lido.valor("ide/nserieSAT") + "</lf>";
    texto += "</ce>" + momento(lido.valor("ide/dEmi"), lido.valor("ide/hEmi")) + "</lf>";
    texto += printedAccessKey(lido.chave, ImprimeChaveEmUmaLinha);
    if (ImprimeQRCode) {
        // Dates and amounts go in exactly as the XML writes them, not in their printed form.
        // qrCodeTags keeps characters of the data from being read as tags.
        const QString dados = lido.chave + "|" + lido.valor("ide/dEmi") + lido.valor("ide/hEmi") + "|" +
                              lido.valor("total/vCFe") + "|" + consumidor + "|" + lido.valor("ide/assinaturaQRCODE");
        texto += "</ce>" + qrCodeTags(dados) + "</lf>";
    }
    if (!Usuario.isEmpty())
        texto += "Operador: " + Usuario + "</lf>";
    if (!SoftwareHouse.isEmpty())
        texto += "</ce>" + SoftwareHouse + "</lf>";
    if (!Site.isEmpty())
        texto += "</ce>" + Site + "</lf>";
    return texto + "</pular_linhas></corte>";
}

// Needs both documents: issuer, total and the first key come from the sale, the second key and its
// time from the cancellation.
QString TACBrSATExtratoESCPOS::TextoCancelamento(const QString& cfe, const QString& cfeCanc) const {
    const ReceiptDocument venda = readReceiptDocument(cfe);
    const ReceiptDocument cancelamento = readReceiptDocument(cfeCanc);
    QString texto = "</zera></ce>" + venda.valor("emit/xNome") + "</lf>";
    texto += "CNPJ: " + venda.valor("emit/CNPJ") + " IE: " + venda.valor("emit/IE") + "</lf></linha_dupla>";
    texto += "</ce>Extrato No. " + cancelamento.valor("ide/nCFe") + "</lf>";
    texto += "</ce>CUPOM FISCAL ELETRÔNICO - SAT</lf></ce>CANCELAMENTO</lf></linha_dupla>";
    texto += "</ce>DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO</lf>";
    texto += "TOTAL R$ " + moneyText(venda.valor("total/vCFe")) + "</lf>";
    texto += "</ce>SAT No. " + venda.valor("ide/nserieSAT") + "</lf>";
    texto += "</ce>" + momento(venda.valor("ide/dEmi"), venda.valor("ide/hEmi")) + "</lf>";
    texto += printedAccessKey(venda.chave, ImprimeChaveEmUmaLinha) + "</linha_dupla>";
    texto += "</ce>DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO</lf>";
    texto += "</ce>SAT No. " + cancelamento.valor("ide/nserieSAT") + "</lf>";
    texto += "</ce>" + momento(cancelamento.valor("ide/dEmi"), cancelamento.valor("ide/hEmi")) + "</lf>";
    texto += printedAccessKey(cancelamento.chave, ImprimeChaveEmUmaLinha);
    if (ImprimeQRCode) {
        // Mixes the two: key, time and signature are the cancellation's, while total and consumer
        // are the sale's.
        const QString dados = cancelamento.chave + "|" + cancelamento.valor("ide/dEmi") +
                              cancelamento.valor("ide/hEmi") + "|" + venda.valor("total/vCFe") + "|" +
                              venda.valor("dest/CNPJ") + venda.valor("dest/CPF") + "|" +
                              cancelamento.valor("ide/assinaturaQRCODE");
        texto += "</ce>" + qrCodeTags(dados) + "</lf>";
    }
    return texto + "</pular_linhas></corte>";
}

// Turns the printer on if needed and leaves it on. Imprimir's defaults matter here: they have the
// tags handled and print one copy.
void TACBrSATExtratoESCPOS::sendToPrinter(const QString& texto) {
    if (!PosPrinter)
        throw DeviceError("Extrato do SAT sem impressora.");
    if (!PosPrinter->Ativo())
        PosPrinter->Ativar();
    PosPrinter->Imprimir(texto);
}

void TACBrSATExtratoESCPOS::ImprimirExtrato() {
    if (!SAT || SAT->CFe.isEmpty())
        throw DeviceError("Nenhum CF-e de venda para imprimir.");
    sendToPrinter(TextoExtrato(SAT->CFe, true));
}

void TACBrSATExtratoESCPOS::ImprimirExtratoResumido() {
    if (!SAT || SAT->CFe.isEmpty())
        throw DeviceError("Nenhum CF-e de venda para imprimir.");
    sendToPrinter(TextoExtrato(SAT->CFe, false));
}

// The sale's XML is required as well, because the cancellation receipt repeats its data.
void TACBrSATExtratoESCPOS::ImprimirExtratoCancelamento() {
    if (!SAT || SAT->CFe.isEmpty() || SAT->CFeCanc.isEmpty())
        throw DeviceError("Nenhum CF-e de cancelamento para imprimir.");
    sendToPrinter(TextoCancelamento(SAT->CFe, SAT->CFeCanc));
}

}  // namespace novaprox
