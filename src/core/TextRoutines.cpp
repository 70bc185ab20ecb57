#include "core/TextRoutines.h"

#include <algorithm>

#include "platform/text/Strings.h"
#include "platform/text/Windows1252.h"

namespace novaprox {
namespace {

constexpr QStringView kSpecialCharacters = u",.;/+-*^~´`\"!@#$%¨&()_{}[]:<>|\\?";
constexpr QStringView kAccented = u"àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ€ºª";
constexpr QStringView kUnaccented = u"aaeouaoaeioucuAAEOUAOAEIOUCUCoa";
static_assert(kAccented.size() == kUnaccented.size());

constexpr QStringView kCpfPicture = u"999.999.999-99";
constexpr QStringView kCnpjPicture = u"99.999.999/9999-99";

bool isAsciiDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

/// Fills the picture's places for as long as there are characters, so that it never ends in punctuation.
QString punctuate(const QString& characters, QStringView picture) {
    QString text;
    qsizetype next = 0;
    for (qsizetype at = 0; at < picture.size() && next < characters.size(); ++at)
        text += picture[at] == u'9' ? characters[next++] : picture[at];
    return text;
}

}  // namespace

QString NormalizaTexto(const QString& texto) {
    return RemoveAcentos(RemoveCaracteresEspeciais(texto)).toUpper().trimmed();
}

QString RemoveCaracteresEspeciais(const QString& texto) {
    return QString(texto).removeIf([](QChar character) { return kSpecialCharacters.contains(character); }).trimmed();
}

QString RemoveAcentos(const QString& texto) {
    QString plain = texto;
    for (QChar& character : plain) {
        if (const qsizetype index = kAccented.indexOf(character); index >= 0)
            character = kUnaccented[index];
    }
    return plain;
}

QString SomenteNumeros(const QString& texto) {
    return QString(texto).removeIf(std::not_fn(isAsciiDigit));
}

QString SomenteAlfanumericos(const QString& texto) {
    const auto isDropped = [](QChar character) { return character.unicode() > 127 || !character.isLetterOrNumber(); };
    return QString(texto).removeIf(isDropped).toUpper();
}

QString SubstituiQuebraLinha(const QString& texto) {
    return QString(texto).replace("\r\n", " - ").replace(u'\r', u' ');
}

QString ZerosEsquerda(const QString& texto, int tamanho) {
    return texto.rightJustified(tamanho, u'0');
}

QString ZerosDireita(const QString& texto, int tamanho) {
    return texto.leftJustified(tamanho, u'0');
}

QString RemoveZerosEsquerda(const QString& texto) {
    if (isBlank(texto))
        return {};
    const auto first = std::ranges::find_if(texto, [](QChar character) { return character != u'0'; });
    return texto.mid(first - texto.begin());
}

QString PreencheTexto(QChar caractere, const QString& texto, int tamanho, bool aEsquerda) {
    const int length = qMax(tamanho, 0);
    return aEsquerda ? texto.rightJustified(length, caractere, true) : texto.leftJustified(length, caractere, true);
}

QStringList DivideTexto(const QString& texto, QChar separador) {
    QStringList items = texto.split(separador);
    if (items.last().isEmpty())
        items.removeLast();
    return items;
}

QByteArray CriaStringStream(const QString& texto) {
    return toWindows1252(texto);
}

bool EhNumerico(const QString& texto) {
    return std::ranges::all_of(texto, isAsciiDigit);
}

QString FormataCNPJCPF(const QString& documento) {
    QString characters = SomenteAlfanumericos(documento);
    for (const QStringView picture : {kCpfPicture, kCnpjPicture}) {
        if (characters.size() == picture.count(u'9'))
            return punctuate(characters, picture);
    }
    return characters;
}

QString AplicaMascaraCPFCNPJ(const QString& texto, const QString& tipo) {
    if (tipo == "CPF")
        return punctuate(SomenteNumeros(texto), kCpfPicture);
    return punctuate(SomenteAlfanumericos(texto), kCnpjPicture);
}

QString GetMascaraDecimais(int decimais) {
    return decimais < 1 ? "#0" : QString(",0.%1;-,0.%1").arg(QString(decimais, u'0'));
}

}  // namespace novaprox
